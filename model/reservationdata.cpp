/*
 * Turns the scheduler's reservation element into field values, and those values back into the
 * service's text forms. The start-time text is the pivot. load passes the same start_local_time
 * string to three static readers, which give the local reading, the zone name and the offset.
 * makeTimeString rebuilds that string from the same three fields. The offset text is read by
 * position, so both directions depend on the eleven-character "(UTC+hh:mm)" layout. The remaining
 * methods format the start, duration and key for display, and test whether the session falls on a
 * given day.
 */
#include "model/reservationdata.h"

#include "runtime/convert.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"

#include <QFile>

namespace {

const char DIGITS_FORMAT[] = "yyyyMMddHHmmss";
// Fourteen digits, a blank and the eleven-character offset text.
constexpr int TIME_AND_OFFSET = 26;
// The length of "(UTC+01:00)", parentheses included.
constexpr int OFFSET_LENGTH = 11;
// The zone name is followed by the offset's "UTC+01".
constexpr int TAIL_LENGTH = 6;

// The same clock reading, carried without a zone.
QDateTime reading(const QDate& date, const QTime& time) {
    return QDateTime(date, time, Qt::UTC);
}

String toBytes(const QString& text) {
    return String(text.toLatin1().constData());
}

const String& itemValue(const XMLItem& item, const char* name) {
    return item.getSubItem(name).value;
}

// The boolean rule folds case itself.
bool itemBool(const XMLItem& item, const char* name) {
    return Convert::str2bool(itemValue(item, name));
}

QString itemText(const XMLItem& item, const char* name) {
    return Text::decode(itemValue(item, name));
}

QString itemBytes(const XMLItem& item, const char* name) {
    return QString::fromLatin1(itemValue(item, name).c_str());
}

} // namespace

void ReservationData::load(const XMLItem& item) {
    active = itemBool(item, "active");
    key = itemBytes(item, "key");
    password = itemText(item, "pass");
    const QString start = itemBytes(item, "start_local_time");
    // All three come from the same text: "20260312153000 (UTC+01:00)_Zone_NameUTC+01" gives
    // 2026-03-12 15:30:00, "Zone Name" and "(UTC+01:00)".
    startLocal = parseSessionTime(start);
    timeZone = parseSessionTimeZone(start);
    utcDelay = parseSessionUTCdelay(start);
    startUtc = parseSessionTime(itemBytes(item, "start_time"));
    topic = itemText(item, "topic");
    organizer = itemText(item, "organizer");
    duration = Convert::str2int(itemValue(item, "duration"));
    recurrence = Convert::str2int(itemValue(item, "recurrence"));
    profile = Convert::str2int(itemValue(item, "profile"));
    includeCallInfo = itemBool(item, "include_call_info");
    useExternalCallInfo = itemBool(item, "use_external_call_info");
    callInfo = itemText(item, "call_info");
    remindMe = itemBool(item, "remind_me");
    remindEmail = itemBytes(item, "remind_email");
}

String ReservationData::makeTimeString() const {
    QString text = startLocal.toString(DIGITS_FORMAT);
    if (timeZone.isEmpty()) {
        text += " (UTC+00:00)";
    } else {
        QString zone = timeZone;
        zone.replace(' ', '_');
        // With utcDelay "(UTC+01:00)" and timeZone "Zone Name", this appends "
        // (UTC+01:00)_Zone_NameUTC+01"; parseSessionTimeZone turns the underscores back into
        // blanks.
        text += ' ' + utcDelay + '_' + zone + utcDelay.mid(1, TAIL_LENGTH);
    }
    return toBytes(text);
}

String ReservationData::getUTCstarttime() const {
    // Positions are counted from "UTC". For "(UTC+01:00)", p is 1, the sign sits at p+3, the hours
    // at p+4 and the minutes at p+7. Each part is read only when the text is long enough to hold
    // it.
    const int p = utcDelay.indexOf("UTC");
    int hours = 0;
    int minutes = 0;
    // Without "UTC" the text holds no offset to read.
    if (p >= 0 && utcDelay.size() >= p + 6)
        hours = utcDelay.mid(p + 4, 2).toInt();
    if (p >= 0 && utcDelay.size() >= p + 9)
        minutes = utcDelay.mid(p + 7, 2).toInt();
    if (p >= 0 && p + 3 < utcDelay.size() && utcDelay.at(p + 3) == '-') {
        hours = -hours;
        minutes = -minutes;
    }
    // A local 15:30 with "(UTC+01:00)" gives 14:30; "(UTC-05:30)" negates both parts and gives
    // 21:00.
    const QDateTime utc = startLocal.addSecs(-(hours * 3600LL + minutes * 60LL));
    return toBytes(utc.toString(DIGITS_FORMAT));
}

QDateTime ReservationData::parseSessionTime(const QString& text) {
    // Only the digits before the first blank within the first 26 characters count. Fewer or more
    // than fourteen, or any non-digit, gives an invalid QDateTime.
    QString digits = text.left(TIME_AND_OFFSET);
    const int blank = digits.indexOf(' ');
    if (blank >= 0)
        digits.truncate(blank);
    if (digits.size() != 14)
        return {};
    for (QChar c : digits) {
        if (c < '0' || c > '9')
            return {};
    }
    const QDate date = QDate::fromString(digits.left(8), "yyyyMMdd");
    const QTime time = QTime::fromString(digits.mid(8), "HHmmss");
    // fromString also rejects impossible values, such as month 13 or hour 25.
    if (!date.isValid() || !time.isValid())
        return {};
    return reading(date, time);
}

QString ReservationData::parseSessionTimeZone(const QString& text) {
    // makeTimeString wrote blanks as underscores. Chopping six characters drops the trailing
    // "UTC+01" copy of the offset.
    QString copy = text;
    copy.replace('_', ' ');
    copy.chop(TAIL_LENGTH);
    QString zone;
    // The zone name starts eleven characters past "UTC": ten for "UTC+01:00)" and one for the
    // separator. In the example above that is index 27.
    const int p = text.indexOf("UTC");
    if (p >= 0)
        zone = copy.mid(p + OFFSET_LENGTH);
    // The " (UTC+00:00)" form leaves nothing after the offset, so the offset text itself serves as
    // the zone.
    if (zone.isEmpty())
        zone = parseSessionUTCdelay(text);
    return zone;
}

QString ReservationData::parseSessionUTCdelay(const QString& text) {
    // The search is limited to the head of the text, so when no offset stands there, a "UTC" in
    // the tail or the zone name is not taken.
    const int p = text.left(TIME_AND_OFFSET).indexOf("UTC");
    if (p < 0)
        return {};
    // An offset at the very start has no opening parenthesis to include.
    return text.mid(qMax(p - 1, 0), OFFSET_LENGTH);
}

void ReservationData::parseDateTimeStr(QString& date, QString& time) const {
    const QDate day = startLocal.date();
    const QTime clock = startLocal.time();
    date = QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
    time = QString::asprintf("%02d:%02d", clock.hour(), clock.minute()) + ' ' +
           (utcDelay.isEmpty() ? QString("UTC") : utcDelay);
}

QString ReservationData::composeDateTimeStr() const {
    return composeDateTimeStr(startLocal);
}

QString ReservationData::composeDateTimeStr(const QDateTime& start) {
    const QDate day = start.date();
    const QTime clock = start.time();
    // Each arg fills the lowest remaining marker, zero-padded; 2026-03-12 15:30 gives
    // "20260312153000".
    return QString("%1%2%3%4%5%6")
        .arg(day.year(), 4, 10, QChar('0'))
        .arg(day.month(), 2, 10, QChar('0'))
        .arg(day.day(), 2, 10, QChar('0'))
        .arg(clock.hour(), 2, 10, QChar('0'))
        .arg(clock.minute(), 2, 10, QChar('0'))
        .arg("00");
}

QString ReservationData::getDurationStr(const QString& hoursWord, const QString& hourWord,
                                        const QString& minutesWord) const {
    return getDurationStr(duration, hoursWord, hourWord, minutesWord);
}

QString ReservationData::getDurationStr(int minutes, const QString& hoursWord,
                                        const QString& hourWord, const QString& minutesWord) {
    // 75 minutes gives h 1 and m 15, then "1 hour 15 min"; 120 gives "2 hours"; 45 gives "45 min".
    // Zero and every negative count give an empty text.
    const int h = minutes / 60;
    const int m = minutes % 60;
    const QString rest = m != 0 ? QString(" %1 %2").arg(m).arg(minutesWord) : QString();
    if (minutes < -59)
        return {};
    if (minutes < 60)
        return m > 0 ? QString("%1 %2").arg(m).arg(minutesWord) : QString();
    if (minutes < 120)
        return QString("1 %1").arg(hourWord) + rest;
    return QString("%1 %2").arg(h).arg(hoursWord) + rest;
}

bool ReservationData::isToday() const {
    const QDateTime now = QDateTime::currentDateTime();
    return isToday(now);
}

bool ReservationData::isToday(const QDateTime& now) const {
    // An invalid start is never today.
    if (!startLocal.isValid())
        return false;
    // Rebuilding the reading drops the zone of now, so it compares with startLocal as a plain
    // clock reading.
    const QDateTime clock = reading(now.date(), now.time());
    if (clock.date() == startLocal.date())
        return true;
    // A daily series counts on every day from its first day on. A weekly one counts only on the
    // same weekday, from the start on. A one-time session counts only on its own date.
    if (recurrence == 1)
        return clock >= startLocal;
    if (recurrence == 2)
        return clock.date().dayOfWeek() == startLocal.date().dayOfWeek() && clock >= startLocal;
    return false;
}

QString ReservationData::getGUIKey() const {
    // Dashes are stripped first, so "123-456-789" and "123456789" both give "123-456-789". The
    // dash at 6 goes in before the one at 3, so the earlier insert does not shift the later
    // position.
    QString grouped = key;
    grouped.remove('-');
    // A short key is left as it is rather than padded out to the groups.
    if (grouped.size() > 6)
        grouped.insert(6, '-');
    if (grouped.size() > 3)
        grouped.insert(3, '-');
    return grouped;
}

QString ReservationData::loadBinResources(const QString& name) {
    QFile resource(":/" + name);
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = resource.readAll();
    resource.close();
    // The bytes are decoded as UTF-8 up to the first NUL byte, where fromUtf8 of a bare char
    // pointer stops.
    return QString::fromUtf8(bytes.constData());
}
