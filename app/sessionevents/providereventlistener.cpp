// The presenter listener's session events and its own callbacks from the relay threads: each
// posts one event to the controller, or only logs.
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/sessionevents/sessioneventposting.h"

namespace se = sessionevents;

// Each handler in this listener passes its arguments on to a sessionevents helper; only some also
// emit panel or authentication signals after that call.
void ProviderEventListener::onSessionCreated(const QString& key, int maxTime, int maxIdleTime) {
    se::created(key, maxTime, maxIdleTime);
}

// The failure is handed to createFailed before any signal. The panel reset is emitted for every
// failure code, and the authentication signal only for code 6.
void ProviderEventListener::onSessionCreateFailed(int code, const QString& reason) {
    se::createFailed(code, reason);
    // The account the session was created with was refused: the free account is offered.
    if (code == 6)
        emit providerAuthentificationFailed();
    emit setPanelStartStateInstantSessions();
}

void ProviderEventListener::onJoinSuccess() {
    se::joinSucceeded();
}

void ProviderEventListener::onJoinFailed(int code, const QString& reason) {
    se::joinFailed(code, reason);
}

void ProviderEventListener::onJoinCancelled() {
    se::joinCancelled();
}

// Like a create failure, an unreachable server also returns the panel to its start state after the
// helper call.
void ProviderEventListener::onServerUnreachable() {
    se::serverUnreachable();
    emit setPanelStartStateInstantSessions();
}

// Same panel reset as onServerUnreachable, after the helper call.
void ProviderEventListener::onUnableToCommunicate() {
    se::unableToCommunicate();
    emit setPanelStartStateInstantSessions();
}

// The connection-test callbacks only log; nothing else happens for them here.
void ProviderEventListener::onTestingConnection(int attempt) {
    se::logOnly(QStringLiteral("ProviderEventListener::onTestingConnection: %1").arg(attempt));
}

void ProviderEventListener::onTestingConnectionCompleted() {
    se::logOnly(QStringLiteral("ProviderEventListener::onTestingConnectionCompleted"));
}

void ProviderEventListener::onTestingConnectionFailed() {
    se::logOnly(QStringLiteral("ProviderEventListener::onTestingConnectionFailed"));
}

void ProviderEventListener::onDistributedServersError(int code) {
    se::logOnly(QStringLiteral("ProviderEventListener::onDistributedServersError: %1").arg(code));
    // The refusal ends the attempt at once, as its failure does.
    if (se::lookupRefused(code) == se::Attempt::Create)
        emit setPanelStartStateInstantSessions();
}

void ProviderEventListener::onProxyAuthenticationRequired(const QString& host, unsigned short port,
                                                          ProxyInfo::ProxyType type, char* user,
                                                          int userSize, char* password,
                                                          int passwordSize) {
    // The caller's buffers and their sizes are passed on as given.
    se::askProxyCredentials(host, port, type, user, userSize, password, passwordSize);
}

void ProviderEventListener::onProxyNTLMAuthenticationRequired(
    const QString& host, unsigned short port, ProxyInfo::ProxyType type, char* user, int userSize,
    char* password, int passwordSize, char* domain, int domainSize) {
    // The NTLM form also passes the domain buffer and its size, which the plain form above leaves
    // out.
    se::askProxyCredentials(host, port, type, user, userSize, password, passwordSize, domain,
                            domainSize);
}

void ProviderEventListener::onProxyAuthenticationFailed() {
    se::proxyCredentialsRefused();
}

void ProviderEventListener::onUnknownProxyAuthenticationRequired(const QString& host,
                                                                 unsigned short port,
                                                                 ProxyInfo::ProxyType type) {
    // An unknown proxy scheme is only logged, and no credentials are asked for.
    se::logOnly(QStringLiteral("ProviderEventListener::onUnknownProxyAuthenticationRequired: "
                               "%1:%2 type %3")
                    .arg(host)
                    .arg(port)
                    .arg(int(type)));
}

void ProviderEventListener::onPasswordProtectedSession() {
    se::passwordWanted();
}

void ProviderEventListener::onWaitingOrganizer(const char* session) {
    se::waitingOrganizer(session);
}

void ProviderEventListener::onConnectionLost() {
    se::connectionLost();
}

void ProviderEventListener::onSessionReconnected() {
    se::reconnected();
}

void ProviderEventListener::onReconnectFailed(int code, const QString& reason) {
    se::reconnectFailed(code, reason);
}

void ProviderEventListener::onDisconnectedByPresenter() {
    se::disconnectedByPresenter();
}

void ProviderEventListener::onSessionLeft() {
    se::left();
}

void ProviderEventListener::onSessionEnded() {
    se::ended();
}

void ProviderEventListener::onSysModuleMessage(int sender, unsigned char code,
                                               const unsigned char*, int length) {
    // System module messages are logged with code, sender and length only. The payload parameter
    // is unnamed and never read, unlike onModuleMessage, which routes through ModuleDispatch.
    se::logOnly(QStringLiteral("ProviderEventListener::onSysModuleMessage: %1 from %2, %3 bytes")
                    .arg(code)
                    .arg(sender)
                    .arg(length));
}

void ProviderEventListener::onPartyJoined(const QString& name, int id, bool flag,
                                          const char* features) {
    se::partyJoined(name, id, flag, features);
}

void ProviderEventListener::onPartyLeft(const QString& name, int id, bool flag) {
    se::partyLeft(name, id, flag);
}

void ProviderEventListener::onPartyDisconnected(const QString& name, int id, bool flag) {
    se::partyDisconnected(name, id, flag);
}

void ProviderEventListener::onPartyReconnected(const QString& name, int id, bool flag,
                                               const char* features) {
    se::partyReconnected(name, id, flag, features);
}

void ProviderEventListener::onOrganizerInfo(int id, bool flag) {
    se::organizerInfo(id, flag);
}

void ProviderEventListener::onPresenterInfo(int id, bool flag) {
    se::presenterInfo(id, flag);
}

void ProviderEventListener::onSessionExpireInfo(ISession::SessionExpireType type, int seconds) {
    se::expireInfo(type, seconds);
}

void ProviderEventListener::onBecomeOrganizer() {
    se::becameOrganizer();
}

void ProviderEventListener::onAskBecomePresenter(int id, const QString& name, bool remoteControl) {
    se::askBecomePresenter(id, name, remoteControl);
}

void ProviderEventListener::onCancelBecomePresenter() {
    // The argument-free presenter-switch callbacks each name one CustomEvent for presenterSwitch.
    // The ones below that call se::post do not go through presenterSwitch.
    se::presenterSwitch(CustomEvent::CANCEL_BECOME_PRESENTER);
}

void ProviderEventListener::onBecomePresenterOK() {
    se::presenterSwitch(CustomEvent::BECOME_PRESENTER_OK);
}

void ProviderEventListener::onBecomePresenterDenied(int code, const QString& description) {
    se::becomePresenterDenied(code, description);
}

void ProviderEventListener::onReqStopPresenter() {
    se::presenterSwitch(CustomEvent::REQ_STOP_PRESENTER);
}

void ProviderEventListener::onReqStartPresenter() {
    se::presenterSwitch(CustomEvent::REQ_START_PRESENTER);
}

void ProviderEventListener::onRespStopPresenterOK() {
    se::presenterSwitch(CustomEvent::RESP_STOP_PRESENTER_OK);
}

void ProviderEventListener::onRespStartPresenterOK() {
    se::presenterSwitch(CustomEvent::RESP_START_PRESENTER_OK);
}

void ProviderEventListener::onRespStartPresenterFail() {
    se::presenterSwitch(CustomEvent::RESP_START_PRESENTER_FAIL);
}

void ProviderEventListener::onSwitchPresenterNotSupported() {
    se::post(CustomEvent::SWITCH_PRESENTER_NOT_SUPPORTED);
}

void ProviderEventListener::onRemoteControlStopped() {
    se::post(CustomEvent::REMOTE_CONTROL_STOPPED);
}

void ProviderEventListener::onRequestRemoteControl(int participantId) {
    // The participant id travels as the event's unsigned 64-bit value, so a negative id wraps
    // modulo 2^64; for example, -1 becomes all ones.
    se::post(CustomEvent::ASK_FOR_REMOTE_CONTROL, quint64(qint64(participantId)));
}

void ProviderEventListener::onFilesDropped(Array<String, int>& paths) {
    // Only the count of dropped files is logged; the paths are not used.
    se::logOnly(QStringLiteral("ProviderEventListener::onFilesDropped: %1 files")
                    .arg(paths.getCount()));
}

void ProviderEventListener::onViewerClickPointerCreated(unsigned long windowId) {
    // Click-pointer window ids are only logged, on creation here and on deletion below.
    se::logOnly(QStringLiteral("ProviderEventListener::onViewerClickPointerCreated: %1")
                    .arg(windowId));
}

void ProviderEventListener::onViewerClickPointerDeleted(unsigned long windowId) {
    se::logOnly(QStringLiteral("ProviderEventListener::onViewerClickPointerDeleted: %1")
                    .arg(windowId));
}
