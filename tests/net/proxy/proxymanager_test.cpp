/*
 * Tests ProxyManager's choice of connection configurations: the order in which candidates are
 * tried, detection by proxy source, reactions to changed settings, the stored pool, the IPv4
 * plausibility check and the singleton. The fixture puts a RecordingValidator in place of real
 * validation, so a test sets which candidate descriptions work and then compares the descriptions
 * the recorder saw, in order. It also counts clearFlagIsProxySettingsChanged signals and records
 * every configuration that connectionConfigurationSaved reports. storePool writes a pool file and
 * then calls initialize, which loads it into the manager; tests that need no file call initialize
 * alone.
 */
#include "net/proxy/proxymanager.h"
#include "runtime/text.h"

#include "tests/support/logcapture.h"
#include "tests/support/recordingvalidator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using P = ProxyInfo;

// The three empty strings fill the name, password and domain places, as the credentialed ProxyInfo
// in AvailabilityBySource shows, so configurations made here never carry credentials.
QSharedPointer<ProxyInfo> config(P::ProxyType type, P::ProxySource source,
                                 const QString& host = QString(), quint16 port = 0,
                                 const QString& script = QString()) {
    return QSharedPointer<ProxyInfo>::create(type, source, host, port, QString(), QString(),
                                             QString(), script);
}

// The caller's object that the manager fills when a run succeeds.
QSharedPointer<ProxyInfo> fresh() {
    return QSharedPointer<ProxyInfo>::create();
}

class ManagerTest : public ::testing::Test {
protected:
    // The validator is replaced before any run, so no test reaches the network.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        manager.setValidatorForTests(&recorder);
        // Every emission is counted, so a test can tell how many runs cleared the settings-changed
        // flag.
        QObject::connect(&manager, &ProxyManager::clearFlagIsProxySettingsChanged,
                         [this] { ++flagClears; });
        QObject::connect(&manager, &ProxyManager::connectionConfigurationSaved,
                         [this](QSharedPointer<ProxyInfo> p) {
                             // Descriptions use the same form as the recorder's tried list, so the
                             // two can be compared directly.
                             saved.append(RecordingValidator::describe(*p));
                         });
    }

    // The pool file with these configurations, newest first.
    void storePool(const QList<QSharedPointer<ProxyInfo>>& newestFirst) {
        // The pool is written under the same file name that initialize passes, so the manager
        // reads exactly these entries.
        ConfigurationsPool pool;
        pool.setFileName(dir.filePath(QStringLiteral("connections.ini")));
        // Adding from the oldest end leaves the first element of newestFirst at the front, because
        // first() is checked as the newest, for example p1 in StoredConfigurationsOneByOne.
        for (int i = newestFirst.size() - 1; i >= 0; --i)
            pool.add(newestFirst.at(i));
        pool.clear(); // an empty list is written as an empty file
        for (int i = newestFirst.size() - 1; i >= 0; --i)
            pool.add(newestFirst.at(i));
        // The file must exist before initialize reads it; a failed save would leave the manager
        // with whatever an earlier case wrote.
        ASSERT_TRUE(pool.save());
        initialize();
    }
    // These primary and mirror addresses reach the validator as webServiceAddress and
    // mirrorAddress, as EveryRunHandsTheValidatorItsSettings checks.
    void initialize() {
        manager.initializeProxyConfigurationsPool(dir.path(), QStringLiteral("connections.ini"),
                                                  QStringLiteral("http://primary/x"),
                                                  QStringLiteral("http://mirror/x"));
    }
    // Candidates whose description is one of these work.
    void working(const QStringList& described) {
        // The list is captured by value, so it outlives the caller's argument; an empty list means
        // no candidate works.
        recorder.works = [described](const ProxyInfo& p) {
            return described.contains(RecordingValidator::describe(p));
        };
    }
    // first() can return null on an empty pool, which gives an empty string here rather than a
    // crash.
    QString newest() const {
        const QSharedPointer<ProxyInfo> p = manager.m_configurationsPool.first();
        return p ? RecordingValidator::describe(*p) : QString();
    }

    QTemporaryDir dir;
    ProxyManager manager;
    RecordingValidator recorder;
    int flagClears = 0;
    QStringList saved;
};

struct OrderCase {
    const char* name;
    QList<QSharedPointer<ProxyInfo>> pool; // newest first; none: no pool file
    // When false, the case removes the file and only initializes, which differs from an empty pool
    // file, as the second and third cases show.
    bool poolFile;
    // Passed as the force argument of the run.
    bool force;
    // Copied before each run, because the manager rewrites the settings it is given
    // (SettingsConfiguration sees its type change), and several cases share one object.
    QSharedPointer<ProxyInfo> settings;
    // Passed as the automatic argument, which decides whether settings are treated as
    // automatically found.
    bool automatic;
    QStringList works;
    // Every description the validator saw, in order, duplicates included; "direct :0" can appear
    // more than once in a single run.
    QStringList tried;
    bool found;
    // Expected number of clearFlagIsProxySettingsChanged emissions in the run.
    int flagClears;
};

// Worked example, "nothing works": the automatic newest p1 fails, so the direct connection
// follows; then the older p2 and the direct connection again; then detection tries the direct
// connection and the tunnel. That is five validations and one flag clear. PT_UNDEFINED settings
// show up as "type-1 :0".
TEST_F(ManagerTest, CandidateOrder) {
    const auto manualHttps = config(P::PT_HTTPS, P::PS_MANUAL, "s", 3128);
    const auto autoSettings = config(P::PT_UNDEFINED, P::PS_AUTO);
    const OrderCase cases[] = {
        {"nothing stored, no settings, manual: nothing to try",
         {},
         false,
         false,
         {},
         false,
         {},
         {},
         false,
         0},
        {"no pool file, automatic settings: direct, settings, detection",
         {},
         false,
         true,
         autoSettings,
         true,
         {},
         {"direct :0", "type-1 :0", "direct :0", "tunnel :0"},
         false,
         2},
        {"an empty pool file: direct, then detection without the settings",
         {},
         true,
         false,
         autoSettings,
         true,
         {},
         {"direct :0", "direct :0", "tunnel :0"},
         false,
         1},
        {"manual settings skip a newest of another source, the direct and the older ones",
         {config(P::PT_SOCKS5, P::PS_AUTO, "p1", 1), config(P::PT_SOCKS4, P::PS_AUTO, "p2", 2)},
         true,
         false,
         manualHttps,
         false,
         {},
         {"https s:3128", "tunnel s:3128"},
         false,
         1},
        {"forced with an automatic source: direct first, no stored ones",
         {config(P::PT_SOCKS5, P::PS_AUTO, "p1", 1), config(P::PT_SOCKS4, P::PS_AUTO, "p2", 2)},
         true,
         true,
         autoSettings,
         true,
         {},
         {"direct :0", "type-1 :0", "direct :0", "tunnel :0"},
         false,
         2},
        {"the newest works",
         {config(P::PT_HTTPS, P::PS_MANUAL, "p1", 1), config(P::PT_SOCKS4, P::PS_AUTO, "p2", 2)},
         true,
         false,
         {},
         false,
         {"https p1:1"},
         {"https p1:1"},
         true,
         0},
        {"a manual newest is tried in its tunnel form too, and nothing else",
         {config(P::PT_HTTP_WEB, P::PS_MANUAL, "p1", 1), config(P::PT_SOCKS4, P::PS_AUTO, "p2", 2)},
         true,
         false,
         {},
         false,
         {},
         {"web p1:1", "tunnel p1:1"},
         false,
         0},
        {"an automatic newest fails: direct, then the older ones in order",
         {config(P::PT_SOCKS5, P::PS_AUTO, "p1", 1),
          config(P::PT_HTTPS, P::PS_OS_SETTINGS, "p2", 2),
          config(P::PT_SOCKS4, P::PS_AUTO, "p3", 3)},
         true,
         false,
         {},
         false,
         {"socks4 p3:3"},
         {"socks5 p1:1", "direct :0", "https p2:2", "socks4 p3:3"},
         true,
         0},
        {"nothing works: the older ones, then detection",
         {config(P::PT_SOCKS5, P::PS_AUTO, "p1", 1), config(P::PT_SOCKS4, P::PS_AUTO, "p2", 2)},
         true,
         false,
         {},
         false,
         {},
         {"socks5 p1:1", "direct :0", "socks4 p2:2", "direct :0", "tunnel :0"},
         false,
         1},
        {"detection finds the tunnel",
         {config(P::PT_SOCKS5, P::PS_AUTO, "p1", 1)},
         true,
         false,
         {},
         false,
         {"tunnel :0"},
         {"socks5 p1:1", "direct :0", "direct :0", "tunnel :0"},
         true,
         1},
        {"settings with an implausible address are not tried",
         {},
         false,
         true,
         config(P::PT_HTTPS, P::PS_AUTO, "10.0.0.256", 8080),
         true,
         {},
         {"direct :0", "direct :0", "tunnel :0"},
         false,
         1},
        {"manual SOCKS settings only as given",
         {},
         false,
         true,
         config(P::PT_SOCKS5, P::PS_MANUAL, "s", 1080),
         false,
         {"socks5 s:1080"},
         {"socks5 s:1080"},
         true,
         1},
        {"automatic settings that match the newest by host and port make it relevant",
         {config(P::PT_HTTPS, P::PS_MANUAL, "s", 3128)},
         true,
         false,
         config(P::PT_HTTPS, P::PS_MANUAL, "s", 3128),
         false,
         {"tunnel s:3128"},
         {"https s:3128", "tunnel s:3128"},
         true,
         0},
    };
    // Each case starts again with neither the file nor the in-memory pool from an earlier case, so
    // saves from a successful case cannot change the next one.
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dir.filePath(QStringLiteral("connections.ini")));
        // The file removal alone would leave entries in memory that the walk below would still
        // return.
        manager.m_configurationsPool.clear();
        if (c.poolFile)
            storePool(c.pool);
        else
            initialize();
        recorder.clear();
        working(c.works);
        flagClears = 0;
        saved.clear();
        QSharedPointer<ProxyInfo> proxy = fresh();
        // Starts at -1, so a 0 after a success shows that the manager wrote it.
        int errorCode = -1;
        // The walk is taken before the call and passed in, and the manager consumes entries from
        // it; TheCallersWalkGoesOnAfterTheLastTried checks what is left.
        ConfigurationsPool::Walk walk = manager.m_configurationsPool.walk();
        const QSharedPointer<ProxyInfo> settings =
            c.settings ? QSharedPointer<ProxyInfo>::create(*c.settings) : c.settings;
        // Arguments in order: the caller's object, the target address, force, the settings, the
        // error code, the channel-check flag, whether the source is automatic, and the walk.
        EXPECT_EQ(manager.getLastWorkingConnectionConfiguration(proxy, "http://target/x", c.force,
                                                                settings, errorCode, false,
                                                                c.automatic, walk),
                  c.found);
        EXPECT_EQ(recorder.tried(), c.tried);
        EXPECT_EQ(flagClears, c.flagClears);
        if (c.found) {
            // What worked is in the caller's object and at the front of the pool.
            EXPECT_TRUE(c.works.contains(RecordingValidator::describe(*proxy)));
            // A success moves what worked to the front of the pool, whether it was stored, given
            // as settings or detected.
            EXPECT_EQ(newest(), RecordingValidator::describe(*proxy));
            EXPECT_EQ(errorCode, 0);
        } else {
            // A failed run saves nothing, so the pool is left as it was.
            EXPECT_TRUE(saved.isEmpty());
        }
    }
}

TEST_F(ManagerTest, TheCallersWalkGoesOnAfterTheLastTried) {
    // Four automatic SOCKS5 entries, p1 newest; only p2 works, so the run tries p1, then the
    // direct connection, then p2, and stops.
    storePool({config(P::PT_SOCKS5, P::PS_AUTO, "p1", 1), config(P::PT_SOCKS5, P::PS_AUTO, "p2", 2),
               config(P::PT_SOCKS5, P::PS_AUTO, "p3", 3),
               config(P::PT_SOCKS5, P::PS_AUTO, "p4", 4)});
    working({"socks5 p2:2"});
    ConfigurationsPool::Walk walk = manager.m_configurationsPool.walk();
    QSharedPointer<ProxyInfo> proxy = fresh();
    int errorCode = -1;
    ASSERT_TRUE(manager.getLastWorkingConnectionConfiguration(proxy, "http://t", false, {},
                                                              errorCode, true, false, walk));
    EXPECT_EQ(proxy->host, QStringLiteral("p2"));
    // The caller carries on with what the manager did not try.
    ASSERT_TRUE(walk.hasMore());
    // The walk resumes after p2, the last entry the manager took from it.
    EXPECT_EQ(walk.next()->host, QStringLiteral("p3"));
    // The pool changed (p2 went to the front); the walk kept its own copies.
    EXPECT_EQ(walk.next()->host, QStringLiteral("p4"));
    EXPECT_FALSE(walk.hasMore());
    // The success moved p2 to the front.
    EXPECT_EQ(newest(), QStringLiteral("socks5 p2:2"));

    // The newest alone when it works.
    ConfigurationsPool::Walk second = manager.m_configurationsPool.walk();
    ASSERT_TRUE(manager.getLastWorkingConnectionConfiguration(proxy, "http://t", false, {},
                                                              errorCode, true, false, second));
    EXPECT_EQ(second.next()->host, QStringLiteral("p1"));
}

TEST_F(ManagerTest, TheScriptOfTheLastStoredOneTakenStays) {
    // The stored entry carries a script address; only the direct connection works, so the success
    // comes from the direct attempt after this newest fails.
    storePool({config(P::PT_SOCKS5, P::PS_AUTO, "p1", 1, "http://s/p.pac")});
    working({"direct :0"});
    ConfigurationsPool::Walk walk = manager.m_configurationsPool.walk();
    QSharedPointer<ProxyInfo> proxy = fresh();
    int errorCode = -1;
    ASSERT_TRUE(manager.getLastWorkingConnectionConfiguration(proxy, "", false, {}, errorCode,
                                                              false, false, walk));
    // The caller's object gets the direct type but keeps the script of the stored entry it was
    // taken after.
    EXPECT_EQ(proxy->type, P::PT_DIRECT);
    EXPECT_EQ(proxy->script, QStringLiteral("http://s/p.pac"));
    // Stored as what the script gave.
    EXPECT_EQ(proxy->source, P::PS_SCRIPT);
    // The pool's front, written by the success, also keeps that script.
    EXPECT_EQ(manager.m_configurationsPool.first()->script, QStringLiteral("http://s/p.pac"));
}

TEST_F(ManagerTest, EveryRunHandsTheValidatorItsSettings) {
    initialize();
    // Session account and switching-server settings set before the run must reach the validator in
    // that run.
    manager.setSessionAccountInfo(QStringLiteral("alice"), QStringLiteral("pw"));
    manager.setSessionSwitchingServer(QStringLiteral("server"), 4000, QStringLiteral("http://t"));
    int errorCode = -1;
    // A single automatic direct candidate yields exactly one validation call; the last argument
    // arrives as checkChannel.
    manager.detectProxyAvailability(config(P::PT_DIRECT, P::PS_AUTO), "", errorCode, true);
    ASSERT_EQ(recorder.calls().size(), 1);
    const RecordingValidator::Call call = recorder.calls().at(0);
    EXPECT_EQ(call.webServiceAddress, QStringLiteral("http://primary/x"));
    EXPECT_EQ(call.mirrorAddress, QStringLiteral("http://mirror/x"));
    EXPECT_EQ(call.serverHost, QStringLiteral("server"));
    EXPECT_EQ(call.serverPort, 4000);
    EXPECT_EQ(call.tunnelUrl, QStringLiteral("http://t"));
    // The validator gets the account user in its encoded form, not as typed.
    EXPECT_EQ(call.accountUser, Text::encode(QStringLiteral("alice")));
    EXPECT_TRUE(call.checkChannel);
}

TEST_F(ManagerTest, AvailabilityBySource) {
    // Stored credentials for the proxy "c:8080" (HTTPS) reach a tunnel configuration of it.
    ProxyInfo withCredentials(P::PT_HTTPS, P::PS_MANUAL, "c", 8080, "user", "pw", "D", {});
    storePool({QSharedPointer<ProxyInfo>::create(withCredentials)});
    int errorCode = -1;
    LogCapture log;

    auto tunnel = config(P::PT_HTTP_TUNNEL, P::PS_AUTO, "c", 8080);
    manager.detectProxyAvailability(tunnel, "", errorCode, false);
    // Credentials move to a tunnel candidate with the same host and port even though its type and
    // source differ, and a non-empty domain sets requiresDomain.
    EXPECT_EQ(tunnel->name, QStringLiteral("user"));
    EXPECT_EQ(tunnel->domain, QStringLiteral("D"));
    EXPECT_TRUE(tunnel->requiresDomain);
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager::detectProxyAvailability: Failed to "
                                            "validate from OS autodetect the detected proxy: "
                                            "c:8080, type: 5")));
    // SOCKS is not the same kind of proxy.
    auto socks = config(P::PT_SOCKS5, P::PS_MANUAL, "c", 8080);
    // Same host and port but SOCKS5: no credentials are copied.
    manager.detectProxyAvailability(socks, "", errorCode, false);
    EXPECT_TRUE(socks->name.isEmpty());

    struct Case {
        const char* name;
        QSharedPointer<ProxyInfo> p;
        QStringList tried;
        // A substring that the log must contain after the case's failed run.
        const char* logged;
    };
    // Manual HTTPS is also tried in its tunnel form, while manual SOCKS4 and system settings are
    // tried only as given. An unknown source is tried once, as automatic. A script source with no
    // address, or here with nothing detected, is never validated.
    const Case cases[] = {
        {"manual HTTPS and its tunnel form",
         config(P::PT_HTTPS, P::PS_MANUAL, "h", 1),
         {"https h:1", "tunnel h:1"},
         "Failed to validate from manual:  the detected proxy: h:1, type: 5"},
        {"manual SOCKS4 alone",
         config(P::PT_SOCKS4, P::PS_MANUAL, "h", 1),
         {"socks4 h:1"},
         "Failed to validate from manual:  the detected proxy: h:1, type: 2"},
        {"system settings",
         config(P::PT_HTTP_WEB, P::PS_OS_SETTINGS, "h", 1),
         {"web h:1"},
         "Failed to validate from OS settings the detected proxy: h:1, type: 4"},
        {"unknown source as automatic",
         config(P::PT_HTTPS, static_cast<P::ProxySource>(9), "h", 1),
         {"https h:1"},
         "Unknown proxy source: 9"},
        {"script without address",
         config(P::PT_HTTPS, P::PS_SCRIPT, "h", 1),
         {},
         "Failed to retreive from network proxy information the PAC URL file: "},
        {"script: nothing detected here",
         config(P::PT_HTTPS, P::PS_SCRIPT, "h", 1, "http://s"),
         {},
         "Failed to validate from script: http://s the detected proxy"},
    };
    // Each case must fail; recorder and log are cleared so that only this case's attempts and
    // messages are compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        log.clear();
        EXPECT_FALSE(manager.detectProxyAvailability(c.p, "", errorCode, false));
        EXPECT_EQ(recorder.tried(), c.tried);
        EXPECT_TRUE(log.contains(QLatin1String(c.logged)));
    }
    // A null configuration is refused and logged, with no validation.
    EXPECT_FALSE(manager.detectProxyAvailability({}, "", errorCode, false));
    EXPECT_TRUE(log.contains(
        QStringLiteral("ProxyManager::detectProxyAvailability: NULL ProxyInfo received!")));

    // A manual web proxy that works only through the tunnel comes back in that form.
    working({"tunnel w:2"});
    auto web = config(P::PT_HTTP_WEB, P::PS_MANUAL, "w", 2);
    // The manual web proxy fails as given and passes in tunnel form, so the caller's object comes
    // back with the tunnel type.
    EXPECT_TRUE(manager.detectProxyAvailability(web, "", errorCode, false));
    EXPECT_EQ(web->type, P::PT_HTTP_TUNNEL);
}

TEST_F(ManagerTest, AutomaticDetectionBySource) {
    // The stored entry whose credentials the manual case below picks up by host and port.
    ProxyInfo stored(P::PT_HTTPS, P::PS_MANUAL, "m", 3128, "user", "pw", QString(), QString());
    storePool({QSharedPointer<ProxyInfo>::create(stored)});
    int errorCode = -1;
    LogCapture log;

    // Automatic: the direct connection and the tunnel; the one that works, with source 0.
    working({"tunnel :0"});
    // This object has its own host, credentials and script, so the checks below can show which
    // fields the winning candidate replaces.
    auto p = QSharedPointer<ProxyInfo>::create(P::PT_SOCKS5, P::PS_AUTO, "x", 1, "u", "pw", "D",
                                               "http://keep");
    // Automatic detection ignores the object's own host and type and tries only the direct
    // connection and then the tunnel.
    EXPECT_TRUE(manager.getProxyAutomatically(p, "", errorCode, false));
    EXPECT_EQ(recorder.tried(), QStringList({"direct :0", "tunnel :0"}));
    EXPECT_EQ(p->type, P::PT_HTTP_TUNNEL);
    EXPECT_EQ(p->source, P::PS_AUTO);
    EXPECT_TRUE(p->host.isEmpty());
    // Everything comes from the candidate that passed, which had no credentials; the script stays.
    EXPECT_TRUE(p->name.isEmpty());
    EXPECT_TRUE(p->domain.isEmpty());
    EXPECT_EQ(p->script, QStringLiteral("http://keep"));

    // Manual: itself and its tunnel form, with stored credentials; the source stays manual.
    recorder.clear();
    working({"tunnel m:3128"});
    auto manual = config(P::PT_HTTPS, P::PS_MANUAL, "m", 3128);
    // Manual HTTPS tries itself and then its tunnel form; the tunnel succeeds and the stored
    // password m:3128 is filled in.
    EXPECT_TRUE(manager.detectAutoProxy(manual, "", errorCode, false));
    EXPECT_EQ(recorder.tried(), QStringList({"https m:3128", "tunnel m:3128"}));
    EXPECT_EQ(manual->type, P::PT_HTTP_TUNNEL);
    EXPECT_EQ(manual->source, P::PS_MANUAL);
    EXPECT_EQ(manual->password, QStringLiteral("pw"));

    // Nothing to detect from the system's settings or a script on this platform.
    recorder.clear();
    log.clear();
    // System settings and scripts yield nothing to validate here; each attempt fails with its own
    // log line.
    EXPECT_FALSE(manager.detectAutoProxy(config(P::PT_HTTPS, P::PS_OS_SETTINGS, "h", 1), "",
                                         errorCode, false));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "ProxyManager::testAutoProxy: Failed to retreive from network proxy information the OS")));
    EXPECT_FALSE(manager.detectAutoProxy(config(P::PT_HTTPS, P::PS_SCRIPT, "h", 1, "http://s"), "",
                                         errorCode, false));
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager::testAutoProxy: Failed to retreive from "
                                            "network proxy information the PAC URL file: "
                                            "http://s")));
    log.clear();
    // A script source without an address fails without a warning and without reaching the
    // validator.
    EXPECT_FALSE(
        manager.detectAutoProxy(config(P::PT_HTTPS, P::PS_SCRIPT, "h", 1), "", errorCode, false));
    EXPECT_TRUE(log.messages(LOG_LEVEL_WARNING).isEmpty());
    EXPECT_TRUE(recorder.calls().isEmpty());

    // Failure leaves the caller's object as it was, apart from stored credentials.
    working({});
    // An unknown source value is logged and then handled as automatic detection; the autodetect
    // message names the direct candidate ":0". Since nothing works, the type stays as given.
    auto unchanged = config(P::PT_SOCKS4, static_cast<P::ProxySource>(-3), "u", 9);
    EXPECT_FALSE(manager.detectAutoProxy(unchanged, "", errorCode, false));
    EXPECT_EQ(unchanged->type, P::PT_SOCKS4);
    EXPECT_TRUE(
        log.contains(QStringLiteral("ProxyManager::testAutoProxy: Unknown proxy source: -3")));
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager::detectAutoProxy: Failed to validate "
                                            "from OS autodetect the detected proxy: :0, type: 5")));
    // A null object is refused with a log line.
    EXPECT_FALSE(manager.detectAutoProxy({}, "", errorCode, false));
    EXPECT_TRUE(
        log.contains(QStringLiteral("ProxyManager::testAutoProxy: NULL ProxyInfo received!")));
}

TEST_F(ManagerTest, SettingsConfiguration) {
    initialize();
    int errorCode = -1;
    LogCapture log;
    auto caller = fresh();
    // A null caller object or null settings is refused before any run, so the flag is not cleared.
    EXPECT_FALSE(manager.getProxySettingsChanged({}, "", config(P::PT_DIRECT, P::PS_AUTO), "",
                                                 errorCode, false));
    EXPECT_FALSE(manager.getProxySettingsChanged(caller, "", {}, "", errorCode, false));
    EXPECT_EQ(flagClears, 0);

    // Automatic settings without a proxy are the direct connection.
    working({"direct :0"});
    auto settings = config(P::PT_UNDEFINED, P::PS_AUTO);
    // PT_UNDEFINED automatic settings become the direct connection. It works, is saved and moved
    // to the front, and clears the flag once.
    EXPECT_TRUE(manager.getProxySettingsChanged(caller, "", settings, "", errorCode, false));
    EXPECT_EQ(settings->type, P::PT_DIRECT);
    EXPECT_EQ(newest(), QStringLiteral("direct :0"));
    EXPECT_EQ(saved, QStringList({"direct :0"}));
    EXPECT_EQ(flagClears, 1);
    // The caller's own object is left null; the result goes into the settings object and the pool.
    EXPECT_TRUE(caller->isNull);
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager::getProxySettingsChanged: Detected "
                                            "settings proxy  !")));

    // Automatic settings that fail go on to detection.
    recorder.clear();
    working({"tunnel :0"});
    settings = config(P::PT_SOCKS5, P::PS_AUTO, "a", 1);
    // Automatic SOCKS5 settings fail, so detection follows with the direct connection and the
    // tunnel, and the tunnel wins.
    EXPECT_TRUE(manager.getProxySettingsChanged(caller, "", settings, "", errorCode, false));
    EXPECT_EQ(recorder.tried(), QStringList({"socks5 a:1", "direct :0", "tunnel :0"}));
    EXPECT_EQ(newest(), QStringLiteral("tunnel :0"));

    // Manual settings that fail get no further attempt.
    recorder.clear();
    working({});
    // Manual settings get exactly one attempt; after it the flag count is 3, one clear for each of
    // the three runs so far, this failed one included.
    EXPECT_FALSE(manager.getProxySettingsChanged(
        caller, "", config(P::PT_SOCKS5, P::PS_MANUAL, "m", 1), "", errorCode, false));
    EXPECT_EQ(recorder.tried(), QStringList({"socks5 m:1"}));
    EXPECT_EQ(flagClears, 3);

    // Failing automatic settings and detection: said at CRIT.
    log.clear();
    // Automatic settings and detection both fail here, and the message goes to the critical level.
    EXPECT_FALSE(manager.getProxySettingsChanged(
        caller, "", config(P::PT_SOCKS5, P::PS_AUTO, "a", 1), "", errorCode, false));
    EXPECT_TRUE(
        log.messages(LOG_LEVEL_CRITICAL)
            .contains(QStringLiteral(
                "ProxyManager::getProxySettingsChanged: Unable to detect the proxy settings")));
}

TEST_F(ManagerTest, StoredConfigurationsOneByOne) {
    int errorCode = -1;
    initialize();
    // With nothing stored there is nothing to try.
    EXPECT_FALSE(manager.getProxyAvailable(fresh(), "", errorCode, false));
    storePool({config(P::PT_SOCKS5, P::PS_MANUAL, "p1", 1),
               config(P::PT_SOCKS5, P::PS_MANUAL, "p2", 2),
               config(P::PT_SOCKS5, P::PS_MANUAL, "p3", 3)});
    EXPECT_FALSE(manager.getProxyAvailable({}, "", errorCode, false));
    // Stored entries are tried one by one, newest first, with no direct connection between them;
    // all three fail.
    EXPECT_FALSE(manager.getProxyAvailable(fresh(), "", errorCode, false));
    EXPECT_EQ(recorder.tried(), QStringList({"socks5 p1:1", "socks5 p2:2", "socks5 p3:3"}));
    recorder.clear();
    working({"socks5 p2:2"});
    auto proxy = fresh();
    // The walk stops at the first entry that works and fills the caller's object with it.
    EXPECT_TRUE(manager.getProxyAvailable(proxy, "", errorCode, false));
    EXPECT_EQ(proxy->host, QStringLiteral("p2"));
    EXPECT_EQ(recorder.tried(), QStringList({"socks5 p1:1", "socks5 p2:2"}));
    // Nothing stored, nothing reordered.
    EXPECT_EQ(newest(), QStringLiteral("socks5 p1:1"));
    EXPECT_TRUE(saved.isEmpty());
}

TEST_F(ManagerTest, SavingAndTheQuickLook) {
    initialize();
    auto proxy = fresh();
    // The quick look returns the pool's front without validating it; on an empty pool it fails and
    // leaves the object null.
    EXPECT_FALSE(manager.getLastWorkingConnectionConfigurationWithoutChecks(proxy));
    EXPECT_TRUE(proxy->isNull);
    EXPECT_FALSE(manager.getLastWorkingConnectionConfigurationWithoutChecks({}));
    // The file appears only once something has been saved.
    EXPECT_FALSE(manager.configurationsPoolFileExists());

    EXPECT_TRUE(manager.saveConnectionConfiguration(config(P::PT_SOCKS4, P::PS_MANUAL, "s", 1)));
    EXPECT_TRUE(manager.configurationsPoolFileExists());
    // Saving a configuration equal to the front returns false and emits no saved signal; saved
    // keeps its single entry.
    EXPECT_FALSE(manager.saveConnectionConfiguration(config(P::PT_SOCKS4, P::PS_MANUAL, "s", 1)));
    EXPECT_EQ(saved, QStringList({"socks4 s:1"}));
    EXPECT_TRUE(manager.getLastWorkingConnectionConfigurationWithoutChecks(proxy));
    EXPECT_EQ(proxy->host, QStringLiteral("s"));

    // Credentials are written into the stored entry with the same type, host and port.
    EXPECT_TRUE(manager.updateConnectionConfigurationCredentials(
        ProxyInfo(P::PT_SOCKS4, P::PS_MANUAL, "s", 1, "u", "p", {}, {})));
    EXPECT_EQ(manager.m_configurationsPool.first()->name, QStringLiteral("u"));

    // Credentials for list entries that have none.
    QList<QSharedPointer<ProxyInfo>> list{config(P::PT_SOCKS4, P::PS_AUTO, "s", 1),
                                          config(P::PT_SOCKS4, P::PS_AUTO, "s", 2),
                                          config(P::PT_DIRECT, P::PS_AUTO)};
    // Fills entries with matching host and port even when the source differs, as list[0] is
    // automatic while the stored entry is manual. The entry with port 2 and the direct one stay
    // empty.
    manager.pushCachedPasswords(list);
    EXPECT_EQ(list[0]->name, QStringLiteral("u"));
    EXPECT_TRUE(list[1]->name.isEmpty());
    EXPECT_TRUE(list[2]->name.isEmpty());
}

TEST(ProxyManager, PlausibleAddresses) {
    // Host names and the empty string count as plausible, as do dotted quads with each part from 0
    // to 255.
    for (const char* yes : {"proxy.example", "", "10.0.0.1", "0.0.0.0", "255.255.255.255", "x1"})
        EXPECT_TRUE(ProxyManager::isPlausibleIPv4(QLatin1String(yes))) << yes;
    // Rejected: a part above 255, three or five parts, an empty part, a minus sign, a trailing
    // space, an overlong part, and "3com-proxy", although "x1" passes.
    for (const char* no : {"10.0.0.256", "10.0.0", "1.2.3.4.5", "10..0.1", "3com-proxy", "1.2.3.-4",
                           "1.2.3.4 ", "99999999999.1.1.1"})
        EXPECT_FALSE(ProxyManager::isPlausibleIPv4(QLatin1String(no))) << no;
}

TEST(ProxyManager, Singleton) {
    // Instance returns the same object until Delete is called.
    QSharedPointer<ProxyManager> first = ProxyManager::Instance();
    EXPECT_EQ(ProxyManager::Instance(), first);
    ProxyManager::Delete();
    // A second Delete with no instance left must be harmless.
    ProxyManager::Delete();
    QSharedPointer<ProxyManager> second = ProxyManager::Instance();
    EXPECT_NE(second, first);
    // Leaves no instance behind for later tests.
    ProxyManager::Delete();
}

// The settings store as the controller's connection check reads it.
class FakeSettings : public IProxySettings {
public:
    // Defaults to automatic, undefined-type settings, which look like none configured.
    QSharedPointer<ProxyInfo> proxy = config(P::PT_UNDEFINED, P::PS_AUTO);
    bool automatic = true;
    bool changed = false;
    // Each call returns a copy, so changes the manager makes cannot reach the field a test sets.
    QSharedPointer<ProxyInfo> getProxyInfo() override {
        return QSharedPointer<ProxyInfo>::create(*proxy);
    }
    bool isProxySourceIsAuto() override { return automatic; }
    bool isProxySettingsChanged() override { return changed; }
};

TEST_F(ManagerTest, CheckWithTheUsersSettings) {
    FakeSettings settings;
    // Emulates the settings store: the manager's clear signal resets the changed flag, which the
    // test checks below.
    QObject::connect(&manager, &ProxyManager::clearFlagIsProxySettingsChanged,
                     [&settings] { settings.changed = false; });
    storePool({config(P::PT_SOCKS5, P::PS_AUTO, "p1", 1)});
    auto proxy = fresh();
    int errorCode = -1;
    ConfigurationsPool::Walk walk = manager.m_configurationsPool.walk();
    LogCapture log;
    // With no settings store attached, this overload fails before any validation.
    EXPECT_FALSE(manager.getLastWorkingConnectionConfiguration(proxy, "", walk, errorCode));
    EXPECT_TRUE(recorder.calls().isEmpty());

    manager.setProxySettings(&settings);
    working({"socks5 p1:1"});
    // Settings that are unchanged and automatic let the stored newest be tried first, and it
    // works.
    EXPECT_TRUE(manager.getLastWorkingConnectionConfiguration(proxy, "", walk, errorCode));
    EXPECT_EQ(recorder.tried(), QStringList({"socks5 p1:1"}));

    // Changed settings: blacklists emptied, stored ones skipped, the settings tried, flag cleared.
    recorder.clear();
    // Changed manual settings clear the blacklists, skip stored entries and try only the settings;
    // the flag is then cleared through the connection above.
    settings.changed = true;
    settings.proxy = config(P::PT_HTTPS, P::PS_MANUAL, "s", 3128);
    settings.automatic = false;
    working({"https s:3128"});
    log.clear();
    EXPECT_TRUE(manager.getLastWorkingConnectionConfiguration(proxy, "", walk, errorCode));
    EXPECT_EQ(recorder.tried(), QStringList({"https s:3128"}));
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyValidate::onClearProxyBlacklists() 1")));
    EXPECT_FALSE(settings.changed);
    EXPECT_EQ(newest(), QStringLiteral("https s:3128"));

    // Without a pool file detection is forced too.
    recorder.clear();
    // Without a pool file the run is forced even though the settings are not marked changed, so
    // only the settings are tried.
    QFile::remove(dir.filePath(QStringLiteral("connections.ini")));
    settings.proxy = config(P::PT_SOCKS4, P::PS_MANUAL, "q", 1);
    working({"socks4 q:1"});
    EXPECT_TRUE(manager.getLastWorkingConnectionConfiguration(proxy, "", walk, errorCode));
    EXPECT_EQ(recorder.tried(), QStringList({"socks4 q:1"}));
    // settings is a local object; it is detached before it goes out of scope so the manager keeps
    // no dangling pointer.
    manager.setProxySettings(nullptr);
}

} // namespace
