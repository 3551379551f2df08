#pragma once

// One program of the build's bin folder (a tool or a per-process test participant) run as a
// child of the test, with the lines it printed on standard output. Ended with the object.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <algorithm>

class ToolProcess {
public:
    // With `environment` empty the tool inherits the test's.
    ToolProcess(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment()) {
        process.setProgram(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program);
        if (!environment.isEmpty())
            process.setProcessEnvironment(environment);
        process.setArguments(arguments);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
    }
    ~ToolProcess() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    // Waits for a line that begins with `prefix` and that no earlier wait took; the whole
    // line, or "" after `ms` or once the process has ended without printing it.
    QString waitForLine(const QString& prefix, int ms = 20000) {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            for (int i = taken; i < lines.size(); ++i)
                if (lines[i].startsWith(prefix)) {
                    taken = i + 1;
                    return lines[i];
                }
            const int left = ms - static_cast<int>(timer.elapsed());
            if (left <= 0 || process.state() == QProcess::NotRunning)
                return QString();
            process.waitForReadyRead(std::min(left, 200));
            while (process.canReadLine())
                lines.append(QString::fromLocal8Bit(process.readLine()).trimmed());
        }
    }
    // As waitForLine, but a line before those already taken counts too: for reports from two
    // threads of the tool, whose order varies.
    QString waitForLineInAnyOrder(const QString& prefix, int ms = 20000) {
        const int before = taken;
        taken = 0;
        const QString line = waitForLine(prefix, ms);
        taken = std::max(before, taken);
        return line;
    }
    // Sends one command line to its standard input.
    void send(const QString& line) {
        process.write((line + QLatin1Char('\n')).toLocal8Bit());
        process.waitForBytesWritten(5000);
    }
    // Closes its input (tools and participants end on that); the exit code, or -1 when it did
    // not end normally within `ms`.
    int finish(int ms = 15000) {
        process.closeWriteChannel();
        return waitForExit(ms);
    }
    int waitForExit(int ms = 15000) {
        if (!process.waitForFinished(ms))
            return -1;
        lines.append(QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n'));
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QString output() const { return lines.join(QLatin1Char('\n')); }

    QStringList lines;
    QProcess process;

private:
    int taken = 0;
};
