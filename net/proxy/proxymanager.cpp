/*
 * Chooses the connection configuration a client uses. It tries, in turn, the newest stored working
 * configuration, the direct connection, older stored ones, the settings' own configuration and
 * finally automatic detection. Each is validated through ProxyValidate, and the first that works
 * is saved to the configurations pool. Every public entry point takes the run lock through
 * RunLock; this serializes runs across threads, refuses a nested run on the same thread, and
 * snapshots the account and server settings into `runSettings`. The workers `lastWorking`,
 * `availability` and `autoProxy` assume that lock is held. Credentials a candidate lacks are
 * borrowed from a stored entry with the same endpoint and connection family.
 */
#include "net/proxy/proxymanager.h"

#include "net/proxy/applicationthread.h"
#include "net/proxy/unshared.h"
#include "runtime/log.h"
#include "runtime/text.h"

#include <QStringList>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <thread>

// Created on first `Instance` and shared by reference count; `singletonMutex` guards only this
// pointer, not the manager's state.
QSharedPointer<ProxyManager> ProxyManager::singleton;
std::mutex ProxyManager::singletonMutex;

namespace {

QString flag(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// "<step>: host=%1; port=%2;" and the same with the outcome, the debug lines around each test.
void logAttempt(const char* step, const ProxyInfo& p) {
    logDebug(QStringLiteral("%1: host=%2; port=%3;").arg(QLatin1String(step), p.host).arg(p.port));
}

void logOutcome(const char* step, const ProxyInfo& p, bool available) {
    logDebug(QStringLiteral("%1: host=%2; port=%3; proxyStillAvailable=%4")
                 .arg(QLatin1String(step), p.host)
                 .arg(p.port)
                 .arg(flag(available)));
}

// The copy keeps host, port, credentials, source and script; only the type changes, so the tunnel
// form points at the same proxy.
QSharedPointer<ProxyInfo> tunnelForm(const ProxyInfo& p) {
    QSharedPointer<ProxyInfo> tunnel = QSharedPointer<ProxyInfo>::create(p);
    tunnel->type = ProxyInfo::PT_HTTP_TUNNEL;
    return tunnel;
}

// A manual HTTPS or web proxy is also tried in its tunnel form.
QList<QSharedPointer<ProxyInfo>> manualCandidates(const QSharedPointer<ProxyInfo>& p) {
    // The list holds the configuration itself first and, for HTTPS and web proxies, its tunnel
    // form second; the other kinds are tested alone.
    QList<QSharedPointer<ProxyInfo>> candidates{p};
    if (p->type == ProxyInfo::PT_HTTPS || p->type == ProxyInfo::PT_HTTP_WEB)
        candidates.append(tunnelForm(*p));
    return candidates;
}

// Only name, password and domain move; `setDomain` keeps `requiresDomain` in step with the domain
// copied, and type, host, port and source stay as they were.
void giveCredentials(ProxyInfo& to, const ProxyInfo& from) {
    to.name = from.name;
    to.password = from.password;
    to.setDomain(from.domain);
}

} // namespace

// Holds the run lock for one public run; `acquired` is false when the run must be refused.
class ProxyManager::RunLock {
public:
    // `lockRun` runs once, in the initializer. The destructor releases only a lock that was
    // acquired, so a refused run never unlocks a mutex that another thread or an outer run holds.
    explicit RunLock(ProxyManager& manager) : manager(manager), acquired(manager.lockRun()) {}
    ~RunLock() {
        if (acquired)
            manager.unlockRun();
    }
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    ProxyManager& manager;
    const bool acquired;
};

QSharedPointer<ProxyManager> ProxyManager::Instance() {
    std::lock_guard<std::mutex> hold(singletonMutex);
    if (!singleton)
        singleton = QSharedPointer<ProxyManager>::create();
    return singleton;
}

void ProxyManager::Delete() {
    QSharedPointer<ProxyManager> last;
    {
        std::lock_guard<std::mutex> hold(singletonMutex);
        // The pointer leaves the singleton under the mutex, but the reference is dropped after the
        // lock is released, when `last` goes out of scope. Holders of a pointer from `Instance`
        // keep that manager alive, and the next `Instance` creates a fresh one.
        last.swap(singleton);
    }
}

ProxyManager::ProxyManager(QObject* parent) : QObject(parent) {}

ProxyManager::~ProxyManager() = default;

bool ProxyManager::lockRun() {
    const Qt::HANDLE self = QThread::currentThreadId();
    // `runMutex` is a non-recursive std::mutex, so a second run on the thread that owns the first
    // would block forever; it is refused with false instead.
    if (runOwner.load() == self) {
        logError("ProxyManager: a connection detection is already running on this thread");
        return false;
    }
    if (onApplicationThread()) {
        // The run in progress may be waiting for the user's answer, which this thread shows.
        while (!tryRunLockFor(100))
            QCoreApplication::processEvents();
    } else {
        runMutex.lock();
    }
    // `runOwner` is set only after the mutex is held and cleared before it is released, so it
    // names a thread only while that thread owns the run.
    runOwner.store(self);
    // One run goes to the end with the settings it began with, whatever other threads set.
    std::lock_guard<std::mutex> hold(settingsMutex);
    // All seven values are copied under `settingsMutex`, so a setter running at the same time is
    // seen either wholly or not at all. For example, a user name and password set together never
    // mix with the old pair.
    runSettings = RunSettings{unshared(m_sessionUserName),
                              unshared(m_sessionPassword),
                              unshared(m_addressOfWebDb),
                              unshared(m_addressOfWebDb2),
                              unshared(m_sessionSwitchingServerHost),
                              m_sessionSwitchingServerPort,
                              unshared(m_tcpHttpUrl)};
    return true;
}

bool ProxyManager::tryRunLockFor(int milliseconds) {
    // Polls `try_lock` every 2 ms until the time runs out; a 100 ms limit gives at most about
    // fifty tries before the caller serves events again.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!runMutex.try_lock()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void ProxyManager::unlockRun() {
    // Cleared before unlocking, so the next thread to take the mutex never finds the previous
    // owner's id still stored.
    runOwner.store(nullptr);
    runMutex.unlock();
}

void ProxyManager::initializeProxyConfigurationsPool(const QString& folder, const QString& fileName,
                                                     const QString& addressOfWebDb,
                                                     const QString& addressOfWebDb2) {
    {
        std::lock_guard<std::mutex> hold(settingsMutex);
        m_addressOfWebDb = unshared(addressOfWebDb);
        m_addressOfWebDb2 = unshared(addressOfWebDb2);
    }
    // Only the two addresses are guarded by `settingsMutex`; the pool is initialized outside it.
    m_configurationsPool.initialize(folder, fileName);
}

void ProxyManager::setSessionAccountInfo(const QString& userName, const QString& password) {
    std::lock_guard<std::mutex> hold(settingsMutex);
    m_sessionUserName = unshared(userName);
    m_sessionPassword = unshared(password);
}

void ProxyManager::setSessionSwitchingServer(const QString& host, int port,
                                             const QString& tcpHttpUrl) {
    std::lock_guard<std::mutex> hold(settingsMutex);
    m_sessionSwitchingServerHost = unshared(host);
    m_sessionSwitchingServerPort = port;
    m_tcpHttpUrl = unshared(tcpHttpUrl);
}

void ProxyManager::setProxySettings(IProxySettings* settings) {
    // Only the pointer is stored, atomically; the settings-driven entry point loads it once per
    // call, and null makes that call fail.
    proxySettings.store(settings);
}

void ProxyManager::setValidatorForTests(ProxyValidate* replacement) {
    // Null points back at the built-in `m_proxyValidate`; `prepareValidator` uses whichever one is
    // set when a test starts.
    validator = replacement ? replacement : &m_proxyValidate;
}

QSharedPointer<SessionRequest> ProxyManager::prepareValidator() {
    // Reads only `runSettings`, the snapshot taken by `lockRun`, so it belongs inside a run. The
    // user name is passed through `Text::encode`; the password is passed as it is.
    validator->setWebServiceAddresses(runSettings.addressOfWebDb, runSettings.addressOfWebDb2);
    validator->setSessionServer(runSettings.serverHost, runSettings.serverPort,
                                runSettings.tcpHttpUrl);
    validator->setCredentials(Text::encode(runSettings.userName), runSettings.password);
    return validator->getTestRequest();
}

void ProxyManager::prepareDetection(const QString& url) {
    m_proxyDetect.initialize();
    // An empty url falls back to the run's first web service address.
    m_proxyDetect.setBaseAddress(url.isEmpty() ? runSettings.addressOfWebDb : url);
}

bool ProxyManager::validate(const QList<QSharedPointer<ProxyInfo>>& candidates,
                            const QSharedPointer<ProxyInfo>& target,
                            const QSharedPointer<SessionRequest>& request, int& errorCode,
                            bool checkChannel, const QString& failure, const ProxyInfo& shown) {
    // `failure` must have exactly three open placeholders left, filled with host, port and numeric
    // type of `shown`. Callers whose pattern starts with the script fill that one first with
    // `arg`.
    if (validator->validateConnection(candidates, target, request, errorCode, checkChannel))
        return true;
    logCritical(failure.arg(shown.host).arg(shown.port).arg(static_cast<int>(shown.type)));
    return false;
}

bool ProxyManager::takeCachedCredentials(ProxyInfo& p) const {
    // A configuration with both name and password keeps its own, and one without a host has
    // nothing to match against.
    if (p.hasCredentials() || p.host.isEmpty())
        return false;
    ConfigurationsPool::Walk walk = m_configurationsPool.walk();
    while (walk.hasMore()) {
        const QSharedPointer<ProxyInfo> stored = walk.next();
        if (stored->hasEqualHostPort(p) && stored->hasBasiclySameType(p) &&
            stored->hasCredentials()) {
            giveCredentials(p, *stored);
            return true;
        }
    }
    return false;
}

void ProxyManager::pushCachedPasswords(QList<QSharedPointer<ProxyInfo>>& list) {
    // Each entry is filled in place through its shared pointer, so other holders of the same
    // objects see the borrowed credentials too; null entries are skipped.
    for (const QSharedPointer<ProxyInfo>& entry : qAsConst(list)) {
        if (entry)
            takeCachedCredentials(*entry);
    }
}

// Algorithm of the whole decision

bool ProxyManager::getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> proxyInfo,
                                                         const QString& url, bool forceDetection,
                                                         QSharedPointer<ProxyInfo> settingsProxy,
                                                         int& errorCode, bool checkChannel,
                                                         bool proxySourceIsAuto,
                                                         ConfigurationsPool::Walk& walk) {
    RunLock run(*this);
    if (!run.acquired)
        return false;
    return lastWorking(proxyInfo, url, forceDetection, settingsProxy, errorCode, checkChannel,
                       proxySourceIsAuto, walk);
}

bool ProxyManager::getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> proxyInfo,
                                                         const QString& url,
                                                         ConfigurationsPool::Walk& walk,
                                                         int& errorCode) {
    // The settings pointer is loaded once, before the lock is taken, and that object serves the
    // whole run.
    IProxySettings* settings = proxySettings.load();
    if (!settings) {
        logError("ProxyManager::getLastWorkingConnectionConfiguration: no proxy settings");
        return false;
    }
    RunLock run(*this);
    if (!run.acquired)
        return false;
    const bool changed = settings->isProxySettingsChanged();
    // Changed settings clear the validator's proxy blacklists before anything is tested and, like
    // a missing pool file, force detection.
    if (changed)
        validator->onClearProxyBlacklists();
    const bool force = changed || !m_configurationsPool.configurationsPoolFileExists();
    return lastWorking(proxyInfo, url, force, settings->getProxyInfo(), errorCode, false,
                       settings->isProxySourceIsAuto(), walk);
}

bool ProxyManager::lastWorking(const QSharedPointer<ProxyInfo>& proxyInfo, const QString& url,
                               bool forceDetection, const QSharedPointer<ProxyInfo>& settingsProxy,
                               int& errorCode, bool checkChannel, bool proxySourceIsAuto,
                               ConfigurationsPool::Walk& walk) {
    logDebug("ProxyManager::getLastWorkingConnectionConfiguration");
    if (!proxyInfo)
        return false;
    bool automatic = proxySourceIsAuto;

    // The newest stored configuration, when it fits the settings.
    QSharedPointer<ProxyInfo> taken = walk.first();
    // `walk.first()` both returns the newest stored entry and positions the caller's walk, which
    // the older-entries loop below continues.
    if (taken) {
        if (settingsProxy) {
            logDebug("ProxyManager::getLastWorkingConnectionConfiguration 1");
            bool relevant = true;
            // With a manual source, the stored entry counts only when it comes from the settings'
            // source and matches their host and port or their script. An automatic source takes it
            // as it is.
            if (!automatic) {
                relevant = (taken->hasEqualHostPort(*settingsProxy) ||
                            taken->script == settingsProxy->script) &&
                           taken->source == settingsProxy->source;
            }
            logDebug(QStringLiteral("ProxyManager::getLastWorkingConnectionConfiguration 1: "
                                    "proxySourceIsAuto=%1; isLWCCrelevant=%2;")
                         .arg(flag(automatic), flag(relevant)));
            // Marking null instead of copying skips the test of the stored entry and, since
            // `automatic` is false here, the direct and older-entry steps too. The run then goes
            // straight to the settings' configuration.
            if (relevant)
                proxyInfo->copyInfo(*taken);
            else
                proxyInfo->isNull = true;
        } else {
            logDebug("ProxyManager::getLastWorkingConnectionConfiguration 2");
            // Without settings, the stored entry's own source decides: auto (0) and OS settings
            // (2) count as automatic.
            automatic =
                taken->source == ProxyInfo::PS_AUTO || taken->source == ProxyInfo::PS_OS_SETTINGS;
            logDebug(QStringLiteral("ProxyManager::getLastWorkingConnectionConfiguration 2: "
                                    "proxySourceIsAuto=%1; isLWCCrelevant=1;")
                         .arg(flag(automatic)));
            proxyInfo->copyInfo(*taken);
        }
    }

    // One test of what `proxyInfo` holds now, between its two debug lines.
    const auto tryLogged = [&](const char* step) {
        // Each test runs `availability`, which may borrow stored credentials into `proxyInfo`; the
        // outcome line therefore shows the configuration as it was tested.
        logAttempt(step, *proxyInfo);
        const bool works = availability(proxyInfo, url, errorCode, checkChannel);
        logOutcome(step, *proxyInfo, works);
        return works;
    };

    bool available = false;
    // The newest stored entry is tested only when it was taken and detection is not forced.
    if (!proxyInfo->isNull && !forceDetection)
        available = tryLogged("ProxyManager::getLastWorkingConnectionConfiguration 3");
    // The direct connection.
    if (!available && automatic) {
        // `set` clears `isNull`. After this step an automatic run is therefore never null, and the
        // settings step below runs for it only when detection is forced.
        proxyInfo->set(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTO, QString(), 0, QString(), QString(),
                       QString(), QString());
        available = tryLogged("ProxyManager::getLastWorkingConnectionConfiguration 4");
    }
    // The older stored configurations, where the caller's walk goes on.
    while (!available && walk.hasMore() && !forceDetection && automatic) {
        // The loop continues the caller's walk, so the caller can tell how far it got; a null
        // entry ends it early.
        const QSharedPointer<ProxyInfo> older = walk.next();
        if (!older)
            break;
        taken = older;
        proxyInfo->copyInfo(*older);
        available = tryLogged("ProxyManager::getLastWorkingConnectionConfiguration 5");
    }
    if (available) {
        logDebug("ProxyManager::getLastWorkingConnectionConfiguration end...");
        // `taken` stays the newest stored entry when the direct test succeeds. A direct
        // configuration saved here may therefore carry that entry's script.
        if (taken && !taken->script.isEmpty())
            proxyInfo->script = taken->script;
        saveConnectionConfiguration(proxyInfo);
        logOutcome("ProxyManager::getLastWorkingConnectionConfiguration end", *proxyInfo, true);
        return true;
    }

    // The configuration of the settings, when forced or nothing relevant was stored.
    bool result = false;
    // The settings' configuration is tried when detection is forced, or when the stored entry was
    // judged not relevant (or none was stored and nothing cleared the null flag).
    if (forceDetection || proxyInfo->isNull) {
        if (settingsProxy) {
            logDebug("ProxyManager::getLastWorkingConnectionConfiguration 6");
            // The changed-settings flag is cleared only when the host passes this check, whether
            // or not the test then succeeds.
            if (isPlausibleIPv4(settingsProxy->host)) {
                proxyInfo->copyInfo(*settingsProxy);
                if (tryLogged("ProxyManager::getLastWorkingConnectionConfiguration 6")) {
                    saveConnectionConfiguration(proxyInfo);
                    result = true;
                }
                emit clearFlagIsProxySettingsChanged();
            }
        }
    } else {
        // What was tried last is detected as for an automatic source.
        proxyInfo->source = ProxyInfo::PS_AUTO;
    }
    // Automatic detection.
    if (!result && automatic) {
        // Detection also runs after a failed settings test, but only for an automatic source;
        // `autoProxy` rewrites `proxyInfo` only when a candidate validates.
        if (autoProxy(proxyInfo, url, errorCode, checkChannel)) {
            logAttempt("ProxyManager::getLastWorkingConnectionConfiguration 7", *proxyInfo);
            saveConnectionConfiguration(proxyInfo);
            logOutcome("ProxyManager::getLastWorkingConnectionConfiguration 7", *proxyInfo, true);
            result = true;
        } else {
            logCritical("Vesk::getLastWorkingConnectionConfiguration: Unable to detect the proxy "
                        "settings");
        }
        emit clearFlagIsProxySettingsChanged();
    }
    return result;
}

bool ProxyManager::getLastWorkingConnectionConfigurationWithoutChecks(
    QSharedPointer<ProxyInfo> proxyInfo) {
    if (!proxyInfo)
        return false;
    // No lock and no test: the first pool entry is copied as it is, and a stored entry that is
    // itself null gives false.
    const QSharedPointer<ProxyInfo> newest = m_configurationsPool.first();
    if (!newest)
        return false;
    proxyInfo->copyInfo(*newest);
    return !proxyInfo->isNull;
}

// One configuration, by its source

bool ProxyManager::detectProxyAvailability(QSharedPointer<ProxyInfo> proxyInfo, const QString& url,
                                           int& errorCode, bool checkChannel) {
    RunLock run(*this);
    // A refused lock returns false without testing and leaves `errorCode` as the caller set it.
    return run.acquired && availability(proxyInfo, url, errorCode, checkChannel);
}

bool ProxyManager::availability(const QSharedPointer<ProxyInfo>& proxyInfo, const QString& url,
                                int& errorCode, bool checkChannel) {
    if (!proxyInfo) {
        logError("ProxyManager::detectProxyAvailability: NULL ProxyInfo received!");
        return false;
    }
    const QSharedPointer<SessionRequest> request = prepareValidator();
    // Credentials are borrowed into the caller's own object before anything else, so they stay
    // there even when validation fails.
    takeCachedCredentials(*proxyInfo);

    int source = proxyInfo->source;
    // An out-of-range source is handled as automatic for this test only; `proxyInfo->source` keeps
    // its value.
    if (source < ProxyInfo::PS_AUTO || source > ProxyInfo::PS_MANUAL) {
        logError(QStringLiteral("ProxyManager::detectProxyAvailability: Unknown proxy source: %1")
                     .arg(source));
        source = ProxyInfo::PS_AUTO;
    }
    switch (source) {
    case ProxyInfo::PS_SCRIPT: {
        if (proxyInfo->script.isEmpty()) {
            logWarning(QStringLiteral("ProxyManager::detectProxyAvailability: Failed to retreive "
                                      "from network proxy information the PAC URL file: %1")
                           .arg(proxyInfo->script));
            return false;
        }
        prepareDetection(url);
        m_proxyDetect.fillProxyPacFile(proxyInfo->script, ProxyInfo::PS_SCRIPT);
        QList<QSharedPointer<ProxyInfo>> candidates;
        for (const QSharedPointer<ProxyInfo>& detected : m_proxyDetect.getConfigurations()) {
            // Each detected candidate is a copy, so the detector's list stays unchanged; the copy
            // gets the caller's script and any stored credentials.
            QSharedPointer<ProxyInfo> candidate = QSharedPointer<ProxyInfo>::create(*detected);
            candidate->script = proxyInfo->script;
            takeCachedCredentials(*candidate);
            candidates.append(candidate);
        }
        return validate(candidates, proxyInfo, request, errorCode, checkChannel,
                        QStringLiteral("ProxyManager::detectProxyAvailability: Failed to validate "
                                       "from script: %1 the detected proxy: %2:%3, type: %4")
                            .arg(proxyInfo->script),
                        *proxyInfo);
    }
    case ProxyInfo::PS_MANUAL:
        return validate(manualCandidates(proxyInfo), proxyInfo, request, errorCode, checkChannel,
                        QStringLiteral("ProxyManager::detectProxyAvailability: Failed to validate "
                                       "from manual: %1 the detected proxy: %2:%3, type: %4")
                            .arg(proxyInfo->script),
                        *proxyInfo);
    case ProxyInfo::PS_OS_SETTINGS:
        return validate({proxyInfo}, proxyInfo, request, errorCode, checkChannel,
                        QStringLiteral("ProxyManager::detectProxyAvailability: Failed to validate "
                                       "from OS settings the detected proxy: %1:%2, type: %3"),
                        *proxyInfo);
    default:
        return validate({proxyInfo}, proxyInfo, request, errorCode, checkChannel,
                        QStringLiteral("ProxyManager::detectProxyAvailability: Failed to validate "
                                       "from OS autodetect the detected proxy: %1:%2, type: %3"),
                        *proxyInfo);
    }
}

// Automatic detection

bool ProxyManager::detectAutoProxy(QSharedPointer<ProxyInfo> proxyInfo, const QString& url,
                                   int& errorCode, bool checkChannel) {
    RunLock run(*this);
    return run.acquired && autoProxy(proxyInfo, url, errorCode, checkChannel);
}

bool ProxyManager::getProxyAutomatically(QSharedPointer<ProxyInfo> proxyInfo, const QString& url,
                                         int& errorCode, bool checkChannel) {
    return detectAutoProxy(proxyInfo, url, errorCode, checkChannel);
}

bool ProxyManager::autoProxy(const QSharedPointer<ProxyInfo>& proxyInfo, const QString& url,
                             int& errorCode, bool checkChannel) {
    if (!proxyInfo) {
        logError("ProxyManager::testAutoProxy: NULL ProxyInfo received!");
        return false;
    }
    prepareDetection(url);
    const QSharedPointer<SessionRequest> request = prepareValidator();
    // `working` starts with only the caller's credentials and is the validator's target; its
    // values are read back only after validation succeeds.
    const QSharedPointer<ProxyInfo> working = QSharedPointer<ProxyInfo>::create();
    giveCredentials(*working, *proxyInfo);

    int source = proxyInfo->source;
    if (source < ProxyInfo::PS_AUTO || source > ProxyInfo::PS_MANUAL) {
        logError(
            QStringLiteral("ProxyManager::testAutoProxy: Unknown proxy source: %1").arg(source));
        source = ProxyInfo::PS_AUTO;
    }
    QList<QSharedPointer<ProxyInfo>> candidates;
    QString failure;
    switch (source) {
    case ProxyInfo::PS_SCRIPT:
        if (proxyInfo->script.isEmpty())
            return false;
        // `prepareDetection` emptied the detector above, so the list checked below holds only what
        // this fill added.
        m_proxyDetect.fillProxyPacFile(proxyInfo->script, ProxyInfo::PS_SCRIPT);
        if (m_proxyDetect.getConfigurations().isEmpty()) {
            logWarning(QStringLiteral("ProxyManager::testAutoProxy: Failed to retreive from "
                                      "network proxy information the PAC URL file: %1")
                           .arg(proxyInfo->script));
            return false;
        }
        candidates = m_proxyDetect.getConfigurations();
        failure = QStringLiteral("ProxyManager::detectAutoProxy: Failed to validate from script: "
                                 "%1 the detected proxy: %2:%3, type: %4")
                      .arg(proxyInfo->script);
        break;
    case ProxyInfo::PS_OS_SETTINGS:
        m_proxyDetect.fillOSManualSettings();
        if (m_proxyDetect.getConfigurations().isEmpty()) {
            logWarning("ProxyManager::testAutoProxy: Failed to retreive from network proxy "
                       "information the OS");
            return false;
        }
        candidates = m_proxyDetect.getConfigurations();
        failure = QStringLiteral("ProxyManager::detectAutoProxy: Failed to validate from OS "
                                 "settings the detected proxy: %1:%2, type: %3");
        break;
    case ProxyInfo::PS_MANUAL:
        candidates = manualCandidates(proxyInfo);
        failure = QStringLiteral("ProxyManager::detectAutoProxy: Failed to validate from manual: "
                                 "%1 the detected proxy: %2:%3, type: %4")
                      .arg(proxyInfo->script);
        break;
    default:
        // Out-of-range sources land here too. `fillConfigurations` always lists the direct and
        // tunnel candidates on an emptied detector, so the check below does not fail on this path.
        m_proxyDetect.fillConfigurations();
        if (m_proxyDetect.getConfigurations().isEmpty()) {
            logWarning("ProxyManager::testAutoProxy: Failed to retreive from network proxy "
                       "information automatically");
            return false;
        }
        candidates = m_proxyDetect.getConfigurations();
        failure = QStringLiteral("ProxyManager::detectAutoProxy: Failed to validate from OS "
                                 "autodetect the detected proxy: %1:%2, type: %3");
        break;
    }
    pushCachedPasswords(candidates);
    if (!validate(candidates, working, request, errorCode, checkChannel, failure, *working))
        return false;
    // A result of plain automatic detection keeps the source of the candidate that worked; a
    // requested source (script, OS settings, manual) is stamped on it. Every value except the
    // caller's script comes from `working`.
    const ProxyInfo::ProxySource found = source == ProxyInfo::PS_AUTO
                                             ? working->source
                                             : static_cast<ProxyInfo::ProxySource>(source);
    proxyInfo->set(working->type, found, working->host, working->port, working->name,
                   working->password, working->domain, proxyInfo->script);
    return true;
}

// The settings' configuration and the stored ones

bool ProxyManager::getProxySettingsChanged(QSharedPointer<ProxyInfo> proxyInfo, const QString& url,
                                           QSharedPointer<ProxyInfo> settingsProxy,
                                           const QString& script, int& errorCode,
                                           bool checkChannel) {
    if (!proxyInfo || !settingsProxy)
        return false;
    RunLock run(*this);
    if (!run.acquired)
        return false;
    // An automatic settings entry with no host and port 0 stands for the direct connection; the
    // type is rewritten in the caller's own object.
    if (settingsProxy->source == ProxyInfo::PS_AUTO && settingsProxy->host.isEmpty() &&
        settingsProxy->port == 0)
        settingsProxy->type = ProxyInfo::PT_DIRECT;
    bool result = false;
    if (availability(settingsProxy, url, errorCode, checkChannel)) {
        // The caller's script replaces the entry's own only after a successful test of a script
        // source.
        if (settingsProxy->source == ProxyInfo::PS_SCRIPT)
            settingsProxy->script = script;
        logDebug(QStringLiteral("ProxyManager::getProxySettingsChanged: Detected settings proxy "
                                "%1 !")
                     .arg(settingsProxy->host));
        saveConnectionConfiguration(settingsProxy);
        result = true;
    } else if (settingsProxy->source == ProxyInfo::PS_AUTO) {
        // Only an automatic source falls back to detection; a manual or script source that fails
        // its test ends the call with false.
        if (autoProxy(settingsProxy, url, errorCode, checkChannel)) {
            saveConnectionConfiguration(settingsProxy);
            result = true;
        } else {
            logCritical("ProxyManager::getProxySettingsChanged: Unable to detect the proxy "
                        "settings");
        }
    }
    // Emitted whatever the outcome, once the lock was acquired; a refused lock returns before it.
    emit clearFlagIsProxySettingsChanged();
    return result;
}

bool ProxyManager::getProxyAvailable(QSharedPointer<ProxyInfo> proxyInfo, const QString& url,
                                     int& errorCode, bool checkChannel) {
    logDebug("ProxyManager::getProxyAvailable");
    // An empty pool returns before the run lock is taken.
    if (!proxyInfo || m_configurationsPool.isEmpty())
        return false;
    RunLock run(*this);
    if (!run.acquired)
        return false;
    for (int i = 0; i < m_configurationsPool.size(); ++i) {
        const QSharedPointer<ProxyInfo> stored = m_configurationsPool.item(i);
        // Entries are tested in pool order and a null entry ends the loop. The first that
        // validates stays in `proxyInfo`; after a full failure, `proxyInfo` holds the last entry
        // tried.
        if (!stored)
            break;
        proxyInfo->copyInfo(*stored);
        if (availability(proxyInfo, url, errorCode, checkChannel))
            return true;
        logDebug(QStringLiteral("ProxyManager::getProxyAvailable: Unable to detect the proxy "
                                "settings for %1")
                     .arg(proxyInfo->host));
    }
    return false;
}

bool ProxyManager::saveConnectionConfiguration(QSharedPointer<ProxyInfo> proxyInfo) {
    const bool stored = m_configurationsPool.saveConnectionConfiguration(proxyInfo);
    // The signal carries the caller's object and is sent only when the pool reports that it stored
    // it.
    if (stored)
        emit connectionConfigurationSaved(proxyInfo);
    return stored;
}

bool ProxyManager::updateConnectionConfigurationCredentials(const ProxyInfo& info) {
    return m_configurationsPool.updateConnectionConfigurationCredentials(info);
}

bool ProxyManager::configurationsPoolFileExists() const {
    return m_configurationsPool.configurationsPoolFileExists();
}

bool ProxyManager::isPlausibleIPv4(const QString& text) {
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (text.isEmpty() || !isDigit(text.at(0)))
        return true;
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        if (part.isEmpty() || !std::all_of(part.begin(), part.end(), isDigit) ||
            part.toInt(&ok) > 255 || !ok)
            return false;
    }
    return true;
}
