#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

#include <cstdint>
#include <sys/types.h>

// Static operations on paths and on open descriptors. Every path operation except canonicalize
// and delTree's walk first makes its path absolute against the current working directory.
class FileSystem {
public:
    static const char FILE_SEPARATOR; // '/'
    static const char PATH_SEPARATOR; // ':'

    // Bits of getBooleanAttributes.
    enum { BA_EXISTS = 1, BA_REGULAR = 2, BA_DIRECTORY = 4 };

    FileSystem() = delete;

    // Null or empty: the empty String; an absolute path unchanged; otherwise the working
    // directory, a separator and the path (nothing else is cleaned). When the working directory
    // cannot be read the path is returned unchanged, which the system resolves the same way.
    static String makeAbsolute(const char* path);
    // Resolves links, "." and ".." where the path exists and collapses the rest by name; "null"
    // when the path or its resolved form does not fit 1024 bytes or cannot be examined.
    static String canonicalize(const char* path);

    // Status following links: BA_EXISTS | BA_REGULAR or BA_DIRECTORY; 0 when it cannot be examined.
    static int getBooleanAttributes(const char* path);
    static bool checkAccess(const char* path, bool write);
    // Seconds since the epoch; 0 for a null path or one that cannot be examined.
    static long getLastModifiedTime(const char* path);
    // -1 for a null path, 0 when the path cannot be examined.
    static int64_t getFileLength(const char* path);
    // Creates the file only when it does not exist: 0 on success, -2 when the path exists, -1 on
    // any other failure or a null path.
    static int createFileExclusively(const char* path);
    // Removes a file or an empty directory.
    static bool deleteFile(const char* path);
    // The bare names of the directory's entries except "." and ".." in directory order; empty
    // when it cannot be opened.
    static void listDirectory(const char* path, Array<String, int>& names);
    // Creates the directory and its missing parents with `mode` (as modified by the file-creation
    // mask); folders that may hold personal data pass 0700. False when it already exists.
    static bool createDirectory(const char* path, mode_t mode = 0777);
    static bool renameFile(const char* from, const char* to);
    // Deletes the directory with everything below it; the number of removals attempted, the
    // directory included. Symbolic links are removed themselves and never followed, so nothing
    // outside the tree is touched.
    static int delTree(const char* path);
    static bool setLastModifiedTime(const char* path, long time);
    // Clears the write permission bits (0222) of owner, group and others.
    static bool setReadOnly(const char* path);
    static int listRoots0() { return 0; }

    // Descriptor operations, bracketed by advisory whole-file record locks. Positions are 32-bit.
    static int getLength(int fd);
    // Truncates or extends to `length` bytes. True when the change FAILS, false when it succeeds.
    static bool setLength(int fd, long length);
    // 1 at the end of the file, 0 before it, -1 when a position cannot be read.
    static int isEOF(int fd);
    // Bytes that can be read without waiting.
    static int available(int fd);

    // Writes all `size` bytes, repeating short and interrupted writes; false when a write fails.
    static bool writeAll(int fd, const void* data, size_t size);

    // Requests a non-waiting advisory lock over the whole file (F_RDLCK, F_WRLCK or F_UNLCK). The
    // result is ignored: a refused lock neither blocks nor stops the caller.
    static void recordLock(int fd, short type);

    // Removes "." names and ".." names with the name before them, by the text alone.
    static String collapse(const String& path);
};
