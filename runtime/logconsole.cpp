/*
 * Prints each line that passes this log's level to standard output as UTF-8.
 */
#include "runtime/logconsole.h"

#include <cstdio>

void LogConsole::writeEvent(VeskLogLevel level, const QString& line) {
    std::lock_guard<std::recursive_mutex> hold(mutex);
    if (!passes(level))
        return;
    std::printf("%s", line.toUtf8().constData());
}
