/*
 * Thin POSIX wrappers for the receive path: a regular file read by offset, and a destination
 * folder held open by descriptor in which files are created, renamed and removed by name, so the
 * folder's path is resolved only once.
 */
#include "filetransfer/fileaccess.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int FileAccess::openForReading(const QString& path) {
    // O_NOFOLLOW fails when the last path part is a symbolic link; fstat on the open descriptor
    // checks the very file that was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

ssize_t FileAccess::readAt(int fd, void* buffer, size_t size, int64_t offset) {
    // A call interrupted by a signal (EINTR) is retried; any other error returns -1.
    ssize_t n;
    do
        n = ::pread(fd, buffer, size, static_cast<off_t>(offset));
    while (n < 0 && errno == EINTR);
    return n;
}

int FileAccess::openFolder(const QString& folder) {
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return -1;
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int FileAccess::createExclusive(int folderFd, const QByteArray& name) {
    // O_EXCL fails when the name already exists, a link included, so an existing file is never
    // opened.
    return ::openat(folderFd, name.constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

ssize_t FileAccess::writeAt(int fd, const void* data, size_t size, int64_t offset) {
    ssize_t n;
    do
        n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
    while (n < 0 && errno == EINTR);
    return n;
}

bool FileAccess::replace(int folderFd, const QByteArray& from, const QByteArray& to) {
    return ::renameat(folderFd, from.constData(), folderFd, to.constData()) == 0;
}

void FileAccess::remove(int folderFd, const QByteArray& name) {
    ::unlinkat(folderFd, name.constData(), 0);
}

void FileAccess::close(int fd) {
    if (fd >= 0)
        ::close(fd);
}

FileAccess& FileAccess::real() {
    static FileAccess instance;
    return instance;
}
