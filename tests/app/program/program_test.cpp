// The built program started as a user would: a home of its own, the connection log on, the
// window hidden with "-asp"; it initialises, runs its threads and quits cleanly on SIGTERM.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/cursorsource.h"
#include "session/sessioncommands.h"
#include "tests/support/nosessionbus.h"
#include "tests/support/notificationservice.h"
#include "tests/support/proxyprocess.h"
#include "tests/support/toolprocess.h"
#include "tests/support/traymenuservice.h"
#include "tests/support/x11client.h"
#include "tests/support/x11probewindow.h"
#include "tests/support/xvfbserver.h"
#include "tests/voicesdk/privatepulse.h"
#include "tests/voicesdk/toneanalysis.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A session bus address that fails at once: an empty one would make libdbus autolaunch a bus
// (see tests/support/nosessionbus.h), so a program that should have no tray host gets this.
const QString kNoBus = QString::fromLatin1(unreachableSessionBus());

// One run of a copy of the program in a folder of its own, with its own home.
class ProgramRun {
public:
    explicit ProgramRun(const QString& platform) : platform(platform) {
        // A hard link where the file system allows it: the sanitizer build is large.
        program = root.path() + QStringLiteral("/bin/pandello");
        QDir().mkpath(root.path() + QStringLiteral("/bin"));
        if (::link(PANDELLO_PROGRAM, QFile::encodeName(program).constData()) != 0)
            QFile::copy(QStringLiteral(PANDELLO_PROGRAM), program);
        configDir = root.path() + QStringLiteral("/data/Dovix AG/Pandello+/API");
        QDir().mkpath(configDir);
        writeFile(configDir + QStringLiteral("/config.ini"),
                  "[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\n");
        // What Qt's platform plugins and the D-Bus library keep until the process ends, and the
        // thread data of Qt's D-Bus connection thread (made on the program's first notice): a
        // program ended while that thread winds down leaves it with no pointer to it, now and
        // then (9 of 100 runs of a program ended just after its start, four at once). The
        // report stops in QThread's constructor, as with the test programs' pool threads (see
        // testmain.cpp): only that constructor's own allocation is left out, and a thread object
        // of the program's own that leaks is still reported through its own allocation.
        writeFile(root.path() + QStringLiteral("/lsan.supp"),
                  "leak:libqoffscreen.so\nleak:libdbus-1.so\nleak:QThread::QThread\n");
    }

    static void writeFile(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString binFolder() const { return root.path() + QStringLiteral("/bin"); }

    void start(const QStringList& arguments) {
        process.setProcessEnvironment(processEnvironment());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(30000));
    }

    // Another launch of the same program with the same home; its exit code, -1 when it did not
    // end normally within a minute.
    int launchAgain(const QStringList& arguments) {
        QProcess again;
        again.setProcessEnvironment(processEnvironment());
        again.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        again.setStandardOutputFile(QProcess::nullDevice());
        again.start(program, arguments);
        if (!again.waitForFinished(60000)) {
            again.kill();
            again.waitForFinished();
            return -1;
        }
        return again.exitStatus() == QProcess::NormalExit ? again.exitCode() : -1;
    }

    // The settings with the web service at `url` for both addresses, its host for the sign-up
    // page and the update file (and further General entries, one "KEY=VALUE" line each).
    void pointAt(const QString& url, const QByteArray& moreGeneral = QByteArray()) {
        const QByteArray host = QUrl(url).adjusted(QUrl::RemovePath).toString().toUtf8();
        writeFile(configDir + QStringLiteral("/config.ini"),
                  "[General]\nAddressOfWebDb=" + url.toUtf8() + "\nAddressOfWebDb2=" +
                      url.toUtf8() + "\nAddressOfSignUp=" + host + "\nAddressOfUpdates=" + host +
                      "\n" + moreGeneral + "[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\n");
    }

    // Every log file's text.
    QByteArray allLogs() const {
        QByteArray all;
        const QDir logs(configDir + QStringLiteral("/Logs"));
        for (const QString& name : logs.entryList(QDir::Files)) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }

    QProcessEnvironment processEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root.path() + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // The program draws nothing with OpenGL; Mesa's EGL driver, loaded for every window
        // otherwise, leaves a block at exit that the leak check reports without a module to name.
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
            if (it.value().isNull())
                env.remove(it.key());
            else
                env.insert(it.key(), it.value());
        }
        // Qt's xcb plugin hands strndup a buffer without its terminating zero, which the strict
        // string checks of the sanitizer build report; that check stays on for our own code in
        // every other test.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) +
                       QStringLiteral(":strict_string_checks=0"));
        env.insert(QStringLiteral("LSAN_OPTIONS"),
                   QStringLiteral("suppressions=") + root.path() + QStringLiteral("/lsan.supp"));
        return env;
    }

    QString logPath() const {
        const QDir logs(configDir + QStringLiteral("/Logs"));
        const QStringList files = logs.entryList({QStringLiteral("Pandello+_*.log")}, QDir::Files);
        return files.isEmpty() ? QString() : logs.filePath(files.first());
    }

    QStringList logLines() const {
        const QString path = logPath();
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QByteArray& line : file.readAll().split('\n')) {
            QString text = QString::fromUtf8(line).trimmed();
            // Without the level and the time stamp.
            const int stamp = text.indexOf(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT")));
            if (stamp >= 0)
                text = text.mid(text.indexOf(QLatin1Char(' '), stamp) + 1);
            if (!text.isEmpty())
                lines.append(text);
        }
        return lines;
    }

    // Waits until the log holds the line.
    bool waitForLine(const QString& line, int ms = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            if (logLines().contains(line))
                return true;
            if (process.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return false;
    }

    // SIGTERM, then the exit code (-1 when it did not exit normally).
    int terminate() {
        process.terminate();
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir root{QDir::currentPath() + QStringLiteral("/program-XXXXXX")};
    // Set before start: a null value removes the variable.
    QMap<QString, QString> environment;
    QString platform;
    QString program;
    QString configDir;
    QProcess process;
};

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

TEST_P(ProgramOnPlatform, StartsLogsItsInitialisationAndQuitsOnSigterm) {
    ProgramRun run(QString::fromLatin1(GetParam()));
    ProgramRun::writeFile(run.binFolder() + QStringLiteral("/parameters.xml"),
                          "<parameters ver=\"1.0\"/>\n");
    run.start({QStringLiteral("-asp")});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("Application::initialize: done")))
        << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.terminate(), 0);

    const QStringList lines = run.logLines();
    EXPECT_TRUE(inOrder(lines, {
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
        EXPECT_TRUE(run.logLines().contains(QStringLiteral("Application::initialize: main window shown")));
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

// The program presents on its own X server while a scripted viewer asks for the pointer: the
// mouse information names the shape shown, and that shape's answer is the X server's pointer.
// The program on the X server, creating a session from the command line against a local service
// that knows its free account (keyed by the partner access code).
struct PresentingProgram {
    PresentingProgram()
        : service(QStringLiteral("pandello-localservice"),
                  {QStringLiteral("--account"),
                   QStringLiteral("dovix:") +
                       QString::fromLatin1(QCryptographicHash::hash(kAccessCode,
                                                                    QCryptographicHash::Md5)
                                               .toHex()
                                               .toUpper())}),
          run(QStringLiteral("xcb")) {}
    // Creates the session `wanted`; `url` and `key` are the service's address and the key the
    // service saw created.
    void create(const QString& wanted) {
        const QString serviceLine = service.waitForLine(QStringLiteral("web service: "));
        ASSERT_FALSE(serviceLine.isEmpty()) << service.output().toStdString();
        url = serviceLine.section(QLatin1Char(' '), 2).toUtf8();
        ProgramRun::writeFile(run.configDir + QStringLiteral("/config.ini"),
                              "[General]\nAddressOfWebDb=" + url + "\nAddressOfWebDb2=" + url +
                                  "\nPartnerAccessCode=" + kAccessCode +
                                  "\n[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\n");
        run.start({QStringLiteral("-asp"), QStringLiteral("-c"), QStringLiteral("-s"), wanted});
        const QString created = service.waitForLine(QStringLiteral("create "), 60000);
        ASSERT_FALSE(created.isEmpty()) << run.logLines().join('\n').toStdString();
        key = created.section(QLatin1Char(' '), 1, 1);
    }

    static constexpr const char* kAccessCode = "PROGRAMTEST00000001";
    ToolProcess service;
    ProgramRun run;
    QByteArray url;
    QString key;
};

TEST(ProgramPresenting, AnswersAViewersPointerRequestsWithTheXServersPointer) {
    PresentingProgram presenting;
    ASSERT_NO_FATAL_FAILURE(presenting.create(QStringLiteral("314159265")));
    ProgramRun& run = presenting.run;
    const QByteArray& url = presenting.url;
    const QString& key = presenting.key;

    QTemporaryDir pool;
    ToolProcess viewer(QStringLiteral("pandello-sessionpeer"),
                       {QStringLiteral("join"), QStringLiteral("--url"), QString::fromUtf8(url),
                        QStringLiteral("--pool"), pool.path(), QStringLiteral("--key"), key,
                        QStringLiteral("--name"), QStringLiteral("Ann")});
    ASSERT_FALSE(viewer.waitForLine(QStringLiteral("JOINED"), 60000).isEmpty())
        << viewer.output().toStdString();

    // Mouse information: command, x and y (16 bits each), the shape id (32 bits), recent input.
    viewer.send(QStringLiteral("control %1").arg(int(REQ_MOUSE_INFO) * 256 + 1, 4, 16, QLatin1Char('0')));
    const QString info = viewer.waitForLine(
        QStringLiteral("CONTROL %1").arg(int(RESP_MOUSE_INFO), 2, 16, QLatin1Char('0')), 60000);
    ASSERT_FALSE(info.isEmpty()) << viewer.output().toStdString();
    const QByteArray answer = QByteArray::fromHex(info.section(QLatin1Char(' '), 1).toLatin1());
    ASSERT_EQ(answer.size(), 10);
    const QByteArray shapeId = answer.mid(5, 4);
    EXPECT_NE(shapeId, QByteArray(4, '\0'));

    viewer.send(QStringLiteral("module %1 presenter %2")
                    .arg(int(REQ_MOUSE_CURSOR))
                    .arg(QString::fromLatin1(shapeId.toHex())));
    const QString shapeLine =
        viewer.waitForLine(QStringLiteral("SYSMODULE %1 ").arg(int(RESP_MOUSE_CURSOR)), 60000);
    ASSERT_FALSE(shapeLine.isEmpty()) << viewer.output().toStdString();
    const QByteArray reply = QByteArray::fromHex(shapeLine.section(QLatin1Char(' '), 3).toLatin1());
    // The id, then kind (8 bits), width, height, hot spot x and y, byte count (16 bits each) and
    // the pixels, each 0xAARRGGBB least significant byte first.
    ASSERT_GE(reply.size(), 4 + 11);
    EXPECT_EQ(reply.left(4), shapeId);
    const auto word = [&reply](int at) {
        return (int(uchar(reply[at])) << 8) | int(uchar(reply[at + 1]));
    };
    platform::CursorSource::Shape shown;
    ASSERT_TRUE(platform::CursorSource::x11()->read(shown));
    EXPECT_EQ(word(5), shown.width);
    EXPECT_EQ(word(7), shown.height);
    EXPECT_EQ(word(9), shown.hotX);
    EXPECT_EQ(word(11), shown.hotY);
    ASSERT_EQ(word(13), shown.width * shown.height * 4);
    ASSERT_EQ(reply.size(), 4 + 11 + word(13));
    std::vector<uint32_t> pixels(size_t(shown.width) * shown.height);
    std::memcpy(pixels.data(), reply.constData() + 15, pixels.size() * 4);
    EXPECT_EQ(pixels, shown.pixels);

    viewer.send(QStringLiteral("quit"));
    EXPECT_EQ(run.terminate(), 0) << run.logLines().join('\n').toStdString();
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
                 QStringLiteral("--user-password"), QStringLiteral("demo"), QStringLiteral("--name"),
                 QStringLiteral("Presenter")}));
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
    EXPECT_TRUE(run.waitForLine(QStringLiteral("WaitingDialogPrivate: Show, Text: Joining "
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
    EXPECT_TRUE(run.waitForLine(QStringLiteral("WaitingDialogPrivate: Show, Text: Joining "
                                               "session..., Sender SessionWorkerThread::onJoinSessionKey")));
    EXPECT_EQ(run.terminate(), 0);
    EXPECT_TRUE(run.logLines().contains(
        QStringLiteral("AddressHandOver: address handed over: pandello://session?sid=%1/sn=Bo_Berg/pw=********")
            .arg(key)));
    EXPECT_FALSE(run.allLogs().contains("zebra4713"));
}

// Two programs on one X display against the local service, each with a home of its own, as a
// user tries them: Anna creates from the command line and Bob joins; Anna gives Bob control from
// her tray's menu (shown by a tray host on the session bus) and Bob's click in his viewer window
// reaches a probe window on the shared screen; Anna quits with Ctrl+Q, which the service reports
// as her leave at once and Bob hears of. Neither log has an ERROR line.
// The local service's arguments for the free account the program speaks under until a user logs
// in: its password comes from the partner access code `partnerCode`, as scripts/run arranges.
QStringList freeAccount(const QByteArray& partnerCode) {
    return {QStringLiteral("--account"),
            QStringLiteral("dovix:") +
                QString::fromLatin1(
                    QCryptographicHash::hash(partnerCode, QCryptographicHash::Md5).toHex().toUpper())};
}

class TwoPrograms : public ::testing::Test {
protected:
    // Deadlines are generous: two sanitized programs share a loaded machine.
    static constexpr int kStepMs = 120000;

    struct Window {
        QString id;
        QRect geometry;
    };

    static QString xdotool(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(20000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }
    // The process's mapped top-level window of the largest area whose title starts with
    // `titleStart`; no id when it has none. The main window can be larger than a viewer window
    // that is not shown yet, so the viewer is found by its title.
    static Window largestWindowOf(const QProcess& process, const QString& titleStart = QString()) {
        Window largest;
        const QStringList ids =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--pid"), QString::number(process.processId())})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& id : ids) {
            if (!titleStart.isEmpty() &&
                !xdotool({QStringLiteral("getwindowname"), id}).startsWith(titleStart))
                continue;
            const QRect geometry = geometryOf(id);
            if (geometry.width() * geometry.height() >
                largest.geometry.width() * largest.geometry.height())
                largest = Window{id, geometry};
        }
        return largest;
    }
    // The process's main window: the largest mapped one titled just with the program's name (a
    // viewer window's title goes on with the presenter's name); no id while it has none.
    static Window mainWindowOf(const QProcess& process) {
        Window main;
        for (const QString& id : xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"),
                                          QString::number(process.processId())})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (xdotool({QStringLiteral("getwindowname"), id}).trimmed() == QStringLiteral("Pandello+")) {
                const QRect geometry = geometryOf(id);
                if (geometry.width() * geometry.height() >
                    main.geometry.width() * main.geometry.height())
                    main = Window{id, geometry};
            }
        return main;
    }
    static QRect geometryOf(const QString& id) {
        QMap<QString, int> values;
        for (const QString& line :
             xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
        return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                     values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
    }
    // A left click at `at` inside the window, by xdotool.
    static void clickIn(const Window& window, const QPoint& at) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                 QString::number(window.geometry.x() + at.x()),
                 QString::number(window.geometry.y() + at.y())});
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }
    // Every mapped window of the process with its title and geometry, for failure messages.
    static std::string windowsOf(const QProcess& process) {
        QString text;
        for (const QString& id : xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"),
                                          QString::number(process.processId())})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            text += id + QLatin1Char(' ') +
                    xdotool({QStringLiteral("getwindowname"), id}).trimmed() + QLatin1Char(' ') +
                    xdotool({QStringLiteral("getwindowgeometry"), id}).simplified() +
                    QLatin1Char('\n');
        return text.toStdString();
    }
    // Waits, serving this thread's events, until `done` holds.
    static bool waitUntil(const std::function<bool()>& done, int ms = kStepMs) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(50);
        }
        return true;
    }
    // Anna creates the session `key` from the command line, then Bob joins it with his further
    // `options`; each step waits until the service and the program's own log have seen it.
    static void createAndJoin(ToolProcess& service, ProgramRun& anna, ProgramRun& bob,
                              const QString& key, const QStringList& options) {
        anna.start({QStringLiteral("-c"), QStringLiteral("-s"), key, QStringLiteral("-n"),
                    QStringLiteral("Anna")});
        ASSERT_FALSE(service.waitForLine(QStringLiteral("create ") + key, kStepMs).isEmpty())
            << service.output().toStdString() << anna.logLines().join('\n').toStdString();
        ASSERT_TRUE(waitUntil([&] { return logged(anna, QStringLiteral("Vesk::onSessionCreated")); }))
            << anna.logLines().join('\n').toStdString();
        bob.start(options + QStringList{QStringLiteral("-s"), key, QStringLiteral("-n"),
                                        QStringLiteral("Bob")});
        ASSERT_EQ(service.waitForLine(QStringLiteral("join 2 "), kStepMs), QStringLiteral("join 2 Bob"))
            << service.output().toStdString();
        ASSERT_TRUE(waitUntil([&] { return logged(bob, QStringLiteral("Vesk::onFirstScreenReceived")); }))
            << bob.logLines().join('\n').toStdString();
    }
    static bool logged(const ProgramRun& run, const QString& start) {
        for (const QString& line : run.logLines())
            if (line.startsWith(start))
                return true;
        return false;
    }
    // Both programs' logs and, when given, the service's output, for a failure's message.
    static std::string logsOf(const ProgramRun& anna, const ProgramRun& bob,
                              const ToolProcess* service = nullptr) {
        QString text = QStringLiteral("\n--- Anna\n") + anna.logLines().join('\n') +
                       QStringLiteral("\n--- Bob\n") + bob.logLines().join('\n');
        if (service)
            text += QStringLiteral("\n--- service\n") + service->output();
        return text.toStdString();
    }
    static QStringList errorLines(const ProgramRun& run) {
        QStringList errors;
        for (const QByteArray& line : run.allLogs().split('\n'))
            if (line.trimmed().startsWith("ERROR") || line.trimmed().startsWith("FATAL") ||
                line.trimmed().startsWith("CRIT"))
                errors << QString::fromUtf8(line);
        return errors;
    }
    // The error lines of a voice run, but for the voice library's callbacks that were under way
    // when an ended conference closed the connection: those are turned away with the binding's
    // own "server not connected!" line.
    static QStringList voiceErrorLines(const ProgramRun& run) {
        QStringList errors = errorLines(run);
        errors.erase(std::remove_if(errors.begin(), errors.end(),
                                    [](const QString& line) {
                                        return line.trimmed().endsWith(
                                            QLatin1String(": server not connected!"));
                                    }),
                     errors.end());
        return errors;
    }
    // A program on the X display against the service at `url`, with `general` in its settings. No
    // tray host here: Qt's D-Bus parts stay out, as do the leaks they keep until the end.
    static void prepareOnScreen(ProgramRun& run, const QString& url, const QByteArray& general) {
        run.pointAt(url, general);
        run.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), kNoBus);
        run.environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) +
                                   QStringLiteral(":detect_leaks=0"));
    }
    static int heightOf(const QProcess& process) { return mainWindowOf(process).geometry.height(); }
    // The main window's height once it has not changed for half a second (panels slide in steps).
    static int settledHeight(const QProcess& process) {
        int last = -1;
        int same = 0;
        waitUntil([&] {
            const int height = heightOf(process);
            same = height == last && height > 0 ? same + 1 : 0;
            last = height;
            return same >= 5;
        });
        return last;
    }
    // Both main windows once they show. Both open at the screen's top left corner: Bob's goes to
    // the right edge.
    static void placeMainWindows(const ProgramRun& anna, const ProgramRun& bob, Window& annaMain,
                                 Window& bobMain) {
        ASSERT_TRUE(waitUntil([&] {
            annaMain = mainWindowOf(anna.process);
            bobMain = mainWindowOf(bob.process);
            return !annaMain.id.isEmpty() && !bobMain.id.isEmpty();
        })) << windowsOf(anna.process) << windowsOf(bob.process);
        xdotool({QStringLiteral("windowmove"), bobMain.id,
                 QString::number(1920 - bobMain.geometry.width()), QStringLiteral("0")});
        ASSERT_TRUE(waitUntil([&] {
            bobMain = mainWindowOf(bob.process);
            return bobMain.geometry.x() == 1920 - bobMain.geometry.width();
        })) << windowsOf(bob.process);
    }
    // The toolbar's microphone button opens the voice panel with the join page (146 px); `joinPage`
    // is the window's height then. It is the toolbar's last button (the voice panel comes last),
    // wherever the buttons the account and the role offer before it put it: found from the
    // window's right edge in its picture.
    static void openVoicePanel(X11Client& screen, const ProgramRun& anna, Window& annaMain,
                               int& joinPage) {
        const int withoutVoice = annaMain.geometry.height();
        const QImage toolbar = screen.grabScreen().copy(annaMain.geometry);
        int lastButtonEdge = toolbar.width() - 1;
        const QRgb toolbarColour = toolbar.pixel(lastButtonEdge, 18);
        while (lastButtonEdge > 0 && toolbar.pixel(lastButtonEdge, 18) == toolbarColour)
            --lastButtonEdge;
        ASSERT_GT(lastButtonEdge, 16) << "no toolbar button in Anna's window";
        clickIn(annaMain, QPoint(lastButtonEdge - 14, 18));
        ASSERT_TRUE(waitUntil([&] {
            joinPage = heightOf(anna.process);
            return joinPage >= withoutVoice + 146;
        })) << withoutVoice << " -> " << joinPage << "\n" << windowsOf(anna.process);
        annaMain = mainWindowOf(anna.process);
    }
    // Anna's and Bob's programs for a voice test on the X display, against the local service at
    // `url` with `general` in their settings; the screen at each step is saved as
    // /tmp/pandello-voice-<name>-run-<step>.png.
    struct VoiceRun {
        VoiceRun(const char* name, const QString& url, const QByteArray& general) : name(name) {
            prepareOnScreen(anna, url, general);
            prepareOnScreen(bob, url, general);
        }
        void save(const char* step) {
            screen.grabScreen().save(QStringLiteral("/tmp/pandello-voice-%1-run-%2.png")
                                         .arg(QLatin1String(name), QLatin1String(step)));
        }
        const char* name;
        // Anna's tray shows on this bus, in this host.
        OwnSessionBus bus;
        FakeStatusNotifierWatcher trayHost;
        ProgramRun anna{QStringLiteral("xcb")};
        ProgramRun bob{QStringLiteral("xcb")};
        X11Client screen;
        Window annaMain;
        Window bobMain;
        // The main windows' heights before any voice panel showed.
        int annaWithoutVoice = 0;
        int bobWithoutVoice = 0;
        // Anna's main window's height with the voice panel's join page.
        int annaJoinPage = 0;
        // Anna's main window's height with the join form alone, before her session.
        int joinForm = 0;
        // The key of Anna's session.
        QString key;
    };
    // A local service with a voice server behind `voicePassword`, and a private sound server for
    // each of Anna (440 Hz) and Bob (660 Hz); a test checks `failure()` first, then makes its
    // VoiceRun with `general()` and hands it to `useSound`.
    struct VoiceCall {
        VoiceCall(const QByteArray& partnerCode, const QByteArray& voicePassword)
            : general(QByteArrayLiteral("PartnerAccessCode=") + partnerCode +
                      QByteArrayLiteral("\nAudioServerPassword=") + voicePassword + '\n'),
              service(QStringLiteral("pandello-localservice"),
                      freeAccount(partnerCode) +
                          QStringList{QStringLiteral("--voice-password"),
                                      QString::fromLatin1(voicePassword)}),
              url(service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2)),
              voiceServerUp(
                  !url.isEmpty() &&
                  !service.waitForLine(QStringLiteral("voice server: 127.0.0.1:")).isEmpty()) {}
        // What keeps the call from being made here: the service (a failure) or a sound server
        // (a skip); empty when nothing does.
        QString serviceFailure() const {
            return voiceServerUp ? QString() : QStringLiteral("no voice service: ") + service.output();
        }
        QString soundFailure() const {
            for (const PrivatePulse* sound : {&annaSound, &bobSound})
                if (!sound->failure().isEmpty())
                    return QStringLiteral("no private PulseAudio server: ") + sound->failure();
            return {};
        }
        // Each program plays and records through its own sound server.
        void useSound(VoiceRun& run) const {
            run.anna.environment.insert(QStringLiteral("PULSE_SERVER"), annaSound.server());
            run.bob.environment.insert(QStringLiteral("PULSE_SERVER"), bobSound.server());
            for (ProgramRun* program : {&run.anna, &run.bob})
                program->environment.insert(QStringLiteral("PVSDK_SOUND_MODES"),
                                            QStringLiteral("pulse"));
        }
        const QByteArray general;
        ToolProcess service;
        const QString url;
        const bool voiceServerUp;
        PrivatePulse annaSound{440};
        PrivatePulse bobSound{660};
    };
    // Bob's viewer window shows Anna's whole screen, which holds that window again: a picture in
    // a picture without end, which changes all over whenever anything on the screen does. It keeps
    // both sanitized programs encoding and decoding whole screens, so that on a loaded machine
    // their events (the voice connection's among them) wait for minutes. Beyond the screen's right
    // edge the window shows on no picture of the screen. `main` is Bob's main window.
    static void moveViewerOffScreen(const ProgramRun& bob, const QString& main) {
        QString viewer;
        ASSERT_TRUE(waitUntil([&] {
            for (const QString& id : xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--pid"),
                                              QString::number(bob.process.processId())})
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (id != main && xdotool({QStringLiteral("getwindowname"), id})
                                      .trimmed()
                                      .startsWith(QLatin1String("Pandello+ - ")))
                    viewer = id;
            return !viewer.isEmpty();
        })) << windowsOf(bob.process);
        xdotool({QStringLiteral("windowmove"), viewer, QStringLiteral("1920"), QStringLiteral("0")});
        ASSERT_TRUE(waitUntil([&] { return geometryOf(viewer).x() >= 1920; })) << windowsOf(bob.process);
    }
    // Anna starts without a session and, once her program has set up its voice panel, creates
    // one from her tray's "Start Session"; Bob joins it under the key the server gave.
    static void startFromTrayAndJoin(ToolProcess& service, VoiceRun& run) {
        ASSERT_FALSE(run.bus.address.isEmpty()) << "needs dbus-daemon";
        ASSERT_TRUE(run.trayHost.serveOn(run.bus.address));
        run.anna.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), run.bus.address);
        run.anna.start({QStringLiteral("-n"), QStringLiteral("Anna")});
        ASSERT_TRUE(waitUntil([&] {
            return logged(run.anna, QStringLiteral("Application::initializeAudio: ")) &&
                   !run.trayHost.registeredStatusNotifierItems().isEmpty();
        })) << "no tray icon or voice panel\n" << run.anna.logLines().join('\n').toStdString();
        run.joinForm = settledHeight(run.anna.process);
        TrayMenuClient tray(run.bus.address, run.trayHost.registeredStatusNotifierItems().first());
        TrayMenuClient::Entry start;
        ASSERT_TRUE(waitUntil([&] {
            start = tray.find({QStringLiteral("Start Session")});
            return start.id >= 0 && start.enabled;
        })) << run.anna.logLines().join('\n').toStdString();
        ASSERT_TRUE(tray.click(start.id));
        const QString key =
            service.waitForLine(QStringLiteral("create "), kStepMs).section(QLatin1Char(' '), 1, 1);
        ASSERT_FALSE(key.isEmpty()) << service.output().toStdString()
                                    << run.anna.logLines().join('\n').toStdString();
        run.key = key;
        ASSERT_TRUE(waitUntil([&] { return logged(run.anna, QStringLiteral("Vesk::onSessionCreated")); }))
            << run.anna.logLines().join('\n').toStdString();
        run.bob.start({QStringLiteral("-s"), key, QStringLiteral("-n"), QStringLiteral("Bob")});
        ASSERT_EQ(service.waitForLine(QStringLiteral("join 2 "), kStepMs), QStringLiteral("join 2 Bob"))
            << service.output().toStdString();
        ASSERT_TRUE(waitUntil([&] { return logged(run.bob, QStringLiteral("Vesk::onFirstScreenReceived")); }))
            << run.bob.logLines().join('\n').toStdString();
    }
    // Anna creates the session from her tray some time after her start and Bob joins it, both
    // main windows are placed, and Anna's toolbar opens her voice panel on its join page: the
    // microphone button is offered to the presenter of a session made at any time.
    static void openVoiceJoinPage(ToolProcess& service, VoiceRun& run) {
        startFromTrayAndJoin(service, run);
        if (HasFatalFailure())
            return;
        placeMainWindows(run.anna, run.bob, run.annaMain, run.bobMain);
        if (HasFatalFailure())
            return;
        moveViewerOffScreen(run.bob, run.bobMain.id);
        if (HasFatalFailure())
            return;
        // Anna's participant list has just gained Bob's row, its panel may still be sliding.
        run.annaWithoutVoice = settledHeight(run.anna.process);
        run.bobWithoutVoice = settledHeight(run.bob.process);
        run.annaMain = mainWindowOf(run.anna.process);
        run.save("toolbar");
        openVoicePanel(run.screen, run.anna, run.annaMain, run.annaJoinPage);
        if (HasFatalFailure())
            return;
        run.save("join");
    }
    // Anna's "End Voice Conference" at `button` in her window asks first; "Yes", the left of the
    // confirmation's two buttons along its bottom, ends the conference on both sides: her panel
    // is back on its join page and Bob's goes.
    static void endAnnasConference(VoiceRun& run, QPoint button) {
        run.annaMain = mainWindowOf(run.anna.process);
        clickIn(run.annaMain, button);
        Window confirmation;
        ASSERT_TRUE(waitUntil([&] {
            confirmation = dialogOf(run.anna.process, run.annaMain.id, QSize(250, 100), QSize(340, 180));
            return !confirmation.id.isEmpty();
        })) << windowsOf(run.anna.process);
        run.save("confirmation");
        clickIn(confirmation, QPoint(confirmation.geometry.width() / 4,
                                     confirmation.geometry.height() - 18));
        EXPECT_TRUE(waitUntil([&] { return heightOf(run.anna.process) == run.annaJoinPage; }))
            << heightOf(run.anna.process) << "\n" << windowsOf(run.anna.process);
        EXPECT_TRUE(waitUntil([&] { return heightOf(run.bob.process) == run.bobWithoutVoice; }))
            << run.bobWithoutVoice << " -> " << heightOf(run.bob.process) << "\n"
            << windowsOf(run.bob.process);
        run.save("ended");
    }
    // "Voice over IP", then "Start Voice Conference" on the voice panel's join page of the
    // presenter's window `main`, at their places from the panel's bottom (the window is
    // `joinPage` high). On a loaded machine the join page may still wait for the voice server's
    // address, its start button disabled: the presses are repeated while it still shows. The
    // presenter's client joins the voice server under its party id `party`, and its panel turns
    // to the VoIP tools (222 px where the join page had 146).
    static void startsConference(ToolProcess& service, const ProgramRun& presenter,
                                 const Window& main, int joinPage, const QString& party) {
        QString joined;
        QElapsedTimer starting;
        starting.start();
        while (joined.isEmpty() && starting.elapsed() < kStepMs) {
            if (heightOf(presenter.process) == joinPage) {
                clickIn(main, QPoint(21, joinPage - 57));
                clickIn(main, QPoint(125, joinPage - 24));
            }
            joined = service.waitForLine(QStringLiteral("join "), 10000);
        }
        ASSERT_TRUE(joined.endsWith(QLatin1Char(' ') + party))
            << service.output().toStdString() << presenter.logLines().join('\n').toStdString();
        EXPECT_TRUE(waitUntil([&] { return heightOf(presenter.process) == joinPage + 222 - 146; }))
            << joinPage << " -> " << heightOf(presenter.process) << "\n"
            << windowsOf(presenter.process);
    }
    // The viewer's device dialog prompts; "Join" is its left button along the bottom. Its client
    // joins under its party id `party` (the service's line goes to `joined`); a participant's
    // tools hold the two volume bars only (146 px over `withoutVoice`), and there is one panel.
    static void joinsFromPrompt(ToolProcess& service, const ProgramRun& viewer, int withoutVoice,
                                const QString& party, QString& joined) {
        Window prompt;
        ASSERT_TRUE(waitUntil([&] {
            prompt = dialogOf(viewer.process, mainWindowOf(viewer.process).id, QSize(290, 190),
                              QSize(340, 240));
            return !prompt.id.isEmpty();
        })) << windowsOf(viewer.process) << viewer.logLines().join('\n').toStdString();
        clickIn(prompt, QPoint(87 * prompt.geometry.width() / 311, prompt.geometry.height() - 18));
        joined = service.waitForLine(QStringLiteral("join "), kStepMs);
        ASSERT_TRUE(joined.endsWith(QLatin1Char(' ') + party))
            << service.output().toStdString() << viewer.logLines().join('\n').toStdString();
        EXPECT_TRUE(waitUntil([&] { return heightOf(viewer.process) == withoutVoice + 146; }))
            << withoutVoice << " -> " << heightOf(viewer.process) << "\n"
            << windowsOf(viewer.process);
    }
    // A mapped window of the process other than `other`, of a size within `smallest` and
    // `largest`; no id while it has none.
    static Window dialogOf(const QProcess& process, const QString& other, const QSize& smallest,
                           const QSize& largest) {
        Window dialog;
        for (const QString& id : xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"),
                                          QString::number(process.processId())})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRect geometry = geometryOf(id);
            if (id != other && geometry.width() >= smallest.width() &&
                geometry.width() <= largest.width() && geometry.height() >= smallest.height() &&
                geometry.height() <= largest.height())
                dialog = Window{id, geometry};
        }
        return dialog;
    }
    static bool near(QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
               std::abs(qBlue(a) - qBlue(b)) < 40;
    }
    // Anna's and Bob's programs on the test's display with a tray each, both in one host on a bus
    // of their own, against a local service that knows the free account of `partnerCode`. After
    // start(), Anna has created the session from her tray some time after her start and Bob has
    // joined it (his first screen has come); `annaTray` and `bobTray` reach their menus.
    struct TraySession {
        explicit TraySession(const QByteArray& partnerCode)
            : service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode)),
              url(service.waitForLine(QStringLiteral("web service: "))
                      .section(QLatin1Char(' '), 2)),
              general("PartnerAccessCode=" + partnerCode + "\n") {}
        void start() {
            ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
            ASSERT_TRUE(trayHost.serveOn(bus.address));
            ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
            for (ProgramRun* run : {&anna, &bob}) {
                prepareOnScreen(*run, url, general);
                // Both trays show in the one host.
                run->environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
            }
            anna.start({QStringLiteral("-n"), QStringLiteral("Anna")});
            ASSERT_TRUE(waitUntil([&] {
                return logged(anna, QStringLiteral("Application::initialize: done")) &&
                       !itemOf(anna).isEmpty();
            })) << "no tray icon\n"
                << anna.logLines().join('\n').toStdString();
            annaTray = std::make_unique<TrayMenuClient>(bus.address, itemOf(anna));
            TrayMenuClient::Entry entry;
            ASSERT_TRUE(waitUntil([&] {
                entry = annaTray->find({QStringLiteral("Start Session")});
                return entry.id >= 0 && entry.enabled;
            })) << anna.logLines().join('\n').toStdString();
            ASSERT_TRUE(annaTray->click(entry.id));
            key = service.waitForLine(QStringLiteral("create "), kStepMs)
                      .section(QLatin1Char(' '), 1, 1);
            ASSERT_FALSE(key.isEmpty()) << service.output().toStdString();
            ASSERT_TRUE(waitUntil([&] {
                return logged(anna, QStringLiteral("Vesk::onSessionCreated"));
            })) << anna.logLines().join('\n').toStdString();
            bob.start({QStringLiteral("-s"), key, QStringLiteral("-n"), QStringLiteral("Bob")});
            ASSERT_EQ(service.waitForLine(QStringLiteral("join 2 "), kStepMs),
                      QStringLiteral("join 2 Bob"))
                << service.output().toStdString();
            ASSERT_TRUE(waitUntil([&] {
                return logged(bob, QStringLiteral("Vesk::onFirstScreenReceived")) &&
                       !itemOf(bob).isEmpty();
            })) << bob.logLines().join('\n').toStdString();
            bobTray = std::make_unique<TrayMenuClient>(bus.address, itemOf(bob));
        }
        // Each program's icon on the bus is named after its process.
        QString itemOf(const ProgramRun& run) {
            for (const QString& item : trayHost.registeredStatusNotifierItems())
                if (item.contains(QStringLiteral("-%1-").arg(run.process.processId())))
                    return item;
            return QString();
        }
        OwnSessionBus bus;
        FakeStatusNotifierWatcher trayHost;
        ToolProcess service;
        const QString url;
        const QByteArray general;
        ProgramRun anna{QStringLiteral("xcb")};
        ProgramRun bob{QStringLiteral("xcb")};
        QString key;
        std::unique_ptr<TrayMenuClient> annaTray;
        std::unique_ptr<TrayMenuClient> bobTray;
    };
    // The whiteboard's two programs, each on a display of its own (defined below).
    class WhiteboardOnTwoDisplays;
};

TEST_F(TwoPrograms, ControlGivenFromTheTrayPlaysOnTheScreenAndQuittingIsALeave) {
    OwnSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
    FakeStatusNotifierWatcher trayHost;
    ASSERT_TRUE(trayHost.serveOn(bus.address));
    // Until a user logs in the program speaks under the free account, whose password comes from
    // the partner access code; the service knows it, as scripts/run arranges.
    const QByteArray partnerCode("TWOPROGRAMS2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    const QString key = QStringLiteral("123456789");
    // The update check asks the local service too, not a host of the outside world.
    const QByteArray general = "PartnerAccessCode=" + partnerCode + "\nAddressOfUpdates=" +
                               url.section(QLatin1Char('/'), 0, 2).toUtf8() + "\n";
    // Qt's D-Bus tray keeps some of its menu objects until the process ends.
    const QString noLeakCheck =
        QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0");

    ProgramRun anna(QStringLiteral("xcb"));
    anna.pointAt(url, general);
    anna.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    anna.environment.insert(QStringLiteral("ASAN_OPTIONS"), noLeakCheck);
    ProgramRun bob(QStringLiteral("xcb"));
    bob.pointAt(url, general);
    bob.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), kNoBus);
    createAndJoin(service, anna, bob, key, {QStringLiteral("-asp")});
    ASSERT_FALSE(HasFatalFailure());

    // Anna's tray: "Give Control" offers Bob, and picking him gives him control.
    ASSERT_TRUE(waitUntil([&] { return !trayHost.registeredStatusNotifierItems().isEmpty(); }))
        << "no tray icon on the bus";
    TrayMenuClient tray(bus.address, trayHost.registeredStatusNotifierItems().first());
    TrayMenuClient::Entry give;
    ASSERT_TRUE(waitUntil([&] {
        give = tray.find({QStringLiteral("Give Control"), QStringLiteral("Bob")});
        return give.id >= 0 && give.enabled;
    })) << anna.logLines().join('\n').toStdString();
    const TrayMenuClient::Entry presenterTo =
        tray.find({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")});
    EXPECT_TRUE(presenterTo.id >= 0 && presenterTo.enabled);
    ASSERT_TRUE(tray.click(give.id));

    // A probe beside Bob's viewer window; his click on its picture there lands on it.
    Window viewer;
    ASSERT_TRUE(waitUntil([&] {
        viewer = largestWindowOf(bob.process, QStringLiteral("Pandello+ - Anna"));
        return !viewer.id.isEmpty();
    })) << "Bob's viewer window";
    // Bob puts his viewer window on the right half of the screen, the probe goes on the left.
    const QSize screen(1920, 1080);
    const QRect right(960, 0, 960, 540);
    xdotool({QStringLiteral("windowsize"), viewer.id, QString::number(right.width()),
             QString::number(right.height())});
    xdotool({QStringLiteral("windowmove"), viewer.id, QString::number(right.x()),
             QString::number(right.y())});
    ASSERT_TRUE(waitUntil([&] {
        viewer = largestWindowOf(bob.process, QStringLiteral("Pandello+ - Anna"));
        return viewer.geometry == right;
    })) << viewer.geometry.x() << "," << viewer.geometry.y() << " " << viewer.geometry.width()
        << "x" << viewer.geometry.height() << "\n" << windowsOf(bob.process)
        << bob.logLines().join('\n').toStdString();
    const QRect probeArea(40, 40, 320, 200);
    const QRgb probeColour = 0x3060C0;
    X11ProbeWindow probe(QString::fromLocal8Bit(qgetenv("DISPLAY")), probeArea, probeColour);
    ASSERT_TRUE(probe.isShown());
    // The viewer fits the shared screen into its window from its top left corner.
    const double scale = std::min(double(viewer.geometry.width()) / screen.width(),
                                  double(viewer.geometry.height()) / screen.height());
    const QPoint target = viewer.geometry.topLeft() +
                          QPoint(int(probeArea.center().x() * scale),
                                 int(probeArea.center().y() * scale));
    X11Client user;
    ASSERT_TRUE(waitUntil([&] {
        return near(user.grabScreen().pixel(target), probeColour);
    })) << "the probe never showed in Bob's viewer";
    // Until the grant has reached Bob's viewer his clicks stay his own.
    ASSERT_TRUE(waitUntil([&] {
        user.click(target.x(), target.y());
        return waitUntil([&] { return !probe.clicks().isEmpty(); }, 3000);
    })) << anna.logLines().join('\n').toStdString() << bob.logLines().join('\n').toStdString();
    EXPECT_EQ(probe.clicks().first().button, 1u);

    // Ctrl+Q in Anna's window: her leave reaches the service and Bob at once, not after the
    // server's 30 s for a dropped connection.
    const Window annaWindow = largestWindowOf(anna.process);
    ASSERT_FALSE(annaWindow.id.isEmpty());
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), annaWindow.id});
    QElapsedTimer clock;
    clock.start();
    user.type({QStringLiteral("Control_L")}, QStringLiteral("q"));
    EXPECT_EQ(service.waitForLine(QStringLiteral("leave "), kStepMs), QStringLiteral("leave 1 Anna"))
        << service.output().toStdString();
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_TRUE(anna.process.waitForFinished(kStepMs));
    EXPECT_EQ(anna.process.exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return logged(bob, QStringLiteral("Vesk::onPartyLeft: 1 Anna")); }))
        << bob.logLines().join('\n').toStdString();
    EXPECT_TRUE(anna.logLines().contains(QStringLiteral("Vesk::leaveSessionForExit: left")))
        << anna.logLines().join('\n').toStdString();
    EXPECT_EQ(bob.terminate(), 0);

    EXPECT_TRUE(errorLines(anna).isEmpty()) << errorLines(anna).join('\n').toStdString();
    EXPECT_TRUE(errorLines(bob).isEmpty()) << errorLines(bob).join('\n').toStdString();
}

// Two programs on one X display against the local service, driven by xdotool only: the presenter
// opens the voice panel from her toolbar, chooses "Telephone" and starts the conference; her panel
// turns to the starter's telephone tools and the viewer's voice panel shows up with the other
// participant's tools. Her "End Voice Conference", answered "Yes", brings her join page back and
// hides the viewer's panel. The main window is as tall as its panels, so each state shows in its
// height: the join page's 146 px grow by 184 to the starter's tools, and the viewer's window grows
// by the panel with the other participant's tools and shrinks back when it hides.
// The tray's Start Session creates a session; the participant list shows in the main window and
// gains a row when another program joins. The window is as tall as its panels, so the list's
// arrival and its new row show in the window's height.
TEST_F(TwoPrograms, TheTraysStartSessionShowsTheParticipantListAndAJoinerGetsARow) {
    OwnSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
    FakeStatusNotifierWatcher trayHost;
    ASSERT_TRUE(trayHost.serveOn(bus.address));
    const QByteArray partnerCode("TRAYSTART2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    const QByteArray general = "PartnerAccessCode=" + partnerCode + "\n";
    const QString noLeakCheck =
        QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0");

    ProgramRun anna(QStringLiteral("xcb"));
    anna.pointAt(url, general);
    anna.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    anna.environment.insert(QStringLiteral("ASAN_OPTIONS"), noLeakCheck);
    anna.start({QStringLiteral("-n"), QStringLiteral("Anna")});
    ASSERT_TRUE(waitUntil([&] { return !trayHost.registeredStatusNotifierItems().isEmpty(); }))
        << "no tray icon on the bus";
    TrayMenuClient tray(bus.address, trayHost.registeredStatusNotifierItems().first());
    TrayMenuClient::Entry start;
    ASSERT_TRUE(waitUntil([&] {
        start = tray.find({QStringLiteral("Start Session")});
        return start.id >= 0 && start.enabled;
    })) << anna.logLines().join('\n').toStdString();
    ASSERT_TRUE(tray.click(start.id));
    const QString created = service.waitForLine(QStringLiteral("create "), kStepMs);
    ASSERT_FALSE(created.isEmpty()) << service.output().toStdString()
                                    << anna.logLines().join('\n').toStdString();
    const QString key = created.section(QLatin1Char(' '), 1, 1);
    ASSERT_TRUE(waitUntil([&] { return logged(anna, QStringLiteral("Vesk::onSessionCreated")); }))
        << anna.logLines().join('\n').toStdString();

    // The window's height once it has not changed for a second (panels slide in steps).
    const auto settledHeight = [&] {
        int last = -1;
        int same = 0;
        waitUntil([&] {
            const int height = mainWindowOf(anna.process).geometry.height();
            same = height == last && height > 0 ? same + 1 : 0;
            last = height;
            return same >= 10;
        });
        return last;
    };
    const int alone = settledHeight();
    X11Client screen;
    screen.grabScreen().save(QStringLiteral("/tmp/pandello-tray-start-alone.png"));

    ProgramRun bob(QStringLiteral("xcb"));
    bob.pointAt(url, general);
    bob.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), kNoBus);
    bob.environment.insert(QStringLiteral("ASAN_OPTIONS"), noLeakCheck);
    bob.start({QStringLiteral("-asp"), QStringLiteral("-s"), key, QStringLiteral("-n"),
               QStringLiteral("Bob")});
    ASSERT_EQ(service.waitForLine(QStringLiteral("join 2 "), kStepMs), QStringLiteral("join 2 Bob"))
        << service.output().toStdString();
    ASSERT_TRUE(waitUntil([&] { return mainWindowOf(anna.process).geometry.height() > alone; }))
        << "alone " << alone << "\n" << windowsOf(anna.process);
    const int together = settledHeight();
    screen.grabScreen().save(QStringLiteral("/tmp/pandello-tray-start-joined.png"));
    // One row more: a row is 21 pixels at the scale of the test's screen.
    EXPECT_EQ(together - alone, 21) << windowsOf(anna.process);
    EXPECT_TRUE(errorLines(anna).isEmpty()) << errorLines(anna).join('\n').toStdString();
}

TEST_F(TwoPrograms, ATelephoneConferenceStartedAndEndedOnTheScreenReachesTheViewer) {
    const QByteArray partnerCode("TELCOPROGRAMS2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    VoiceRun run("telco", url, "PartnerAccessCode=" + partnerCode + "\n");
    openVoiceJoinPage(service, run);
    ASSERT_FALSE(HasFatalFailure());

    // "Telephone", then "Start Voice Conference", at their places from the panel's bottom.
    clickIn(run.annaMain, QPoint(21, run.annaJoinPage - 78));
    clickIn(run.annaMain, QPoint(125, run.annaJoinPage - 24));
    int annaTools = 0;
    ASSERT_TRUE(waitUntil([&] {
        annaTools = heightOf(run.anna.process);
        return annaTools == run.annaJoinPage + 184;
    })) << run.annaJoinPage << " -> " << annaTools << "\n" << windowsOf(run.anna.process);
    int bobTools = 0;
    ASSERT_TRUE(waitUntil([&] {
        bobTools = heightOf(run.bob.process);
        return bobTools >= run.bobWithoutVoice + 200;
    })) << run.bobWithoutVoice << " -> " << bobTools << "\n" << windowsOf(run.bob.process);
    // The other participant's tools have one row of keys where the starter's have three.
    EXPECT_LT(bobTools - run.bobWithoutVoice, annaTools - run.annaWithoutVoice);
    run.save("started");

    endAnnasConference(run, QPoint(125, annaTools - 34));
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(run.bob.terminate(), 0);
    EXPECT_EQ(run.anna.terminate(), 0);
    EXPECT_TRUE(errorLines(run.anna).isEmpty()) << errorLines(run.anna).join('\n').toStdString();
    EXPECT_TRUE(errorLines(run.bob).isEmpty()) << errorLines(run.bob).join('\n').toStdString();
}


// A voice conference between two programs on one X display, as scripts/run starts them: the local
// service runs its voice server and hands out its address, the programs hold the matching
// "AudioServerPassword", and each program has a sound server of its own whose microphone is a
// tone of its own (Anna's 440 Hz, Bob's 660 Hz). By xdotool only: the presenter opens the voice
// panel from her toolbar, chooses "Voice over IP" and starts the conference; the viewer's device
// dialog prompts and its "Join" is pressed. Both join the voice server under their party ids and
// both panels show their VoIP tools (each window grows by the tools' height). Each hears the other:
// what each program plays holds the other's tone and not its own. The presenter's wheel button
// opens the audio settings. The viewer's quit is its leave, which ends its voice connection with
// "Leaving".
TEST_F(TwoPrograms, AVoiceConferenceStartedOnTheScreenIsJoinedByTheViewer) {

    VoiceCall call("VOICEPROGRAMS2026", "VoicePasswordOfThisRun2026");
    ASSERT_TRUE(call.serviceFailure().isEmpty()) << call.serviceFailure().toStdString();
    if (!call.soundFailure().isEmpty())
        GTEST_SKIP() << call.soundFailure().toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        GTEST_SKIP() << "parec is not installed (scripts/setup installs it)";
    ToolProcess& service = call.service;
    const PrivatePulse& annaSound = call.annaSound;
    const PrivatePulse& bobSound = call.bobSound;
    // The tones the two sound servers play.
    constexpr double kAnnaHz = 440.0;
    constexpr double kBobHz = 660.0;
    VoiceRun run("voip", call.url, call.general);
    call.useSound(run);
    openVoiceJoinPage(service, run);
    ASSERT_FALSE(HasFatalFailure());

    const int annaTools = run.annaJoinPage + 222 - 146;
    const auto annaStarts = [&] {
        startsConference(service, run.anna, run.annaMain, run.annaJoinPage, QStringLiteral("1"));
    };
    QString bobVoice;
    const auto bobJoins = [&] {
        run.save("prompt");
        joinsFromPrompt(service, run.bob, run.bobWithoutVoice, QStringLiteral("2"), bobVoice);
    };
    annaStarts();
    ASSERT_FALSE(HasFatalFailure());
    run.save("started");
    bobJoins();
    ASSERT_FALSE(HasFatalFailure());
    run.save("joined");

    // What each program plays, read from its sound server's monitor of the sink: half a second of
    // sound at least, and in it a 100 ms stretch without a silent 10 ms block that is the other's
    // tone (correlation with a sine of it at least 0.9, its frequency within 1 Hz), with the own
    // tone at least 20 dB below it (100 ms hold whole periods of both tones). The best such
    // stretch is taken: a loaded machine stalls the playback's clock at times, which leaves a gap
    // or a step of phase where the sink ran dry; a fault of the sound itself shows in every one.
    struct Listener {
        Listener(const char* who, const PrivatePulse& sound, double hears, double own)
            : who(who), sound(sound), hears(hears), own(own) {}
        enum : size_t { kBlock = 480, kWindow = 10 * kBlock };  // 10 ms and 100 ms
        // Takes what parec has read and looks at the stretches it completes.
        void scan() {
            bytes += parec.readAllStandardOutput();
            samples.resize(static_cast<size_t>(bytes.size()) / sizeof(short));
            if (!samples.empty())
                std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(short));
            for (; scanned + kBlock <= samples.size(); scanned += kBlock) {
                const std::vector<short> block(samples.begin() + static_cast<long>(scanned),
                                               samples.begin() + static_cast<long>(scanned + kBlock));
                const bool loud = peakOf(block) >= 1000;
                loudBlocks += loud ? 1 : 0;
                loudRun = loud ? loudRun + 1 : 0;
                if (loudRun < kWindow / kBlock)
                    continue;
                const std::vector<short> window(
                    samples.begin() + static_cast<long>(scanned + kBlock - kWindow),
                    samples.begin() + static_cast<long>(scanned + kBlock));
                const double correlation = toneCorrelation(window, hears);
                if (correlation > best) {
                    best = correlation;
                    heard = window;
                }
            }
        }
        bool enough() const { return loudBlocks >= 50 && !heard.empty(); }
        const char* who;
        const PrivatePulse& sound;
        double hears;
        double own;
        QProcess parec;
        QByteArray bytes;
        std::vector<short> samples;
        size_t scanned = 0;
        size_t loudBlocks = 0;
        size_t loudRun = 0;
        double best = 0;
        std::vector<short> heard;
    };
    // What a sound server and its program's voice client did, for a failure's message: the
    // server's streams, and the program's lines about the voice library and its devices.
    const auto soundState = [](const char* who, const PrivatePulse& sound, const ProgramRun& program) {
        QByteArray state = QByteArray(who) + "'s sound server:\n";
        for (const char* what : {"sinks", "sources", "sink-inputs", "source-outputs"}) {
            QByteArray listed;
            sound.run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                                QString::fromLatin1(what)}, &listed);
            state += QByteArray(what) + ":\n" + listed;
        }
        state += QByteArray(who) + "'s voice lines:\n";
        for (const QString& line : program.logLines())
            if (line.contains(QLatin1String("AUDIO")) || line.contains(QLatin1String("Voice")) ||
                line.contains(QLatin1String("voice")))
                state += line.left(300).toUtf8() + "\n";
        return state.toStdString();
    };
    // parec's arguments for what a sound server's sink plays, 48 kHz mono.
    const QStringList sinkMonitor{
        QStringLiteral("-d"), QString::fromLatin1(PrivatePulse::kSink) + QStringLiteral(".monitor"),
        QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
        QStringLiteral("--channels=1")};
    Listener annaHears("Anna", annaSound, kBobHz, kAnnaHz);
    Listener bobHears("Bob", bobSound, kAnnaHz, kBobHz);
    for (Listener* listener : {&annaHears, &bobHears})
        listener->sound.start(listener->parec, QStringLiteral("parec"), sinkMonitor);
    EXPECT_TRUE(waitUntil([&] {
        annaHears.scan();
        bobHears.scan();
        return annaHears.enough() && bobHears.enough();
    })) << "Anna's sink: " << annaHears.samples.size() << " samples, " << annaHears.loudBlocks
        << " loud blocks, peak " << peakOf(annaHears.samples) << "; Bob's sink: "
        << bobHears.samples.size() << " samples, " << bobHears.loudBlocks << " loud blocks, peak "
        << peakOf(bobHears.samples) << "\n"
        << soundState("Anna", annaSound, run.anna) << soundState("Bob", bobSound, run.bob);
    for (Listener* listener : {&annaHears, &bobHears}) {
        listener->parec.kill();
        listener->parec.waitForFinished(5000);
        if (listener->heard.empty())
            continue;
        EXPECT_GE(listener->best, 0.9) << listener->who << " hears no clean tone";
        EXPECT_NEAR(crossingHz(listener->heard, 0, listener->heard.size()), listener->hears, 1.0)
            << listener->who << " hears another frequency";
        EXPECT_GT(levelAt(listener->heard, listener->hears), levelAt(listener->heard, listener->own) + 20)
            << listener->who << " hears the own tone as well";
    }

    // Bob, a plain viewer, mutes himself with the microphone icon of his own row, the last of
    // his participant list: his own program takes the command it sent to his id, and Anna's
    // speakers fall silent for a second. The icon again unmutes him, and she hears him again.
    const auto annaHearsBob = [&](bool heard) {
        QProcess parec;
        annaSound.start(parec, QStringLiteral("parec"), sinkMonitor);
        QByteArray bytes;
        size_t scanned = 0;
        int run = 0;
        const bool found = waitUntil([&] {
            bytes += parec.readAllStandardOutput();
            const size_t samples = static_cast<size_t>(bytes.size()) / sizeof(short);
            for (; scanned + Listener::kBlock <= samples; scanned += Listener::kBlock) {
                std::vector<short> block(Listener::kBlock);
                std::memcpy(block.data(), bytes.constData() + scanned * sizeof(short),
                            Listener::kBlock * sizeof(short));
                run = (peakOf(block) >= 1000) == heard ? run + 1 : 0;
                if (run >= 100)
                    return true;
            }
            return false;
        });
        parec.kill();
        parec.waitForFinished(5000);
        return found;
    };
    run.bobMain = mainWindowOf(run.bob.process);
    const QPoint ownIcon(200, run.bobWithoutVoice - 20);
    clickIn(run.bobMain, ownIcon);
    EXPECT_TRUE(waitUntil([&] { return logged(run.bob, QStringLiteral("Vesk::onAudioMicrofoneMute")); }))
        << run.bob.logLines().join('\n').toStdString();
    EXPECT_TRUE(annaHearsBob(false)) << "Anna still hears Bob after his mute";
    run.save("muted");
    clickIn(run.bobMain, ownIcon);
    EXPECT_TRUE(waitUntil([&] { return logged(run.bob, QStringLiteral("Vesk::onAudioMicrofoneUnmute")); }))
        << run.bob.logLines().join('\n').toStdString();
    EXPECT_TRUE(annaHearsBob(true)) << "Anna does not hear Bob after his unmute";

    // The wheel button in the title of Anna's tools (the first of its three buttons at the
    // right) opens the audio settings; Escape closes them.
    run.annaMain = mainWindowOf(run.anna.process);
    clickIn(run.annaMain, QPoint(197, annaTools - 222 + 11));
    Window settings;
    EXPECT_TRUE(waitUntil([&] {
        settings = dialogOf(run.anna.process, run.annaMain.id, QSize(250, 300), QSize(300, 360));
        return !settings.id.isEmpty() &&
               xdotool({QStringLiteral("getwindowname"), settings.id}).trimmed() ==
                   QStringLiteral("Advanced Audio Settings");
    })) << windowsOf(run.anna.process);
    run.save("settings");
    if (!settings.id.isEmpty()) {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), settings.id});
        X11Client keys;
        keys.type({}, QStringLiteral("Escape"));
        EXPECT_TRUE(waitUntil([&] {
            return dialogOf(run.anna.process, run.annaMain.id, QSize(250, 300), QSize(300, 360)).id.isEmpty();
        })) << windowsOf(run.anna.process);
    }

    // Anna ends the conference, and Bob's panel goes with the call. A second conference gives
    // Bob his tools once more, one panel of them.
    endAnnasConference(run, QPoint(125, annaTools - 25));
    ASSERT_FALSE(HasFatalFailure());
    run.annaMain = mainWindowOf(run.anna.process);
    annaStarts();
    ASSERT_FALSE(HasFatalFailure());
    bobJoins();
    ASSERT_FALSE(HasFatalFailure());
    run.save("again");

    // Bob quits: his leave ends his voice connection with "Leaving".
    run.bobMain = mainWindowOf(run.bob.process);
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), run.bobMain.id});
    X11Client user;
    user.type({QStringLiteral("Control_L")}, QStringLiteral("q"));
    const QString bobId = bobVoice.section(QLatin1Char(' '), 1, 1);
    EXPECT_EQ(service.waitForLine(QStringLiteral("quit ") + bobId, kStepMs),
              QStringLiteral("quit %1 2: Leaving").arg(bobId))
        << service.output().toStdString();
    EXPECT_TRUE(run.bob.process.waitForFinished(kStepMs));

    EXPECT_EQ(run.anna.terminate(), 0);
    for (ProgramRun* program : {&run.anna, &run.bob})
        EXPECT_TRUE(voiceErrorLines(*program).isEmpty())
            << voiceErrorLines(*program).join('\n').toStdString();
}

// The voice conference follows the presenter role: Anna creates the session from her tray and
// hands the role to Bob from it; Bob, now presenting, gets the microphone button, starts a VoIP
// conference from his voice panel, and Anna, now viewing, is prompted and joins it.
TEST_F(TwoPrograms, AViewerMadePresenterStartsTheVoiceConferenceAndTheOldPresenterJoinsIt) {
    VoiceCall call("VOICESWITCH2026", "VoicePasswordOfTheSwitch2026");
    ASSERT_TRUE(call.serviceFailure().isEmpty()) << call.serviceFailure().toStdString();
    if (!call.soundFailure().isEmpty())
        GTEST_SKIP() << call.soundFailure().toStdString();
    ToolProcess& service = call.service;
    VoiceRun run("switch", call.url, call.general);
    call.useSound(run);
    // Bob's tray, where he ends the session at last, shows in the same host.
    run.bob.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), run.bus.address);
    const auto dump = [&] { return logsOf(run.anna, run.bob, &service); };
    startFromTrayAndJoin(service, run);
    ASSERT_FALSE(HasFatalFailure());
    placeMainWindows(run.anna, run.bob, run.annaMain, run.bobMain);
    ASSERT_FALSE(HasFatalFailure());
    moveViewerOffScreen(run.bob, run.bobMain.id);
    ASSERT_FALSE(HasFatalFailure());

    // Anna hands the role to Bob from her tray; Bob says yes with the question's first button
    // (10, 80, 80 by 24 of 295 by 200).
    TrayMenuClient tray(run.bus.address, run.trayHost.registeredStatusNotifierItems().first());
    TrayMenuClient::Entry entry;
    ASSERT_TRUE(waitUntil([&] {
        entry = tray.find({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(tray.click(entry.id));
    Window question;
    ASSERT_TRUE(waitUntil([&] {
        question.id = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--name"), QStringLiteral("^Switch Presenter Request$")})
                          .section(QLatin1Char('\n'), 0, 0)
                          .trimmed();
        if (question.id.isEmpty())
            return false;
        question.geometry = geometryOf(question.id);
        return question.geometry.width() > 0;
    })) << windowsOf(run.bob.process) << dump();
    run.save("question");
    clickIn(question, QPoint(question.geometry.width() * 50 / 295,
                             question.geometry.height() * 92 / 200));
    ASSERT_TRUE(waitUntil([&] { return logged(run.bob, QStringLiteral("Vesk::onStartPresenter")); }))
        << dump();
    // Anna's viewer window now shows Bob's screen, which holds it: off the screen it goes too.
    ASSERT_TRUE(waitUntil([&] { return logged(run.anna, QStringLiteral("Vesk::onFirstScreenReceived")); }))
        << dump();
    run.annaMain = mainWindowOf(run.anna.process);
    moveViewerOffScreen(run.anna, run.annaMain.id);
    ASSERT_FALSE(HasFatalFailure());

    // Bob's toolbar offers the microphone button; his voice panel starts the conference.
    run.bobWithoutVoice = settledHeight(run.bob.process);
    run.annaWithoutVoice = settledHeight(run.anna.process);
    run.bobMain = mainWindowOf(run.bob.process);
    run.save("switched");
    int bobsJoinPage = 0;
    openVoicePanel(run.screen, run.bob, run.bobMain, bobsJoinPage);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    startsConference(service, run.bob, run.bobMain, bobsJoinPage, QStringLiteral("2"));
    ASSERT_FALSE(HasFatalFailure()) << dump();
    run.save("started");
    QString annasVoice;
    joinsFromPrompt(service, run.anna, run.annaWithoutVoice, QStringLiteral("1"), annasVoice);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    run.save("joined");

    // Bob ends the session from his tray while both talk: each window is left with its join
    // form alone, no voice page on either side, neither his tools with "End Voice Conference"
    // nor hers.
    QString bobsIcon;
    for (const QString& icon : run.trayHost.registeredStatusNotifierItems())
        if (icon.contains(QStringLiteral("-%1-").arg(run.bob.process.processId())))
            bobsIcon = icon;
    ASSERT_FALSE(bobsIcon.isEmpty()) << run.trayHost.registeredStatusNotifierItems().join(' ').toStdString();
    TrayMenuClient bobsTray(run.bus.address, bobsIcon);
    ASSERT_TRUE(waitUntil([&] {
        entry = bobsTray.find({QStringLiteral("End Session")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(bobsTray.click(entry.id));
    EXPECT_TRUE(waitUntil([&] {
        return heightOf(run.anna.process) == run.joinForm && heightOf(run.bob.process) == run.joinForm;
    })) << run.joinForm << ": Anna " << heightOf(run.anna.process) << ", Bob "
        << heightOf(run.bob.process) << "\n" << windowsOf(run.anna.process) << windowsOf(run.bob.process);
    run.save("ended");

    EXPECT_EQ(run.bob.terminate(), 0);
    EXPECT_EQ(run.anna.terminate(), 0);
    for (ProgramRun* program : {&run.anna, &run.bob}) {
        const QStringList errors = voiceErrorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString() << dump();
    }
}

// The whiteboard between two programs, each on an X display of its own with a compositing
// manager (the overlays are translucent), driven by xdotool only: Anna presents on the test's
// display, Bob views on a second one. Without a window manager both main windows open at their
// screen's top left corner, the toolbar along their top and the whiteboard panel at their bottom.
class TwoPrograms::WhiteboardOnTwoDisplays {
public:
    // `pictures` names the screen pictures under /tmp.
    explicit WhiteboardOnTwoDisplays(const char* pictures)
        : presenterDisplay(QString::fromLocal8Bit(qgetenv("DISPLAY"))),
          pictures(QLatin1String(pictures)) {}

    // Starts both compositors, the service and both programs; Anna creates, Bob joins and both
    // main windows show.
    void start() {
        ASSERT_TRUE(viewerDisplay.isRunning()) << "needs Xvfb";
        presenterCompositor = std::make_unique<Compositor>(presenterDisplay);
        viewerCompositor = std::make_unique<Compositor>(viewerDisplay.displayName());
        ASSERT_TRUE(presenterCompositor->process.waitForStarted(10000) &&
                    viewerCompositor->process.waitForStarted(10000))
            << "needs xcompmgr";
        url = service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
        ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
        const QByteArray general = QByteArray("PartnerAccessCode=") + kPartnerCode + "\n";
        prepareOnScreen(anna, url, general);
        prepareOnScreen(bob, url, general);
        bob.environment.insert(QStringLiteral("DISPLAY"), viewerDisplay.displayName());
        createAndJoin(service, anna, bob, QStringLiteral("123456789"), {});
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        annaScreen = std::make_unique<X11Client>(presenterDisplay);
        bobScreen = std::make_unique<X11Client>(viewerDisplay.displayName());
        ASSERT_TRUE(waitUntil([&] {
            annaMain = mainWindowOn(presenterDisplay, anna.process);
            bobMain = mainWindowOn(viewerDisplay.displayName(), bob.process);
            return !annaMain.id.isEmpty() && !bobMain.id.isEmpty();
        })) << windowsOf(anna.process);
        bobWithoutWhiteboard = bobMain.geometry.height();
    }

    // The presenter switches the whiteboard on from her toolbar, takes the mouse back from her
    // overlay with a right click as its help says, and lets Bob draw from the whiteboard's
    // participants menu; his whiteboard button appears and shows his panel and an overlay on his
    // viewer window.
    void letBobDraw() {
        ASSERT_NO_FATAL_FAILURE(switchPresentersPenOn());
        save("presenter-on");
        // A right click gives the mouse back; then the panel's last button, the participants menu.
        click(presenterDisplay, QPoint(900, 700), 3);
        QThread::msleep(500);
        ASSERT_NO_FATAL_FAILURE(clickBobInTheMenu());
        ASSERT_TRUE(waitUntil([&] { return logged(bob, QStringLiteral("Vesk::onWhiteboardEnabled")); }))
            << bob.logLines().join('\n').toStdString();

        // The viewer's whiteboard button, his toolbar's fourth (participants, file transfer, chat,
        // whiteboard, settings), shows his whiteboard panel and an overlay on his viewer window.
        ASSERT_TRUE(waitUntil([&] {
            for (const Window& window : windowsOn(viewerDisplay.displayName(), bob.process))
                if (on(viewerDisplay.displayName(), {QStringLiteral("getwindowname"), window.id})
                        .startsWith(QStringLiteral("Pandello+ - Anna")))
                    viewer = window;
            return !viewer.id.isEmpty();
        }));
        click(viewerDisplay.displayName(), QPoint(122, 16));
        ASSERT_TRUE(waitUntil([&] {
            bobMain = mainWindowOn(viewerDisplay.displayName(), bob.process);
            return bobMain.geometry.height() >= bobWithoutWhiteboard + 60 && bobsOverlays() == 1;
        })) << bobWithoutWhiteboard << " -> " << bobMain.geometry.height();
    }

    // The presenter's whiteboard button is her toolbar's fifth (participants, file transfer,
    // screen, chat, whiteboard, settings, voice, as every right of the local service gives them):
    // the whiteboard panel slides in and the overlay covers her screen, drawing.
    void switchPresentersPenOn() {
        const int annaWithoutWhiteboard = annaMain.geometry.height();
        click(presenterDisplay, QPoint(156, 16));
        ASSERT_TRUE(waitUntil([&] {
            annaMain = mainWindowOn(presenterDisplay, anna.process);
            return annaMain.geometry.height() >= annaWithoutWhiteboard + 60 &&
                   !on(presenterDisplay, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--name"),
                                          QStringLiteral("WhiteBoard LayeredWindow")})
                        .trimmed()
                        .isEmpty();
        })) << annaWithoutWhiteboard << " -> " << annaMain.geometry.height();
    }

    // The menu: "All users", a separator, "Bob" (and whoever joined after him); a click on his
    // entry checks or unchecks him.
    void clickBobInTheMenu() {
        const auto menuShown = [&] {
            for (const Window& window : windowsOn(presenterDisplay, anna.process))
                if (window.id == menu.id)
                    return true;
            return false;
        };
        if (menu.id.isEmpty() || !menuShown()) {
            menu = clickForNewWindow(presenterDisplay, anna.process,
                                     QPoint(217, annaMain.geometry.height() - 20),
                                     [](const QRect& geometry) { return geometry.height() < 80; });
            ASSERT_FALSE(menu.id.isEmpty()) << windowsOf(anna.process);
        }
        save("menu");
        click(presenterDisplay, menu.geometry.topLeft() + QPoint(36, 33));
    }

    // Both programs quit cleanly, with no error in their logs.
    void quit() {
        EXPECT_EQ(bob.terminate(), 0);
        EXPECT_EQ(anna.terminate(), 0);
        EXPECT_TRUE(errorLines(anna).isEmpty()) << errorLines(anna).join('\n').toStdString();
        EXPECT_TRUE(errorLines(bob).isEmpty()) << errorLines(bob).join('\n').toStdString();
    }

    // xdotool on one of the two displays.
    static QString on(const QString& display, const QStringList& arguments) {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(20000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }
    // The process's mapped windows on that display, largest first.
    static std::vector<Window> windowsOn(const QString& display, const QProcess& process) {
        std::vector<Window> windows;
        for (const QString& id : on(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--pid"),
                                              QString::number(process.processId())})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QMap<QString, int> values;
            for (const QString& line : on(display, {QStringLiteral("getwindowgeometry"),
                                                    QStringLiteral("--shell"), id})
                                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                values.insert(line.section(QLatin1Char('='), 0, 0),
                              line.section(QLatin1Char('='), 1).toInt());
            windows.push_back(Window{id, QRect(values.value(QStringLiteral("X")),
                                               values.value(QStringLiteral("Y")),
                                               values.value(QStringLiteral("WIDTH")),
                                               values.value(QStringLiteral("HEIGHT")))});
        }
        std::sort(windows.begin(), windows.end(), [](const Window& a, const Window& b) {
            return a.geometry.width() * a.geometry.height() > b.geometry.width() * b.geometry.height();
        });
        return windows;
    }
    // The main window: at the screen's top left corner, narrow.
    static Window mainWindowOn(const QString& display, const QProcess& process) {
        for (const Window& window : windowsOn(display, process))
            if (window.geometry.topLeft() == QPoint(0, 0) && window.geometry.width() < 400)
                return window;
        return Window{};
    }
    // Clicks at `at` and waits for a window of the process that was not there before and whose
    // geometry `fits`; no id when none came.
    static Window clickForNewWindow(const QString& display, const QProcess& process, QPoint at,
                                    const std::function<bool(const QRect&)>& fits) {
        QSet<QString> before;
        for (const Window& window : windowsOn(display, process))
            before.insert(window.id);
        click(display, at);
        Window found;
        waitUntil([&] {
            for (const Window& window : windowsOn(display, process))
                if (!before.contains(window.id) && fits(window.geometry))
                    found = window;
            return !found.id.isEmpty();
        });
        return found;
    }
    static void click(const QString& display, QPoint at, int button = 1) {
        on(display, {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                     QString::number(at.y())});
        on(display, {QStringLiteral("click"), QString::number(button)});
    }
    // A drag with the left button held, in eight steps.
    static void drag(const QString& display, QPoint from, QPoint to) {
        QStringList arguments{QStringLiteral("mousemove"), QStringLiteral("--sync"),
                              QString::number(from.x()), QString::number(from.y()),
                              QStringLiteral("mousedown"), QStringLiteral("1")};
        for (int step = 1; step <= 8; ++step)
            arguments << QStringLiteral("mousemove")
                      << QString::number(from.x() + (to.x() - from.x()) * step / 8)
                      << QString::number(from.y() + (to.y() - from.y()) * step / 8);
        arguments << QStringLiteral("mouseup") << QStringLiteral("1");
        on(display, arguments);
    }
    // Bob's windows that cover his viewer window exactly: his overlay.
    int bobsOverlays() const {
        int overlays = 0;
        for (const Window& window : windowsOn(viewerDisplay.displayName(), bob.process))
            if (window.id != viewer.id && window.geometry == viewer.geometry)
                ++overlays;
        return overlays;
    }
    // Where a point of his viewer window, which fits her screen from its top left, is on her
    // screen.
    QPoint onPresentersScreen(QPoint inViewer) const {
        const double scale =
            std::min(viewer.geometry.width() / 1920.0, viewer.geometry.height() / 1080.0);
        const QPoint local = inViewer - viewer.geometry.topLeft();
        return QPoint(int(local.x() / scale + 0.5), int(local.y() / scale + 0.5));
    }
    // A drawn pixel within `reach` pixels of the point: strongly of one colour, not the grey
    // desktop.
    static bool drawnNear(const QImage& picture, QPoint at, int reach = 2) {
        return drawnIn(picture, QRect(at - QPoint(reach, reach), at + QPoint(reach, reach)));
    }
    static bool drawnIn(const QImage& picture, const QRect& area) {
        const QRect inside = area & picture.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                        std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 100)
                    return true;
            }
        return false;
    }
    // A second viewer on the viewers' display, a peer that only watches, its window in the
    // bottom right corner, clear of where Bob draws and types.
    std::unique_ptr<ToolProcess> startSecondViewer() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), viewerDisplay.displayName());
        auto carl = std::make_unique<ToolProcess>(
            QStringLiteral("pandello-sharepeer"),
            QStringList{QStringLiteral("view"), QStringLiteral("--url"), url,
                        QStringLiteral("--key"), QStringLiteral("123456789"),
                        QStringLiteral("--name"), QStringLiteral("Carl"),
                        QStringLiteral("--geometry"), QStringLiteral("400x225+1500+840")},
            environment);
        EXPECT_FALSE(carl->waitForLine(QStringLiteral("JOINED"), 60000).isEmpty())
            << carl->output().toStdString();
        // His row grows both main windows' participant lists, which moves their bottom panels'
        // buttons down.
        const int annas = annaMain.geometry.height(), bobs = bobMain.geometry.height();
        EXPECT_TRUE(waitUntil([&] {
            annaMain = mainWindowOn(presenterDisplay, anna.process);
            bobMain = mainWindowOn(viewerDisplay.displayName(), bob.process);
            return annaMain.geometry.height() > annas && bobMain.geometry.height() > bobs;
        })) << annas << " -> " << annaMain.geometry.height() << ", " << bobs << " -> "
            << bobMain.geometry.height();
        return carl;
    }
    // Whether the second viewer's picture of her screen, dumped to
    // /tmp/pandello-<pictures>-second-viewer.png, comes to satisfy `shows`.
    bool secondViewerShows(ToolProcess& carl, const std::function<bool(const QImage&)>& shows) {
        const QString path = QStringLiteral("/tmp/pandello-%1-second-viewer.png").arg(pictures);
        return waitUntil([&] {
            carl.send(QStringLiteral("dump ") + path);
            if (carl.waitForLine(QStringLiteral("DUMPED"), 5000).isEmpty())
                return false;
            const QImage picture(path);
            return !picture.isNull() && shows(picture);
        });
    }
    // Both screens to /tmp/pandello-<pictures>-<name>-presenter.png and -viewer.png.
    void save(const char* name) {
        const QString path = QStringLiteral("/tmp/pandello-%1-%2-%3.png").arg(pictures, QLatin1String(name));
        annaScreen->grabScreen().save(path.arg(QStringLiteral("presenter")));
        bobScreen->grabScreen().save(path.arg(QStringLiteral("viewer")));
    }

    static constexpr const char* kPartnerCode = "WHITEBOARDPROGRAMS2026";
    // A process on one display that ends with the test.
    struct Compositor {
        explicit Compositor(const QString& display) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), display);
            process.setProcessEnvironment(env);
            process.start(QStringLiteral("xcompmgr"), QStringList());
        }
        ~Compositor() {
            process.terminate();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished();
            }
        }
        QProcess process;
    };

    const QString presenterDisplay;
    XvfbServer viewerDisplay;
    std::unique_ptr<Compositor> presenterCompositor;
    std::unique_ptr<Compositor> viewerCompositor;
    ToolProcess service{QStringLiteral("pandello-localservice"), freeAccount(kPartnerCode)};
    ProgramRun anna{QStringLiteral("xcb")};
    ProgramRun bob{QStringLiteral("xcb")};
    std::unique_ptr<X11Client> annaScreen;
    std::unique_ptr<X11Client> bobScreen;
    Window annaMain;
    Window bobMain;
    // His viewer window and the participants menu, once found.
    Window viewer;
    Window menu;
    int bobWithoutWhiteboard = 0;
    const QString pictures;
    // The local service's web address.
    QString url;
};

// The presenter lets the viewer draw from the whiteboard's participants menu. He drags a line
// across his viewer window: it shows on the presenter's screen where he drew it, in his own window
// and in the picture of a second viewer who only watches. Unchecked in the menu, he loses his
// panel and overlay.
TEST_F(TwoPrograms, AViewerLetDrawFromTheParticipantsMenuDrawsOnThePresentersScreen) {
    WhiteboardOnTwoDisplays run("whiteboard-run");
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_NO_FATAL_FAILURE(run.letBobDraw());
    const QString bobsDisplay = run.viewerDisplay.displayName();
    const QRect viewer = run.viewer.geometry;

    const std::unique_ptr<ToolProcess> carl = run.startSecondViewer();
    ASSERT_FALSE(HasFailure());

    // A drag across the middle of his viewer window.
    const QPoint from = viewer.topLeft() + QPoint(viewer.width() * 3 / 10, viewer.height() * 6 / 10);
    const QPoint to = from + QPoint(viewer.width() / 4, 0);
    run.drag(bobsDisplay, from, to);
    const QPoint middle((from.x() + to.x()) / 2, from.y());
    ASSERT_TRUE(waitUntil([&] {
        const QImage screen = run.annaScreen->grabScreen();
        return run.drawnNear(screen, run.onPresentersScreen(from + QPoint(4, 0))) &&
               run.drawnNear(screen, run.onPresentersScreen(middle)) &&
               run.drawnNear(screen, run.onPresentersScreen(to - QPoint(4, 0)));
    })) << "no line on the presenter's screen near " << run.onPresentersScreen(middle).x() << ","
        << run.onPresentersScreen(middle).y() << " (see /tmp/pandello-whiteboard-run-drawn-*.png)"
        << [&] { run.save("drawn"); return ""; }();
    // Nowhere else: far above and below the line her screen is the desktop's grey.
    const QImage annas = run.annaScreen->grabScreen();
    EXPECT_FALSE(run.drawnNear(annas, run.onPresentersScreen(middle) + QPoint(0, 40)));
    EXPECT_FALSE(run.drawnNear(annas, run.onPresentersScreen(middle) - QPoint(0, 40)));
    // His overlay hands the finished line to her and clears; his window shows it again once her
    // screen's next picture reaches him.
    EXPECT_TRUE(waitUntil([&] { return run.drawnNear(run.bobScreen->grabScreen(), middle); }))
        << "the line in his own window";
    run.save("drawn");
    // The second viewer's picture of her screen has it at the same place.
    EXPECT_TRUE(run.secondViewerShows(*carl, [&](const QImage& picture) {
        return run.drawnNear(picture, run.onPresentersScreen(from + QPoint(4, 0))) &&
               run.drawnNear(picture, run.onPresentersScreen(middle)) &&
               run.drawnNear(picture, run.onPresentersScreen(to - QPoint(4, 0))) &&
               !run.drawnNear(picture, run.onPresentersScreen(middle) + QPoint(0, 40));
    })) << "no line in the second viewer's picture (see /tmp/pandello-whiteboard-run-second-viewer.png)";

    // Unchecked in the menu, he loses the right: his whiteboard panel and its overlay go.
    run.clickBobInTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return logged(run.bob, QStringLiteral("Vesk::onWhiteboardDisabled")); }))
        << run.bob.logLines().join('\n').toStdString();
    EXPECT_TRUE(waitUntil([&] {
        run.bobMain = run.mainWindowOn(bobsDisplay, run.bob.process);
        // Carl's row in his participant list is all it has grown by since.
        return run.bobsOverlays() == 0 &&
               run.bobMain.geometry.height() < run.bobWithoutWhiteboard + 60;
    })) << run.bobWithoutWhiteboard << " -> " << run.bobMain.geometry.height();
    run.save("withdrawn");
    run.quit();
}

// While her pen draws, the presenter presses her whiteboard toolbar's colour button: the overlay
// over it lets the click through, the colour picker opens, and the green she picks there is the
// colour of the line she then drags on her screen. No right click comes between.
TEST_F(TwoPrograms, TheWhiteboardToolbarTakesItsClicksWhileThePenDraws) {
    WhiteboardOnTwoDisplays run("whiteboard-toolbar-run");
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_NO_FATAL_FAILURE(run.switchPresentersPenOn());
    const QString& display = run.presenterDisplay;
    // The colour button, the panel's second, along its bottom row.
    const Window picker = run.clickForNewWindow(
        display, run.anna.process, QPoint(52, run.annaMain.geometry.height() - 20),
        [](const QRect& geometry) { return geometry.size() == QSize(96, 96); });
    ASSERT_FALSE(picker.id.isEmpty())
        << "no colour picker (see /tmp/pandello-whiteboard-toolbar-run-pressed-*.png)"
        << [&] { run.save("pressed"); return ""; }();
    run.save("picker");
    // Green: the second row's fourth cell (16 pixels apart).
    run.click(display, picker.geometry.topLeft() + QPoint(3 * 16 + 7, 16 + 7));
    const QPoint from(900, 600), to(1300, 600);
    run.drag(display, from, to);
    const auto green = [](QRgb pixel) {
        return qGreen(pixel) > 120 && qRed(pixel) < 90 && qBlue(pixel) < 90;
    };
    EXPECT_TRUE(waitUntil([&] {
        const QImage screen = run.annaScreen->grabScreen();
        for (int dy = -3; dy <= 3; ++dy)
            if (green(screen.pixel(1100, 600 + dy)))
                return true;
        return false;
    })) << "no green line (see /tmp/pandello-whiteboard-toolbar-run-drawn-*.png)"
        << [&] { run.save("drawn"); return ""; }();
    run.save("drawn");
    run.quit();
}

// The text tools between the two programs. The presenter picks the text tool from her whiteboard
// toolbar, drags a box open on her screen, types into it and clicks outside: the text is burnt
// into her screen inside the box. The viewer picks his text tool, types into its window, presses
// "OK" and clicks on his viewer window: his text shows on her screen where he put it. Both texts
// show in a second viewer's picture too.
TEST_F(TwoPrograms, ThePresentersAndAViewersTextsShowOnThePresentersScreenWhereTheyWerePut) {
    WhiteboardOnTwoDisplays run("whiteboard-text-run");
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_NO_FATAL_FAILURE(run.letBobDraw());
    const std::unique_ptr<ToolProcess> carl = run.startSecondViewer();
    ASSERT_FALSE(HasFailure());
    const QString annasDisplay = run.presenterDisplay;
    const QString bobsDisplay = run.viewerDisplay.displayName();
    X11Client& annaScreen = *run.annaScreen;

    // Her text button, the fourth of her whiteboard toolbar: the overlay takes the mouse again,
    // its wash over her screen.
    const QPoint bareDesktop(1800, 1000);
    const QRgb bare = annaScreen.grabScreen().pixel(bareDesktop);
    run.click(annasDisplay, QPoint(118, run.annaMain.geometry.height() - 20));
    ASSERT_TRUE(waitUntil([&] { return annaScreen.grabScreen().pixel(bareDesktop) != bare; }))
        << "no wash after the text button";
    // A box dragged open, her keys, and a click outside it.
    const QRect box(QPoint(1100, 560), QPoint(1420, 640));
    run.drag(annasDisplay, box.topLeft(), box.bottomRight());
    QThread::msleep(500);
    run.on(annasDisplay, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"),
                          QStringLiteral("Hello Bob")});
    run.save("typed");
    run.click(annasDisplay, QPoint(1500, 900));
    ASSERT_TRUE(waitUntil([&] { return run.drawnIn(annaScreen.grabScreen(), box); }))
        << "no text in her box (see /tmp/pandello-whiteboard-text-run-*.png)"
        << [&] { run.save("burnt"); return ""; }();
    // A right click ends the tool: the burnt text stays, nothing around it.
    run.click(annasDisplay, QPoint(1500, 900), 3);
    QThread::msleep(500);
    run.save("burnt");

    // His text button, also the fourth: the text window shows.
    const Window textWindow = run.clickForNewWindow(
        bobsDisplay, run.bob.process, QPoint(118, run.bobMain.geometry.height() - 20),
        [](const QRect& geometry) {
            return geometry.width() >= 300 && geometry.width() <= 600 &&
                   geometry.height() >= 140 && geometry.height() <= 300;
        });
    ASSERT_FALSE(textWindow.id.isEmpty()) << windowsOf(run.bob.process);
    const QRect edit = textWindow.geometry;
    // A click into its editor, his keys, then "OK", left of the middle under the editor.
    run.click(bobsDisplay, edit.topLeft() + QPoint(edit.width() / 2, edit.height() / 2 - 10));
    run.on(bobsDisplay, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"),
                         QStringLiteral("Hello Anna")});
    run.save("viewer-typed");
    run.click(bobsDisplay, edit.topLeft() + QPoint(edit.width() / 2 - 44, edit.height() - 31));
    ASSERT_TRUE(waitUntil([&] {
        for (const Window& window : run.windowsOn(bobsDisplay, run.bob.process))
            if (window.id == textWindow.id)
                return false;
        return true;
    })) << "the text window stays after OK";
    // A click on his viewer window puts the picture there.
    const QRect viewer = run.viewer.geometry;
    const QPoint put = viewer.topLeft() + QPoint(viewer.width() * 3 / 10, viewer.height() * 7 / 10);
    run.on(bobsDisplay, {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                         QString::number(put.x() - 20), QString::number(put.y() - 20)});
    run.click(bobsDisplay, put);
    const QPoint placed = run.onPresentersScreen(put);
    const QRect picture(placed, QSize(360, 50));
    ASSERT_TRUE(waitUntil([&] { return run.drawnIn(annaScreen.grabScreen(), picture); }))
        << "no text of his on her screen near " << placed.x() << "," << placed.y()
        << [&] { run.save("put"); return ""; }();
    run.save("put");

    // Both texts show, each only where it was put.
    const QImage annas = annaScreen.grabScreen();
    EXPECT_TRUE(run.drawnIn(annas, box));
    EXPECT_TRUE(run.drawnIn(annas, picture));
    for (const QRect& area : {box, picture}) {
        EXPECT_FALSE(run.drawnIn(annas, QRect(area.left() - 40, area.top() - 60, area.width() + 80, 40)));
        EXPECT_FALSE(run.drawnIn(annas, QRect(area.left() - 40, area.bottom() + 20, area.width() + 80, 40)));
        EXPECT_FALSE(run.drawnIn(annas, QRect(area.left() - 80, area.top(), 40, area.height())));
        EXPECT_FALSE(run.drawnIn(annas, QRect(area.right() + 40, area.top(), 40, area.height())));
    }
    EXPECT_TRUE(run.secondViewerShows(*carl, [&](const QImage& seen) {
        return run.drawnIn(seen, box) && run.drawnIn(seen, picture) &&
               !run.drawnIn(seen, QRect(box.left() - 40, box.bottom() + 20, box.width() + 80, 40));
    })) << "the texts are not in the second viewer's picture "
           "(see /tmp/pandello-whiteboard-text-run-second-viewer.png)";
    run.quit();
}


// The program alone on its X display under openbox, the window manager that keeps the main
// window on top; the screen helpers are the two-program tests'.
class ProgramUnderOpenbox : public TwoPrograms {
protected:
    void SetUp() override {
        openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(openbox.waitForStarted(10000)) << "needs openbox";
        ASSERT_TRUE(waitUntil([] { return rootProperty("_NET_SUPPORTING_WM_CHECK").contains("window id"); }));
    }
    void TearDown() override {
        openbox.terminate();
        openbox.waitForFinished(10000);
    }
    static QByteArray rootProperty(const char* name) { return windowProperty(QString(), name); }
    // xprop's line for the property of the window (the root without an id).
    static QByteArray windowProperty(const QString& id, const char* name) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    id.isEmpty() ? QStringList{QStringLiteral("-root"), QLatin1String(name)}
                                 : QStringList{QStringLiteral("-id"), id, QLatin1String(name)});
        xprop.waitForFinished(20000);
        return xprop.readAllStandardOutput();
    }
    // Where the window's top left corner is on the screen. xdotool counts openbox's frame
    // extents in even for a window without frame; xwininfo gives the window's own.
    static QPoint originOf(const QString& id) {
        QProcess xwininfo;
        xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        xwininfo.waitForFinished(20000);
        const QString text = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
        const auto field = [&](const char* name) {
            const QRegularExpression pattern(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
            return pattern.match(text).captured(1).toInt();
        };
        return QPoint(field("Absolute upper-left X"), field("Absolute upper-left Y"));
    }
    static void clickAt(const QPoint& at) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                 QString::number(at.y())});
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }
    QProcess openbox;
};

// "Show panel always on top" gives the main window new flags, so a new native window, each time
// it is toggled. Pause Text and Saved Recording Location, typed afterwards on the settings page
// and left with a click into the other field, are in config.ini, in both directions of the box.
TEST_F(ProgramUnderOpenbox, TheSettingsFieldsSaveAfterTheAlwaysOnTopBoxWasToggled) {
    const QByteArray partnerCode("SETTINGSONTOP2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    ProgramRun run(QStringLiteral("xcb"));
    prepareOnScreen(run, url, "PartnerAccessCode=" + partnerCode + "\n");
    run.start({});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("Application::initialize: done")))
        << run.logLines().join('\n').toStdString();
    Window main;
    ASSERT_TRUE(waitUntil([&] {
        main = mainWindowOf(run.process);
        return !main.id.isEmpty();
    })) << windowsOf(run.process);
    // The settings button, the toolbar's second before a session, opens the settings page.
    const int withoutSettings = settledHeight(run.process);
    clickAt(originOf(main.id) + QPoint(39, 16));
    ASSERT_TRUE(waitUntil([&] { return settledHeight(run.process) > withoutSettings + 200; }))
        << withoutSettings << " -> " << heightOf(run.process);
    const QString settingsFile = run.configDir + QStringLiteral("/config.ini");
    const auto stored = [&](const char* key) {
        return QSettings(settingsFile, QSettings::IniFormat)
            .value(QStringLiteral("APPLICATION_SETTINGS/") + QLatin1String(key))
            .toString();
    };
    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "back on top" : "no longer on top");
        // The box, then the main window mapped again with the state it asked for.
        clickAt(originOf(main.id) + QPoint(38, 182));
        ASSERT_TRUE(waitUntil([&] {
            main = mainWindowOf(run.process);
            return !main.id.isEmpty() &&
                   windowProperty(main.id, "_NET_WM_STATE").contains("_NET_WM_STATE_ABOVE") == onTop;
        })) << windowsOf(run.process);
        const QPoint origin = originOf(main.id);
        const QString pause = onTop ? QStringLiteral("Back in five") : QStringLiteral("Coffee");
        const QString folder = onTop ? QStringLiteral("/tmp/on-top") : QStringLiteral("/tmp/below");
        for (const auto& [field, text] : {std::make_pair(QPoint(125, 286), pause),
                                          std::make_pair(QPoint(116, 342), folder)}) {
            clickAt(origin + field);
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), text});
        }
        // Back into Pause Text: Saved Recording Location is left too.
        clickAt(origin + QPoint(125, 286));
        EXPECT_TRUE(waitUntil([&] {
            return stored("PAUSE_TEXT") == pause && stored("SAVED_REC_LOCATION") == folder;
        }, 30000)) << "config.ini holds \"" << stored("PAUSE_TEXT").toStdString() << "\" and \""
                   << stored("SAVED_REC_LOCATION").toStdString() << "\"";
        X11Client(QString()).grabScreen().save(
            QStringLiteral("/tmp/pandello-settings-on-top-%1.png").arg(onTop ? "on" : "off"));
    }
    EXPECT_EQ(run.terminate(), 0);
    EXPECT_TRUE(errorLines(run).isEmpty()) << errorLines(run).join('\n').toStdString();
}

} // namespace

// A user types the presenter's key, a name and Return into the join form of the shown window
// (the ninth digit moves the focus to the name, whose text the user selects and replaces); the
// join reaches the session server under that name.
// The presenter role between two programs, each on a display of its own with a tray: Anna starts
// the session from her tray some seconds after her program came up and Bob joins. From her tray
// she hands the role to Bob, who says yes: she gets a viewer window with Bob's screen (a probe
// window drawn there shows in it), the trays follow the roles, and a third viewer joining then gets
// Bob's screen. Anna takes the role back from her tray, says yes to her own program's question,
// and both viewers see her screen. Bob then asks for control from his tray and Anna grants it on
// her screen.
TEST_F(TwoPrograms, ThePresenterRoleGoesToAViewerAndBackAndEveryViewerSeesTheNewPresenter) {
    using Screens = WhiteboardOnTwoDisplays;
    OwnSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
    FakeStatusNotifierWatcher trayHost;
    ASSERT_TRUE(trayHost.serveOn(bus.address));
    XvfbServer bobsScreen;
    ASSERT_TRUE(bobsScreen.isRunning()) << "needs Xvfb";
    const QString annasDisplay = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    const QString bobsDisplay = bobsScreen.displayName();
    const QByteArray partnerCode("PRESENTERSWITCH2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    const QByteArray general = "PartnerAccessCode=" + partnerCode + "\n";
    const QString noLeakCheck =
        QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0");
    const auto prepare = [&](ProgramRun& run, const QString& display) {
        run.pointAt(url, general);
        run.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
        run.environment.insert(QStringLiteral("ASAN_OPTIONS"), noLeakCheck);
        run.environment.insert(QStringLiteral("DISPLAY"), display);
    };
    ProgramRun anna(QStringLiteral("xcb"));
    ProgramRun bob(QStringLiteral("xcb"));
    prepare(anna, annasDisplay);
    prepare(bob, bobsDisplay);
    const auto dump = [&] { return logsOf(anna, bob, &service); };

    // Anna's program comes up; her tray's Start Session creates the session (under the profile's
    // screen name: the viewers' windows are titled with that name, not hers).
    anna.start({QStringLiteral("-n"), QStringLiteral("Anna")});
    ASSERT_TRUE(waitUntil([&] { return !trayHost.registeredStatusNotifierItems().isEmpty(); }))
        << "no tray icon on the bus";
    const QString annasIcon = trayHost.registeredStatusNotifierItems().first();
    TrayMenuClient annasTray(bus.address, annasIcon);
    TrayMenuClient::Entry entry;
    ASSERT_TRUE(waitUntil([&] {
        entry = annasTray.find({QStringLiteral("Start Session")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(annasTray.click(entry.id));
    const QString created = service.waitForLine(QStringLiteral("create "), kStepMs);
    ASSERT_FALSE(created.isEmpty()) << dump();
    const QString key = created.section(QLatin1Char(' '), 1, 1);
    ASSERT_TRUE(waitUntil([&] { return logged(anna, QStringLiteral("Vesk::onSessionCreated")); }))
        << dump();

    bob.start({QStringLiteral("-s"), key, QStringLiteral("-n"), QStringLiteral("Bob")});
    ASSERT_EQ(service.waitForLine(QStringLiteral("join 2 "), kStepMs), QStringLiteral("join 2 Bob"))
        << dump();
    ASSERT_TRUE(waitUntil([&] {
        return logged(bob, QStringLiteral("Vesk::onFirstScreenReceived"));
    })) << dump();
    QString bobsIcon;
    ASSERT_TRUE(waitUntil([&] {
        for (const QString& icon : trayHost.registeredStatusNotifierItems())
            if (icon != annasIcon)
                bobsIcon = icon;
        return !bobsIcon.isEmpty();
    })) << "no tray icon of Bob's";
    TrayMenuClient bobsTray(bus.address, bobsIcon);

    // The question on `display` answered with its Yes button.
    const auto sayYes = [&](const QString& display) {
        QString question;
        ASSERT_TRUE(waitUntil([&] {
            question =
                Screens::on(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"),
                                      QStringLiteral("^Switch Presenter Request$")})
                    .section(QLatin1Char('\n'), 0, 0)
                    .trimmed();
            return !question.isEmpty();
        })) << "no question on "
            << display.toStdString() << dump();
        QRect at;
        ASSERT_TRUE(waitUntil([&] {
            QMap<QString, int> values;
            for (const QString& line : Screens::on(display, {QStringLiteral("getwindowgeometry"),
                                                             QStringLiteral("--shell"), question})
                                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                values.insert(line.section(QLatin1Char('='), 0, 0),
                              line.section(QLatin1Char('='), 1).toInt());
            at = QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                       values.value(QStringLiteral("WIDTH")),
                       values.value(QStringLiteral("HEIGHT")));
            return at.width() > 0;
        }));
        // Yes is the form's first button: 10, 80, 80 by 24 of 295 by 200.
        Screens::click(display,
                       at.topLeft() + QPoint(at.width() * 50 / 295, at.height() * 92 / 200));
    };
    // Where a window of `process` on `display` titled from `title` on shows `colour` over at
    // least a thousand pixels: the median place of those pixels on the screen, or a null point.
    // The median, not the middle of their bounds: a few stray pixels of the colour elsewhere in
    // the picture (the presenter's orange toolbar icon) move it by nothing.
    const auto pictureOf = [&](const QString& display, const QProcess& process,
                               const QString& title, QRgb colour) {
        for (const Window& window : Screens::windowsOn(display, process)) {
            if (!Screens::on(display, {QStringLiteral("getwindowname"), window.id})
                     .startsWith(title))
                continue;
            const QImage picture = X11Client(display).grabScreen().copy(window.geometry);
            std::vector<int> xs, ys;
            for (int y = 0; y < picture.height(); y += 2)
                for (int x = 0; x < picture.width(); x += 2)
                    if (near(picture.pixel(x, y), colour)) {
                        xs.push_back(x);
                        ys.push_back(y);
                    }
            if (xs.size() * 4 < 1000)
                continue;
            std::nth_element(xs.begin(), xs.begin() + xs.size() / 2, xs.end());
            std::nth_element(ys.begin(), ys.begin() + ys.size() / 2, ys.end());
            return window.geometry.topLeft() + QPoint(xs[xs.size() / 2], ys[ys.size() / 2]);
        }
        return QPoint();
    };
    const auto viewerShows = [&](const QString& display, const QProcess& process,
                                 const QString& title, QRgb colour) {
        return !pictureOf(display, process, title, colour).isNull();
    };
    const auto pictureShows = [&](ToolProcess& peer, QRgb colour, const QRect& area) {
        const QString path = QStringLiteral("/tmp/pandello-presenter-switch-third-viewer.png");
        peer.send(QStringLiteral("dump ") + path);
        if (peer.waitForLine(QStringLiteral("DUMPED"), 5000).isEmpty())
            return false;
        const QImage picture(path);
        return !picture.isNull() && near(picture.pixel(area.center()), colour);
    };
    const auto count = [](const ProgramRun& run, const QString& line) {
        return int(run.logLines().count(line));
    };

    // Anna hands the role to Bob from her tray; he says yes.
    ASSERT_TRUE(waitUntil([&] {
        entry = annasTray.find({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(annasTray.click(entry.id));
    ASSERT_NO_FATAL_FAILURE(sayYes(bobsDisplay));
    ASSERT_TRUE(waitUntil([&] { return logged(bob, QStringLiteral("Vesk::onStartPresenter")); }))
        << dump();
    // A probe on Bob's screen shows in Anna's viewer window.
    const QRect probeArea(1200, 560, 320, 200);
    const QRgb bobsColour = 0x3060C0;
    auto bobsProbe = std::make_unique<X11ProbeWindow>(bobsDisplay, probeArea, bobsColour);
    ASSERT_TRUE(bobsProbe->isShown());
    EXPECT_TRUE(waitUntil([&] {
        return viewerShows(annasDisplay, anna.process, QStringLiteral("Pandello+ - Bob"),
                           bobsColour);
    })) << "Bob's screen never showed in Anna's viewer window"
        << windowsOf(anna.process) << dump();
    X11Client(annasDisplay)
        .grabScreen()
        .save(QStringLiteral("/tmp/pandello-presenter-switch-anna.png"));
    EXPECT_EQ(count(anna, QStringLiteral("Vesk::onFirstScreenReceived")), 1) << dump();
    // The trays follow the roles: Anna's is a viewer's that lets her, the organizer, take the
    // role back; Bob's is a presenter's.
    EXPECT_TRUE(waitUntil([&] {
        return annasTray.find({QStringLiteral("Show Viewer Window")}).id >= 0 &&
               annasTray.find({QStringLiteral("Become Presenter")}).enabled &&
               annasTray.find({QStringLiteral("Switch Presenter")}).id < 0 &&
               bobsTray.find({QStringLiteral("Floating Back Monitor")}).id >= 0 &&
               bobsTray.find({QStringLiteral("Show Viewer Window")}).id < 0;
    })) << dump();

    // A third viewer joining now gets Bob's screen.
    QProcessEnvironment onAnnas = QProcessEnvironment::systemEnvironment();
    onAnnas.insert(QStringLiteral("DISPLAY"), annasDisplay);
    ToolProcess carl(QStringLiteral("pandello-sharepeer"),
                     {QStringLiteral("view"), QStringLiteral("--url"), url, QStringLiteral("--key"),
                      key, QStringLiteral("--name"), QStringLiteral("Carl"),
                      QStringLiteral("--geometry"), QStringLiteral("400x225+1500+840")},
                     onAnnas);
    ASSERT_FALSE(carl.waitForLine(QStringLiteral("FIRST_SCREEN"), kStepMs).isEmpty())
        << carl.output().toStdString() << dump();
    EXPECT_TRUE(waitUntil([&] { return pictureShows(carl, bobsColour, probeArea); }))
        << carl.output().toStdString();

    // Anna takes the role back from her tray: her own program asks her, she says yes, Bob is
    // asked to stop and views; Bob and Carl see her screen.
    ASSERT_TRUE(waitUntil([&] {
        entry = annasTray.find({QStringLiteral("Become Presenter")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    const int annasStarts = count(anna, QStringLiteral("Vesk::onStartPresenter"));
    ASSERT_TRUE(annasTray.click(entry.id));
    ASSERT_NO_FATAL_FAILURE(sayYes(annasDisplay));
    ASSERT_TRUE(waitUntil([&] {
        return count(anna, QStringLiteral("Vesk::onStartPresenter")) > annasStarts;
    })) << dump();
    const QRgb annasColour = 0xC06030;
    X11ProbeWindow annasProbe(annasDisplay, probeArea, annasColour);
    ASSERT_TRUE(annasProbe.isShown());
    EXPECT_TRUE(waitUntil([&] {
        return viewerShows(bobsDisplay, bob.process, QStringLiteral("Pandello+ - "), annasColour);
    })) << "Anna's screen never showed in Bob's viewer window"
        << windowsOf(bob.process) << dump();
    X11Client(bobsDisplay)
        .grabScreen()
        .save(QStringLiteral("/tmp/pandello-presenter-switch-bob.png"));
    EXPECT_TRUE(waitUntil([&] { return pictureShows(carl, annasColour, probeArea); }))
        << carl.output().toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return bobsTray.find({QStringLiteral("Show Viewer Window")}).id >= 0 &&
               annasTray.find({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")}).enabled;
    })) << dump();

    // Bob asks for control from his viewer's tray; Anna is asked on her screen and says yes (the
    // question's default button), which grants it to him.
    ASSERT_TRUE(waitUntil([&] {
        entry = bobsTray.find({QStringLiteral("Request Remote Control")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(bobsTray.click(entry.id));
    QString question;
    ASSERT_TRUE(waitUntil([&] {
        question = Screens::on(annasDisplay, {QStringLiteral("search"), QStringLiteral("--name"),
                                              QStringLiteral("^Remote Control Request$")})
                       .section(QLatin1Char('\n'), 0, 0)
                       .trimmed();
        return !question.isEmpty();
    })) << dump();
    Screens::on(annasDisplay, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), question,
                               QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(waitUntil([&] {
        return logged(anna, QStringLiteral("startRemoteControl, viewer_id: 2"));
    })) << dump();
    // Bob's click on the picture of Anna's probe in his viewer window lands on the probe on her
    // screen. Until the grant has reached his viewer his clicks stay his own, so he clicks again.
    // His own probe, which stands where that picture is drawn, goes first: his click is for his
    // viewer window.
    bobsProbe.reset();
    QPoint target;
    ASSERT_TRUE(waitUntil([&] {
        target = pictureOf(bobsDisplay, bob.process, QStringLiteral("Pandello+ - "), annasColour);
        return !target.isNull();
    })) << windowsOf(bob.process);
    X11Client bobsHand(bobsDisplay);
    EXPECT_TRUE(waitUntil([&] {
        bobsHand.click(target.x(), target.y());
        return waitUntil([&] { return !annasProbe.clicks().isEmpty(); }, 3000);
    })) << "Bob's click never reached Anna's screen" << dump();

    carl.send(QStringLiteral("quit"));
    EXPECT_EQ(bob.terminate(), 0);
    EXPECT_EQ(anna.terminate(), 0);
    for (ProgramRun* program : {&anna, &bob}) {
        const QStringList errors = errorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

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
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(run.process.processId())});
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
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("Ann")},
        {QStringLiteral("key"), QStringLiteral("Return")},
    };
    for (const QStringList& step : steps)
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), step), 0) << step.join(' ').toStdString();
    const QString joined = service.waitForLine(QStringLiteral("join "), 60000);
    // The presenter's own join comes first.
    QString viewer = joined;
    while (!viewer.isEmpty() && !viewer.endsWith(QLatin1String(" Ann")))
        viewer = service.waitForLine(QStringLiteral("join "), 60000);
    EXPECT_TRUE(viewer.endsWith(QLatin1String(" Ann"))) << service.output().toStdString();
    EXPECT_TRUE(run.waitForLine(QStringLiteral("WaitingDialogPrivate: Show, Text: Joining "
                                               "session..., Sender SessionWorkerThread::onJoinSessionKey")))
        << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.terminate(), 0);
}

// The proxy dialogs of the shown program as a user meets them on the screen.
class ProxyDialogsOnScreen : public ::testing::Test {
protected:
    static QString xdotool(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(20000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }
    // The program's shown window titled "Pandello+" of that size (the main window has the same
    // title); empty when none showed within the time.
    static QString dialogWindow(const ProgramRun& run, const QSize& size, int ms = 120000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && run.process.state() != QProcess::NotRunning) {
            const QStringList ids =
                xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), QString::number(run.process.processId()),
                         QStringLiteral("--name"), QStringLiteral("^Pandello\\+$")})
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString& id : ids) {
                const QString geometry =
                    xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
                if (geometry.contains(QStringLiteral("WIDTH=%1\n").arg(size.width())) &&
                    geometry.contains(QStringLiteral("HEIGHT=%1\n").arg(size.height())))
                    return id;
            }
            QThread::msleep(200);
        }
        return QString();
    }
    static void keys(const QString& window, const QList<QStringList>& steps) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}),
                  0);
        // A dialog that has just shown still takes and gives the focus while Qt activates it, and
        // keys typed meanwhile were lost one in eight under load ("alce" for "alice"): type once
        // the focus has stayed on the dialog for half a second.
        QElapsedTimer held;
        held.start();
        QElapsedTimer clock;
        clock.start();
        while (held.elapsed() < 500) {
            ASSERT_LT(clock.elapsed(), 20000) << "the focus never stayed on the dialog";
            if (xdotool({QStringLiteral("getwindowfocus")}).trimmed() != window)
                held.restart();
            QThread::msleep(50);
        }
        for (const QStringList& step : steps)
            ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), step), 0)
                << step.join(' ').toStdString();
    }
    // The local service behind tinyproxy, which asks for "alice" and "s3cret".
    struct ServiceBehindTinyproxy {
        ProxyProcess proxy;
        std::unique_ptr<ToolProcess> service;
        QString url;
        ::testing::AssertionResult start() {
            if (!proxy.startTinyproxy(QStringLiteral("alice"), QStringLiteral("s3cret")))
                return ::testing::AssertionFailure() << proxy.diagnostics().toStdString();
            service = std::make_unique<ToolProcess>(QStringLiteral("pandello-localservice"),
                                                    QStringList());
            url =
                service->waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
            if (url.isEmpty())
                return ::testing::AssertionFailure() << service->output().toStdString();
            return ::testing::AssertionSuccess();
        }
    };
    static bool waitForLineStarting(const ProgramRun& run, const QString& start, int ms = 120000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            for (const QString& line : run.logLines())
                if (line.startsWith(start))
                    return true;
            QThread::msleep(100);
        }
        return false;
    }
};

// Tinyproxy with Basic authentication in front of the local service, remembered as the way in:
// the profile request at start asks for credentials; the typed answer gets through.
TEST_F(ProxyDialogsOnScreen, ACredentialQuestionAnsweredOnTheScreenLetsTheProfilesThrough) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ServiceBehindTinyproxy behind;
    ASSERT_TRUE(behind.start());
    ProxyProcess& proxy = behind.proxy;
    const QString& url = behind.url;
    ProgramRun run(QStringLiteral("xcb"));
    run.pointAt(url);
    ProgramRun::writeFile(run.configDir + QStringLiteral("/connections.ini"),
                          QStringLiteral("type=4;source=3;host=127.0.0.1;port=%1;username=;"
                                         "password=;domain=;script=\n")
                              .arg(proxy.port())
                              .toUtf8());
    run.start({});
    const QString dialog = dialogWindow(run, QSize(315, 301));
    ASSERT_FALSE(dialog.isEmpty()) << run.logLines().join('\n').toStdString();
    keys(dialog, {{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                   QStringLiteral("alice")},
                  {QStringLiteral("key"), QStringLiteral("Tab")},
                  {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                   QStringLiteral("s3cret")},
                  {QStringLiteral("key"), QStringLiteral("Return")}});
    EXPECT_TRUE(waitForLineStarting(run, QStringLiteral(
                    "ConfigurationManager::onLoadResponse: finished loading profiles")))
        << run.logLines().join('\n').toStdString() << proxy.diagnostics().toStdString();
    EXPECT_EQ(run.terminate(), 0);
    EXPECT_FALSE(run.allLogs().contains("s3cret"));
}

// Arabic stored, behind a proxy that refuses the remembered credentials: the connection check
// at the start shows the overlay and the refusal's notice, both asked for on the web-service
// thread while the stored language may not have applied yet. From the moment it applies, the
// overlay's text and every notice are Arabic.
TEST_F(ProxyDialogsOnScreen, InAStoredLanguageTheOverlayAndTheNoticesSpeakItOnceItApplies) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ServiceBehindTinyproxy behind;
    ASSERT_TRUE(behind.start());
    ProxyProcess& proxy = behind.proxy;
    const QString& url = behind.url;
    ProgramRun run(QStringLiteral("xcb"));
    // Stored credentials in the stored form under a passwords key of the test's own: "alice" and
    // "wrong", made with python3's hashlib and `openssl enc -aes-256-ecb -nopad` as the
    // settings tests' vector.
    run.pointAt(url, "PasswordsKeyText1=first text of the passwords key\n"
                     "PasswordsKeyText2=the second text\n");
    {
        QSettings settings(run.configDir + QStringLiteral("/config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("APPLICATION_SETTINGS/LANGUAGE"), QStringLiteral("ar"));
    }
    ProgramRun::writeFile(run.configDir + QStringLiteral("/connections.ini"),
                          QStringLiteral("type=4;source=3;host=127.0.0.1;port=%1;"
                                         "username=FwOCKdB8EKt/p+MC3UzC6Q==;"
                                         "password=Vs1MeLo2PoAskffrc0htdw==;domain=;script=\n")
                              .arg(proxy.port())
                              .toUtf8());
    run.start({});
    // The question that follows the refusal; cancelled, the check ends.
    const QString dialog = dialogWindow(run, QSize(315, 301));
    ASSERT_FALSE(dialog.isEmpty()) << run.logLines().join('\n').toStdString();
    keys(dialog, {{QStringLiteral("key"), QStringLiteral("Escape")}});
    ASSERT_TRUE(waitForLineStarting(run, QStringLiteral("WaitingDialogPrivate: Hide, Text: ")))
        << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.terminate(), 0);

    const QStringList lines = run.logLines();
    const int applied = lines.indexOf(QStringLiteral("Vesk::setLanguage: ar"));
    ASSERT_GE(applied, 0) << lines.join('\n').toStdString();
    const auto arabic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
    };
    const QString overlayLine = QStringLiteral("WaitingDialog: Text: ");
    const QString noticeLine = QStringLiteral("TrayManager::showNotificator: ");
    QStringList overlays;
    QStringList notices;
    for (const QString& line : lines.mid(applied + 1)) {
        if (line.startsWith(overlayLine))
            overlays << line.mid(overlayLine.size());
        if (line.startsWith(noticeLine))
            notices << line.mid(noticeLine.size());
    }
    // The Arabic language file's "Detecting connection..." and "Proxy authentication failed:
    // Username or password is incorrect.".
    EXPECT_TRUE(overlays.contains(QStringLiteral("جارٍ اكتشاف الاتصال...")))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(notices.contains(
        QStringLiteral("فشلت مصادقة الوكيل: اسم المستخدم أو كلمة المرور غير صحيحة.")))
        << lines.join('\n').toStdString();
    for (const QString& text : overlays + notices)
        EXPECT_TRUE(arabic(text)) << text.toStdString();
}

// The web service's address on a closed port: no way works, the failure dialog shows, and
// Escape leaves the proxy settings as they were.
TEST_F(ProxyDialogsOnScreen, TheFailureDialogShowsAndEscapeWritesNothing) {
    // A port the system just handed out and nobody listens on any more.
    quint16 closedPort = 0;
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(probe, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
        closedPort = ntohs(address.sin_port);
        ::close(probe);
    }
    ProgramRun run(QStringLiteral("xcb"));
    run.pointAt(QStringLiteral("http://127.0.0.1:%1/service").arg(closedPort));
    run.start({});
    const QString dialog = dialogWindow(run, QSize(298, 660));
    ASSERT_FALSE(dialog.isEmpty()) << run.logLines().join('\n').toStdString();
    QFile settings(run.configDir + QStringLiteral("/config.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray before = settings.readAll();
    settings.close();
    keys(dialog, {{QStringLiteral("key"), QStringLiteral("Escape")}});
    QElapsedTimer clock;
    clock.start();
    while (!dialogWindow(run, QSize(298, 660), 200).isEmpty() && clock.elapsed() < 30000)
        QThread::msleep(100);
    EXPECT_LT(clock.elapsed(), 30000) << "the dialog stayed";
    EXPECT_EQ(run.terminate(), 0);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray after = settings.readAll();
    EXPECT_FALSE(after.contains("WEB_PROXY_")) << after.toStdString();
    EXPECT_FALSE(before.contains("WEB_PROXY_"));
}

// A viewer asks the presenting program for remote control: the question appears on the screen
// as a dialog above the others, the user finds it by its title and presses Return (its Yes), and
// the viewer is granted control.
TEST(ProgramPresenting, AViewersControlRequestIsAskedOnTheScreenAndReturnGrantsIt) {
    PresentingProgram presenting;
    ASSERT_NO_FATAL_FAILURE(presenting.create(QStringLiteral("271828182")));
    ProgramRun& run = presenting.run;
    const QByteArray& url = presenting.url;
    const QString& key = presenting.key;

    ToolProcess viewer(QStringLiteral("pandello-sharepeer"),
                       {QStringLiteral("view"), QStringLiteral("--url"), QString::fromUtf8(url),
                        QStringLiteral("--key"), key, QStringLiteral("--name"),
                        QStringLiteral("Ann"), QStringLiteral("--request-control")});
    ASSERT_FALSE(viewer.waitForLine(QStringLiteral("JOINED"), 60000).isEmpty())
        << viewer.output().toStdString();

    const auto tool = [](const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    };
    QString window;
    QElapsedTimer clock;
    clock.start();
    while (window.isEmpty() && clock.elapsed() < 60000) {
        window = tool({QStringLiteral("search"), QStringLiteral("--name"),
                       QStringLiteral("^Remote Control Request$")})
                     .section(QLatin1Char('\n'), 0, 0);
        if (window.isEmpty())
            QThread::msleep(200);
    }
    ASSERT_FALSE(window.isEmpty()) << run.logLines().join('\n').toStdString();
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window,
                                         QStringLiteral("_NET_WM_WINDOW_TYPE"),
                                         QStringLiteral("_NET_WM_STATE")});
    xprop.waitForFinished(10000);
    const QString properties = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    EXPECT_TRUE(properties.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")))
        << properties.toStdString();
    EXPECT_TRUE(properties.contains(QLatin1String("_NET_WM_STATE_ABOVE")))
        << properties.toStdString();
    tool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window, QStringLiteral("key"),
          QStringLiteral("Return")});
    EXPECT_FALSE(viewer.waitForLine(QStringLiteral("CONTROL_GRANTED"), 60000).isEmpty())
        << viewer.output().toStdString();

    viewer.send(QStringLiteral("quit"));
    EXPECT_EQ(run.terminate(), 0) << run.logLines().join('\n').toStdString();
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
        // display gives: a report of its own code tells a crash apart.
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

// Remote control between two programs with a tray each, in a session made from Anna's tray some
// time after her start. Bob asks from his tray and Anna's yes on her screen gives him control; a
// request of his while he holds it (as the server hands it on: his tray no longer offers one)
// asks Anna nothing and leaves him the control, his clicks still playing on her screen; he gives
// it back from his tray and asks again. After each step both trays show the same holder: his
// "Stop Remote Control" and keyboard entry while he holds control, "Request Remote Control"
// otherwise, her "Give Control" menu's "Disable" only while somebody holds it.
TEST_F(TwoPrograms, ControlAskedGrantedAskedByItsHolderGivenBackAndAskedAgainFromTheTrays) {
    TraySession session("CONTROLTRAYS2026");
    ASSERT_NO_FATAL_FAILURE(session.start());
    ToolProcess& service = session.service;
    ProgramRun& anna = session.anna;
    ProgramRun& bob = session.bob;
    TrayMenuClient& annaTray = *session.annaTray;
    TrayMenuClient& bobTray = *session.bobTray;

    const QString request = QStringLiteral("Request Remote Control");
    const QString stop = QStringLiteral("Stop Remote Control");
    const QString keyboard = QStringLiteral("Remote Keyboard");
    const QStringList disable = {QStringLiteral("Give Control"), QStringLiteral("Disable (Ctrl+ESC)")};
    const auto shows = [](TrayMenuClient& tray, const QStringList& labels) {
        return tray.find(labels).id >= 0;
    };
    // Both trays name Bob as the holder, or nobody.
    const auto traysAgree = [&](bool bobHolds) {
        return waitUntil([&] {
            return shows(bobTray, {stop}) == bobHolds && shows(bobTray, {keyboard}) == bobHolds &&
                   shows(bobTray, {request}) == !bobHolds && shows(annaTray, disable) == bobHolds;
        });
    };
    const auto trays = [&] {
        QString text;
        for (const QString& label : {request, stop, keyboard})
            text += QStringLiteral("Bob's %1: %2\n").arg(label).arg(shows(bobTray, {label}));
        text += QStringLiteral("Anna's Disable: %1\n").arg(shows(annaTray, disable));
        return text.toStdString();
    };
    ASSERT_TRUE(traysAgree(false)) << trays();

    // Bob's viewer window (titled after the presenter, whose name comes from her profile) on the
    // right half of the screen, a probe on the left that his clicks reach while he holds control.
    Window viewer;
    ASSERT_TRUE(waitUntil([&] {
        viewer = largestWindowOf(bob.process, QStringLiteral("Pandello+ - "));
        return !viewer.id.isEmpty();
    })) << windowsOf(bob.process);
    const QSize screen(1920, 1080);
    const QRect right(960, 0, 960, 540);
    xdotool({QStringLiteral("windowsize"), viewer.id, QString::number(right.width()),
             QString::number(right.height())});
    xdotool({QStringLiteral("windowmove"), viewer.id, QString::number(right.x()),
             QString::number(right.y())});
    ASSERT_TRUE(waitUntil([&] {
        viewer = largestWindowOf(bob.process, QStringLiteral("Pandello+ - "));
        return viewer.geometry == right;
    })) << windowsOf(bob.process);
    const QRect probeArea(40, 40, 320, 200);
    const QRgb probeColour = 0x3060C0;
    X11ProbeWindow probe(QString::fromLocal8Bit(qgetenv("DISPLAY")), probeArea, probeColour);
    ASSERT_TRUE(probe.isShown());
    const double scale = std::min(double(viewer.geometry.width()) / screen.width(),
                                  double(viewer.geometry.height()) / screen.height());
    const QPoint target = viewer.geometry.topLeft() +
                          QPoint(int(probeArea.center().x() * scale),
                                 int(probeArea.center().y() * scale));
    X11Client user;
    ASSERT_TRUE(waitUntil([&] { return near(user.grabScreen().pixel(target), probeColour); }))
        << "the probe never showed in Bob's viewer";
    // Bob's click on the probe's picture lands on the probe.
    const auto bobsClickPlays = [&] {
        const int before = probe.clicks().size();
        return waitUntil([&] {
            user.click(target.x(), target.y());
            return waitUntil([&] { return probe.clicks().size() > before; }, 3000);
        });
    };
    // Bob asks from his tray; Anna's question shows and her Return gives him control.
    const auto askAndGrant = [&] {
        TrayMenuClient::Entry ask = bobTray.find({request});
        ASSERT_TRUE(ask.id >= 0 && ask.enabled) << trays();
        ASSERT_TRUE(bobTray.click(ask.id));
        QString question;
        ASSERT_TRUE(waitUntil([&] {
            question = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--name"), QStringLiteral("^Remote Control Request$")})
                           .section(QLatin1Char('\n'), 0, 0)
                           .trimmed();
            return !question.isEmpty();
        })) << anna.logLines().join('\n').toStdString();
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question,
                 QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(traysAgree(true)) << trays();
        EXPECT_TRUE(bobsClickPlays()) << anna.logLines().join('\n').toStdString();
    };

    askAndGrant();
    ASSERT_FALSE(HasFatalFailure());

    // Bob's own request while he holds control, as the server hands it to Anna.
    service.send(QStringLiteral("inject 1 1a3200"));
    ASSERT_EQ(service.waitForLine(QStringLiteral("injected "), kStepMs), QStringLiteral("injected 1"))
        << service.output().toStdString();
    ASSERT_TRUE(waitUntil([&] {
        return logged(anna, QStringLiteral("Vesk::onAskGiveRemoteControl: participant 2 holds "
                                           "control already, not asked"));
    })) << anna.logLines().join('\n').toStdString();
    EXPECT_TRUE(xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), QStringLiteral("^Remote Control Request$")})
                    .trimmed()
                    .isEmpty());
    EXPECT_TRUE(traysAgree(true)) << trays();
    EXPECT_TRUE(bobsClickPlays()) << anna.logLines().join('\n').toStdString();
    EXPECT_FALSE(logged(bob, QStringLiteral("Vesk::onRemoteControlRefused")));

    // He gives it back from his tray.
    const TrayMenuClient::Entry giveBack = bobTray.find({stop});
    ASSERT_TRUE(giveBack.id >= 0 && giveBack.enabled) << trays();
    ASSERT_TRUE(bobTray.click(giveBack.id));
    ASSERT_TRUE(traysAgree(false)) << trays();
    EXPECT_TRUE(logged(anna, QStringLiteral("stopRemoteControl, viewer_id: 2")))
        << anna.logLines().join('\n').toStdString();

    // And asks again.
    askAndGrant();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(bob.terminate(), 0);
    EXPECT_EQ(anna.terminate(), 0);
    EXPECT_TRUE(errorLines(anna).isEmpty()) << errorLines(anna).join('\n').toStdString();
    EXPECT_TRUE(errorLines(bob).isEmpty()) << errorLines(bob).join('\n').toStdString();
}

// Control ends with whoever leaves it, on every program as after a stop. Anna presents from her
// tray, Bob views with his program and Carl with pandello-sharepeer. Anna gives Carl control from
// her tray; Carl leaves: both Anna's and Bob's Control rows lose their green mark, her "Give
// Control" has no "Disable" and Bob's tray offers "Request Remote Control" again. Anna then gives
// Bob control and quits: his tray offers neither "Stop Remote Control" nor the remote keyboard,
// and his mark goes too.
TEST_F(TwoPrograms, ControlEndsOnEveryProgramWhenItsHolderOrItsGiverLeaves) {
    TraySession session("CONTROLLEAVES2026");
    ASSERT_NO_FATAL_FAILURE(session.start());
    ToolProcess& service = session.service;
    ProgramRun& anna = session.anna;
    ProgramRun& bob = session.bob;
    TrayMenuClient& annaTray = *session.annaTray;
    TrayMenuClient& bobTray = *session.bobTray;
    const QString& url = session.url;
    const QString& key = session.key;
    const auto dump = [&] {
        return (QStringLiteral("\n--- Anna\n") + anna.logLines().join('\n') +
                QStringLiteral("\n--- Bob\n") + bob.logLines().join('\n') +
                QStringLiteral("\n--- service\n") + service.output())
            .toStdString();
    };

    // The main windows at the screen's two edges, whole; the viewers' windows beyond its right
    // edge, where they show no picture of the screen that holds them.
    Window annaMain, bobMain;
    placeMainWindows(anna, bob, annaMain, bobMain);
    ASSERT_FALSE(HasFatalFailure());
    moveViewerOffScreen(bob, bobMain.id);
    ASSERT_FALSE(HasFatalFailure());
    ToolProcess carl(QStringLiteral("pandello-sharepeer"),
                     {QStringLiteral("view"), QStringLiteral("--url"), url, QStringLiteral("--key"),
                      key, QStringLiteral("--name"), QStringLiteral("Carl"),
                      QStringLiteral("--geometry"), QStringLiteral("320x180+1920+600")});
    ASSERT_FALSE(carl.waitForLine(QStringLiteral("FIRST_SCREEN"), kStepMs).isEmpty())
        << carl.output().toStdString() << dump();

    X11Client screen;
    // The pixels of the Control row's green mark in the process's main window.
    const auto markPixels = [&](const ProgramRun& run) {
        const QImage picture = screen.grabScreen().copy(mainWindowOf(run.process).geometry);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (std::abs(qRed(pixel) - 0x2E) < 12 && std::abs(qGreen(pixel) - 0x9C) < 12 &&
                    std::abs(qBlue(pixel) - 0x44) < 12)
                    ++count;
            }
        return count;
    };
    const QString request = QStringLiteral("Request Remote Control");
    const QString stop = QStringLiteral("Stop Remote Control");
    const QString keyboard = QStringLiteral("Remote Keyboard");
    const QStringList disable = {QStringLiteral("Give Control"),
                                 QStringLiteral("Disable (Ctrl+ESC)")};
    const auto shows = [](TrayMenuClient& tray, const QStringList& labels) {
        return tray.find(labels).id >= 0;
    };
    const auto state = [&] {
        QString text;
        for (const QString& label : {request, stop, keyboard})
            text += QStringLiteral("Bob's %1: %2\n").arg(label).arg(shows(bobTray, {label}));
        text += QStringLiteral("Anna's Disable: %1\nmarks: Anna %2, Bob %3\n")
                    .arg(shows(annaTray, disable))
                    .arg(markPixels(anna))
                    .arg(markPixels(bob));
        screen.grabScreen().save(QStringLiteral("/tmp/pandello-control-leaves.png"));
        return text.toStdString() + dump();
    };
    ASSERT_TRUE(waitUntil([&] { return markPixels(anna) == 0 && markPixels(bob) == 0; }))
        << state();

    // Anna gives control from her tray's "Give Control" menu.
    const auto giveControlTo = [&](const char* name) {
        TrayMenuClient::Entry entry;
        ASSERT_TRUE(waitUntil([&] {
            entry = annaTray.find({QStringLiteral("Give Control"), QLatin1String(name)});
            return entry.id >= 0 && entry.enabled;
        })) << state();
        ASSERT_TRUE(annaTray.click(entry.id));
    };

    // Anna gives Carl control; both programs mark him.
    ASSERT_NO_FATAL_FAILURE(giveControlTo("Carl"));
    ASSERT_FALSE(carl.waitForLine(QStringLiteral("CONTROL_GRANTED"), kStepMs).isEmpty())
        << carl.output().toStdString() << state();
    ASSERT_TRUE(waitUntil([&] {
        return markPixels(anna) > 0 && markPixels(bob) > 0 && shows(annaTray, disable) &&
               !shows(bobTray, {request});
    })) << state();
    screen.grabScreen().save(QStringLiteral("/tmp/pandello-control-leaves-carl-holds.png"));

    // Carl leaves.
    carl.send(QStringLiteral("quit"));
    ASSERT_FALSE(carl.waitForLine(QStringLiteral("LEFT"), kStepMs).isEmpty())
        << carl.output().toStdString();
    ASSERT_TRUE(waitUntil([&] {
        return logged(anna, QStringLiteral("Vesk::onPartyLeft: 3 Carl")) &&
               logged(bob, QStringLiteral("Vesk::onPartyLeft: 3 Carl"));
    })) << state();
    EXPECT_TRUE(waitUntil([&] {
        return markPixels(anna) == 0 && markPixels(bob) == 0 && !shows(annaTray, disable) &&
               shows(bobTray, {request});
    })) << state();
    screen.grabScreen().save(QStringLiteral("/tmp/pandello-control-leaves-carl-left.png"));

    // Anna gives Bob control and quits.
    ASSERT_NO_FATAL_FAILURE(giveControlTo("Bob"));
    ASSERT_TRUE(waitUntil([&] {
        return shows(bobTray, {stop}) && shows(bobTray, {keyboard}) && markPixels(bob) > 0;
    })) << state();
    EXPECT_EQ(anna.terminate(), 0);
    // She presents under her profile's screen name.
    ASSERT_TRUE(waitUntil([&] { return logged(bob, QStringLiteral("Vesk::onPartyLeft: 1 ")); }))
        << state();
    EXPECT_TRUE(waitUntil([&] {
        return !shows(bobTray, {stop}) && !shows(bobTray, {keyboard}) && markPixels(bob) == 0;
    })) << state();
    screen.grabScreen().save(QStringLiteral("/tmp/pandello-control-leaves-anna-left.png"));

    EXPECT_EQ(bob.terminate(), 0);
    for (ProgramRun* program : {&anna, &bob}) {
        const QStringList errors = errorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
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
    EXPECT_TRUE(printed.contains(QLatin1String("could not connect to display"))) << printed.toStdString();
    EXPECT_TRUE(program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        << program.exitCode();
}

// A settings file damaged in its middle (one stray double quote among the bytes): the program
// copies it aside, keeps the intact settings after the damage (the connection log among them),
// and its log names the copy once it is open.
TEST(ProgramSettings, ADamagedSettingsFileIsCopiedAsideAndTheLogNamesTheCopy) {
    ProgramRun run(QStringLiteral("offscreen"));
    const QByteArray damaged = "[General]\nAddressOfWebDb=http://127.0.0.1:1/service\n"
                               "\x01\xff\xfe garbage with a \" quote\n\x80\x81=\x82\n"
                               "[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\n"
                               "PAUSE_TEXT=\"Back soon\"\n";
    ProgramRun::writeFile(run.configDir + QStringLiteral("/config.ini"), damaged);
    run.start({QStringLiteral("-asp")});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("Application::initialize: done")))
        << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.terminate(), 0);
    const QStringList copies =
        QDir(run.configDir).entryList({QStringLiteral("config.ini.unreadable-*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = QDir(run.configDir).filePath(copies.first());
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    const QStringList lines = run.logLines();
    EXPECT_EQ(lines.filter(QStringLiteral("could not be read whole; copied aside unchanged as %1")
                               .arg(copy))
                  .size(),
              1)
        << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.filter(QStringLiteral("An unchanged copy of it is kept as %1").arg(copy))
                     .isEmpty());
    QSettings settings(run.configDir + QStringLiteral("/config.ini"), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("APPLICATION_SETTINGS/PAUSE_TEXT")).toString(),
              QStringLiteral("Back soon"));
}

// The program started hidden behind a proxy that wants a password it has not got, its tray in a
// host on the session bus: the user declines the question once (Escape); the quiet retries that
// follow ask nothing, and the tray's Exit ends the program while it cannot connect.
TEST_F(ProxyDialogsOnScreen, ADeclinedQuestionIsNotAskedByTheRetriesAndTheTraysExitQuits) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ServiceBehindTinyproxy behind;
    ASSERT_TRUE(behind.start());
    ProxyProcess& proxy = behind.proxy;
    const QString& url = behind.url;
    OwnSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
    FakeStatusNotifierWatcher trayHost;
    ASSERT_TRUE(trayHost.serveOn(bus.address));
    ProgramRun run(QStringLiteral("xcb"));
    run.pointAt(url);
    {
        // The proxy the user chose on the settings page, without credentials.
        QSettings settings(run.configDir + QStringLiteral("/config.ini"), QSettings::IniFormat);
        const QString group = QStringLiteral("APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/");
        settings.setValue(group + QStringLiteral("WEB_PROXY_SOURCE"), 3);
        settings.setValue(group + QStringLiteral("WEB_PROXY_TYPE"), 4);
        settings.setValue(group + QStringLiteral("WEB_PROXY_HOST"), QStringLiteral("127.0.0.1"));
        settings.setValue(group + QStringLiteral("WEB_PROXY_PORT"), int(proxy.port()));
    }
    run.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    // What Qt's X11 platform keeps of a tray icon's window at the exit is not the program's to
    // report, as for the other programs on the screen with a tray.
    run.environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) +
                               QStringLiteral(":detect_leaks=0"));
    run.start({QStringLiteral("-asp")});
    const QString dialog = dialogWindow(run, QSize(315, 301));
    ASSERT_FALSE(dialog.isEmpty()) << run.logLines().join('\n').toStdString();
    keys(dialog, {{QStringLiteral("key"), QStringLiteral("Escape")}});
    const auto retries = [&] {
        return run.logLines()
            .filter(QRegularExpression(
                QStringLiteral("^CommThread::onGUIEvent: no connection, request \\d+ again in")))
            .size();
    };
    QElapsedTimer clock;
    clock.start();
    while (retries() < 4 && clock.elapsed() < 120000 && run.process.state() == QProcess::Running)
        QThread::msleep(200);
    ASSERT_GE(retries(), 4) << run.logLines().join('\n').toStdString();
    EXPECT_TRUE(dialogWindow(run, QSize(315, 301), 500).isEmpty()) << "asked again";
    EXPECT_GE(run.logLines()
                  .filter(QStringLiteral("declined before; not asked until the user acts"))
                  .size(),
              1);

    ASSERT_FALSE(trayHost.registeredStatusNotifierItems().isEmpty());
    TrayMenuClient tray(bus.address, trayHost.registeredStatusNotifierItems().first());
    TrayMenuClient::Entry exit;
    clock.restart();
    while (clock.elapsed() < 60000 && !(exit.id >= 0 && exit.enabled)) {
        exit = tray.find({QStringLiteral("Exit")});
        if (exit.id < 0)
            QThread::msleep(200);
    }
    ASSERT_TRUE(exit.id >= 0 && exit.enabled) << run.logLines().join('\n').toStdString();
    ASSERT_TRUE(tray.click(exit.id));
    ASSERT_TRUE(run.process.waitForFinished(60000)) << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process.exitCode(), 0);
}

// Bob says yes to the presenter role his organizer offers him from her tray: the question goes at
// once, and the progress dialog is on his X server, painted (white around "Switching
// Presenter..."), before his program changes sides and until it presents. Each look at his screen
// reads his log before it (whether his viewer side has stopped, which comes after the painted
// dialog) and after it (whether he presents, which comes before the dialog goes).
TEST_F(TwoPrograms, AfterYesTheProgressDialogIsOnTheScreenUntilTheProgramPresents) {
    using Screens = WhiteboardOnTwoDisplays;
    OwnSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
    FakeStatusNotifierWatcher trayHost;
    ASSERT_TRUE(trayHost.serveOn(bus.address));
    XvfbServer bobsScreen;
    ASSERT_TRUE(bobsScreen.isRunning()) << "needs Xvfb";
    const QString bobsDisplay = bobsScreen.displayName();
    const QByteArray partnerCode("SWITCHSPLASH2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    ProgramRun anna(QStringLiteral("xcb"));
    ProgramRun bob(QStringLiteral("xcb"));
    for (ProgramRun* run : {&anna, &bob}) {
        run->pointAt(url, "PartnerAccessCode=" + partnerCode + "\n");
        run->environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
        run->environment.insert(QStringLiteral("ASAN_OPTIONS"),
                                QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) +
                                    QStringLiteral(":detect_leaks=0"));
    }
    bob.environment.insert(QStringLiteral("DISPLAY"), bobsDisplay);
    const auto dump = [&] { return logsOf(anna, bob); };

    anna.start({QStringLiteral("-n"), QStringLiteral("Anna")});
    ASSERT_TRUE(waitUntil([&] { return !trayHost.registeredStatusNotifierItems().isEmpty(); }))
        << "no tray icon on the bus";
    TrayMenuClient annasTray(bus.address, trayHost.registeredStatusNotifierItems().first());
    TrayMenuClient::Entry entry;
    ASSERT_TRUE(waitUntil([&] {
        entry = annasTray.find({QStringLiteral("Start Session")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(annasTray.click(entry.id));
    const QString key =
        service.waitForLine(QStringLiteral("create "), kStepMs).section(QLatin1Char(' '), 1, 1);
    ASSERT_FALSE(key.isEmpty()) << dump();
    bob.start({QStringLiteral("-s"), key, QStringLiteral("-n"), QStringLiteral("Bob")});
    ASSERT_TRUE(waitUntil([&] { return logged(bob, QStringLiteral("Vesk::onFirstScreenReceived")); }))
        << dump();

    ASSERT_TRUE(waitUntil([&] {
        entry = annasTray.find({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(annasTray.click(entry.id));
    X11Client bobs(bobsDisplay);
    const long long pid = bob.process.processId();
    unsigned long question = 0;
    ASSERT_TRUE(waitUntil([&] {
        for (unsigned long window : bobs.viewableWindowsOf(pid))
            if (bobs.title(window) == QLatin1String("Switch Presenter Request"))
                question = window;
        return question != 0;
    })) << dump();
    const auto stops = [&] {
        return int(bob.logLines().count(QStringLiteral("ViewerCommunicator::detachSession")));
    };
    const int stopsBefore = stops();
    // White along its top and bottom, and the dark letters of its text.
    const auto painted = [](const QImage& screen, const QRect& at) {
        for (int y : {at.top() + 3, at.bottom() - 3})
            for (int x = at.left() + 3; x <= at.right() - 3; ++x)
                if (qRed(screen.pixel(x, y)) < 250 || qGreen(screen.pixel(x, y)) < 250 ||
                    qBlue(screen.pixel(x, y)) < 250)
                    return false;
        int letters = 0;
        for (int y = at.top() + at.height() / 5; y < at.top() + at.height() * 4 / 5; ++y)
            for (int x = at.left() + at.width() / 4; x < at.left() + at.width() * 19 / 20; ++x)
                if (std::max({qRed(screen.pixel(x, y)), qGreen(screen.pixel(x, y)),
                              qBlue(screen.pixel(x, y))}) < 128)
                    ++letters;
        return letters >= 20;
    };
    // Its Return is its Yes.
    Screens::on(bobsDisplay, {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                              QString::number(question), QStringLiteral("key"),
                              QStringLiteral("Return")});

    bool seenPainted = false;
    bool presents = false;
    int looks = 0;
    QString fault;
    ASSERT_TRUE(waitUntil([&] {
        const bool stopped = stops() > stopsBefore;
        bool questionShown = false;
        QRect progress;
        for (unsigned long window : bobs.viewableWindowsOf(pid)) {
            const QString title = bobs.title(window);
            const QRect at = bobs.geometry(window);
            if (title == QLatin1String("Switch Presenter Request"))
                questionShown = true;
            else if (title == QLatin1String("Pandello+") && at.height() < 120 && at.width() > 200)
                progress = at;
        }
        const QImage screen = progress.isEmpty() ? QImage() : bobs.grabScreen();
        const bool shown = !progress.isEmpty() && painted(screen, progress);
        presents = logged(bob, QStringLiteral("Vesk::onStartPresenter"));
        ++looks;
        if (shown && questionShown)
            fault = QStringLiteral("the question and the progress dialog on the screen together");
        else if (!shown && !seenPainted && stopped)
            fault = QStringLiteral("the viewer side stopped before the progress dialog was painted");
        else if (!shown && seenPainted && !presents)
            fault = QStringLiteral("the progress dialog went before the program presented");
        if (shown && !seenPainted)
            screen.copy(progress).save(QStringLiteral("/tmp/pandello-switch-progress-bob.png"));
        seenPainted = seenPainted || shown;
        return presents || !fault.isEmpty();
    })) << dump();
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString() << " (look " << looks << ")" << dump();
    EXPECT_TRUE(seenPainted) << dump();
    EXPECT_TRUE(presents);

    EXPECT_EQ(bob.terminate(), 0);
    EXPECT_EQ(anna.terminate(), 0);
    for (ProgramRun* program : {&anna, &bob}) {
        const QStringList errors = errorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// The presenter's compositing manager ends while her pen is on: her overlay goes instead of
// covering her desktop with black, her main window shows on her screen and in the viewer's
// window, and her program says once why the overlay went (the notice is answered with Return).
// A compositing manager started again brings the overlay back over a screen that is still not
// black.
TEST_F(TwoPrograms, WhenThePresentersCompositorEndsHerOverlayGoesAndHerScreenStaysLit) {
    WhiteboardOnTwoDisplays run("compositor-ends");
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_NO_FATAL_FAILURE(run.switchPresentersPenOn());
    const QString display = run.presenterDisplay;
    using Screens = WhiteboardOnTwoDisplays;
    const auto overlayShown = [&] {
        return !Screens::on(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"),
                                      QStringLiteral("WhiteBoard LayeredWindow")})
                    .trimmed()
                    .isEmpty();
    };
    // Her main window as a picture shows it: light panels, not black.
    int brightness = 0;
    const auto lit = [&](const QImage& picture, const QRect& window) {
        const QRect area = window & picture.rect();
        long long sum = 0, count = 0;
        for (int y = area.top(); y <= area.bottom(); y += 3)
            for (int x = area.left(); x <= area.right(); x += 3) {
                const QRgb pixel = picture.pixel(x, y);
                sum += qRed(pixel) + qGreen(pixel) + qBlue(pixel);
                count += 3;
            }
        brightness = count ? int(sum / count) : 0;
        return brightness > 100;
    };
    const auto mainWindowLit = [&] {
        return lit(run.annaScreen->grabScreen(), run.annaMain.geometry);
    };
    // The same in the viewer's window, which fits her screen from its top left.
    const QString viewersDisplay = run.viewerDisplay.displayName();
    const auto sharedScreenLit = [&] {
        for (const Window& window : Screens::windowsOn(viewersDisplay, run.bob.process)) {
            if (!Screens::on(viewersDisplay, {QStringLiteral("getwindowname"), window.id})
                     .startsWith(QStringLiteral("Pandello+ - Anna")))
                continue;
            const double scale =
                std::min(window.geometry.width() / 1920.0, window.geometry.height() / 1080.0);
            const QRect main = run.annaMain.geometry;
            const QRect there(window.geometry.topLeft() +
                                  QPoint(int(main.x() * scale), int(main.y() * scale)),
                              QSize(int(main.width() * scale), int(main.height() * scale)));
            return lit(run.bobScreen->grabScreen(), there);
        }
        return false;
    };
    ASSERT_TRUE(waitUntil(mainWindowLit)) << brightness;
    const int noticesBefore = int(run.anna.logLines().count(
        QStringLiteral("LayeredWindow::showLayeredWindow: no compositing window manager")));

    run.presenterCompositor.reset();
    EXPECT_TRUE(waitUntil([&] { return !overlayShown(); })) << windowsOf(run.anna.process);
    QString notice;
    EXPECT_TRUE(waitUntil([&] {
        notice = Screens::on(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--name"), QStringLiteral("^Whiteboard$")})
                     .section(QLatin1Char('\n'), 0, 0)
                     .trimmed();
        return !notice.isEmpty();
    })) << windowsOf(run.anna.process);
    run.save("notice");
    if (!notice.isEmpty())
        Screens::on(display, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), notice,
                              QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(waitUntil(mainWindowLit)) << brightness;
    EXPECT_TRUE(waitUntil(sharedScreenLit)) << brightness;
    run.save("ended");
    EXPECT_EQ(run.anna.logLines().count(QStringLiteral(
                  "LayeredWindow::showLayeredWindow: no compositing window manager")),
              noticesBefore + 1);

    run.presenterCompositor = std::make_unique<Screens::Compositor>(display);
    ASSERT_TRUE(run.presenterCompositor->process.waitForStarted(10000)) << "needs xcompmgr";
    EXPECT_TRUE(waitUntil(overlayShown)) << windowsOf(run.anna.process);
    EXPECT_TRUE(waitUntil(mainWindowLit)) << brightness;
    EXPECT_TRUE(waitUntil(sharedScreenLit)) << brightness;
    run.save("again");
    run.quit();
}

// A viewer let draw again after compositors came and went on both sides: Bob first switches his
// whiteboard on with no compositor (the notice), then starts one and draws; Anna's compositor
// stops and starts under her shown whiteboard; she switches her whiteboard off (his right goes
// with it), her compositor stops and starts twice more, she switches it on and ticks Bob again. His
// whiteboard button shows his overlay over his viewer window again, and his drag draws on her
// screen.
TEST_F(TwoPrograms, AViewerLetDrawAgainAfterCompositorsCameAndWentDrawsAgain) {
    WhiteboardOnTwoDisplays run("whiteboard-again");
    using Screens = WhiteboardOnTwoDisplays;
    ASSERT_NO_FATAL_FAILURE(run.start());
    const QString annas = run.presenterDisplay;
    const QString bobs = run.viewerDisplay.displayName();
    // The notice titled "Whiteboard" on a display, answered with Return; false when none came.
    const auto answerNotice = [&](const QString& display) {
        QString notice;
        const bool shown = waitUntil([&] {
            notice =
                Screens::on(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), QStringLiteral("^Whiteboard$")})
                    .section(QLatin1Char('\n'), 0, 0)
                    .trimmed();
            return !notice.isEmpty();
        });
        if (shown)
            Screens::on(display, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), notice,
                                  QStringLiteral("key"), QStringLiteral("Return")});
        return shown;
    };
    const auto restartAnnasCompositor = [&] {
        run.presenterCompositor.reset();
        run.presenterCompositor = std::make_unique<Screens::Compositor>(annas);
        ASSERT_TRUE(run.presenterCompositor->process.waitForStarted(10000)) << "needs xcompmgr";
    };
    // Anna's overlay on her screen, taking the mouse while her pen draws.
    const auto annasOverlayShown = [&] {
        return !Screens::on(annas,
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), QStringLiteral("WhiteBoard LayeredWindow")})
                    .trimmed()
                    .isEmpty();
    };
    // Bob's drag across his viewer window at `height` (a fraction of it) shows on her screen.
    const auto bobDrawsAt = [&](double height) {
        const QRect viewer = run.viewer.geometry;
        const QPoint from =
            viewer.topLeft() + QPoint(viewer.width() * 3 / 10, int(viewer.height() * height));
        const QPoint to = from + QPoint(viewer.width() / 4, 0);
        run.drag(bobs, from, to);
        const QPoint middle((from.x() + to.x()) / 2, from.y());
        return waitUntil([&] {
            return run.drawnNear(run.annaScreen->grabScreen(), run.onPresentersScreen(middle));
        });
    };
    // His whiteboard button, once her tick has reached him, brings his panel and his overlay.
    const auto bobsButtonShowsHisOverlay = [&](int grants) {
        EXPECT_TRUE(waitUntil([&] {
            return run.bob.logLines().count(QStringLiteral("Vesk::onWhiteboardEnabled")) >= grants;
        })) << run.bob.logLines().join('\n').toStdString();
        Screens::click(bobs, QPoint(122, 16));
    };

    // Bob is let draw while no compositor runs on his display.
    run.viewerCompositor.reset();
    ASSERT_NO_FATAL_FAILURE(run.switchPresentersPenOn());
    Screens::click(annas, QPoint(900, 700), 3);
    QThread::msleep(500);
    ASSERT_NO_FATAL_FAILURE(run.clickBobInTheMenu());
    ASSERT_TRUE(waitUntil([&] {
        for (const Window& window : Screens::windowsOn(bobs, run.bob.process))
            if (Screens::on(bobs, {QStringLiteral("getwindowname"), window.id})
                    .startsWith(QStringLiteral("Pandello+ - Anna")))
                run.viewer = window;
        return !run.viewer.id.isEmpty();
    }));
    bobsButtonShowsHisOverlay(1);
    EXPECT_TRUE(answerNotice(bobs)) << windowsOf(run.bob.process);
    run.save("no-compositor");
    EXPECT_EQ(run.bobsOverlays(), 0);
    run.viewerCompositor = std::make_unique<Screens::Compositor>(bobs);
    ASSERT_TRUE(run.viewerCompositor->process.waitForStarted(10000)) << "needs xcompmgr";
    ASSERT_TRUE(waitUntil([&] { return run.bobsOverlays() == 1; })) << windowsOf(run.bob.process);
    ASSERT_TRUE(bobDrawsAt(0.5)) << [&] {
        run.save("first-line");
        return "";
    }();

    // Her compositor stops and starts under her shown whiteboard.
    run.presenterCompositor.reset();
    EXPECT_TRUE(answerNotice(annas)) << windowsOf(run.anna.process);
    run.presenterCompositor = std::make_unique<Screens::Compositor>(annas);
    ASSERT_TRUE(run.presenterCompositor->process.waitForStarted(10000)) << "needs xcompmgr";
    EXPECT_TRUE(waitUntil(annasOverlayShown)) << windowsOf(run.anna.process);

    // Her whiteboard off takes his right, his panel and his overlay.
    run.annaMain = Screens::mainWindowOn(annas, run.anna.process);
    Screens::click(annas, QPoint(156, 16));
    ASSERT_TRUE(waitUntil([&] {
        return logged(run.bob, QStringLiteral("Vesk::onWhiteboardDisabled"));
    })) << run.bob.logLines().join('\n').toStdString();
    EXPECT_TRUE(waitUntil([&] { return run.bobsOverlays() == 0; })) << windowsOf(run.bob.process);
    for (int i = 0; i < 2; ++i)
        ASSERT_NO_FATAL_FAILURE(restartAnnasCompositor());

    // On again (her panel comes back from where the click put it), she ticks him.
    const auto annasSettledMain = [&] {
        int same = 0;
        waitUntil([&] {
            const Window main = Screens::mainWindowOn(annas, run.anna.process);
            same = main.geometry == run.annaMain.geometry ? same + 1 : 0;
            run.annaMain = main;
            return same >= 5;
        });
    };
    annasSettledMain();
    const int annaOff = run.annaMain.geometry.height();
    Screens::click(annas, QPoint(156, 16));
    ASSERT_TRUE(waitUntil([&] {
        return annasOverlayShown() &&
               Screens::mainWindowOn(annas, run.anna.process).geometry.height() > annaOff;
    })) << annaOff
        << "\n"
        << windowsOf(run.anna.process);
    annasSettledMain();
    Screens::click(annas, QPoint(900, 700), 3);
    QThread::msleep(500);
    ASSERT_NO_FATAL_FAILURE(run.clickBobInTheMenu());
    bobsButtonShowsHisOverlay(2);
    EXPECT_TRUE(waitUntil([&] { return run.bobsOverlays() == 1; }))
        << windowsOf(run.bob.process) << [&] {
               run.save("again");
               return "";
           }();
    EXPECT_TRUE(bobDrawsAt(0.7)) << [&] {
        run.save("second-line");
        return "";
    }();
    run.save("again");
    run.quit();
}

// The voice conference's lead goes with the presenter role while a call runs: the presenter's
// VoIP tools hold "End Voice Conference" and the quality bar (222 px over the window without
// the voice panel), a viewer's the two volume bars alone (146 px). Bob presents after a switch
// and starts the call, Anna joins; her Become Presenter and then her switch back to Bob each
// move the master's tools to exactly the new presenter, and Bob, presenting again, ends the
// call.
TEST_F(TwoPrograms, TheMastersVoiceToolsFollowThePresenterRoleThroughACall) {
    VoiceCall call("VOICEROLES2026", "VoicePasswordOfTheRoles2026");
    ASSERT_TRUE(call.serviceFailure().isEmpty()) << call.serviceFailure().toStdString();
    if (!call.soundFailure().isEmpty())
        GTEST_SKIP() << call.soundFailure().toStdString();
    ToolProcess& service = call.service;
    VoiceRun run("roles", call.url, call.general);
    call.useSound(run);
    const auto dump = [&] { return logsOf(run.anna, run.bob, &service); };
    startFromTrayAndJoin(service, run);
    ASSERT_FALSE(HasFatalFailure());
    placeMainWindows(run.anna, run.bob, run.annaMain, run.bobMain);
    ASSERT_FALSE(HasFatalFailure());
    moveViewerOffScreen(run.bob, run.bobMain.id);
    ASSERT_FALSE(HasFatalFailure());
    // Anna's tray, the only one in the host.
    TrayMenuClient annasTray(run.bus.address, run.trayHost.registeredStatusNotifierItems().first());
    // The main windows' heights without the voice panel, for each role.
    const int annaPresenting = settledHeight(run.anna.process);
    const int bobViewing = settledHeight(run.bob.process);

    // The entry `path` of Anna's tray is clicked and `asked` says yes to the question it brings
    // (Yes is its first button: 10, 80, 80 by 24 of 295 by 200); then `asked` presents and the
    // other one's viewer window, which now shows a screen that holds it, goes off the screen.
    const auto handOver = [&](const QStringList& path, ProgramRun& asked, ProgramRun& other) {
        const int starts = int(asked.logLines().count(QStringLiteral("Vesk::onStartPresenter")));
        const int screens =
            int(other.logLines().count(QStringLiteral("Vesk::onFirstScreenReceived")));
        TrayMenuClient::Entry entry;
        ASSERT_TRUE(waitUntil([&] {
            entry = annasTray.find(path);
            return entry.id >= 0 && entry.enabled;
        })) << path.join(' ').toStdString() << dump();
        ASSERT_TRUE(annasTray.click(entry.id));
        Window question;
        ASSERT_TRUE(waitUntil([&] {
            question.id =
                xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                         QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                         QString::number(asked.process.processId()),
                         QStringLiteral("--name"), QStringLiteral("^Switch Presenter Request$")})
                    .section(QLatin1Char('\n'), 0, 0)
                    .trimmed();
            if (question.id.isEmpty())
                return false;
            question.geometry = geometryOf(question.id);
            return question.geometry.width() > 0;
        })) << windowsOf(asked.process) << dump();
        clickIn(question, QPoint(question.geometry.width() * 50 / 295,
                                 question.geometry.height() * 92 / 200));
        ASSERT_TRUE(waitUntil([&] {
            return asked.logLines().count(QStringLiteral("Vesk::onStartPresenter")) > starts &&
                   other.logLines().count(QStringLiteral("Vesk::onFirstScreenReceived")) > screens;
        })) << dump();
        moveViewerOffScreen(other, mainWindowOf(other.process).id);
    };
    // Exactly the presenter has the master's tools: each window is its role's height without
    // the voice panel plus the tools it shows.
    const auto toolsFollow = [&](int annaWithoutVoice, int annaTools, int bobWithoutVoice,
                                 int bobTools) {
        EXPECT_TRUE(waitUntil([&] {
            return heightOf(run.anna.process) == annaWithoutVoice + annaTools &&
                   heightOf(run.bob.process) == bobWithoutVoice + bobTools;
        })) << "Anna " << heightOf(run.anna.process) << " for " << annaWithoutVoice << " + "
            << annaTools << ", Bob " << heightOf(run.bob.process) << " for " << bobWithoutVoice
            << " + " << bobTools << "\n"
            << windowsOf(run.anna.process) << windowsOf(run.bob.process);
    };

    // Anna hands the role to Bob; each window's height in its new role, still without voice.
    handOver({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")}, run.bob, run.anna);
    ASSERT_FALSE(HasFatalFailure());
    const int annaViewing = settledHeight(run.anna.process);
    const int bobPresenting = settledHeight(run.bob.process);
    run.annaWithoutVoice = annaViewing;
    run.bobMain = mainWindowOf(run.bob.process);
    run.save("switched");

    // Bob starts the call from his voice panel and Anna joins it from her prompt.
    int bobsJoinPage = 0;
    openVoicePanel(run.screen, run.bob, run.bobMain, bobsJoinPage);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    startsConference(service, run.bob, run.bobMain, bobsJoinPage, QStringLiteral("2"));
    ASSERT_FALSE(HasFatalFailure()) << dump();
    QString annasVoice;
    joinsFromPrompt(service, run.anna, annaViewing, QStringLiteral("1"), annasVoice);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    toolsFollow(annaViewing, 146, bobPresenting, 222);
    run.save("call");

    // Anna, the organizer, becomes presenter from her tray: the master's tools go to her.
    handOver({QStringLiteral("Become Presenter")}, run.anna, run.bob);
    ASSERT_FALSE(HasFatalFailure());
    toolsFollow(annaPresenting, 222, bobViewing, 146);
    run.save("became");

    // She hands the role to Bob again: they come back to him.
    handOver({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")}, run.bob, run.anna);
    ASSERT_FALSE(HasFatalFailure());
    toolsFollow(annaViewing, 146, bobPresenting, 222);
    run.save("again");

    // Bob ends the call with "End Voice Conference" and says Yes, the left of the confirmation's
    // two buttons: his panel is back on its join page, Anna's goes, and both voice clients quit.
    run.bobMain = mainWindowOf(run.bob.process);
    clickIn(run.bobMain, QPoint(125, bobPresenting + 222 - 25));
    Window confirmation;
    ASSERT_TRUE(waitUntil([&] {
        confirmation = dialogOf(run.bob.process, run.bobMain.id, QSize(250, 100), QSize(340, 180));
        return !confirmation.id.isEmpty();
    })) << windowsOf(run.bob.process) << dump();
    run.save("confirmation");
    clickIn(confirmation, QPoint(confirmation.geometry.width() / 4,
                                 confirmation.geometry.height() - 18));
    toolsFollow(annaViewing, 0, bobPresenting, 146);
    const QString annasId = annasVoice.section(QLatin1Char(' '), 1, 1);
    EXPECT_FALSE(service.waitForLine(QStringLiteral("quit ") + annasId, kStepMs).isEmpty())
        << service.output().toStdString();
    run.save("ended");

    EXPECT_EQ(run.bob.terminate(), 0);
    EXPECT_EQ(run.anna.terminate(), 0);
    for (ProgramRun* program : {&run.anna, &run.bob}) {
        const QStringList errors = voiceErrorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// Bob leaves from his tray during a call and rejoins under a new participant id: the rejoined
// program speaks of itself by that id from its first message, so neither log drops a status of
// his, and once he is back in the call both participant lists show both microphones.
TEST_F(TwoPrograms, AViewerWhoRejoinsDuringACallIsHeardOfByHisNewId) {
    VoiceCall call("VOICEREJOIN2026", "VoicePasswordOfTheRejoin2026");
    ASSERT_TRUE(call.serviceFailure().isEmpty()) << call.serviceFailure().toStdString();
    if (!call.soundFailure().isEmpty())
        GTEST_SKIP() << call.soundFailure().toStdString();
    ToolProcess& service = call.service;
    VoiceRun run("rejoin", call.url, call.general);
    call.useSound(run);
    // Bob's tray shows in the same host as Anna's.
    run.bob.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), run.bus.address);
    const auto dump = [&] { return logsOf(run.anna, run.bob, &service); };
    openVoiceJoinPage(service, run);
    ASSERT_FALSE(HasFatalFailure());
    startsConference(service, run.anna, run.annaMain, run.annaJoinPage, QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure()) << dump();
    QString bobVoice;
    joinsFromPrompt(service, run.bob, run.bobWithoutVoice, QStringLiteral("2"), bobVoice);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    run.save("call");

    QString bobsItem;
    ASSERT_TRUE(waitUntil([&] {
        const QStringList items = run.trayHost.registeredStatusNotifierItems();
        for (const QString& item : items)
            if (item != items.first())
                bobsItem = item;
        return !bobsItem.isEmpty();
    })) << "no tray icon of Bob's"
        << dump();
    TrayMenuClient bobsTray(run.bus.address, bobsItem);
    TrayMenuClient::Entry leave;
    ASSERT_TRUE(waitUntil([&] {
        leave = bobsTray.find({QStringLiteral("Leave Session")});
        return leave.id >= 0 && leave.enabled;
    })) << dump();
    const int clearings = int(run.bob.logLines().count(QStringLiteral("clearSession")));
    ASSERT_TRUE(bobsTray.click(leave.id));
    EXPECT_EQ(service.waitForLine(QStringLiteral("leave 2 "), kStepMs),
              QStringLiteral("leave 2 Bob"))
        << dump();
    const QString bobsVoiceId = bobVoice.section(QLatin1Char(' '), 1, 1);
    // His voice client's quit and his leave reach the service in either order.
    EXPECT_FALSE(
        service.waitForLineInAnyOrder(QStringLiteral("quit ") + bobsVoiceId, kStepMs).isEmpty())
        << dump();
    ASSERT_TRUE(waitUntil([&] {
        return run.bob.logLines().count(QStringLiteral("clearSession")) > clearings;
    })) << dump();

    // The address of the session opened again joins it at once.
    ASSERT_EQ(
        run.bob.launchAgain({QStringLiteral("pandello://session?sid=%1/sn=Bob").arg(run.key)}), 0);
    ASSERT_EQ(service.waitForLine(QStringLiteral("join 3 "), kStepMs), QStringLiteral("join 3 Bob"))
        << dump();
    ASSERT_TRUE(waitUntil([&] {
        return run.bob.logLines().count(QStringLiteral("Vesk::onFirstScreenReceived")) >= 2;
    })) << dump();
    run.bobMain = mainWindowOf(run.bob.process);
    moveViewerOffScreen(run.bob, run.bobMain.id);
    ASSERT_FALSE(HasFatalFailure());
    joinsFromPrompt(service, run.bob, run.bobWithoutVoice, QStringLiteral("3"), bobVoice);
    ASSERT_FALSE(HasFatalFailure()) << dump();

    // Each participant list shows a green microphone in the audio column of both rows: the
    // microphone marks, one above the other in the column's middle (200 px from the window's left
    // edge), above the voice panel (the master's tools 222 px, a participant's 146 px).
    const auto microphones = [&](const QImage& screen, const Window& main, int voicePanel) {
        int marks = 0;
        bool inMark = false;
        for (int y = main.geometry.top(); y < main.geometry.bottom() - voicePanel; ++y) {
            bool green = false;
            for (int x = main.geometry.left() + 190; x <= main.geometry.left() + 210; ++x) {
                const QRgb pixel = screen.pixel(x, y);
                green = green ||
                        (qGreen(pixel) > qRed(pixel) + 40 && qGreen(pixel) > qBlue(pixel) + 40);
            }
            marks += green && !inMark ? 1 : 0;
            inMark = green;
        }
        return marks;
    };
    int annas = 0, bobs = 0;
    EXPECT_TRUE(waitUntil([&] {
        const QImage screen = run.screen.grabScreen();
        run.annaMain = mainWindowOf(run.anna.process);
        run.bobMain = mainWindowOf(run.bob.process);
        annas = microphones(screen, run.annaMain, 222);
        bobs = microphones(screen, run.bobMain, 146);
        return annas == 2 && bobs == 2;
    })) << "microphone marks: Anna's list "
        << annas << ", Bob's " << bobs;
    run.save("rejoined");

    EXPECT_EQ(run.bob.terminate(), 0);
    EXPECT_EQ(run.anna.terminate(), 0);
    for (ProgramRun* program : {&run.anna, &run.bob}) {
        const QStringList errors = voiceErrorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}
