/*
 * Declares a listener whose every override, session and viewer events alike, has an empty body, so
 * any event a communicator passes on is dropped. ViewerCommunicator starts with the shared
 * instance and falls back to it when handed a null listener, so its listener() calls need no null
 * check. The class adds no state of its own beyond what IViewerEventListener carries, so one
 * instance can serve every communicator at once.
 */
#pragma once

#include "viewer/iviewereventlistener.h"

// Stands in until the controller sets its listener: hears everything and does nothing, so the
// communicator's listener is never null.
class NullEventListener : public IViewerEventListener {
    Q_OBJECT

public:
    // The shared instance is made without a parent and is never deleted.
    explicit NullEventListener(QObject* parent = nullptr) : IViewerEventListener(parent) {}

    // The one instance every new communicator starts with.
    static NullEventListener& shared();

    // Session events: each body is empty, so no argument, the raw char and byte pointers included,
    // is ever read.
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
    // The user and password buffers and their sizes are left exactly as passed, so a caller
    // waiting for them to be filled gets them back unchanged.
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
    // ViewerCommunicator ends remote control itself before passing this on, so the empty body
    // loses none of that step.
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

    // Viewer events follow the same rule; onFilesDropped leaves the path array as it was given.
    void onScreenReceived(bool) override {}
    void onConfirmCloseViewer() override {}
    void onRemoteControlStarted() override {}
    void onRemoteControlStopped() override {}
    void onRemoteControlDenied() override {}
    void onExtendedViewerJoinOK(int, int) override {}
    void onExtendedViewerJoinDeny(int, int, const QString&) override {}
    void onDisconnectExtendedViewer(int) override {}
    void onFilesDropped(Array<QString, int>&) override {}
};
