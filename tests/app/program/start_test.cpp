// The built program's start: its platforms, its options, its language, its update check, its start
// parameters (the command line, a parameters file, a second launch, the join form) and its display.

#include "tests/app/program/programfixtures.h"

namespace programtests {

// The lines of `expected` appear in `lines` in this order.
::testing::AssertionResult inOrder(const QStringList& lines, const QStringList& expected) {
    int at = 0;
    for (const QString& want : expected) {
        const int found = lines.indexOf(want, at);
        if (found < 0)
            return ::testing::AssertionFailure()
                   << "missing or out of order: " << want.toStdString() << "\nlog:\n"
                   << lines.join('\n').toStdString();
        at = found + 1;
    }
    return ::testing::AssertionSuccess();
}

class ProgramOnPlatform : public ::testing::TestWithParam<const char*> {};

// The built program started as a user would: a home of its own, the connection log on, the
// window hidden with "-asp"; it initialises, runs its threads and quits cleanly on SIGTERM.
TEST_P(ProgramOnPlatform, StartsLogsItsInitialisationAndQuitsOnSigterm) {
    ProgramRun run(QString::fromLatin1(GetParam()));
    ProgramRun::writeFile(run.binFolder() + QStringLiteral("/parameters.xml"),
                          "<parameters ver=\"1.0\"/>\n");
    run.start({QStringLiteral("-asp")});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("Application::initialize: done")))
        << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.terminate(), 0);

    const QStringList lines = run.logLines();
    EXPECT_TRUE(inOrder(
        lines,
        {
            QStringLiteral("Vesk::initialize: communicator threads started: SessionCommunicator, "
                           "ProviderControlChannel, ProviderScreenChannel, ViewerScreenChannel, "
                           "ViewerControlChannel"),
            QStringLiteral("Vesk::initialize: tray, dialogs and log ready"),
            QStringLiteral("Vesk::initialize: connection configurations loaded"),
            QStringLiteral("Vesk::initialize: profiles requested"),
            QStringLiteral("Vesk::initialize: done"),
            QStringLiteral("Application::initialize: main window hidden"),
            QStringLiteral("Application::initialize: done"),
            QStringLiteral("QuitSignalNotifier: termination signal, quitting"),
            QStringLiteral("The application is about to quit!"),
            QStringLiteral("AppExitThread::run SessionCommunicator Exit"),
            QStringLiteral("AppExitThread::run ProviderCommunicator Exit"),
            QStringLiteral("AppExitThread::run ViewerCommunicator Exit"),
            QStringLiteral("AppExitThread::run StopperThread Exit"),
            QStringLiteral("AppExitThread::run CommThread Exit"),
            QStringLiteral("AppExitThread::run SessionWorkerThread Exit"),
            QStringLiteral("AutoJoin file info removed: parameters.xml"),
        }));
    EXPECT_TRUE(lines.filter(QStringLiteral("Pandello+ 5.3.0 MAC [")).size() == 1);

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(run.logPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(QFile::exists(run.binFolder() + QStringLiteral("/parameters.xml")));
    // The program itself stays.
    EXPECT_TRUE(QFile::exists(run.program));
}

INSTANTIATE_TEST_SUITE_P(Platforms, ProgramOnPlatform, ::testing::Values("xcb", "offscreen"));

TEST(ProgramArguments, OnlyTheExactOptionHidesTheWindow) {
    for (const char* argument : {"--asp", "-aspx"}) {
        SCOPED_TRACE(argument);
        ProgramRun run(QStringLiteral("offscreen"));
        run.start({QString::fromLatin1(argument)});
        ASSERT_TRUE(run.waitForLine(QStringLiteral("Application::initialize: done")));
        EXPECT_EQ(run.terminate(), 0);
        EXPECT_TRUE(
            run.logLines().contains(QStringLiteral("Application::initialize: main window shown")));
    }
}

// --help prints the start options and ends before anything starts: on the X platform without a
// display, a program that made its application object could not even begin.
TEST(ProgramArguments, HelpPrintsTheStartOptionsAndStartsNothing) {
    ProgramRun run(QStringLiteral("xcb"));
    run.environment.insert(QStringLiteral("DISPLAY"), QString());
    run.environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
    QFile settings(run.configDir + QStringLiteral("/config.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray before = settings.readAll();
    settings.close();
    QProcess help;
    help.setProcessEnvironment(run.processEnvironment());
    help.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    help.start(run.program, {QStringLiteral("-asp"), QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(60000));
    EXPECT_EQ(help.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(help.exitCode(), 0);
    const QString printed = QString::fromLocal8Bit(help.readAllStandardOutput());
    for (const char* option : {"-s SESSION_ID", "-c ", "-n NAME", "-p PASSWORD", "-u ", "-asp",
                               "pandello://session?sid=", "--help"})
        EXPECT_TRUE(printed.contains(QLatin1String(option))) << option << "\n"
                                                             << printed.toStdString();
    // No log, no settings written: nothing of the program ran.
    EXPECT_FALSE(QDir(run.configDir + QStringLiteral("/Logs")).exists());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), before);
}

TEST(ProgramLanguage, OnAGermanSystemAFreshHomeStoresAndAppliesGerman) {
    ProgramRun run(QStringLiteral("offscreen"));
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
        run.environment.insert(QString::fromLatin1(name), QString());
    run.environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    run.start({QStringLiteral("-asp")});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("Vesk::setLanguage: de")))
        << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.terminate(), 0);
    QFile settings(run.configDir + QStringLiteral("/config.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("LANGUAGE=de\n"));
}

// The start-up update check asks the local service for its update file: the program's own
// version is no news; a newer one sets the flag that removes the installation at quit, which
// here only names the program's folder (it is no bundle).
TEST(ProgramUpdateCheck, TheStartUpCheckReachesTheLocalService) {
    const struct {
        const char* served;
        const char* outcome;
        bool removalAsked;
    } cases[] = {
        {nullptr, "AutoUpdate: no new version (offered \"5.3.0\", own 5.3.0)", false},
        {"5.3.1", "AutoUpdate: newer version 5.3.1 available (own 5.3.0)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        QStringList arguments;
        if (c.served)
            arguments << QStringLiteral("--update-version") << QString::fromLatin1(c.served);
        ToolProcess service(QStringLiteral("pandello-localservice"), arguments);
        const QString line = service.waitForLine(QStringLiteral("web service: "));
        ASSERT_FALSE(line.isEmpty()) << service.output().toStdString();
        ProgramRun run(QStringLiteral("offscreen"));
        run.pointAt(line.section(QLatin1Char(' '), 2));
        run.start({QStringLiteral("-asp")});
        ASSERT_TRUE(run.waitForLine(QString::fromLatin1(c.outcome)))
            << run.logLines().join('\n').toStdString();
        EXPECT_EQ(run.terminate(), 0);
        const QStringList lines = run.logLines();
        EXPECT_EQ(lines.filter(QStringLiteral("AutoUpdate: ")).size(), 1);
        EXPECT_EQ(lines.filter(QStringLiteral("Application::selfDestructMac")).size() > 0,
                  c.removalAsked);
        EXPECT_TRUE(QFile::exists(run.program));
    }
}

// The local web service and session server of the tools, with a presenter in a session.
class StartParameters : public ::testing::Test {
protected:
    void SetUp() override {
        const QString line = service.waitForLine(QStringLiteral("web service: "));
        ASSERT_FALSE(line.isEmpty()) << service.output().toStdString();
        url = line.section(QLatin1Char(' '), 2);
        const QString created = presenter().waitForLine(QStringLiteral("CREATED "));
        ASSERT_FALSE(created.isEmpty()) << presenterProcess->output().toStdString();
        key = created.section(QLatin1Char(' '), 1);
    }
    ToolProcess& presenter() {
        if (!presenterProcess)
            presenterProcess.reset(new ToolProcess(
                QStringLiteral("pandello-sessionpeer"),
                {QStringLiteral("create"), QStringLiteral("--url"), url, QStringLiteral("--pool"),
                 pool.path(), QStringLiteral("--user"), QStringLiteral("demo"),
                 QStringLiteral("--user-password"), QStringLiteral("demo"),
                 QStringLiteral("--name"), QStringLiteral("Presenter")}));
        return *presenterProcess;
    }

    ToolProcess service{QStringLiteral("pandello-localservice"), {}};
    QTemporaryDir pool;
    std::unique_ptr<ToolProcess> presenterProcess;
    QString url;
    QString key;
};

// The end of the join itself is the join's own work; here the request reaches the session
// worker with the key, the screen name and the password.
TEST_F(StartParameters, TheCommandLineJoinsWithBlanksForUnderscoresAndLogsNoPassword) {
    ProgramRun run(QStringLiteral("offscreen"));
    run.pointAt(url);
    run.start({QStringLiteral("-asp"), QStringLiteral("-s"), key, QStringLiteral("-n"),
               QStringLiteral("Anna_Smith"), QStringLiteral("-p"), QStringLiteral("zebra4711")});
    ASSERT_TRUE(run.waitForLine(
        QStringLiteral("Vesk::onXMLRead: joining session %1 as \"Anna Smith\"").arg(key)))
        << run.logLines().join('\n').toStdString();
    EXPECT_TRUE(run.waitForLine(
        QStringLiteral("WaitingDialogPrivate: Show, Text: Joining "
                       "session..., Sender SessionWorkerThread::onJoinSessionKey")));
    EXPECT_EQ(run.terminate(), 0) << run.logLines().join('\n').toStdString();
    EXPECT_FALSE(run.allLogs().contains("zebra4711"));
}

TEST_F(StartParameters, AParametersFileBesideTheProgramJoinsAndIsGoneAfterQuit) {
    ProgramRun run(QStringLiteral("offscreen"));
    run.pointAt(url);
    ProgramRun::writeFile(run.binFolder() + QStringLiteral("/parameters.xml"),
                          "<parameters ver=\"1.0\"><session cr=\"0\"><sid>" + key.toUtf8() +
                              "</sid><sn>Anna_Smith</sn><pw>zebra4712</pw></session></parameters>");
    run.start({QStringLiteral("-asp")});
    ASSERT_TRUE(run.waitForLine(
        QStringLiteral("Vesk::onXMLRead: joining session %1 as \"Anna_Smith\"").arg(key)))
        << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.terminate(), 0);
    EXPECT_FALSE(QFile::exists(run.binFolder() + QStringLiteral("/parameters.xml")));
    EXPECT_FALSE(run.allLogs().contains("zebra4712"));
}

TEST_F(StartParameters, ASecondLaunchHandsItsAddressOverAndEnds) {
    ProgramRun run(QStringLiteral("offscreen"));
    run.pointAt(url);
    run.start({QStringLiteral("-asp")});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("Application::initialize: done")))
        << run.logLines().join('\n').toStdString();
    const QString address =
        QStringLiteral("pandello://session?sid=%1/sn=Bo_Berg/pw=zebra4713").arg(key);
    EXPECT_EQ(run.launchAgain({address}), 0);
    ASSERT_TRUE(run.waitForLine(
        QStringLiteral("Vesk::loadURL: joining session %1 as \"Bo_Berg\"").arg(key)))
        << run.logLines().join('\n').toStdString();
    EXPECT_TRUE(run.waitForLine(
        QStringLiteral("WaitingDialogPrivate: Show, Text: Joining "
                       "session..., Sender SessionWorkerThread::onJoinSessionKey")));
    EXPECT_EQ(run.terminate(), 0);
    EXPECT_TRUE(
        run.logLines().contains(QStringLiteral("AddressHandOver: address handed over: "
                                               "pandello://session?sid=%1/sn=Bo_Berg/pw=********")
                                    .arg(key)));
    EXPECT_FALSE(run.allLogs().contains("zebra4713"));
}

// A user types the presenter's key, a name and Return into the join form of the shown window
// (the ninth digit moves the focus to the name, whose text the user selects and replaces); the
// join reaches the session server under that name.
TEST_F(StartParameters, TheJoinFormTypedIntoOnTheScreenJoinsUnderTheTypedName) {
    ProgramRun run(QStringLiteral("xcb"));
    run.pointAt(url);
    run.start({});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("Application::initialize: done")))
        << run.logLines().join('\n').toStdString();
    // The form has the focus on its id field once the panel is shown.
    QProcess find;
    QString window;
    QElapsedTimer clock;
    clock.start();
    while (window.isEmpty() && clock.elapsed() < 30000) {
        find.start(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--pid"), QString::number(run.process.processId())});
        find.waitForFinished(10000);
        window = QString::fromLatin1(find.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
        if (window.isEmpty())
            QThread::msleep(200);
    }
    ASSERT_FALSE(window.isEmpty()) << "the main window is shown";
    QThread::msleep(1500);
    const QStringList steps[] = {
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window},
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), key},
        {QStringLiteral("key"), QStringLiteral("ctrl+a")},
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
         QStringLiteral("Ann")},
        {QStringLiteral("key"), QStringLiteral("Return")},
    };
    for (const QStringList& step : steps)
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), step), 0)
            << step.join(' ').toStdString();
    const QString joined = service.waitForLine(QStringLiteral("join "), 60000);
    // The presenter's own join comes first.
    QString viewer = joined;
    while (!viewer.isEmpty() && !viewer.endsWith(QLatin1String(" Ann")))
        viewer = service.waitForLine(QStringLiteral("join "), 60000);
    EXPECT_TRUE(viewer.endsWith(QLatin1String(" Ann"))) << service.output().toStdString();
    EXPECT_TRUE(
        run.waitForLine(QStringLiteral("WaitingDialogPrivate: Show, Text: Joining "
                                       "session..., Sender SessionWorkerThread::onJoinSessionKey")))
        << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.terminate(), 0);
}

// The X server goes away under a running program (a closed display, a lost remote connection):
// the program ends without a crash, and a session it created is left as on SIGTERM. Without a
// session it ends just as quietly.
TEST(ProgramDisplay, ADisplayThatGoesAwayEndsTheProgramWithoutACrashAndLeavesTheSession) {
    // The free account the program speaks under until a user logs in (as scripts/run arranges).
    const QByteArray partnerCode("DISPLAYGONE2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    const QByteArray general = "PartnerAccessCode=" + partnerCode + "\nAddressOfUpdates=" +
                               url.section(QLatin1Char('/'), 0, 2).toUtf8() + "\n";
    for (const bool inSession : {true, false}) {
        SCOPED_TRACE(inSession ? "in a session" : "without one");
        auto display = std::make_unique<XvfbServer>();
        ASSERT_TRUE(display->isRunning());
        ProgramRun run(QStringLiteral("xcb"));
        run.pointAt(url, general);
        run.environment.insert(QStringLiteral("DISPLAY"), display->displayName());
        run.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), kNoBus);
        // A sanitizer's report ends the process with 1 by default, which is also what a lost
        // display gives: a report of its own code tells a crash apart. No leak check: the program
        // ends inside Qt's handling of the lost connection, where what is still held (windows,
        // the session, their buffers) is live data of a running program, not leaks.
        run.environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) +
                                   QStringLiteral(":detect_leaks=0:exitcode=86"));
        run.environment.insert(QStringLiteral("UBSAN_OPTIONS"),
                               QString::fromLocal8Bit(qgetenv("UBSAN_OPTIONS")) +
                                   QStringLiteral(":exitcode=86"));
        const QString key = QStringLiteral("424242424");
        run.start(inSession ? QStringList{QStringLiteral("-c"), QStringLiteral("-s"), key,
                                          QStringLiteral("-n"), QStringLiteral("Anna")}
                            : QStringList{QStringLiteral("-n"), QStringLiteral("Anna")});
        if (inSession) {
            ASSERT_FALSE(service.waitForLine(QStringLiteral("create ") + key, 60000).isEmpty())
                << service.output().toStdString();
        }
        ASSERT_TRUE(run.waitForLine(QStringLiteral("Application::initialize: done")))
            << run.logLines().join('\n').toStdString();
        display.reset();
        ASSERT_TRUE(run.process.waitForFinished(60000));
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit)
            << run.logLines().join('\n').toStdString();
        EXPECT_EQ(run.process.exitCode(), 1);
        // Left as on SIGTERM, not only dropped by the server when the connection closed.
        if (inSession) {
            EXPECT_TRUE(run.logLines().contains(QStringLiteral("Vesk::leaveSessionForExit: left")))
                << run.logLines().join('\n').toStdString();
        }
    }
}

// Without a display the program cannot start: whoever started it reads Qt's reason on stderr,
// and the status is not zero.
TEST(ProgramDisplay, WithoutADisplayQtsReasonIsOnStderrAndTheStatusIsNotZero) {
    ProgramRun run(QStringLiteral("xcb"));
    run.environment.insert(QStringLiteral("DISPLAY"), QString());
    run.environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
    QProcess program;
    program.setProcessEnvironment(run.processEnvironment());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(run.program, {QStringLiteral("-asp")});
    ASSERT_TRUE(program.waitForFinished(60000));
    const QString printed = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(printed.contains(QLatin1String("could not connect to display")))
        << printed.toStdString();
    EXPECT_TRUE(program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        << program.exitCode();
}

} // namespace programtests
