// Draws a viewer's click pointer, as the presenter sees it when that viewer clicks, over a plain
// desktop-coloured area and writes the picture where it can be looked at.
#include "presenter/colormanager.h"
#include "presenter/viewerclickpointer.h"
#include "resources/resources.h"
#include "tools/driver/driverstep.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>

#include <cstdio>

namespace {

void run() {
    Resources::init();
    const QPixmap arrow(QStringLiteral(":/images/viewer_arrow.png"));
    if (arrow.isNull()) {
        std::printf("  the arrow resource is missing\n");
        return;
    }
    // The third participant to click: green, with the colours the controller gives every pointer.
    ColorManager colors;
    colors.getParticipantColor(1);
    colors.getParticipantColor(2);
    const QColor color = colors.getParticipantColor(3);

    ViewerClickPointer pointer(3, QStringLiteral("Ann Viewer"));
    pointer.setColors(QColor(46, 91, 148), QColor(80, 105, 138), QColor(250, 252, 253),
                      QColor(239, 243, 249));
    pointer.createFace(arrow, int(color.rgb() & 0xFFFFFF));

    QPixmap desktop(pointer.width() + 80, pointer.height() + 40);
    desktop.fill(QColor(58, 110, 165));
    {
        QPainter painter(&desktop);
        painter.drawPixmap(40, 20, pointer.grab());
    }
    const QString path = QDir::temp().filePath(QStringLiteral("pandello-click-pointer.png"));
    if (!desktop.save(path))
        std::printf("  could not write %s\n", qPrintable(path));
    else
        std::printf("  pointer of \"%s\" in %s: %dx%d, name box %dx%d -> %s\n",
                    qPrintable(pointer.name()), qPrintable(color.name()), pointer.width(),
                    pointer.height(), pointer.nameRect().width(), pointer.nameRect().height(),
                    qPrintable(path));
}

DriverStep step("51-presenter-click-pointer", run);

} // namespace
