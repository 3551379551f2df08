/*
 * Appends each passing line to a named file, opening and closing the file for every line with
 * owner-only permissions on creation. With daily naming on, writeEvent compares today's date from
 * the log's clock with the date the daily name was built for, and rebuilds the name when the date
 * differs, so lines after midnight go to a new file. The name, the daily flag and the daily name
 * are all guarded by one mutex, which constructDailyLogName expects its caller to hold.
 */
#include "runtime/logfile.h"

#include "runtime/filesystem.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Log lines may carry personal data: files the log creates are for their owner only.
constexpr mode_t kLogFileMode = 0600;

void appendLine(const QString& path, const QByteArray& bytes) {
    int fd;
    // open is retried when a signal interrupts it; any other failure drops the line without a
    // report.
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                    kLogFileMode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return;
    FileSystem::writeAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    ::close(fd);
}

} // namespace

LogFile::LogFile() : LogFile(QString(), true) {}

// The daily name is built at once, so a write on the same day needs no rebuild.
LogFile::LogFile(const QString& name, bool isDaily) : fileName(name), daily(isDaily) {
    if (daily)
        constructDailyLogName();
}

void LogFile::setFileName(const QString& name, bool isDaily) {
    std::lock_guard<std::mutex> hold(mutex);
    fileName = name;
    daily = isDaily;
    if (daily)
        constructDailyLogName();
}

QString LogFile::getFileName() const {
    std::lock_guard<std::mutex> hold(mutex);
    return fileName;
}

void LogFile::constructDailyLogName() {
    dailyDate = DateTime(static_cast<long>(now() / 1000)).getFields();
    // The complete suffix starts at the first dot of the last path component.
    QString suffix = QFileInfo(fileName).completeSuffix();
    // The base is the name without the dot and complete suffix: for /logs/app.tar.gz the suffix is
    // tar.gz and the base /logs/app.
    QString base = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    QString date =
        QString::asprintf("%02d%02d%02d", dailyDate.year % 100, dailyDate.month, dailyDate.day);
    dailyFileName = base + QLatin1Char('_') + date;
    if (!suffix.isEmpty())
        dailyFileName += QLatin1Char('.') + suffix;
}

void LogFile::writeEvent(VeskLogLevel level, const QString& line) {
    std::lock_guard<std::mutex> hold(mutex);
    if (!passes(level) || fileName.isEmpty())
        return;
    if (daily) {
        // Only year, month and day are compared, so the name is rebuilt once per date change,
        // including when the clock moves back to another day.
        const DateTime::Fields today = DateTime(static_cast<long>(now() / 1000)).getFields();
        if (today.year != dailyDate.year || today.month != dailyDate.month ||
            today.day != dailyDate.day)
            constructDailyLogName();
    }
    appendLine(daily ? dailyFileName : fileName, line.toUtf8());
}
