#pragma once

#include "viewer/iviewerview.h"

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

    // The picture itself comes with the viewer window's own work; until then the view ignores
    // what the relays hand it.
    void onScreenDimension(int, int) override {}
    void onBoxDecoded(VideoFrame*, int, int, int, int) override {}
    void onDecodePassCompleted() override {}
    void onDecodeCompleted() override {}
    void reset() override {}
    void redraw() override {}
    void onConnected() override {}
    void onDisconnected() override {}
    void setPauseText(const QString&) override {}
    void onPause(bool) override {}
    void onMousePos(int, int, unsigned long, bool) override {}
    void onMouseCursor(unsigned long, unsigned char*, int) override {}
    void onPresenterInfo(int, bool) override {}
    void onScreenReset() override {}
    void onDecodeBegin() override {}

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
};
