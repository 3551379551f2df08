/*
 * Carries the program's web-service requests on a thread of its own. The request methods build an
 * XML body or a URL and queue it, from any thread, as a SessionRequest with a kind code and a
 * context value. Queued doRun signals drive onRun, which takes one request per cycle;
 * executeRequest then sends it, walking the stored proxy configurations, the mirror address and a
 * direct connection until the request succeeds or gives up. Outcomes are posted to the GUI thread
 * as CommThreadEvents. There onGUIEvent routes them to the receivers and, on NO_CONNECTION, asks
 * the user or retries after a growing pause. The queue is guarded by queueMutex; the hold, stop,
 * wake and watchdog flags are atomics.
 */
#include "webservice/commthread.h"

#include "config/configurationmanager.h"
#include "config/registrationdata.h"
#include "model/reservationdata.h"
#include "net/http/sessionrequest.h"
#include "net/http/webrequest.h"
#include "net/proxy/proxyauthorization.h"
#include "net/proxy/proxyclient.h"
#include "net/proxy/proxycredentials.h"
#include "net/proxy/proxymanager.h"
#include "net/proxy/proxyvalidate.h"
#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/socketsystem.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "ui/shell/waitingdialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

XMLItem parsed(const Array<unsigned char, int>& bytes) {
    XMLItem item;
    const String text(reinterpret_cast<const char*>(bytes.begin()), bytes.getCount());
    item.parse(text.c_str());
    return item;
}

// The "cmd" element of the request body, empty when there is none.
QString commandOf(const SessionRequest& request) {
    // Only used for log lines and the overlay tag, so a body without a command gives empty text
    // rather than an error.
    if (request.body.getCount() == 0)
        return QString();
    const XMLItem body = parsed(request.body);
    if (body.getSubItemIndex("cmd") < 0)
        return QString();
    return QString::fromUtf8(body.getSubItem("cmd").value.c_str());
}

// Keeps the pointer's bits in the request's 64-bit value. routeSuccess and routeFailure turn it
// back into a ReservationData pointer, so the record must outlive the answer.
unsigned long long widened(void* context) {
    return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(context));
}

} // namespace

CommThread::CommThread(ConfigurationManager& configuration, QObject* parent)
    : QObject(parent), configuration(configuration) {
    // Queued although sender and receiver are the same object: doRun emitted on any thread makes
    // onRun run later on this object's thread, never inside the caller.
    connect(this, &CommThread::doRun, this, &CommThread::onRun, Qt::QueuedConnection);
    connect(this, &CommThread::doReleaseHold, this, &CommThread::onReleaseHold,
            Qt::QueuedConnection);
}

CommThread::~CommThread() {
    // Waits for onFinished, which holds the same mutex while it releases the timer, so destruction
    // does not overlap that cleanup.
    std::lock_guard<std::mutex> hold(lifeMutex);
}

// Every command body has the same three items, e.g. cmd=reservations, rcmd=list and the encoded
// account as uid.
XMLItem CommThread::commandBody(const char* command, const char* subName, const char* subCommand,
                                const QString& uid) const {
    XMLItem body;
    body.setSubItem("cmd", command);
    body.setSubItem(subName, subCommand);
    body.setSubItem("uid", Text::encodeBytes(uid));
    return body;
}

// The account the controller uses wins; the configured user name is used only while no controller
// is set.
QString CommThread::accountUserName() const {
    if (ICommThreadHost* controller = host.load())
        return controller->accountInUse();
    return configuration.getAccountUsername();
}

void CommThread::requestSchedulerList() {
    // The list shows no progress overlay; new, update and delete do.
    sendRequest(SCHEDULER_LIST, commandBody("reservations", "rcmd", "list", accountUserName()),
                nullptr, false);
}

void CommThread::requestSchedulerNew(ReservationData* record) {
    requestScheduler(SCHEDULER_NEW, "new", record);
}

void CommThread::requestSchedulerUpdate(ReservationData* record) {
    requestScheduler(SCHEDULER_UPDATE, "update", record);
}

void CommThread::requestScheduler(int code, const char* command, ReservationData* record) {
    XMLItem body = commandBody("reservations", "rcmd", command, accountUserName());
    // The operations check nothing: without a record the items go out empty.
    const ReservationData empty;
    const ReservationData& r = record ? *record : empty;
    // Keys and addresses go out in the local 8-bit encoding, while free text such as password,
    // topic, organizer and call info goes through Text::encodeBytes.
    const auto plain = [](const QString& text) { return String(text.toLocal8Bit().constData()); };
    const auto toggle = [](bool on) { return String(on ? "1" : "0"); };
    body.setSubItem("session_key", plain(r.key));
    body.setSubItem("session_password", Text::encodeBytes(r.password));
    body.setSubItem("start_time", r.getUTCstarttime());
    body.setSubItem("start_local_time", r.makeTimeString());
    body.setSubItem("topic", Text::encodeBytes(r.topic));
    body.setSubItem("organizer", Text::encodeBytes(r.organizer));
    body.setSubItem("duration", Convert::int2str(r.duration, 10));
    body.setSubItem("recurrence", Convert::int2str(r.recurrence, 10));
    body.setSubItem("profile", Convert::int2str(r.profile, 10));
    body.setSubItem("include_call_info", toggle(r.includeCallInfo));
    body.setSubItem("use_external_call_info", toggle(r.useExternalCallInfo));
    body.setSubItem("call_info", Text::encodeBytes(r.callInfo));
    body.setSubItem("remind_me", toggle(r.remindMe));
    body.setSubItem("remind_email", plain(r.remindEmail));
    // The record's address travels as the context, so the answer reaches the receivers together
    // with the record it concerns.
    sendRequest(code, body, record, true);
}

void CommThread::requestSchedulerDelete(ReservationData* record) {
    XMLItem body = commandBody("reservations", "rcmd", "delete", accountUserName());
    body.setSubItem("session_key",
                    String(record ? record->key.toLatin1().constData() : ""));
    sendRequest(SCHEDULER_DELETE, body, record, true);
}

void CommThread::requestLoadProfiles() {
    ICommThreadHost* controller = host.load();
    const bool free = controller && controller->usesFreeAccount();
    // A free account loads the profiles under a fixed uid rather than its own name.
    const QString uid = free ? QStringLiteral("dovix") : accountUserName();
    sendRequest(LOAD_PROFILES, commandBody("PROFILES", "pcmd", "load", uid), nullptr, true);
}

void CommThread::requestSaveProfile(int id) {
    // findProfile may give null; the overload below then sends nothing.
    requestSaveProfile(configuration.findProfile(id));
}

void CommThread::requestSaveProfile(const QSharedPointer<Profile>& profile) {
    if (!profile)
        return;
    const int id = profile->getID();
    // The profile's own record first; the command items follow it.
    XMLItem body = profile->asXmlItem();
    const XMLItem command = commandBody("PROFILES", "pcmd", "save", accountUserName());
    for (const XMLItem* item : command.subItems)
        body.setSubItem(item->name.c_str(), item->value);
    // routeSuccess reads this id back out of the request body to tell the receivers which profile
    // the answer is about.
    body.setSubItem("id", Convert::int2str(id, 10));
    sendRequest(SAVE_PROFILE, body, nullptr, true);
}

void CommThread::requestDeleteProfile(int id) {
    XMLItem body = commandBody("PROFILES", "pcmd", "delete", accountUserName());
    body.setSubItem("id", Convert::int2str(id, 10));
    sendRequest(DELETE_PROFILE, body, nullptr, true);
}

void CommThread::requestDownload(const QString& url, int kind) {
    // The download's kind is sent as the int context, so it comes back in request.value for
    // downloadComplete or downloadError.
    sendRequest(DOWNLOAD, url, kind, false);
}

void CommThread::requestRegisterUser(RegistrationData* registration) {
    const RegistrationData empty;
    const RegistrationData& r = registration ? *registration : empty;
    // The dialog hands every value over in a form that needs no escaping.
    const QString url = configuration.getAddressOfSignUp() +
                        QStringLiteral("/account/en/register_with_client.php") +
                        QStringLiteral("?ct=register&firstname=") + r.firstName +
                        QStringLiteral("&lastname=") + r.lastName + QStringLiteral("&email=") +
                        r.email + QStringLiteral("&password=") + r.password +
                        QStringLiteral("&language=") + r.language + QStringLiteral("&client=true");
    // Context 0, since a registration answer has no record to match.
    sendRequest(REGISTER_USER, url, 0, true);
}

void CommThread::requestCheckForUpdates() {
    // No progress overlay, so the check can run unnoticed at start-up.
    sendRequest(CHECK_FOR_UPDATES,
                configuration.getAddressOfUpdates() +
                    QStringLiteral("/autoupdate/5_3_0/version_mac.xml"),
                0, false);
}

void CommThread::requestAudioInitInfo(int sessionId, int, QString version, int retry) {
    ICommThreadHost* controller = host.load();
    XMLItem body = commandBody("audio", "rcmd", "credentials",
                               controller ? controller->currentScreenName() : QString());
    body.setSubItem("session_id", Convert::int2str(sessionId, 10));
    body.setSubItem("application_version_number", String(version.toLocal8Bit().constData()));
    body.setSubItem("retry", Convert::int2str(retry, 10));
    logDebug("CommThread::requestAudioInitInfo");
    sendRequest(AUDIO_INIT_INFO, body, nullptr, false);
    // Armed after queuing. A retry above AUDIO_WATCHED_RETRIES clears the flag instead, so the
    // watchdog stops repeating the request.
    audioInitInfoPending.store(retry <= AUDIO_WATCHED_RETRIES);
}

void CommThread::requestTelcoList(int sessionId, int participantId, int retry) {
    XMLItem body;
    body.setSubItem("cmd", "telco");
    body.setSubItem("rcmd", "credentials");
    // The uid here is the participant id as a decimal number rather than an encoded account, so
    // commandBody is not used.
    body.setSubItem("uid", Convert::int2str(participantId, 10));
    body.setSubItem("session_id", Convert::int2str(sessionId, 10));
    body.setSubItem("retry", Convert::int2str(retry, 10));
    sendRequest(TELCO_LIST, body, nullptr, false);
}

void CommThread::requestTelcoListOffline(int retry) {
    XMLItem body = commandBody("telco", "rcmd", "offlineList", accountUserName());
    body.setSubItem("retry", Convert::int2str(retry, 10));
    sendRequest(TELCO_LIST_OFFLINE, body, nullptr, false);
}

void CommThread::requestTelcoListForWaitingLounge(QString sessionKey, int retry) {
    XMLItem body;
    body.setSubItem("cmd", "telco");
    body.setSubItem("rcmd", "waitingLoungeList");
    body.setSubItem("session_key", String(sessionKey.toLocal8Bit().constData()));
    body.setSubItem("retry", Convert::int2str(retry, 10));
    sendRequest(TELCO_LIST_WAITING_LOUNGE, body, nullptr, false);
}

// The request side: any thread

void CommThread::sendRequest(int code, const XMLItem& body, void* context, bool showProgress) {
    enqueue(QSharedPointer<SessionRequest>::create(code, body, widened(context), showProgress),
            false);
}

void CommThread::sendRequest(int code, const QString& url, int context, bool showProgress) {
    // An int context is widened with its sign.
    const auto value = static_cast<unsigned long long>(static_cast<long long>(context));
    enqueue(QSharedPointer<SessionRequest>::create(code, url, value, showProgress), false);
}

void CommThread::sendRequest(int code, const QString& url, const XMLItem& body, void* context,
                             bool showProgress) {
    enqueue(QSharedPointer<SessionRequest>::create(code, url, body, widened(context), showProgress),
            false);
}

void CommThread::requeueRequest(QSharedPointer<SessionRequest> request) {
    // A null request is ignored. The copy goes to the head of the queue, so a retried request runs
    // before anything queued since.
    if (!request)
        return;
    // The copy goes in: the given record still belongs to the outcome that carried it.
    enqueue(QSharedPointer<SessionRequest>::create(*request), true);
}

void CommThread::enqueue(QSharedPointer<SessionRequest> request, bool atHead) {
    {
        // Only the list change is locked; wake emits its signal after the lock is released.
        std::lock_guard<std::mutex> hold(queueMutex);
        if (atHead)
            requestQueue.prepend(request);
        else
            requestQueue.append(request);
    }
    wake();
}

// Waiting requests vanish without any outcome; a request onRun has already taken still finishes.
void CommThread::emptyRequestQueue() {
    std::lock_guard<std::mutex> hold(queueMutex);
    requestQueue.clear();
}

QSharedPointer<SessionRequest> CommThread::takeNextRequest() {
    std::lock_guard<std::mutex> hold(queueMutex);
    return requestQueue.isEmpty() ? QSharedPointer<SessionRequest>() : requestQueue.takeFirst();
}

int CommThread::queuedCount() {
    std::lock_guard<std::mutex> hold(queueMutex);
    return requestQueue.size();
}

// Releasing wakes the thread, because no cycle was scheduled while the queue was held; setting the
// hold needs no wake.
void CommThread::setQueueHeld(bool held) {
    queueHeld.store(held);
    if (!held)
        wake();
}

// onRun clears wakePending at its start, so a request queued while a cycle runs schedules one more
// cycle.
void CommThread::wake() {
    // One wake-up in flight is enough: the cycle it starts wakes the next while work is left.
    if (!wakePending.exchange(true))
        emit doRun();
}

// Only raises the flag. onRun checks it at its start and before rescheduling, and checkStopSignal
// turns it into a ThreadStopException for code that polls it.
void CommThread::stopSignalled() {
    stopRequested.store(true);
}

void CommThread::checkStopSignal() {
    if (stopRequested.load())
        throw ThreadStopException();
}

// The web-service thread

void CommThread::onStarted() {
    logInfo("CommThread: Started thread");
    // Sockets are set up on the thread that uses them and cleaned up in onFinished.
    SocketSystem::initialize();
    // Created here so the timer belongs to this thread. The interval is read once at start, so
    // later changes to watchdogInterval reach only tickIfDue and the half-interval check.
    audioInitInfoTimer = QSharedPointer<QTimer>::create();
    connect(audioInitInfoTimer.data(), &QTimer::timeout, this,
            &CommThread::onTimeoutCheckAudioInitInfo, Qt::QueuedConnection);
    audioInitInfoTimer->setSingleShot(false);
    audioInitInfoTimer->start(watchdogInterval.load());
    sinceTick.start();
    // Reset so the wake below always emits, whatever earlier wakes left set.
    wakePending.store(false);
    wake();
}

void CommThread::onFinished() {
    logInfo("CommThread: Finished thread");
    std::lock_guard<std::mutex> hold(lifeMutex);
    // The timer belongs to this thread; it goes here, not on the thread that destroys us.
    audioInitInfoTimer.reset();
    SocketSystem::cleanup();
}

void CommThread::onRun() {
    // Cleared first, so any request queued while this one executes emits a fresh doRun.
    wakePending.store(false);
    if (stopRequested.load())
        return;
    try {
        QSharedPointer<SessionRequest> request;
        // While the queue is held nothing is taken, but the cycle still ticks the watchdog.
        if (!queueHeld.load())
            request = takeNextRequest();
        if (request)
            executeRequest(request);
    } catch (Exception& e) {
        logError(QStringLiteral("CommThread::onRun: Exception: %1").arg(e.getErrorMessage()));
    } catch (...) {
        logError("CommThread::onRun: Unhandled C Exception");
    }
    // The cycles tick as well, because a long executeRequest keeps the event loop from serving the
    // timer.
    tickIfDue();
    // One request per cycle: queued calls such as onReleaseHold or the timer's get served between
    // requests.
    if (!stopRequested.load() && !queueHeld.load() && queuedCount() > 0)
        wake();
}

void CommThread::tickIfDue() {
    // e.g. with a 5000 ms interval, a cycle 5200 ms after the last tick fires one.
    if (sinceTick.isValid() && sinceTick.elapsed() >= watchdogInterval.load())
        onTimeoutCheckAudioInitInfo();
}

void CommThread::onTimeoutCheckAudioInitInfo() {
    // The timer and the cycles both come here; one tick per interval.
    if (sinceTick.isValid() && sinceTick.elapsed() < watchdogInterval.load() / 2)
        return;
    sinceTick.start();
    // Counts every tick, whether or not a request is waiting for an answer.
    audioWatchdogTicks.fetch_add(1);
    if (!audioInitInfoPending.load())
        return;
    // The panel, its widget and the address are the GUI thread's: the rest of the tick runs
    // there. The client is destroyed on that thread too, so the guard holds for the call.
    PolimorfEvent::post(new AudioWatchdogEvent(this));
}

void CommThread::checkAudioInitInfo() {
    // A reply that arrived since the tick answered the request.
    if (!audioInitInfoPending.load())
        return;
    ICommThreadReceivers* to = receivers.load();
    // There is nothing to repeat without receivers or an audio widget, and a widget that already
    // has an address needs nothing.
    if (!to || !to->hasAudioWidget() || to->audioWidgetHasAddress())
        return;
    logDebug("CommThread::onTimerCheckAudioInitInfo repeat request");
    // The repeat goes through the receiver's error path, as a failed AUDIO_INIT_INFO with code -1.
    to->audioWidgetError(-1, AUDIO_INIT_INFO);
}

void CommThread::postOutcome(const QSharedPointer<SessionRequest>& request, int errorCode) {
    // host is read when the outcome is posted and travels in the event, which hands the outcome to
    // that controller.
    PolimorfEvent::post(new CommThreadEvent(request, errorCode, host.load()));
}

QString CommThread::shownUrl(const QString& url) {
    if (url.isEmpty())
        return url;
    const QUrl parsedUrl(url);
    if (!parsedUrl.isValid())
        return url.left(url.indexOf(QLatin1Char('?')));
    return parsedUrl.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString();
}

void CommThread::checkForValidProxyParameters(QSharedPointer<ProxyInfo> configuration) {
    // An unset type stays unset for executeRequest's connection test. A known type with a host and
    // a port stands; anything else becomes a direct connection.
    if (!configuration || configuration->type == ProxyInfo::PT_UNDEFINED)
        return;
    const bool known =
        configuration->type >= ProxyInfo::PT_DIRECT && configuration->type <= ProxyInfo::PT_AUTO;
    if (known && configuration->port != 0 && !configuration->host.isEmpty())
        return;
    configuration->type = ProxyInfo::PT_DIRECT;
    configuration->port = 0;
    configuration->host = QString();
}

bool CommThread::askProxyAuthenticationInfo(QSharedPointer<ProxyInfo> configuration,
                                            bool needDomain) {
    // The lambda passes the proxy's host, port and type and the caller's buffers with their sizes
    // to the signal's receiver, which fills them. The return value says whether an answer was
    // given.
    return ProxyCredentials::ask(
        *configuration, needDomain,
        [&](char* user, int userSize, char* password, int passwordSize, char* domain,
            int domainSize) {
            emit askProxyAuthenticationInfo(configuration->host, configuration->port,
                                            configuration->type, user, userSize, password,
                                            passwordSize, domain, domainSize);
        });
}

// Tries the proxies the manager reports available, then automatic detection; code holds the result
// of the last attempt. A working candidate is saved and copied into found; after a failure found
// stays as it was.
void CommThread::testConnection(const QString& url, int& code, QSharedPointer<ProxyInfo> found) {
    QSharedPointer<ProxyInfo> candidate = QSharedPointer<ProxyInfo>::create();
    QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    bool works = manager->getProxyAvailable(candidate, url, code, false);
    if (!works) {
        works = manager->getProxyAutomatically(candidate, url, code, false);
        if (!works)
            logWarning("Vesk::testAutoProxy: Failed to retreive from network proxy information "
                       "automatically");
    }
    if (!works)
        return;
    manager->saveConnectionConfiguration(candidate);
    if (found)
        found->copyInfo(*candidate);
}

void CommThread::processUrl(QSharedPointer<ProxyInfo> configuration,
                            QSharedPointer<SessionRequest> request, int useAlternate) {
    if (!request)
        return;
    // useAlternate is executeRequest's restart counter, so after a restart the mirror address is
    // used.
    const QString address =
        useAlternate != 0 ? this->configuration.getAddressOfWebDb2()
                          : this->configuration.getAddressOfWebDb();
    QString user;
    QString password;
    // Without a controller the request goes out with an empty user and password.
    if (ICommThreadHost* controller = host.load())
        controller->requestAccount(user, password);
    sendWebRequest(urlClient, secureWebClient, configuration, *request, address,
                   Text::encode(user), password);
    // Reached only when sendWebRequest returns without throwing, so only a configuration that
    // carried a request is stored.
    ProxyManager::Instance()->saveConnectionConfiguration(configuration);
}

void CommThread::executeRequest(QSharedPointer<SessionRequest> request) {
    if (!request) {
        logCritical("NULL request received!!!");
        return;
    }
    ICommThreadHost* controller = host.load();
    // Dropped without an outcome; CommThreadEvent hands outcomes to the host, so there would be
    // nobody to receive it.
    if (!controller) {
        logError("CommThread::executeRequest: no controller; request dropped");
        return;
    }
    ConfigurationsPool::Walk walk = ProxyManager::Instance()->m_configurationsPool.walk();
    walk.goFirst();
    QSharedPointer<ProxyInfo> proxy = QSharedPointer<ProxyInfo>::create();
    QString address = configuration.getAddressOfWebDb();
    // lookUp forces findConnection again. restart 0 means the main address and 1 the mirror.
    // directFallbacks counts the drops to a direct connection after ProxyExceptions.
    bool lookUp = true;
    int restart = 0;
    int directFallbacks = 0;
    const QString shown = shownUrl(request->url);
    const QString command = commandOf(*request);
    const QString tag =
        QStringLiteral("CommThread::executeRequest: req: %1, command: %2").arg(shown, command);

    // What ends the request: an outcome, or nothing.
    const auto end = [&](int errorCode) {
        // The queue is held before the outcome is posted, so no further request runs until
        // connectionFailure on the GUI thread decides.
        if (errorCode == NO_CONNECTION)
            queueHeld.store(true);
        postOutcome(request, errorCode);
    };
    // Every way on first checks how often the request fell back to a direct connection.
    const auto goOn = [&]() {
        // Checked on every path that loops again. With a limit of 3, the third fall-back to direct
        // ends the request with OTHER_FAILURE.
        if (directFallbacks < DIRECT_FALLBACK_LIMIT)
            return true;
        end(OTHER_FAILURE);
        return false;
    };
    const auto restartOr = [&](int finalError) {
        // The first exhaustion restarts once: the walk rewinds, the mirror is chosen and the
        // connection is looked up again. A second exhaustion ends with finalError.
        if (restart == 0) {
            walk.goFirst();
            restart = 1;
            lookUp = true;
            return goOn();
        }
        end(finalError);
        return false;
    };
    // Moves to the next stored configuration; an exhausted walk or a null entry goes to restartOr
    // instead.
    const auto poolStep = [&](const char* line, int finalError) {
        if (walk.hasMore()) {
            if (const QSharedPointer<ProxyInfo> next = walk.next()) {
                logDebug(line);
                proxy->copyInfo(*next);
                return goOn();
            }
        }
        return restartOr(finalError);
    };
    const auto credentials = [&](bool needDomain) {
        if (askProxyAuthenticationInfo(proxy, needDomain))
            return goOn();
        // Declined: the asker still hears how its request ended.
        end(OTHER_FAILURE);
        return false;
    };

    for (;;) {
        if (lookUp) {
            // Main address first, mirror after a restart; a request with its own URL always uses
            // that URL for the look-up.
            address =
                restart != 0 ? configuration.getAddressOfWebDb2() : configuration.getAddressOfWebDb();
            if (!request->url.isEmpty())
                address = request->url;
            // A first failure switches to the mirror and looks up again; a second ends with
            // NO_CONNECTION.
            if (!controller->findConnection(proxy, address, walk)) {
                if (restart == 0) {
                    restart = 1;
                    if (!goOn())
                        return;
                    continue;
                }
                end(NO_CONNECTION);
                return;
            }
            // An undefined type means no working configuration is known, so the connection is
            // tested first, with an overlay only for requests that show progress.
            if (proxy->type == ProxyInfo::PT_UNDEFINED) {
                std::unique_ptr<WaitingDialogPrivate> overlay;
                if (request->flag)
                    overlay.reset(new WaitingDialogPrivate(
                        WaitingText::translatable(
                            "CommThread", QT_TRANSLATE_NOOP("CommThread", "Testing connection...")),
                        tag));
                int code = -1;
                testConnection(address, code, proxy);
                overlay.reset();
                // A failed test, or one that found no usable type, ends the request with the
                // test's code as its error.
                if (code != 0 || proxy->type == ProxyInfo::PT_UNDEFINED) {
                    end(code);
                    return;
                }
                // The configuration the test found carries the request, as any other would.
            }
            lookUp = false;
        }
        // Checked before every attempt, so a quit drops the request without an outcome.
        if (controller->isExiting()) {
            logDebug(QStringLiteral("CommThread::executeRequest: exiting, dropped req: %1, "
                                    "command: %2")
                         .arg(shown, command));
            return;
        }

        bool carryOn = false;
        try {
            // The overlay lasts one attempt; leaving the try block, by return or by exception,
            // closes it.
            std::unique_ptr<WaitingDialogPrivate> overlay;
            if (request->flag)
                overlay.reset(new WaitingDialogPrivate(
                    WaitingText::translatable("CommThread",
                                              QT_TRANSLATE_NOOP("CommThread", "Processing...")),
                    tag));
            logDebug(
                QStringLiteral("CommThread::executeRequest: exec, req: %1, command: %2")
                    .arg(shown, command));
            // Malformed settings are reduced to a direct connection before the send.
            checkForValidProxyParameters(proxy);
            processUrl(proxy, request, restart);
            logDebug(
                QStringLiteral("CommThread::executeRequest: done, req: %1, command: %2")
                    .arg(shown, command));
            end(SUCCESS);
            return;
        } catch (UnknownHostException& e) {
            logWarning(QStringLiteral("CommThread::executeRequest:UnknownHostException: %1")
                           .arg(e.getErrorMessage()));
            carryOn = poolStep("CommThread::executeRequest:UnknownHostException: Try another old "
                               "working configuration",
                               NO_CONNECTION);
        } catch (NoRouteToHostException& e) {
            logWarning(QStringLiteral("CommThread::executeRequest:NoRouteToHostException: %1")
                           .arg(e.getErrorMessage()));
            carryOn = poolStep("CommThread::executeRequest:NoRouteToHostException: Try another "
                               "old working configuration",
                               NO_CONNECTION);
        } catch (HttpClient::BadResponseException& e) {
            logWarning(QStringLiteral("CommThread::executeRequest:BadResponseException: %1 -> %2")
                           .arg(e.getErrorMessage(), shown));
            if (restart == 0) {
                // Against the mirror once more; bad replies use up no stored configuration.
                restart = 1;
                lookUp = true;
                carryOn = goOn();
            } else {
                end(BAD_RESPONSE);
            }
        } catch (ProxyClient::ProxyNTLMAuthenticationRequiredException& e) {
            logDebug(QStringLiteral(
                         "CommThread::executeRequest:ProxyNTLMAuthenticationRequiredException: %1")
                         .arg(e.getErrorMessage()));
            logDebug("Proxy requires authentication: NTLM");
            // NTLM needs a domain with the user name and password.
            carryOn = credentials(true);
        } catch (ProxyClient::ProxyAuthenticationRequiredException& e) {
            logDebug(QStringLiteral(
                         "CommThread::executeRequest:ProxyAuthenticationRequiredException: %1")
                         .arg(e.getErrorMessage()));
            logDebug("Proxy requires authentication: Basic or Digest");
            carryOn = credentials(false);
        } catch (ProxyClient::ProxyAuthenticationFailedException& e) {
            logError(
                QStringLiteral("CommThread::executeRequest:ProxyAuthenticationFailedException: %1")
                    .arg(e.getErrorMessage()));
            emit proxyAuthenticationFailed();
            // An NTLM proxy that refused still wants a domain with the next answer.
            const bool ntlm = e.getCode() == ProxyAuthorization::NTLM;
            logDebug(ntlm ? "Proxy requires authentication: NTLM"
                          : "Proxy requires authentication: Basic or Digest");
            carryOn = credentials(ntlm);
        } catch (ProxyClient::ProxyException& e) {
            logWarning(QStringLiteral("CommThread::executeRequest:ProxyException: %1")
                           .arg(e.getErrorMessage()));
            // Unlike the other failures, a ProxyException at the end of the walk does not restart.
            // It clears every proxy setting, credentials included, for a direct attempt that
            // counts toward DIRECT_FALLBACK_LIMIT.
            QSharedPointer<ProxyInfo> next;
            if (walk.hasMore())
                next = walk.next();
            if (next) {
                logDebug("CommThread::executeRequest:ProxyException: Try another old working "
                         "configuration.");
                proxy->copyInfo(*next);
            } else {
                logWarning("CommThread::executeRequest:ProxyException: No other connect "
                           "configurations. Try direct connection.");
                proxy->type = ProxyInfo::PT_DIRECT;
                proxy->port = 0;
                proxy->host = QString();
                proxy->name = QString();
                proxy->password = QString();
                proxy->setDomain(QString());
                ++directFallbacks;
            }
            carryOn = goOn();
        } catch (SocketException& e) {
            logWarning(QStringLiteral("CommThread::executeRequest:SocketException: %1")
                           .arg(e.getErrorMessage()));
            // Timeouts arrive as a SocketException whose sender is TimeoutException; they are only
            // logged apart, then handled like any socket failure.
            if (e.getErrorSender() == QLatin1String("TimeoutException"))
                logDebug(QStringLiteral(
                             "CommThread::executeRequest:TimeoutException: req: %1, command: %2")
                             .arg(shown, command));
            carryOn = poolStep("CommThread::executeRequest:SocketException: Try another old "
                               "working configuration",
                               NO_CONNECTION);
        } catch (Exception& e) {
            logWarning(QStringLiteral("CommThread::executeRequest:Exception: %1")
                           .arg(e.getErrorMessage()));
            // Generic failures end with OTHER_FAILURE rather than NO_CONNECTION, so they never
            // hold the queue.
            carryOn = poolStep(
                "CommThread::executeRequest:Exception: Try another old working configuration",
                OTHER_FAILURE);
        } catch (...) {
            logWarning("CommThread::executeRequest: Unhandled C Exception");
            carryOn =
                poolStep("CommThread::executeRequest: Try another old working configuration",
                         OTHER_FAILURE);
        }
        // Every path that leaves carryOn false has already posted its outcome through end.
        if (!carryOn)
            return;
    }
}

// The GUI thread

void CommThread::onGUIEvent(const QSharedPointer<SessionRequest>& request, int errorCode) {
    if (!request)
        return;
    // Held for the whole routing, whatever the receivers do with theirs.
    const QSharedPointer<SessionRequest> held = request;
    ICommThreadReceivers* to = receivers.load();
    if (errorCode == SUCCESS) {
        routeSuccess(*held, to);
    } else if (errorCode == NO_CONNECTION && failureDeclined && held->kind != DOWNLOAD) {
        // The user cancelled the connection-failure dialog, so the request is only tried again
        // quietly: its failure is no outcome yet, and the failures of earlier attempts were
        // already routed. Routing each would close the panels every pause, the settings page
        // the user opened to mend the connection among them.
    } else {
        routeFailure(*held, errorCode, to);
        // A download never enters the retry path. It lifts the hold itself when it caused one and
        // leaves retryPause and failureDeclined as they were.
        if (held->kind == DOWNLOAD) {
            // A picture stays pending and is asked for again with the next pictures.
            if (errorCode == NO_CONNECTION)
                setQueueHeld(false);
            return;
        }
    }
    // Any other NO_CONNECTION, routed or silent, goes to the retry path.
    if (errorCode == NO_CONNECTION) {
        connectionFailure(held);
        return;
    }
    // Any other outcome shows the service answers again, so the next failure starts with the first
    // pause and may ask the user again.
    retryPause = retryPauseFirst;
    failureDeclined = false;
}

void CommThread::routeSuccess(const SessionRequest& request, ICommThreadReceivers* to) {
    const int code = request.kind;
    // Meaningful only for the scheduler kinds, whose context was a record or null.
    // TELCO_LIST_OFFLINE always sent null.
    auto* record = reinterpret_cast<ReservationData*>(static_cast<uintptr_t>(request.value));
    switch (code) {
    case SCHEDULER_LIST:
    case SCHEDULER_NEW:
    case SCHEDULER_UPDATE:
    case SCHEDULER_DELETE: {
        XMLItem reply = parsed(request.response);
        if (to) {
            to->schedulerListResponse(code, reply, record);
            to->todayListResponse(code, reply, record);
        }
        break;
    }
    case LOAD_PROFILES:
    case SAVE_PROFILE:
    case DELETE_PROFILE: {
        // The reply names no profile: the request that it answers does.
        const int id = Convert::str2int(parsed(request.body).getSubItem("id").value);
        XMLItem reply = parsed(request.response);
        if (to) {
            to->configurationResponse(code, reply, id);
            // Every profile answer re-enables Start and Join.
            to->enableStartButton();
            to->enableJoinButton();
        }
        break;
    }
    case DOWNLOAD:
        // Raw bytes: a picture is never read as XML.
        if (to)
            to->downloadComplete(static_cast<int>(request.value),
                                 const_cast<unsigned char*>(request.response.begin()),
                                 request.response.getCount());
        break;
    case REGISTER_USER: {
        XMLItem reply = parsed(request.response);
        if (to)
            to->registrationResponse(reply);
        break;
    }
    case CHECK_FOR_UPDATES: {
        XMLItem reply = parsed(request.response);
        if (to)
            to->updateCheckResponse(reply);
        break;
    }
    case AUDIO_INIT_INFO:
    case TELCO_LIST: {
        XMLItem reply = parsed(request.response);
        if (code == AUDIO_INIT_INFO)
            audioInitInfoPending.store(false);
        if (to)
            to->audioWidgetResponse(reply, code);
        break;
    }
    case TELCO_LIST_OFFLINE: {
        XMLItem reply = parsed(request.response);
        if (to)
            to->schedulerListResponse(code, reply, record);
        break;
    }
    case TELCO_LIST_WAITING_LOUNGE: {
        XMLItem reply = parsed(request.response);
        if (to)
            to->waitingLoungeResponse(code, reply);
        break;
    }
    default:
        logError(QStringLiteral("CommThread::onGUIEvent: Unhandled command code %1! Err code: %2")
                     .arg(code)
                     .arg(0));
        break;
    }
}

void CommThread::routeFailure(const SessionRequest& request, int errorCode,
                              ICommThreadReceivers* to) {
    const int code = request.kind;
    auto* record = reinterpret_cast<ReservationData*>(static_cast<uintptr_t>(request.value));
    switch (code) {
    case SCHEDULER_LIST:
    case SCHEDULER_NEW:
    case SCHEDULER_UPDATE:
    case SCHEDULER_DELETE: {
        XMLItem reply = parsed(request.response);
        if (to) {
            to->schedulerListError(code, reply, record, errorCode);
            to->todayListError(code, reply, record, errorCode);
        }
        break;
    }
    case LOAD_PROFILES:
    case SAVE_PROFILE:
    case DELETE_PROFILE: {
        XMLItem reply = parsed(request.response);
        if (to)
            to->configurationError(code, reply, errorCode);
        break;
    }
    case DOWNLOAD:
        if (to)
            to->downloadError(static_cast<int>(request.value),
                              const_cast<unsigned char*>(request.response.begin()),
                              request.response.getCount(), request.response.getCount());
        break;
    case REGISTER_USER:
        if (to)
            to->registrationError(errorCode);
        break;
    case CHECK_FOR_UPDATES:
        if (to)
            to->updateCheckError(errorCode);
        break;
    case AUDIO_INIT_INFO:
    case TELCO_LIST:
        if (code == AUDIO_INIT_INFO)
            audioInitInfoPending.store(false);
        if (to)
            to->audioWidgetError(errorCode, code);
        break;
    case TELCO_LIST_OFFLINE: {
        // The offline list's failure carries no reply.
        XMLItem empty;
        if (to)
            to->schedulerListError(code, empty, record, errorCode);
        break;
    }
    case TELCO_LIST_WAITING_LOUNGE:
        if (to)
            to->waitingLoungeError(errorCode);
        break;
    default:
        logError(QStringLiteral("CommThread::onGUIEvent: Unhandled command code %1! Err code: %2")
                     .arg(code)
                     .arg(errorCode));
        break;
    }
}

void CommThread::connectionFailure(const QSharedPointer<SessionRequest>& request) {
    ICommThreadHost* controller = host.load();
    // Without a controller, or while quitting, nobody is asked and nothing is tried again.
    if (!controller || controller->isExiting()) {
        // Lifts the hold that end set, since nothing will requeue the request.
        setQueueHeld(false);
        return;
    }
    // The update check never raises the dialog, and is not retried on its own.
    if (request->kind == CHECK_FOR_UPDATES) {
        setQueueHeld(false);
        return;
    }
    if (controller->isMainWindowVisible() && !failureDeclined) {
        // Modal: the thread stays held meanwhile, so no further outcome arrives.
        if (controller->showConnectionFailureDialog() == 1) {
            // The user chose to retry: the request goes to the head and runs at once, with
            // retryPause unchanged.
            requeueRequest(request);
            setQueueHeld(false);
            return;
        }
        // Cancelled: dropping the queue would leave the program waiting for answers nobody
        // asks for (the profiles that enable Join, the list a start waits for). The user is not
        // asked again until the service answers; meanwhile the requests wait as below.
        failureDeclined = true;
    }
    // Nobody to ask: the request is tried again once, after a pause that grows while the
    // connection stays away, so a program started hidden neither spins nor gives up.
    const int pause = retryPause;
    // Doubles with each failure in a row up to retryPauseLimit, e.g. a first pause of 1000 ms and
    // a limit of 8000 ms give 1000, 2000, 4000, 8000, 8000.
    retryPause = std::min(retryPause * 2, retryPauseLimit);
    logDebug(QStringLiteral("CommThread::onGUIEvent: no connection, request %1 again in %2 ms")
                 .arg(request->kind)
                 .arg(pause));
    requeueRequest(request);
    // The queue stays held until the timer lifts the hold; the requeued request waits at the head
    // meanwhile.
    releaseHoldAfter(pause);
}

void CommThread::releaseHoldAfter(int milliseconds) {
    // The delay passes through an atomic and a queued signal so the timer starts on this object's
    // thread; each queued call reads the latest value.
    holdReleaseMs.store(milliseconds);
    emit doReleaseHold();
}

void CommThread::onReleaseHold() {
    // The timer runs on the web-service thread (a monotonic clock); it goes with the thread.
    QTimer::singleShot(holdReleaseMs.load(), this, [this] { setQueueHeld(false); });
}

AudioWatchdogEvent::AudioWatchdogEvent(CommThread* client) : client(client) {}

void AudioWatchdogEvent::executeEvent() {
    // The client is destroyed on this thread too, so the guard holds for the call.
    if (client)
        client->checkAudioInitInfo();
}

CommThreadEvent::CommThreadEvent(QSharedPointer<QObject> request, int errorCode,
                                 ICommThreadHost* host)
    : errorCode(errorCode), request(std::move(request)), host(host) {}

void CommThreadEvent::executeEvent() {
    // Only a request record is routed; anything else is dropped here.
    const QSharedPointer<SessionRequest> record = qSharedPointerDynamicCast<SessionRequest>(request);
    // A null host, e.g. for an outcome posted while none was set, drops the outcome.
    if (host && record)
        host->onCommThreadWebResponse(record, errorCode);
}
