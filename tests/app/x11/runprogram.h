#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Runs an X tool (xdotool, xprop, import) to its end and gives its standard output; a tool that
// hangs for 10 s gives a text that names it, which no check mistakes for an answer.
inline QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Runs xdotool and fails the test where it does not end well: a click or a key that never reached
// the server would otherwise show only as a later, puzzling check.
inline void xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
        << qPrintable(arguments.join(QLatin1Char(' ')));
}
