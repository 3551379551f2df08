#pragma once

#include "runtime/array.h"
#include "runtime/string.h"
#include "session/isessioneventlistener.h"

#include <QObject>
#include <QRect>
#include <QSharedPointer>

class VideoFrame;

// What the presenter's side tells the application: every session event, passed on by the
// presenter communicator, and the presenter's own callbacks from its relay threads and the
// click-pointer worker. Calls come on those threads; an implementation hands GUI work to the GUI
// thread itself (onPassGUIEvent is the way back for objects that must be touched there).
class IProviderEventListener : public ISessionEventListener {
    Q_OBJECT

public:
    explicit IProviderEventListener(QObject* parent = nullptr) : ISessionEventListener(parent) {}
    ~IProviderEventListener() override = default;

    // Screen thread, on every captured frame before it is encoded: the listener may change
    // pixels; it empties the list and adds the areas it changed. True when it may have changed
    // any pixel (whether or not it listed it), so that the next grab reads the frame whole.
    virtual bool onFilterScreen(VideoFrame* frame, Array<QRect, int>& changedAreas) {
        Q_UNUSED(frame)
        Q_UNUSED(changedAreas)
        return false;
    }
    // Control thread, before every remote-control record other than a mouse move: false drops
    // the record.
    virtual bool onFilterRemoteControlClicks(int x, int y) {
        Q_UNUSED(x)
        Q_UNUSED(y)
        return true;
    }
    // The click-pointer worker, with the pointer window's native id.
    virtual void onViewerClickPointerCreated(unsigned long windowId) { Q_UNUSED(windowId) }
    virtual void onViewerClickPointerDeleted(unsigned long windowId) { Q_UNUSED(windowId) }
    // Screen thread, after each pause answer.
    virtual void onPauseResponseSent() {}
    virtual void onSwitchPresenterNotSupported() = 0;
    // Control thread or GUI thread: remote control ended from the viewer's side or by hot key.
    virtual void onRemoteControlStopped() = 0;
    // Control thread: a viewer asks for control.
    virtual void onRequestRemoteControl(int participantId) = 0;
    virtual void onFilesDropped(Array<String, int>& paths) = 0;
    // Control thread (kind 1, a viewer click) and the click-pointer worker (kind 2, a pointer to
    // hide): the listener gives the pair back to the presenter communicator on the GUI thread.
    virtual void onPassGUIEvent(int kind, QSharedPointer<QObject> object) {
        Q_UNUSED(kind)
        Q_UNUSED(object)
    }
};

// Stands in until the controller sets its listener: hears everything and does nothing; remote
// control records are not vetoed.
class ProviderCommunicatorNullEventListener : public IProviderEventListener {
    Q_OBJECT

public:
    explicit ProviderCommunicatorNullEventListener(QObject* parent = nullptr)
        : IProviderEventListener(parent) {}

    void onSessionCreated(const QString&, int, int) override {}
    void onSessionCreateFailed(int, const QString&) override {}
    void onJoinSuccess() override {}
    void onJoinFailed(int, const QString&) override {}
    void onJoinCancelled() override {}
    void onServerUnreachable() override {}
    void onUnableToCommunicate() override {}
    void onTestingConnection(int) override {}
    void onTestingConnectionCompleted() override {}
    void onTestingConnectionFailed() override {}
    void onDistributedServersError(int) override {}
    void onProxyAuthenticationRequired(const QString&, unsigned short, ProxyInfo::ProxyType, char*,
                                       int, char*, int) override {}
    void onProxyNTLMAuthenticationRequired(const QString&, unsigned short, ProxyInfo::ProxyType,
                                           char*, int, char*, int, char*, int) override {}
    void onProxyAuthenticationFailed() override {}
    void onUnknownProxyAuthenticationRequired(const QString&, unsigned short,
                                              ProxyInfo::ProxyType) override {}
    void onPasswordProtectedSession() override {}
    void onWaitingOrganizer(const char*) override {}
    void onConnectionLost() override {}
    void onSessionReconnected() override {}
    void onReconnectFailed(int, const QString&) override {}
    void onDisconnectedByPresenter() override {}
    void onSessionLeft() override {}
    void onSessionEnded() override {}
    void onSysModuleMessage(int, unsigned char, const unsigned char*, int) override {}
    void onModuleMessage(int, unsigned char, const unsigned char*, int) override {}
    void onPartyJoined(const QString&, int, bool, const char*) override {}
    void onPartyLeft(const QString&, int, bool) override {}
    void onPartyDisconnected(const QString&, int, bool) override {}
    void onPartyReconnected(const QString&, int, bool, const char*) override {}
    void onOrganizerInfo(int, bool) override {}
    void onPresenterInfo(int, bool) override {}
    void onSessionExpireInfo(ISession::SessionExpireType, int) override {}
    void onBecomeOrganizer() override {}
    void onAskBecomePresenter(int, const QString&, bool) override {}
    void onCancelBecomePresenter() override {}
    void onBecomePresenterOK() override {}
    void onBecomePresenterDenied(int, const QString&) override {}
    void onReqStopPresenter() override {}
    void onReqStartPresenter() override {}
    void onRespStopPresenterOK() override {}
    void onRespStartPresenterOK() override {}
    void onRespStartPresenterFail() override {}

    bool onFilterScreen(VideoFrame*, Array<QRect, int>&) override { return false; }
    void onViewerClickPointerCreated(unsigned long) override {}
    void onViewerClickPointerDeleted(unsigned long) override {}
    void onPauseResponseSent() override {}
    void onSwitchPresenterNotSupported() override {}
    void onRemoteControlStopped() override {}
    void onRequestRemoteControl(int) override {}
    void onFilesDropped(Array<String, int>&) override {}
    void onPassGUIEvent(int, QSharedPointer<QObject>) override {}
};

// The one process-wide null listener; it has no parent and lives as long as the program.
extern ProviderCommunicatorNullEventListener g_nullProviderEventListener;
