/*
 * Builds one CustomEvent per session notice and posts it through post(CustomEvent*), which sends
 * it to the test receiver when one is set, else to the controller, else deletes it. Failure
 * notices call storeReason before posting, so the reason already sits in the controller when the
 * event is handled. Participant notices send a ParticipantInfo record along with the event. Proxy
 * credential questions skip the event queue and call the controller directly.
 */
#include "app/sessionevents/sessioneventposting.h"

#include "app/sessionevents/customevent.h"
#include "app/controller/vesk.h"
#include "model/participantinfo.h"
#include "runtime/log.h"
#include "runtime/polimorfevent.h"

#include <QCoreApplication>

#include <atomic>
#include <cstring>

namespace sessionevents {

namespace {

// The participant as the notice names it; a join or reconnect notice also gives its rights.
QSharedPointer<QObject> record(const QString& name, int id, const char* features, bool connected) {
    // The record gets the rights only when `features` is non-null, so leave and disconnect
    // records, built with nullptr, carry none. `connected` is true for join and reconnect and
    // false for leave and disconnect.
    auto participant = QSharedPointer<ParticipantInfo>::create(id, name);
    if (features)
        participant->setFeatures(features);
    participant->connected = connected;
    return participant;
}

// Sign-extends through qint64 so negatives survive the trip: -1 becomes 0xFFFFFFFFFFFFFFFF, and a
// handler that casts back to qint64 or int gets -1 again.
quint64 asValue(int number) {
    return quint64(qint64(number));
}

// Atomic because the test sets it on one thread while session threads read it in post.
std::atomic<QObject*> testReceiver{nullptr};

} // namespace

void setReceiverForTests(QObject* receiver) {
    testReceiver.store(receiver);
}

void post(CustomEvent* event) {
    // With a test receiver set, the controller is bypassed entirely; QCoreApplication::postEvent
    // takes ownership of the event.
    if (QObject* receiver = testReceiver.load()) {
        PolimorfEvent::handOver();
        QCoreApplication::postEvent(receiver, event);
        return;
    }
    // With no controller and no test receiver, nothing else owns the event, so it is deleted here.
    if (const QSharedPointer<Vesk> controller = Vesk::existingInstance())
        controller->postCustomEvent(event);
    else
        delete event;
}

void post(int code, quint64 value1, quint64 value2) {
    post(new CustomEvent(code, value1, value2));
}

void storeReason(int code, const QString& reason) {
    if (const QSharedPointer<Vesk> controller = Vesk::existingInstance())
        controller->setReason(code, reason);
}

void created(const QString& key, int maxTime, int maxIdleTime) {
    post(CustomEvent::withText(CustomEvent::SESSION_CREATED, key, asValue(maxTime),
                               asValue(maxIdleTime)));
}

void createFailed(int code, const QString& reason) {
    storeReason(code, reason);
    post(CustomEvent::SESSION_CREATE_FAILED, asValue(code));
}

void joinSucceeded() {
    post(CustomEvent::VIEWER_JOIN_SUCCESS);
}

void joinFailed(int code, const QString& reason) {
    storeReason(code, reason);
    post(CustomEvent::VIEWER_JOIN_FAILED, asValue(code));
}

void joinCancelled() {
    post(CustomEvent::JOIN_CANCELLED);
}

// The refusal is reported as an ordinary failure with an empty reason, so storeReason stores an
// empty text under `code`.
Attempt lookupRefused(int code) {
    const QSharedPointer<Vesk> controller = Vesk::existingInstance();
    if (!controller)
        return Attempt::None;
    // Asked on the session thread before it leaves the state, so it names the attempt refused.
    switch (controller->getSessionCommunicator().getConnectionState()) {
    case SessionCommunicator::CS_JOINING_SESSION:
        joinFailed(code, QString());
        return Attempt::Join;
    case SessionCommunicator::CS_CREATING_SESSION:
        createFailed(code, QString());
        return Attempt::Create;
    default:
        return Attempt::None;
    }
}

void serverUnreachable() {
    post(CustomEvent::SERVER_UNREACHABLE);
}

void unableToCommunicate() {
    post(CustomEvent::UNABLE_TO_COMMUNICATE);
}

void passwordWanted() {
    post(CustomEvent::PASSWORD_PROTECTED_SESSION);
}

void waitingOrganizer(const char* sessionXml) {
    // A null XML is posted as a zero-length payload.
    const int length = sessionXml ? int(std::strlen(sessionXml)) : 0;
    post(CustomEvent::withPayload(CustomEvent::WAITING_ORGANIZER, sessionXml, length));
}

void connectionLost() {
    post(CustomEvent::CONNECTION_LOST);
}

void reconnected() {
    post(CustomEvent::SESSION_RECONNECTED);
}

void reconnectFailed(int code, const QString& reason) {
    storeReason(code, reason);
    post(CustomEvent::RECONNECT_FAILED, asValue(code));
}

void disconnectedByPresenter() {
    post(CustomEvent::DISCONNECTED_BY_PRESENTER);
}

void left() {
    post(CustomEvent::SESSION_LEFT);
}

void ended() {
    post(CustomEvent::SESSION_ENDED);
}

void partyJoined(const QString& name, int id, bool flag, const char* features) {
    post(CustomEvent::withObject(CustomEvent::PARTY_JOINED, record(name, id, features, true),
                                 asValue(id), flag));
}

void partyLeft(const QString& name, int id, bool flag) {
    post(CustomEvent::withObject(CustomEvent::PARTY_LEFT, record(name, id, nullptr, false),
                                 asValue(id), flag));
}

void partyDisconnected(const QString& name, int id, bool flag) {
    post(CustomEvent::withObject(CustomEvent::PARTY_DISCONNECTED,
                                 record(name, id, nullptr, false), asValue(id), flag));
}

void partyReconnected(const QString& name, int id, bool flag, const char* features) {
    post(CustomEvent::withObject(CustomEvent::PARTY_RECONNECTED, record(name, id, features, true),
                                 asValue(id), flag));
}

void organizerInfo(int id, bool flag) {
    post(CustomEvent::ORGANIZER_INFO, asValue(id), flag);
}

void presenterInfo(int id, bool flag) {
    post(CustomEvent::PRESENTER_INFO, asValue(id), flag);
}

// The expire type is widened through int, then sign-extended like any other value.
void expireInfo(ISession::SessionExpireType type, int seconds) {
    post(CustomEvent::SESSION_EXPIRE_INFO, asValue(int(type)), asValue(seconds));
}

void becameOrganizer() {
    post(CustomEvent::BECOME_ORGANIZER);
}

void askBecomePresenter(int id, const QString& name, bool remoteControl) {
    post(CustomEvent::withText(CustomEvent::ASK_BECOME_PRESENTER, name, asValue(id),
                               remoteControl));
}

// The code alone is the event; both values stay 0.
void presenterSwitch(int code) {
    post(code);
}

void becomePresenterDenied(int code, const QString& description) {
    post(CustomEvent::withText(CustomEvent::BECOME_PRESENTER_DENIED, description, asValue(code)));
}

void askProxyCredentials(const QString& host, unsigned short port, ProxyInfo::ProxyType type,
                         char* user, int userSize, char* password, int passwordSize, char* domain,
                         int domainSize) {
    // With a controller, the buffers are left to its handler, and this function writes none of
    // them.
    if (const QSharedPointer<Vesk> controller = Vesk::existingInstance()) {
        controller->onAskProxyAuthenticationInfo(host, port, type, user, userSize, password,
                                                 passwordSize, domain, domainSize);
        return;
    }
    // Only buffers that exist and have room get a terminating zero at [0], so the caller reads
    // empty strings. The defaulted domain (null, size 0) is skipped.
    for (auto [buffer, size] : {std::pair<char*, int>{user, userSize}, {password, passwordSize},
                                {domain, domainSize}})
        if (buffer && size > 0)
            buffer[0] = '\0';
}

// With no controller the refusal is dropped.
void proxyCredentialsRefused() {
    if (const QSharedPointer<Vesk> controller = Vesk::existingInstance())
        controller->onProxyAuthenticationFailed();
}

void logOnly(const QString& line) {
    logDebug(line);
}

} // namespace sessionevents
