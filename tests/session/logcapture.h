#pragma once

#include "runtime/log.h"
#include "runtime/loggroup.h"

#include <QSharedPointer>
#include <QStringList>
#include <mutex>

// Keeps the lines logged through the process's log group while it lives (no time stamps).
class LogCapture {
public:
    LogCapture() : sink(new Sink()) { LogGroup::Instance()->add(sink); }
    ~LogCapture() { LogGroup::Instance()->remove(sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() { return sink->taken(); }
    // The number of lines kept so far that contain `text`.
    int count(const QString& text) {
        int found = 0;
        for (const QString& line : sink->taken())
            if (line.contains(text))
                ++found;
        return found;
    }

private:
    class Sink : public Log {
    public:
        Sink() : Log(false) { setEnabled(true); }
        void writeEvent(VeskLogLevel, const QString& line) override {
            std::lock_guard<std::mutex> hold(mutex);
            all.append(line);
        }
        QStringList taken() {
            std::lock_guard<std::mutex> hold(mutex);
            return all;
        }

    private:
        std::mutex mutex;
        QStringList all;
    };

    QSharedPointer<Sink> sink;
};
