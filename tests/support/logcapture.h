#pragma once

#include "runtime/log.h"

#include <QSharedPointer>
#include <QStringList>

#include <mutex>

// Keeps every message that reaches the process's log group while it lives, with its level, so a
// test can check what was logged (and that no secret was). Test policy only.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages so far, oldest first.
    QStringList messages() const;
    // The messages so far logged at `level`.
    QStringList messages(VeskLogLevel level) const;
    // How many messages so far contain `text`.
    int count(const QString& text) const;
    // Whether some message contains `text`.
    bool contains(const QString& text) const { return count(text) > 0; }
    void clear();

private:
    class Sink;
    QSharedPointer<Sink> sink;
};
