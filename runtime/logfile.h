#pragma once

#include "runtime/datetime.h"
#include "runtime/log.h"

#include <QSharedPointer>
#include <mutex>

// Appends lines (UTF-8) to a text file, optionally one file per local day. No file is kept open:
// every line opens, appends and closes, so the file may be moved or deleted while the program
// runs. Files it creates are readable by their owner only, since lines may carry personal data.
class LogFile : public Log {
public:
    // Empty name, daily.
    LogFile();
    LogFile(const QString& fileName, bool daily);

    void setFileName(const QString& fileName, bool daily);
    // The name as set, not the daily name.
    QString getFileName() const;

    // Takes the current moment as the date of the daily name and builds that name: the file
    // name's base, "_", the two-digit year, month and day, then "." and the complete suffix
    // (/logs/app.log gives /logs/app_261210.log on 10 December 2026). Callers hold the lock.
    void constructDailyLogName();

    void writeEvent(VeskLogLevel level, const QString& line) override;

private:
    QString fileName;
    mutable std::mutex mutex;
    bool daily;
    QString dailyFileName;
    // The local date of the daily name.
    DateTime::Fields dailyDate;
};

extern const QSharedPointer<LogFile> g_logFile;
