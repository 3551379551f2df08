/*
 * Implements path and descriptor operations over POSIX calls. Most path operations go through
 * makeAbsolute first, and the anonymous helpers share the realpath and stat steps; canonicalize
 * combines realpath with the textual collapse. Tree removal works through directory descriptors
 * with links never followed, and the descriptor operations bracket their seeks and truncation with
 * recordLock's advisory locks.
 */
#include "runtime/filesystem.h"

#include "runtime/fileenumerator.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

const char FileSystem::FILE_SEPARATOR = '/';
const char FileSystem::PATH_SEPARATOR = ':';

namespace {

// The longest path canonicalize handles, terminating zero included.
constexpr int kMaxCanonicalPath = 1024;

bool isEmpty(const char* path) {
    return !path || !*path;
}

// realpath into a fresh buffer; fails with ENAMETOOLONG when the result does not fit.
bool resolve(const char* path, String& resolved) {
    // realpath with a null buffer allocates the result, which is freed here once copied.
    char* real = ::realpath(path, nullptr);
    if (!real)
        return false;
    size_t length = std::strlen(real);
    bool fits = length < static_cast<size_t>(kMaxCanonicalPath);
    if (fits)
        resolved = real;
    std::free(real);
    if (!fits)
        errno = ENAMETOOLONG;
    return fits;
}

// The absolute form of the path and its status; false for a null or empty path or one that cannot
// be examined.
bool examine(const char* path, String& absolute, struct stat& status) {
    if (isEmpty(path))
        return false;
    absolute = FileSystem::makeAbsolute(path);
    return ::stat(absolute.c_str(), &status) == 0;
}

// The path without trailing separators (the root stays "/").
String withoutTrailingSeparators(const char* path) {
    String stripped(path);
    // Example: "/tmp/a//" becomes "/tmp/a"; "/" is left alone because a length of 1 stops the
    // loop.
    while (stripped.length > 1 && stripped.data[stripped.length - 1] == FileSystem::FILE_SEPARATOR)
        stripped.remove(stripped.length - 1, 1);
    return stripped;
}

// Removes every entry of the open directory `dirFd` (which it takes over): regular files and
// symbolic links are unlinked, directories emptied and removed; other kinds stay. The count of
// removals attempted.
int removeEntries(int dirFd) {
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return 0;
    }
    // Names first, so removals cannot disturb the directory stream.
    Array<String, int> names(16);
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.append(String(entry->d_name));
    }
    int count = 0;
    for (const String& name : names) {
        struct stat status;
        // AT_SYMLINK_NOFOLLOW examines a link itself, so a link to a directory is unlinked rather
        // than entered.
        if (::fstatat(dirFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) {
            ::unlinkat(dirFd, name.c_str(), 0);
            ++count;
        } else if (S_ISDIR(status.st_mode)) {
            int sub =
                ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0)
                count += removeEntries(sub);
            ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
            ++count;
        }
    }
    ::closedir(dir);
    return count;
}

} // namespace

String FileSystem::makeAbsolute(const char* path) {
    if (isEmpty(path))
        return String();
    // Example: with working directory "/home/u", "docs/a.txt" becomes "/home/u/docs/a.txt", and
    // "./x" keeps its dot as "/home/u/./x".
    if (path[0] == FILE_SEPARATOR)
        return String(path);
    char directory[PATH_MAX];
    if (!::getcwd(directory, sizeof directory))
        return String(path);
    String absolute(directory);
    absolute += FILE_SEPARATOR;
    absolute += path;
    return absolute;
}

String FileSystem::collapse(const String& path) {
    bool leading = path.length > 0 && path.data[0] == FILE_SEPARATOR;
    String rest(leading ? path.c_str() + 1 : path.c_str());
    Array<String, int> pieces;
    rest.split(FILE_SEPARATOR, pieces, false);
    // Doubled separators give empty names, which count as absent.
    Array<String, int> names;
    bool dots = false;
    for (const String& piece : pieces) {
        if (piece.isEmpty())
            continue;
        dots = dots || piece == "." || piece == "..";
        names.append(piece);
    }
    // Without any dot name, or with fewer than two names, the path is returned as given, doubled
    // separators included; "/.." stays "/..".
    if (!dots || names.count < 2)
        return path;
    Array<String, int> kept;
    for (const String& name : names) {
        if (name == ".")
            continue;
        // Example: "/a/./b/../c" keeps a, keeps b, drops b at "..", keeps c and gives "/a/c"; a
        // ".." with nothing kept before it is kept itself, so "../x" stays "../x".
        if (name == ".." && kept.count > 0)
            kept.setCount(kept.count - 1);
        else
            kept.append(name);
    }
    String collapsed;
    collapsed.compose("/", kept);
    if (leading) {
        String rooted("/");
        rooted += collapsed;
        return rooted;
    }
    return collapsed;
}

String FileSystem::canonicalize(const char* path) {
    String given(path);
    if (given.length > kMaxCanonicalPath)
        return String("null");
    String resolved;
    if (resolve(given.c_str(), resolved))
        return collapse(resolved);
    // Only missing, non-directory or inaccessible parts lead to the fallback; any other failure,
    // ENAMETOOLONG from resolve included, gives "null".
    if (errno != ENOENT && errno != ENOTDIR && errno != EACCES)
        return String("null");
    // Shorten from the right until a leading part resolves, then put the rest back by name.
    String part = given;
    for (;;) {
        int cut = part.findBack("/");
        // Example: for "/home/u/new/f" where only "/home/u" exists, the cuts drop "/f" and then
        // "/new"; "/home/u" resolves, and the text from the last cut, "/new/f", is appended and
        // collapsed. A cut at index 0, or no separator at all, means no prefix resolved, and the
        // path is collapsed by text alone.
        if (cut <= 0)
            return collapse(given);
        part.remove(cut, -1);
        if (resolve(part.c_str(), resolved)) {
            const char* rest = given.c_str() + cut;
            // A resolved root "/" already ends with the separator, so the rest's own leading one
            // is skipped.
            if (resolved.endsWith("/"))
                ++rest;
            resolved += rest;
            if (resolved.length >= kMaxCanonicalPath)
                return String("null");
            return collapse(resolved);
        }
        if (errno != ENOENT && errno != ENOTDIR && errno != EACCES)
            return String("null");
    }
}

int FileSystem::getBooleanAttributes(const char* path) {
    String absolute;
    struct stat status;
    if (!examine(path, absolute, status))
        return 0;
    // Any other kind, such as a device or socket, reports only BA_EXISTS.
    int bits = BA_EXISTS;
    if (S_ISREG(status.st_mode))
        bits |= BA_REGULAR;
    else if (S_ISDIR(status.st_mode))
        bits |= BA_DIRECTORY;
    return bits;
}

bool FileSystem::checkAccess(const char* path, bool write) {
    if (isEmpty(path))
        return false;
    return ::access(makeAbsolute(path).c_str(), write ? W_OK : R_OK) == 0;
}

long FileSystem::getLastModifiedTime(const char* path) {
    String absolute;
    struct stat status;
    return examine(path, absolute, status) ? status.st_mtime : 0;
}

int64_t FileSystem::getFileLength(const char* path) {
    if (!path)
        return -1;
    String absolute;
    struct stat status;
    // A path that cannot be examined reports 0, the same as an empty file.
    return examine(path, absolute, status) ? status.st_size : 0;
}

int FileSystem::createFileExclusively(const char* path) {
    if (isEmpty(path))
        return -1;
    int fd = ::open(makeAbsolute(path).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // EEXIST is told apart as -2; the descriptor is closed at once because only the creation is
    // wanted.
    if (fd < 0)
        return errno == EEXIST ? -2 : -1;
    ::close(fd);
    return 0;
}

bool FileSystem::deleteFile(const char* path) {
    return !isEmpty(path) && ::remove(makeAbsolute(path).c_str()) == 0;
}

void FileSystem::listDirectory(const char* path, Array<String, int>& names) {
    names.setCount(0);
    if (isEmpty(path))
        return;
    FileEnumerator entries;
    entries.open(makeAbsolute(path).c_str());
    while (entries.next())
        names.append(entries.entryName);
    entries.close();
}

bool FileSystem::createDirectory(const char* path, mode_t mode) {
    if (!path)
        return false;
    String absolute = makeAbsolute(path);
    if (absolute.endsWith("/"))
        absolute.remove(absolute.length - 1, 1);
    if (::mkdir(absolute.c_str(), mode) == 0)
        return true;
    // Any mkdir failure, not only a missing parent, leads to creating the parent and trying once
    // more. Example: "/a/b/c" with only "/a" present fails, makes "/a/b", then "/a/b/c". For an
    // existing path the climb reaches a top-level name, where the separator sits at 0, and gives
    // false.
    int separator = absolute.findBack("/");
    if (separator <= 0)
        return false;
    String parent(absolute.c_str(), separator);
    return createDirectory(parent.c_str(), mode) && ::mkdir(absolute.c_str(), mode) == 0;
}

bool FileSystem::renameFile(const char* from, const char* to) {
    if (isEmpty(from) || isEmpty(to))
        return false;
    return ::rename(makeAbsolute(from).c_str(), makeAbsolute(to).c_str()) == 0;
}

int FileSystem::delTree(const char* path) {
    if (isEmpty(path))
        return 1;
    // Trailing separators are removed so lstat looks at a link itself rather than at the directory
    // behind it.
    String directory = withoutTrailingSeparators(path);
    struct stat status;
    if (::lstat(directory.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        // A link given as the tree is removed itself; what it points to stays.
        ::unlink(directory.c_str());
        return 1;
    }
    int count = 0;
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        count = removeEntries(fd);
    ::rmdir(directory.c_str());
    return count + 1;
}

bool FileSystem::setLastModifiedTime(const char* path, long time) {
    String absolute;
    struct stat status;
    if (!examine(path, absolute, status))
        return false;
    // The access time is kept from the status; the new modification time has whole seconds only.
    timeval times[2] = {{status.st_atime, 0}, {time, 0}};
    return ::utimes(absolute.c_str(), times) == 0;
}

bool FileSystem::setReadOnly(const char* path) {
    String absolute;
    struct stat status;
    if (!examine(path, absolute, status))
        return false;
    // 07777 keeps the permission, set-id and sticky bits; for example 0755 becomes 0555.
    return ::chmod(absolute.c_str(), status.st_mode & 07777 & ~0222) == 0;
}

bool FileSystem::writeAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t put = ::write(fd, bytes, size);
        if (put < 0 && errno == EINTR)
            continue;
        // A write of zero bytes also fails, so the loop cannot spin without progress.
        if (put <= 0)
            return false;
        bytes += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

void FileSystem::recordLock(int fd, short type) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = 0;
    // A length of 0 covers from the start to the end of the file, however far it grows.
    request.l_len = 0;
    ::fcntl(fd, F_SETLK, &request);
}

int FileSystem::getLength(int fd) {
    recordLock(fd, F_RDLCK);
    off_t position = ::lseek(fd, 0, SEEK_CUR);
    off_t end = ::lseek(fd, 0, SEEK_END);
    ::lseek(fd, position, SEEK_SET);
    recordLock(fd, F_UNLCK);
    return static_cast<int>(end);
}

bool FileSystem::setLength(int fd, long length) {
    recordLock(fd, F_WRLCK);
    int result = ::ftruncate(fd, length);
    recordLock(fd, F_UNLCK);
    return result != 0;
}

int FileSystem::isEOF(int fd) {
    recordLock(fd, F_RDLCK);
    off_t position = ::lseek(fd, 0, SEEK_CUR);
    off_t end = position < 0 ? -1 : ::lseek(fd, 0, SEEK_END);
    if (position < 0 || end < 0) {
        recordLock(fd, F_UNLCK);
        return -1;
    }
    ::lseek(fd, position, SEEK_SET);
    recordLock(fd, F_UNLCK);
    return position == end ? 1 : 0;
}

int FileSystem::available(int fd) {
    struct stat status;
    // Pipes and character devices have no length or position, so the kernel's count of waiting
    // bytes is asked instead.
    if (::fstat(fd, &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))) {
        int ready = 0;
        if (::ioctl(fd, FIONREAD, &ready) == 0)
            return ready;
    }
    int length = getLength(fd);
    recordLock(fd, F_RDLCK);
    off_t position = ::lseek(fd, 0, SEEK_CUR);
    recordLock(fd, F_UNLCK);
    // Example: a 100-byte file read to position 30 gives 70.
    return length - static_cast<int>(position);
}
