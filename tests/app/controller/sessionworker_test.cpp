// The session worker: its thread, the order of its requests, the checks before a start and the
// hand-over to the controller's create, with the controller against a local web service.
#include "app/controller/sessionworkerthread.h"
#include "app/application/application.h"
#include "app/controller/applicationstate.h"
#include "app/controller/vesk.h"
#include "app/sessionevents/eventlisteners.h"
#include "model/participantsmanager.h"
#include "net/proxy/proxymanager.h"
#include "runtime/exception.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tests/app/webservicerig.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/logcapture.h"
#include "tests/support/overlayonscreen.h"
#include "tests/support/lookupservice.h"
#include "tests/support/sessionserver.h"
#include "app/application/appexitthread.h"
#include "runtime/convert.h"
#include "tests/support/proxyprocess.h"
#include "tests/support/recordingvalidator.h"
#include "tests/support/serveevents.h"
#include "tests/support/toolprocess.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/waitingdialog.h"
#include "ui/start/startsession/startsessionpanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <chrono>
#include <thread>

namespace {

// Notice texts as the tray's notificatorShown carries them; the tests compare `notices()` against
// these exact strings.
const QString kNoPermission = QStringLiteral("You do not have permission to create a session.");
const QString kNoConnection = QStringLiteral("Unable to connect to the Pandello+ server.");
const QString kBusy = QStringLiteral("Previous session still connected.");
const QString kCannotStart = QStringLiteral("The session could not be started.");

// Runs the controller against the fake web service, with a recording proxy validator and the
// worker singleton. Each test starts the worker thread itself, so requests queued earlier wait.
class SessionWorkerTest : public WebServiceRig {
protected:
    void SetUp() override {
        WebServiceRig::SetUp();
        // Installed before start, so every proxy check the controller makes from then on is
        // recorded, with the thread it ran on.
        ProxyManager::Instance()->setValidatorForTests(&validator);
        // The direct way works unless a test says otherwise.
        validator.works = [](const ProxyInfo& p) { return p.type == ProxyInfo::PT_DIRECT; };
        start(service.url(), service.url(), controller.data());
        // Creates the tray, so notices have a TrayManager whose notificatorShown signal the spy
        // can watch.
        controller->getTrayManager().createTrayManager();
        // The create waits for profiles no longer than this in these tests.
        Vesk::setProfileWaitLimit(300);
        workers = SessionWorkerThreadController::Instance();
        // As the controller's initialisation connects them.
        controller->connectSessionWorker();
        // Every dialog shown through MessagePrompt is rejected at once, so no modal dialog blocks
        // the GUI thread. Tests that answer a dialog install a hook of their own.
        MessagePrompt::setDialogHook([](QDialog& dialog) { dialog.reject(); });
    }
    void TearDown() override {
        // Cleared first, so no dialog during teardown reaches a hook that captured a finished
        // test's locals by reference.
        MessagePrompt::setDialogHook({});
        // Waits for the running slot before the session communicator is stopped, so no queued
        // request runs against it while it shuts down.
        workers->stop(true);
        AppExitThread::stopWithin(controller->getSessionCommunicator(), "SessionCommunicator");
        // The fixture's reference is dropped before Delete, so the singleton is not still held
        // here when it goes.
        workers.clear();
        SessionWorkerThreadController::Delete();
        Vesk::setProfileWaitLimit(30000);
        // Unset before the `validator` member is destroyed, so the proxy manager keeps no pointer
        // to it.
        ProxyManager::Instance()->setValidatorForTests(nullptr);
        WebServiceRig::TearDown();
    }
    // The worker object belongs to the worker thread; anything queued to it runs there, in order,
    // once the thread runs.
    SessionWorkerThread* worker() { return workers->getWorker(); }
    // A request as the senders make it: queued to the worker.
    template <typename... Args> void request(const char* slot, Args... args) {
        // invokeMethod returns false when the worker has no invokable of that name taking these
        // argument types. The ASSERT turns a misspelt slot or a wrong argument list into a failure
        // instead of a silent no-op.
        ASSERT_TRUE(QMetaObject::invokeMethod(worker(), slot, Qt::QueuedConnection, args...));
    }
    // Runs on the worker after everything queued before it; the GUI thread serves events
    // meanwhile, so the notices and panel signals sent to it arrive.
    void drain() {
        // The marker lambda is queued behind every earlier request, so `reached` turns true only
        // after all of them have run on the worker.
        std::atomic<bool> reached{false};
        QMetaObject::invokeMethod(worker(), [&reached] { reached = true; }, Qt::QueuedConnection);
        // The GUI loop keeps serving while it waits, so signals the worker sends to GUI objects
        // are handled during the wait. The wait is capped at 60 s.
        ASSERT_TRUE(serveEventsUntil([&] { return reached.load(); }, 60000));
        // What the worker queued for the GUI thread before it got here.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Sets the controller's account and registers the same one with the fake service, so the
    // service accepts the sign-in.
    void signIn() {
        controller->setAccount(QStringLiteral("alice"), QStringLiteral("secret"));
        controller->setDisplayName(QStringLiteral("Alice"));
        service.addAccount(QStringLiteral("alice"), QStringLiteral("secret"));
    }
    // Asks the store for the list and waits up to 30 s until the store reports it loaded.
    void loadProfiles() {
        store().loadProfiles();
        ASSERT_TRUE(serveEventsUntil([this] { return store().isProfileLoaded(); }, 30000));
    }
    // Collects the first argument of each notificatorShown emission, in emission order, since the
    // spy was last reset.
    QStringList notices() const {
        QStringList shown;
        for (const QList<QVariant>& call : *noticeSpy)
            shown << call.at(0).toString();
        return shown;
    }
    // Signed in, the session communicator busy joining.
    void joiningWithNoticesWatched() {
        signIn();
        rememberDirect();
        watchNotices();
        controller->getSessionCommunicator().joinSession(QStringLiteral("alice"),
                                                         QStringLiteral("555666777"), QString(),
                                                         QStringLiteral("Alice"), false);
    }
    // Replacing the spy drops earlier emissions, so only notices after this call are counted.
    void watchNotices() {
        noticeSpy.reset(new QSignalSpy(&controller->getTrayManager(),
                                       &TrayManager::notificatorShown));
    }

    // Records each proxy check and its thread. `works` decides each check's result; tests replace
    // it.
    RecordingValidator validator;
    // Serves profiles and features on the fake service; tests set them before `loadProfiles`.
    CatalogueService catalogue{service};
    QSharedPointer<SessionWorkerThreadController> workers;
    std::unique_ptr<QSignalSpy> noticeSpy;
    // Captures the program's log lines; the tests count or search them for markers such as "START
    // SESSION".
    LogCapture log;
};

TEST_F(SessionWorkerTest, ThreadStartsOnceAndRequestsQueuedBeforeRunInOrder) {
    QStringList ran;
    const Qt::HANDLE gui = QThread::currentThreadId();
    // Starts true and is ANDed on every run, so a single run on the GUI thread leaves it false.
    std::atomic<bool> offGui{true};
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(
            worker(),
            [&ran, &offGui, gui, i] {
                offGui = offGui && QThread::currentThreadId() != gui;
                ran << QString::number(i);
            },
            Qt::QueuedConnection);
    // Gives 100 ms of events with a predicate that never holds. The queued requests would have run
    // in that time if the thread were already running.
    serveEventsUntil([] { return false; }, 100);
    EXPECT_TRUE(ran.isEmpty());
    workers->start();
    // A second start must not start a second thread; the log count of "Started thread" below stays
    // at 1.
    workers->start();
    drain();
    EXPECT_EQ(ran, QStringList({"0", "1", "2"}));
    EXPECT_TRUE(offGui.load());
    EXPECT_EQ(log.count(QStringLiteral("SessionWorkerThread: Started thread")), 1);
    workers->stop(true);
    // stop(true) returns only after the thread finished, so the "Finished thread" line is already
    // logged.
    EXPECT_EQ(log.count(QStringLiteral("SessionWorkerThread: Finished thread")), 1);
}

TEST_F(SessionWorkerTest, StopWithoutWaitReturnsAtOnceAndWithWaitAfterTheRunningSlot) {
    workers->start();
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> queuedRan{false};
    QMetaObject::invokeMethod(
        worker(),
        [&] {
            inside = true;
            // Keeps the worker busy inside this slot until the releaser sets `release`.
            while (!release)
                QThread::msleep(5);
            finished = true;
        },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(worker(), [&] { queuedRan = true; }, Qt::QueuedConnection);
    // Waits until the slot has begun, so stop(false) arrives while it runs.
    ASSERT_TRUE(serveEventsUntil([&] { return inside.load(); }));
    workers->stop(false);
    EXPECT_FALSE(finished.load());
    EXPECT_TRUE(workers->getThread().isRunning());
    // The stop flag is set, but nothing interrupts the running slot.
    EXPECT_THROW(worker()->checkStopSignal(), ThreadStopException);
    // Release comes from another thread, 50 ms later, because stop(true) below blocks this thread
    // until the running slot returns.
    std::thread releaser([&] {
        QThread::msleep(50);
        release = true;
    });
    workers->stop(true);
    EXPECT_TRUE(finished.load());
    EXPECT_FALSE(workers->getThread().isRunning());
    releaser.join();
    // A request still queued at the stop is not run.
    EXPECT_FALSE(queuedRan.load());
}

// Stopping a worker whose thread never started leaves the stop flag down and logs no finish. Both
// the waiting and the non-waiting stop are tried.
TEST_F(SessionWorkerTest, StopOfAThreadThatNeverRanDoesNothing) {
    workers->stop(true);
    workers->stop(false);
    EXPECT_NO_THROW(worker()->checkStopSignal());
    EXPECT_FALSE(log.contains(QStringLiteral("SessionWorkerThread: Finished thread")));
}

// Without signIn there is no user name. Both scheduled-start slots refuse before any connection
// search, with one permission notice each.
TEST_F(SessionWorkerTest, ScheduledStartWithoutAUserNameGivesThePermissionNoticeFirst) {
    watchNotices();
    workers->start();
    QSignalSpy closed(worker(), &SessionWorkerThread::closeSchedulerSessionsList);
    // onStartTodaySession takes an extra leading int; otherwise both slots get the same key,
    // password, name, call text and flag.
    for (const char* slot : {"onStartSessionScheduled", "onStartTodaySession"}) {
        if (QByteArray(slot) == "onStartSessionScheduled")
            request(slot, Q_ARG(QString, "1"), Q_ARG(QString, "p"), Q_ARG(QString, "n"),
                    Q_ARG(QString, "call"), Q_ARG(bool, true));
        else
            request(slot, Q_ARG(int, 1), Q_ARG(QString, "1"), Q_ARG(QString, "p"),
                    Q_ARG(QString, "n"), Q_ARG(QString, "call"), Q_ARG(bool, true));
    }
    drain();
    EXPECT_EQ(notices(), QStringList({kNoPermission, kNoPermission}));
    // Nothing searched for a connection, nothing was started.
    EXPECT_TRUE(validator.calls().isEmpty());
    EXPECT_FALSE(log.contains(QStringLiteral("Vesk::getLastWorkingConnectionConfiguration")));
    EXPECT_FALSE(log.contains(QStringLiteral("START SESSION")));
    EXPECT_EQ(closed.count(), 0);
    // The display name was filled before the test.
    EXPECT_FALSE(controller->getDisplayName().isEmpty());
}

// The validator refuses every way and the last connection is marked invalid, so the search for a
// working configuration finds nothing.
TEST_F(SessionWorkerTest, NoWorkingConfigurationGivesTheConnectionNotice) {
    signIn();
    watchNotices();
    validator.works = [](const ProxyInfo&) { return false; };
    controller->setLastConnectionValid(false);
    workers->start();
    request("onStartSessionScheduled", Q_ARG(QString, "1"), Q_ARG(QString, "p"),
            Q_ARG(QString, "n"), Q_ARG(QString, "call"), Q_ARG(bool, true));
    // A use-profile start and a join by key end in the same connection notice, one per request, in
    // request order.
    request("onStartSessionUseProfile", Q_ARG(bool, false));
    request("onJoinSessionKey", Q_ARG(QString, "1"), Q_ARG(QString, "p"), Q_ARG(QString, "n"));
    drain();
    EXPECT_EQ(notices(), QStringList({kNoConnection, kNoConnection, kNoConnection}));
    // Proves the refusal came after a real search: the validator was consulted.
    EXPECT_FALSE(validator.calls().isEmpty());
    EXPECT_FALSE(log.contains(QStringLiteral("START SESSION")));
}

namespace {

// The stored language, applied once the program's event loop runs.
class GermanBusy : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "SessionWorkerThread") == 0 && kBusy == QLatin1String(source)
                   ? QStringLiteral("Vorherige Sitzung noch verbunden.")
                   : QString();
    }
};

} // namespace

// The notice's text is composed on the worker before the translator exists, yet the German text
// must be shown. The wording is taken when the GUI thread handles the notice.
TEST_F(SessionWorkerTest, ANoticeComposedBeforeTheLanguageAppliesIsShownInIt) {
    joiningWithNoticesWatched();
    workers->start();
    // A start option joins at once: the worker refuses before the GUI thread has applied the
    // stored language, which it does before it shows the notice.
    request("onJoinSessionKey", Q_ARG(QString, "1"), Q_ARG(QString, "p"), Q_ARG(QString, "n"));
    std::atomic<bool> reached{false};
    QMetaObject::invokeMethod(worker(), [&reached] { reached = true; }, Qt::QueuedConnection);
    // Sleeps instead of serving events, so the notice the worker queued stays undelivered on the
    // GUI thread until the translator is installed. The limit is about 60 s in 1 ms steps.
    for (int i = 0; i < 60000 && !reached.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(reached.load());
    GermanBusy german;
    QCoreApplication::installTranslator(&german);
    // The queued notice is handled here, while the German translator is installed.
    drain();
    // Removed before `german` goes out of scope at the end of the test.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(notices(), QStringList({QStringLiteral("Vorherige Sitzung noch verbunden.")}));
}

TEST_F(SessionWorkerTest, AStartWhileJoiningSaysSoAndChangesNothing) {
    joiningWithNoticesWatched();
    // 3 is the joining state that joiningWithNoticesWatched produces; the same value must still
    // hold after the refused requests.
    ASSERT_EQ(controller->getSessionCommunicator().getConnectionState(), 3);
    QSignalSpy loading(worker(), &SessionWorkerThread::panelStartStateSessionLoading);
    QSignalSpy closed(worker(), &SessionWorkerThread::closeSchedulerSessionsList);
    workers->start();
    // The tray menu's create entry.
    request("onStartSessionUseProfile", Q_ARG(bool, true));
    request("onStartSessionScheduled", Q_ARG(QString, "1"), Q_ARG(QString, "p"),
            Q_ARG(QString, "n"), Q_ARG(QString, "call"), Q_ARG(bool, true));
    request("onJoinSessionKey", Q_ARG(QString, "1"), Q_ARG(QString, "p"), Q_ARG(QString, "n"));
    // A start through the key slot has no notice of its own: the create ignores it.
    request("onStartSessionKey", Q_ARG(QString, "1"), Q_ARG(QString, "p"), Q_ARG(QString, "n"),
            Q_ARG(bool, false));
    drain();
    // Four requests give three notices, because the key-slot start gives none of its own.
    EXPECT_EQ(notices(), QStringList({kBusy, kBusy, kBusy}));
    EXPECT_EQ(controller->getSessionCommunicator().getConnectionState(), 3);
    // No loading panel, no closed scheduler list, no start and no clear: the joining session is
    // left exactly as it was.
    EXPECT_EQ(loading.count(), 0);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_FALSE(log.contains(QStringLiteral("START SESSION")));
    EXPECT_FALSE(log.contains(QStringLiteral("clearSession")));
}

// Profile 7 is the standard profile, and its options ask for a session password.
TEST_F(SessionWorkerTest, UseProfileWithAPasswordProfileAsksForThePassword) {
    signIn();
    rememberDirect();
    CatalogueService::Profile profile;
    profile.id = 7;
    profile.name = QStringLiteral("Locked");
    profile.standard = true;
    profile.options = "<options><ProfileConfigurationPreferences><SessionPassword>yes"
                      "</SessionPassword></ProfileConfigurationPreferences></options>";
    catalogue.setProfiles({profile});
    loadProfiles();
    QSignalSpy password(worker(), &SessionWorkerThread::panelStartStateSessionSetPassword);
    QSignalSpy loading(worker(), &SessionWorkerThread::panelStartStateSessionLoading);
    workers->start();
    request("onStartSessionUseProfile", Q_ARG(bool, true));
    drain();
    // A password profile asks for the password and does not start: no loading panel and no START
    // SESSION line, yet profile 7 is already selected.
    EXPECT_EQ(password.count(), 1);
    EXPECT_EQ(loading.count(), 0);
    EXPECT_EQ(store().getSelectedProfileID(), 7);
    EXPECT_FALSE(log.contains(QStringLiteral("START SESSION")));
}

TEST_F(SessionWorkerTest, UseProfileWithoutAnyProfileStartsWithTheStoredArguments) {
    signIn();
    rememberDirect();
    // The stored preferred key 424242424 is what the START SESSION line must show.
    store().setAppSetting(QStringLiteral("USE_PREFERRED_SESSION_KEY"), true, QString());
    store().setAppSetting(QStringLiteral("PREFERRED_SESSION_KEY"), QStringLiteral("424242424"),
                          QString());
    // The service never answers the profile list.
    ASSERT_FALSE(store().isProfileLoaded());
    watchNotices();
    QSignalSpy password(worker(), &SessionWorkerThread::panelStartStateSessionSetPassword);
    QSignalSpy loading(worker(), &SessionWorkerThread::panelStartStateSessionLoading);
    workers->start();
    request("onStartSessionUseProfile", Q_ARG(bool, false));
    drain();
    EXPECT_EQ(password.count(), 0);
    // The loading panel is shown once, even though the start then fails for lack of a profile.
    EXPECT_EQ(loading.count(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("-------- START SESSION: 424242424")));
    // The wait ended at its limit and the create went on with what there was.
    EXPECT_TRUE(log.contains(QStringLiteral("Waited Profiles Status: Not Loaded!")));
    // No profile and no account panel: the user hears why nothing starts, once.
    EXPECT_EQ(notices(), QStringList({kCannotStart}));
    // The start that found no profile leaves the communicator at state 0.
    EXPECT_EQ(controller->getSessionCommunicator().getConnectionState(), 0);
}

// A free-account start has no account name; the profile list is reloaded under the partner id
// "dovix" before the use-profile step runs.
TEST_F(SessionWorkerTest, FreeAccountStartReloadsTheListUnderThePartnerIdFirst) {
    signIn();
    rememberDirect();
    // The create waits for the reloaded list on its condition, however slow the machine.
    Vesk::setProfileWaitLimit(60000);
    workers->start();
    request("onStartSessionFreeAccount");
    drain();
    EXPECT_TRUE(controller->getAccountUserName().isEmpty());
    ASSERT_TRUE(store().isProfileLoaded());
    const auto requests = catalogue.requests();
    ASSERT_FALSE(requests.empty());
    // The last catalogue request is the reload, and its uid field decodes to the partner id.
    EXPECT_EQ(Text::decode(QString::fromStdString(requests.back().field("uid"))),
              QStringLiteral("dovix"));
    // The use-profile step ran after the list had arrived.
    EXPECT_TRUE(log.contains(QStringLiteral("-------- START SESSION")));
    // Finds the first "Loaded" and the first "START SESSION" log line. Each index stays -1 when
    // its line is missing, and a missing start also fails the EXPECT_LT, since -1 is below any
    // index found.
    const QStringList all = log.messages();
    int listed = -1;
    int started = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (listed < 0 && all[i].contains(QStringLiteral("Waited Profiles Status: Loaded")))
            listed = i;
        if (started < 0 && all[i].contains(QStringLiteral("-------- START SESSION")))
            started = i;
    }
    EXPECT_GE(listed, 0);
    EXPECT_LT(listed, started);
}

// Creating through the worker, the web service's lookup and the loopback session server.
class SessionCreateTest : public SessionWorkerTest {
protected:
    void SetUp() override {
        SessionWorkerTest::SetUp();
        startSessionThread();
        // As the controller's initialisation starts them: attaching the viewer side waits for
        // its channels to take the start.
        controller->getViewerCommunicator().start();
        rememberDirect();
    }
    void TearDown() override {
        // The session's thread ends first, so that nothing tells the viewer side of the leave
        // while its channels stop.
        AppExitThread::stopWithin(controller->getSessionCommunicator(), "SessionCommunicator");
        controller->getViewerCommunicator().stop(true);
        SessionWorkerTest::TearDown();
    }
    // One standard profile, id 1, with the given viewing direction. Tests call loadProfiles
    // afterwards, or deliberately leave the list unloaded.
    void useDirection(int direction) {
        CatalogueService::Profile profile;
        profile.id = 1;
        profile.name = QStringLiteral("Standard");
        profile.standard = true;
        profile.viewingDirection = direction;
        catalogue.setProfiles({profile});
    }
    // Creates through the key slot with an empty password; the name "ignored" is dropped, since
    // the screen name becomes the display name.
    void createThroughKeySlot(const QString& key, bool strict) {
        workers->start();
        request("onStartSessionKey", Q_ARG(QString, key), Q_ARG(QString, QString()),
                Q_ARG(QString, QStringLiteral("ignored")), Q_ARG(bool, strict));
        drain();
    }
    // True once the session communicator reaches CS_RELAY within 30 s; the create tests treat that
    // as a session created.
    bool relaying() {
        return serveEventsUntil(
            [this] {
                return controller->getSessionCommunicator().getConnectionState() ==
                       SessionCommunicator::CS_RELAY;
            },
            30000);
    }
    // The real validator, and the user's own proxy as chosen on the settings page: `type` on
    // 127.0.0.1 at `port`.
    void useRealValidatorWithProxy(ProxyInfo::ProxyType type, quint16 port) {
        // nullptr puts the real validator back. The proxy settings below go into the last-config
        // group that the real validation reads.
        ProxyManager::Instance()->setValidatorForTests(nullptr);
        controller->connectProxyHandling();
        using AP = ConfigurationManager::ApplicationSettings;
        const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
        store().setAppSetting(AP::ITEM_WEB_PROXY_TYPE, int(type), group);
        store().setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_MANUAL), group);
        store().setAppSetting(AP::ITEM_WEB_PROXY_HOST, QStringLiteral("127.0.0.1"), group);
        store().setAppSetting(AP::ITEM_WEB_PROXY_PORT, int(port), group);
    }
    // Returns the first CREATE_SESSION lookup request, or a default Request whose empty cmd makes
    // `ASSERT_EQ(create.cmd, ...)` fail when no create was sent.
    LookupService::Request createRequest() const {
        for (const auto& r : lookup.requests())
            if (r.cmd == "CREATE_SESSION")
                return r;
        return {};
    }

    SessionServer server;
    LookupService lookup{service, server};
};

// With no account signed in, the create goes out under the partner id "dovix". Direction 0 makes
// the controller the presenter.
TEST_F(SessionCreateTest, WithoutAnAccountDirectionZeroCreatesUnderThePartnerIdAsPresenter) {
    useDirection(0);
    loadProfiles();
    QSignalSpy joinHidden(controller.data(), &Vesk::joinPanelHide);
    QSignalSpy starting(controller.data(), &Vesk::setPanelStartSessionStarting);
    QSignalSpy cleared(controller.data(), &Vesk::clearSessionPanels);
    QSignalSpy refreshed(&controller->getTrayManager(), &TrayManager::iconAndTooltipRefreshed);
    createThroughKeySlot(QStringLiteral("123456789"), true);
    ASSERT_TRUE(relaying());
    const LookupService::Request create = createRequest();
    ASSERT_EQ(create.cmd, "CREATE_SESSION");
    EXPECT_EQ(Text::decode(QString::fromStdString(create.field("username"))),
              QStringLiteral("dovix"));
    EXPECT_EQ(Text::decode(QString::fromStdString(create.field("session_key"))),
              QStringLiteral("123456789"));
    // strict_key is compared in the text form Convert::bool2str gives for true.
    EXPECT_EQ(create.field("strict_key"), std::string(Convert::bool2str(true).c_str()));
    SessionCommunicator& session = controller->getSessionCommunicator();
    EXPECT_TRUE(session.organizer.load());
    // Direction 0 attaches the presenter side (the provider communicator) as the session's
    // listener. The viewer cases below attach the viewer communicator instead.
    EXPECT_EQ(session.getEventListener(),
              static_cast<ISessionEventListener*>(&controller->getProviderCommunicator()));
    EXPECT_TRUE(controller->isPresenting());
    EXPECT_FALSE(controller->isViewing());
    EXPECT_TRUE(controller->isSessionCreator());
    EXPECT_FALSE(controller->isJoined());
    EXPECT_TRUE(controller->isPresenterAnnouncement());
    EXPECT_EQ(log.count(QStringLiteral("-------- START SESSION: 123456789")), 1);
    // The list was there already: no wait, so no line about it.
    EXPECT_FALSE(log.contains(QStringLiteral("Waited Profiles Status")));
    EXPECT_EQ(joinHidden.count(), 1);
    EXPECT_EQ(starting.count(), 1);
    ASSERT_EQ(cleared.count(), 1);
    // At a create, clearSessionPanels is emitted once, with true. The clear tests below see false.
    EXPECT_TRUE(cleared.at(0).at(0).toBool());
    // The tray refreshes its icon and tooltip at least twice during the create.
    EXPECT_TRUE(serveEventsUntil([&] { return refreshed.count() >= 2; }));
    // The screen name always becomes the display name.
    EXPECT_EQ(controller->getCurrentScreenName(), controller->getDisplayName());
    EXPECT_EQ(controller->getCurrentSessionKey(), QStringLiteral("123456789"));
}

// The scheduled start's final flag (true) travels as strict_key true. Its call text "dial 0800"
// becomes the controller's call information.
TEST_F(SessionCreateTest, ScheduledStartHandsTheCallInformationFlagOnAsStrictKey) {
    signIn();
    useDirection(0);
    loadProfiles();
    workers->start();
    request("onStartSessionScheduled", Q_ARG(QString, QStringLiteral("222333444")),
            Q_ARG(QString, QString()), Q_ARG(QString, QStringLiteral("n")),
            Q_ARG(QString, QStringLiteral("dial 0800")), Q_ARG(bool, true));
    drain();
    ASSERT_TRUE(relaying());
    const LookupService::Request create = createRequest();
    EXPECT_EQ(create.field("strict_key"), std::string(Convert::bool2str(true).c_str()));
    // Signed in, so the create goes under "alice" rather than the partner id.
    EXPECT_EQ(Text::decode(QString::fromStdString(create.field("username"))),
              QStringLiteral("alice"));
    EXPECT_EQ(controller->getConferenceCallInfo(), QStringLiteral("dial 0800"));
}

// With the flag false, strict_key is false and the call information is cleared. The text "dial
// 0800" is passed and "old" was stored before, yet both are dropped.
TEST_F(SessionCreateTest, ScheduledStartWithoutCallInformationIsNotStrictAndHasNoCallText) {
    signIn();
    useDirection(0);
    loadProfiles();
    controller->setConferenceCallInfo(QStringLiteral("old"));
    workers->start();
    request("onStartTodaySession", Q_ARG(int, 1), Q_ARG(QString, QStringLiteral("222333444")),
            Q_ARG(QString, QString()), Q_ARG(QString, QStringLiteral("n")),
            Q_ARG(QString, QStringLiteral("dial 0800")), Q_ARG(bool, false));
    QSignalSpy schedulerHidden(worker(), &SessionWorkerThread::panelSchedulerHide);
    drain();
    ASSERT_TRUE(relaying());
    EXPECT_EQ(createRequest().field("strict_key"), std::string(Convert::bool2str(false).c_str()));
    EXPECT_TRUE(controller->getConferenceCallInfo().isEmpty());
    EXPECT_EQ(schedulerHidden.count(), 1);
    // The scheduled start selects the loaded standard profile, id 1.
    EXPECT_EQ(store().getSelectedProfileID(), 1);
}

TEST_F(SessionCreateTest, StoredPasswordAndKeyReplaceTheRequestsAndShowParticipantsReachesTheSession) {
    useDirection(0);
    loadProfiles();
    store().setAppSetting(QStringLiteral("USE_SESSION_PASSWORD"), true, QString());
    store().setAppSetting(QStringLiteral("SESSION_PASSWORD"), QStringLiteral("stored"), QString());
    store().setAppSetting(QStringLiteral("USE_PREFERRED_SESSION_KEY"), true, QString());
    store().setAppSetting(QStringLiteral("PREFERRED_SESSION_KEY"), QStringLiteral("987654321"),
                          QString());
    store().setAppSetting(QStringLiteral("SHOW_PARTICIPANTS"), false, QString());
    // The key 111111111 passed here is replaced by the stored preferred key 987654321, and the
    // empty password by "stored".
    createThroughKeySlot(QStringLiteral("111111111"), false);
    ASSERT_TRUE(relaying());
    const LookupService::Request create = createRequest();
    EXPECT_EQ(Text::decode(QString::fromStdString(create.field("session_key"))),
              QStringLiteral("987654321"));
    EXPECT_EQ(Text::decode(QString::fromStdString(create.field("session_password"))),
              QStringLiteral("stored"));
    // Show-participants off travels as "0" and is applied to the session communicator as well.
    EXPECT_EQ(create.field("show_participants"), "0");
    EXPECT_FALSE(controller->getSessionCommunicator().getShowParticipants());
    EXPECT_EQ(controller->getCurrentSessionPassword(), QStringLiteral("stored"));
}

TEST_F(SessionCreateTest, ACreateWhileTheStateIsNotIdleSendsNothing) {
    useDirection(0);
    loadProfiles();
    // A join leaves the communicator out of its idle state. createSession, called directly on the
    // GUI thread, must then send nothing and must not clear the joining session.
    controller->getSessionCommunicator().joinSession(QString(), QStringLiteral("555666777"),
                                                     QString(), QStringLiteral("A"), false);
    QString key = QStringLiteral("123456789");
    QString password;
    QString name;
    controller->createSession(key, password, name, false);
    // Waits 500 ms with events served, so a create sent in that time would be counted.
    serveEventsUntil([] { return false; }, 500);
    EXPECT_EQ(lookup.count("CREATE_SESSION"), 0);
    EXPECT_FALSE(log.contains(QStringLiteral("START SESSION")));
    EXPECT_FALSE(log.contains(QStringLiteral("clearSession")));
}

// Direction 3 with no start-session panel registered: one notice, no lookup, the state left at 0
// and direction 3 kept.
TEST_F(SessionCreateTest, ViewingDirectionThreeWithoutTheStartPageSaysSoOnceAndSendsNothing) {
    useDirection(3);
    loadProfiles();
    watchNotices();
    createThroughKeySlot(QStringLiteral("123456789"), false);
    ASSERT_TRUE(serveEventsUntil([this] { return !notices().isEmpty(); }));
    // Keeps serving 200 ms after the first notice, so a second notice would be caught.
    serveEventsUntil([] { return false; }, 200);
    EXPECT_EQ(notices(), QStringList({kCannotStart}));
    EXPECT_EQ(lookup.count("CREATE_SESSION"), 0);
    EXPECT_EQ(controller->getSessionCommunicator().getConnectionState(), 0);
    EXPECT_EQ(controller->getViewingDirection(), 3);
}

// Direction 3 with the start panel registered: the panel's viewing-direction page asks, and only
// its OK creates the session.
TEST_F(SessionCreateTest, ViewingDirectionThreeAsksOnTheStartPageWhoseChoiceCreatesTheSession) {
    QSharedPointer<StartSessionPanel> start =
        Application::registerStartSessionPanel(*MainWindow::Instance());
    useDirection(3);
    loadProfiles();
    createThroughKeySlot(QStringLiteral("123456789"), false);
    ASSERT_TRUE(serveEventsUntil([&] {
        return start->getWidgetState() == StartSessionPanel::ViewingDirection &&
               start->viewingDirectionPage() && start->isVisible();
    }));
    StartSessionViewingDirectionWidget* page = start->viewingDirectionPage();
    QString key, password, name;
    // The page carries the key of the pending create; nothing has been sent to the lookup yet.
    page->getSessionParameters(key, password, name);
    EXPECT_EQ(key, QStringLiteral("123456789"));
    EXPECT_EQ(lookup.count("CREATE_SESSION"), 0);

    // View & Control: the worker creates the session with that direction.
    page->findChild<QRadioButton*>(QStringLiteral("m_rbViewAndControl"))->setChecked(true);
    page->findChild<QPushButton*>(QStringLiteral("m_btnOK"))->click();
    ASSERT_TRUE(relaying());
    EXPECT_EQ(createRequest().cmd, "CREATE_SESSION");
    EXPECT_EQ(controller->getViewingDirection(), 2);
    start->hidePanel();
}

// One row of the narrowing: the switch, its rule and the service's name of its permission.
struct PermissionRow {
    const char* permission;
    // When true the switch keeps its prior value only if granted (before AND granted). When false
    // it simply becomes whether the permission is granted.
    bool both;
    // Read and write the one SessionSettings switch this row covers.
    std::function<bool(SessionSettings&)> get;
    std::function<void(SessionSettings&, bool)> set;
};

// Builds a row whose lambdas call `getter` and `setter` on `s.part()`, so each table line names
// only the part and its two accessors.
#define ROW(name, both, part, getter, setter)                                                    \
    PermissionRow {                                                                             \
        name, both, [](SessionSettings& s) { return s.part()->getter(); },                      \
            [](SessionSettings& s, bool on) { s.part()->setter(on); }                           \
    }

TEST_F(SessionWorkerTest, PermissionsNarrowOrSetEverySessionSwitch) {
    const PermissionRow rows[] = {
        ROW("file_transfer", true, getPresenterFeatures, isFileTransferAllowed, setFileTransferIsAllowed),
        ROW("whiteboard", true, getPresenterFeatures, isWhiteboardAllowed, setWhiteboardIsAllowed),
        ROW("record", true, getPresenterFeatures, isRecordingAllowed, setRecordingIsAllowed),
        ROW("chat", true, getPresenterFeatures, isChatAllowed, setChatIsAllowed),
        ROW("file_transfer", true, getViewerFeatures, isFileTransferAllowed, setFileTransferIsAllowed),
        ROW("record", true, getViewerFeatures, isRecordingAllowed, setRecordingIsAllowed),
        ROW("pointer", true, getViewerFeatures, isPointerAllowed, setPointerIsAllowed),
        ROW("remote_keyboard_combinations", false, getViewerFeatures, isRemoteKeysAllowed, setRemoteKeysIsAllowed),
        ROW("hide_free_version_notification", false, getFreeVersionPreferences, hideFreeVersionNotification, setHideFreeVersionNotification),
        ROW("hide_account_registration_window", false, getFreeVersionPreferences, hideAccountRegistrationWindow, setHideAccountRegistrationWindow),
        ROW("remote_control", false, getUserFeatures, isRemoteControlEnabled, setRemoteControlEnabled),
        ROW("change_presenter", false, getUserFeatures, isSwitchPresenterEnabled, setSwitchPresenterEnabled),
        ROW("pause", false, getUserFeatures, isPauseEnabled, setPauseEnabled),
        ROW("lock", false, getUserFeatures, isLockSessionEnabled, setLockSessionEnabled),
        ROW("send_url", false, getUserFeatures, isURLPushEnabled, setURLPushEnabled),
        ROW("status_signs", false, getUserFeatures, isStatusSignalsEnabled, setStatusSignalsEnabled),
        ROW("file_transfer", false, getUserFeatures, isFileTransferEnabled, setFileTransferEnabled),
        ROW("whiteboard", false, getUserFeatures, isWhiteboardEnabled, setWhiteboardEnabled),
        ROW("record", false, getUserFeatures, isRecordingEnabled, setRecordingEnabled),
        ROW("chat", false, getUserFeatures, isChatEnabled, setChatEnabled),
        ROW("pointer", false, getUserFeatures, isPointerEnabled, setPointerEnabled),
        ROW("application_selection", false, getUserFeatures, isApplicationSelectionEnabled, setApplicationSelectionEnabled),
        ROW("integrated_voip_service", false, getUserFeatures, isVoipEnabled, setVoipEnabled),
        ROW("integration_phone_service", false, getUserFeatures, isTelcoEnabled, setTelcoEnabled),
    };
    // 24 rows; a dropped or added row fails here instead of silently shrinking the coverage.
    ASSERT_EQ(sizeof(rows) / sizeof(rows[0]), 24u);
    SessionSettings& settings = controller->getSessionSettings();
    for (const PermissionRow& row : rows) {
        for (bool granted : {true, false}) {
            // Only this row's permission differs: every other one is granted.
            std::vector<std::pair<QString, QString>> features;
            // Every feature name gets an empty value. When not granted, the row's name is left
            // out, and that removes it for every row sharing the name, such as the three
            // "file_transfer" rows.
            for (const char* name : Permissions::featureNames)
                if (granted || QLatin1String(name) != QLatin1String(row.permission))
                    features.emplace_back(QString::fromLatin1(name), QString());
            catalogue.setFeatures(features);
            // Marked not loaded, so loadProfiles waits for a fresh load that carries the new
            // feature list.
            store().markProfileListNotLoaded();
            loadProfiles();
            for (bool before : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1 granted %2 before %3")
                                 .arg(QLatin1String(row.permission))
                                 .arg(granted)
                                 .arg(before)
                                 .toStdString());
                row.set(settings, before);
                controller->applyPermissionsToSessionSettings();
                // For example, the presenter chat row (both): before true and granted false gives
                // false. The user chat row (not both): before false and granted true gives true.
                EXPECT_EQ(row.get(settings), row.both ? before && granted : granted);
            }
        }
    }
}

#undef ROW

} // namespace

// No way works until the user names a proxy: the worker's create asks for the failure dialog
// from its own thread and waits; the user picks "Use a proxy server", HTTPS, tinyproxy's address
// and port and presses OK; the next pass validates that choice and the session is created
// through tinyproxy.
TEST_F(SessionCreateTest, AProxyTypedIntoTheFailureDialogCarriesTheSession) {
    // Skipped where tinyproxy is absent, since the session must really pass through it.
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startTinyproxy()) << proxy.diagnostics().toStdString();
    const quint16 port = proxy.port();
    useDirection(0);
    loadProfiles();
    validator.works = [port](const ProxyInfo& p) {
        return p.type == ProxyInfo::PT_HTTPS && p.host == QLatin1String("127.0.0.1") &&
               p.port == port;
    };
    // BlockingQueuedConnection makes the worker, which emits the request, wait until the GUI
    // thread's slot has shown the dialog and returned.
    QObject::connect(controller.data(), &Vesk::connectionFailureDialog, controller.data(),
                     &Vesk::onConnectionFailureDialog, Qt::BlockingQueuedConnection);
    std::atomic<int> shown{0};
    std::atomic<bool> askedByTheWorker{false};
    MessagePrompt::setDialogHook([&](QDialog& d) {
        // Any other dialog is rejected, so only the failure dialog is answered.
        if (d.objectName() != QLatin1String("ConnectionFailureNotificationDialog")) {
            d.reject();
            return;
        }
        ++shown;
        // Asked by the worker's create, which validated off the GUI thread and now waits.
        const QList<RecordingValidator::Call> calls = validator.calls();
        // The hook runs on the GUI thread, so a last validator call made on another thread shows
        // the question came from the worker's search.
        askedByTheWorker = !calls.isEmpty() && calls.last().thread != QThread::currentThreadId();
        d.findChild<QRadioButton*>(QStringLiteral("m_radioButtonUseManualProxy"))->setChecked(true);
        d.findChild<QComboBox*>(QStringLiteral("m_comboProxyType"))->setCurrentIndex(2);
        d.findChild<QLineEdit*>(QStringLiteral("m_editProxyAddress"))
            ->setText(QStringLiteral("127.0.0.1"));
        d.findChild<QLineEdit*>(QStringLiteral("m_editProxyPort"))->setText(QString::number(port));
        d.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    });
    // Earlier checks, such as those during loading, are forgotten, so `tried` below reflects this
    // create.
    validator.clear();
    createThroughKeySlot(QStringLiteral("123456789"), true);
    ASSERT_TRUE(relaying()) << log.messages().join('\n').toStdString();
    // Exactly one dialog: the typed proxy worked on the next pass.
    EXPECT_EQ(shown.load(), 1);
    EXPECT_TRUE(askedByTheWorker.load());
    const QSharedPointer<ProxyInfo> chosen = store().getProxyInfo();
    EXPECT_EQ(chosen->type, ProxyInfo::PT_HTTPS);
    EXPECT_EQ(chosen->source, ProxyInfo::PS_MANUAL);
    EXPECT_EQ(chosen->host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(chosen->port, port);
    // Choosing a proxy in the dialog clears both the connection and the authentication blacklists.
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyValidate::onClearProxyBlacklists()")));
    EXPECT_TRUE(validator.getConnectionBlacklist().isEmpty());
    EXPECT_TRUE(validator.getAuthenticationBlacklist().isEmpty());
    EXPECT_TRUE(validator.tried().contains(RecordingValidator::describe(
        ProxyInfo(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, QStringLiteral("127.0.0.1"), port,
                  QString(), QString(), QString(), QString()))))
        << validator.tried().join(' ').toStdString();
    const SessionServer::Participant organizer =
        server.participant(controller->getSessionCommunicator().partyId);
    // The session server saw both of the organizer's channels arrive through an HTTPS proxy.
    EXPECT_EQ(organizer.proxyType[SessionServer::CONTROL], ProxyInfo::PT_HTTPS);
    EXPECT_EQ(organizer.proxyType[SessionServer::SCREEN], ProxyInfo::PT_HTTPS);
}

// The stored proxy of the user's is tinyproxy with Basic authentication: the real validator's
// credential question, asked on the worker's thread, reaches the dialog through the controller's
// event; the typed answer gets the session created through the proxy.
TEST_F(SessionCreateTest, ACredentialQuestionAnsweredInTheDialogCarriesTheSessionThroughTheProxy) {
    // Skipped where tinyproxy is absent; here tinyproxy demands the user alice with password
    // s3cret.
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startTinyproxy(QStringLiteral("alice"), QStringLiteral("s3cret")))
        << proxy.diagnostics().toStdString();
    useDirection(0);
    loadProfiles();
    // The real validator, with the stored manual HTTPS proxy, is what raises the credential
    // question.
    useRealValidatorWithProxy(ProxyInfo::PT_HTTPS, proxy.port());
    // Where the validator asks, and where the dialog shows.
    std::atomic<int> askedOffTheGuiThread{0};
    QObject listening;
    // A direct connection runs the lambda on the emitting thread, so it can record whether each
    // question was asked off the GUI thread.
    QObject::connect(
        &ProxyManager::Instance()->getProxyValidate(),
        QOverload<QString, quint16, ProxyInfo::ProxyType, char*, int, char*, int, char*, int>::of(
            &ProxyValidate::askProxyAuthenticationInfo),
        &listening,
        [&](QString, quint16, ProxyInfo::ProxyType, char*, int, char*, int, char*, int) {
            // Adds 1 for each question asked off the GUI thread.
            askedOffTheGuiThread += QThread::currentThread() != qApp->thread();
        },
        Qt::DirectConnection);
    std::atomic<int> asked{0};
    std::atomic<bool> shownOnTheGuiThread{false};
    MessagePrompt::setDialogHook([&](QDialog& d) {
        if (d.objectName() != QLatin1String("ProxyAuthenticationRequestDialog")) {
            d.reject();
            return;
        }
        ++asked;
        shownOnTheGuiThread = QThread::currentThread() == qApp->thread();
        d.findChild<QLineEdit*>(QStringLiteral("m_editProxyUsername"))
            ->setText(QStringLiteral("alice"));
        d.findChild<QLineEdit*>(QStringLiteral("m_editProxyPassword"))
            ->setText(QStringLiteral("s3cret"));
        d.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    });
    createThroughKeySlot(QStringLiteral("123456789"), true);
    ASSERT_TRUE(relaying()) << proxy.diagnostics().toStdString()
                            << log.messages().join('\n').toStdString();
    EXPECT_GE(asked.load(), 1);
    // Every question was asked off the GUI thread, while the dialog itself was shown on it.
    EXPECT_EQ(askedOffTheGuiThread.load(), asked.load());
    EXPECT_TRUE(shownOnTheGuiThread.load());
    const SessionServer::Participant organizer =
        server.participant(controller->getSessionCommunicator().partyId);
    EXPECT_EQ(organizer.proxyType[SessionServer::CONTROL], ProxyInfo::PT_HTTPS);
    // The typed password must appear in no log line.
    for (const QString& line : log.messages())
        EXPECT_FALSE(line.contains(QLatin1String("s3cret"))) << line.toStdString();
}

// The user's own proxy is an HTTP proxy (tinyproxy) that wants a password, and the first answer
// has a typo: the refusal is told and the question comes again. With the right answer the web
// service and the session server are both reached through it, the proxy stays an HTTP proxy in
// the settings (as a restart reads them), and another participant joins through it with the
// credentials that were kept.
TEST_F(SessionCreateTest, AnHttpProxyThatWantsAPasswordCarriesTheSessionAndStaysAsChosen) {
    // Skipped where tinyproxy is absent; here tinyproxy demands the user puser with password
    // ppass.
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startTinyproxy(QStringLiteral("puser"), QStringLiteral("ppass")))
        << proxy.diagnostics().toStdString();
    // A new user: nothing remembered, only the proxy chosen on the settings page.
    ProxyManager::Instance()->m_configurationsPool.clear();
    controller->setLastConnectionValid(false);
    useRealValidatorWithProxy(ProxyInfo::PT_HTTP_WEB, proxy.port());
    watchNotices();
    std::atomic<int> asked{0};
    MessagePrompt::setDialogHook([&](QDialog& d) {
        if (d.objectName() != QLatin1String("ProxyAuthenticationRequestDialog")) {
            d.reject();
            return;
        }
        // The first answer has the typo "ppas"; every later one is correct. The refusal must
        // therefore lead to exactly two questions.
        const int question = ++asked;
        d.findChild<QLineEdit*>(QStringLiteral("m_editProxyUsername"))
            ->setText(QStringLiteral("puser"));
        d.findChild<QLineEdit*>(QStringLiteral("m_editProxyPassword"))
            ->setText(question == 1 ? QStringLiteral("ppas") : QStringLiteral("ppass"));
        d.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    });
    useDirection(0);
    loadProfiles();
    createThroughKeySlot(QStringLiteral("123456789"), true);
    ASSERT_TRUE(relaying()) << proxy.diagnostics().toStdString()
                            << log.messages().join('\n').toStdString();
    EXPECT_EQ(asked.load(), 2) << log.messages().join('\n').toStdString();
    ASSERT_TRUE(serveEventsUntil([&] { return !notices().isEmpty(); }, 10000));
    // The refusal of the typo is told exactly once.
    EXPECT_EQ(notices().count(
                  QStringLiteral("Proxy authentication failed: Username or password is incorrect.")),
              1)
        << notices().join('\n').toStdString();
    // Both channels went through the proxy, which the session tries with CONNECT first.
    const SessionServer::Participant organizer =
        server.participant(controller->getSessionCommunicator().partyId);
    EXPECT_EQ(organizer.proxyType[SessionServer::CONTROL], ProxyInfo::PT_HTTPS);
    EXPECT_EQ(organizer.proxyType[SessionServer::SCREEN], ProxyInfo::PT_HTTPS);
    // tinyproxy's diagnostics must show it opened a connection to the loopback session server's
    // port.
    EXPECT_TRUE(proxy.diagnostics().contains(
        QStringLiteral("opening connection to 127.0.0.1:%1").arg(server.port())))
        << proxy.diagnostics().toStdString();
    // One session on the service, however often the way was looked for.
    int creates = 0;
    // Counts every CREATE_SESSION the lookup got: retries of the way search must not create a
    // second session.
    for (const auto& r : lookup.requests())
        creates += r.cmd == "CREATE_SESSION";
    EXPECT_EQ(creates, 1);
    // What a restart reads: the proxy as chosen, with the answer that worked.
    const QSharedPointer<ProxyInfo> chosen = store().getProxyInfo();
    EXPECT_EQ(chosen->type, ProxyInfo::PT_HTTP_WEB);
    EXPECT_EQ(chosen->source, ProxyInfo::PS_MANUAL);
    EXPECT_EQ(chosen->port, proxy.port());
    // The stored password is the second, correct answer.
    EXPECT_EQ(chosen->password, QStringLiteral("ppass"));
    // "ppas" is a prefix of "ppass", so this one check catches either answer in any log line.
    for (const QString& line : log.messages())
        EXPECT_FALSE(line.contains(QLatin1String("ppas"))) << line.toStdString();

    // Another participant whose remembered way is that proxy with its credentials joins.
    QTemporaryDir peerPool;
    {
        // Writes the peer's pool file inside the block; the pool object is gone before the peer
        // process reads the file.
        ConfigurationsPool pool;
        pool.setFileName(peerPool.filePath(QStringLiteral("connections.ini")));
        pool.add(QSharedPointer<ProxyInfo>::create(
            ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL, QStringLiteral("127.0.0.1"),
            proxy.port(), QStringLiteral("puser"), QStringLiteral("ppass"), QString(), QString()));
        ASSERT_TRUE(pool.save());
    }
    // Counted before the join, so a higher count afterwards shows the peer reached the session
    // server through tinyproxy.
    const int connectsBefore =
        proxy.diagnostics().count(QStringLiteral("opening connection to 127.0.0.1:%1").arg(server.port()));
    // A separate pandello-sessionpeer process joins the created session by the server's key, with
    // the temporary pool as its remembered ways.
    ToolProcess peer(QStringLiteral("pandello-sessionpeer"),
                     {QStringLiteral("join"), QStringLiteral("--url"), service.url(),
                      QStringLiteral("--pool"), peerPool.path(), QStringLiteral("--key"),
                      server.sessionKey(), QStringLiteral("--name"), QStringLiteral("Bob")});
    EXPECT_FALSE(peer.waitForLine(QStringLiteral("JOINED"), 60000).isEmpty())
        << peer.output().toStdString();
    EXPECT_GT(proxy.diagnostics().count(QStringLiteral("opening connection to 127.0.0.1:%1").arg(server.port())),
              connectsBefore);
}

// Module messages with recipient -1 or -2 are dropped with a log line each, in both the byte form
// and the XML form.
TEST_F(SessionCreateTest, ModuleMessagesForANegativeRecipientNeverLeaveTheController) {
    useDirection(0);
    loadProfiles();
    createThroughKeySlot(QStringLiteral("123456789"), true);
    ASSERT_TRUE(relaying());
    // The payload's terminating zero is part of it: sizeof gives 3 bytes.
    const unsigned char payload[] = {'h', 'i', 0};
    XMLItem settings("SessionSettings");
    settings.addSubItem("chat", "yes");
    controller->sendModuleMessage(61, -1, payload, sizeof payload);
    controller->sendModuleMessage(21, -2, settings);
    EXPECT_EQ(log.count(QStringLiteral("Vesk::sendModuleMessage: Dropped sending module message: "
                                       "61, invalid recipientID: -1")),
              1);
    EXPECT_EQ(log.count(QStringLiteral("Vesk::sendModuleMessage: Dropped sending module message: "
                                       "21, invalid recipientID: -2")),
              1);
    // A recipient the server does not know still goes out, in order after the refused ones.
    controller->sendModuleMessage(61, 4711, payload, sizeof payload);
    controller->sendModuleMessage(21, 4711, settings);
    // The controller is the session's only participant, so the first id is its own.
    const int self = server.participantIds().at(0);
    // Collects the control-channel packets longer than one byte whose first byte is 40; the byte
    // after it holds the module number.
    auto modules = [&] {
        std::vector<QByteArray> found;
        for (const auto& packet : server.participant(self).received)
            if (packet.channel == SessionServer::CONTROL && packet.bytes.size() > 1 &&
                static_cast<unsigned char>(packet.bytes.at(0)) == 40)
                found.push_back(packet.bytes);
        return found;
    };
    ASSERT_TRUE(serveEventsUntil([&] { return modules().size() >= 2; }, 30000));
    const std::vector<QByteArray> sent = modules();
    // Exactly two packets: the messages to negative recipients never reached the server.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(sent[0].at(1)), 61);
    // The byte form is sent as given, its zero included.
    EXPECT_TRUE(sent[0].endsWith(QByteArray("hi\0", 3)));
    // The XML form carries the settings' text and no terminating zero.
    EXPECT_EQ(static_cast<unsigned char>(sent[1].at(1)), 21);
    EXPECT_TRUE(sent[1].contains("<SessionSettings"));
    EXPECT_TRUE(sent[1].endsWith('>') || sent[1].endsWith('\n'));
}

class ViewingDirectionCreateTest : public SessionCreateTest,
                                   public ::testing::WithParamInterface<int> {};

// Directions 1 and 2 attach the viewer communicator as the session's listener and make the
// controller the viewing creator, not the presenter.
TEST_P(ViewingDirectionCreateTest, ViewingOrMutualDirectionsAttachTheViewerSide) {
    useDirection(GetParam());
    loadProfiles();
    createThroughKeySlot(QStringLiteral("123456789"), false);
    ASSERT_TRUE(relaying());
    SessionCommunicator& session = controller->getSessionCommunicator();
    EXPECT_EQ(session.getEventListener(),
              static_cast<ISessionEventListener*>(&controller->getViewerCommunicator()));
    EXPECT_FALSE(controller->isPresenterAnnouncement());
    EXPECT_TRUE(controller->isSessionCreator());
    EXPECT_TRUE(controller->isViewing());
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_EQ(log.count(QStringLiteral("-------- START SESSION: 123456789")), 1);
}

INSTANTIATE_TEST_SUITE_P(Directions, ViewingDirectionCreateTest, ::testing::Values(1, 2));

// The presenter side's listener, whose session thread, told of a refused lookup, stays in its
// creating state until the GUI thread has handled the refusal: the order a busy machine may give.
class RefusalHandledFirst : public ProviderEventListener {
public:
    // The base listener is told first; then the session thread blocks. `handled` is reset so the
    // next refusal waits again.
    void onDistributedServersError(int code) override {
        ProviderEventListener::onDistributedServersError(code);
        std::unique_lock<std::mutex> lock(mutex);
        // Waits for refusalHandled or gives up after 30 s; the timeout is not checked, the thread
        // just goes on.
        told.wait_for(lock, std::chrono::seconds(30), [this] { return handled; });
        handled = false;
    }
    // Sets the flag under the lock, so a waiter that checks the predicate cannot miss it, then
    // wakes every waiter.
    void refusalHandled() {
        std::lock_guard<std::mutex> lock(mutex);
        handled = true;
        told.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable told;
    bool handled = false;
};

// Carol's free account is refused. Her Start Session from the tray hides the join form and waits
// for the profile list: the busy overlay and its text are on screen in the main window meanwhile.
// Once the refusal is told, the tray shows the picture and the menu of a program without a
// session, and a second Start Session is taken as a start again, not as a session still busy.
TEST_F(SessionCreateTest, ARefusedStartShowsItsOverlayThenLeavesTheTrayWithoutASession) {
    Resources::init();
    Application::installShellHooks();
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->show();
    window->showJoinSessionPanel();
    const QSharedPointer<Panel> join = window->getPanel(Panel::PanelID::JoinSession);
    ASSERT_TRUE(join && join->isVisible());
    // As the controller's initialisation makes it, on a clock of the test's own.
    auto* overlay = new WaitingDialog(window->centralWidget());
    qint64 now = 0;
    overlay->setClock([&now] { return now; });
    // Points the overlay lookup at this overlay; reset at the end of the test.
    WaitingDialogPrivate::setOverlayLookup([overlay] { return overlay; });
    controller->installTrayHooks();
    controller->connectPanelSlots();
    // The presenter side hears the session's outcome, as in the program.
    RefusalHandledFirst listener;
    // Installed before the start; the null listener is put back at the end, before `listener` is
    // destroyed.
    controller->getProviderCommunicator().setListener(&listener);
    TrayManager& tray = controller->getTrayManager();
    // As the controller's initialisation connects the tray's start.
    QObject::connect(&tray, &TrayManager::startSessionUseProfile, worker(),
                     &SessionWorkerThread::onStartSessionUseProfile, Qt::QueuedConnection);
    watchNotices();
    // Each notice releases the held session thread, so the GUI side has handled the refusal before
    // the session leaves its creating state.
    QObject::connect(&tray, &TrayManager::notificatorShown, &listener,
                     [&listener] { listener.refusalHandled(); });
    useDirection(0);
    lookup.failNext(6, QStringLiteral("unknown partner"), 2);
    // The list comes when the test lets it: the wait lasts until then.
    Vesk::setProfileWaitLimit(60000);
    workers->start();
    const auto startFromTheTray = [&] {
        // Looked up afresh on each call, from whatever menu the tray has at that moment.
        QAction* start = tray.currentMenu()->findChild<QAction*>(QStringLiteral("m_actionStartSession"));
        ASSERT_TRUE(start);
        start->trigger();
    };
    const QString refused = QStringLiteral("Authentication failed (incorrect username or password).");

    startFromTheTray();
    // The join form is hidden and the overlay has a pending request while the create waits for the
    // list.
    ASSERT_TRUE(serveEventsUntil([&] { return !join->isVisible() && overlay->pendingCount() > 0; }, 30000));
    // The clock advanced by exactly SHOW_DELAY_MS, then checked, makes the overlay show its text.
    now += WaitingDialog::SHOW_DELAY_MS;
    overlay->checkDelay();
    serveEventsUntil([] { return false; }, 50);
    EXPECT_TRUE(overlayOnScreen(*window, *overlay, QStringLiteral("Starting session...")));
    // No refusal yet: the create is still waiting for the profile list.
    EXPECT_FALSE(notices().contains(refused));

    // Delivering the list ends the wait; the create goes on to the refused lookup.
    store().loadProfiles();
    ASSERT_TRUE(serveEventsUntil([&] { return notices().contains(refused); }, 30000)) << notices().join('|').toStdString();
    // The tray returns to the plain icon, and its menu again offers both join and start.
    EXPECT_TRUE(serveEventsUntil([&] { return tray.shownIconName() == QStringLiteral("vesk_icon"); }, 10000))
        << tray.shownIconName().toStdString();
    ASSERT_TRUE(tray.currentMenu());
    EXPECT_TRUE(tray.currentMenu()->findChild<QAction*>(QStringLiteral("m_actionJoinSession")));
    EXPECT_TRUE(tray.currentMenu()->findChild<QAction*>(QStringLiteral("m_actionStartSession")));

    // Cleared, so the second start's notices are read alone.
    noticeSpy->clear();
    startFromTheTray();
    ASSERT_TRUE(serveEventsUntil([&] { return notices().contains(refused); }, 30000)) << notices().join('|').toStdString();
    // The second start is refused like the first, not taken as a session still busy.
    EXPECT_FALSE(notices().contains(kBusy));
    // Both starts showed the overlay from the use-profile slot.
    EXPECT_EQ(log.count(QStringLiteral("WaitingDialogPrivate: Show, Text: Starting session..., Sender "
                                       "SessionWorkerThread::onStartSessionUseProfile")),
              2);
    WaitingDialogPrivate::setOverlayLookup({});
    controller->getProviderCommunicator().setListener(&g_nullProviderEventListener);
}

TEST_F(SessionCreateTest, AProfileListArrivingLateIsWaitedForAndItsDirectionUsed) {
    useDirection(1);
    // The list answer is delayed 2 s and the wait limit raised to 60 s, so the create must wait
    // and then receive it.
    catalogue.setProfileListDelay(2000);
    Vesk::setProfileWaitLimit(60000);
    // The start-up request for the list is still unanswered when the create comes.
    store().loadProfiles();
    ASSERT_FALSE(store().isProfileLoaded());
    createThroughKeySlot(QStringLiteral("123456789"), false);
    ASSERT_TRUE(relaying());
    // The wait ended with the list loaded, once.
    EXPECT_EQ(log.count(QStringLiteral("Vesk::waitForProfileLoad: Waited Profiles Status: Loaded")),
              1);
    // Direction 1 from the late list reached the create: the viewer side is attached.
    EXPECT_EQ(controller->getSessionCommunicator().getEventListener(),
              static_cast<ISessionEventListener*>(&controller->getViewerCommunicator()));
}

// Called by the worker as the create and join do, and by the session's end handlers.
TEST_F(SessionCreateTest, ClearingASessionResetsItsStateOnTheGuiThreadAndKeepsKeyAndName) {
    useDirection(0);
    loadProfiles();
    store().setAppSetting(QStringLiteral("USE_SESSION_PASSWORD"), true, QString());
    store().setAppSetting(QStringLiteral("SESSION_PASSWORD"), QStringLiteral("stored"), QString());
    createThroughKeySlot(QStringLiteral("111111111"), false);
    ASSERT_TRUE(relaying());
    const QString key = controller->getCurrentSessionKey();
    const QString name = controller->getCurrentScreenName();
    ASSERT_EQ(controller->getCurrentSessionPassword(), QStringLiteral("stored"));

    // Presenting state, a shown viewer dialog, participant 7 Anna and a presenter candidate give
    // the clear something to reset.
    ApplicationState::Instance()->setState(ApplicationState::Presenting);
    controller->getViewerDlg().show();
    ParticipantsManager& participants = ParticipantsManager::participantsManager;
    participants.addParticipant(
        QSharedPointer<ParticipantInfo>::create(7, QStringLiteral("Anna")));
    participants.presenterCandidate = ParticipantInfo(7, QStringLiteral("Anna"));
    watchNotices();
    QStringList order;
    // Records the order of the two clear signals and the argument of the panels signal.
    QObject::connect(controller.data(), &Vesk::clearSessionPanels,
                     [&order](bool before) { order << QStringLiteral("panels %1").arg(before); });
    QObject::connect(controller.data(), &Vesk::clearParticipantsList,
                     [&order] { order << QStringLiteral("participants"); });
    // Checked as a precondition, so its turning false below shows the main window was told of the
    // clear.
    ASSERT_TRUE(MainWindow::Instance()->isShowInSystemTrayEnabled());

    // Two clears on the worker thread, the first with a reason and the second with an empty one.
    QMetaObject::invokeMethod(worker(), [this] {
        QString reason = QStringLiteral("The session has ended.");
        controller->clearSession(false, &reason, false);
        QString none;
        controller->clearSession(false, &none, false);
    }, Qt::QueuedConnection);
    drain();

    EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::NoSession);
    // The main window heard of it (on its own thread).
    EXPECT_FALSE(MainWindow::Instance()->isShowInSystemTrayEnabled());
    EXPECT_FALSE(controller->getViewerDlg().isVisible());
    // Each clear emits the panels signal with false, then the participants signal.
    EXPECT_EQ(order, QStringList({QStringLiteral("panels 0"), QStringLiteral("participants"),
                                  QStringLiteral("panels 0"), QStringLiteral("participants")}));
    EXPECT_EQ(participants.getParticipantsCount(), 0);
    // The presenter candidate is reset to id 0 and an empty name.
    EXPECT_EQ(participants.presenterCandidate.id, 0);
    EXPECT_TRUE(participants.presenterCandidate.name.isEmpty());
    // The reason once; an empty one says nothing.
    EXPECT_EQ(notices(), QStringList({QStringLiteral("The session has ended.")}));
    // The password is cleared; the key and the screen name stay as they were at the create.
    EXPECT_TRUE(controller->getCurrentSessionPassword().isEmpty());
    EXPECT_EQ(controller->getCurrentSessionKey(), key);
    EXPECT_EQ(controller->getCurrentScreenName(), name);
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_FALSE(controller->isViewing());
}
