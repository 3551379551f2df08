/*
 * Implements DateTime by converting between its stored seconds and local broken-down time through
 * localtime_r and mktime, each such call made while holding one recursive process-wide lock.
 * Setters validate fields first. They then either build a full local time (setDateTime) or read
 * the current local fields, replace some and convert back (setDate, setTime), so a parser that
 * sets a date at midnight and then calls setTime keeps that date. parse picks a dialect by
 * separator; each dialect ends in setDateTime and, for a time part, parseTime, which may shift the
 * moment with setTimeZone. The fixed English texts use the C locale so parseMonth reads their
 * names back.
 */
#include "runtime/datetime.h"

#include "runtime/convert.h"
#include "runtime/lock.h"
#include "runtime/staticallocator.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <sys/time.h>

// The lock around every local-time call. Its holder keeps it to the end of the process, so
// clean-up code that runs late in the exit sequence can still convert times.
RecursiveLock* g_DateTime_s_pLock = nullptr;
StaticAllocator<RecursiveLock> dateTimeLock_Allocator(g_DateTime_s_pLock, true);

namespace {

// Returns the single lock, creating it on first use; every TimeLock goes through here, so the lock
// exists before any lock() call.
RecursiveLock& dateTimeLock() {
    // Made here only when another unit's static initialisation converts a time before this
    // unit's own initialisation ran; that phase runs on one thread.
    if (!g_DateTime_s_pLock)
        g_DateTime_s_pLock = new RecursiveLock();
    return *g_DateTime_s_pLock;
}

// The unit's static initialisation makes the lock before any second thread can exist.
const bool dateTimeLockMade = (dateTimeLock(), true);

} // namespace

namespace {

class TimeLock {
public:
    TimeLock() { dateTimeLock().lock(); }
    // Unlocks through the pointer directly, since the constructor already made sure it is set.
    ~TimeLock() { g_DateTime_s_pLock->unlock(); }
    TimeLock(const TimeLock&) = delete;
    TimeLock& operator=(const TimeLock&) = delete;
};

constexpr int kMinYear = 1970;
constexpr int kMaxYear = 2038;
// The longest expansion format() builds before it gives up.
constexpr size_t kMaxFormatBytes = 64 * 1024;

// Day 31 passes for every month, and mktime in fromLocal normalises the overflow: 2015-02-31
// becomes 3 March 2015 rather than being refused.
bool validDate(int year, int month, int day) {
    return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= 31;
}

bool validTime(int hour, int minute, int second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// The fixed English forms are written in the C locale, whatever the process's locale, so that
// parseMonth reads them back.
locale_t cLocale() {
    // A function-local static, so the C locale object is created once, on first use, and shared by
    // every later call.
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

String fixedForm(const struct tm& fields, const char* pattern) {
    char text[64];
    // strftime_l returns 0 both when the text does not fit 64 bytes and when it expands to
    // nothing; either case gives the empty String.
    size_t length = strftime_l(text, sizeof text, pattern, &fields, cLocale());
    return length == 0 ? String() : String(text, static_cast<int>(length));
}

// The local offset from UTC in seconds at `seconds`; false when the conversion fails.
bool localOffset(time_t seconds, long& offset) {
    struct tm fields;
    // Callers hold the time lock around this call. tm_gmtoff is seconds east of UTC, e.g. 7200 in
    // a zone two hours ahead.
    if (!localtime_r(&seconds, &fields))
        return false;
    offset = fields.tm_gmtoff;
    return true;
}

} // namespace

DateTime::DateTime() : seconds(std::time(nullptr)) {}

DateTime::DateTime(long value) : seconds(value) {}

DateTime::DateTime(int year, int month, int day) : DateTime(year, month, day, 0, 0, 0) {}

// seconds starts at the epoch, so invalid fields, which setDateTime ignores, leave the object at
// 0.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) : seconds(0) {
    setDateTime(year, month, day, hour, minute, second);
}

bool DateTime::toLocal(struct tm& fields) const {
    TimeLock hold;
    return localtime_r(&seconds, &fields) != nullptr;
}

void DateTime::fromLocal(struct tm& fields) {
    TimeLock hold;
    time_t converted = std::mktime(&fields);
    // mktime signals failure with -1; seconds then keeps its old value.
    if (converted != static_cast<time_t>(-1))
        seconds = converted;
}

void DateTime::setDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!validDate(year, month, day) || !validTime(hour, minute, second))
        return;
    // Value-initialised, so every field not set below starts at zero.
    struct tm fields {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // Lets mktime decide whether daylight saving is in effect at that local time.
    fields.tm_isdst = -1;
    fromLocal(fields);
}

void DateTime::setDate(int year, int month, int day) {
    if (!validDate(year, month, day))
        return;
    // Held across the read, the field change and the write back; the lock is recursive, so the
    // nested locks taken in toLocal and fromLocal do not block.
    TimeLock hold;
    struct tm fields;
    if (!toLocal(fields))
        return;
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    // The new date may lie on the other side of a daylight-saving change: let the system decide
    // which applies, so the local time of day is kept.
    fields.tm_isdst = -1;
    fromLocal(fields);
}

void DateTime::setTime(int hour, int minute, int second) {
    if (!validTime(hour, minute, second))
        return;
    TimeLock hold;
    struct tm fields;
    if (!toLocal(fields))
        return;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // As in setDate, mktime picks the daylight-saving state that holds at the new time of day.
    fields.tm_isdst = -1;
    fromLocal(fields);
}

void DateTime::setTimeZone(int hours) {
    if (hours < -12 || hours > 12)
        return;
    TimeLock hold;
    long offset;
    if (localOffset(seconds, offset))
        seconds = seconds + offset - static_cast<time_t>(hours) * 3600;
}

DateTime::Fields DateTime::getFields() const {
    Fields fields;
    struct tm local;
    if (!toLocal(local))
        return fields;
    fields.year = local.tm_year + 1900;
    fields.month = local.tm_mon + 1;
    fields.day = local.tm_mday;
    // tm_wday counts Sunday as 0; mapping it to 7 gives Monday 1 through Sunday 7.
    fields.dayOfWeek = local.tm_wday == 0 ? 7 : local.tm_wday;
    fields.hour = local.tm_hour;
    fields.minute = local.tm_min;
    fields.second = local.tm_sec;
    return fields;
}

int DateTime::getYear() const {
    return getFields().year;
}

int DateTime::getMonth() const {
    return getFields().month;
}

int DateTime::getDate() const {
    return getFields().day;
}

int DateTime::getDayOfWeek() const {
    return getFields().dayOfWeek;
}

int DateTime::getHour() const {
    return getFields().hour;
}

int DateTime::getMinute() const {
    return getFields().minute;
}

int DateTime::getSecond() const {
    return getFields().second;
}

int DateTime::getTimeZone() const {
    TimeLock hold;
    long offset;
    // Integer division truncates toward zero: offset 19800 (UTC+5:30) gives 5, and -12600
    // (UTC-3:30) gives -3.
    return localOffset(seconds, offset) ? static_cast<int>(offset / 3600) : 0;
}

String DateTime::format(const char* pattern) const {
    if (!pattern || !*pattern)
        return String();
    TimeLock hold;
    struct tm fields;
    if (!toLocal(fields))
        return String();
    try {
        // strftime reports a text that does not fit and an empty expansion alike, so the buffer
        // grows up to a bound and an expansion that never fits counts as empty.
        for (size_t size = 40; size <= kMaxFormatBytes; size *= 2) {
            // Tries 40, 80, 160 and so on up to 40960 bytes; the next doubling, 81920, passes
            // kMaxFormatBytes and ends the loop.
            std::string buffer(size, '\0');
            size_t length = std::strftime(&buffer[0], size, pattern, &fields);
            if (length > 0)
                return String(buffer.data(), static_cast<int>(length));
        }
    } catch (...) {
    }
    // Reached when no buffer size gave a non-empty expansion or a buffer allocation threw.
    return String();
}

String DateTime::getDateString() const {
    struct tm fields;
    return toLocal(fields) ? fixedForm(fields, "%B, %d %Y") : String();
}

String DateTime::getTimeString() const {
    struct tm fields;
    return toLocal(fields) ? fixedForm(fields, "%H:%M:%S") : String();
}

String DateTime::getString() const {
    TimeLock hold;
    struct tm fields;
    if (!toLocal(fields))
        return String();
    String text = fixedForm(fields, "%B %d, %Y %H:%M:%S");
    if (text.isEmpty())
        return text;
    // The zone always carries its sign and at least two digits: GMT+02, GMT-05, GMT+00.
    int zone = getTimeZone();
    // getTimeZone takes the recursive lock again while it is already held here; the sign is
    // written apart from the magnitude, so -5 gives '-' and "05".
    String full;
    full.format("%s GMT%c%02d", text.c_str(), zone < 0 ? '-' : '+', zone < 0 ? -zone : zone);
    return full;
}

String DateTime::getGMTString() const {
    TimeLock hold;
    struct tm fields;
    // Converts to UTC rather than local time, which is why the zone is written as the fixed
    // GMT+00.
    if (!gmtime_r(&seconds, &fields))
        return String();
    return fixedForm(fields, "%B %d, %Y %H:%M:%S GMT+00");
}

bool DateTime::parse(const char* text) {
    if (!text)
        return false;
    // "May 22, 2015" has a blank first and goes to parseUTC, "22.05.2015" to parseBG, "05/22/2015"
    // to parseUS, and "20150522" with none of the three to parseDT14.
    const char* first = std::strpbrk(text, " ./");
    if (!first)
        return parseDT14(text);
    switch (*first) {
    case ' ':
        return parseUTC(text);
    case '.':
        return parseBG(text);
    default:
        return parseUS(text);
    }
}

bool DateTime::parseDate(const char* text, char separator, bool monthFirst) {
    String date(text);
    String time;
    // Only the first blank splits: "22.05.2015 10:20:30 GMT+2" gives the date "22.05.2015" and the
    // time "10:20:30 GMT+2", whose own blank parseTime splits again.
    int blank = date.find(" ", 0);
    if (blank >= 0) {
        time = String(date.c_str() + blank + 1);
        date.remove(blank, -1);
    }
    Array<String, int> pieces;
    date.split(separator, pieces, true);
    if (pieces.count != 3)
        return false;
    int first = Convert::str2int(pieces[0]);
    int second = Convert::str2int(pieces[1]);
    int year = Convert::str2int(pieces[2]);
    // parseUS reads "05/22/2015" as month 5, day 22; parseBG reads "22.05.2015" to the same date
    // with the first two parts swapped.
    int month = monthFirst ? first : second;
    int day = monthFirst ? second : first;
    if (!validDate(year, month, day))
        return false;
    setDateTime(year, month, day, 0, 0, 0);
    return time.isEmpty() || parseTime(time.c_str());
}

bool DateTime::parseUS(const char* text) {
    return text && parseDate(text, '/', true);
}

bool DateTime::parseBG(const char* text) {
    return text && parseDate(text, '.', false);
}

bool DateTime::parseUTC(const char* text) {
    if (!text)
        return false;
    String copy(text);
    // Trace: "May 22, 2015 10:20:30 GMT+02" becomes "May 22  2015 ..." and then "May 22 2015
    // 10:20:30 GMT+02", which splits into May, 22, 2015, 10:20:30 and GMT+02.
    copy.replace(",", " ");
    copy.replace("  ", " ");
    Array<String, int> pieces;
    copy.split(' ', pieces, true);
    if (pieces.count < 3 || pieces[0].isEmpty())
        return false;
    int year = Convert::str2int(pieces[2]);
    int month, day;
    // A leading digit selects day-month order ("22 May 2015"), anything else month-day order; an
    // unknown month name gives -1, which validDate refuses.
    char lead = pieces[0].data[0];
    if (lead < '0' || lead > '9') {
        month = parseMonth(pieces[0]);
        day = Convert::str2int(pieces[1]);
    } else {
        day = Convert::str2int(pieces[0]);
        month = parseMonth(pieces[1]);
    }
    if (!validDate(year, month, day))
        return false;
    setDateTime(year, month, day, 0, 0, 0);
    if (pieces.count == 3)
        return true;
    // A fourth part is the time and an optional fifth its zone; they are joined with one blank for
    // parseTime, and parts after the fifth are ignored.
    String time = pieces[3];
    if (pieces.count > 4) {
        time += ' ';
        time += pieces[4];
    }
    return parseTime(time.c_str());
}

bool DateTime::parseDT14(const char* text) {
    if (!text)
        return false;
    String stamp(text);
    if (stamp.length < 4)
        return false;
    // A field counts only when the text reaches its last character.
    auto field = [&stamp](int start, int width, int absent) {
        // Example: "2015052" has 7 characters, so the day field (offsets 6 and 7) is absent and
        // defaults to 1, while year 2015 and month 5 are read.
        if (stamp.length < start + width)
            return absent;
        return Convert::str2int(String(stamp.data + start, width));
    };
    int year = field(0, 4, 0);
    int month = field(4, 2, 1);
    int day = field(6, 2, 1);
    int hour = field(8, 2, 0);
    int minute = field(10, 2, 0);
    int second = field(12, 2, 0);
    if (!validDate(year, month, day) || !validTime(hour, minute, second))
        return false;
    setDateTime(year, month, day, hour, minute, second);
    return true;
}

bool DateTime::parseTime(const char* text) {
    if (!text)
        return false;
    String time(text);
    String zone;
    int blank = time.find(" ", 0);
    if (blank >= 0) {
        zone = String(time.c_str() + blank + 1);
        time.remove(blank, -1);
    }
    Array<String, int> pieces;
    time.split(':', pieces, true);
    if (pieces.count != 3)
        return false;
    int hour = Convert::str2int(pieces[0]);
    int minute = Convert::str2int(pieces[1]);
    int second = Convert::str2int(pieces[2]);
    if (!validTime(hour, minute, second))
        return false;
    // setTime keeps the local date that the calling parser set just before.
    setTime(hour, minute, second);
    if (zone.isEmpty())
        return true;
    if (!zone.startsWith("GMT"))
        return false;
    // "GMT+02" gives str2int("+02") = 2; a zone outside -12 to 12 is ignored by setTimeZone while
    // the parse still reports true.
    setTimeZone(Convert::str2int(String(zone.c_str() + 3)));
    return true;
}

int DateTime::parseMonth(const String& name) {
    static const char* const names[][2] = {
        {"january", "jan"},   {"february", "feb"}, {"march", "mar"},    {"april", "apr"},
        {"may", "may"},       {"june", "jun"},     {"july", "jul"},     {"august", "aug"},
        {"september", "sep"}, {"october", "oct"},  {"november", "nov"}, {"december", "dec"},
    };
    // Each month matches its full name or three-letter form, so "SEP" and "September" both give 9,
    // while "sept" gives -1.
    for (int month = 0; month < 12; ++month)
        if (name.equalsNoCase(names[month][0]) || name.equalsNoCase(names[month][1]))
            return month + 1;
    return -1;
}

int64_t DateTime::currentTimeMillis() {
    timeval now{};
    gettimeofday(&now, nullptr);
    // Microseconds are truncated to whole milliseconds: 12 s and 345678 µs give 12345.
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

int64_t DateTime::currentTimeNanos() {
    timeval now{};
    gettimeofday(&now, nullptr);
    // Nanoseconds are the microseconds times 1000, so the last three digits are always zero.
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + static_cast<int64_t>(now.tv_usec) * 1000;
}

int64_t DateTime::monotonicMillis() {
    timespec now{};
    // Nanoseconds are truncated to whole milliseconds; this clock is unaffected by changes to the
    // system time.
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
