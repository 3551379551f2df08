// The rows of the scheduled-session list: their texts, colours, fonts and size, the key groups,
// the order of their next starts, and the painting of one row.
#include "scheduler/schedulerlistitemdelegate.h"
#include "tests/scheduler/schedulerfixture.h"
#include "ui/shell/dpitools.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

namespace {

using SchedulerRowsTest = SchedulerFixture;

// One expected row. make builds the record that is added at the case's index. The other fields are
// what that row must then return: date, time, duration, topic and grouped key texts, its
// background colour, and whether its font is bold.
struct RowCase {
    const char* name;
    // A factory rather than a ready record, so each record is created only when its case is added
    // inside the loop.
    std::function<ReservationData*()> make;
    QString date;
    QString time;
    QString duration;
    QString topic;
    QString key;
    QColor background;
    bool bold;
};

// Each case is added as the next row, then every role that row exposes is compared with the case.
TEST_F(SchedulerRowsTest, EachRowCarriesItsTextsColourAndFont) {
    const QList<RowCase> cases = {
        {"one-time, first row",
         [] {
             auto* r = session("123456789", reading(2026, 12, 20, 9, 0));
             // 75 minutes is shown as " (1 hour 15 min)". Cases that keep the duration session()
             // gave them expect " (30 min)".
             r->duration = 75;
             r->topic = QStringLiteral("Review");
             return r;
         },
         "2026-12-20", "09:00 Europe/Berlin", " (1 hour 15 min)", "Review", "123-456-789",
         QColor(250, 250, 255), false},
        {"no duration, no topic, no zone name, second row",
         [] {
             auto* r = session("12345678", reading(2026, 12, 21, 18, 30));
             // A zero duration gives an empty duration text.
             r->duration = 0;
             // An empty topic is shown as a single space.
             r->topic.clear();
             // Without a zone name, the time text carries the UTC offset instead, here
             // (UTC+01:00).
             r->timeZone.clear();
             return r;
         },
         "2026-12-21", "18:30 (UTC+01:00)", "", " ", "123-456-78", QColor(255, 255, 255), false},
        {"today", [] { return session("1234", reading(2026, 12, 14, 15, 0)); }, "2026-12-14",
         "15:00 Europe/Berlin", " (30 min)", "Topic 4", "123-4", QColor(254, 128, 0), true},
        {"running today",
         [] {
             auto* r = session("123", reading(2026, 12, 14, 11, 0));
             // Being active gives the row (128, 254, 0). It is bold only because it starts today,
             // as the next case, active on another day and not bold, shows.
             r->active = true;
             return r;
         },
         "2026-12-14", "11:00 Europe/Berlin", " (30 min)", "Topic 3", "123", QColor(128, 254, 0),
         true},
        {"running another day",
         [] {
             auto* r = session("555-666-777", reading(2026, 12, 28, 11, 0));
             r->active = true;
             return r;
         },
         "2026-12-28", "11:00 Europe/Berlin", " (30 min)", "Topic 7", "555-666-777",
         QColor(128, 254, 0), false},
        {"without a start date",
         [] {
             // Both the reading and the UTC start are null, so the date and time texts are empty.
             // The row takes #5050FF in place of the alternating colour.
             auto* r = session("222222222", QDateTime());
             r->startUtc = QDateTime();
             return r;
         },
         "", "", " (30 min)", "Topic 2", "222-222-222", QColor(QStringLiteral("#5050FF")), false},
        {"weekly on a Friday, long topic",
         [] {
             // A third argument of 2 makes the session weekly, and its date text becomes the
             // weekday of its first start, 2026-12-04 being a Friday. An argument of 1, as in the
             // daily case, gives "daily".
             auto* r = session("333333333", reading(2026, 12, 4, 9, 0), 2);
             // Thirty characters are too many: the first 25 are kept and "..." is appended.
             r->topic = QStringLiteral("A topic of thirty characters!!");
             return r;
         },
         "Friday", "09:00 Europe/Berlin", " (30 min)", "A topic of thirty charact...", "333-333-333",
         QColor(250, 250, 255), false},
        {"weekly without a start date shows its (empty) date",
         [] {
             // A weekly session with no start has no weekday to show, so its date text is empty as
             // well.
             auto* r = session("444444444", QDateTime(), 2);
             r->startUtc = QDateTime();
             return r;
         },
         "", "", " (30 min)", "Topic 4", "444-444-444", QColor(QStringLiteral("#5050FF")), false},
        {"daily, started", [] { return session("666666666", reading(2026, 12, 1, 7, 0), 1); },
         "daily", "07:00 Europe/Berlin", " (30 min)", "Topic 6", "666-666-666",
         QColor(254, 128, 0), true},
        {"twenty-five characters stay whole",
         [] {
             auto* r = session("777777777", reading(2026, 12, 30, 7, 0));
             // Exactly 25 characters is the longest topic shown uncut.
             r->topic = QStringLiteral("Twenty-five characters!!!");
             return r;
         },
         "2026-12-30", "07:00 Europe/Berlin", " (30 min)", "Twenty-five characters!!!",
         "777-777-777", QColor(255, 255, 255), false},
    };
    // Cases are added in order, so each index is also the row addListItem must return. The ASSERT
    // stops a case whose row went elsewhere before its roles are read.
    for (int row = 0; row < cases.size(); ++row) {
        const RowCase& c = cases[row];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(list->addListItem(c.make()), row);
        // Rows alternate by their own index; the first case of each colour sits where the
        // table puts it.
        if (c.background == QColor(250, 250, 255) || c.background == QColor(255, 255, 255)) {
            // Only plain rows are checked against parity. Rows 0 and 6 get (250, 250, 255) and
            // rows 1 and 9 white, while coloured rows such as 2 to 5 still take up their place in
            // the alternation.
            EXPECT_EQ(row % 2 ? QColor(255, 255, 255) : QColor(250, 250, 255), c.background);
        }
        // Roles 33 to 39 carry, in turn, the date, duration, time, topic, a text fixed for every
        // record here, the grouped key and the password.
        EXPECT_EQ(role(row, 33).toString(), c.date);
        EXPECT_EQ(role(row, 34).toString(), c.duration);
        // With an empty time text the zone name is still appended after a space, giving "
        // Europe/Berlin".
        EXPECT_EQ(role(row, 35).toString(), c.time.isEmpty() ? QStringLiteral(" Europe/Berlin")
                                                             : c.time);
        EXPECT_EQ(role(row, 36).toString(), c.topic);
        EXPECT_EQ(role(row, 37).toString(), QStringLiteral("Olga"));
        EXPECT_EQ(role(row, 38).toString(), c.key);
        // The password role passes the record's own field through.
        EXPECT_EQ(role(row, 39).toString(), list->getItemData(row)->password);
        EXPECT_EQ(role(row, Qt::BackgroundRole).value<QBrush>().color(), c.background);
        EXPECT_EQ(role(row, Qt::BackgroundRole).value<QBrush>().style(), Qt::SolidPattern);
        // Qt 5 weights: 75 is bold and 50 is normal.
        EXPECT_EQ(role(row, Qt::FontRole).value<QFont>().weight(), c.bold ? 75 : 50);
        // Every row is two pixels narrower than the tree and 85 pixels tall, the same 85 the
        // delegate tests paint into.
        EXPECT_EQ(list->tree()->topLevelItem(row)->sizeHint(0),
                  QSize(list->tree()->width() - 2, 85));
    }
}

TEST_F(SchedulerRowsTest, TheTwelveHourClockReadsMidnightAndNoonAsTwelve) {
    // The default locale is process-wide; US English makes the time text use a 12-hour clock with
    // AM and PM.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    list->addListItem(session("100000001", reading(2026, 12, 20, 0, 5)));
    list->addListItem(session("100000002", reading(2026, 12, 21, 12, 15)));
    list->addListItem(session("100000003", reading(2026, 12, 22, 23, 40)));
    // Minutes past midnight read as 12 AM and minutes past noon as 12 PM, while 23:40 reads as
    // 11:40 PM.
    EXPECT_EQ(role(0, 35).toString(), QStringLiteral("12:05 AM Europe/Berlin"));
    EXPECT_EQ(role(1, 35).toString(), QStringLiteral("12:15 PM Europe/Berlin"));
    EXPECT_EQ(role(2, 35).toString(), QStringLiteral("11:40 PM Europe/Berlin"));
}

TEST_F(SchedulerRowsTest, KeysAreGroupedByThree) {
    // Digits are grouped in threes from the left, joined by dashes. A short last group stays
    // short: 8 digits give 123-456-78 and 4 give 123-4. Three digits or fewer get no dash, an
    // already grouped key is unchanged, and an empty key stays empty.
    const std::pair<const char*, const char*> keysShown[] = {
        {"123456789", "123-456-789"}, {"123-456-789", "123-456-789"}, {"12345678", "123-456-78"},
        {"1234", "123-4"},           {"123", "123"},                 {"", ""},
    };
    for (const auto& [key, shown] : keysShown)
        EXPECT_EQ(SchedulerSessionsList::fixSessionKeyToDisplay(QLatin1String(key)),
                  QLatin1String(shown))
            << key;
}

TEST_F(SchedulerRowsTest, AListedKeyTakesItsRowWithTheNewerRecord) {
    ReservationData* first = session("100000001", reading(2026, 12, 20, 9, 0));
    ASSERT_EQ(list->addListItem(first), 0);
    ReservationData* newer = session("100000001", reading(2026, 12, 22, 9, 0));
    // A listed key makes addListItem return its existing row and put the newer record there, so
    // the list keeps one row.
    EXPECT_EQ(list->addListItem(newer), 0);
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->getItemData(0), newer);
    // The same record again only writes the row.
    EXPECT_EQ(list->addListItem(newer), 0);
    EXPECT_EQ(list->getItemData(0), newer);
    // The row's date text now follows the newer record's start.
    EXPECT_EQ(role(0, 33).toString(), QStringLiteral("2026-12-22"));
    // An unlisted key gives -1, and a row past the end gives a null record.
    EXPECT_EQ(list->findReservation(QStringLiteral("100000002")), -1);
    EXPECT_EQ(list->getItemData(5), nullptr);
}

// One adjustWeeklyDate call: the first start, the moment taken as now, and the start expected
// afterwards.
struct WeeklyCase {
    const char* name;
    QDateTime first;
    QDateTime now;
    QDateTime next;
};

TEST_F(SchedulerRowsTest, AWeeklySessionMovesToItsNextStart) {
    const auto local = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
    };
    // As these cases show, the result is the first day on the session's weekday whose clock time
    // is still ahead of now. On Wednesday 16 December, a Monday session moves to the 21st and a
    // Friday one to the 18th; on a Monday at 08:00, a 09:00 session stays on that day. If the
    // local zone leaves summer time between 19 and 26 October, a fixed step of 7 × 24 hours would
    // give 08:00, and the case requires 09:00.
    const QList<WeeklyCase> cases = {
        {"Monday session on a Wednesday", local(2026, 11, 30, 9, 0), local(2026, 12, 16, 10, 0),
         local(2026, 12, 21, 9, 0)},
        {"Friday session on a Wednesday", local(2026, 12, 4, 9, 0), local(2026, 12, 16, 8, 0),
         local(2026, 12, 18, 9, 0)},
        {"Monday session on a Monday at 08:00", local(2026, 11, 30, 9, 0),
         local(2026, 12, 14, 8, 0), local(2026, 12, 14, 9, 0)},
        {"across the October change, the clock time is kept", local(2026, 10, 19, 9, 0),
         local(2026, 10, 23, 10, 0), local(2026, 10, 26, 9, 0)},
    };
    for (const WeeklyCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDateTime moved = c.first;
        // adjustWeeklyDate changes its first argument in place, so a copy of the first start is
        // passed.
        SchedulerSessionsList::adjustWeeklyDate(moved, c.now);
        EXPECT_EQ(moved, c.next);
        // Checked separately, so a right date with a shifted hour shows up as its own failure.
        EXPECT_EQ(moved.time(), c.first.time());
    }
}

// One sort scenario: the now used while sorting, the records to list, and the keys expected from
// top to bottom.
struct SortCase {
    const char* name;
    QDateTime now;
    std::function<QList<ReservationData*>()> make;
    QStringList order;
};

TEST_F(SchedulerRowsTest, RowsStandInTheOrderOfTheirNextStart) {
    const auto at = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
    };
    const QList<SortCase> cases = {
        {"weekly Monday and Friday on a Wednesday", at(2026, 12, 16, 10, 0),
         [] {
             // At 10:00 on Wednesday 16 December, T is on the 17th at 12:00, Friday F moves to the
             // 18th and Monday M to the 21st, giving T, F, M.
             return QList<ReservationData*>{session("M", reading(2026, 11, 30, 9, 0), 2),
                                            session("F", reading(2026, 12, 4, 9, 0), 2),
                                            session("T", reading(2026, 12, 17, 12, 0))};
         },
         {"T", "F", "M"}},
        {"weekly Monday on a Monday at 08:00 sorts at today 09:00", at(2026, 12, 14, 8, 0),
         [] {
             // At 08:00 on Monday 14 December, weekly M sorts at today 09:00, between E at 08:30
             // and L at 09:30.
             return QList<ReservationData*>{session("L", reading(2026, 12, 14, 9, 30)),
                                            session("M", reading(2026, 11, 30, 9, 0), 2),
                                            session("E", reading(2026, 12, 14, 8, 30))};
         },
         {"E", "M", "L"}},
        {"a started daily session sorts at today, a future one keeps its date",
         at(2026, 12, 14, 12, 0),
         [] {
             // At 12:00 on 14 December, daily S, started on the 1st, sorts at today 07:00 although
             // that hour has passed. It follows E at 06:00 and precedes A on the 19th. Daily F has
             // not begun, so it keeps the 20th and stands before B on the 21st.
             return QList<ReservationData*>{session("F", reading(2026, 12, 20, 7, 0), 1),
                                            session("A", reading(2026, 12, 19, 9, 0)),
                                            session("S", reading(2026, 12, 1, 7, 0), 1),
                                            session("B", reading(2026, 12, 21, 9, 0)),
                                            session("E", reading(2026, 12, 14, 6, 0))};
         },
         {"E", "S", "A", "F", "B"}},
        {"equal times keep their order", at(2026, 12, 14, 12, 0),
         [] {
             // Z, Y and X tie on the 20th at 09:00 and keep the order they were added in, after A
             // on the 18th.
             return QList<ReservationData*>{session("Z", reading(2026, 12, 20, 9, 0)),
                                            session("Y", reading(2026, 12, 20, 9, 0)),
                                            session("A", reading(2026, 12, 18, 9, 0)),
                                            session("X", reading(2026, 12, 20, 9, 0))};
         },
         {"A", "Z", "Y", "X"}},
        {"weekly across the October change", at(2026, 10, 23, 10, 0),
         [] {
             // W, a Monday session, moves across the October change to the 26th. It sorts after O
             // at 08:30 only if it keeps 09:00; at 08:00 it would come first.
             return QList<ReservationData*>{
                 session("W", reading(2026, 10, 19, 9, 0), 2, 2),
                 session("O", reading(2026, 10, 26, 8, 30), 0, 1)};
         },
         {"O", "W"}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the records are listed and sorted; each expected order is worked out from
        // this moment.
        now = c.now;
        list->clearList();
        for (ReservationData* record : c.make())
            list->addListItem(record);
        list->sortList();
        // The loop below then ties each row's key text to the record now in it. The short keys
        // used here are three characters or fewer, so grouping leaves them unchanged.
        EXPECT_EQ(keys(), c.order);
        // Rewritten after the sort: each row shows its own record.
        for (int row = 0; row < list->rowCount(); ++row)
            EXPECT_EQ(role(row, 38).toString(), list->getItemData(row)->key);
    }
}

TEST_F(SchedulerRowsTest, TheDelegatePaintsFiveLinesInTheirBandsOverAGreyLine) {
    list->addListItem(session("123456789", reading(2026, 12, 20, 9, 0)));
    SchedulerListItemDelegate delegate(nullptr);
    const QModelIndex index = list->tree()->model()->index(0, 0);
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "plain");
        // One row's size: 230 wide and the 85 pixels of a row's size hint.
        QImage image(230, 85, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 230, 85);
        // The plain pass shows the row's own background; the selected pass must show the palette
        // highlight instead.
        option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        option.palette = QPalette();
        option.font = QFont();
        {
            // The painter lives in its own block, so painting has ended before any pixel is read.
            QPainter painter(&image);
            delegate.paint(&painter, option, index);
        }
        const QColor highlight = QPalette().color(QPalette::Active, QPalette::Highlight);
        // (225, 3) lies right of the text in the top band, so it shows only background: row 0's
        // (250, 250, 255), or the active highlight when selected.
        EXPECT_EQ(image.pixelColor(225, 3), selected ? highlight : QColor(250, 250, 255));
        // The bottom pixel row, y = 84, is the light grey separator.
        EXPECT_EQ(image.pixelColor(100, 84), QColor(Qt::lightGray));
        // Each line's ink lies within its own 17-pixel band, above that band's baseline.
        for (int band = 0; band < 5; ++band) {
            // Five 17-pixel bands fill the 85 rows, and each scan skips its band's 17th row; band
            // 2, for instance, covers rows 34 to 49. Ink is any pixel at x 10 to 114 that differs
            // from x = 228 on the same row, the column taken as background.
            int ink = 0;
            for (int y = band * 17; y < band * 17 + 16; ++y)
                for (int x = 10; x < 115; ++x)
                    ink += image.pixelColor(x, y) != image.pixelColor(228, y);
            EXPECT_GT(ink, 0) << "band " << band;
        }
        // Nothing is drawn on the baselines' last pixel row but descenders: the bottom line is
        // the grey one.
        EXPECT_EQ(image.pixelColor(5, 84), QColor(Qt::lightGray));
    }
}

// A duration longer than the row's right half (a translation's words) moves left and shows
// whole, never over the date; one that fits keeps its place in the right half.
TEST_F(SchedulerRowsTest, TheDelegateKeepsALongDurationWholeBesideTheDate) {
    list->addListItem(session("123456789", reading(2026, 12, 20, 9, 0)));
    SchedulerListItemDelegate delegate(nullptr);
    QAbstractItemModel* model = list->tree()->model();
    const QModelIndex index = model->index(0, 0);
    // The same default font goes to the option and the painter, so the widths measured below match
    // what is drawn.
    const QFont font;
    QImage image(230, 85, QImage::Format_ARGB32);
    // Metrics are taken for the image as paint device, so widths use the resolution the image is
    // painted at.
    const QFontMetrics metrics(font, &image);
    const QString date = QStringLiteral("Friday");
    // The date is drawn from x = 10, so its ink ends before 10 plus its advance; the duration is
    // searched for only to the right of that.
    const int dateEnd = 10 + metrics.horizontalAdvance(date);
    // The duration's first ink must fall from startsFrom up to but not including startsBefore, and
    // its last ink is either at or left of x = 226, or past it.
    struct Case {
        const char* name;
        QString duration;
        int startsFrom;
        int startsBefore;
        bool endsInRow;
    };
    const QString longDuration = QStringLiteral(" (1 Std. 30 Min.)");
    const QString longest = QStringLiteral(" (10 Stunden und 30 Minuten am Tag)");
    const Case cases[] = {
        {"fits", QStringLiteral(" (1 h)"), 125, 140, true},
        {"moves left", longDuration, dateEnd + 1, 125, true},
        // No room left: it starts after the date and runs past the row's end.
        {"stops at the date", longest, dateEnd + 1, dateEnd + 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Date and duration are rewritten through the model before each paint, so only the
        // duration differs and dateEnd holds for every case.
        model->setData(index, date, SchedulerListItemDelegate::DateRole);
        model->setData(index, c.duration, SchedulerListItemDelegate::DurationRole);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 230, 85);
        option.state = QStyle::State_Enabled;
        option.palette = QPalette();
        option.font = font;
        {
            QPainter painter(&image);
            painter.setFont(font);
            delegate.paint(&painter, option, index);
        }
        // The first line's ink right of the date: where the duration starts and ends.
        int first = -1;
        int last = -1;
        // Scanning stops at 227, and x = 228 on the same row serves as background, as in the band
        // test.
        for (int x = dateEnd + 1; x < 228; ++x)
            for (int y = 0; y < 16; ++y)
                if (image.pixelColor(x, y) != image.pixelColor(228, y)) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        // A case with no ink right of the date has no position to check, so it stops here.
        ASSERT_GE(first, 0);
        EXPECT_GE(first, c.startsFrom);
        EXPECT_LT(first, c.startsBefore);
        EXPECT_EQ(last <= 226, c.endsInRow) << "first " << first << ", last " << last;
    }
    // What the cases stand for: the long duration does not fit in the right half but beside the
    // date; the longest fits nowhere.
    ASSERT_GT(125 + metrics.horizontalAdvance(longDuration), 225);
    // Beside the date, the long duration needs its leading space too, and it still ends before
    // 225.
    ASSERT_LT(dateEnd + metrics.horizontalAdvance(QLatin1Char(' ') + longDuration), 225);
    ASSERT_GT(dateEnd + metrics.horizontalAdvance(longest), 225);
}

TEST(SchedulerNoticesTest, BothNoticesGrowByTheFactors) {
    Resources::init();
    // A factor of 1.5 both ways. The unscaled loading dialog below is 190 × 60, and 190 × 1.5 =
    // 285 and 60 × 1.5 = 90, as checked here.
    DPITools::setScaleFactors(1.5, 1.5);
    {
        SchedulerLoadingDialog loading;
        SchedulerErrorDialog error(nullptr);
        EXPECT_EQ(loading.size(), QSize(285, 90));
        EXPECT_EQ(error.size(), QSize(360, 105));
        EXPECT_EQ(loading.findChild<QLabel*>(QStringLiteral("m_Connecting_2"))->geometry(),
                  QRect(75, 15, 210, 61));
        EXPECT_EQ(error.findChild<QLabel*>(QStringLiteral("lblErrorReason"))->geometry(),
                  QRect(15, 60, 331, 30));
        EXPECT_EQ(error.property("class").toString(), QStringLiteral("settings_viewer info"));
        // Compared within 0.01 rather than exactly, since opacity is a floating value.
        EXPECT_NEAR(error.windowOpacity(), 0.99, 0.01);
        // The loading notice's animation is already running right after construction, with no call
        // to start it.
        EXPECT_EQ(loading.movie().state(), QMovie::Running);
    }
    DPITools::setScaleFactors(1.0, 1.0);
    SchedulerLoadingDialog plain;
    // At 1.0 the same dialog is 190 × 60, the base of the 285 × 90 above.
    EXPECT_EQ(plain.size(), QSize(190, 60));
}

} // namespace
