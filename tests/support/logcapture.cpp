/*
 * Collects log messages into an in-memory list for tests. A Sink is added to the LogGroup for the
 * capture's lifetime and appends each message with its level under a mutex, and the query methods
 * read that list under the same mutex.
 */
#include "tests/support/logcapture.h"

#include "runtime/loggroup.h"

#include <QList>
#include <QPair>

class LogCapture::Sink : public Log {
public:
    Sink() : Log() { setEnabled(true); }
    // Appends under the mutex that the query methods also take.
    void log(VeskLogLevel level, const QString& message) override {
        std::lock_guard<std::mutex> hold(mutex);
        lines.append(qMakePair(level, message));
    }
    // Events are not captured.
    void writeEvent(VeskLogLevel, const QString&) override {}

    mutable std::mutex mutex;
    QList<QPair<VeskLogLevel, QString>> lines;
};

LogCapture::LogCapture() : sink(new Sink()) {
    LogGroup::Instance()->add(sink);
}

LogCapture::~LogCapture() {
    LogGroup::Instance()->remove(sink);
}

QStringList LogCapture::messages() const {
    std::lock_guard<std::mutex> hold(sink->mutex);
    QStringList all;
    for (const auto& line : sink->lines)
        all.append(line.second);
    return all;
}

QStringList LogCapture::messages(VeskLogLevel level) const {
    std::lock_guard<std::mutex> hold(sink->mutex);
    QStringList all;
    for (const auto& line : sink->lines) {
        if (line.first == level)
            all.append(line.second);
    }
    return all;
}

// Counts lines containing `text` as a substring, each line at most once.
int LogCapture::count(const QString& text) const {
    std::lock_guard<std::mutex> hold(sink->mutex);
    int found = 0;
    for (const auto& line : sink->lines) {
        if (line.second.contains(text))
            ++found;
    }
    return found;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> hold(sink->mutex);
    sink->lines.clear();
}
