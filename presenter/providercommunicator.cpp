/*
 * Ties the presenter's session listener to its two relays and its hot keys. The constructor
 * registers the stop combinations and routes hot-key signals straight into onHotkey. attachSession
 * makes this object the session's listener and starts both relays; detachSession stops them.
 * Session events go to the atomically held listener, which setListener never leaves null, and a
 * few act on a relay first: a lost connection asks for a whole screen, and a joining viewer's poll
 * is answered at once. Starting or stopping remote control sets a hot-key request that the control
 * relay thread serves. The destructor stops the hot keys and both threads before unhooking from
 * the session.
 */
#include "presenter/providercommunicator.h"

#include "platform/hotkeybackend.h"
#include "presenter/iprovidereventlistener.h"
#include "presenter/viewerclickpointer.h"
#include "runtime/log.h"
#include "session/pdata.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"

namespace {

// Modifier bits given to the hot-key backend and compared by exact equality in isStopCombination,
// so a combination with an extra modifier held does not match.
constexpr uint META = 0x10000000;
constexpr uint ALT = 0x08000000;

} // namespace

// Passes no backend, which the other constructor replaces with the X11 one, and a default-built
// Desktop for the channel.
ProviderCommunicator::ProviderCommunicator(QObject* parent)
    : ProviderCommunicator(nullptr, ProviderControlChannel::Desktop(), parent) {}

// The listener starts as the shared do-nothing one, so events that arrive before setListener have
// somewhere to go.
ProviderCommunicator::ProviderCommunicator(std::unique_ptr<platform::HotkeyBackend> backend,
                                           ProviderControlChannel::Desktop desktop,
                                           QObject* parent)
    : ISessionEventListener(parent), listener(&g_nullProviderEventListener),
      control(this, std::move(desktop)), screen(this),
      hotkeys(backend ? std::move(backend) : platform::HotkeyBackend::createX11()) {
    // The hot keys are registered here, but the backend only starts when enableHotkeys runs as
    // remote control begins.
    registerHotkeys();
    // DirectConnection runs onHotkey on whatever thread emits the signal, without queuing it to
    // this object's thread.
    connect(&hotkeyListener, &ProviderHotkeyListener::hotkey, this, &ProviderCommunicator::onHotkey,
            Qt::DirectConnection);
}

ProviderCommunicator::~ProviderCommunicator() {
    // The hot keys stop and lose their listener first, so no key press reaches
    // hotKeyStopRemoteControl while the channels are torn down.
    hotkeys.stop();
    hotkeys.setListener(nullptr);
    // The relays read this object until their threads have ended.
    control.stop(true);
    screen.stop(true);
    // Unhooks from the session only if it still points here; a session that has since taken
    // another listener keeps it.
    SessionCommunicator* current = session.load();
    if (current && current->getEventListener() == this)
        current->setEventListener(nullptr);
}

void ProviderCommunicator::registerHotkeys() {
    // Three stop combinations: Meta+Escape, Meta+F12 and Alt+F10. isStopCombination must list the
    // same ones.
    hotkeys.addHotkey(META, platform::HotkeyBackend::ESCAPE);
    hotkeys.addHotkey(META, platform::HotkeyBackend::F12);
    hotkeys.addHotkey(ALT, platform::HotkeyBackend::F10);
}

bool ProviderCommunicator::isStopCombination(uint modifiers, uint key) {
    return (modifiers == META && key == platform::HotkeyBackend::ESCAPE) ||
           (modifiers == META && key == platform::HotkeyBackend::F12) ||
           (modifiers == ALT && key == platform::HotkeyBackend::F10);
}

void ProviderCommunicator::setListener(IProviderEventListener* newListener) {
    // Null becomes the shared null listener, so every listener.load() below can be called without
    // a check.
    listener.store(newListener ? newListener : &g_nullProviderEventListener);
}

void ProviderCommunicator::setPaused(bool paused) {
    // The flag is stored before the wake-ups, so a relay blocked in a receive sees the new state
    // when it runs; the control relay then answers its held polls at once.
    pausedFlag.store(paused, std::memory_order_relaxed);
    screenChannel().wakeRelay();
    controlChannel().wakeRelay();
}

void ProviderCommunicator::setPauseText(const QString& text) {
    // The mutex guards the QString against a set and a read on different threads; the getter
    // returns a copy taken under the same lock.
    std::lock_guard<std::mutex> guard(pauseTextLock);
    pauseText = text;
}

QString ProviderCommunicator::getPauseText() const {
    std::lock_guard<std::mutex> guard(pauseTextLock);
    return pauseText;
}

void ProviderCommunicator::attachSession(SessionCommunicator* newSession) {
    logInfo("ProviderCommunicator::attachSession");
    // The session is stored and given this listener before the relays start, so the relay threads
    // find it through getSession.
    session.store(newSession);
    if (newSession)
        newSession->setEventListener(this);
    control.startRelay();
    screen.startRelay();
}

void ProviderCommunicator::detachSession() {
    // Unlike onSessionLeft, this waits for the control relay to stop. The session pointer is kept,
    // so later sends still reach it.
    logInfo("ProviderCommunicator::detachSession");
    control.stopRelay(true);
    screen.stopRelay();
}

// Pass-throughs to the control channel, which drops the packet when no session is attached.
void ProviderCommunicator::sendCommand(unsigned char code) {
    control.sendCommand(code);
}

void ProviderCommunicator::sendCommand(QSharedPointer<PData> packet) {
    control.sendCommand(packet);
}

void ProviderCommunicator::sendModuleMessage(unsigned char code, int participantId,
                                             const unsigned char* data, int length) {
    // Module messages go straight to the session, bypassing the recorder; without a session they
    // are dropped.
    if (SessionCommunicator* current = session.load())
        current->sendModuleMessage(code, participantId, data, length);
}

void ProviderCommunicator::sendModuleMessage(unsigned char code,
                                             const Array<int, int>& participantIds,
                                             const unsigned char* data, int length) {
    if (SessionCommunicator* current = session.load())
        current->sendModuleMessage(code, participantIds, data, length);
}

void ProviderCommunicator::startRemoteControl(int participantId) {
    // Request 1 asks the control relay to enable the hot keys on its next loop. The channel's
    // start first stops any participant already in control.
    control.startRemoteControl(participantId);
    control.setHotkeyRequest(1);
}

void ProviderCommunicator::stopRemoteControl() {
    control.stopRemoteControl();
    // Request 2 disables the hot keys. It is set even when nobody held control.
    control.setHotkeyRequest(2);
}

void ProviderCommunicator::denyRemoteControl(int participantId) {
    control.denyRemoteControl(participantId);
}

void ProviderCommunicator::hotKeyStopRemoteControl() {
    // Acts only while a participant holds control. Unlike stopRemoteControl, it also reports the
    // stop to the listener.
    if (control.getRemoteControlParticipant() == 0)
        return;
    control.stopRemoteControl();
    control.setHotkeyRequest(2);
    listener.load()->onRemoteControlStopped();
}

void ProviderCommunicator::onHotkey(uint kbMod, uint kbKey) {
    // Runs on the thread that emitted the hot-key signal, because of the direct connection.
    if (isStopCombination(kbMod, kbKey))
        hotKeyStopRemoteControl();
}

void ProviderCommunicator::enableHotkeys() {
    hotkeys.setListener(&hotkeyListener);
    hotkeys.start();
}

void ProviderCommunicator::disableHotkeys() {
    hotkeys.stop();
}

void ProviderCommunicator::forceScreenInit() {
    screen.setFullScreenRequest(true);
}

void ProviderCommunicator::setZoomPercent(int percent) {
    // exchange returns the old zoom, so only a real change forces a whole screen: setting 100
    // twice requests nothing the second time.
    if (zoomPercent.exchange(percent, std::memory_order_relaxed) != percent)
        screen.setFullScreenRequest(true);
}

void ProviderCommunicator::setScreenProducer(IScreenProducer* producer) {
    screen.setProducer(producer);
}

void ProviderCommunicator::setUseBuildupScreen(bool use) {
    screen.setUseBuildupScreen(use);
}

void ProviderCommunicator::onGUIEvent(int kind, QSharedPointer<QObject> object) {
    // The local copy keeps the object alive through the cast and the call. Other kinds, and
    // objects of the wrong type, are ignored.
    QSharedPointer<QObject> held = object;
    if (!held)
        return;
    if (kind == 1) {
        if (auto* click = qobject_cast<ViewerClickInfo*>(held.data()))
            control.pointerWorker()->onViewerClicked(click->x, click->y, click->participantId,
                                                     click->name);
    } else if (kind == 2) {
        if (auto* pointer = qobject_cast<ViewerClickPointer*>(held.data()))
            pointer->setVisible(false);
    }
}

// Session events: passed on to the listener, a few acted on first.

void ProviderCommunicator::onSessionCreated(const QString& key, int maxTime, int maxIdle) {
    listener.load()->onSessionCreated(key, maxTime, maxIdle);
}
void ProviderCommunicator::onSessionCreateFailed(int code, const QString& reason) {
    listener.load()->onSessionCreateFailed(code, reason);
}
void ProviderCommunicator::onJoinSuccess() {
    listener.load()->onJoinSuccess();
}
void ProviderCommunicator::onJoinFailed(int code, const QString& reason) {
    listener.load()->onJoinFailed(code, reason);
}
void ProviderCommunicator::onJoinCancelled() {
    listener.load()->onJoinCancelled();
}
void ProviderCommunicator::onServerUnreachable() {
    listener.load()->onServerUnreachable();
}
void ProviderCommunicator::onUnableToCommunicate() {
    listener.load()->onUnableToCommunicate();
}
void ProviderCommunicator::onTestingConnection(int attempt) {
    listener.load()->onTestingConnection(attempt);
}
void ProviderCommunicator::onTestingConnectionCompleted() {
    listener.load()->onTestingConnectionCompleted();
}
void ProviderCommunicator::onTestingConnectionFailed() {
    listener.load()->onTestingConnectionFailed();
}
void ProviderCommunicator::onDistributedServersError(int code) {
    listener.load()->onDistributedServersError(code);
}
void ProviderCommunicator::onProxyAuthenticationRequired(const QString& host, unsigned short port,
                                                         ProxyInfo::ProxyType type, char* user,
                                                         int userSize, char* password,
                                                         int passwordSize) {
    listener.load()->onProxyAuthenticationRequired(host, port, type, user, userSize, password,
                                                   passwordSize);
}
void ProviderCommunicator::onProxyNTLMAuthenticationRequired(
    const QString& host, unsigned short port, ProxyInfo::ProxyType type, char* user, int userSize,
    char* password, int passwordSize, char* domain, int domainSize) {
    listener.load()->onProxyNTLMAuthenticationRequired(host, port, type, user, userSize, password,
                                                       passwordSize, domain, domainSize);
}
void ProviderCommunicator::onProxyAuthenticationFailed() {
    listener.load()->onProxyAuthenticationFailed();
}
void ProviderCommunicator::onUnknownProxyAuthenticationRequired(const QString& host,
                                                                unsigned short port,
                                                                ProxyInfo::ProxyType type) {
    listener.load()->onUnknownProxyAuthenticationRequired(host, port, type);
}
void ProviderCommunicator::onPasswordProtectedSession() {
    listener.load()->onPasswordProtectedSession();
}
void ProviderCommunicator::onWaitingOrganizer(const char* sessionText) {
    listener.load()->onWaitingOrganizer(sessionText);
}
void ProviderCommunicator::onConnectionLost() {
    listener.load()->onConnectionLost();
    // After the listener hears of the loss, the next frame is asked for whole, so viewers rebuild
    // from a full picture.
    screen.setFullScreenRequest(true);
}
void ProviderCommunicator::onSessionReconnected() {
    listener.load()->onSessionReconnected();
}
void ProviderCommunicator::onReconnectFailed(int code, const QString& reason) {
    listener.load()->onReconnectFailed(code, reason);
}
void ProviderCommunicator::onDisconnectedByPresenter() {
    listener.load()->onDisconnectedByPresenter();
}
void ProviderCommunicator::onSessionLeft() {
    // Both relays stop without waiting, and only then is the listener told.
    control.stopRelay(false);
    screen.stopRelay();
    listener.load()->onSessionLeft();
}
void ProviderCommunicator::onSessionEnded() {
    // Keys held down through remote control are released before the session's end is reported.
    control.getPlayer().releaseSpecialKeys();
    listener.load()->onSessionEnded();
}
void ProviderCommunicator::onSysModuleMessage(int sender, unsigned char code,
                                              const unsigned char* data, int length) {
    // The control channel sees the message first: it answers cursor-shape requests itself.
    control.onSysModuleMessage(sender, code, data, length);
    listener.load()->onSysModuleMessage(sender, code, data, length);
}
void ProviderCommunicator::onModuleMessage(int sender, unsigned char code,
                                           const unsigned char* data, int length) {
    control.onModuleMessage(sender, code, data, length);
    listener.load()->onModuleMessage(sender, code, data, length);
}
void ProviderCommunicator::onPartyJoined(const QString& name, int id, bool flag,
                                         const char* features) {
    control.pointerWorker()->onViewerJoined(id, name);
    // The newcomer has no pointer yet: its first poll must not wait for a move.
    control.answerNextPollAtOnce();
    listener.load()->onPartyJoined(name, id, flag, features);
}
void ProviderCommunicator::onPartyLeft(const QString& name, int id, bool flag) {
    control.pointerWorker()->onViewerLeft(id, name);
    listener.load()->onPartyLeft(name, id, flag);
}
void ProviderCommunicator::onPartyDisconnected(const QString& name, int id, bool flag) {
    listener.load()->onPartyDisconnected(name, id, flag);
}
void ProviderCommunicator::onPartyReconnected(const QString& name, int id, bool flag,
                                              const char* features) {
    // A reconnected viewer's next poll is answered without a hold as well.
    control.answerNextPollAtOnce();
    listener.load()->onPartyReconnected(name, id, flag, features);
}
void ProviderCommunicator::onOrganizerInfo(int id, bool flag) {
    listener.load()->onOrganizerInfo(id, flag);
}
void ProviderCommunicator::onPresenterInfo(int id, bool flag) {
    listener.load()->onPresenterInfo(id, flag);
}
void ProviderCommunicator::onSessionExpireInfo(ISession::SessionExpireType type, int seconds) {
    listener.load()->onSessionExpireInfo(type, seconds);
}
void ProviderCommunicator::onBecomeOrganizer() {
    listener.load()->onBecomeOrganizer();
}
void ProviderCommunicator::onAskBecomePresenter(int id, const QString& name, bool remoteControl) {
    // Any request to become presenter is refused at once with code 1, yet the listener is still
    // told of it.
    if (SessionCommunicator* current = session.load())
        current->sendBecomePresenterDenied(1, "Already presenter");
    listener.load()->onAskBecomePresenter(id, name, remoteControl);
}
void ProviderCommunicator::onCancelBecomePresenter() {
    listener.load()->onCancelBecomePresenter();
}
void ProviderCommunicator::onBecomePresenterOK() {
    listener.load()->onBecomePresenterOK();
}
void ProviderCommunicator::onBecomePresenterDenied(int code, const QString& description) {
    listener.load()->onBecomePresenterDenied(code, description);
}
void ProviderCommunicator::onReqStopPresenter() {
    listener.load()->onReqStopPresenter();
}
void ProviderCommunicator::onReqStartPresenter() {
    // The start is confirmed to the session before the listener hears of it.
    sendCommand(RESP_START_PRESENTER_OK);
    listener.load()->onReqStartPresenter();
}
void ProviderCommunicator::onRespStopPresenterOK() {
    listener.load()->onRespStopPresenterOK();
}
void ProviderCommunicator::onRespStartPresenterOK() {
    listener.load()->onRespStartPresenterOK();
}
void ProviderCommunicator::onRespStartPresenterFail() {
    listener.load()->onRespStartPresenterFail();
}
