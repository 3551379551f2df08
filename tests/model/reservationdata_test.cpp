/*
 * Tests the reservation record. It checks the start-time text (digits, UTC offset and zone name),
 * read by static parsers and written by makeTimeString. It checks UTC conversion, which uses the
 * text's offset and not the machine's zone. It checks loading every field from an XML item, plus
 * helpers for invitation date texts, durations in words, whether a session falls on a given day,
 * the key in display form, and resource text. The helpers at the top build UTC clock readings,
 * parse XML into a new record, and encode text as items store it.
 */
#include "model/reservationdata.h"

#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tests/model/qtprinters.h"
#include "tests/runtime/localzone.h"

#include <gtest/gtest.h>

namespace {

// Readings are made in UTC so that comparisons depend only on the clock fields, not on the
// machine's zone.
QDateTime clock(int y, int mo, int d, int h, int mi, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// The XML goes in as Latin-1 bytes; a failed parse is reported without stopping the test.
ReservationData loadFrom(const QString& xml) {
    XMLItem item;
    EXPECT_TRUE(item.parse(xml.toLatin1().constData()));
    ReservationData record;
    record.load(item);
    return record;
}

// Texts are encoded as the item fields hold them, so the load test checks the decoding as well.
QString wire(const QString& text) {
    return Text::encode(text);
}

} // namespace

TEST(ReservationDataTest, ConstructedValues) {
    ReservationData record;
    EXPECT_FALSE(record.active);
    EXPECT_FALSE(record.startLocal.isValid());
    EXPECT_FALSE(record.startUtc.isValid());
    // A new record's duration is 15, and the duration-text test relies on that.
    EXPECT_EQ(record.duration, 15);
    EXPECT_EQ(record.recurrence, 0);
    EXPECT_TRUE(record.isOneTimeOnly());
}

TEST(ReservationDataTest, StartTimeTextsParseTable) {
    struct Case {
        const char* text;
        QDateTime start;
        const char* zone;
        const char* delay;
    };
    // Fourteen digits read as yyyyMMddhhmmss, then the bracketed offset, then the zone name with
    // underscores for spaces and a short offset. When no zone name follows, the zone reads as the
    // offset text itself. A month of 13 or only 13 digits give no valid start, yet the zone and
    // offset still parse from the rest.
    const Case cases[] = {
        {"20260312153000 (UTC+01:00)_Amsterdam,_BerlinUTC+01", clock(2026, 3, 12, 15, 30),
         "Amsterdam, Berlin", "(UTC+01:00)"},
        {"20260312153000 (UTC+00:00)", clock(2026, 3, 12, 15, 30), "(UTC+00:00)", "(UTC+00:00)"},
        {"20260312153000 (UTC-05:30)_Somewhere_FarUTC-05", clock(2026, 3, 12, 15, 30),
         "Somewhere Far", "(UTC-05:30)"},
        {"20260312153000", clock(2026, 3, 12, 15, 30), "", ""},
        {"20261312153000 (UTC+01:00)", QDateTime(), "(UTC+01:00)", "(UTC+01:00)"},
        {"2026031215300 (UTC+01:00)", QDateTime(), "(UTC+01:00)", "(UTC+01:00)"},
        {"2026031215300x", QDateTime(), "", ""},
        {"", QDateTime(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QDateTime start = ReservationData::parseSessionTime(c.text);
        EXPECT_EQ(start.isValid(), c.start.isValid());
        if (c.start.isValid()) {
            EXPECT_EQ(start, c.start);
        }
        EXPECT_EQ(ReservationData::parseSessionTimeZone(c.text), c.zone);
        EXPECT_EQ(ReservationData::parseSessionUTCdelay(c.text), c.delay);
    }
}

TEST(ReservationDataTest, MakeTimeStringAndUtcStartTable) {
    struct Case {
        QDateTime start;
        const char* delay;
        const char* zone;
        const char* text;
        const char* utc;
    };
    // UTC is the local reading minus the offset: 15:30 at +01:00 gives 14:30 and at -05:30 gives
    // 21:00. Without a zone name the +02:00 still moves UTC to 13:30, though the text writes
    // +00:00. At 00:30 on 1 January, +09:00 gives 15:30 on 31 December of the year before.
    const Case cases[] = {
        {clock(2026, 3, 12, 15, 30), "(UTC+01:00)", "Amsterdam, Berlin",
         "20260312153000 (UTC+01:00)_Amsterdam,_BerlinUTC+01", "20260312143000"},
        {clock(2026, 3, 12, 15, 30), "(UTC-05:30)", "Newfoundland",
         "20260312153000 (UTC-05:30)_NewfoundlandUTC-05", "20260312210000"},
        // Without a zone name the zero offset is written, whatever the offset holds.
        {clock(2026, 3, 12, 15, 30), "(UTC+02:00)", "", "20260312153000 (UTC+00:00)",
         "20260312133000"},
        {clock(2026, 3, 12, 15, 30), "", "", "20260312153000 (UTC+00:00)", "20260312153000"},
        // Across midnight and the year's end.
        {clock(2026, 1, 1, 0, 30), "(UTC+09:00)", "Tokyo", "20260101003000 (UTC+09:00)_TokyoUTC+09",
         "20251231153000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ReservationData record;
        record.startLocal = c.start;
        record.utcDelay = c.delay;
        record.timeZone = c.zone;
        EXPECT_STREQ(record.makeTimeString().c_str(), c.text);
        EXPECT_STREQ(record.getUTCstarttime().c_str(), c.utc);
        // Only texts with a zone name read back to the record's values, since without one the
        // written offset can differ from the stored one.
        if (*c.zone) {
            // Written and read back: the same start, zone and offset.
            EXPECT_EQ(ReservationData::parseSessionTime(c.text), c.start);
            EXPECT_EQ(ReservationData::parseSessionTimeZone(c.text), c.zone);
            EXPECT_EQ(ReservationData::parseSessionUTCdelay(c.text), c.delay);
        }
    }
}

TEST(ReservationDataTest, ClockReadingsIgnoreTheMachinesDaylightSaving) {
    LocalZone zone("Europe/Berlin");
    // 02:30 on 29 March 2026 does not exist on this machine's clock; the session's zone has it.
    ReservationData record = loadFrom("<r><start_local_time>20260329023000 "
                                      "(UTC+01:00)_West_CentralUTC+01</start_local_time></r>");
    ASSERT_TRUE(record.startLocal.isValid());
    EXPECT_EQ(record.startLocal.time(), QTime(2, 30));
    // The +01:00 in the text gives 01:30 UTC, even though this machine's clock skips that hour.
    EXPECT_STREQ(record.getUTCstarttime().c_str(), "20260329013000");
    EXPECT_EQ(record.composeDateTimeStr(), "20260329023000");

    record.startLocal = clock(2026, 3, 29, 3, 30);
    // The loaded +01:00 still applies, so 03:30 becomes 02:30 UTC rather than using the machine's
    // summer offset.
    EXPECT_STREQ(record.getUTCstarttime().c_str(), "20260329023000");
    // The autumn hour that this machine's clock shows twice.
    record.startLocal = clock(2026, 10, 25, 2, 30);
    record.utcDelay = "(UTC+02:00)";
    // 02:30 at +02:00 is 00:30 UTC, with no doubt about which of the two repeated hours is meant.
    EXPECT_STREQ(record.getUTCstarttime().c_str(), "20261025003000");
}

TEST(ReservationDataTest, LoadReadsEveryItem) {
    const QString xml =
        QString("<reservation Active=\"YES\"><key>123456789</key><pass>%1</pass>"
                "<start_local_time>20260312153000 (UTC+01:00)_Amsterdam,_BerlinUTC+01"
                "</start_local_time><start_time>20260312143000</start_time>"
                "<topic>%2</topic><organizer>%3</organizer><duration>  90min</duration>"
                "<recurrence>2</recurrence><profile>-7</profile>"
                "<include_call_info>True</include_call_info>"
                "<use_external_call_info>1</use_external_call_info><call_info>%4</call_info>"
                "<remind_me>no</remind_me><remind_email>a@example.org</remind_email>"
                "</reservation>")
            .arg(wire("sécret"), wire("Quarterly review"), wire("Zoë"), wire("Dial 0800"));
    const ReservationData record = loadFrom(xml);
    // The Active attribute with YES reads as true.
    EXPECT_TRUE(record.active);
    EXPECT_EQ(record.key, "123456789");
    // The password, topic, organizer and call information come back decoded from their stored
    // form.
    EXPECT_EQ(record.password, "sécret");
    EXPECT_EQ(record.startLocal, clock(2026, 3, 12, 15, 30));
    EXPECT_EQ(record.timeZone, "Amsterdam, Berlin");
    EXPECT_EQ(record.utcDelay, "(UTC+01:00)");
    EXPECT_EQ(record.startUtc, clock(2026, 3, 12, 14, 30));
    EXPECT_EQ(record.startUtc.timeSpec(), Qt::UTC);
    EXPECT_EQ(record.topic, "Quarterly review");
    EXPECT_EQ(record.organizer, "Zoë");
    // Leading spaces and the trailing unit are ignored, which leaves 90.
    EXPECT_EQ(record.duration, 90);
    EXPECT_TRUE(record.isWeekly());
    EXPECT_EQ(record.profile, -7);
    EXPECT_TRUE(record.includeCallInfo);
    EXPECT_TRUE(record.useExternalCallInfo);
    EXPECT_EQ(record.callInfo, "Dial 0800");
    EXPECT_FALSE(record.remindMe);
    EXPECT_EQ(record.remindEmail, "a@example.org");

    // Every field is overwritten: missing items read empty, 0 or false.
    ReservationData reused = record;
    XMLItem empty("reservation");
    reused.load(empty);
    EXPECT_FALSE(reused.active);
    EXPECT_TRUE(reused.key.isEmpty() && reused.password.isEmpty() && reused.topic.isEmpty());
    EXPECT_FALSE(reused.startLocal.isValid());
    EXPECT_FALSE(reused.startUtc.isValid());
    // A missing duration reads 0 here, not the constructed 15.
    EXPECT_EQ(reused.duration, 0);
    EXPECT_EQ(reused.recurrence, 0);
    EXPECT_FALSE(reused.includeCallInfo);
    EXPECT_TRUE(reused.remindEmail.isEmpty());
}

TEST(ReservationDataTest, LoadWithOnlyTheDigits) {
    const ReservationData record =
        loadFrom("<r><start_local_time>20260312153000</start_local_time></r>");
    EXPECT_TRUE(record.utcDelay.isEmpty());
    EXPECT_TRUE(record.timeZone.isEmpty());
    // With no offset, the UTC start equals the digits and the written text gets the zero offset.
    EXPECT_STREQ(record.getUTCstarttime().c_str(), "20260312153000");
    EXPECT_STREQ(record.makeTimeString().c_str(), "20260312153000 (UTC+00:00)");
}

TEST(ReservationDataTest, DateTimeTextsForInvitations) {
    ReservationData record;
    record.startLocal = clock(2026, 3, 2, 7, 5, 42);
    QString date = "old";
    QString time = "old";
    // Both outputs are overwritten. The seconds are dropped, and without an offset the time is
    // marked UTC.
    record.parseDateTimeStr(date, time);
    EXPECT_EQ(date, "2026-03-02");
    EXPECT_EQ(time, "07:05 UTC");
    record.utcDelay = "(UTC+01:00)";
    record.parseDateTimeStr(date, time);
    // With an offset, the time is followed by the offset text instead.
    EXPECT_EQ(time, "07:05 (UTC+01:00)");
    // The composed digits keep the seconds.
    EXPECT_EQ(record.composeDateTimeStr(), "20260302070500");
}

TEST(ReservationDataTest, DurationInWords) {
    // Whole sixties become hour or hours and the rest is given as min; 0 and every negative
    // duration give an empty text.
    const std::pair<int, const char*> cases[] = {
        {45, "45 min"},
        {60, "1 hour"},
        {75, "1 hour 15 min"},
        {120, "2 hours"},
        {135, "2 hours 15 min"},
        {1, "1 min"},
        {0, ""},
        {-30, ""},
        {-59, ""},
        {-60, ""},
        {-500, ""},
        {600, "10 hours"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReservationData::getDurationStr(c.first, "hours", "hour", "min"), c.second)
            << c.first;
    ReservationData record;
    // The record's constructed 15 minutes give 15 min.
    EXPECT_EQ(record.getDurationStr("hours", "hour", "min"), "15 min");
}

TEST(ReservationDataTest, TodayAndRecurrence) {
    // Wednesday 12 March 2025, 10:00 on this machine's clock.
    const QDateTime now = clock(2025, 3, 12, 10, 0);
    struct Case {
        QDateTime start;
        int recurrence;
        bool today;
        const char* what;
    };
    // A one-time session needs the same date, whatever the time of day. A daily one needs a start
    // date on or before today, and a weekly one must also fall on the same weekday.
    const Case cases[] = {
        {clock(2025, 3, 12, 23, 0), 0, true, "one-time, later today"},
        {clock(2025, 3, 12, 1, 0), 0, true, "one-time, earlier today"},
        {clock(2025, 3, 11, 10, 0), 0, false, "one-time, yesterday"},
        {clock(2025, 2, 19, 9, 0), 2, true, "weekly, started three weeks ago on this weekday"},
        {clock(2025, 3, 19, 9, 0), 2, false, "weekly, starts next week on this weekday"},
        {clock(2025, 2, 20, 9, 0), 2, false, "weekly, another weekday"},
        {clock(2025, 1, 1, 9, 0), 1, true, "daily, started long ago"},
        {clock(2025, 3, 13, 9, 0), 1, false, "daily, starts tomorrow"},
        {QDateTime(), 1, false, "no start"},
    };
    for (const Case& c : cases) {
        ReservationData record;
        record.startLocal = c.start;
        record.recurrence = c.recurrence;
        EXPECT_EQ(record.isToday(now), c.today) << c.what;
    }
    // The zone of the given reading plays no part, only its clock.
    ReservationData record;
    record.startLocal = clock(2025, 3, 12, 9, 0);
    // The reading is 00:30 on 12 March at +10:00, which is 14:30 on 11 March in UTC; the check
    // still counts it as 12 March.
    EXPECT_TRUE(
        record.isToday(QDateTime(QDate(2025, 3, 12), QTime(0, 30), Qt::OffsetFromUTC, 36000)));
    record.startLocal = QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC);
    // Without an argument, the check uses the current date.
    EXPECT_TRUE(record.isToday());

    record.recurrence = 1;
    EXPECT_TRUE(record.isDaily());
    EXPECT_FALSE(record.isOneTimeOnly() || record.isWeekly());
}

TEST(ReservationDataTest, KeyInDisplayForm) {
    // Dashes are dropped and the digits regrouped in threes, and a shorter tail stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"123456789", "123-456-789"},
        {"123-456-789", "123-456-789"},
        {"1-2345-6789", "123-456-789"},
        {"1234", "123-4"},
        {"", ""},
    };
    for (const auto& c : cases) {
        ReservationData record;
        record.key = c.first;
        EXPECT_EQ(record.getGUIKey(), c.second) << c.first;
    }
}

TEST(ReservationDataTest, ResourceTexts) {
    // The file is read as UTF-8 text, and a missing file gives empty text.
    EXPECT_EQ(ReservationData::loadBinResources("testdata/note.txt"),
              QString::fromUtf8("Welcome to the scheduler — café\n"));
    EXPECT_TRUE(ReservationData::loadBinResources("testdata/missing.txt").isEmpty());
}
