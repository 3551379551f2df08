/*
 * Checks DateTime's parsing, formatting, field setters and clocks under a LocalZone for a named
 * time zone, so local fields and offsets are fixed. Most cases start from kMay22 and compare
 * either the local fields printed by local() or the raw seconds. Text goes through the parse entry
 * or the form-specific readers parseUTC, parseUS and parseTime; a refused text either leaves the
 * value alone or, for a refused time, keeps the date already applied. Setters refuse out-of-range
 * fields and keep the value, though an impossible day of the month rolls over.
 */
#include "runtime/datetime.h"

#include "tests/runtime/localzone.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <sys/time.h>
#include <thread>
#include <vector>

namespace {

// The value's local fields as "YYYY-MM-DD hh:mm:ss".
std::string local(const DateTime& t) {
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", t.getYear(), t.getMonth(),
                  t.getDate(), t.getHour(), t.getMinute(), t.getSecond());
    return out;
}

// 2015-05-22 08:20:30 UTC, a Friday; 10:20:30 in Berlin (summer time).
constexpr long kMay22 = 1432282830;

struct ParseCase {
    const char* text;
    bool accepted;
    const char* expected; // local fields after the call
};

// Fields the text leaves out become zero, or 1 for month and day, never the earlier value's
// fields. A GMT suffix is converted to Berlin time (10:20:30 GMT reads as 12:20:30), a leading
// weekday is refused, and years 1969 and 2039 are refused.
TEST(DateTime, ParseDispatchTable) {
    LocalZone berlin("Europe/Berlin");
    const ParseCase cases[] = {
        {"2015", true, "2015-01-01 00:00:00"},
        {"20151231235959", true, "2015-12-31 23:59:59"},
        {"2015123123595", true, "2015-12-31 23:59:00"}, // 13 characters: the last is ignored
        {"201512312359591234", true, "2015-12-31 23:59:59"},
        {"201513", false, nullptr},
        {"31.12.2015 23:59:59", true, "2015-12-31 23:59:59"},
        {"31.12.2015", true, "2015-12-31 00:00:00"},
        {"2015.12.31", false, nullptr}, // parseBG reads 2015 as the day
        {"12/31/2015", true, "2015-12-31 00:00:00"},
        {"12/31/2015 10:20:30", true, "2015-12-31 10:20:30"},
        {"Dec 31, 2015", true, "2015-12-31 00:00:00"},
        {"22 May 2015", true, "2015-05-22 00:00:00"},
        {"May 22 2015", true, "2015-05-22 00:00:00"},
        {"22 May 2015 10:20:30 GMT", true, "2015-05-22 12:20:30"},
        {"May 22, 2015 10:20:30 GMT+02", true, "2015-05-22 10:20:30"},
        {"Fri, 22 May 2015 10:20:30 GMT", false, nullptr},
        {"1/1/1969", false, nullptr},
        {"1/1/2039", false, nullptr},
        {"13/1/2015", false, nullptr},
        {"1/32/2015", false, nullptr},
        {"1/2", false, nullptr},
        {"abc", false, nullptr},
    };
    for (const ParseCase& c : cases) {
        DateTime t(kMay22);
        EXPECT_EQ(t.parse(c.text), c.accepted) << c.text;
        if (c.expected) {
            EXPECT_EQ(local(t), c.expected) << c.text;
        }
    }
    DateTime t(kMay22);
    // A null text is refused and leaves seconds unchanged.
    EXPECT_FALSE(t.parse(nullptr));
    EXPECT_EQ(t.seconds, kMay22);
}

TEST(DateTime, RefusedTimesLeaveTheDateApplied) {
    LocalZone berlin("Europe/Berlin");
    DateTime t(kMay22);
    // The date part is applied before the time without seconds is refused, so the fields end at
    // midnight of that date.
    EXPECT_FALSE(t.parseUTC("22 May 2015 10:20"));
    EXPECT_EQ(local(t), "2015-05-22 00:00:00");

    EXPECT_FALSE(t.parseUS("12/31/2015 10:20:30 +0200"));
    EXPECT_EQ(local(t), "2015-12-31 10:20:30");

    EXPECT_TRUE(t.parseTime("10:20:30 GMT+13")) << "an offset out of range is ignored";
    EXPECT_EQ(local(t), "2015-12-31 10:20:30");
    EXPECT_TRUE(t.parseTime("11:00:00 GMT+0200")) << "only whole hours: 200 is ignored";
    EXPECT_EQ(local(t), "2015-12-31 11:00:00");
    EXPECT_FALSE(t.parseTime("10:20"));
    EXPECT_FALSE(t.parseTime("24:00:00"));
    // 08:00 at GMT-5 is 13:00 UTC, shown as 14:00 with the zone's offset of +1 at that instant.
    EXPECT_TRUE(t.parseTime("08:00:00 GMT-5"));
    EXPECT_EQ(local(t), "2015-12-31 14:00:00");
}

TEST(DateTime, TextFormsAreReadBack) {
    LocalZone berlin("Europe/Berlin");
    DateTime t(kMay22);
    // getDateString puts the comma after the month and getString ends with a signed two-digit hour
    // offset; each form parses back, the full forms to the same second.
    EXPECT_EQ(text(t.getDateString()), "May, 22 2015");
    EXPECT_EQ(text(t.getTimeString()), "10:20:30");
    EXPECT_EQ(text(t.getString()), "May 22, 2015 10:20:30 GMT+02");
    EXPECT_EQ(text(t.getGMTString()), "May 22, 2015 08:20:30 GMT+00");
    EXPECT_EQ(text(DateTime(2015, 1, 5, 9, 0, 0).getString()), "January 05, 2015 09:00:00 GMT+01");

    DateTime back(0L);
    EXPECT_TRUE(back.parse(t.getString().c_str()));
    EXPECT_EQ(back.seconds, t.seconds);
    EXPECT_TRUE(back.parse(t.getGMTString().c_str()));
    EXPECT_EQ(back.seconds, t.seconds);
    EXPECT_TRUE(back.parse(t.getDateString().c_str()));
    EXPECT_EQ(local(back), "2015-05-22 00:00:00");
}

TEST(DateTime, NegativeZonesInTheFixedForms) {
    LocalZone newYork("America/New_York");
    DateTime t(kMay22);
    EXPECT_EQ(text(t.getString()), "May 22, 2015 04:20:30 GMT-04");
    EXPECT_EQ(t.getTimeZone(), -4);
    DateTime back(0L);
    EXPECT_TRUE(back.parse(t.getString().c_str()));
    EXPECT_EQ(back.seconds, t.seconds);
}

TEST(DateTime, SettersAndRanges) {
    LocalZone berlin("Europe/Berlin");
    DateTime t(2015, 5, 22, 10, 20, 30);
    EXPECT_EQ(t.seconds, kMay22);
    EXPECT_EQ(local(DateTime(2015, 5, 22)), "2015-05-22 00:00:00");

    // Year 2039 and month 13 are refused and leave seconds unchanged, while a day past the month's
    // end rolls on: day 31 of a 28-day month lands three days later.
    t.setDateTime(2039, 1, 1, 0, 0, 0);
    EXPECT_EQ(t.seconds, kMay22);
    t.setDateTime(2015, 13, 1, 0, 0, 0);
    EXPECT_EQ(t.seconds, kMay22);
    t.setDateTime(2015, 2, 31, 0, 0, 0);
    EXPECT_EQ(local(t), "2015-03-03 00:00:00") << "an impossible day rolls over";

    EXPECT_EQ(DateTime(2015, 13, 1).seconds, 0) << "invalid fields give the epoch";
    EXPECT_EQ(DateTime(1969, 12, 31, 0, 0, 0).seconds, 0);

    // The date and the time of day are replaced across summer time without an hour's shift.
    DateTime summer(2015, 7, 1, 10, 0, 0);
    // setDate keeps the local time of day although the offset differs between the two dates; the
    // invalid day 32 leaves the value unchanged.
    summer.setDate(2015, 1, 1);
    EXPECT_EQ(local(summer), "2015-01-01 10:00:00");
    summer.setDate(2015, 1, 32);
    EXPECT_EQ(local(summer), "2015-01-01 10:00:00");
    DateTime changeDay(2015, 3, 29, 0, 0, 0);
    // setTime on the day the clocks change still lands on 12:00 local.
    changeDay.setTime(12, 0, 0);
    EXPECT_EQ(local(changeDay), "2015-03-29 12:00:00");
    changeDay.setTime(12, 60, 0);
    EXPECT_EQ(local(changeDay), "2015-03-29 12:00:00");

    DateTime zone(2015, 5, 22, 10, 20, 30);
    // setTimeZone(0) keeps the local clock reading 10:20:30 and takes it as UTC, two hours after
    // kMay22, so seconds grow by 7200; offset 13 is refused.
    zone.setTimeZone(0);
    EXPECT_EQ(zone.seconds, kMay22 + 7200) << "the local reading taken as UTC";
    zone.setTimeZone(13);
    EXPECT_EQ(zone.seconds, kMay22 + 7200);
}

TEST(DateTime, FieldsAndWeekdays) {
    LocalZone berlin("Europe/Berlin");
    DateTime sunday(2015, 5, 24), monday(2015, 5, 25);
    // Weekdays run from 1 for Monday to 7 for Sunday; getTimeZone reports whole hours, +2 in
    // summer and +1 in winter.
    EXPECT_EQ(sunday.getDayOfWeek(), 7);
    EXPECT_EQ(monday.getDayOfWeek(), 1);
    EXPECT_EQ(DateTime(kMay22).getTimeZone(), 2);
    EXPECT_EQ(DateTime(2015, 1, 1).getTimeZone(), 1);

    LocalZone india("Asia/Kolkata");
    EXPECT_EQ(DateTime(kMay22).getTimeZone(), 5) << "whole hours toward zero";
}

TEST(DateTime, MonthNames) {
    struct {
        const char* name;
        int month;
    } cases[] = {{"jan", 1},  {"January", 1},   {"FEB", 2},  {"march", 3},  {"Apr", 4},
                 {"may", 5},  {"JUNE", 6},      {"jul", 7},  {"august", 8}, {"Sep", 9},
                 {"oct", 10}, {"november", 11}, {"Dec", 12}, {"", -1},      {"sept", -1},
                 {"ma", -1},  {"Fri", -1}};
    // parseMonth accepts a three-letter abbreviation or the full name in any letter case and gives
    // -1 for anything else, so sept and ma are refused.
    for (const auto& c : cases)
        EXPECT_EQ(DateTime::parseMonth(String(c.name)), c.month) << c.name;
}

TEST(DateTime, FormatPatterns) {
    LocalZone berlin("Europe/Berlin");
    DateTime t(kMay22);
    EXPECT_EQ(text(t.format("%Y%m%d%H%M%S")), "20150522102030");
    EXPECT_EQ(text(t.format("")), "");
    EXPECT_EQ(text(t.format(nullptr)), "");
    // The text for %p depends on the locale, so only that it is not empty is checked.
    EXPECT_EQ(text(t.format("%p")).empty(), false);
    std::string longPattern(300, 'x');
    longPattern += "%Y";
    // A 300-character pattern still expands in full, so the buffer grows past that size.
    EXPECT_EQ(text(t.format(longPattern.c_str())), std::string(300, 'x') + "2015");
    // An expansion that never fits the bounded buffer gives the empty String.
    EXPECT_EQ(text(t.format(std::string(70000, 'x').c_str())), "");
}

TEST(DateTime, ConcurrentConversionsAgree) {
    LocalZone berlin("Europe/Berlin");
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    // Four threads each convert a different day 500 times; mismatches are counted in an atomic and
    // checked once after the joins.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&wrong, i] {
            for (int n = 0; n < 500; ++n) {
                DateTime t(kMay22 + i * 86400);
                if (text(t.getString()) != (i == 0   ? "May 22, 2015 10:20:30 GMT+02"
                                            : i == 1 ? "May 23, 2015 10:20:30 GMT+02"
                                            : i == 2 ? "May 24, 2015 10:20:30 GMT+02"
                                                     : "May 25, 2015 10:20:30 GMT+02"))
                    ++wrong;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(DateTimeClock, MillisAgreeWithTheWallClock) {
    timeval before{};
    gettimeofday(&before, nullptr);
    int64_t millis = DateTime::currentTimeMillis();
    int64_t nanos = DateTime::currentTimeNanos();
    timeval after{};
    gettimeofday(&after, nullptr);
    // Both bounds truncate to whole milliseconds like the readings, so a reading taken between
    // them must fall inside.
    int64_t low = static_cast<int64_t>(before.tv_sec) * 1000 + before.tv_usec / 1000;
    int64_t high = static_cast<int64_t>(after.tv_sec) * 1000 + after.tv_usec / 1000;
    EXPECT_GE(millis, low);
    EXPECT_LE(millis, high);
    EXPECT_GE(nanos / 1000000, low);
    EXPECT_LE(nanos / 1000000, high);
    EXPECT_EQ(nanos % 1000, 0) << "microsecond resolution";
}

TEST(DateTimeClock, MonotonicClockMovesForward) {
    int64_t start = DateTime::monotonicMillis();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int64_t end = DateTime::monotonicMillis();
    EXPECT_GE(end - start, 20);
    EXPECT_LT(end - start, 10000);
}

} // namespace
