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
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(30000));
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

} // namespace
