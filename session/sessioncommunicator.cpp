/*
 * Runs one session's connection on its own thread. run() loops over the atomic connection state
 * and dispatches each turn to creating, joining, relaying, reconnecting or cancelling. Other
 * threads request changes through createSession, joinSession, leaveSession and endSession, which
 * store the session fields, set the state and queue control packets. moveState changes the state
 * only from an expected value, so a state another thread set meanwhile is not overwritten.
 * Outgoing packets go to the recorder first and then to their channel, and both channels share
 * relayWake. An exception in a turn goes to handleRunException, which maps the current state to
 * reconnecting, idle or left.
 */
#include "session/sessioncommunicator.h"
#include "net/proxy/proxymanager.h"
#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/socketsystem.h"
#include "session/idlefilemanagers.h"
#include "session/sessioncommands.h"
#include <algorithm>

namespace {

// Returned by listener() when no listener is set, so callers always get a reference to call.
NullSessionEventListener& silentListener() {
    static NullSessionEventListener instance;
    return instance;
}

// Stored by the constructor and by setRecorder(nullptr), so the recorder pointer is never null.
NullSessionRecorder& nullRecorder() {
    static NullSessionRecorder instance;
    return instance;
}

// Only four states have a name here. Creating, reconnecting and cancelling return null, and
// handleRunException then prints them by number.
const char* stateName(int state) {
    switch (state) {
    case SessionCommunicator::CS_IDLE:
        return "CS_IDLE";
    case SessionCommunicator::CS_RELAY:
        return "CS_RELAY";
    case SessionCommunicator::CS_JOINING_SESSION:
        return "CS_JOINING_SESSION";
    case SessionCommunicator::CS_LEAVING_SESSION:
        return "CS_LEAVING_SESSION";
    default:
        return nullptr;
    }
}

} // namespace

// The communicator starts with the null recorder and idle file managers until setRecorder and
// setFileManagers replace them.
SessionCommunicator::SessionCommunicator(QObject* parent)
    : ISession(parent), recorder(&nullRecorder()),
      fileSendManager(std::make_unique<IdleFileSendManager>()),
      fileReceiveManager(std::make_unique<IdleFileReceiveManager>()) {
    // Both channels signal the same event, so a single wait in the relay covers traffic on either
    // channel.
    controlChannel.setWakeEvent(&relayWake);
    screenChannel.setWakeEvent(&relayWake);
    // Whichever thread reads the screen channel (this one, or the viewer's relay while it
    // receives), the pings, records and screen packets pass here.
    screenChannel.setReceivedHandler([this](const QSharedPointer<PData>& packet) { onScreenData(packet); });
    // Puts the state to idle and the session fields to their defaults before the thread is
    // started.
    resetSession();
}

SessionCommunicator::~SessionCommunicator() = default;

ISessionEventListener& SessionCommunicator::listener() const {
    // The pointer is loaded once, so the null check and the returned reference use the same value
    // even while setEventListener runs on another thread.
    ISessionEventListener* current = eventListener.load();
    return current ? *current : silentListener();
}

void SessionCommunicator::setEventListener(ISessionEventListener* value) {
    eventListener.store(value);
}

void SessionCommunicator::setFileReceiveListener(IFileReceive* value) {
    fileReceiveManager->setListener(value);
}

void SessionCommunicator::setFileSendListener(IFileSend* value) {
    // A null listener first cancels every transfer, and only then is the listener cleared.
    if (!value)
        fileSendManager->cancelAllTransfers();
    fileSendManager->setListener(value);
}

// A null argument keeps the current manager. A new manager replaces and destroys the old one, and
// is initialised with this communicator.
void SessionCommunicator::setFileManagers(std::unique_ptr<IFileSendManager> send,
                                          std::unique_ptr<IFileReceiveManager> receive) {
    if (send) {
        fileSendManager = std::move(send);
        fileSendManager->initialize(this);
    }
    if (receive) {
        fileReceiveManager = std::move(receive);
        fileReceiveManager->initialize(this);
    }
}

void SessionCommunicator::setRecorder(ISessionRecorder* value) {
    recorder.store(value ? value : &nullRecorder());
}

// Called again by create and join unless keepSessionState is set. maxReconnectTime is in seconds;
// 120 gives onReconnectSession a two-minute window.
void SessionCommunicator::resetSession() {
    setState(CS_IDLE);
    sessionServerPort = 0;
    strictKey = false;
    participantsCount = 0;
    maxSessionTime = 0;
    maxSessionIdleTime = 0;
    maxReconnectTime = 120;
    sessionExpireTime = 0;
    sessionExpireType = SessionExpireType0;
    partyId = 0;
    organizer = false;
    presenterId = 0;
    organizerId = 0;
    sessionLocked = false;
    passwordSupplied.store(false, std::memory_order_release);
    becomePresenterTargetId = 0;
    becomePresenterSenderId = 0;
    becomePresenterAcceptedId = 0;
}

// compare_exchange_strong works on the by-value from, so a failed swap changes only the local
// copy. On success, from still holds the old state, so tellIdle runs only on a real move into
// idle. For example, relay to idle calls it, while idle to idle does not.
bool SessionCommunicator::moveState(int from, int to) {
    const bool moved = connectionState.compare_exchange_strong(from, to, std::memory_order_acq_rel);
    if (moved)
        relayWake.signal();
    if (moved && to == CS_IDLE && from != CS_IDLE)
        tellIdle();
    return moved;
}

// For example, " 123-456-789 " becomes "123456789".
static QString trimmedKey(const QString& key) {
    QString result = key.trimmed();
    result.remove(QLatin1Char('-'));
    return result;
}

// keepSessionState skips resetSession, so earlier session values such as the party and presenter
// ids stay.
void SessionCommunicator::createSession(const QString& user, const QString& password,
                                        const QString& key, const QString& sessionPass, bool strict,
                                        bool keepSessionState) {
    logInfo("SessionCommunicator::createSession");
    if (!keepSessionState)
        resetSession();
    organizer = true;
    userName = user;
    userPassword = password;
    sessionKey = trimmedKey(key);
    sessionPassword = sessionPass;
    strictKey = strict;
    ProxyManager::Instance()->setSessionAccountInfo(userName, userPassword);
    // The state is set last, after every field it depends on; run() acts on this state in its next
    // turn.
    setState(CS_CREATING_SESSION);
}

void SessionCommunicator::joinSession(const QString& user, const QString& key,
                                      const QString& sessionPass, const QString& name,
                                      bool keepSessionState) {
    logInfo("SessionCommunicator::joinSession");
    if (!keepSessionState)
        resetSession();
    sessionKey = trimmedKey(key);
    sessionPassword = sessionPass;
    screenName = name;
    userName = user;
    ProxyManager::Instance()->setSessionAccountInfo(userName, userPassword);
    setState(CS_JOINING_SESSION);
}

// The flag is stored with release after the password is written, so a thread that reads the flag
// with acquire also sees the password.
void SessionCommunicator::supplyPassword(const QString& password) {
    sessionPassword = password;
    passwordSupplied.store(true, std::memory_order_release);
}

// During creating or joining, the leave goes out and the state becomes cancelling, so the connect
// attempt in progress is abandoned through checkCancelConnect. During relay or reconnecting, only
// the leave is sent. Idle, leaving and cancelling states do nothing.
void SessionCommunicator::leaveSession() {
    const int state = getConnectionState();
    if (state == CS_CREATING_SESSION || state == CS_JOINING_SESSION) {
        sendLeaveSession();
        setState(CS_CANCELLING);
    } else if (state == CS_RELAY || state == CS_RECONNECTING) {
        sendLeaveSession();
    }
}

void SessionCommunicator::sendControlCommand(unsigned char code) {
    queueControl(QSharedPointer<PData>::create(code));
}

// The recorder sees every outgoing control packet before the channel takes it.
void SessionCommunicator::queueControl(QSharedPointer<PData> packet) {
    rec().onControlData(packet->data.items, packet->data.getCount(), 0);
    controlChannel.send(packet);
}

void SessionCommunicator::queueScreen(QSharedPointer<PData> packet) {
    rec().onScreenData(packet->data.items, packet->data.getCount(), 0);
    screenChannel.send(packet);
}

void SessionCommunicator::sendLeaveSession() {
    logInfo("SessionCommunicator::sendLeaveSession");
    // Leaving before the request is queued: the session thread may write it and read the
    // server's confirmation, which makes it idle, before a caller on another thread got here
    // again, and a later leaving state would then wait for a confirmation that already came.
    setState(CS_LEAVING_SESSION);
    sendControlCommand(REQ_PARTICIPANT_LEAVE);
}

// endRequested stays set until the next idle turn, so a reconnect in between sends REQ_SESSION_END
// again.
void SessionCommunicator::endSession() {
    logInfo("SessionCommunicator::endSession");
    sendControlCommand(REQ_SESSION_END);
    endRequested.store(true, std::memory_order_release);
}

void SessionCommunicator::closeChannels() {
    controlChannel.close();
    screenChannel.close();
}

void SessionCommunicator::suspendChannels() {
    controlChannel.suspend();
    screenChannel.suspend();
}

void SessionCommunicator::disconnect() {
    closeChannels();
    setState(CS_IDLE);
}

// Listener first, then the channels are closed and the state set to idle, in the same order as the
// CS_CANCELLING case in run().
void SessionCommunicator::doCancelConnection() {
    listener().onJoinCancelled();
    closeChannels();
    setState(CS_IDLE);
}

// Throws when the state is cancelling, or when the session thread itself has a stop request; on
// any other thread only the cancelling state throws. The create, join and reconnect handlers turn
// the exception into CS_CANCELLING.
void SessionCommunicator::checkCancelConnect() const {
    // A stop request of the session thread ends a connection in progress as a cancel does.
    const bool stopping =
        Thread::getCurrentThread() == static_cast<const Thread*>(this) && isStopRequested();
    if (getConnectionState() == CS_CANCELLING || stopping) {
        logDebug("SessionCommunicator::checkCancelConnect: throw CancelConnectProcessException");
        throw CancelConnectProcessException();
    }
}

// Clears endRequested so the next session does not inherit an end request, then polls the state
// every 300 ms.
void SessionCommunicator::onIdle() {
    endRequested.store(false, std::memory_order_release);
    Thread::sleep(300);
}

void SessionCommunicator::run() {
    SocketSystem::initialize();
    // What this thread queues itself goes out at the end of its turn, without a wake.
    relayWake.setWaiter(std::this_thread::get_id());
    logDebug("SessionCommunicator::run: fileSendManager start thread");
    fileSendManager->startThread();
    // One handler runs per turn. A leaving session keeps relaying so that the server's
    // confirmation can still be read.
    while (!isStopRequested()) {
        try {
            try {
                switch (getConnectionState()) {
                case CS_IDLE:
                    onIdle();
                    break;
                case CS_RELAY:
                case CS_LEAVING_SESSION:
                    doRelay();
                    break;
                case CS_CREATING_SESSION:
                    onCreateSession();
                    break;
                case CS_JOINING_SESSION:
                    onJoinSession();
                    break;
                case CS_RECONNECTING:
                    onReconnectSession();
                    break;
                case CS_CANCELLING:
                    listener().onJoinCancelled();
                    closeChannels();
                    // moveState rather than setState, so a join or create requested during the
                    // cancel is not overwritten with idle.
                    moveState(CS_CANCELLING, CS_IDLE);
                    break;
                default:
                    break;
                }
            } catch (Exception& e) {
                logError(QStringLiteral("SessionCommunicator::run: Exception: %1")
                             .arg(e.getErrorSender()));
                handleRunException(true, e.getErrorSender());
            } catch (...) {
                logError("SessionCommunicator::run: Unknown C Exception");
                handleRunException(false, QString());
            }
        } catch (Exception&) {
            logError("SessionCommunicator::run: Fatal Exception");
        } catch (...) {
            logError("SessionCommunicator::run: Fatal Unknown Exception");
        }
    }
    // A leave the stop overtook still goes out: the server then tells the others of a leave,
    // not of a lost connection with its reconnect window.
    if (getConnectionState() == CS_LEAVING_SESSION)
        flushControl();
    logDebug("SessionCommunicator::run: fileSendManager stop thread");
    // Transfers are cancelled before the send thread is stopped.
    fileSendManager->cancelAllTransfers();
    fileSendManager->stopThread();
    // Partly received files go with the session.
    fileReceiveManager->cancelAllTransfers();
    logInfo("SessionCommunicator::run: End thread");
    closeChannels();
    setState(CS_IDLE);
    // A later thread may get this one's id.
    relayWake.setWaiter(std::thread::id());
    SocketSystem::cleanup();
}

// Allows at most 50 turns of 10 ms, about half a second, and stops as soon as sendQueue returns
// false.
void SessionCommunicator::flushControl() {
    try {
        // The writes never wait: a frame the socket did not take whole gets a few more turns.
        for (int turn = 0; turn < 50 && controlChannel.sendQueue(); ++turn)
            Thread::sleep(10);
    } catch (const Exception&) {
        // The link is gone already: the server has seen it go.
    }
}

// Reconnecting failures are not logged here, because they repeat on every retry. A lost relay
// suspends the channels for the reconnect rather than closing them. Failures while joining or
// leaving close the channels and go idle, and a failed leave counts as left.
void SessionCommunicator::handleRunException(bool isException, const QString& sender) {
    const int state = getConnectionState();
    if (state != CS_RECONNECTING) {
        // A state without a name is shown by its number.
        const char* name = stateName(state);
        const QString stateText = name ? QString::fromLatin1(name) : QString::number(state);
        if (!isException)
            logDebug(QStringLiteral("SessionCommunicator::run: Unknown C Exception - %1 state")
                         .arg(stateText));
        else if (name)
            logDebug(QStringLiteral("SessionCommunicator::run: Exception %1 - %2 state")
                         .arg(sender, stateText));
        else
            logDebug(QStringLiteral("SessionCommunicator::run: Exception %1 - Unknown %2 state")
                         .arg(sender, stateText));
    }
    switch (state) {
    case CS_RELAY:
        moveState(CS_RELAY, CS_RECONNECTING);
        listener().onConnectionLost();
        suspendChannels();
        break;
    case CS_JOINING_SESSION:
        closeChannels();
        moveState(CS_JOINING_SESSION, CS_IDLE);
        break;
    case CS_RECONNECTING:
        listener().onConnectionLost();
        suspendChannels();
        break;
    case CS_LEAVING_SESSION:
        closeChannels();
        moveState(CS_LEAVING_SESSION, CS_IDLE);
        listener().onSessionLeft();
        break;
    default:
        break;
    }
}

// Makes up to 4 attempts, each passing its number to prepareServerAddress. It stops early when the
// state leaves creating or a stop is requested. JoinFailed, generic and unknown exceptions retry,
// while ServerUrlException skips straight to the failure path. For example, four failures log "4
// times".
void SessionCommunicator::onCreateSession() {
    logInfo("SessionCommunicator::onCreateSession");
    auto configuration =
        QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTO, QString(), 0,
                                          QString(), QString(), QString(), QString());
    int attempt = 0;
    for (; attempt < 4 && getConnectionState() == CS_CREATING_SESSION && !isStopRequested();
         ++attempt) {
        try {
            prepareServerAddress(configuration, attempt);
            connectToServer(configuration, false);
            logInfo("SessionCommunicator::onCreateSession: Session CREATED.");
            // The organizer request is queued only after connectToServer has returned without
            // throwing.
            sendControlCommand(REQ_INIT_ORGANIZER);
            listener().onSessionCreated(sessionKey, maxSessionTime, maxSessionIdleTime);
            return;
        } catch (ServerConnector::JoinFailedException& e) {
            logError(QStringLiteral("SessionCommunicator::onCreateSession: "
                                    "ServerConnector::JoinFailedException: %1:%2")
                         .arg(e.getCode())
                         .arg(e.getReason()));
        } catch (CancelConnectProcessException& e) {
            logDebug(QStringLiteral("SessionCommunicator::onCreateSession: Exception: %1")
                         .arg(e.getErrorSender()));
            setState(CS_CANCELLING);
            clearCreatedSession(configuration);
            return;
        } catch (DistributedServersException& e) {
            logDebug(QStringLiteral("SessionCommunicator::onCreateSession: Exception: %1")
                         .arg(e.getErrorSender()));
            closeChannels();
            moveState(CS_CREATING_SESSION, CS_IDLE);
            return;
        } catch (ServerUrlException& e) {
            logDebug(QStringLiteral("SessionCommunicator::onCreateSession: Exception: %1. We are "
                                    "unable to reach both primary and backup web_db, so we don't "
                                    "have to try anymore.")
                         .arg(e.getErrorSender()));
            break;
        } catch (Exception& e) {
            logError(QStringLiteral("SessionCommunicator::onCreateSession: Exception: %1")
                         .arg(e.getErrorSender()));
        } catch (...) {
            logError("SessionCommunicator::onCreateSession: Unhandled C Exception");
        }
    }
    closeChannels();
    moveState(CS_CREATING_SESSION, CS_IDLE);
    listener().onServerUnreachable();
    logError(QStringLiteral("SessionCommunicator::onCreateSession: NOT CONNECTED: Tryed to "
                            "connect %1 times")
                 .arg(attempt));
}

// The flag is cleared first, so a password supplied for an earlier join does not count for this
// one.
void SessionCommunicator::onJoinSession() {
    passwordSupplied.store(false, std::memory_order_release);
    auto configuration =
        QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTO, QString(), 0,
                                          QString(), QString(), QString(), QString());
    // Only CancelJoinException leads to another attempt. Every other outcome returns, or rethrows
    // to run(), where handleRunException closes the channels and goes idle.
    for (;;) {
        try {
            prepareServerAddress(configuration, 0);
            connectToServer(configuration, false);
            logInfo("SessionCommunicator::onJoinSession: CONNECTED");
            listener().onJoinSuccess();
            return;
        } catch (ServerConnector::JoinFailedException& e) {
            logError(QStringLiteral("SessionCommunicator::onJoinSession: "
                                    "ServerConnector::JoinFailedException: %1:%2")
                         .arg(e.getCode())
                         .arg(e.getReason()));
            listener().onJoinFailed(e.getCode(), e.getReason());
            closeChannels();
            moveState(CS_JOINING_SESSION, CS_IDLE);
            return;
        } catch (CancelConnectProcessException& e) {
            logDebug(QStringLiteral("SessionCommunicator::onJoinSession:\tException: %1")
                         .arg(e.getErrorSender()));
            setState(CS_CANCELLING);
            return;
        } catch (CancelJoinException& e) {
            if (getConnectionState() == CS_JOINING_SESSION)
                logDebug(QStringLiteral("SessionCommunicator::onJoinSession:\tException: %1")
                             .arg(e.getErrorSender()));
            // Waits up to 10 seconds, polling every 300 ms, while the state is still joining, then
            // retries. A state change or stop request ends the join instead.
            const int64_t until = monotonicSeconds() + 10;
            while (getConnectionState() == CS_JOINING_SESSION && !isStopRequested() &&
                   monotonicSeconds() < until)
                Thread::sleep(300);
            if (getConnectionState() != CS_JOINING_SESSION || isStopRequested())
                return;
        } catch (DistributedServersException& e) {
            logDebug(QStringLiteral("SessionCommunicator::onJoinSession:\tException: %1")
                         .arg(e.getErrorSender()));
            closeChannels();
            moveState(CS_JOINING_SESSION, CS_IDLE);
            return;
        } catch (ServerUrlException& e) {
            logDebug(QStringLiteral("SessionCommunicator::onJoinSession: Exception: %1. We are "
                                    "unable to reach both primary and backup web_db, so we don't "
                                    "have to try anymore.")
                         .arg(e.getErrorSender()));
            closeChannels();
            moveState(CS_JOINING_SESSION, CS_IDLE);
            listener().onServerUnreachable();
            return;
        } catch (Exception& e) {
            logError(QStringLiteral("SessionCommunicator::onJoinSession: NOT CONNECTED: "
                                    "Exception: %1")
                         .arg(e.getErrorSender()));
            listener().onUnableToCommunicate();
            // Rethrown so that run()'s handler closes the channels and moves joining to idle.
            throw;
        } catch (...) {
            logError("SessionCommunicator::onJoinSession: NOT CONNECTED: Unhandled C Exception");
            listener().onUnableToCommunicate();
            closeChannels();
            moveState(CS_JOINING_SESSION, CS_IDLE);
            return;
        }
    }
}

void SessionCommunicator::onReconnectSession() {
    const int limit = maxReconnectTime;
    int pause = 10000;
    if (limit > 0) {
        // Worked pauses: a limit of 120 gives min(12,10)=10, so 10000 ms. A limit of 45 gives 4000
        // ms, and a limit of 5 gives 0 steps, so 1000 ms. A limit of 0 or below keeps 10000 ms and
        // sets no deadline.
        const int steps = std::min(limit / 10, 10);
        pause = steps >= 1 ? steps * 1000 : 1000;
    }
    const int64_t start = monotonicSeconds();
    logDebug(QStringLiteral("SessionCommunicator::onReconnectSession: Trying to reconnect for %1 "
                            "seconds every %2 millis")
                 .arg(limit)
                 .arg(pause));
    if (getConnectionState() != CS_RECONNECTING)
        return;
    for (;;) {
        // The deadline uses the limit read at the start, while maxReconnectTime decides whether a
        // deadline applies at all.
        if (maxReconnectTime > 0 && start + limit < monotonicSeconds()) {
            logError(QStringLiteral("SessionCommunicator::onReconnectSession: Max reconnect "
                                    "time expired: %1")
                         .arg(maxReconnectTime));
            closeChannels();
            moveState(CS_RECONNECTING, CS_IDLE);
            listener().onReconnectFailed(151, QStringLiteral("Max reconnects reached"));
            return;
        }
        try {
            // A default ProxyInfo is passed, with true marking the connect as a reconnect.
            connectToServer(QSharedPointer<ProxyInfo>::create(), true);
            logInfo("SessionCommunicator::onReconnectSession: Session RECONNECTED.");
            fileSendManager->onSessionReconnected();
            fileReceiveManager->onSessionReconnected();
            listener().onSessionReconnected();
            if (endRequested.load(std::memory_order_acquire))
                sendControlCommand(REQ_SESSION_END);
            return;
        } catch (ServerConnector::JoinFailedException& e) {
            logError(QStringLiteral("SessionCommunicator::onReconnectSession: "
                                    "ServerConnector::JoinFailedException: %1:%2")
                         .arg(e.getCode())
                         .arg(e.getReason()));
            const int code = e.getCode();
            // Codes 1 and 102 through 106 end reconnecting for good; any other code waits and
            // tries again.
            if (code == 1 || (code >= 102 && code <= 106)) {
                closeChannels();
                moveState(CS_RECONNECTING, CS_IDLE);
                listener().onReconnectFailed(code, e.getReason());
                return;
            }
        } catch (CancelConnectProcessException& e) {
            logDebug(QStringLiteral("SessionCommunicator::onReconnectSession: Exception: %1")
                         .arg(e.getErrorSender()));
            setState(CS_CANCELLING);
            listener().onSessionLeft();
            return;
        } catch (Exception& e) {
            logError(QStringLiteral("SessionCommunicator::onReconnectSession: Exception: %1")
                         .arg(e.getErrorSender()));
        } catch (...) {
            logError("SessionCommunicator::onReconnectSession: Unhandled C Exception");
        }
        // The wait polls every 300 ms, so a leave or stop during the pause is noticed within about
        // 300 ms.
        const int64_t wakeUp = DateTime::monotonicMillis() + pause;
        while (getConnectionState() == CS_RECONNECTING && !isStopRequested() &&
               DateTime::monotonicMillis() < wakeUp)
            Thread::sleep(300);
        if (isStopRequested())
            return;
        if (getConnectionState() != CS_RECONNECTING) {
            // Left while away: there is no server to confirm it, so the leave ends here, idle as
            // after a confirmed leave and ready for the next session.
            closeChannels();
            // The move is from leaving, so the swap succeeds only if the state that ended the wait
            // was a leave.
            moveState(CS_LEAVING_SESSION, CS_IDLE);
            listener().onSessionLeft();
            return;
        }
    }
}
