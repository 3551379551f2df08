// The application object: start-up, addresses handed over by the desktop, guarded event
// delivery, the style sheet, the quit sequence and what is left of the installation.
#include "app/application/application.h"
#include "app/controller/applicationclipboard.h"
#include "app/controller/applicationstate.h"
#include "app/controller/sessionworkerthread.h"
#include "app/controller/vesk.h"
#include "runtime/exception.h"
#include "tests/app/entry/entryapplication.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "ui/shell/companylogopanel.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/join/waitingloungedialog.h"
#include "voice/ui/audiosessionpanel.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QDir>
#include <QElapsedTimer>
#include <QFileOpenEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace {

Application& app() {
    return *static_cast<Application*>(QCoreApplication::instance());
}

// Runs the event loop for about `ms` milliseconds.
void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void postFileOpen(const QString& address) {
    QCoreApplication::postEvent(&app(), new QFileOpenEvent(QUrl(address)));
    QCoreApplication::sendPostedEvents(&app(), QEvent::FileOpen);
}

const QString kFirst = QStringLiteral("pandello://session?sid=111222333");
const QString kSecond = QStringLiteral("pandello://session?sid=444555666");

// The program asks for its profiles at start: a local web service answers them. Should it not
// be reached, the user cancels the connection-failure dialog that follows.
class EntryTest : public ::testing::Test {
protected:
    EntryTest() {
        web.addAccount(QStringLiteral("dovix"), Vesk::Instance()->getPartnerPassword());
        QSettings file(Vesk::Instance()->getConfigurationManager().getSettingsFilePath(),
                       QSettings::IniFormat);
        file.setValue(QStringLiteral("AddressOfWebDb"), web.url());
        file.setValue(QStringLiteral("AddressOfWebDb2"), web.url());
        file.sync();
        MessagePrompt::setDialogHook([](QDialog& dialog) {
            if (dialog.objectName() == QLatin1String("ConnectionFailureNotificationDialog"))
                dialog.reject();
        });
    }
    ~EntryTest() override { MessagePrompt::setDialogHook({}); }

    FakeWebService web;
    CatalogueService catalogue{web};
    LogCapture log;
};

TEST_F(EntryTest, AddressesOpenedBeforeInitialisationAreHandedOverAfterIt) {
    postFileOpen(kFirst);
    postFileOpen(kSecond);
    EXPECT_EQ(app().pendingAddress(), QUrl(kSecond));
    // The first retries find the application not initialised yet and try again a second later.
    runEventsFor(1200);
    EXPECT_EQ(log.count(QStringLiteral("Vesk::loadURL")), 0);
    app().initialize();
    runEventsFor(1100);
    // Each event started its own chain, and each chain hands over the latest address.
    EXPECT_EQ(log.count(QStringLiteral("Vesk::loadURL: ") + kSecond), 2);
    EXPECT_EQ(log.count(QStringLiteral("Vesk::loadURL: ") + kFirst), 0);
    EXPECT_EQ(app().pendingAddress(), QUrl(kSecond));
}

TEST_F(EntryTest, AddressOpenedWhileRunningIsHandedOverASecondLater) {
    app().initialize();
    // Only a lower bound: a loaded machine may hold the event loop up for longer, never less.
    QElapsedTimer since;
    since.start();
    postFileOpen(kFirst);
    ASSERT_TRUE(serveEventsUntil(
        [this] { return log.count(QStringLiteral("Vesk::loadURL")) > 0; }, 30000));
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(since.elapsed(), 950);
    runEventsFor(100);
    EXPECT_EQ(log.count(QStringLiteral("Vesk::loadURL: ") + kFirst), 1);
}

// Throws from its event handler whatever it was told to.
class Thrower : public QObject {
public:
    int kind = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        switch (kind) {
        case 0:
            throw std::runtime_error("standard failure");
        case 1: {
            IOException failure;
            failure.setErrorMessage(QStringLiteral("program failure"));
            throw failure;
        }
        default:
            throw 7;
        }
    }
};

TEST_F(EntryTest, ExceptionsFromEventHandlersAreLoggedAndSwallowed) {
    const QString expected[] = {
        QStringLiteral("Application::notify std::exception thrown: standard failure"),
        QStringLiteral("Application::notify Exception thrown: program failure"),
        QStringLiteral("Application::notify Unhandled C Exception thrown!"),
    };
    Thrower thrower;
    for (int kind = 0; kind < 3; ++kind) {
        thrower.kind = kind;
        QEvent event(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
        EXPECT_EQ(log.count(expected[kind]), 1) << kind;
    }
    EXPECT_EQ(log.messages(LOG_LEVEL_CRITICAL).size(), 3);
}

TEST(EntryGuard, FileOpenResultSurvivesAnException) {
    LogCapture log;
    EXPECT_TRUE(Application::guarded("Application::event", [] () -> bool { throw 1; }, true));
    EXPECT_EQ(log.count(QStringLiteral("Application::event Unhandled C Exception thrown!")), 1);
}

TEST(EntryArguments, OnlyTheExactOptionHidesTheMainWindow) {
    struct Case {
        QStringList arguments;
        bool hides;
    };
    const Case cases[] = {
        {{QStringLiteral("pandello"), QStringLiteral("-asp")}, true},
        {{QStringLiteral("pandello"), QStringLiteral("-s"), QStringLiteral("-asp")}, true},
        {{QStringLiteral("pandello"), QStringLiteral("--asp")}, false},
        {{QStringLiteral("pandello"), QStringLiteral("-aspx")}, false},
        {{QStringLiteral("pandello"), QStringLiteral("-ASP")}, false},
        {{QStringLiteral("pandello")}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Application::hidesMainWindow(c.arguments), c.hides) << c.arguments.join(' ').toStdString();
}

TEST_F(EntryTest, InitialisationShowsTheWindowAndTheJoinPanelAfterAPause) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    app().initialize();
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    EXPECT_TRUE(app().isInitialized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Vesk::Instance()->isInitialized());
    QSharedPointer<Panel> join = window->getPanel(Panel::PanelID::JoinSession);
    ASSERT_TRUE(join);
    EXPECT_FALSE(join->isVisible());
    runEventsFor(50);
    // Still hidden while the pause lasts (a coarse timer may fire 5 % early); a loaded machine
    // may have spent the whole pause in the first turns of the event loop.
    if (sinceStart.elapsed() < 95) {
        EXPECT_FALSE(join->isVisible());
    }
    // Shown once the pause is over; the first turns of the event loop also apply the interface
    // language, which can take a while on a loaded machine.
    QElapsedTimer waited;
    waited.start();
    while (!join->isVisible() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(join->isVisible());
    ASSERT_TRUE(join->getWidget());
    EXPECT_TRUE(join->getWidget()->isVisible());
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("m_actionExit")));
    EXPECT_TRUE(Vesk::Instance()->getTrayManager().hasTrayIcon());
    // The resource sheet with the program's additions around it.
    EXPECT_TRUE(app().styleSheet().startsWith(QStringLiteral("QWidget\n{\n\tfont-size: 11px;\n}\n")));
    EXPECT_TRUE(app().styleSheet().contains(QStringLiteral(".label_big\n{")));
}

TEST_F(EntryTest, InitialisationMakesTheClipboardSharingAndTheInSessionPanels) {
    EXPECT_FALSE(ApplicationClipboard::exists());
    app().initialize();
    EXPECT_TRUE(ApplicationClipboard::exists());
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    for (Panel::PanelID id : {Panel::PanelID::ApplicationSelection, Panel::PanelID::Chat,
                              Panel::PanelID::SessionToolbar}) {
        QSharedPointer<Panel> panel = window->getPanel(id);
        ASSERT_TRUE(panel) << int(id);
        // Outside a session none of them is offered.
        EXPECT_FALSE(panel->canShow()) << int(id);
    }
}

TEST_F(EntryTest, HalfASecondAfterInitialisationTheVoicePanelIsBuiltAndWired) {
    app().initialize();
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    auto voice = window->getPanel(Panel::PanelID::VoiceSession).objectCast<AudioSessionPanel>();
    ASSERT_TRUE(voice);
    ASSERT_TRUE(window->getPanel(Panel::PanelID::SessionInformation));
    EXPECT_FALSE(voice->canShow());
    QElapsedTimer waited;
    waited.start();
    while (!voice->getWidget() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(voice->getWidget());
    // The controller's signals reach the panel, once.
    QSharedPointer<Vesk> controller = Vesk::Instance();
    EXPECT_EQ(controller->getTelcoStarterId(), -1);
    EXPECT_FALSE(voice->isAudioSessionMaster());
    emit controller->telcoSessionRemoteStarted(true);
    EXPECT_TRUE(voice->isTelcoSessionStarted());
    emit controller->audioSessionRemoteStarted(true);
    EXPECT_TRUE(voice->isAudioSessionStarted());
}

// The tray's menu texts, separators as "|".
QStringList trayMenuTexts(TrayManager& tray) {
    tray.customizeMenu();
    QStringList texts;
    for (QAction* action : tray.currentMenu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

TEST_F(EntryTest, TheTrayReachesTheControllerThroughItsHooks) {
    app().initialize();
    QSharedPointer<Vesk> controller = Vesk::Instance();
    TrayManager& tray = controller->getTrayManager();
    EXPECT_EQ(trayMenuTexts(tray).mid(0, 2), QStringList({"Join Session", "Start Session"}));
    EXPECT_EQ(trayMenuTexts(tray).last(), QStringLiteral("Exit"));

    // Viewing: the viewer's menu, and its entry brings the viewer window up.
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    EXPECT_EQ(trayMenuTexts(tray).mid(0, 3),
              QStringList({"Show Viewer Window", "|", "Leave Session"}));
    tray.currentMenu()->actions().at(0)->trigger();
    EXPECT_TRUE(controller->getViewerDlg().isVisible());

    // A lost connection covers the viewer window and cycles its blink phase; clearing the
    // session ends both.
    qint64 now = 0;
    tray.setClock({[&now] { return now; }, {}});
    tray.onConnectionLost();
    now += TrayManager::kConnectionLostDelayMs;
    tray.checkConnectionLost();
    EXPECT_TRUE(controller->getViewerDlg().isDisconnectedOverlay());
    EXPECT_EQ(controller->getViewerDlg().disconnectBlinkPhase(), 1);
    tray.blinkStep();
    EXPECT_EQ(controller->getViewerDlg().disconnectBlinkPhase(), 2);
    controller->clearSession(false, nullptr, false);
    runEventsFor(20);
    EXPECT_FALSE(controller->getViewerDlg().isDisconnectedOverlay());
    EXPECT_EQ(controller->getViewerDlg().disconnectBlinkPhase(), 0);
    EXPECT_FALSE(tray.isConnectionBlinking());
    tray.setClock({});
}

TEST(EntryStyleSheet, AdditionsSurroundTheResourceSheet) {
    EXPECT_EQ(Application::buildStyleSheet(QStringLiteral("X{}")),
              QStringLiteral("QWidget\n{\n\tfont-size: 11px;\n}\nX{}"
                             "\n.label_big.mac\n{\n\tfont-size: 12px;\n}\n"
                             "\n.wl_lbl_pleasewait.mac\n{\n\tfont-size: 24px;\n\tcolor: #000080;\n}\n"
                             "\n.participant_list.participants\n{ \nborder-top: 1px solid #e6e6e6; "
                             "\npadding-left: -2px; \npadding-right: -2px; \n}\n"));
}

TEST_F(EntryTest, ExitRunsTheExitThreadAndLeavesTheInstallationInPlace) {
    ApplicationSettings::Instance()->setAutoDeleteOnQuit(true);
    app().initialize();
    QTimer::singleShot(200, [] { Vesk::Instance()->onMenuExit(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(Vesk::Instance()->isExiting());
    const QStringList expected = {
        QStringLiteral("The application is about to quit!"),
        QStringLiteral("WaitingDialogPrivate: Show, Text: Exiting..., Sender AppExitThread::run"),
        QStringLiteral("AppExitThread::run SessionCommunicator Exit"),
        QStringLiteral("AppExitThread::run ProviderCommunicator Exit"),
        QStringLiteral("AppExitThread::run ViewerCommunicator Exit"),
        QStringLiteral("AppExitThread::run StopperThread Exit"),
        QStringLiteral("AppExitThread::run CommThread Exit"),
        QStringLiteral("AppExitThread::run SessionWorkerThread Exit"),
        QStringLiteral("WaitingDialogPrivate: Hide, Text: Exiting..., Sender AppExitThread::run"),
        QStringLiteral("Application::selfDestructMac Application Dir Path: ") +
            QCoreApplication::applicationDirPath(),
    };
    QStringList seen;
    for (const QString& line : log.messages())
        if (expected.contains(line))
            seen.append(line);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Vesk::Instance()->getSessionCommunicator().getState(), Thread::StateFinished);
    EXPECT_TRUE(QFile::exists(QCoreApplication::applicationFilePath()));
}

// The destructor releases the singletons controller first, the session worker's owner after it:
// nothing the controller's own destructor asks for is made anew, and nothing is left behind.
// In a process of its own, since it ends the application the other tests run in.
TEST_F(EntryTest, DestroyingTheApplicationLeavesNoSingletonBehind) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            app().initialize();
            serveEventsUntil([] { return false; }, 200);
            const bool workerBefore = bool(SessionWorkerThreadController::existingInstance());
            entryApplication().reset();
            const bool left = SessionWorkerThreadController::existingInstance() ||
                              Vesk::existingInstance() || MainWindow::exists();
            std::fprintf(stderr, "worker before: %d, left behind: %d\n", workerBefore, left);
            std::fflush(nullptr);
            std::_Exit(workerBefore && !left ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "worker before: 1, left behind: 0");
}

// The worker threads show their progress in the main window's busy overlay: when the application
// ends without the user's quit (which stops them first), they still end before the window goes.
TEST_F(EntryTest, TheWorkerThreadsEndBeforeTheMainWindowGoes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            app().initialize();
            serveEventsUntil([] { return false; }, 200);
            QSharedPointer<SessionWorkerThreadController> worker =
                SessionWorkerThreadController::existingInstance();
            QSharedPointer<Vesk> controller = Vesk::existingInstance();
            const bool runningBefore =
                worker && worker->getThread().isRunning() &&
                controller->getCommThreadController().isRunning();
            bool runningAtWindowEnd = true;
            QObject::connect(MainWindow::Instance().data(), &QObject::destroyed, [&] {
                runningAtWindowEnd = worker->getThread().isRunning() ||
                                     controller->getCommThreadController().isRunning();
            });
            entryApplication().reset();
            std::fprintf(stderr, "running before: %d, at the window's end: %d\n", runningBefore,
                         runningAtWindowEnd);
            std::fflush(nullptr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "running before: 1, at the window's end: 0");
}

TEST(EntrySelfDestruct, ABundleIsNamedButNothingIsRemoved) {
    LogCapture log;
    QTemporaryDir root;
    const QString macos = root.path() + QStringLiteral("/Pandello.app/Contents/MacOS");
    ASSERT_TRUE(QDir().mkpath(macos));
    QFile program(macos + QStringLiteral("/pandello"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();

    Application::selfDestructMacFrom(macos);
    EXPECT_TRUE(program.exists());
    EXPECT_EQ(log.count(QStringLiteral("Application::selfDestructMac Application Bundle name: "
                                       "Pandello.app")),
              1);
    EXPECT_EQ(log.count(QStringLiteral("Application::selfDestructMac: Root Application Bundle: ") +
                        root.path() + QStringLiteral("/Pandello.app!")),
              1);

    // Outside a bundle only the folder is logged.
    log.clear();
    Application::selfDestructMacFrom(root.path());
    EXPECT_EQ(log.messages().size(), 1);

    app().selfDestructLin();
    EXPECT_TRUE(QFile::exists(QCoreApplication::applicationFilePath()));
}

// Serves events until `done` holds or 30 s passed.
bool eventually(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST_F(EntryTest, TheAccountsLogoReachesItsPanelAndTheLoungePictureItsDialog) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray picture;
    QBuffer buffer(&picture);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    web.setGetAnswer(QStringLiteral("/logo.png"), picture);
    web.setGetAnswer(QStringLiteral("/lounge.png"), picture);
    catalogue.setPicturePaths(QString(), QString(), QStringLiteral("/logo.png"));

    app().initialize();
    QSharedPointer<Panel> panel = MainWindow::Instance()->getPanel(Panel::PanelID::CompanyLogo);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(eventually([&] {
        auto* widget = qobject_cast<CompanyLogoWidget*>(panel->getWidget());
        return widget && widget->hasLogo();
    }));
    EXPECT_TRUE(panel->isVisible());

    QSharedPointer<Vesk> controller = Vesk::Instance();
    QSharedPointer<WaitingLoungeDialog> lounge = controller->getWaitingLoungeDialog();
    ASSERT_TRUE(lounge);
    const QString bin = controller->getConfigurationManager().getBinDir();
    lounge->setSessionInfo(QStringLiteral("<session><wl_url>%1</wl_url></session>")
                               .arg(web.address(QStringLiteral("/lounge.png?1:a"))));
    lounge->updateImage();
    EXPECT_TRUE(eventually([&] { return !lounge->usesDefaultPicture(); }));
    EXPECT_TRUE(QFile::exists(bin + QStringLiteral("/wl_lounge.bin")));
}

} // namespace
