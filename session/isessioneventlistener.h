#pragma once

#include "net/proxy/proxyinfo.h"
#include "session/isession.h"

#include <QObject>
#include <QString>

// How the session tells the application what happened: the outcome of creating, joining and
// reconnecting, questions for proxy credentials and a session password, participants coming and
// going, role changes, module messages and the end of the session. The presenter's and the
// viewer's communicators implement it and register themselves while their role lasts; the
// session holds one at a time and does not own it.
//
// Every call comes on the session thread, synchronously: no packet is relayed until it returns.
// Texts, pointers and payloads are valid only during the call; an implementation that hands an
// event to another thread copies them first.
class ISessionEventListener : public QObject {
    Q_OBJECT

public:
    explicit ISessionEventListener(QObject* parent = nullptr) : QObject(parent) {}
    ~ISessionEventListener() override = default;

    // Both channels connected and the organizer request queued; the limits in seconds (0 when
    // the server gave none).
    virtual void onSessionCreated(const QString& sessionKey, int maxSessionTime,
                                  int maxSessionIdleTime) = 0;
    // Declared for a failed create; a failed create reports onServerUnreachable.
    virtual void onSessionCreateFailed(int code, const QString& reason) = 0;
    virtual void onJoinSuccess() = 0;
    // The server refused the channel handshake, with its code and text.
    virtual void onJoinFailed(int reasonCode, const QString& reason) = 0;
    // A create or join was abandoned; the session is idle.
    virtual void onJoinCancelled() = 0;
    virtual void onServerUnreachable() = 0;
    virtual void onUnableToCommunicate() = 0;
    // Before each connection configuration is tried.
    virtual void onTestingConnection(int attempt) = 0;
    virtual void onTestingConnectionCompleted() = 0;
    virtual void onTestingConnectionFailed() = 0;
    // The web service reported an error (6 when its reply had no number).
    virtual void onDistributedServersError(int errorCode) = 0;
    // Writes zero-terminated texts of at most the given sizes into the buffers before it
    // returns; the session thread waits for the answer.
    virtual void onProxyAuthenticationRequired(const QString& host, unsigned short port,
                                               ProxyInfo::ProxyType type, char* userName,
                                               int userNameSize, char* password,
                                               int passwordSize) = 0;
    virtual void onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port,
                                                   ProxyInfo::ProxyType type, char* userName,
                                                   int userNameSize, char* password,
                                                   int passwordSize, char* domain,
                                                   int domainSize) = 0;
    // The proxy refused the credentials given; a new question follows.
    virtual void onProxyAuthenticationFailed() = 0;
    // The proxy asks for a scheme the client cannot answer; the next configuration is tried.
    virtual void onUnknownProxyAuthenticationRequired(const QString& host, unsigned short port,
                                                      ProxyInfo::ProxyType type) = 0;
    // Returns at once; the session thread then waits for the controller to store a password.
    virtual void onPasswordProtectedSession() = 0;
    // The session is reserved and its presenter has not started it; `session` is the reply's
    // "session" element as XML text.
    virtual void onWaitingOrganizer(const char* session) = 0;
    // A connected session lost a channel or timed out; a reconnect follows.
    virtual void onConnectionLost() = 0;
    virtual void onSessionReconnected() = 0;
    virtual void onReconnectFailed(int reasonCode, const QString& reason) = 0;
    virtual void onDisconnectedByPresenter() = 0;
    virtual void onSessionLeft() = 0;
    virtual void onSessionEnded() = 0;
    // Module messages with a code of 224 or above, and below 224.
    virtual void onSysModuleMessage(int sender, unsigned char code, const unsigned char* data,
                                    int length) = 0;
    virtual void onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                                 int length) = 0;
    // `features` is null when empty.
    virtual void onPartyJoined(const QString& name, int id, bool flag, const char* features) = 0;
    virtual void onPartyLeft(const QString& name, int id, bool flag) = 0;
    virtual void onPartyDisconnected(const QString& name, int id, bool flag) = 0;
    virtual void onPartyReconnected(const QString& name, int id, bool flag,
                                    const char* features) = 0;
    virtual void onOrganizerInfo(int id, bool flag) = 0;
    virtual void onPresenterInfo(int id, bool flag) = 0;
    virtual void onSessionExpireInfo(ISession::SessionExpireType type, int seconds) = 0;
    virtual void onBecomeOrganizer() = 0;
    // The presenter switch between participants; an implementation that does not take part
    // ignores it.
    virtual void onAskBecomePresenter(int id, const QString& name, bool remoteControl) {
        Q_UNUSED(id)
        Q_UNUSED(name)
        Q_UNUSED(remoteControl)
    }
    virtual void onCancelBecomePresenter() {}
    virtual void onBecomePresenterOK() {}
    virtual void onBecomePresenterDenied(int code, const QString& description) {
        Q_UNUSED(code)
        Q_UNUSED(description)
    }
    virtual void onReqStopPresenter() = 0;
    virtual void onReqStartPresenter() = 0;
    virtual void onRespStopPresenterOK() = 0;
    virtual void onRespStartPresenterOK() = 0;
    virtual void onRespStartPresenterFail() = 0;
};

// Stands in for a missing listener: hears nothing and declines every question (the buffers stay
// empty, which a connection takes as a declined prompt).
class NullSessionEventListener : public ISessionEventListener {
public:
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
    void onReqStopPresenter() override {}
    void onReqStartPresenter() override {}
    void onRespStopPresenterOK() override {}
    void onRespStartPresenterOK() override {}
    void onRespStartPresenterFail() override {}
};
