#pragma once

#include "runtime/string.h"

#include <cstdint>
#include <ctime>

// Calendar value: whole seconds since the epoch, read and set through the machine's local time
// zone. Calendar fields: year 1970 to 2038, month 1-12, day 1-31, hour 0-23, minute and second
// 0-59, day of week 1 (Monday) to 7 (Sunday), zone offset in whole hours east of UTC.
//
// Every call of the system's local-time functions in the process goes through this class and is
// serialised by one process-wide recursive lock; the clocks take no lock.
class DateTime {
public:
    // Seconds since the epoch; no time zone is stored.
    time_t seconds;

    // The current time.
    DateTime();
    explicit DateTime(long seconds);
    // Local midnight of that date. Invalid fields give the epoch.
    DateTime(int year, int month, int day);
    // That local wall-clock time. Invalid fields give the epoch.
    DateTime(int year, int month, int day, int hour, int minute, int second);

    // Setters change nothing when a field is out of range or the conversion fails.
    void setDateTime(int year, int month, int day, int hour, int minute, int second);
    // Replaces the local date and keeps the local time of day.
    void setDate(int year, int month, int day);
    // Replaces the local time of day and keeps the local date.
    void setTime(int hour, int minute, int second);
    // Takes the local wall-clock reading to be a reading in zone UTC+`hours` (-12 to 12).
    void setTimeZone(int hours);

    // The local calendar fields of this moment, all from one conversion.
    struct Fields {
        int year = 2012;
        int month = 1;
        int day = 1;
        int dayOfWeek = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };
    // When the conversion fails: 2012, 1, 1, 1 (Monday), 0, 0, 0.
    Fields getFields() const;
    // Single fields of getFields; a caller that needs several asks getFields once.
    int getYear() const;
    int getMonth() const;
    int getDate() const;
    int getDayOfWeek() const;
    int getHour() const;
    int getMinute() const;
    int getSecond() const;
    // Offset of the local zone from UTC at this moment, in whole hours toward zero.
    int getTimeZone() const;

    // strftime expansion of `pattern` in local time and the current locale; the empty String for
    // an empty expansion, a failed conversion or an expansion longer than 64 KiB.
    String format(const char* pattern) const;
    // Fixed English forms (C locale), which parse reads back:
    String getDateString() const; // "May, 22 2015"
    String getTimeString() const; // "10:20:30"
    String getString() const;     // "May 22, 2015 10:20:30 GMT+02"
    String getGMTString() const;  // "May 22, 2015 08:20:30 GMT+00"

    // Parsers: true when the text was accepted. Their steps take effect in order and are not
    // undone, so a refused time leaves the date applied.
    // Chooses by the first blank, full stop or slash: parseUTC, parseBG, parseUS; none: parseDT14.
    bool parse(const char* text);
    // month/day/year [time]
    bool parseUS(const char* text);
    // day.month.year [time]
    bool parseBG(const char* text);
    // "22 May 2015", "May 22, 2015 10:20:30 GMT+02" and the like
    bool parseUTC(const char* text);
    // YYYYMMDDhhmmss read from the left; missing fields default to the start of the year.
    bool parseDT14(const char* text);
    // hh:mm:ss [GMT[+-]h]
    bool parseTime(const char* text);
    // 1-12 for the English month names and their three-letter forms in any case; -1 otherwise.
    static int parseMonth(const String& name);

    // Wall-clock time since the epoch in milliseconds (signed 64-bit). It jumps when the system
    // time is set, so it is for dates and stamps only.
    static int64_t currentTimeMillis();
    // Wall-clock time since the epoch in nanoseconds, at microsecond resolution.
    static int64_t currentTimeNanos();
    // Milliseconds on a clock that only moves forward and never jumps with the system time; its
    // origin is arbitrary. Every duration, deadline and time-out is measured on it.
    static int64_t monotonicMillis();

private:
    // The local broken-down time of `seconds`; false when the conversion fails.
    bool toLocal(struct tm& fields) const;
    // Sets `seconds` from local fields; a failed conversion changes nothing.
    void fromLocal(struct tm& fields);
    // The date parsers' common part: the date at midnight, then the optional time.
    bool parseDate(const char* text, char separator, bool monthFirst);
};
