#include "viewer/viewerdlg.h"

#include <QIcon>

ViewerDlg::ViewerDlg(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("m_viewerDlg"));
}

void ViewerDlg::setWindowIcons(const QPixmap& large, const QPixmap& small) {
    if (!large.isNull())
        largeIcon = large;
    if (!small.isNull())
        smallIcon = small;
    QIcon icon;
    icon.addPixmap(largeIcon);
    icon.addPixmap(smallIcon);
    setWindowIcon(icon);
}

void ViewerDlg::setMousePointer(QImage* image, QPixmap*) {
    if (pointer.isNull() && image)
        pointer = *image;
}

void ViewerDlg::setDisconnectIcon(const QPixmap& icon) {
    disconnected = icon;
}
