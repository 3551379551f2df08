/*
 * Starts a pulseaudio daemon for one test from a startup script written into a temporary folder,
 * then polls it with pactl info until it answers, and only then points PULSE_SERVER at it. The
 * daemon and every client tool started through run or start get an environment whose PULSE_SERVER,
 * XDG_RUNTIME_DIR and HOME all name that folder, so no tool reaches a sound server or home files
 * of the machine. A failed step leaves its reason in failure_ and returns at once, with
 * PULSE_SERVER untouched. The destructor resumes a paused daemon before terminating it, kills it
 * if it has not ended within 5 s, and puts PULSE_SERVER back as it was before construction.
 */
#include "tests/voicesdk/privatepulse.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdlib>

namespace {

// Copies this process's environment and overrides three variables: the client library finds the
// socket through PULSE_SERVER, and runtime and home files land in the private folder rather than
// the user's.
QProcessEnvironment clientEnvironment(const QString& server, const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), server);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    env.insert(QStringLiteral("HOME"), folder);
    return env;
}

} // namespace

PrivatePulse::PrivatePulse(int toneHz) {
    // Read before any early return, so the destructor can restore or unset PULSE_SERVER however
    // construction ends. hadServer_ keeps a set but empty value apart from an unset one.
    hadServer_ = qEnvironmentVariableIsSet("PULSE_SERVER");
    previousServer_ = qgetenv("PULSE_SERVER");
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
        failure_ = QStringLiteral("pulseaudio is not installed (scripts/setup installs it)");
        return;
    }
    // QTemporaryDir reports whether it could create its folder; every path below lives in it.
    if (!dir_.isValid()) {
        failure_ = QStringLiteral("no temporary folder for the sound server");
        return;
    }
    const QString script = dir_.filePath(QStringLiteral("server.pa"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly)) {
        failure_ = QStringLiteral("cannot write the sound server's script");
        return;
    }
    // The script opens an anonymous native socket at <folder>/native, the same path server()
    // returns. It loads a 48 kHz null sink with the description tests look up and a sine source at
    // toneHz, then makes both the defaults.
    file.write(QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                              "load-module module-null-sink sink_name=%2 rate=48000 "
                              "sink_properties='device.description=\"%3\"'\n"
                              "load-module module-sine-source source_name=%4 frequency=%5 rate=48000\n"
                              "set-default-sink %2\n"
                              "set-default-source %4\n")
                   .arg(dir_.filePath(QStringLiteral("native")), QLatin1String(kSink), QLatin1String(kSinkDescription),
                        QLatin1String(kSine), QString::number(toneHz))
                   .toUtf8());
    file.close();

    // The daemon gets the private runtime and home folders too, so its own files stay inside the
    // temporary folder.
    daemon_.setProcessEnvironment(clientEnvironment(server(), dir_.path()));
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    // Standard output and error both go to server.log, which is read back when the server never
    // answers.
    daemon_.setStandardOutputFile(dir_.filePath(QStringLiteral("server.log")));
    // --daemonize=no keeps pulseaudio a child of daemon_, so state(), processId() and terminate()
    // act on the server itself. -n loads only the given script, and an exit idle time of -1 keeps
    // it running with no clients.
    daemon_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("-F"), script,
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("--log-target=stderr")});
    if (!daemon_.waitForStarted(5000)) {
        failure_ = QStringLiteral("pulseaudio does not start: ") + daemon_.errorString();
        return;
    }
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms until pactl info exits with 0. It gives up once the daemon has exited or
    // more than 10 s have passed; a single pactl call may itself take up to 30 s.
    while (run(QStringLiteral("pactl"), {QStringLiteral("info")}) != 0) {
        if (daemon_.state() == QProcess::NotRunning || waited.elapsed() > 10000) {
            QFile log(dir_.filePath(QStringLiteral("server.log")));
            log.open(QIODevice::ReadOnly);
            // Only the last 400 bytes of the log are kept, enough for the error without flooding
            // the test output.
            failure_ = QStringLiteral("pulseaudio does not answer: ") + QString::fromLocal8Bit(log.readAll().right(400));
            return;
        }
        QThread::msleep(50);
    }
    // Set only after the server answers, so a failed start leaves the caller's PULSE_SERVER as it
    // was.
    qputenv("PULSE_SERVER", server().toLocal8Bit());
}

PrivatePulse::~PrivatePulse() {
    if (daemon_.state() != QProcess::NotRunning) {
        goOn();  // a stopped server would not end on its terminate
        daemon_.terminate();
        // A daemon that ignores SIGTERM for 5 s is killed, so the temporary folder can be removed
        // after it.
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }
    // Restores the value read in the constructor, or unsets the variable if it was unset then.
    if (hadServer_)
        qputenv("PULSE_SERVER", previousServer_);
    else
        qunsetenv("PULSE_SERVER");
}

// For example, with the folder /tmp/abc this gives unix:/tmp/abc/native.
QString PrivatePulse::server() const { return QStringLiteral("unix:") + dir_.filePath(QStringLiteral("native")); }

// Waits up to 30 s for the tool. It returns -1 when the tool times out or ends abnormally, and
// otherwise its exit code. Only standard output is copied into output.
int PrivatePulse::run(const QString& program, const QStringList& arguments, QByteArray* output) const {
    QProcess process;
    process.setProcessEnvironment(clientEnvironment(server(), dir_.path()));
    process.start(program, arguments);
    // Generous: under the thread checker on a loaded machine a tool's answer took over 10 s.
    if (!process.waitForFinished(30000)) {
        // A tool that has not finished is killed, and briefly waited for, so it does not outlive
        // the call.
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    if (output)
        *output = process.readAllStandardOutput();
    // A crashed tool's exit code means nothing, so it is reported as -1, the same as a timeout.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The caller owns process and waits for it to start and finish; only the private environment is
// set here.
void PrivatePulse::start(QProcess& process, const QString& program, const QStringList& arguments) const {
    process.setProcessEnvironment(clientEnvironment(server(), dir_.path()));
    process.start(program, arguments);
}

// SIGSTOP freezes the daemon without closing its socket. Both pause and goOn do nothing unless
// daemon_ is running.
void PrivatePulse::pause() {
    if (daemon_.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP);
}

void PrivatePulse::goOn() {
    if (daemon_.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT);
}
