#pragma once

#include "runtime/log.h"

#include <QSharedPointer>
#include <mutex>

// Writes lines to standard output (UTF-8, not flushed).
class LogConsole : public Log {
public:
    LogConsole() = default;
    void writeEvent(VeskLogLevel level, const QString& line) override;

private:
    std::recursive_mutex mutex;
};

extern const QSharedPointer<LogConsole> g_logConsole;
