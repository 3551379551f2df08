#pragma once
#include <QString>
#include <cstdint>
#include <sys/types.h>

// The few file operations the transfer managers make, behind one seam so that tests can make
// any of them fail (a read error, a short write) where the real file system would not.
class FileAccess {
public:
    virtual ~FileAccess() = default;
    // A regular file opened for reading without following a link; -1 on failure.
    virtual int openForReading(const QString& path);
    // Bytes at `offset`; the count read, 0 at the end, -1 on error.
    virtual ssize_t readAt(int fd, void* buffer, size_t size, int64_t offset);
    // The folder itself, created (with its parents) when missing; -1 on failure.
    virtual int openFolder(const QString& folder);
    // A new file of that name in the folder, created exclusively with 0600; -1 on failure.
    virtual int createExclusive(int folderFd, const QByteArray& name);
    // Bytes at `offset`; the count written or -1.
    virtual ssize_t writeAt(int fd, const void* data, size_t size, int64_t offset);
    // Moves `from` over `to` inside the folder, replacing a file or link there.
    virtual bool replace(int folderFd, const QByteArray& from, const QByteArray& to);
    virtual void remove(int folderFd, const QByteArray& name);
    virtual void close(int fd);

    // The one the managers use unless a test gives them another.
    static FileAccess& real();
};
