#pragma once

#include "session/relaythread.h"

#include <QObject>

class IViewerEventListener;
class IViewerView;

// The viewer's screen channel: pulls and decodes the presenter's screen.
class ViewerScreenChannel : public RelayThread {};

// The viewer's control channel: sends remote-control input.
class ViewerControlChannel : public RelayThread {};

// The viewer side of a session: its two channel threads run for the whole program and take part
// in a session while one is attached.
class ViewerCommunicator : public QObject {
    Q_OBJECT
public:
    explicit ViewerCommunicator(QObject* parent = nullptr) : QObject(parent) {}

    void setEventListener(IViewerEventListener* listener) { eventListener = listener; }
    IViewerEventListener* getEventListener() const { return eventListener; }
    void setView(IViewerView* view) { this->view = view; }
    IViewerView* getView() const { return view; }

    // Prepares and starts the screen-channel, then the control-channel thread.
    void start();
    // Stops both channel threads, waiting for them when asked.
    void stop(bool wait);

    ViewerScreenChannel& getScreenChannel() { return screenChannel; }
    ViewerControlChannel& getControlChannel() { return controlChannel; }

private:
    IViewerEventListener* eventListener = nullptr;
    IViewerView* view = nullptr;
    ViewerScreenChannel screenChannel;
    ViewerControlChannel controlChannel;
};
