// The viewer window's states and the presenter's pointer, written to PNGs a reviewer can look at:
// the window gone full screen through its own path (as the shortcut or maximising takes it), with
// the header and the presenter's pointer drawn over the scaled picture; and a normal window whose
// presenter points with a shape the viewer does not know yet, shown as the placeholder (the
// default pointer image, hot spot (2, 2)) until the presenter's answer comes.
#include "resources/resources.h"
#include "session/veskcursor.h"
#include "tests/support/viewerfixture.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace {

void save(viewertest::StandaloneViewer& viewer, const char* path) {
    QCoreApplication::processEvents();
    viewer.onUpdateBitmap();
    if (drivershell::checking()) {
        drivershell::checkWindow(viewer, path);
        std::printf("checked %s\n", path);
        return;
    }
    const QPixmap shot = viewer.grab();
    const bool ok = shot.save(QString::fromLatin1(path));
    std::printf("  %s %dx%d %s\n", path, shot.width(), shot.height(), ok ? "written" : "NOT WRITTEN");
}

// A cross-hair pointer the presenter's desktop might show (a drawing program's), black with a
// white rim, hot spot in its middle; large, so that it shows on the scaled picture.
QByteArray crossHairShape() {
    QImage image(41, 41, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& pen : {QPen(Qt::white, 7), QPen(Qt::black, 3)}) {
        p.setPen(pen);
        p.drawLine(20, 4, 20, 15);
        p.drawLine(20, 25, 20, 36);
        p.drawLine(4, 20, 15, 20);
        p.drawLine(25, 20, 36, 20);
        p.drawEllipse(QPointF(20, 20), 11, 11);
    }
    p.end();
    VeskCursor cursor(&image, 20, 20);
    QByteArray bytes;
    cursor.serialize(bytes);
    return bytes;
}

std::unique_ptr<viewertest::StandaloneViewer> viewerWithPicture(const VideoFrame& picture) {
    auto viewer = std::make_unique<viewertest::StandaloneViewer>();
    const QImage pointer(QStringLiteral(":/images/default_cursor.png"));
    viewer->setMousePointer(&pointer, nullptr);
    viewer->setTitleColors(QColor(255, 255, 255), QColor(98, 117, 142), QColor(160, 183, 215),
                           QColor(103, 136, 178), QColor(174, 194, 220), QColor(80, 105, 138));
    viewer->setScreenHeaderText(QStringLiteral("Ann Presenter"));
    viewer->onScreenDimension(picture.width, picture.height);
    VideoFrame copy = picture;
    viewer->onDecodeBegin();
    viewer->onBoxDecoded(&copy, 0, 0, copy.width, copy.height);
    viewer->onDecodeCompleted();
    viewer->onUpdateBitmap();
    viewer->onPresenterInfo(7, false);
    return viewer;
}

void run() {
    Resources::init();
    VideoFrame picture;
    viewertest::drawTestPicture(picture, 1920, 1080);

    // Full screen the window's own way: the request is queued, the window keeps its normal
    // rectangle, shows full screen and lets the header fade in (locked here, so it shows fully).
    auto viewer = viewerWithPicture(picture);
    viewer->resize(960, 540);
    viewer->zoom(true, -1, -1);
    const QRect normal(viewer->pos(), viewer->size());
    viewer->goFullScreen();
    QCoreApplication::processEvents();
    // What a window manager does with a full-screen window.
    viewer->windowHandle()->resize(1440, 900);
    QCoreApplication::processEvents();
    viewer->zoom(true, -1, -1);
    viewer->header().lock(true);
    QByteArray shape = crossHairShape();
    viewer->onMouseCursor(0x2F10, reinterpret_cast<unsigned char*>(shape.data()), shape.size());
    viewer->onMousePos(700, 560, 0x2F10, false);
    std::printf("  full screen %s, header %s, normal rectangle %s\n",
                viewer->isFullScreen() ? "yes" : "NO", viewer->header().isVisible() ? "shown" : "HIDDEN",
                viewer->normalScreenRect() == normal ? "kept" : "LOST");
    save(*viewer, "/tmp/pandello-viewer-fullscreen.png");
    viewer->goNormalScreen();
    std::printf("  back to normal: %dx%d, header %s\n", viewer->width(), viewer->height(),
                viewer->header().isVisible() ? "SHOWN" : "hidden");
    viewer.reset();

    // A shape the viewer does not know: the placeholder stands in for it.
    viewer = viewerWithPicture(picture);
    viewer->resize(400, 250);
    viewer->zoom(false, 200, 120);
    viewer->onMousePos(860, 500, 0x51A7, false);
    const QSharedPointer<VeskCursor> placeholder = viewer->cursors().getCursor(0x51A7);
    std::printf("  unknown shape 0x51a7: placeholder %s, hot spot (%d, %d)\n",
                placeholder ? "cached" : "MISSING", placeholder ? placeholder->getHotX() : -1,
                placeholder ? placeholder->getHotY() : -1);
    save(*viewer, "/tmp/pandello-viewer-placeholder.png");
}

DriverStep step("61-viewer-window-states", run);

} // namespace
