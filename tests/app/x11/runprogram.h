#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs an X tool (xdotool, xprop, import) to its end and gives its standard output; a tool that
// hangs for 10 s gives a text that names it, which no check mistakes for an answer.
inline QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
