#pragma once

#include "viewer/iviewereventlistener.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

class ViewerCommunicator;

// The viewer window: shows the presenter's screen.
class ViewerDlg : public QWidget, public IViewerView {
    Q_OBJECT
public:
    explicit ViewerDlg(QWidget* parent = nullptr);

    // Each picture that is not null becomes one of the window's two icons.
    void setWindowIcons(const QPixmap& large, const QPixmap& small);
    // The picture drawn for the remote pointer; kept only while none is set.
    void setMousePointer(QImage* image, QPixmap* pixmap);
    void setDisconnectIcon(const QPixmap& icon);
    void setCommunicator(ViewerCommunicator* communicator) { this->communicator = communicator; }
    ViewerCommunicator* getCommunicator() const { return communicator; }

    const QImage& mousePointer() const { return pointer; }
    const QPixmap& disconnectIcon() const { return disconnected; }

signals:
    void sendFileToPresenter();
    void sendAltF4ToPresenter();
    void togglePanel();

private:
    QPixmap largeIcon;
    QPixmap smallIcon;
    QImage pointer;
    QPixmap disconnected;
    ViewerCommunicator* communicator = nullptr;
};
