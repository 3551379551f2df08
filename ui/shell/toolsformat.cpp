// Tools: clock formats, time zones, colours, sizes, mail addresses and calendar entries.
#include "ui/shell/tools.h"

#include "model/texttemplates.h"
#include "runtime/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryFile>
#include <QTimeZone>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

QString& calendarFolder() {
    static QString folder;
    return folder;
}

Tools::UrlOpener& urlOpener() {
    static Tools::UrlOpener opener;
    return opener;
}

// A text value of a calendar line: backslash, ";" and "," escaped, a line feed as "\n", carriage
// returns dropped, so that nothing in it ends the value or starts a line.
QString icsText(QString value) {
    value.remove(QLatin1Char('\r'));
    value.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    value.replace(QLatin1String(";"), QLatin1String("\\;"));
    value.replace(QLatin1String(","), QLatin1String("\\,"));
    value.replace(QLatin1String("\n"), QLatin1String("\\n"));
    return value;
}

// A value the program built itself still never breaks a line.
QString icsPlain(QString value) {
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    return value;
}

// One content line ended by CRLF, folded so that no line is longer than 75 octets (the leading
// blank of a continuation counts), never splitting a UTF-8 character.
QByteArray icsLine(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    constexpr int kMaxOctets = 75;
    QByteArray out;
    int start = 0;
    int room = kMaxOctets;
    while (bytes.size() - start > room) {
        int end = start + room;
        // A continuation byte (10xxxxxx) would split a character: break before it starts.
        while (end > start && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
            --end;
        out += bytes.mid(start, end - start) + "\r\n ";
        start = end;
        room = kMaxOctets - 1;
    }
    out += bytes.mid(start) + "\r\n";
    return out;
}

} // namespace

bool Tools::isAMPMClockFormatInUse() {
    const QLocale locale;
    return locale.timeFormat(QLocale::LongFormat).contains(QLatin1String("h:")) ||
           locale.timeFormat(QLocale::ShortFormat).contains(QLatin1String("h:"));
}

QTime Tools::getAMPMTimeFrom24hTime(const QTime& time) {
    int hour = time.hour();
    if (hour == 0)
        hour = 12;
    else if (hour > 12)
        hour -= 12;
    return QTime(hour, time.minute(), time.second(), 0);
}

int Tools::getAMPMIndexFrom24hTime(const QTime& time) {
    return time.hour() > 11 ? 1 : 0;
}

QTime Tools::get24hTimeFromAMPMTime(const QTime& time, int ampmIndex) {
    int hour = time.hour();
    if (ampmIndex == 0 && hour == 12)
        hour = 0;
    else if (ampmIndex == 1 && hour != 12)
        hour += 12;
    // An hour that cannot be on a 12-hour clock stays as it was rather than become invalid.
    if (hour > 23)
        hour = time.hour();
    return QTime(hour, time.minute(), time.second(), 0);
}

QString Tools::getLocalTimeZoneFromOS() {
    const QString name = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    return name.isEmpty() ? QStringLiteral("Local Time Zone") : name;
}

QString Tools::createUTCdelayString() {
    return createUTCdelayString(QDateTime::currentDateTime());
}

QString Tools::createUTCdelayString(const QDateTime& at) {
    const int offset = at.toLocalTime().offsetFromUtc();
    const int magnitude = std::abs(offset);
    return QStringLiteral("(UTC%1%2:%3)")
        .arg(offset < -59 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 3600 / 60, 2, 10, QLatin1Char('0'));
}

QColor Tools::modifyColor(const QColor& colour, int delta) {
    const auto clamp = [delta](int value) { return qBound(0, value + delta, 255); };
    return QColor(clamp(colour.red()), clamp(colour.green()), clamp(colour.blue()), 255);
}

QString Tools::bytes2MBytes(unsigned long long bytes, bool perSecond) {
    unsigned long long whole = bytes;
    unsigned long long fraction = 0;
    const char* unit = "bytes";
    if (bytes > 1000999999ULL) {
        whole = bytes / 1000000000ULL;
        fraction = bytes / 1000000ULL % 1000;
        unit = "GB";
    } else if (bytes > 1000999ULL) {
        whole = bytes / 1000000ULL;
        fraction = bytes / 1000ULL % 1000;
        unit = "MB";
    } else if (bytes > 1000ULL) {
        whole = bytes / 1000ULL;
        fraction = bytes % 1000;
        unit = "KB";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%llu.%03llu %s", whole, fraction, unit);
    QString result = QString::fromLatin1(text);
    if (perSecond)
        result += QLatin1String("/sec");
    return result;
}

QString Tools::mailEncode(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Tools::createICS(QString uid, QString summary, QString location, QString description,
                         QString date, QString time, QString minutes, QString rule) {
    const QString folder =
        calendarFolder().isEmpty() ? TextTemplates::privateFolder() : calendarFolder();
    if (folder.isEmpty()) {
        logWarning("Tools::createICS: no private folder for the calendar file");
        return {};
    }
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    if (location.isEmpty())
        location = QCoreApplication::applicationName();

    QByteArray content;
    content += icsLine(QStringLiteral("BEGIN:VCALENDAR"));
    content += icsLine(QStringLiteral("VERSION:2.0"));
    content += icsLine(QStringLiteral("PRODID:-//Dovix AG//Pandello+//EN"));
    content += icsLine(QStringLiteral("BEGIN:VEVENT"));
    content += icsLine(QStringLiteral("CREATED:") + stamp);
    content += icsLine(QStringLiteral("UID:") + icsText(uid + QLatin1Char('_') + stamp));
    if (!icsPlain(rule).isEmpty())
        content += icsLine(QStringLiteral("RRULE:FREQ=") + icsPlain(rule));
    if (!summary.isEmpty())
        content += icsLine(QStringLiteral("SUMMARY:") + icsText(summary));
    content += icsLine(QStringLiteral("LOCATION:") + icsText(location));
    if (!description.isEmpty())
        content += icsLine(QStringLiteral("DESCRIPTION:") + icsText(description));
    date = icsPlain(date);
    time = icsPlain(time);
    if (!date.isEmpty() && !time.isEmpty())
        content += icsLine(QStringLiteral("DTSTART:") + date + QLatin1Char('T') + time);
    // Every event needs its stamp, with or without a start.
    content += icsLine(QStringLiteral("DTSTAMP:") + stamp);
    if (!icsPlain(minutes).isEmpty())
        content += icsLine(QStringLiteral("DURATION:PT") + icsPlain(minutes) + QLatin1Char('M'));
    content += icsLine(QStringLiteral("END:VEVENT"));
    content += icsLine(QStringLiteral("END:VCALENDAR"));

    // Written beside the old file and renamed over it: whatever stands at the name (a file, a
    // planted link) is replaced, never followed. A temporary file is created 0600.
    QTemporaryFile file(folder + QStringLiteral("/Session-XXXXXX.ics"));
    if (!file.open()) {
        logWarning(QStringLiteral("Tools::createICS: cannot write in %1").arg(folder));
        return {};
    }
    const QString path = QDir(folder).filePath(QStringLiteral("Session.ics"));
    if (file.write(content) != content.size() || !file.flush()) {
        logWarning("Tools::createICS: the calendar file could not be written");
        return {};
    }
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        logWarning("Tools::createICS: the calendar file could not be put in place");
        return {};
    }
    file.setAutoRemove(false);
    openUrl(QUrl::fromLocalFile(path));
    return path;
}

void Tools::setCalendarFolder(const QString& folder) {
    calendarFolder() = folder;
}

void Tools::setUrlOpener(UrlOpener opener) {
    urlOpener() = std::move(opener);
}

bool Tools::openUrl(const QUrl& url) {
    if (urlOpener())
        return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}
