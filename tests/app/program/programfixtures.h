#pragma once

// What the tests of the built program share: a run of the program in a home of its own, and two
// programs (or more) on X displays against the local service, with the screen helpers, the voice
// runs and the whiteboard's two displays.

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

namespace programtests {

// A session bus address that fails at once: an empty one would make libdbus autolaunch a bus
// (see tests/support/nosessionbus.h), so a program that should have no tray host gets this.
inline const QString kNoBus = QString::fromLatin1(unreachableSessionBus());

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
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) +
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
            const int stamp =
                text.indexOf(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT")));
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

// The local service's arguments for the free account the program speaks under until a user logs
// in: its password comes from the partner access code `partnerCode`, as scripts/run arranges.
inline QStringList freeAccount(const QByteArray& partnerCode) {
    return {
        QStringLiteral("--account"),
        QStringLiteral("dovix:") +
            QString::fromLatin1(
                QCryptographicHash::hash(partnerCode, QCryptographicHash::Md5).toHex().toUpper())};
}

// Two programs (or more) against the local service, each with a home of its own, driven on the
// screen by xdotool: the screen and log helpers, the voice runs and the tray sessions.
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
        for (const QString& id :
             xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(process.processId())})
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (xdotool({QStringLiteral("getwindowname"), id}).trimmed() ==
                QStringLiteral("Pandello+")) {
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
            values.insert(line.section(QLatin1Char('='), 0, 0),
                          line.section(QLatin1Char('='), 1).toInt());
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
        for (const QString& id :
             xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(process.processId())})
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
        ASSERT_TRUE(waitUntil([&] {
            return logged(anna, QStringLiteral("Vesk::onSessionCreated"));
        })) << anna.logLines().join('\n').toStdString();
        bob.start(options + QStringList{QStringLiteral("-s"), key, QStringLiteral("-n"),
                                        QStringLiteral("Bob")});
        ASSERT_EQ(service.waitForLine(QStringLiteral("join 2 "), kStepMs),
                  QStringLiteral("join 2 Bob"))
            << service.output().toStdString();
        ASSERT_TRUE(waitUntil([&] {
            return logged(bob, QStringLiteral("Vesk::onFirstScreenReceived"));
        })) << bob.logLines().join('\n').toStdString();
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
    // tray host here unless the test gives it a bus of its own.
    static void prepareOnScreen(ProgramRun& run, const QString& url, const QByteArray& general) {
        run.pointAt(url, general);
        run.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), kNoBus);
    }
    static int heightOf(const QProcess& process) { return mainWindowOf(process).geometry.height(); }
    // A main window shows its toolbar alone (63 pixels) before its session panels open; the
    // participant list's panel alone is taller than this.
    static constexpr int kSessionPanelsShown = 200;
    // Whether Anna's program has heard of Bob and Bob's of both: the rows their lists show. A
    // session made from the tray names her by her profile.
    static bool bothListed(const ProgramRun& anna, const ProgramRun& bob) {
        return logged(anna, QStringLiteral("Vesk::onPartyJoined: 2 Bob")) &&
               logged(bob, QStringLiteral("Vesk::onPartyJoined: 1 ")) &&
               logged(bob, QStringLiteral("Vesk::onPartyJoined: 2 Bob"));
    }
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
        })) << windowsOf(anna.process)
            << windowsOf(bob.process);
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
        })) << withoutVoice
            << " -> " << joinPage << "\n"
            << windowsOf(anna.process);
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
                      freeAccount(partnerCode) + QStringList{QStringLiteral("--voice-password"),
                                                             QString::fromLatin1(voicePassword)}),
              url(service.waitForLine(QStringLiteral("web service: "))
                      .section(QLatin1Char(' '), 2)),
              voiceServerUp(
                  !url.isEmpty() &&
                  !service.waitForLine(QStringLiteral("voice server: 127.0.0.1:")).isEmpty()) {}
        // What keeps the call from being made here: the service (a failure) or a sound server
        // (a skip); empty when nothing does.
        QString serviceFailure() const {
            return voiceServerUp ? QString()
                                 : QStringLiteral("no voice service: ") + service.output();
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
            for (const QString& id :
                 xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(bob.process.processId())})
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (id != main && xdotool({QStringLiteral("getwindowname"), id})
                                      .trimmed()
                                      .startsWith(QLatin1String("Pandello+ - ")))
                    viewer = id;
            return !viewer.isEmpty();
        })) << windowsOf(bob.process);
        xdotool(
            {QStringLiteral("windowmove"), viewer, QStringLiteral("1920"), QStringLiteral("0")});
        ASSERT_TRUE(waitUntil([&] { return geometryOf(viewer).x() >= 1920; }))
            << windowsOf(bob.process);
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
        })) << "no tray icon or voice panel\n"
            << run.anna.logLines().join('\n').toStdString();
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
        ASSERT_FALSE(key.isEmpty())
            << service.output().toStdString() << run.anna.logLines().join('\n').toStdString();
        run.key = key;
        ASSERT_TRUE(waitUntil([&] {
            return logged(run.anna, QStringLiteral("Vesk::onSessionCreated"));
        })) << run.anna.logLines().join('\n').toStdString();
        run.bob.start({QStringLiteral("-s"), key, QStringLiteral("-n"), QStringLiteral("Bob")});
        ASSERT_EQ(service.waitForLine(QStringLiteral("join 2 "), kStepMs),
                  QStringLiteral("join 2 Bob"))
            << service.output().toStdString();
        ASSERT_TRUE(waitUntil([&] {
            return logged(run.bob, QStringLiteral("Vesk::onFirstScreenReceived"));
        })) << run.bob.logLines().join('\n').toStdString();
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
        ASSERT_TRUE(waitUntil([&] {
            return bothListed(run.anna, run.bob) &&
                   heightOf(run.anna.process) >= kSessionPanelsShown &&
                   heightOf(run.bob.process) >= kSessionPanelsShown;
        })) << heightOf(run.anna.process) << ", " << heightOf(run.bob.process)
            << logsOf(run.anna, run.bob);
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
            confirmation =
                dialogOf(run.anna.process, run.annaMain.id, QSize(250, 100), QSize(340, 180));
            return !confirmation.id.isEmpty();
        })) << windowsOf(run.anna.process);
        run.save("confirmation");
        clickIn(confirmation,
                QPoint(confirmation.geometry.width() / 4, confirmation.geometry.height() - 18));
        EXPECT_TRUE(waitUntil([&] { return heightOf(run.anna.process) == run.annaJoinPage; }))
            << heightOf(run.anna.process) << "\n"
            << windowsOf(run.anna.process);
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
        })) << windowsOf(viewer.process)
            << viewer.logLines().join('\n').toStdString();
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
        for (const QString& id :
             xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(process.processId())})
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
    // The pixels of the Control row's green mark in a picture of a main window.
    static int controlMarkPixels(const QImage& picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (std::abs(qRed(pixel) - 0x2E) < 12 && std::abs(qGreen(pixel) - 0x9C) < 12 &&
                    std::abs(qBlue(pixel) - 0x44) < 12)
                    ++count;
            }
        return count;
    }
    // Anna's and Bob's programs on the test's display with a tray each, both in one host on a bus
    // of their own, against a local service that knows the free account of `partnerCode`. After
    // start(), Anna has created the session from her tray some time after her start and Bob has
    // joined it (his first screen has come); `annaTray` and `bobTray` reach their menus. With
    // `ownDisplays`, Bob and Carl each have an X display of their own (no viewer then shows a
    // screen that holds a viewer), and joinThird() brings Carl in as Bob came.
    struct TraySession {
        explicit TraySession(const QByteArray& partnerCode, bool ownDisplays = false)
            : service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode)),
              url(service.waitForLine(QStringLiteral("web service: "))
                      .section(QLatin1Char(' '), 2)),
              general("PartnerAccessCode=" + partnerCode + "\n") {
            if (ownDisplays)
                for (int i = 0; i < 2; ++i)
                    screens.push_back(std::make_unique<XvfbServer>());
        }
        void start() {
            ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
            ASSERT_TRUE(trayHost.serveOn(bus.address));
            ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
            for (const auto& screen : screens)
                ASSERT_TRUE(screen->isRunning()) << "needs Xvfb";
            for (ProgramRun* run : {&anna, &bob, &carl}) {
                prepareOnScreen(*run, url, general);
                // Every tray shows in the one host.
                run->environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
            }
            if (!screens.empty()) {
                bob.environment.insert(QStringLiteral("DISPLAY"), screens[0]->displayName());
                carl.environment.insert(QStringLiteral("DISPLAY"), screens[1]->displayName());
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
            bobTray = joins(bob, QStringLiteral("Bob"), 2);
            ASSERT_TRUE(bobTray);
        }
        void joinThird() {
            carlTray = joins(carl, QStringLiteral("Carl"), 3);
            ASSERT_TRUE(carlTray);
        }
        // `run` joins the session as participant `id` under `name`; its tray, null when it did
        // not come in.
        std::unique_ptr<TrayMenuClient> joins(ProgramRun& run, const QString& name, int id) {
            run.start({QStringLiteral("-s"), key, QStringLiteral("-n"), name});
            const QString joined = QStringLiteral("join %1 %2").arg(id).arg(name);
            EXPECT_EQ(service.waitForLine(QStringLiteral("join %1 ").arg(id), kStepMs), joined)
                << service.output().toStdString();
            if (!waitUntil([&] {
                    return logged(run, QStringLiteral("Vesk::onFirstScreenReceived")) &&
                           !itemOf(run).isEmpty();
                })) {
                ADD_FAILURE() << run.logLines().join('\n').toStdString();
                return nullptr;
            }
            return std::make_unique<TrayMenuClient>(bus.address, itemOf(run));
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
        std::vector<std::unique_ptr<XvfbServer>> screens;
        ToolProcess service;
        const QString url;
        const QByteArray general;
        ProgramRun anna{QStringLiteral("xcb")};
        ProgramRun bob{QStringLiteral("xcb")};
        ProgramRun carl{QStringLiteral("xcb")};
        QString key;
        std::unique_ptr<TrayMenuClient> annaTray;
        std::unique_ptr<TrayMenuClient> bobTray;
        std::unique_ptr<TrayMenuClient> carlTray;
    };
    // The whiteboard's two programs, each on a display of its own (defined below).
    class WhiteboardOnTwoDisplays;
};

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
        // The heights the whiteboard's panels are measured against: both windows with their
        // session panels on screen and the two of them in their lists. A window shows its
        // toolbar alone (63 pixels) before its panels open, and a list panel is taller than
        // this by itself; a row heard of last is seen at the latest by the checks' margins.
        ASSERT_TRUE(waitUntil([&] {
            annaMain = mainWindowOn(presenterDisplay, anna.process);
            bobMain = mainWindowOn(viewerDisplay.displayName(), bob.process);
            return bothListed(anna, bob) && annaMain.geometry.height() >= kSessionPanelsShown &&
                   bobMain.geometry.height() >= kSessionPanelsShown;
        })) << windowsOf(anna.process) << " " << annaMain.geometry.height() << ", "
            << bobMain.geometry.height() << logsOf(anna, bob);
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
        ASSERT_TRUE(waitUntil([&] {
            return logged(bob, QStringLiteral("Vesk::onWhiteboardEnabled"));
        })) << bob.logLines().join('\n').toStdString();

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
        })) << bobWithoutWhiteboard
            << " -> " << bobMain.geometry.height();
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
                   !on(presenterDisplay,
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), QStringLiteral("WhiteBoard LayeredWindow")})
                        .trimmed()
                        .isEmpty();
        })) << annaWithoutWhiteboard
            << " -> " << annaMain.geometry.height();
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
        for (const QString& id :
             on(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(process.processId())})
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QMap<QString, int> values;
            for (const QString& line :
                 on(display, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                values.insert(line.section(QLatin1Char('='), 0, 0),
                              line.section(QLatin1Char('='), 1).toInt());
            windows.push_back(Window{id, QRect(values.value(QStringLiteral("X")),
                                               values.value(QStringLiteral("Y")),
                                               values.value(QStringLiteral("WIDTH")),
                                               values.value(QStringLiteral("HEIGHT")))});
        }
        std::sort(windows.begin(), windows.end(), [](const Window& a, const Window& b) {
            return a.geometry.width() * a.geometry.height() >
                   b.geometry.width() * b.geometry.height();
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
                              QString::number(from.x()),   QString::number(from.y()),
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
                        std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >
                    100)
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
        })) << annas
            << " -> " << annaMain.geometry.height() << ", " << bobs << " -> "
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
        const QString path =
            QStringLiteral("/tmp/pandello-%1-%2-%3.png").arg(pictures, QLatin1String(name));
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

} // namespace programtests
