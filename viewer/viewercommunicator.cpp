/*
 * Bridges one session to the viewer: it hears a SessionCommunicator's events and hands most of
 * them straight to the application's listener, adding its own steps to a few. Two relays, control
 * and screen, carry the traffic; attachSession resets the view, copies the participant data under
 * participantLock, ends remote control and restarts both relays, while detachSession and
 * onSessionLeft stop them. Outgoing commands and screen packets go to the session's recorder when
 * it has one and are then written on the calling thread. Remote-control input is queued under
 * inputLock by onControlEvent and drained by popControlEvents.
 */
#include "viewer/viewercommunicator.h"

#include "runtime/log.h"
#include "session/isessionrecorder.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"
#include "viewer/iviewereventlistener.h"
#include "viewer/iviewerview.h"
#include "viewer/nulleventlistener.h"

namespace {

// The position of each text is its status number as getStatusText reads it, so the order here must
// follow the status values.
const char* const kStatusTexts[ViewerCommunicator::STATUS_COUNT] = {
    "Connecting...",
    "Connected.",
    "Unable to connect to the serverl",
    "Unable to communicate with the server. Channel has been terminated.",
    "Joining session...",
    "Session joined.",
    "Failed to join the session.",
    "Requesting initial screen...",
    "PAUSE",
    "The session has ended.",
    "Thank you for using Corvanta.",
    "Unable to connect to the Proxy. Channel has been terminated.",
    "The Proxy is unable to connect to the server. Channel has been terminated.",
};

} // namespace

// The listener starts as the shared null listener, so forwarding never tests for null before
// calling it.
ViewerCommunicator::ViewerCommunicator(QObject* parent)
    : ISessionEventListener(parent), eventListener(&NullEventListener::shared()) {
    for (const char* text : kStatusTexts)
        statusTexts.append(String(text));
    // Both relays get the back-pointer here, before start(), so they can call into the
    // communicator from their first run.
    screenRelay.setCommunicator(this);
    controlRelay.setCommunicator(this);
}

ViewerCommunicator::~ViewerCommunicator() {
    // Waiting here keeps the relays from running on after the members they use are destroyed.
    stop(true);
    statusTexts.clear();
}

// Both relays are initialised before either starts, so neither runs while the other is still
// unprepared.
void ViewerCommunicator::start() {
    controlRelay.initialize();
    screenRelay.initialize();
    controlRelay.start();
    screenRelay.start();
}

void ViewerCommunicator::stop(bool wait) {
    // Both asked first, so that they end together.
    controlRelay.stopAndWake(false);
    screenRelay.stopAndWake(false);
    // Without wait, only the two requests above are made.
    if (wait) {
        controlRelay.stop(true);
        screenRelay.stop(true);
    }
}

void ViewerCommunicator::setView(IViewerView* newView) {
    view = newView;
    if (newView)
        newView->communicator = this;
    // The screen relay gets the same pointer as its decoder listener, so decoding callbacks reach
    // this view; a null view is passed on as null.
    screenRelay.setDecoderListener(newView);
}

void ViewerCommunicator::setEventListener(IViewerEventListener* listener) {
    // The pointer is never null: a null listener stands for the one that hears nothing.
    IViewerEventListener* target = listener ? listener : &NullEventListener::shared();
    eventListener = target;
    // The listener always receives the back-pointer, even when it is the shared null one, which
    // then points at the last communicator that fell back to it.
    target->communicator = this;
}

// participantLock guards screenName, participantId and applicationId, which attachSession and
// syncParticipantData rewrite; each getter returns a copy taken under it.
void ViewerCommunicator::setScreenName(const QString& name) {
    std::lock_guard<std::mutex> lock(participantLock);
    screenName = name;
}

QString ViewerCommunicator::getScreenName() const {
    std::lock_guard<std::mutex> lock(participantLock);
    return screenName;
}

String ViewerCommunicator::getApplicationId() const {
    std::lock_guard<std::mutex> lock(participantLock);
    return applicationId;
}

void ViewerCommunicator::attachSession(SessionCommunicator* newSession, bool known) {
    logInfo("ViewerCommunicator::attachSession");
    // The old picture is dropped before the new session is attached, so nothing from the previous
    // session is shown over the new one.
    if (IViewerView* v = view.load())
        v->reset();
    session = newSession;
    newSession->setEventListener(this);
    {
        std::lock_guard<std::mutex> lock(participantLock);
        // When the session is not known yet, id 0 and an empty name stand until onJoinSuccess
        // syncs them; applicationId is copied either way.
        participantId = known ? newSession->partyId.load() : 0;
        screenName = known ? newSession->screenName : QString();
        applicationId = newSession->applicationId;
    }
    // Remote control ends and queued input is dropped before the relays restart, so no event meant
    // for an earlier session is sent into this one.
    endRemoteControl();
    controlRelay.startRelay();
    screenRelay.startRelay();
    specialKeys.reset();
}

void ViewerCommunicator::detachSession() {
    logInfo("ViewerCommunicator::detachSession");
    // The control relay is stopped with true here, while onSessionLeft passes false.
    controlRelay.stopRelay(true);
    screenRelay.stopRelay();
    endRemoteControl();
}

bool ViewerCommunicator::isConnected() const {
    SessionCommunicator* s = session.load();
    if (!s)
        return false;
    const int state = s->getConnectionState();
    // Only these two states count: no session, or any other state, reads as not connected.
    return state == SessionCommunicator::CS_RELAY || state == SessionCommunicator::CS_LEAVING_SESSION;
}

// Does nothing without a session; called on a join success so the id and name assigned by the
// server replace the ones set at attach.
void ViewerCommunicator::syncParticipantData() {
    SessionCommunicator* s = session.load();
    if (!s)
        return;
    std::lock_guard<std::mutex> lock(participantLock);
    participantId = s->partyId.load();
    screenName = s->screenName;
}

void ViewerCommunicator::leaveSession() {
    logInfo("*** ViewerCommunicator::leaveSession ***");
    // Cleared before the request goes out, so onControlEvent refuses new input at once; the queue
    // itself is left for endRemoteControl to clear.
    remoteControlActive = false;
    sendCommand(REQ_PARTICIPANT_LEAVE);
}

void ViewerCommunicator::endSession() {
    logInfo("*** ViewerCommunicator::endSession ***");
    remoteControlActive = false;
    sendCommand(REQ_SESSION_END);
}

void ViewerCommunicator::setStatus(int newStatus) { status = newStatus; }

QString ViewerCommunicator::getStatusText(int number) const {
    // Any number outside the list, negative or too high, gets the fixed text instead of a lookup.
    if (number < 0 || number >= statusTexts.getCount())
        return QStringLiteral("???");
    // The stored text is read as Latin-1.
    return QString::fromLatin1(statusTexts.items[number].c_str());
}

void ViewerCommunicator::forceScreenInit() { screenRelay.setForcedFullScreen(); }

void ViewerCommunicator::sendCommand(unsigned char code) {
    auto packet = QSharedPointer<PData>::create(code);
    // A bare command is its code followed by the single byte 1, for example REQ_SESSION_END then
    // 1.
    packet->append(static_cast<unsigned char>(1));
    sendCommand(packet);
}

void ViewerCommunicator::sendCommand(QSharedPointer<PData> packet) {
    SessionCommunicator* s = session.load();
    if (!packet || !s)
        return;
    // The recorder sees the packet before it is written; without a session, or with a null packet,
    // nothing is recorded or sent.
    if (ISessionRecorder* recorder = s->getRecorder())
        recorder->onControlData(packet->data.items, packet->data.getCount(), 0);
    // Written from the calling thread, as the screen pulls are: the pointer poll of every quiet
    // second would otherwise wake the session thread only to write a few bytes.
    s->controlChannel.sendAtOnce(packet);
}

void ViewerCommunicator::sendScreenPacket(QSharedPointer<PData> packet) {
    SessionCommunicator* s = session.load();
    if (!packet || !s)
        return;
    if (ISessionRecorder* recorder = s->getRecorder())
        recorder->onScreenData(packet->data.items, packet->data.getCount(), 0);
    // Written from the calling thread (mostly the screen relay with its next pull): waking the
    // session thread to write a few bytes would cost more than writing them.
    s->screenChannel.sendAtOnce(packet);
}

void ViewerCommunicator::sendRequestRemoteControl() { controlRelay.sendRequestRemoteControl(); }

void ViewerCommunicator::sendStopRemoteControl() { controlRelay.sendStopRemoteControl(); }

void ViewerCommunicator::sendExtendedViewerLeft(int id) { controlRelay.sendExtendedViewerLeft(id); }

void ViewerCommunicator::sendNewExtendedViewerJoined(int id, const QString& name,
                                                     const char* first, const char* second) {
    controlRelay.sendNewExtendedViewerJoined(id, name, first, second);
}

void ViewerCommunicator::sendModuleMessage(unsigned char code, int recipient, unsigned char* data,
                                           int length) {
    // Recipient ids below 1 are refused and logged; with no session the message is dropped without
    // a log.
    if (recipient < 1) {
        logError("ViewerCommunicator::sendModuleMessage: null recipient ID");
        return;
    }
    if (SessionCommunicator* s = session.load())
        s->sendModuleMessage(code, recipient, data, length);
}

// The list form checks no recipient id and leaves that to the session.
void ViewerCommunicator::sendModuleMessage(unsigned char code, Array<int, int>& recipients,
                                           unsigned char* data, int length) {
    if (SessionCommunicator* s = session.load())
        s->sendModuleMessage(code, recipients, data, length);
}

void ViewerCommunicator::onControlEvent(QEvent* event) {
    // Input is dropped whenever remote control is off or the viewer is paused.
    if (!remoteControlActive.load() || paused.load())
        return;
    std::lock_guard<std::mutex> lock(inputLock);
    // Once MAX_QUEUED_EVENTS wait, every newer event is discarded until the queue is drained or
    // cleared.
    if (inputQueue.size() >= MAX_QUEUED_EVENTS)
        return;
    inputQueue.append(QSharedPointer<ControlEvent>::create(event));
}

// Clears out, then moves every queued event into it, oldest first, emptying the queue under
// inputLock; returns how many were moved.
int ViewerCommunicator::popControlEvents(QQueue<QSharedPointer<ControlEvent>>& out, int max) {
    out.clear();
    std::lock_guard<std::mutex> lock(inputLock);
    out.reserve(qMin(max, inputQueue.size()));
    while (!inputQueue.isEmpty())
        out.append(inputQueue.takeFirst());
    return out.size();
}

void ViewerCommunicator::clearControlEvents() {
    std::lock_guard<std::mutex> lock(inputLock);
    inputQueue.clear();
}

int ViewerCommunicator::queuedControlEvents() const {
    std::lock_guard<std::mutex> lock(inputLock);
    return inputQueue.size();
}

// The flag is cleared first so later onControlEvent calls are refused, then whatever was already
// queued is discarded.
void ViewerCommunicator::endRemoteControl() {
    remoteControlActive = false;
    clearControlEvents();
}

// Session events: passed on, a few with the viewer's own part first.

void ViewerCommunicator::onSessionCreated(const QString& key, int maxTime, int maxIdleTime) {
    listener().onSessionCreated(key, maxTime, maxIdleTime);
}
void ViewerCommunicator::onSessionCreateFailed(int code, const QString& reason) {
    listener().onSessionCreateFailed(code, reason);
}
// Synced before the listener hears, so getScreenName already gives the joined name inside its
// handler.
void ViewerCommunicator::onJoinSuccess() {
    syncParticipantData();
    listener().onJoinSuccess();
}
void ViewerCommunicator::onJoinFailed(int code, const QString& reason) {
    listener().onJoinFailed(code, reason);
}
void ViewerCommunicator::onJoinCancelled() { listener().onJoinCancelled(); }
void ViewerCommunicator::onServerUnreachable() { listener().onServerUnreachable(); }
void ViewerCommunicator::onUnableToCommunicate() { listener().onUnableToCommunicate(); }
void ViewerCommunicator::onTestingConnection(int attempt) {
    listener().onTestingConnection(attempt);
}
void ViewerCommunicator::onTestingConnectionCompleted() {
    listener().onTestingConnectionCompleted();
}
void ViewerCommunicator::onTestingConnectionFailed() { listener().onTestingConnectionFailed(); }
void ViewerCommunicator::onDistributedServersError(int code) {
    listener().onDistributedServersError(code);
}
void ViewerCommunicator::onProxyAuthenticationRequired(const QString& host, unsigned short port,
                                                       ProxyInfo::ProxyType type, char* user,
                                                       int userSize, char* password,
                                                       int passwordSize) {
    listener().onProxyAuthenticationRequired(host, port, type, user, userSize, password,
                                             passwordSize);
}
void ViewerCommunicator::onProxyNTLMAuthenticationRequired(const QString& host,
                                                           unsigned short port,
                                                           ProxyInfo::ProxyType type, char* user,
                                                           int userSize, char* password,
                                                           int passwordSize, char* domain,
                                                           int domainSize) {
    listener().onProxyNTLMAuthenticationRequired(host, port, type, user, userSize, password,
                                                 passwordSize, domain, domainSize);
}
void ViewerCommunicator::onProxyAuthenticationFailed() { listener().onProxyAuthenticationFailed(); }
void ViewerCommunicator::onUnknownProxyAuthenticationRequired(const QString& host,
                                                              unsigned short port,
                                                              ProxyInfo::ProxyType type) {
    listener().onUnknownProxyAuthenticationRequired(host, port, type);
}
void ViewerCommunicator::onPasswordProtectedSession() { listener().onPasswordProtectedSession(); }
void ViewerCommunicator::onWaitingOrganizer(const char* sessionText) {
    listener().onWaitingOrganizer(sessionText);
}
void ViewerCommunicator::onConnectionLost() { listener().onConnectionLost(); }
void ViewerCommunicator::onSessionReconnected() { listener().onSessionReconnected(); }
void ViewerCommunicator::onReconnectFailed(int code, const QString& reason) {
    listener().onReconnectFailed(code, reason);
}
void ViewerCommunicator::onDisconnectedByPresenter() { listener().onDisconnectedByPresenter(); }
// Both relays are stopped before the listener is told, so none keeps sending after the session is
// left.
void ViewerCommunicator::onSessionLeft() {
    controlRelay.stopRelay(false);
    screenRelay.stopRelay();
    listener().onSessionLeft();
}
void ViewerCommunicator::onSessionEnded() { listener().onSessionEnded(); }
// The control relay handles the message first, then the listener sees it with the same bytes.
void ViewerCommunicator::onSysModuleMessage(int sender, unsigned char code,
                                            const unsigned char* data, int length) {
    controlRelay.onSysModuleMessage(sender, code, data, length);
    listener().onSysModuleMessage(sender, code, data, length);
}
void ViewerCommunicator::onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                                         int length) {
    controlRelay.onModuleMessage(sender, code, data, length);
    listener().onModuleMessage(sender, code, data, length);
}
void ViewerCommunicator::onPartyJoined(const QString& name, int id, bool flag,
                                       const char* features) {
    listener().onPartyJoined(name, id, flag, features);
}
void ViewerCommunicator::onPartyLeft(const QString& name, int id, bool flag) {
    listener().onPartyLeft(name, id, flag);
}
void ViewerCommunicator::onPartyDisconnected(const QString& name, int id, bool flag) {
    listener().onPartyDisconnected(name, id, flag);
}
void ViewerCommunicator::onPartyReconnected(const QString& name, int id, bool flag,
                                            const char* features) {
    listener().onPartyReconnected(name, id, flag, features);
}
void ViewerCommunicator::onOrganizerInfo(int id, bool flag) { listener().onOrganizerInfo(id, flag); }
void ViewerCommunicator::onPresenterInfo(int id, bool flag) {
    // With the flag set, remote control ends and queued input is dropped before the listener and
    // then the view hear of it.
    if (flag)
        endRemoteControl();
    listener().onPresenterInfo(id, flag);
    if (IViewerView* v = view.load())
        v->onPresenterInfo(id, flag);
}
void ViewerCommunicator::onSessionExpireInfo(ISession::SessionExpireType type, int seconds) {
    listener().onSessionExpireInfo(type, seconds);
}
void ViewerCommunicator::onBecomeOrganizer() { listener().onBecomeOrganizer(); }
void ViewerCommunicator::onAskBecomePresenter(int id, const QString& name, bool remoteControl) {
    listener().onAskBecomePresenter(id, name, remoteControl);
}
void ViewerCommunicator::onCancelBecomePresenter() { listener().onCancelBecomePresenter(); }
void ViewerCommunicator::onBecomePresenterOK() { listener().onBecomePresenterOK(); }
void ViewerCommunicator::onBecomePresenterDenied(int code, const QString& description) {
    listener().onBecomePresenterDenied(code, description);
}
// The reply goes to the session before the listener is told.
void ViewerCommunicator::onReqStopPresenter() {
    sendCommand(RESP_STOP_PRESENTER_OK);
    listener().onReqStopPresenter();
}
void ViewerCommunicator::onReqStartPresenter() { listener().onReqStartPresenter(); }
void ViewerCommunicator::onRespStopPresenterOK() { listener().onRespStopPresenterOK(); }
void ViewerCommunicator::onRespStartPresenterOK() { listener().onRespStartPresenterOK(); }
void ViewerCommunicator::onRespStartPresenterFail() { listener().onRespStartPresenterFail(); }
