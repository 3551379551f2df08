/*
 * Wraps a POSIX descriptor for opening, reading and writing one file, and builds the whole-file
 * load, save and append helpers on top of it. Each read and write is bracketed by a non-waiting
 * advisory lock through FileSystem::recordLock, and calls interrupted by signals are retried. The
 * static helpers keep a File on the stack, so its destructor closes the descriptor when an
 * exception leaves them, while a successful run closes through closeChecked so that a failing
 * close is reported.
 */
#include "runtime/file.h"

#include "runtime/exception.h"
#include "runtime/filesystem.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr mode_t kCreatedFileMode = 0644;

// Any value outside the three modes opens for reading only.
int openFlags(FileMode mode) {
    switch (mode) {
    case FILE_MODE_CREATE:
        return O_RDWR | O_CREAT | O_TRUNC;
    case FILE_MODE_APPEND:
        return O_WRONLY | O_CREAT | O_APPEND;
    case FILE_MODE_READ:
    default:
        return O_RDONLY;
    }
}

} // namespace

File::~File() {
    if (descriptor >= 0)
        ::close(descriptor);
}

void File::open(const char* path, FileMode mode) {
    String absolute = FileSystem::makeAbsolute(path);
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor from passing to programs started with exec;
        // kCreatedFileMode only matters when O_CREAT is among the flags.
        fd = ::open(absolute.c_str(), openFlags(mode) | O_CLOEXEC, kCreatedFileMode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (mode == FILE_MODE_CREATE)
            throw FileCantCreateException();
        throw FileCantOpenException();
    }
    descriptor = fd;
}

int File::read(void* buffer, int size) {
    FileSystem::recordLock(descriptor, F_RDLCK);
    ssize_t got;
    do {
        // A size of zero or less asks for no bytes, and the 0 that comes back is reported as -1,
        // the same as the end of the file.
        got = ::read(descriptor, buffer, size > 0 ? static_cast<size_t>(size) : 0);
    } while (got < 0 && errno == EINTR);
    FileSystem::recordLock(descriptor, F_UNLCK);
    if (got < 0)
        throw FileCantReadException();
    return got == 0 ? -1 : static_cast<int>(got);
}

void File::write(const void* data, int size) {
    FileSystem::recordLock(descriptor, F_WRLCK);
    const bool written =
        FileSystem::writeAll(descriptor, data, size > 0 ? static_cast<size_t>(size) : 0);
    FileSystem::recordLock(descriptor, F_UNLCK);
    if (!written)
        throw FileCantWriteException();
}

void File::closeChecked() {
    int fd = descriptor;
    // Cleared before the close so the destructor never closes the number again, even when this
    // throws.
    descriptor = -1;
    // A close interrupted by a signal has released the descriptor on Linux: never retry it.
    if (::close(fd) != 0 && errno != EINTR)
        throw FileCantCloseException();
}

template <class Destination> bool File::loadInto(const char* path, Destination& destination) {
    // Emptied first so every false result leaves an empty destination.
    destination.setCount(0);
    if (!path)
        return false;
    int64_t length = FileSystem::getFileLength(path);
    // A missing file gives 0 here, and anything above INT_MAX cannot be counted by the int sizes.
    if (length <= 0 || length > INT_MAX)
        return false;
    int size = static_cast<int>(length);
    try {
        File file;
        file.open(path, FILE_MODE_READ);
        destination.setCount(size);
        int total = 0;
        // Reads until the expected size or the end of the file; a file that shrank meanwhile ends
        // early and the count is trimmed to what arrived, while bytes added after the length was
        // taken are not read.
        while (total < size) {
            int got = file.read(destination.items + total, size - total);
            if (got < 0)
                break;
            total += got;
        }
        destination.setCount(total);
        if (total == 0)
            return false;
        file.closeChecked();
        return true;
    } catch (const Exception&) {
        std::fputs("File::load: Exception", stderr);
    } catch (...) {
        std::fputs("File::load: Unhandled C Exception", stderr);
    }
    destination.setCount(0);
    return false;
}

bool File::load(const char* path, Array<unsigned char, int>& bytes) {
    return loadInto(path, bytes);
}

bool File::load(const char* path, String& text) {
    Array<unsigned char, int> bytes;
    bool loaded = loadInto(path, bytes);
    // Assigned even on failure, when the array is empty, so the text is emptied too.
    text.assign(reinterpret_cast<const char*>(bytes.items), bytes.count);
    return loaded;
}

bool File::store(const char* path, FileMode mode, const unsigned char* data, int size) {
    if (!path)
        return false;
    try {
        File file;
        file.open(path, mode);
        // With no data the file is only created, truncated or opened for appending.
        if (data && size > 0)
            file.write(data, size);
        file.closeChecked();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool File::save(const char* path, const unsigned char* data, int size) {
    return store(path, FILE_MODE_CREATE, data, size);
}

bool File::append(const char* path, const unsigned char* data, int size) {
    return store(path, FILE_MODE_APPEND, data, size);
}
