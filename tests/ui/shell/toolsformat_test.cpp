// Clock formats, time-zone texts, colours, sizes, mail addresses and the calendar file.
#include "model/texttemplates.h"
#include "ui/shell/tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <ctime>
#include <sys/stat.h>

namespace {

// Each step divides by 1000 while the value is above 1000, so 1000 stays "1000.000 bytes" and 1001
// becomes "1.001 KB"; GB is the last unit, so 5000000000000 gives "5000.000 GB".
TEST(ToolsFormat, ByteCountsStepByThousandsWithThreeDecimals) {
    const struct {
        unsigned long long bytes;
        bool perSecond;
        const char* want;
    } cases[] = {
        {0, false, "0.000 bytes"},       {1000, false, "1000.000 bytes"},
        {1001, false, "1.001 KB"},       {1000999, false, "1000.999 KB"},
        {1001000, false, "1.001 MB"},    {1000999999, false, "1000.999 MB"},
        {1001000000, false, "1.001 GB"}, {5000000000000ULL, false, "5000.000 GB"},
        {1500, true, "1.500 KB/sec"},    {999, true, "999.000 bytes/sec"},
    };
    // The byte count is streamed with a failure, so the failing case can be identified.
    for (const auto& c : cases)
        EXPECT_EQ(Tools::bytes2MBytes(c.bytes, c.perSecond), QString::fromLatin1(c.want))
            << c.bytes;
}

// Midnight to 11:59 has index 0 and noon onwards index 1; hour 0 shows as 12 and 13 as 1, and
// 12:00 keeps 12 with index 1.
TEST(ToolsFormat, TwelveHourClockBothWays) {
    const struct {
        QTime in;
        QTime ampm;
        int index;
    } cases[] = {
        {QTime(0, 5, 7, 300), QTime(12, 5, 7), 0}, {QTime(1, 0), QTime(1, 0), 0},
        {QTime(11, 59, 59), QTime(11, 59, 59), 0}, {QTime(12, 0), QTime(12, 0), 1},
        {QTime(13, 30), QTime(1, 30), 1},          {QTime(19, 5), QTime(7, 5), 1},
        {QTime(23, 59, 1), QTime(11, 59, 1), 1},
    };
    // Each case is also converted back, so both functions are checked as inverses of each other.
    for (const auto& c : cases) {
        EXPECT_EQ(Tools::getAMPMTimeFrom24hTime(c.in), c.ampm) << c.in.toString().toStdString();
        EXPECT_EQ(Tools::getAMPMIndexFrom24hTime(c.in), c.index) << c.in.toString().toStdString();
        // And back, milliseconds dropped.
        EXPECT_EQ(Tools::get24hTimeFromAMPMTime(c.ampm, c.index),
                  QTime(c.in.hour(), c.in.minute(), c.in.second()))
            << c.in.toString().toStdString();
    }
    // Any other index keeps the hour.
    EXPECT_EQ(Tools::get24hTimeFromAMPMTime(QTime(7, 15, 0, 5), 2), QTime(7, 15));
    // Index -1 also keeps the hour, so 12:15 stays 12:15 and does not become 00:15.
    EXPECT_EQ(Tools::get24hTimeFromAMPMTime(QTime(12, 15), -1), QTime(12, 15));
    // An hour no 12-hour clock shows stays as it is instead of becoming an invalid time.
    EXPECT_EQ(Tools::get24hTimeFromAMPMTime(QTime(13, 0), 1), QTime(13, 0));
}

// The AM/PM question is answered from QLocale's default at call time, so the test changes that
// default and puts it back at the end.
TEST(ToolsFormat, TheClockFormatFollowsTheLocale) {
    // A copy of the default locale taken before any change, restored at the end so later tests see
    // the locale they started with.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(Tools::isAMPMClockFormatInUse());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_FALSE(Tools::isAMPMClockFormatInUse());
    QLocale::setDefault(saved);
}

// Sets the TZ variable for one scope and calls tzset so the C library rereads it; the destructor
// restores the old value or unsets TZ if it had none.
class PinnedZone {
public:
    explicit PinnedZone(const char* zone)
        : saved(qgetenv("TZ")), had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~PinnedZone() {
        if (had)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray saved;
    bool had;
};

// POSIX TZ strings give the offset west of UTC, so "<+0530>-5:30" means UTC+05:30 and "<-05>5"
// means UTC-05:00; each case is pinned in its own scope.
TEST(ToolsFormat, TheUtcOffsetTextUnderPinnedZones) {
    const struct {
        const char* zone;
        const char* want;
    } cases[] = {
        {"UTC0", "(UTC+00:00)"},   {"<+0530>-5:30", "(UTC+05:30)"},  {"<-0030>0:30", "(UTC-00:30)"},
        {"<-05>5", "(UTC-05:00)"}, {"<+1245>-12:45", "(UTC+12:45)"}, {"<-0930>9:30", "(UTC-09:30)"},
    };
    // A PinnedZone per case: its destructor restores the zone before the next case, and at the end
    // before the OS zone check.
    for (const auto& c : cases) {
        PinnedZone pinned(c.zone);
        EXPECT_EQ(Tools::createUTCdelayString(), QString::fromLatin1(c.want)) << c.zone;
    }
    // Only checks that a name comes back; the value depends on the machine.
    EXPECT_FALSE(Tools::getLocalTimeZoneFromOS().isEmpty());
}

// Letters, digits and "-_.~" stay as they are; every other character is percent-encoded byte by
// byte from UTF-8 with upper-case hex, so "ü" becomes "%C3%BC" and "%" itself "%25".
TEST(ToolsFormat, MailEncodingKeepsOnlyTheUnreservedCharacters) {
    const struct {
        QString in;
        const char* want;
    } cases[] = {
        {"abc-XYZ_0.9~", "abc-XYZ_0.9~"},
        {"a b&c=d?e", "a%20b%26c%3Dd%3Fe"},
        {QString::fromUtf8("Grüße\n"), "Gr%C3%BC%C3%9Fe%0A"},
        {"%/+@", "%25%2F%2B%40"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tools::mailEncode(c.in), QString::fromLatin1(c.want)) << c.in.toStdString();
}

// Each of red, green and blue moves by delta and is clamped to 0..255 (250 + 10 gives 255, 5 - 10
// gives 0), and alpha always comes out as 255, even from 40.
TEST(ToolsFormat, ColoursAreShiftedAndClampedAndOpaque) {
    const struct {
        QColor in;
        int delta;
        QColor want;
    } cases[] = {
        {QColor(10, 20, 30), 20, QColor(30, 40, 50)},
        {QColor(250, 128, 0), 10, QColor(255, 138, 10)},
        {QColor(5, 128, 255), -10, QColor(0, 118, 245)},
        {QColor(1, 2, 3, 40), 0, QColor(1, 2, 3)},
        {QColor(0, 0, 0), 300, QColor(255, 255, 255)},
    };
    for (const auto& c : cases) {
        const QColor got = Tools::modifyColor(c.in, c.delta);
        EXPECT_EQ(got, c.want) << c.in.name().toStdString() << " " << c.delta;
        EXPECT_EQ(got.alpha(), 255);
    }
}

// The calendar file, read back by an independent parser.
class CalendarFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Every URL that createICS would open is recorded instead of being opened; returning true
        // reports success.
        Tools::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    // Restores the default opener and folder so the other tests use the program's own ones.
    void TearDown() override {
        Tools::setUrlOpener({});
        Tools::setCalendarFolder({});
    }

    // The events' properties as python3-icalendar sees them (one JSON object per property
    // name, values as lists in order).
    QJsonObject parse(const QString& path) {
        // Reads the file with the Python icalendar package, so the checks do not rely on the code
        // under test to parse its own output.
        QProcess python;
        // Debian's interpreter, which has the package scripts/setup installs.
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import icalendar, json, sys
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
out = {'calendar': {}, 'event': {}}
for k, v in cal.property_items(recursive=False):
    out['calendar'].setdefault(k, []).append(v.decode() if isinstance(v, bytes) else str(v))
events = [c for c in cal.walk('VEVENT')]
out['events'] = len(events)
for k, v in events[0].items():
    vals = v if isinstance(v, list) else [v]
    out['event'][k] = [x.to_ical().decode() if hasattr(x, 'to_ical') and k not in ('SUMMARY','LOCATION','DESCRIPTION','UID') else str(x) for x in vals]
print(json.dumps(out))
)"),
                                                          path});
        // Up to 60 s for the interpreter; a failure there shows up in the exit-code check with
        // stderr attached.
        EXPECT_TRUE(python.waitForFinished(60000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        // The script prints one JSON object: "calendar" and "event" map each property name to a
        // list of values, and "events" holds the event count.
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        // An empty result means the file could not be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QList<QUrl> opened;
    // QTemporaryDir removes its folder when the fixture ends.
    QTemporaryDir scratch;
};

TEST_F(CalendarFile, TheLinesInTheirOrderReadBackWithTheValuesGiven) {
    Tools::setCalendarFolder(scratch.path());
    // The start date and time, the duration "45" and the rule without "FREQ=" go in as plain
    // strings; the checks below show how each comes out.
    const QString path =
        Tools::createICS("ann", "Weekly review", "Pandello+ - Session ID 123-456-789",
                         "Join here:\nhttp://example.invalid/?sid=123456789", "20261214", "093000",
                         "45", "WEEKLY;INTERVAL=1");
    // The file is always named Session.ics in the calendar folder.
    ASSERT_EQ(path, scratch.path() + "/Session.ics");
    // The file written is opened exactly once, as a local file URL.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(path)});

    const QByteArray text = read(path);
    QList<QByteArray> lines = text.split('\n');
    // Splitting on '\n' leaves an empty last piece only if the file ends with a line end.
    ASSERT_EQ(lines.takeLast(), QByteArray()) << "the file ends with a line end";
    QStringList names;
    for (const QByteArray& line : lines) {
        // Every line must end in CR before the LF, as iCalendar requires CRLF.
        ASSERT_TRUE(line.endsWith('\r')) << line.toStdString();
        // The property name is the text before the first colon, which gives the order of the
        // lines.
        names << QString::fromUtf8(line.left(line.indexOf(':')));
    }
    EXPECT_EQ(names, QStringList({"BEGIN", "VERSION", "PRODID", "BEGIN", "CREATED", "UID", "RRULE",
                                  "SUMMARY", "LOCATION", "DESCRIPTION", "DTSTART", "DTSTAMP",
                                  "DURATION", "END", "END"}));

    const QJsonObject parsed = parse(path);
    EXPECT_EQ(parsed["events"].toInt(), 1);
    const QJsonObject event = parsed["event"].toObject();
    EXPECT_EQ(event["SUMMARY"].toArray().at(0).toString(), "Weekly review");
    EXPECT_EQ(event["LOCATION"].toArray().at(0).toString(), "Pandello+ - Session ID 123-456-789");
    EXPECT_EQ(event["DESCRIPTION"].toArray().at(0).toString(),
              "Join here:\nhttp://example.invalid/?sid=123456789");
    // Date and time are joined with "T".
    EXPECT_EQ(event["DTSTART"].toArray().at(0).toString(), "20261214T093000");
    // Minutes given as "45" become the duration "PT45M".
    EXPECT_EQ(event["DURATION"].toArray().at(0).toString(), "PT45M");
    // The rule given gets "FREQ=" put before it.
    EXPECT_EQ(event["RRULE"].toArray().at(0).toString(), "FREQ=WEEKLY;INTERVAL=1");
    const QString uid = event["UID"].toArray().at(0).toString();
    // UID is the first argument, "ann", then "_" and the creation stamp; mid(4) skips that prefix,
    // and CREATED and DTSTAMP carry the same stamp.
    EXPECT_TRUE(uid.startsWith("ann_")) << uid.toStdString();
    EXPECT_EQ(uid.mid(4), event["CREATED"].toArray().at(0).toString());
    EXPECT_EQ(event["DTSTAMP"].toArray().at(0).toString(), uid.mid(4));
    EXPECT_TRUE(parsed["calendar"].toObject().contains("PRODID"));
}

// Text that tries to add a property must be escaped into the one SUMMARY, and long lines must be
// folded without cutting a UTF-8 character.
TEST_F(CalendarFile, AHostileTopicStaysOneSummaryAndLinesAreFolded) {
    Tools::setCalendarFolder(scratch.path());
    // CR LF, ";", ",", a backslash (before a letter other than n) and letters outside ASCII,
    // long enough to be folded several times with multi-byte letters at the fold.
    const QString topic =
        QString::fromUtf8("Planning\r\nATTENDEE:mailto:eve@example.invalid;a,b\\x ") +
        QString::fromUtf8("äöü€ßé日本語").repeated(12);
    // Empty location, start, time, duration and rule check what the file holds when each is left
    // out.
    const QString path = Tools::createICS("ann", topic, QString(), "one\r\ntwo; three, four\\x",
                                          QString(), QString(), QString(), QString());
    ASSERT_FALSE(path.isEmpty());
    const QByteArray text = read(path);
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r'));
        // At most 75 octets per line before the CR, the line length limit of RFC 5545.
        EXPECT_LE(line.size() - 1, 75) << line.toStdString();
        // Decoding and re-encoding give back the same bytes only if no fold fell inside a
        // multi-byte character.
        EXPECT_TRUE(QString::fromUtf8(line).toUtf8() == line) << "no character split";
    }
    // A raw CRLF followed by ATTENDEE would start a new property; it must not occur.
    EXPECT_FALSE(text.contains("\r\nATTENDEE")) << "the topic adds no property";

    const QJsonObject parsed = parse(path);
    const QJsonObject event = parsed["event"].toObject();
    EXPECT_FALSE(event.contains("ATTENDEE"));
    ASSERT_EQ(event["SUMMARY"].toArray().size(), 1);
    QString want = topic;
    // The parser gives back the line break as "\n" alone, so CR is dropped from the expected text.
    want.remove('\r');
    EXPECT_EQ(event["SUMMARY"].toArray().at(0).toString(), want);
    // The semicolon, the comma and the backslash before "x" come back as given, so escaping and
    // unescaping match.
    EXPECT_EQ(event["DESCRIPTION"].toArray().at(0).toString(), "one\ntwo; three, four\\x");
    // Without a location given, the program's name; without a start no DTSTART, but a stamp.
    EXPECT_EQ(event["LOCATION"].toArray().at(0).toString(), QCoreApplication::applicationName());
    EXPECT_FALSE(event.contains("DTSTART"));
    EXPECT_FALSE(event.contains("RRULE"));
    EXPECT_FALSE(event.contains("DURATION"));
    EXPECT_TRUE(event.contains("DTSTAMP"));
}

// Without a folder set, the private folder is used: the folder must have mode 0700, and the file
// must replace a symlink at its name instead of writing through it.
TEST_F(CalendarFile, PrivateFileInAPrivateFolderAndAPlantedLinkIsReplaced) {
    const QString folder = TextTemplates::privateFolder();
    ASSERT_FALSE(folder.isEmpty());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // Only the permission bits are compared.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Somebody planted a link at the name, pointing at a file of theirs.
    const QString victim = scratch.path() + "/victim";
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString target = folder + "/Session.ics";
    QFile::remove(target);
    // A symlink is placed at Session.ics, pointing at a file the test owns.
    ASSERT_TRUE(QFile::link(victim, target));

    const QString path = Tools::createICS("ann", "Topic", "", "", "", "", "", "");
    ASSERT_EQ(path, target);
    // The path is now a regular file; the link is gone.
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    // The file the link pointed at is unchanged.
    EXPECT_EQ(read(victim), QByteArray("keep me"));
    // lstat looks at the file itself, not at any link target, so the 0600 check is about the new
    // file.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(read(path).startsWith("BEGIN:VCALENDAR\r\n"));
    // No stray temporary files are left beside it.
    EXPECT_TRUE(QDir(folder).entryList({"Session-*"}, QDir::Files).isEmpty());
    // The private folder is not the scratch folder, so the file is removed here by hand.
    QFile::remove(path);
}

TEST_F(CalendarFile, AFolderThatCannotBeWrittenOpensNothing) {
    // Tests run as root, who may write anywhere: a "folder" below a plain file cannot exist.
    const QString file = scratch.path() + "/plain";
    {
        QFile plain(file);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    // The folder would have to be made below a plain file, which cannot be done.
    Tools::setCalendarFolder(file + "/calendar");
    // An empty path is returned when the file cannot be written.
    EXPECT_EQ(Tools::createICS("ann", "Topic", "", "", "20260101", "100000", "30", ""), QString());
    // And nothing is opened.
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
