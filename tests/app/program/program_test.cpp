// The built program started as a user would: a home of its own, the connection log on, the
// window hidden with "-asp"; it initialises, runs its threads and quits cleanly on SIGTERM.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <memory>

#include "tests/support/toolprocess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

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
        // What Qt's platform plugins and the D-Bus library keep until the process ends.
        writeFile(root.path() + QStringLiteral("/lsan.supp"),
                  "leak:libqoffscreen.so\nleak:libdbus-1.so\n");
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

    // The settings with the web service at `url` for both addresses, and its host for the
    // sign-up page and the update file.
    void pointAt(const QString& url) {
        const QByteArray host = QUrl(url).adjusted(QUrl::RemovePath).toString().toUtf8();
        writeFile(configDir + QStringLiteral("/config.ini"),
                  "[General]\nAddressOfWebDb=" + url.toUtf8() + "\nAddressOfWebDb2=" +
                      url.toUtf8() + "\nAddressOfSignUp=" + host + "\nAddressOfUpdates=" + host +
                      "\n[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\n");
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

} // namespace
