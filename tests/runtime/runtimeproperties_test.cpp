/*
 * Tests RuntimeProperties against what the C library and kernel report for the same process. uname
 * gives the system and architecture, the password database gives the user name and home, getcwd
 * gives the working folder, and the TZ variable gives the time zone. The case that needs a changed
 * user runs in a child through outputOfChild and writes its answer back through a descriptor.
 * WorkingFolder saves the working folder in SetUp and restores it in TearDown, so a test that
 * moves elsewhere leaves later tests unaffected.
 */
#include "runtime/runtimeproperties.h"
#include "tests/runtime/childprocess.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

TEST(RuntimeProperties, PlatformConstants) {
    EXPECT_STREQ(RuntimeProperties::OS_TYPE, "Unix");
    EXPECT_STREQ(RuntimeProperties::LINE_SEPARATOR, "\n");
    EXPECT_STREQ(RuntimeProperties::LIB_PREFIX, "lib");
    EXPECT_STREQ(RuntimeProperties::LIB_SUFFIX, ".so");
    utsname system;
    ASSERT_EQ(uname(&system), 0);
#if defined(__x86_64__) || defined(__aarch64__)
    // The build runs on the machine it was made for.
    EXPECT_STREQ(RuntimeProperties::OS_ARCH, system.machine);
#endif
    // On other machines the value is only required to be something other than "unknown".
    EXPECT_STRNE(RuntimeProperties::OS_ARCH, "unknown");
}

TEST(RuntimeProperties, SystemAndProcessor) {
    utsname system;
    ASSERT_EQ(uname(&system), 0);
    EXPECT_EQ(text(RuntimeProperties::getOSName()), "Linux");
    EXPECT_EQ(text(RuntimeProperties::getOSVersion()), system.release);
    const unsigned short probe = 1;
    // Reads the first byte of a two-byte 1. That byte is 1 only on a little-endian machine.
    const bool littleEndian = *reinterpret_cast<const unsigned char*>(&probe) == 1;
    EXPECT_EQ(RuntimeProperties::isCPUBigEndian(), !littleEndian);
    EXPECT_EQ(text(RuntimeProperties::getCPUEndian()), littleEndian ? "little" : "big");
    // The instruction-set list is expected to be empty on this platform.
    EXPECT_EQ(RuntimeProperties::getCPUIsalist().length, 0);
}

TEST(RuntimeProperties, UserFromThePasswordDatabase) {
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(text(RuntimeProperties::getUserName()), entry->pw_name);
    EXPECT_EQ(text(RuntimeProperties::getUserHome()), entry->pw_dir);
}

TEST(RuntimeProperties, UserWithoutEntryReadsQuestionMark) {
    // setresuid to an arbitrary user only succeeds for root.
    if (geteuid() != 0)
        GTEST_SKIP() << "changing the real user id needs root";
    // Counts up from a high uid until getpwuid finds no entry, so the child runs as a user the
    // database does not know.
    uid_t unknown = 3999999;
    while (getpwuid(unknown))
        ++unknown;
    int exitCode = 0;
    std::string answer = outputOfChild(
        [unknown](int fd) {
            // Exit codes 2 and 3 separate a failed user switch from a short write. The parent sees
            // either one as a nonzero exitCode.
            if (setresuid(unknown, unknown, unknown) != 0)
                _exit(2);
            String answer = RuntimeProperties::getUserName();
            answer += "|";
            answer += RuntimeProperties::getUserHome();
            if (write(fd, answer.data, static_cast<size_t>(answer.length)) != answer.length)
                _exit(3);
        },
        exitCode);
    ASSERT_EQ(exitCode, 0);
    // Both the user name and the home read "?" when the database has no entry for the user.
    EXPECT_EQ(answer, "?|?");
}

// Changes the working folder for one test and goes back afterwards.
class WorkingFolder : public ::testing::Test {
protected:
    // saved is filled here and read back by TearDown and by tests that must leave the deep folder
    // before their temporary folder is removed.
    void SetUp() override { ASSERT_NE(getcwd(saved, sizeof saved), nullptr); }
    void TearDown() override { ASSERT_EQ(chdir(saved), 0); }
    char saved[PATH_MAX];
};

TEST_F(WorkingFolder, UserDirIsTheWorkingFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(chdir(folder.path().toLocal8Bit().constData()), 0);
    char expected[PATH_MAX];
    // getcwd gives the path as the system resolves it, which is what getUserDir is compared
    // against, rather than folder.path() as written.
    ASSERT_NE(getcwd(expected, sizeof expected), nullptr);
    EXPECT_EQ(text(RuntimeProperties::getUserDir()), expected);
}

TEST_F(WorkingFolder, UserDirTooLongReadsEmpty) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(chdir(folder.path().toLocal8Bit().constData()), 0);
    // Eleven nested folders of 100 characters make a path of more than 1100 characters. getUserDir
    // is expected to give an empty string for it rather than a cut-off path.
    const std::string part(100, 'd');
    for (int i = 0; i < 11; ++i) {
        ASSERT_EQ(mkdir(part.c_str(), 0700), 0);
        ASSERT_EQ(chdir(part.c_str()), 0);
    }
    EXPECT_EQ(RuntimeProperties::getUserDir().length, 0);
    // Leaves the deep tree before QTemporaryDir's destructor removes it, so the removal does not
    // run while the process stands inside it.
    ASSERT_EQ(chdir(saved), 0);
}

TEST(RuntimeProperties, TimezoneFromTheLocalOffset) {
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    struct Case {
        const char* zone;
        const char* expected;
    };
    // POSIX TZ strings count hours west of UTC, so "EST5" is five hours behind and reads
    // GMT-05:00, while "CET-1" reads GMT+01:00. The minute cases cover half-hour and quarter-hour
    // zones, and the last two cover the extremes.
    const Case cases[] = {
        {"UTC0", "GMT+00:00"},     {"CET-1", "GMT+01:00"},   {"EST5", "GMT-05:00"},
        {"IST-5:30", "GMT+05:30"}, {"NST3:30", "GMT-03:30"}, {"NPT-5:45", "GMT+05:45"},
        {"LINT-14", "GMT+14:00"},  {"BIT12", "GMT-12:00"},
    };
    for (const auto& c : cases) {
        // The overwrite flag makes each case replace the one before.
        setenv("TZ", c.zone, 1);
        EXPECT_EQ(text(RuntimeProperties::getUserTimezone()), c.expected) << c.zone;
    }
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // tzset makes the C library reread the restored TZ rather than keep the last test zone.
    tzset();
}

} // namespace
