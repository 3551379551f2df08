/*
 * Tests the logging layer: level names, the line layout of prefix, local time stamp and text, file
 * logs with a test clock and daily file names, the group that fans lines out to its members, and
 * the free logging functions with their argument substitution. File logs take their time from
 * fakeClock through setClock, so every stamp is predictable. Group tests attach a CaptureLog,
 * which records lines without stamps, and read it back with taken().
 */
#include "runtime/log.h"
#include "runtime/logconsole.h"
#include "runtime/logfile.h"
#include "runtime/loggroup.h"
#include "runtime/text.h"

#include "tests/runtime/localzone.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// 2026-12-10 13:03:07.250 UTC.
constexpr int64_t kDecember10 = 1796907787250;
// Atomic because logging threads may read it while a test sets it; setClock makes the log call
// fakeClock for every stamp.
std::atomic<int64_t> fakeNow{kDecember10};
int64_t fakeClock() {
    return fakeNow.load();
}

// Gives <missing> when the file cannot be opened, so a file that was never made compares unequal
// to any real content, including empty content.
std::string contentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

// A file log in a fresh folder, stamped by the test clock set to the test moment.
struct ClockedLog {
    QTemporaryDir dir;
    const QString path;
    LogFile log;
    ClockedLog(const char* name, bool daily)
        : path(dir.filePath(QLatin1String(name))), log(path, daily) {
        log.setClock(fakeClock);
        fakeNow = kDecember10;
    }
    std::string content() const { return contentOf(path); }
};

// A log without time stamps that keeps its lines.
class CaptureLog : public Log {
public:
    CaptureLog() : Log(false) { setEnabled(true); }
    // The mutex lets a group write from several threads at once without losing lines.
    void writeEvent(VeskLogLevel, const QString& line) override {
        std::lock_guard<std::mutex> hold(mutex);
        lines.append(line);
    }
    QStringList taken() {
        std::lock_guard<std::mutex> hold(mutex);
        QStringList all = lines;
        lines.clear();
        return all;
    }

private:
    std::mutex mutex;
    QStringList lines;
};

class ThrowingLog : public Log {
public:
    ThrowingLog() : Log(false) { setEnabled(true); }
    // Throws on every line, so tests can check that a group keeps going past a failing member.
    void writeEvent(VeskLogLevel, const QString&) override { throw std::runtime_error("sink"); }
};

// A capturing member of the process's group for the length of one test.
class GroupCapture {
public:
    GroupCapture() : log(new CaptureLog()) { LogGroup::Instance()->add(log); }
    // Removing the member on destruction keeps it out of the process group for later tests.
    ~GroupCapture() { LogGroup::Instance()->remove(log); }
    QStringList taken() { return log->taken(); }
    QSharedPointer<CaptureLog> log;
};

TEST(Log, LevelTexts) {
    const char* texts[] = {"FATAL", "CRIT", "ERROR", "WARN", "DEBUG", "INFO", "DEVEL"};
    for (int level = 0; level <= 6; ++level)
        EXPECT_STREQ(Log::LevelToText(static_cast<VeskLogLevel>(level)), texts[level]);
    // Levels outside 0 to 6 fall back to INFO, and 99 returns the very InfoString pointer, which
    // EXPECT_EQ compares as an address.
    EXPECT_STREQ(Log::LevelToText(static_cast<VeskLogLevel>(-1)), "INFO");
    EXPECT_STREQ(Log::LevelToText(static_cast<VeskLogLevel>(7)), "INFO");
    EXPECT_EQ(Log::LevelToText(static_cast<VeskLogLevel>(99)), InfoString);
}

struct ZoneCase {
    const char* zone;
    const char* line; // the line of "Connected" at DEBUG, at the test moment
};

TEST(Log, LineFormatUnderThreeZones) {
    // Offsets are printed as whole hours with the minutes dropped: a zone five and a half hours
    // ahead shows +5, one three and a half hours behind shows -3, and the POSIX zone thirty
    // minutes behind UTC shows +0.
    const ZoneCase cases[] = {
        {"Europe/Berlin", "DEBUG> 2026-12-10T14:03:07.250+1 Connected\r\n"},
        {"UTC", "DEBUG> 2026-12-10T13:03:07.250+0 Connected\r\n"},
        {"America/New_York", "DEBUG> 2026-12-10T08:03:07.250-5 Connected\r\n"},
        {"Asia/Kolkata", "DEBUG> 2026-12-10T18:33:07.250+5 Connected\r\n"},
        {"America/St_Johns", "DEBUG> 2026-12-10T09:33:07.250-3 Connected\r\n"},
        {"XYZ+0:30", "DEBUG> 2026-12-10T12:33:07.250+0 Connected\r\n"},
    };
    for (const ZoneCase& c : cases) {
        // Each case makes its own zone and log, so both are undone before the next case.
        LocalZone zone(c.zone);
        ClockedLog file("plain.log", false);
        file.log.setEnabled(true);
        file.log.log(LOG_LEVEL_DEBUG, QStringLiteral("Connected"));
        EXPECT_EQ(file.content(), c.line) << c.zone;
    }
}

TEST(Log, LevelsAndPrefixes) {
    LocalZone zone("UTC");
    ClockedLog file("levels.log", false);
    LogFile& log = file.log;

    log.log(LOG_LEVEL_FATAL, QStringLiteral("off"));
    EXPECT_EQ(file.content(), "<missing>") << "a log that is not switched on writes nothing";

    log.setEnabled(true);
    log.log(LOG_LEVEL_INFO, QStringLiteral("info"));
    log.log(LOG_LEVEL_ERROR, QStringLiteral("error"));
    // A lower number is more severe, and a line passes when its level is at most the logging
    // level. -3 passes with an INFO prefix while 7 is dropped. Plain INFO lines carry no prefix at
    // all, and an empty text still makes a line.
    log.log(static_cast<VeskLogLevel>(-3), QStringLiteral("negative"));
    log.log(static_cast<VeskLogLevel>(7), QStringLiteral("seven"));
    log.log(LOG_LEVEL_WARNING, QString());
    EXPECT_EQ(file.content(), "2026-12-10T13:03:07.250+0 info\r\n"
                              "ERROR> 2026-12-10T13:03:07.250+0 error\r\n"
                              "INFO> 2026-12-10T13:03:07.250+0 negative\r\n"
                              "WARN> 2026-12-10T13:03:07.250+0 \r\n");

    // Levels above DEVEL are clamped to it.
    log.setLoggingLevel(static_cast<VeskLogLevel>(9));
    EXPECT_EQ(log.loggingLevel(), LOG_LEVEL_DEVEL);
    log.setLoggingLevel(LOG_LEVEL_WARNING);
    EXPECT_EQ(log.loggingLevel(), LOG_LEVEL_WARNING);
    // The file is removed so that the content shows only the next lines; the log makes it again
    // for the first one.
    QFile::remove(file.path);
    for (int level = 0; level <= 6; ++level)
        log.log(static_cast<VeskLogLevel>(level), QStringLiteral("m"));
    // At WARN only levels 0 to 3 pass.
    EXPECT_EQ(file.content(), "FATAL> 2026-12-10T13:03:07.250+0 m\r\n"
                              "CRIT> 2026-12-10T13:03:07.250+0 m\r\n"
                              "ERROR> 2026-12-10T13:03:07.250+0 m\r\n"
                              "WARN> 2026-12-10T13:03:07.250+0 m\r\n");

    // A logging level of -1 is kept as given: FATAL at 0 is then filtered out, while -2 still
    // passes.
    log.setLoggingLevel(static_cast<VeskLogLevel>(-1));
    QFile::remove(file.path);
    log.log(LOG_LEVEL_FATAL, QStringLiteral("m"));
    log.log(static_cast<VeskLogLevel>(-2), QStringLiteral("below"));
    EXPECT_EQ(file.content(), "INFO> 2026-12-10T13:03:07.250+0 below\r\n");
}

TEST(Log, PrintfFormStripsTrailingBlanksAndReadsLatin1) {
    LocalZone zone("UTC");
    ClockedLog file("printf.log", false);
    file.log.setEnabled(true);
    // The trailing CR, LF, tab and space are stripped before the line end is added, and the byte
    // 0xE9 is read as Latin-1 and written out as UTF-8.
    file.log.log(LOG_LEVEL_INFO, "%d items in %s\r\n\t ", 3, "caf\xe9");
    EXPECT_EQ(file.content(), "2026-12-10T13:03:07.250+0 3 items in caf\xc3\xa9\r\n");
}

TEST(Log, DailyFileNamesAndTheDayRollover) {
    LocalZone zone("Europe/Berlin");
    QTemporaryDir dir;
    LogFile log(dir.filePath(QStringLiteral("app.log")), true);
    // getFileName gives the name as set, not the dated one.
    EXPECT_EQ(log.getFileName(), dir.filePath(QStringLiteral("app.log"))) << "the name as set";
    log.setClock(fakeClock);
    log.setEnabled(true);

    fakeNow = 1796943599900; // 23:59:59.900 local on 10 December 2026
    log.log(LOG_LEVEL_INFO, QStringLiteral("late"));
    fakeNow = 1796943600100; // 00:00:00.100 local on 11 December
    log.log(LOG_LEVEL_INFO, QStringLiteral("early"));

    // Each line goes to the file for the local day of its own stamp, with the stamp put before the
    // suffix after an underscore; the undated base name is never made.
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("app_261210.log"))),
              "2026-12-10T23:59:59.900+1 late\r\n");
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("app_261211.log"))),
              "2026-12-11T00:00:00.100+1 early\r\n");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("app.log"))));

    // The complete suffix starts at the first dot of the last component only.
    const struct {
        const char* name;
        const char* daily;
    } names[] = {
        {"sub.dir/app.tar.gz", "sub.dir/app_261211.tar.gz"},
        {"sub.dir/plain", "sub.dir/plain_261211"},
    };
    // The dot in the folder's name must not be taken as the start of the suffix.
    QDir(dir.path()).mkdir(QStringLiteral("sub.dir"));
    for (const auto& n : names) {
        log.setFileName(dir.filePath(QLatin1String(n.name)), true);
        log.log(LOG_LEVEL_INFO, QStringLiteral("x"));
        EXPECT_TRUE(QFile::exists(dir.filePath(QLatin1String(n.daily)))) << n.name;
    }
}

TEST(Log, FilesAreForTheirOwnerAndNeverKeptOpen) {
    LocalZone zone("UTC");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("owner.log"));
    LogFile log(path, false);
    log.setEnabled(true);
    // A zero mask means the 0600 seen below comes from the log itself.
    mode_t saved = ::umask(0);
    log.log(LOG_LEVEL_INFO, QStringLiteral("one"));
    ::umask(saved);
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The file may go away between lines: the next line makes it again.
    ASSERT_TRUE(QFile::remove(path));
    log.log(LOG_LEVEL_INFO, QStringLiteral("two"));
    EXPECT_NE(contentOf(path).find("two\r\n"), std::string::npos);

    // Without a name, or into a folder that is missing, the line is dropped silently.
    LogFile unnamed(QString(), false);
    unnamed.setEnabled(true);
    unnamed.log(LOG_LEVEL_INFO, QStringLiteral("nowhere"));
    LogFile lost(dir.filePath(QStringLiteral("missing/x.log")), false);
    lost.setEnabled(true);
    lost.log(LOG_LEVEL_INFO, QStringLiteral("nowhere"));
    // The missing folder is not made for the line.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing"))));
}

TEST(LogGroup, MembersAndFanOut) {
    QSharedPointer<LogGroup> group(new LogGroup());
    QSharedPointer<CaptureLog> first(new CaptureLog()), second(new CaptureLog());
    group->add(first);
    group->add(second);
    // Adding a member twice or adding null changes nothing, so two members remain.
    group->add(first);
    group->add(QSharedPointer<Log>());
    EXPECT_EQ(group->count(), 2);
    EXPECT_EQ(group->find(second), 1);
    EXPECT_EQ(group->find(QSharedPointer<Log>()), -1);
    EXPECT_EQ((*group)[0], first);

    group->log(LOG_LEVEL_DEBUG, QStringLiteral("both"));
    second->setEnabled(false);
    group->log(LOG_LEVEL_DEBUG, QStringLiteral("first only"));
    // Members built with false carry no stamps, so their lines are prefix, text and line end; a
    // disabled member is skipped.
    EXPECT_EQ(first->taken(), QStringList({"DEBUG> both\r\n", "DEBUG> first only\r\n"}));
    EXPECT_EQ(second->taken(), QStringList({"DEBUG> both\r\n"}));

    // The group's level filters first, and a member's own level then filters what the group lets
    // through.
    group->setLoggingLevel(LOG_LEVEL_ERROR);
    group->log(LOG_LEVEL_DEBUG, QStringLiteral("filtered by the group"));
    EXPECT_TRUE(first->taken().isEmpty());
    group->setLoggingLevel(LOG_LEVEL_DEVEL);
    first->setLoggingLevel(LOG_LEVEL_ERROR);
    group->log(LOG_LEVEL_DEBUG, QStringLiteral("filtered by the member"));
    EXPECT_TRUE(first->taken().isEmpty());
    first->setLoggingLevel(LOG_LEVEL_DEVEL);

    group->remove(second);
    // Removing null does nothing.
    group->remove(QSharedPointer<Log>());
    EXPECT_EQ(group->count(), 1);
    group->removeAll();
    EXPECT_EQ(group->count(), 0);
}

TEST(LogGroup, AThrowingMemberDoesNotStopTheOthers) {
    QSharedPointer<LogGroup> group(new LogGroup());
    QSharedPointer<CaptureLog> before(new CaptureLog()), after(new CaptureLog());
    group->add(before);
    group->add(QSharedPointer<ThrowingLog>(new ThrowingLog()));
    group->add(after);
    testing::internal::CaptureStderr();
    group->log(LOG_LEVEL_ERROR, QStringLiteral("line"));
    // The group catches the member's exception, reports it on standard error without a line end,
    // and still writes to the member after it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Crash in LogGroup::writeEvent");
    EXPECT_EQ(before->taken().size(), 1);
    EXPECT_EQ(after->taken().size(), 1);
}

TEST(LogGroup, TheProcessGroupHoldsTheSinksInOrder) {
    QSharedPointer<LogGroup> group = LogGroup::Instance();
    ASSERT_GE(group->count(), 2);
    // The console sink comes first and the file sink second, and both stay off until enabled.
    EXPECT_EQ((*group)[0], g_logConsole);
    EXPECT_EQ((*group)[1], g_logFile);
    EXPECT_FALSE(g_logConsole->isEnabled());
    EXPECT_FALSE(g_logFile->isEnabled());

    // Delete drops the process group, and Instance then builds a new one with the same members in
    // the same order; the old group stays alive through the shared pointer held here.
    LogGroup::Delete();
    QSharedPointer<LogGroup> fresh = LogGroup::Instance();
    EXPECT_NE(fresh, group);
    EXPECT_EQ((*fresh)[0], g_logConsole);
    EXPECT_EQ((*fresh)[1], g_logFile);
    EXPECT_EQ(fresh->count(), group->count());
}

TEST(LogGroup, InstanceIsSafeFromManyThreads) {
    // Starting with no group makes the eight threads race to build one; all have to get the same
    // object, and a count of 3 shows the members were added by a single build.
    LogGroup::Delete();
    std::vector<std::thread> threads;
    std::vector<LogGroup*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[i] = LogGroup::Instance().data(); });
    for (std::thread& t : threads)
        t.join();
    for (LogGroup* group : seen)
        EXPECT_EQ(group, seen[0]);
    EXPECT_EQ(LogGroup::Instance()->count(), 3) << "members added once";
}

TEST(LogGroup, LinesFromManyThreadsStayWhole) {
    GroupCapture capture;
    std::vector<std::thread> threads;
    // Four threads of 200 lines each have to give 800 lines, each of them whole.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([i] {
            for (int n = 0; n < 200; ++n)
                logDebug1("thread %1 line", std::to_string(i).c_str());
        });
    for (std::thread& t : threads)
        t.join();
    QStringList lines = capture.taken();
    EXPECT_EQ(lines.size(), 800);
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(QLatin1String("DEBUG> thread ")) &&
                    line.endsWith(QLatin1String(" line\r\n")))
            << line.toStdString();
}

TEST(LogFunctions, FormsAndSubstitution) {
    GroupCapture capture;
    logError("plain");
    logWarning(QStringLiteral("unicode \u00e9"));
    logDebug("latin-1 caf\xe9");
    logCritical1("a %1 b %1", "x");
    logInfo2("%1 then %2", "brings %2", "y");
    // %1 is replaced everywhere before %2 is; a null argument becomes empty text and a null
    // message an empty line; INFO lines, logEvent's default level included, carry no prefix.
    logDevel3("%1 %2 %3", "%2", "%3", "z");
    logDebug1("null %1 argument", nullptr);
    logDebug(static_cast<const char*>(nullptr));
    logEvent("event at info");
    logEvent(LOG_LEVEL_ERROR, "event at error");
    logEvent2(LOG_LEVEL_WARNING, "%1-%2", "p", "q");
    EXPECT_EQ(capture.taken(), QStringList({
                                   "ERROR> plain\r\n",
                                   QString::fromUtf8("WARN> unicode \u00e9\r\n"),
                                   QString::fromUtf8("DEBUG> latin-1 caf\u00e9\r\n"),
                                   "CRIT> a x b x\r\n",
                                   // a "%2" that the first argument brings in is replaced too
                                   "brings y then y\r\n",
                                   "DEVEL> z z z\r\n",
                                   "DEBUG> null  argument\r\n",
                                   "DEBUG> \r\n",
                                   "event at info\r\n",
                                   "ERROR> event at error\r\n",
                                   "WARN> p-q\r\n",
                               }));
}

TEST(LogFunctions, ObjectForms) {
    GroupCapture capture;
    const void* object = reinterpret_cast<const void*>(uintptr_t{0x00ab12f0});
    // The object's address goes in brackets before the text: the char forms write it with 0x and
    // the QString form without; a null object adds nothing.
    logDebug(object, "message");
    logDebug1(object, "v=%1", "1");
    logError(object, QStringLiteral("qt form"));
    logDebug(static_cast<const void*>(nullptr), "no object");
    logDebug(static_cast<const void*>(nullptr), QStringLiteral("no object"));
    logEvent1(LOG_LEVEL_ERROR, object, "%1", "lvl");
    EXPECT_EQ(capture.taken(), QStringList({
                                   "DEBUG> [0x00ab12f0] message\r\n",
                                   "DEBUG> [0x00ab12f0] v=1\r\n",
                                   "ERROR> [00ab12f0] qt form\r\n",
                                   "DEBUG> no object\r\n",
                                   "DEBUG> no object\r\n",
                                   "ERROR> [0x00ab12f0] lvl\r\n",
                               }));

    // ptr2str pads to at least eight hex digits but never cuts a longer address.
    EXPECT_STREQ(ptr2str(reinterpret_cast<const void*>(uintptr_t{0x1234})).c_str(), "0x00001234");
    EXPECT_STREQ(ptr2str(reinterpret_cast<const void*>(uintptr_t{0x7f12345678ab})).c_str(),
                 "0x7f12345678ab")
        << "the whole address";
}

TEST(LogFunctions, WireTextAssertionLines) {
    GroupCapture capture;
    // Lengths that are not a multiple of 4, here 7 and 5, make decode log an ERROR assertion line
    // naming the size; the decoded result is not looked at.
    Text::decode(String("0041004"));
    Text::decode(QStringLiteral("00410"));
    EXPECT_EQ(
        capture.taken(),
        QStringList({"ERROR> ASSERT activated in Text::decode() - (size % 4) != 0 : size=7\r\n",
                     "ERROR> ASSERT activated in Text::decode() - (len % 4) != 0 : len=5\r\n"}));
}

TEST(LogFunctions, ConsoleWritesOnlyWhenSwitchedOn) {
    LogConsole console;
    testing::internal::CaptureStdout();
    console.log(LOG_LEVEL_FATAL, QStringLiteral("silent"));
    console.setEnabled(true);
    console.log(LOG_LEVEL_INFO, QStringLiteral("shown \u00e9"));
    // Standard output is flushed first so that the buffered line is in the capture.
    std::fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("silent"), std::string::npos);
    EXPECT_NE(out.find("shown \xc3\xa9\r\n"), std::string::npos);
}

TEST(LogFunctionsDeathTest, FatalWritesItsLineAndEndsWith255) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fatal.log"));
    // The child points the process's file log at the folder and ends through the fatal call with
    // code 255; the parent then reads what it wrote.
    EXPECT_EXIT(
        {
            g_logFile->setFileName(path, false);
            g_logFile->setEnabled(true);
            logFatal1("giving up: %1", "reason");
        },
        testing::ExitedWithCode(255), "");
    std::string content = contentOf(path);
    // rfind from 0 checks for a prefix; the stamp between prefix and text is not compared.
    EXPECT_EQ(content.rfind("FATAL> ", 0), 0u) << content;
    EXPECT_NE(content.find(" giving up: reason\r\n"), std::string::npos) << content;
}

} // namespace
