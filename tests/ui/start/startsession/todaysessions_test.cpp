// Today's scheduled sessions under the instant-sessions page, in Europe/Berlin at a fixed "now":
// which sessions are listed and in what order, their times on either clock, the height, the
// list replies and their refresh, double clicks, and weekly dates.
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tests/ui/start/startsession/startsessionfixture.h"

#include <QIcon>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <ctime>

namespace {

// A clock reading, as the records carry it.
QDateTime reading(int y, int mo, int d, int h, int mi) {
    // The Qt::UTC spec keeps these values from shifting when the fixture changes TZ, so a reading
    // is a bare wall-clock value. session() treats it as Berlin local time and derives UTC by
    // taking off one hour.
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

// Each test starts with TZ pinned to Europe/Berlin and the host clock at a Monday noon in local
// time. Two profiles are loaded, profile 10 is the default, and the instant-sessions page is open.
// page and today point at the widgets the tests drive, and TearDown undoes the zone and the static
// clock-format hook.
class TodaySessionsTest : public StartSessionFixture {
protected:
    void SetUp() override {
        // qgetenv yields a null array when TZ is unset, and TearDown uses that to choose between
        // unsetting and restoring it.
        savedZone = qgetenv("TZ");
        setZone("Europe/Berlin");
        StartSessionFixture::SetUp();
        // Monday 14 December 2026, 12:00 in Berlin.
        host.now = QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::LocalTime);
        loadProfiles({"*Standard", "Beta"});
        // The 10 set here reappears as the profile field that opens the worker request expected in
        // the double-click test ("today 10 ...").
        store->setDefaultProfile(10);
        page = instantPage();
        // The strip is taken from the page once. reshow() opens the page again, but the tests keep
        // using this pointer.
        today = page->todayStrip();
    }
    void TearDown() override {
        // The clock-format query is static on SSTodayWidget, so a twelve-hour override set by one
        // test would otherwise carry into the next.
        SSTodayWidget::setClockFormatQuery({});
        StartSessionFixture::TearDown();
        // TZ is restored after the base TearDown, and tzset makes the C library read it again.
        // Without tzset, local-time conversions in later tests would keep the last zone set here.
        if (savedZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", savedZone);
        tzset();
    }
    // tzset must follow qputenv because the C runtime reads TZ only then. The failed-list test
    // relies on this so that a reshow sees a new zone.
    static void setZone(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }
    // A session of this machine's zone (UTC+01:00) at that local time.
    static QSharedPointer<ReservationData> session(const QString& key, const QDateTime& local,
                                                   const QString& topic = QStringLiteral("Review")) {
        // The UTC start is the local start minus one hour, matching the (UTC+01:00) offset, so
        // 14:00 local gives 13:00 UTC. The password is "pw" plus the key's last character, so key
        // 222222222 yields pw2, as the double-click test expects.
        auto record = QSharedPointer<ReservationData>::create();
        record->key = key;
        record->startLocal = local;
        record->startUtc = local.addSecs(-3600);
        record->utcDelay = QStringLiteral("(UTC+01:00)");
        record->timeZone = QStringLiteral("Europe/Berlin");
        record->topic = topic;
        record->organizer = QStringLiteral("Olga");
        record->password = QStringLiteral("pw") + key.right(1);
        return record;
    }
    // A list reply of these sessions, as the web service writes them.
    static XMLItem listReply(const QList<QSharedPointer<ReservationData>>& sessions,
                             const char* errCode = "-1") {
        // In these tests success is err_code "-1", and the failed-list test passes "3" instead.
        // Each session becomes a session element under one list element. Topic and organizer go
        // through Text::encode, the local start comes from makeTimeString, and the UTC start gets
        // " (UTC+00:00)" appended.
        XMLItem reply("xml");
        reply.addSubItem("err_code", errCode);
        auto* list = new XMLItem("list");
        for (const auto& record : sessions) {
            auto* entry = new XMLItem("session");
            entry->addSubItem("key", record->key.toLatin1().constData());
            entry->addSubItem("topic", Text::encode(record->topic).toLatin1().constData());
            entry->addSubItem("organizer", Text::encode(record->organizer).toLatin1().constData());
            entry->addSubItem("start_local_time", record->makeTimeString());
            const QString utc = QString::fromLatin1(record->getUTCstarttime().c_str());
            entry->addSubItem("start_time", (utc + QStringLiteral(" (UTC+00:00)")).toLatin1().constData());
            entry->addSubItem("recurrence", String(QByteArray::number(record->recurrence).constData()));
            list->subItems.append(entry);
        }
        reply.subItems.append(list);
        return reply;
    }
    // A bare success reply: the create cases append a session element carrying the new key, while
    // the change and delete cases use it as it is.
    XMLItem ok() {
        XMLItem reply("xml");
        reply.addSubItem("err_code", "-1");
        return reply;
    }
    // Reads column c of every top-level row in display order, so each comparison checks both
    // content and sort order. Column 0 is the time, 1 the topic and 2 the key.
    QStringList column(int c) const {
        QStringList texts;
        for (int row = 0; row < today->rowCount(); ++row)
            texts << today->list()->topLevelItem(row)->text(c);
        return texts;
    }
    // Hiding the panel and opening the instant page again replays the page's show path, and that
    // is where list requests and scheduled refreshes are counted.
    void reshow() {
        start->hidePanel();
        instantPage();
    }

    QByteArray savedZone;
    StartSessionInstantSessionsWidget* page = nullptr;
    SSTodayWidget* today = nullptr;
};

// Of three sessions only the two starting today are listed, in start order (09:30 before 14:00)
// rather than reply order. The key column shows the nine digits as dash-separated triples in
// parentheses, and the tooltip pairs the record's own time with its zone name.
TEST_F(TodaySessionsTest, TodaysSessionsAreListedByStartWithTheirOwnTimeAsTooltip) {
    XMLItem reply = listReply({session("111111111", reading(2026, 12, 14, 14, 0)),
                               session("222222222", reading(2026, 12, 14, 9, 30), "Standup"),
                               session("333333333", reading(2026, 12, 15, 10, 0))});
    today->onCommThreadResponse(0, reply, nullptr);
    EXPECT_EQ(column(0), (QStringList{"09:30", "14:00"}));
    EXPECT_EQ(column(1), (QStringList{"Standup", "Review"}));
    EXPECT_EQ(column(2), (QStringList{"(222-222-222)", "(111-111-111)"}));
    EXPECT_EQ(today->list()->topLevelItem(0)->toolTip(0), QStringLiteral("09:30 Europe/Berlin"));
    EXPECT_FALSE(today->list()->topLevelItem(0)->icon(0).isNull());
    // The strip and the page grew: the label, two rows and the second divider.
    auto* label = child<QLabel>(today, "m_lblTodaySessions");
    EXPECT_TRUE(label->isVisible());
    EXPECT_GT(today->height(), label->height());
    EXPECT_TRUE(child<QLabel>(page, "m_divider2")->isVisible());
    EXPECT_EQ(page->height(), page->contentHeight());
    // The page's original height is a sum of fixed parts plus the strip's height, so it follows
    // however many rows the strip shows.
    EXPECT_EQ(page->getOriginalHeight(), 65 + 1 + 35 + 1 + today->height());
}

// Each row starts at 08:00 local and 13:00 UTC. New York differs from this machine in both offset
// and name, so the start is converted: 13:00 UTC plus one hour shows 14:00. Lagos shares only the
// offset and the third row only the zone name, so both keep 08:00. The tooltip always keeps the
// original 08:00 with the record's zone.
TEST_F(TodaySessionsTest, AnotherZonesStartIsConvertedOnlyWhenOffsetAndNameBothDiffer) {
    const struct {
        const char* delay;
        const char* zone;
        const char* shown;
    } rows[] = {
        {"(UTC-05:00)", "America/New_York", "14:00"},
        {"(UTC+01:00)", "Africa/Lagos", "08:00"},
        {"(UTC-05:00)", "Europe/Berlin", "08:00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.zone);
        // Cleared for each row so column(0) sees only the session just added.
        today->clearSessionsList();
        auto record = session("444444444", reading(2026, 12, 14, 8, 0));
        record->startUtc = reading(2026, 12, 14, 13, 0);
        record->utcDelay = QLatin1String(row.delay);
        record->timeZone = QLatin1String(row.zone);
        today->addNewSession(record);
        EXPECT_EQ(column(0), QStringList{QLatin1String(row.shown)});
        EXPECT_EQ(today->list()->topLevelItem(0)->toolTip(0),
                  QStringLiteral("08:00 ") + QLatin1String(row.zone));
    }
}

// With the query returning true, 14:30 shows as 02:30 with two blanks before PM in the cell and
// one blank in the tooltip, and the cell loses the icon a 24-hour clock gives it.
TEST_F(TodaySessionsTest, ATwelveHourClockShowsTwoBlanksBeforeTheHalfOfDayAndNoIcon) {
    SSTodayWidget::setClockFormatQuery([] { return true; });
    today->addNewSession(session("555555555", reading(2026, 12, 14, 14, 30)));
    QTreeWidgetItem* row = today->list()->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("02:30  PM"));
    EXPECT_EQ(row->toolTip(0), QStringLiteral("02:30 PM Europe/Berlin"));
    EXPECT_TRUE(row->icon(0).isNull());
}

// Keys 600000000 to 600000009 start a minute apart from 13:00. The list stops growing at eight row
// heights while all ten rows stay in it.
TEST_F(TodaySessionsTest, TenSessionsShowEightRowsAndScroll) {
    QList<QSharedPointer<ReservationData>> sessions;
    for (int i = 0; i < 10; ++i)
        sessions << session(QStringLiteral("60000000%1").arg(i), reading(2026, 12, 14, 13, i));
    XMLItem reply = listReply(sessions);
    today->onCommThreadResponse(0, reply, nullptr);
    ASSERT_EQ(today->rowCount(), 10);
    const int rowHeight =
        today->list()->visualItemRect(today->list()->topLevelItem(0)).height();
    EXPECT_EQ(today->list()->height(), 8 * rowHeight);
    EXPECT_TRUE(child<QLabel>(today, "m_lblTodaySessions")->isVisible());
}

// With the scheduler on, the first show requests the list at once. A reply with err_code "3" then
// clears the rows, collapses the strip to height 0 and re-enables the start button.
TEST_F(TodaySessionsTest, AFailedListEmptiesTheListEnablesStartAndWaitsTenMinutes) {
    host.scheduler = true;
    reshow();
    EXPECT_EQ(host.schedulerListRequests, 1) << "the first show asks the client at once";
    EXPECT_EQ(host.scheduledRefreshes, 0);
    XMLItem good = listReply({session("111111111", reading(2026, 12, 14, 14, 0))});
    today->onCommThreadResponse(0, good, nullptr);
    ASSERT_EQ(today->rowCount(), 1);
    // Disabling the button first lets the later check prove that the failed reply enabled it
    // again.
    start->disableStartButton();
    XMLItem failed = listReply({session("111111111", reading(2026, 12, 14, 14, 0))}, "3");
    today->onCommThreadResponse(0, failed, nullptr);
    EXPECT_EQ(today->rowCount(), 0);
    EXPECT_TRUE(start->isStartButtonEnabled());
    EXPECT_EQ(today->height(), 0);
    // An error keeps the rows and enables the start button.
    today->onCommThreadResponse(0, good, nullptr);
    start->disableStartButton();
    XMLItem empty("xml");
    // Unlike a failed reply, a transport error leaves the listed rows in place while still
    // enabling the start button.
    today->onCommThreadError(0, empty, nullptr, 1);
    EXPECT_EQ(today->rowCount(), 1);
    EXPECT_TRUE(start->isStartButtonEnabled());

    // Shows within ten minutes ask for nothing, one after refreshes, and a new zone asks the
    // client at once, within the ten minutes of a fresh list too.
    host.monotonic += 599;
    // 599 seconds after the list is still inside ten minutes, so no refresh happens. One more
    // second reaches 600 and counts one scheduled refresh, without a new list request.
    reshow();
    EXPECT_EQ(host.scheduledRefreshes, 0);
    host.monotonic += 1;
    reshow();
    EXPECT_EQ(host.scheduledRefreshes, 1);
    EXPECT_EQ(host.schedulerListRequests, 1);
    // A fresh list restarts the ten minutes, yet the zone change still triggers an immediate list
    // request rather than a scheduled refresh.
    today->onCommThreadResponse(0, good, nullptr);
    setZone("Europe/London");
    reshow();
    EXPECT_EQ(host.schedulerListRequests, 2);
    EXPECT_EQ(host.scheduledRefreshes, 1);
    // Without the scheduler panel nothing is ever asked.
    host.scheduler = false;
    // Even 10000 seconds later and after a zone change, turning the scheduler off leaves both
    // counters unchanged.
    host.monotonic += 10000;
    setZone("Europe/Berlin");
    reshow();
    EXPECT_EQ(host.schedulerListRequests, 2);
    EXPECT_EQ(host.scheduledRefreshes, 1);
}

TEST_F(TodaySessionsTest, ADoubleClickStartsAListedSessionUnlessItRunsAlready) {
    auto running = session("111111111", reading(2026, 12, 14, 9, 0));
    running->active = true;
    auto next = session("222222222", reading(2026, 12, 14, 15, 0));
    next->callInfo = QStringLiteral("Dial 123");
    next->includeCallInfo = true;
    today->addNewSession(running);
    today->addNewSession(next);
    // sortList follows addNewSession here so that row 0 is the 09:00 running session and row 1 the
    // 15:00 one.
    today->sortList();
    QTreeWidget* list = today->list();
    for (int row = 0; row < 2; ++row) {
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        // Each row gets a click before its double click, the order in which a real double click
        // arrives.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The single request carries the default profile 10, the key, the pw2 password, the organizer,
    // the call info, and 1 for includeCallInfo. The active session's double click adds nothing.
    EXPECT_EQ(workerRequests(1),
              QStringList{"today 10 [222222222] [pw2] [Olga] [Dial 123] 1"});
}

// Here the first argument of onCommThreadResponse selects the operation: 0 a list, 1 a create, 2 a
// change and 3 a delete. The last three take the caller's record as the third argument.
TEST_F(TodaySessionsTest, CreatedChangedAndDeletedSessionsUpdateTheirRows) {
    XMLItem reply = listReply({session("111111111", reading(2026, 12, 14, 14, 0)),
                               session("222222222", reading(2026, 12, 14, 16, 0))});
    today->onCommThreadResponse(0, reply, nullptr);
    const int twoRows = today->height();

    // A created session takes the key of the reply.
    ReservationData created = *session("", reading(2026, 12, 14, 13, 0), "New");
    XMLItem createdReply = ok();
    auto* element = new XMLItem("session");
    element->addSubItem("key", "333333333");
    createdReply.subItems.append(element);
    today->onCommThreadResponse(1, createdReply, &created);
    EXPECT_EQ(column(2), (QStringList{"(333-333-333)", "(111-111-111)", "(222-222-222)"}));
    // One not for today is ignored.
    ReservationData tomorrow = *session("", reading(2026, 12, 15, 13, 0));
    XMLItem tomorrowReply = ok();
    auto* other = new XMLItem("session");
    other->addSubItem("key", "444444444");
    tomorrowReply.subItems.append(other);
    // A create that succeeds for a session starting on another day adds no row.
    today->onCommThreadResponse(1, tomorrowReply, &tomorrow);
    EXPECT_EQ(today->rowCount(), 3);

    // A change moves the row to its new place.
    ReservationData moved = *session("111111111", reading(2026, 12, 14, 17, 0), "Moved");
    XMLItem changed = ok();
    // 111111111 moves from 14:00 to 17:00, so it now sorts after 222222222 at 16:00 and carries
    // its new topic.
    today->onCommThreadResponse(2, changed, &moved);
    EXPECT_EQ(column(1), (QStringList{"New", "Review", "Moved"}));

    // A delete removes it and the strip shrinks.
    XMLItem deleted = ok();
    ReservationData gone = *session("333333333", reading(2026, 12, 14, 13, 0));
    // Deleting 333333333 leaves two rows and brings the strip back to its two-row height. Deleting
    // the same key again changes nothing.
    today->onCommThreadResponse(3, deleted, &gone);
    EXPECT_EQ(column(2), (QStringList{"(222-222-222)", "(111-111-111)"}));
    EXPECT_EQ(today->height(), twoRows);
    today->onCommThreadResponse(3, deleted, &gone);
    EXPECT_EQ(today->rowCount(), 2);
    // Rows own their records: the caller's are free to go.
    EXPECT_EQ(today->getItemData(0)->topic, QStringLiteral("Review"));
    today->clearSessionsList();
    EXPECT_EQ(today->rowCount(), 0);
}

// adjustWeeklyDate keeps the time and replaces the date. It uses today's date when the start's
// weekday is another day, or is today with the time still ahead. It uses the date a week later
// when the weekday is today's and the time has already passed. The clock reads Monday noon.
TEST_F(TodaySessionsTest, AWeeklyDateIsTodayUnlessItsDayThisWeekHasPassedThenAWeekLater) {
    // Now: Monday 14 December 2026, 12:00.
    const struct {
        QDateTime start;
        QDateTime expected;
    } rows[] = {
        // Later this week (Wednesday, Sunday): today's date, time kept.
        {QDateTime(QDate(2026, 1, 7), QTime(9, 0)), QDateTime(QDate(2026, 12, 14), QTime(9, 0))},
        {QDateTime(QDate(2026, 1, 4), QTime(9, 0)), QDateTime(QDate(2026, 12, 14), QTime(9, 0))},
        // Monday, already passed today: next Monday.
        {QDateTime(QDate(2026, 1, 5), QTime(8, 0)), QDateTime(QDate(2026, 12, 21), QTime(8, 0))},
        // Monday, later today.
        {QDateTime(QDate(2026, 1, 5), QTime(15, 0)), QDateTime(QDate(2026, 12, 14), QTime(15, 0))},
    };
    for (const auto& row : rows) {
        QDateTime dt = row.start;
        today->adjustWeeklyDate(dt);
        EXPECT_EQ(dt, row.expected) << row.start.toString().toStdString();
    }
    // Past 2106 (beyond unsigned 32-bit seconds) the dates still move by whole weeks.
    host.now = QDateTime(QDate(2107, 3, 7), QTime(12, 0));
    QDateTime late(QDate(2107, 1, 3), QTime(9, 0));
    today->adjustWeeklyDate(late);
    EXPECT_EQ(late, QDateTime(QDate(2107, 3, 14), QTime(9, 0)));
}

} // namespace
