/*
 * Checks that composeDateTimeStr writes a date-time as fourteen digits, year through minute, and
 * always writes the seconds as 00, dropping them.
 */
#include "scheduler/schedulersessionslist.h"

#include <gtest/gtest.h>

TEST(SchedulerSessionsListTest, ComposesFourteenDigitsWithZeroSeconds) {
    EXPECT_EQ(SchedulerSessionsList::composeDateTimeStr(
                  QDateTime(QDate(2026, 3, 2), QTime(7, 5, 59), Qt::UTC)),
              "20260302070500");
    // A three-digit year is padded to four digits, so 987 gives 0987, and a local time is
    // formatted as it stands.
    EXPECT_EQ(SchedulerSessionsList::composeDateTimeStr(
                  QDateTime(QDate(987, 12, 31), QTime(23, 59), Qt::LocalTime)),
              "09871231235900");
}
