// The controller's own operations: session arguments, the recorder folder, version texts, the
// failure reason, its signals and the shell's connections to them, and the exit thread's stops.
#include "app/application/appexitthread.h"
#include "app/application/application.h"
#include "app/controller/applicationstate.h"
#include "app/controller/sessionworkerthread.h"
#include "app/controller/vesk.h"
#include "runtime/logfile.h"
#include "runtime/polimorfevent.h"
#include "tests/runtime/childprocess.h"
#include "tests/config/configtestsupport.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class ControllerTest : public ::testing::Test {
protected:
    // The fixture keeps the controller singleton from Vesk::Instance in a shared pointer for the
    // whole test, so every call below goes to one instance.
    void SetUp() override { controller = Vesk::Instance(); }
    // The folder answerer is emptied first, so a lambda that captured a finished test's locals
    // cannot run again. The fixture's own pointer is dropped before Vesk::Delete, so it holds no
    // reference when the singleton goes. The main window and application state singletons are
    // deleted too, so the next test builds fresh ones.
    void TearDown() override {
        MessagePrompt::setFolderAnswerer({});
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
        ApplicationState::Delete();
    }
    // Settings written through this store are the ones the controller reads, because it is the
    // controller's own configuration manager.
    ConfigurationManager& store() { return controller->getConfigurationManager(); }

    // As a member, TempHome is constructed before SetUp and destroyed after TearDown, so it spans
    // the controller's whole life in each test.
    TempHome home;
    QSharedPointer<Vesk> controller;
};

// Changes one environment variable for a scope. The constructor records whether the variable was
// set and what it held, then sets or unsets it. The destructor puts back exactly that earlier
// state.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name(name), wasSet(qEnvironmentVariableIsSet(name)), saved(qgetenv(name)) {
        // A null array removes the variable; any other array is put, even an empty one. For
        // example, QByteArray() unsets USER.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // The restore is decided by the flag, not by the saved bytes, because qgetenv returns an empty
    // array both for an unset variable and for an empty one.
    ~EnvironmentVariable() {
        if (wasSet)
            qputenv(name, saved);
        else
            qunsetenv(name);
    }

private:
    // Only the pointer is kept; every caller here passes a string literal, which outlives the
    // object.
    const char* name;
    bool wasSet;
    QByteArray saved;
};

TEST_F(ControllerTest, SessionArgumentsFollowTheSettingsAndTheNames) {
    // A case gives the two preferred-value switches, the display name and USER as input, and the
    // expected key, password and name as output.
    struct Case {
        const char* what;
        bool usePreferredKey;
        bool usePassword;
        QString displayName;
        QByteArray user;
        QString key, password, name;
    };
    // Tracing the cases: with neither switch on, the given key and password are kept and the
    // display name Ann wins over USER. With only the key switch on, the stored key replaces the
    // given one and the name comes from USER, bob. With both switches on and no names anywhere,
    // both stored values are used and the name falls back to User.
    const QList<Case> cases = {
        {"nothing preferred, display name", false, false, QStringLiteral("Ann"), "ann",
         QStringLiteral("given-key"), QStringLiteral("given-pw"), QStringLiteral("Ann")},
        {"preferred key only, logon name", true, false, QString(), "bob",
         QStringLiteral("111222333"), QStringLiteral("given-pw"), QStringLiteral("bob")},
        {"both preferred, no names at all", true, true, QString(), QByteArray(),
         QStringLiteral("111222333"), QStringLiteral("secret"), QStringLiteral("User")},
    };
    // The stored key and password are set once, outside the loop. Only the two switches change per
    // case, so each case shows whether a switch makes the stored value replace the given one.
    store().setAppSetting(QStringLiteral("PREFERRED_SESSION_KEY"), QStringLiteral("111222333"), {});
    store().setAppSetting(QStringLiteral("SESSION_PASSWORD"), QStringLiteral("secret"), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both logon variables are forced for each case, so the host's own logon name cannot leak
        // in. LOGNAME is always unset, so USER is the only logon source here, and both are
        // restored when the iteration ends.
        EnvironmentVariable user("USER", c.user);
        EnvironmentVariable logname("LOGNAME", QByteArray());
        store().setAppSetting(QStringLiteral("USE_PREFERRED_SESSION_KEY"), c.usePreferredKey, {});
        store().setAppSetting(QStringLiteral("USE_SESSION_PASSWORD"), c.usePassword, {});
        // An empty display name, as in cases two and three, leaves the name to be derived from the
        // logon name or the fallback.
        controller->setDisplayName(c.displayName);
        // Each call gets fresh given values, so an output still equal to its given value shows
        // that the argument was left as passed.
        QString key = QStringLiteral("given-key");
        QString password = QStringLiteral("given-pw");
        QString name = QStringLiteral("given-name");
        controller->getSessionArguments(key, password, name);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(password, c.password);
        EXPECT_EQ(name, c.name);
        // The name that was derived is also stored back as the display name.
        EXPECT_EQ(controller->getDisplayName(), c.name);
    }
}

TEST_F(ControllerTest, UserStaysTheScreenNameOnceChosen) {
    // Neither logon variable is set, so the first call must use the fallback name.
    EnvironmentVariable user("USER", QByteArray());
    EnvironmentVariable logname("LOGNAME", QByteArray());
    QString key, password, name;
    controller->getSessionArguments(key, password, name);
    ASSERT_EQ(name, QStringLiteral("User"));
    // A logon name appearing later does not replace the name already stored.
    EnvironmentVariable later("USER", "carol");
    controller->getSessionArguments(key, password, name);
    EXPECT_EQ(name, QStringLiteral("User"));
}

TEST_F(ControllerTest, RecorderFolderChosenThroughThePromptIsStored) {
    QString askedTitle, askedStart;
    // The answerer takes the place of the folder dialog. It records the title and start folder the
    // controller asked with, and it answers with a recordings subfolder of the home.
    MessagePrompt::setFolderAnswerer([&](const QString& title, const QString& start) {
        askedTitle = title;
        askedStart = start;
        return home.path() + QStringLiteral("/recordings");
    });
    // The folder passed in is the dialog's starting point, which askedStart confirms.
    QString folder = home.path();
    controller->getNewRecorderFolder(folder);
    EXPECT_EQ(askedTitle, QStringLiteral("Browse for folder"));
    EXPECT_EQ(askedStart, home.path());
    EXPECT_EQ(folder, home.path() + QStringLiteral("/recordings"));
    // One choice reaches three places: the recorder folder in the store, the SAVED_REC_LOCATION
    // setting, and the default recorder folder. Only the default folder carries a trailing slash.
    EXPECT_EQ(store().getRecorderFolder(), folder);
    EXPECT_EQ(store().getAppSettingString(QStringLiteral("SAVED_REC_LOCATION"), QString(), {}),
              folder);
    EXPECT_EQ(controller->getDefaultRecorderFolder(), folder + QLatin1Char('/'));
}

TEST_F(ControllerTest, CancelledRecorderFolderChangesNothing) {
    const QString before = store().getRecorderFolder();
    // An empty answer is how a cancelled dialog reads to the controller.
    MessagePrompt::setFolderAnswerer([](const QString&, const QString&) { return QString(); });
    QString folder = home.path();
    controller->getNewRecorderFolder(folder);
    // On cancel the caller's folder is emptied rather than left as the start path, so the caller
    // can tell a cancel from a choice.
    EXPECT_TRUE(folder.isEmpty());
    EXPECT_EQ(store().getRecorderFolder(), before);
    // The default of unset tells a setting that was never written apart from one written as empty.
    EXPECT_EQ(store().getAppSettingString(QStringLiteral("SAVED_REC_LOCATION"),
                                          QStringLiteral("unset"), {}),
              QStringLiteral("unset"));
}

// Both texts are static functions of a date, so no controller instance is needed. The date text is
// six digits: two each for year, month and day. The identification puts that text in square
// brackets after the fixed name, version and platform.
TEST(ControllerVersion, BuildTextsForAGivenDate) {
    struct Case {
        QDate date;
        const char* dateText;
        const char* identification;
    };
    const Case cases[] = {
        {QDate(2015, 5, 22), "150522", "Pandello+ 5.3.0 MAC [150522]"},
        {QDate(2016, 3, 1), "160301", "Pandello+ 5.3.0 MAC [160301]"},
        {QDate(2026, 12, 31), "261231", "Pandello+ 5.3.0 MAC [261231]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vesk::buildDateText(c.date), QLatin1String(c.dateText));
        EXPECT_EQ(Vesk::applicationIdText(c.date), QLatin1String(c.identification));
    }
}

// The version texts are checked only after initializeCommunicators. The build version is the
// version number, a dot, and the date text of the build date.
TEST_F(ControllerTest, VersionTextsAfterInitialisingTheCommunicators) {
    controller->initializeCommunicators();
    EXPECT_EQ(controller->getVersionNumber(), QStringLiteral("5.3.0"));
    EXPECT_EQ(controller->getVersion(), QStringLiteral("5.3.0"));
    EXPECT_EQ(controller->getBuildVersion(),
              QStringLiteral("5.3.0.") + Vesk::buildDateText(Vesk::buildDate()));
    EXPECT_EQ(controller->getApplicationName(), QStringLiteral("Pandello+"));
}

TEST_F(ControllerTest, ReasonIsTakenOnceWhicheverThreadStoredIt) {
    // The reason is stored from another thread, and that thread is joined before the take, so the
    // write is complete when it is read.
    std::thread network([&] { controller->setReason(0, QStringLiteral("Server says no")); });
    network.join();
    EXPECT_EQ(controller->popReason(), QStringLiteral("Server says no"));
    // popReason empties the store, so a second take returns an empty string.
    EXPECT_EQ(controller->popReason(), QString());

    // Known server codes get the program's own texts.
    controller->setReason(6, QStringLiteral("ignored"));
    // A known code overrides the passed text. Code 6 ignores the text it was given, and code 20
    // yields its own text even when an empty one is passed.
    EXPECT_EQ(controller->popReason(),
              QStringLiteral("Authentication failed (incorrect username or password)."));
    controller->setReason(20, QString());
    EXPECT_EQ(controller->popReason(), QStringLiteral("Session ID is not available."));
}

// Concurrent storing and taking never tears the text (run under ThreadSanitizer too).
TEST_F(ControllerTest, ReasonHandOverIsSerialised) {
    // done is atomic because the main loop reads it while the writer thread sets it.
    std::atomic<bool> done{false};
    std::thread network([&] {
        for (int i = 0; i < 2000; ++i)
            controller->setReason(0, QStringLiteral("reason %1").arg(i));
        done = true;
    });
    int taken = 0;
    // The loop keeps taking until the writer has finished and at least one text has been seen, so
    // it cannot end before any store lands. Stores made between two takes may replace one another,
    // so taken is only required to be positive, not 2000.
    while (!done.load() || taken == 0) {
        const QString text = controller->popReason();
        if (!text.isEmpty()) {
            // A text torn by an unsynchronised hand-over would fail this prefix check.
            EXPECT_TRUE(text.startsWith(QStringLiteral("reason ")));
            ++taken;
        }
    }
    network.join();
    EXPECT_GT(taken, 0);
}

TEST(ControllerMetaObject, DeclaresTheFortyOneSignalsInOrder) {
    const char* const expected[] = {
        "updateAllowedPanels()",
        "updateAudioWidgetData()",
        "updateAudioChannelData()",
        "audioSessionMaster(bool)",
        "audioSessionRemoteStarted(bool)",
        "telcoSessionRemoteStarted(bool)",
        "joinAudioSessionModalWindow(bool)",
        "joinAudioSessionFromFAQDialog()",
        "audioMicrofoneMute()",
        "audioMicrofoneUnmute()",
        "audioMicrofoneBan()",
        "audioParticipantUpdate(bool)",
        "soundDeviceListChanged()",
        "audioMicrofoneCommand(int)",
        "audioMicrofoneUnmuted()",
        "audioMicrofoneMuted()",
        "audioMicrofoneBanned()",
        "audioMicrofoneSpeaking()",
        "audioMicrofoneNone()",
        "audioForceExitForAll()",
        "updateAudioOptions()",
        "resetAudioCredentials()",
        "onURIUpdate()",
        "clearProxyBlacklists()",
        "setDefaultLanguage()",
        "setPanelStartSessionStarting()",
        "setPanelStartStateSessionLoading()",
        "setPanelJoinStateConnecting()",
        "setPanelJoinStateJoinSession()",
        "setPanelStartStateInstantSessions()",
        "joinPanelHide()",
        "startPanelHide()",
        "updateActionButtons()",
        "startSessionKey(QString,QString,QString,bool)",
        "startSessionKey(QString,QString,QString)",
        "startSessionFreeAccount()",
        "startSessionViewingDirectionSetAtSessionStart(QString,QString,QString)",
        "joinSessionKey(QString,QString,QString)",
        "clearSessionPanels(bool)",
        "clearParticipantsList()",
        "connectionFailureDialog()",
    };
    // The checks read the static meta-object, so no Vesk instance is created.
    const QMetaObject& meta = Vesk::staticMetaObject;
    EXPECT_STREQ(meta.className(), "Vesk");
    // Vesk derives directly from QObject and declares no properties of its own; a property count
    // equal to the offset means none were added.
    EXPECT_EQ(meta.superClass(), &QObject::staticMetaObject);
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
    // methodOffset skips the methods inherited from QObject, so index first is Vesk's first own
    // method. Qt's meta-object lists signals before slots, in the order they are declared.
    const int first = meta.methodOffset();
    // At least 41, not exactly 41, because slots or invokable methods may follow the signals.
    ASSERT_GE(meta.methodCount() - first, 41);
    for (int i = 0; i < 41; ++i) {
        const QMetaMethod method = meta.method(first + i);
        SCOPED_TRACE(i);
        EXPECT_EQ(method.methodType(), QMetaMethod::Signal);
        EXPECT_EQ(method.methodSignature(), QByteArray(expected[i]));
    }
    // The named parameters of the signals that carry some.
    EXPECT_EQ(meta.method(first + 33).parameterNames(),
              (QList<QByteArray>{"sessionKey", "sessionPassword", "screenName", "strictKey"}));
    EXPECT_EQ(meta.method(first + 13).parameterNames(), QList<QByteArray>{"status"});
    EXPECT_EQ(meta.method(first + 38).parameterNames(),
              QList<QByteArray>{"beforeCreateOrJoin"});
}

// Only the four-argument overload is connected, yet both emissions reach it: the three-argument
// call arrives with strictKey false.
TEST_F(ControllerTest, ShortStartSessionKeyDeliversStrictKeyFalse) {
    QList<bool> delivered;
    // qOverload chooses the four-argument signal among the startSessionKey overloads.
    QObject::connect(controller.data(),
                     qOverload<QString, QString, QString, bool>(&Vesk::startSessionKey),
                     [&](QString, QString, QString, bool strict) { delivered.append(strict); });
    emit controller->startSessionKey(QStringLiteral("1"), QString(), QString());
    emit controller->startSessionKey(QStringLiteral("1"), QString(), QString(), true);
    EXPECT_EQ(delivered, (QList<bool>{false, true}));
}

// The main window's refresh is reached through automatic connections: at once for an emission
// on the GUI thread, later on the GUI thread for one elsewhere.
TEST_F(ControllerTest, RefreshSignalsReachTheMainWindowOnTheGuiThread) {
    // The shell hooks are installed before the main window is built and initialised.
    Application::installShellHooks();
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    QThread* guiThread = QThread::currentThread();
    QList<QThread*> ranOn;
    // DirectConnection runs the lambda on whatever thread emits actionButtonsUpdated, so ranOn
    // records the thread the window's refresh itself ran on.
    QObject::connect(window.data(), &MainWindow::actionButtonsUpdated, window.data(),
                     [&] { ranOn.append(QThread::currentThread()); }, Qt::DirectConnection);

    // These are three routes to the same refresh: the controller's two signals and the application
    // state's updateActionButtons. Each must produce exactly one refresh on the GUI thread.
    const std::function<void()> emitters[] = {
        [&] { emit controller->updateActionButtons(); },
        [&] { emit controller->updateAllowedPanels(); },
        [] { emit ApplicationState::Instance()->updateActionButtons(); },
    };
    for (const auto& emitter : emitters) {
        ranOn.clear();
        // Emitted on the GUI thread, the automatic connection calls the window at once, so the
        // refresh has already run by the check.
        emitter();
        ASSERT_EQ(ranOn.size(), 1);
        EXPECT_EQ(ranOn[0], guiThread);

        ranOn.clear();
        // From a worker thread the connection queues the call, so nothing runs before
        // processEvents. The join makes sure the event has been posted before the empty check.
        std::thread worker(emitter);
        worker.join();
        EXPECT_TRUE(ranOn.isEmpty());
        QCoreApplication::processEvents();
        ASSERT_EQ(ranOn.size(), 1);
        EXPECT_EQ(ranOn[0], guiThread);
    }
}

// A runtime thread that stays in its body until it is let go, whatever stop request it gets.
class StubbornThread : public Thread {
public:
    // Polls release every 5 ms and does not react to any stop request, so the body ends only when
    // the test sets release.
    void run() override {
        while (!release.load())
            QThread::msleep(5);
    }
    // Answers false to autoDelete; each StubbornThread in these tests lives on the test's stack.
    bool autoDelete() override { return false; }
    std::atomic<bool> release{false};
};

TEST(ExitThreadStops, AThreadThatDoesNotEndIsGivenUpOnWithAnError) {
    LogCapture log;
    StubbornThread stubborn;
    stubborn.start();
    // The thread is still looping, so the 100 ms limit runs out. stopWithin returns false and logs
    // exactly one error naming the thread.
    EXPECT_FALSE(AppExitThread::stopWithin(stubborn, "StubbornThread", 100));
    const QStringList errors = log.messages(LOG_LEVEL_ERROR);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("StubbornThread")));
    stubborn.release = true;
    // Once released, the same thread counts as stopped within the longer limit.
    EXPECT_TRUE(AppExitThread::stopWithin(stubborn, "StubbornThread", 5000));
}

TEST(ExitThreadStops, EndedAndNeverStartedThreadsCountAsStopped) {
    LogCapture log;
    StubbornThread never;
    // A thread that was never started counts as stopped at once, with no error logged.
    EXPECT_TRUE(AppExitThread::stopWithin(never, "Never", 100));
    StubbornThread quick;
    // Released before start, so the body returns right after it begins.
    quick.release = true;
    quick.start();
    EXPECT_TRUE(AppExitThread::stopWithin(quick, "Quick", 5000));
    EXPECT_TRUE(log.messages(LOG_LEVEL_ERROR).isEmpty());
}

TEST(ExitThreadStops, AThreadLeftRunningEndsTheProcessWithTheLogWritten) {
    QTemporaryDir folder;
    const QString logName = folder.path() + QStringLiteral("/exit.log");
    int status = 0;
    // The calls run in a child process because the process is meant to end there; status receives
    // the child's exit status, which is expected to be 1.
    outputOfChild(
        [&](int) {
            // Inside the child, the log is pointed at a file in the temporary folder and enabled,
            // so the parent can read what was written before the child ended.
            g_logFile->setFileName(logName, false);
            g_logFile->setEnabled(true);
            AppExitThread::leaveUnlessStopped(true);
            AppExitThread::leaveUnlessStopped(false);
        },
        status);
    EXPECT_EQ(status, 1);
    QFile log(logName);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("a thread did not stop; leaving the process"));
}

// Work handed over by another thread runs on the GUI thread through the controller.
class RecordingWork : public PolimorfEvent {
public:
    explicit RecordingWork(QThread** ranOn) : ranOn(ranOn) {}
    // Records the thread that executeEvent runs on, through the caller's pointer.
    void executeEvent() override { *ranOn = QThread::currentThread(); }
    // Points at a local of the test; that local outlives the event because the events are
    // processed before the test returns.
    QThread** ranOn;
};

TEST_F(ControllerTest, HandedOverWorkRunsOnTheGuiThread) {
    QThread* ranOn = nullptr;
    // post is called from a worker thread and must report success; the work itself runs later.
    std::thread worker([&] { EXPECT_TRUE(PolimorfEvent::post(new RecordingWork(&ranOn))); });
    worker.join();
    // Nothing has run yet, because the GUI thread has not processed its events.
    EXPECT_EQ(ranOn, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(ranOn, QThread::currentThread());
    // A deleted controller takes itself away as the receiver.
    controller.clear();
    Vesk::Delete();
    // After Vesk::Delete the receiver reads null, so it no longer refers to the deleted
    // controller.
    EXPECT_EQ(PolimorfEvent::getReceiver(), nullptr);
}

TEST_F(ControllerTest, CommunicatorThreadsStopInTheExitOrder) {
    LogCapture log;
    controller->initializeCommunicators();
    // The comm thread and the session worker are started as well, so the stop has to end running
    // threads beyond the communicators.
    controller->getCommThreadController().start();
    SessionWorkerThreadController::Instance()->start();
    // Neither finished nor merely initialised: the session communicator is running before the
    // stop.
    EXPECT_NE(controller->getSessionCommunicator().getState(), Thread::StateFinished);
    EXPECT_NE(controller->getSessionCommunicator().getState(), Thread::StateInitialized);
    // The stop must report success; the checks after it confirm that each thread really ended.
    ASSERT_TRUE(controller->stopCommunicatorThreads(true));
    EXPECT_EQ(controller->getSessionCommunicator().getState(), Thread::StateFinished);
    EXPECT_EQ(controller->getViewerCommunicator().getControlRelay().getState(),
              Thread::StateFinished);
    EXPECT_FALSE(controller->getCommThreadController().isRunning());
    EXPECT_FALSE(SessionWorkerThreadController::Instance()->getThread().isRunning());
    // The session worker singleton is deleted here, since TearDown does not delete it.
    SessionWorkerThreadController::Delete();
    QStringList exits;
    // Only the debug lines from AppExitThread::run are kept. Their order is the stop order: the
    // three communicators, the stopper thread, the comm thread, then the session worker.
    for (const QString& line : log.messages(LOG_LEVEL_DEBUG))
        if (line.startsWith(QStringLiteral("AppExitThread::run")))
            exits.append(line);
    EXPECT_EQ(exits, (QStringList{QStringLiteral("AppExitThread::run SessionCommunicator Exit"),
                                  QStringLiteral("AppExitThread::run ProviderCommunicator Exit"),
                                  QStringLiteral("AppExitThread::run ViewerCommunicator Exit"),
                                  QStringLiteral("AppExitThread::run StopperThread Exit"),
                                  QStringLiteral("AppExitThread::run CommThread Exit"),
                                  QStringLiteral("AppExitThread::run SessionWorkerThread Exit")}));
}

} // namespace
