/*
 * Checks the Convert time texts against fixed instants under a chosen local zone: the 14-digit
 * stamp, the user date and time forms, and reading stamps back. Each test sets a LocalZone before
 * converting, because every expected text depends on that zone.
 */
#include "runtime/convert.h"
#include "runtime/datetime.h"

#include "tests/runtime/localzone.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 2015-05-22 08:20:30 UTC.
constexpr time_t kMay22 = 1432282830;

TEST(TimeTexts, StampsAndUserTexts) {
    LocalZone berlin("Europe/Berlin");
    // Berlin keeps summer time in May, at UTC+2, so 08:20:30 UTC is written as 10:20:30.
    EXPECT_EQ(text(Convert::time2str(kMay22)), "20150522102030");
    EXPECT_EQ(text(Convert::time2UserStr(kMay22)), "22.05.2015 10:20");
    EXPECT_EQ(text(Convert::time2UserDateStr(kMay22)), "22.05.2015");
    EXPECT_EQ(text(Convert::time2UserHMStr(kMay22)), "10:20");

    time_t nineOhFive = DateTime(2015, 1, 2, 9, 5, 0).seconds;
    // The hour-minute form pads a one-digit hour with a blank, while the full user form pads it
    // with a zero.
    EXPECT_EQ(text(Convert::time2UserHMStr(nineOhFive)), " 9:05");
    EXPECT_EQ(text(Convert::time2str(nineOhFive)), "20150102090500");
    EXPECT_EQ(text(Convert::time2UserStr(nineOhFive)), "02.01.2015 09:05");
}

TEST(TimeTexts, StampsFollowTheLocalZone) {
    LocalZone utc("UTC");
    EXPECT_EQ(text(Convert::time2str(kMay22)), "20150522082030");
    // New York is at UTC-4 in May, so 08:20:30 UTC becomes 04:20:30, and reading that stamp gives
    // the same instant back.
    LocalZone newYork("America/New_York");
    EXPECT_EQ(text(Convert::time2str(kMay22)), "20150522042030");
    EXPECT_EQ(Convert::str2time(String("20150522042030")), kMay22);
}

TEST(TimeTexts, ReadingStamps) {
    LocalZone berlin("Europe/Berlin");
    EXPECT_EQ(Convert::str2time(String("20150522102030")), kMay22);
    for (const char* stamp :
         {"20150522102030", "20151231235959", "20380101000000", "19700102000000"})
        EXPECT_EQ(text(Convert::time2str(Convert::str2time(String(stamp)))), stamp);

    // Only texts of exactly 14 characters are read; any other length, the empty text included,
    // gives 0.
    EXPECT_EQ(Convert::str2time(String("2015052210203")), 0) << "13 characters";
    EXPECT_EQ(Convert::str2time(String("201505221020300")), 0) << "15 characters";
    EXPECT_EQ(Convert::str2time(String()), 0);

    // A 14-character text that makes no valid local time gives the current time, not 0.
    for (const char* stamp :
         {"19691231235959", "20151301000000", "20150522246000", "abcdefghijklmn"}) {
        // The read is bracketed by two clock reads, because the fallback is the current time and
        // not a fixed value.
        time_t before = std::time(nullptr);
        time_t read = Convert::str2time(String(stamp));
        time_t after = std::time(nullptr);
        EXPECT_GE(read, before) << stamp;
        EXPECT_LE(read, after) << stamp;
    }
}

} // namespace
