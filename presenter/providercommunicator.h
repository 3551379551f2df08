#pragma once

#include "presenter/viewerclicksthread.h"
#include "session/relaythread.h"
#include "session/veskcursor.h"

#include <QObject>
#include <QString>
#include <atomic>

class IProviderEventListener;
class IScreenProducer;

// The presenter's control channel: remote control and the viewers' click pointers.
class ProviderControlChannel : public RelayThread {
public:
    ViewerClicksThread& getViewerClicks() { return viewerClicks; }

private:
    ViewerClicksThread viewerClicks;
};

// The presenter's screen channel: answers the viewers' screen pulls.
class ProviderScreenChannel : public RelayThread {};

// The presenter side of a session: its control-channel and screen-channel threads run for the
// whole program and take part in a session while one is attached.
class ProviderCommunicator : public QObject {
    Q_OBJECT
public:
    explicit ProviderCommunicator(QObject* parent = nullptr) : QObject(parent) {}

    void setEventListener(IProviderEventListener* listener) { eventListener = listener; }
    IProviderEventListener* getEventListener() const { return eventListener; }
    void setScreenProducer(IScreenProducer* producer) { screenProducer = producer; }
    IScreenProducer* getScreenProducer() const { return screenProducer; }

    ProviderControlChannel& getControlChannel() { return controlChannel; }
    ProviderScreenChannel& getScreenChannel() { return screenChannel; }
    // The shape of the presenter's pointer sent to viewers.
    VeskCursor& getCursor() { return cursor; }

    std::atomic<bool> viewerPointersAllowed{false};
    std::atomic<bool> paused{false};
    QString pauseText;

private:
    IProviderEventListener* eventListener = nullptr;
    IScreenProducer* screenProducer = nullptr;
    ProviderControlChannel controlChannel;
    ProviderScreenChannel screenChannel;
    VeskCursor cursor;
};
