/*
 * Exercises the file layer inside a temporary folder made fresh for each test. It covers
 * whole-file load, save and append through File's static calls, reads and writes through a File
 * object on a descriptor, and FileSystem's path, attribute, directory and tree operations. Tests
 * name their files with path(), fill them with write() and read them back with read(), so
 * everything a test makes goes when the folder does. Failures are pinned down as closely as
 * successes: which calls return false, -1 or -2, which exception each throws, and what text goes
 * to standard error.
 */
#include "runtime/exception.h"
#include "runtime/file.h"
#include "runtime/fileenumerator.h"
#include "runtime/filesystem.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Views a character string as the unsigned bytes the File calls take, without copying it.
const unsigned char* bytes(const char* s) {
    return reinterpret_cast<const unsigned char*>(s);
}

// A fresh temporary folder per test, with helpers to name and fill files in it.
class FileTest : public ::testing::Test {
protected:
    // Made in a new location for each test and removed with its contents when the fixture is
    // destroyed.
    QTemporaryDir dir;

    std::string path(const std::string& name) const {
        return dir.path().toStdString() + "/" + name;
    }
    // ASSERT_TRUE here only returns from this helper, so a failed save is reported but the calling
    // test carries on.
    void write(const std::string& name, const std::string& content) {
        ASSERT_TRUE(File::save(path(name).c_str(), bytes(content.c_str()),
                               static_cast<int>(content.size())));
    }
    // The load result is not checked: a missing or empty file gives the empty text, which the load
    // tests below show File::load leaves behind on failure.
    std::string read(const std::string& name) {
        String loaded;
        File::load(path(name).c_str(), loaded);
        return text(loaded);
    }
    // Keeps the permission bits and the set-user, set-group and sticky bits, and gives 0 when stat
    // fails.
    static mode_t modeOf(const std::string& p) {
        struct stat status;
        return ::stat(p.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
};

// Restores the working directory when the test leaves.
struct WorkingDirectory {
    // Holds the directory to return to; getcwd fails, and the expectation reports it, when the
    // current path needs more than these 4096 bytes.
    char saved[4096];
    explicit WorkingDirectory(const char* to) {
        EXPECT_NE(::getcwd(saved, sizeof saved), nullptr);
        EXPECT_EQ(::chdir(to), 0);
    }
    ~WorkingDirectory() { EXPECT_EQ(::chdir(saved), 0); }
};

// Append adds after the existing bytes, 5 plus 6 giving the 11 that the array load counts, and it
// creates a missing file; the binary check shows that load takes its length from the file and not
// from a NUL terminator.
TEST_F(FileTest, SaveLoadAndAppendWholeFiles) {
    write("a.txt", "hello");
    EXPECT_EQ(read("a.txt"), "hello");

    EXPECT_TRUE(File::append(path("a.txt").c_str(), bytes(" world"), 6));
    EXPECT_EQ(read("a.txt"), "hello world");
    EXPECT_TRUE(File::append(path("new.txt").c_str(), bytes("x"), 1)) << "append creates";
    EXPECT_EQ(read("new.txt"), "x");

    Array<unsigned char, int> loaded;
    ASSERT_TRUE(File::load(path("a.txt").c_str(), loaded));
    ASSERT_EQ(loaded.count, 11);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(loaded.items), 11), "hello world");

    // Binary content survives, NUL bytes included.
    const unsigned char binary[] = {0, 1, 2, 255, 0, 'z'};
    ASSERT_TRUE(File::save(path("bin").c_str(), binary, sizeof binary));
    String raw;
    ASSERT_TRUE(File::load(path("bin").c_str(), raw));
    ASSERT_EQ(raw.length, 6);
    EXPECT_EQ(std::memcmp(raw.data, binary, 6), 0);
}

TEST_F(FileTest, LoadRefusesMissingEmptyAndNull) {
    // Each failing load empties the output, whatever it held before.
    String loaded("old");
    EXPECT_FALSE(File::load(path("missing").c_str(), loaded));
    EXPECT_EQ(loaded.length, 0);

    write("empty", "");
    loaded = "old";
    EXPECT_FALSE(File::load(path("empty").c_str(), loaded));
    EXPECT_EQ(loaded.length, 0);

    Array<unsigned char, int> array;
    array.append(7);
    EXPECT_FALSE(File::load(path("missing").c_str(), array));
    EXPECT_EQ(array.count, 0);

    // Longer than the 32-bit lengths can hold (a sparse file, so nothing is really written).
    write("huge", "");
    // 2 to the 31st is 2147483648 bytes, one more than a signed 32-bit length can hold, so load
    // has to refuse the file.
    ASSERT_EQ(::truncate(path("huge").c_str(), off_t{1} << 31), 0);
    loaded = "old";
    EXPECT_FALSE(File::load(path("huge").c_str(), loaded));
    EXPECT_EQ(loaded.length, 0);

    loaded = "kept";
    // Null paths are refused by load, save and append alike.
    EXPECT_FALSE(File::load(nullptr, loaded));
    EXPECT_FALSE(File::save(nullptr, bytes("x"), 1));
    EXPECT_FALSE(File::append(nullptr, bytes("x"), 1));
}

TEST_F(FileTest, LoadOfUnreadableFileReportsAndEmpties) {
    // The super-user can read a mode-0 file, so the test would never reach the failure.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    write("secret", "content");
    ASSERT_EQ(::chmod(path("secret").c_str(), 0), 0);
    String loaded("old");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(File::load(path("secret").c_str(), loaded));
    // The message carries no line end, so the comparison is exact.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "File::load: Exception");
    EXPECT_EQ(loaded.length, 0) << "nothing read, nothing kept";
}

TEST_F(FileTest, LoadOfDirectoryFailsCleanly) {
    String loaded;
    testing::internal::CaptureStderr();
    // Loading a directory fails the way an unreadable file does, with the same message on standard
    // error.
    EXPECT_FALSE(File::load(dir.path().toUtf8().constData(), loaded));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "File::load: Exception");
    EXPECT_EQ(loaded.length, 0);
}

TEST_F(FileTest, SaveTruncatesAndKeepsAnExistingMode) {
    write("f", "long content");
    ASSERT_EQ(::chmod(path("f").c_str(), 0600), 0);
    // A null data pointer counts as nothing to write even when the size is nonzero, so the file is
    // cut to 0 bytes.
    EXPECT_TRUE(File::save(path("f").c_str(), nullptr, 5)) << "null data truncates";
    EXPECT_EQ(FileSystem::getFileLength(path("f").c_str()), 0);
    write("f", "ab");
    EXPECT_TRUE(File::save(path("f").c_str(), bytes("zz"), 0)) << "size 0 truncates";
    EXPECT_EQ(FileSystem::getFileLength(path("f").c_str()), 0);
    // Both rewrites keep the 0600 set earlier, so save leaves the mode of an existing file alone.
    EXPECT_EQ(modeOf(path("f")), 0600u);
}

TEST_F(FileTest, SaveReportsAFullDevice) {
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    // Writes to this device fail for lack of space, so both calls have to see the write error and
    // report false.
    EXPECT_FALSE(File::save("/dev/full", bytes("data"), 4));
    EXPECT_FALSE(File::append("/dev/full", bytes("data"), 4));
}

TEST_F(FileTest, SaveIntoMissingFolderFails) {
    // Save does not make missing parent folders.
    EXPECT_FALSE(File::save(path("no/such/folder/f").c_str(), bytes("x"), 1));
}

TEST_F(FileTest, LargeWritesAreComplete) {
    // Through a pipe, whose writes are cut short at its capacity: every byte must arrive.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // One MiB is far more than a pipe buffers, and the a to z pattern makes a lost or repeated
    // chunk change the content and not only the length.
    std::string big(1 << 20, 'q');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 26);
    std::string received;
    // The reader drains the pipe at the same time; without it the writer would block once the
    // pipe's buffer is full.
    std::thread reader([&] {
        char buffer[4096];
        ssize_t got;
        // read returns 0 only once every write end is closed, so the join below relies on the File
        // block giving up fds[1].
        while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0)
            received.append(buffer, static_cast<size_t>(got));
    });
    {
        File file;
        // The File takes over the write end, and leaving the block ends its lifetime before the
        // join.
        file.descriptor = fds[1];
        file.write(big.data(), static_cast<int>(big.size()));
    }
    reader.join();
    ::close(fds[0]);
    EXPECT_EQ(received.size(), big.size());
    EXPECT_TRUE(received == big);
}

TEST_F(FileTest, OpenReadAndWriteBlocks) {
    write("f", "abc");
    File file;
    file.open(path("f").c_str(), FILE_MODE_READ);
    char buffer[8];
    // Only three bytes are there, so the read returns 3 although 8 were asked for.
    EXPECT_EQ(file.read(buffer, 8), 3);
    EXPECT_EQ(file.read(buffer, 8), -1) << "end of file is -1, not 0";

    File missing;
    EXPECT_THROW(missing.open(path("missing").c_str(), FILE_MODE_READ), FileCantOpenException);
    // In create mode a missing folder gives FileCantCreateException, while append mode reports the
    // same failure as FileCantOpenException.
    EXPECT_THROW(missing.open(path("no/dir/f").c_str(), FILE_MODE_CREATE), FileCantCreateException);
    EXPECT_THROW(missing.open(path("no/dir/f").c_str(), FILE_MODE_APPEND), FileCantOpenException);

    File readOnly;
    readOnly.open(path("f").c_str(), FILE_MODE_READ);
    // Each object rejects the direction its mode does not allow, and each direction has its own
    // exception type.
    EXPECT_THROW(readOnly.write("x", 1), FileCantWriteException);
    File writeOnly;
    writeOnly.open(path("f").c_str(), FILE_MODE_APPEND);
    EXPECT_THROW(writeOnly.read(buffer, 1), FileCantReadException);
}

TEST_F(FileTest, RelativePathsFollowTheWorkingDirectory) {
    // The working directory stays the test folder until the test ends.
    WorkingDirectory in(dir.path().toUtf8().constData());
    // A relative name lands in the test folder, as the read through the absolute path shows.
    ASSERT_TRUE(File::save("rel.txt", bytes("r"), 1));
    EXPECT_EQ(read("rel.txt"), "r");
    EXPECT_EQ(text(FileSystem::makeAbsolute("rel.txt")), path("rel.txt"));
    // Absolute names come back unchanged, dot segments included, and empty and null names give
    // empty text.
    EXPECT_EQ(text(FileSystem::makeAbsolute("/abs/./x")), "/abs/./x");
    EXPECT_EQ(text(FileSystem::makeAbsolute("")), "");
    EXPECT_EQ(text(FileSystem::makeAbsolute(nullptr)), "");
}

TEST_F(FileTest, MakeAbsoluteInTheRootDoublesTheSeparator) {
    WorkingDirectory in("/");
    // makeAbsolute puts a separator between the working directory and the name without checking
    // for one at the end: with the root as the directory, "/" plus "/" plus "tmp/x" gives
    // "//tmp/x".
    EXPECT_EQ(text(FileSystem::makeAbsolute("tmp/x")), "//tmp/x");
}

TEST_F(FileTest, PathQueries) {
    write("f", "12345");
    ASSERT_TRUE(FileSystem::createDirectory(path("d").c_str()));
    const std::string f = path("f"), d = path("d"), missing = path("missing");

    // Bit 1 means the path exists, 2 a regular file and 4 a directory: the file gives 3, the
    // folder 5, a missing path 0, and the character device /dev/null only 1.
    EXPECT_EQ(FileSystem::getBooleanAttributes(f.c_str()), 1 | 2);
    EXPECT_EQ(FileSystem::getBooleanAttributes(d.c_str()), 1 | 4);
    EXPECT_EQ(FileSystem::getBooleanAttributes(missing.c_str()), 0);
    EXPECT_EQ(FileSystem::getBooleanAttributes("/dev/null"), 1);

    EXPECT_EQ(FileSystem::getFileLength(f.c_str()), 5);
    // A missing file has length 0 while a null path gives -1, so the two cases can be told apart.
    EXPECT_EQ(FileSystem::getFileLength(missing.c_str()), 0);
    EXPECT_EQ(FileSystem::getFileLength(nullptr), -1);

    // The time reads back as it was set; missing files and null paths read as 0 and refuse to be
    // set.
    EXPECT_TRUE(FileSystem::setLastModifiedTime(f.c_str(), 1000000000));
    EXPECT_EQ(FileSystem::getLastModifiedTime(f.c_str()), 1000000000);
    EXPECT_EQ(FileSystem::getLastModifiedTime(missing.c_str()), 0);
    EXPECT_EQ(FileSystem::getLastModifiedTime(nullptr), 0);
    EXPECT_FALSE(FileSystem::setLastModifiedTime(missing.c_str(), 5));
    EXPECT_FALSE(FileSystem::setLastModifiedTime(nullptr, 5));

    EXPECT_TRUE(FileSystem::checkAccess(f.c_str(), false));
    EXPECT_TRUE(FileSystem::checkAccess(f.c_str(), true));
    EXPECT_FALSE(FileSystem::checkAccess(missing.c_str(), false));

    ASSERT_EQ(::chmod(f.c_str(), 0754), 0);
    // Making a file read-only clears every write bit: 0754 without 0222 is 0554.
    EXPECT_TRUE(FileSystem::setReadOnly(f.c_str()));
    EXPECT_EQ(modeOf(f), 0554u);
    EXPECT_FALSE(FileSystem::setReadOnly(missing.c_str()));
    EXPECT_EQ(FileSystem::listRoots0(), 0);
}

TEST_F(FileTest, CreateExclusivelyRenameAndDelete) {
    const std::string f = path("f"), g = path("g");
    EXPECT_EQ(FileSystem::createFileExclusively(f.c_str()), 0);
    write("f", "keep");
    // -2 marks an existing file, which is left as it was; -1 marks a missing parent folder or a
    // null path.
    EXPECT_EQ(FileSystem::createFileExclusively(f.c_str()), -2);
    EXPECT_EQ(read("f"), "keep") << "left unchanged";
    EXPECT_EQ(FileSystem::createFileExclusively(path("no/dir/f").c_str()), -1);
    EXPECT_EQ(FileSystem::createFileExclusively(nullptr), -1);

    EXPECT_TRUE(FileSystem::renameFile(f.c_str(), g.c_str()));
    EXPECT_EQ(read("g"), "keep");
    // The source is gone after the first rename, so the second one fails.
    EXPECT_FALSE(FileSystem::renameFile(f.c_str(), g.c_str()));

    EXPECT_TRUE(FileSystem::deleteFile(g.c_str()));
    // Deleting again fails once the file is gone, and deleteFile also removes an empty directory.
    EXPECT_FALSE(FileSystem::deleteFile(g.c_str()));
    EXPECT_FALSE(FileSystem::deleteFile(nullptr));
    ASSERT_TRUE(FileSystem::createDirectory(path("empty").c_str()));
    EXPECT_TRUE(FileSystem::deleteFile(path("empty").c_str())) << "an empty directory";
}

TEST_F(FileTest, CreateDirectoryMakesEveryLevel) {
    const std::string deep = path("a/b/c/d");
    // All four levels are made in one call.
    EXPECT_TRUE(FileSystem::createDirectory(deep.c_str()));
    EXPECT_EQ(FileSystem::getBooleanAttributes(deep.c_str()), 1 | 4);
    EXPECT_FALSE(FileSystem::createDirectory(deep.c_str())) << "exists already";
    EXPECT_TRUE(FileSystem::createDirectory(path("e/").c_str())) << "trailing separator";
    EXPECT_FALSE(FileSystem::createDirectory(nullptr));
    // Null and the root both give false.
    EXPECT_FALSE(FileSystem::createDirectory("/"));

    // Folders for personal data are made for their owner only, whatever the creation mask.
    mode_t saved = ::umask(0);
    // With the mask at 0, the modes checked below come only from the mode argument, and the
    // intermediate private folder gets 0700 as well as the last level.
    EXPECT_TRUE(FileSystem::createDirectory(path("private/logs").c_str(), 0700));
    ::umask(saved);
    EXPECT_EQ(modeOf(path("private")), 0700u);
    EXPECT_EQ(modeOf(path("private/logs")), 0700u);
}

TEST_F(FileTest, ListDirectoryAndEnumerator) {
    Array<String, int> names;
    names.append(String("stale"));
    // A failed listing still empties the array, so the stale entry is gone.
    FileSystem::listDirectory(path("missing").c_str(), names);
    EXPECT_EQ(names.count, 0);
    FileSystem::listDirectory(dir.path().toUtf8().constData(), names);
    EXPECT_EQ(names.count, 0) << "empty directory";

    write("x", "1");
    write("y", "2");
    ASSERT_TRUE(FileSystem::createDirectory(path("z").c_str()));
    FileSystem::listDirectory(dir.path().toUtf8().constData(), names);
    // Compared as sets, so the test does not depend on listing order.
    std::set<std::string> listed;
    for (const String& name : names)
        listed.insert(text(name));
    EXPECT_EQ(listed, (std::set<std::string>{"x", "y", "z"}));

    FileEnumerator entries;
    EXPECT_FALSE(entries.next()) << "no stream";
    entries.open(dir.path().toUtf8().constData());
    std::set<std::string> enumerated;
    // The enumerator skips the dot and dot-dot entries and gives the same names as listDirectory.
    while (entries.next()) {
        EXPECT_NE(text(entries.entryName), ".");
        EXPECT_NE(text(entries.entryName), "..");
        enumerated.insert(text(entries.entryName));
    }
    EXPECT_EQ(entries.entryName.length, 0) << "emptied at the end";
    EXPECT_EQ(enumerated, listed);
    entries.close();
    // Opening a null or missing path leaves no stream, so next gives false at once.
    entries.open(nullptr);
    EXPECT_FALSE(entries.next());
    entries.open(path("missing").c_str());
    EXPECT_FALSE(entries.next());
}

TEST_F(FileTest, CanonicalizeResolvesWhatExistsAndCollapsesTheRest) {
    ASSERT_TRUE(FileSystem::createDirectory(path("real/sub").c_str()));
    ASSERT_EQ(::symlink(path("real").c_str(), path("link").c_str()), 0);
    // Expected paths use the folder's resolved form, because the temporary location may itself sit
    // behind a symbolic link, which canonicalize resolves.
    char* resolvedRoot = ::realpath(dir.path().toUtf8().constData(), nullptr);
    const std::string root = resolvedRoot;
    std::free(resolvedRoot);

    struct Case {
        std::string given;
        std::string expected;
    } cases[] = {
        {path("real/./sub/.."), root + "/real"},
        {path("link/sub"), root + "/real/sub"},
        {path("link/missing/x/../y"), root + "/real/missing/y"},
        {path("missing/a/./b"), root + "/missing/a/b"},
        {"/no-such-root-folder/a/../b", "/no-such-root-folder/b"},
        {"/no-such-root-folder/../../a", "/../a"},
        {"relative-missing/x", "relative-missing/x"},
    };
    // Existing leading parts are resolved through links, so link/sub becomes real/sub; the missing
    // rest is collapsed by name; a dot-dot at the root is kept, as in /../a; and a relative path
    // that does not exist comes back as given.
    for (const Case& c : cases)
        EXPECT_EQ(text(FileSystem::canonicalize(c.given.c_str())), c.expected) << c.given;

    std::string tooLong = "/" + std::string(1100, 'a');
    // A path of 1101 characters gives the text null instead of a path.
    EXPECT_EQ(text(FileSystem::canonicalize(tooLong.c_str())), "null");
}

TEST_F(FileTest, CollapseByNameAlone) {
    struct Case {
        const char* given;
        const char* expected;
    } cases[] = {
        {"/a/./b/../c", "/a/c"},    {"/a/b/..", "/a"},  {"/../a", "/../a"}, {"a/..", ""},
        {"../../a", "a"},           {"/a/b", "/a/b"},   {"/.", "/."},       {"a//./b", "a/b"},
        {"/a/b/c/../../d", "/a/d"}, {"x/y/./.", "x/y"}, {"", ""},
    };
    // Collapse works on the text alone: empty and dot segments go, and a dot-dot removes the
    // segment before it. Leading dot-dots of a relative path are dropped, so ../../a gives a, but
    // /../a stays; /. keeps its dot while x/y/./. loses both.
    for (const Case& c : cases)
        EXPECT_EQ(text(FileSystem::collapse(String(c.given))), c.expected) << c.given;
}

TEST_F(FileTest, DelTreeRemovesEverythingButNeverFollowsLinksOut) {
    QTemporaryDir outside;
    const std::string keep = outside.path().toStdString() + "/keep.txt";
    // It lives in a second temporary folder, outside the tree, so its survival shows that delTree
    // did not delete through a link.
    ASSERT_TRUE(File::save(keep.c_str(), bytes("precious"), 8));

    ASSERT_TRUE(FileSystem::createDirectory(path("tree/a/b").c_str()));
    write("tree/f1", "1");
    write("tree/a/f2", "2");
    write("tree/a/b/f3", "3");
    // A link to a folder, a link to a file and a link to nowhere: each has to go as a link,
    // without its target being entered or deleted.
    ASSERT_EQ(::symlink(outside.path().toUtf8().constData(), path("tree/a/out").c_str()), 0);
    ASSERT_EQ(::symlink(keep.c_str(), path("tree/filelink").c_str()), 0);
    ASSERT_EQ(::symlink("/nowhere/at/all", path("tree/dangling").c_str()), 0);

    // tree, a, b, f1, f2, f3 and the three links.
    EXPECT_EQ(FileSystem::delTree(path("tree").c_str()), 9);
    EXPECT_EQ(FileSystem::getBooleanAttributes(path("tree").c_str()), 0);
    EXPECT_EQ(FileSystem::getFileLength(keep.c_str()), 8) << "the link's target survives";
    EXPECT_EQ(FileSystem::getBooleanAttributes(outside.path().toUtf8().constData()), 1 | 4);

    // A link given as the tree itself goes; what it points to stays.
    ASSERT_EQ(::symlink(outside.path().toUtf8().constData(), path("top").c_str()), 0);
    // Even with a trailing separator, only the link is removed and counted.
    EXPECT_EQ(FileSystem::delTree((path("top") + "/").c_str()), 1);
    EXPECT_EQ(FileSystem::getFileLength(keep.c_str()), 8);

    // Null, empty and plain-file arguments all give 1, and the plain file is not removed.
    EXPECT_EQ(FileSystem::delTree(nullptr), 1);
    EXPECT_EQ(FileSystem::delTree(""), 1);
    write("plain", "p");
    EXPECT_EQ(FileSystem::delTree(path("plain").c_str()), 1);
    EXPECT_EQ(read("plain"), "p") << "a file is not a tree";
}

TEST_F(FileTest, DescriptorOperations) {
    write("f", "0123456789");
    File file;
    file.open(path("f").c_str(), FILE_MODE_CREATE);
    // Create mode truncates: write fresh content through the object.
    file.write("abcdef", 6);
    // Moving to offset 2 first shows that getLength puts the position back after measuring.
    ASSERT_EQ(::lseek(file.descriptor, 2, SEEK_SET), 2);
    EXPECT_EQ(FileSystem::getLength(file.descriptor), 6);
    EXPECT_EQ(::lseek(file.descriptor, 0, SEEK_CUR), 2) << "position restored";
    EXPECT_EQ(FileSystem::isEOF(file.descriptor), 0);
    // What is available is the length minus the position: 6 minus 2.
    EXPECT_EQ(FileSystem::available(file.descriptor), 4);

    EXPECT_FALSE(FileSystem::setLength(file.descriptor, 3)) << "false means success here";
    EXPECT_EQ(FileSystem::getLength(file.descriptor), 3);
    EXPECT_TRUE(FileSystem::setLength(-1, 3)) << "true means failure";
    ASSERT_EQ(::lseek(file.descriptor, 3, SEEK_SET), 3);
    // At offset 3 of a 3-byte file isEOF gives 1, and a bad descriptor gives -1.
    EXPECT_EQ(FileSystem::isEOF(file.descriptor), 1);
    EXPECT_EQ(FileSystem::isEOF(-1), -1);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], "xyz", 3), 3);
    EXPECT_EQ(FileSystem::available(fds[0]), 3) << "a pipe answers how much is ready";
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace
