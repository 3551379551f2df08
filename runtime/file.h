#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

// Open modes of File::open. Files created through them get the permissions 0644 as modified by
// the process's file-creation mask.
enum FileMode {
    FILE_MODE_READ,   // read only
    FILE_MODE_CREATE, // read and write; created when missing, truncated to zero length
    FILE_MODE_APPEND, // write only; created when missing; every write goes to the end
};

// A file opened by path, read and written in blocks under advisory whole-file record locks, plus
// the whole-file helpers the rest of the system uses. Relative paths are taken against the
// current working directory at the time of the call.
class File {
public:
    int descriptor = -1;

    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    // Closes an open descriptor; a failed close is ignored.
    ~File();

    // Opens the path with the mode's flags; throws FileCantCreateException (create mode) or
    // FileCantOpenException. A descriptor the object already holds is not closed.
    void open(const char* path, FileMode mode);
    // One read of up to `size` bytes under a read lock: the count read, or -1 at the end of the
    // file. Throws FileCantReadException on an error.
    int read(void* buffer, int size);
    // Writes all `size` bytes under a write lock, repeating short writes. Throws
    // FileCantWriteException on an error.
    void write(const void* data, int size);

    // The whole file into `text` or `bytes`, sized to what was read. False, with the destination
    // emptied, for a null path, a missing, empty or unreadable file, and for a file longer than
    // the 32-bit lengths can hold.
    static bool load(const char* path, String& text);
    static bool load(const char* path, Array<unsigned char, int>& bytes);
    // Creates or truncates the file (an existing file keeps its mode) and writes every byte. False
    // when the open, any write or the close fails.
    static bool save(const char* path, const unsigned char* data, int size);
    // As save, but keeps the file's content and writes at its end.
    static bool append(const char* path, const unsigned char* data, int size);

private:
    // Closes the descriptor and throws FileCantCloseException when the close fails.
    void closeChecked();
    static bool store(const char* path, FileMode mode, const unsigned char* data, int size);
    // Reads the whole file into `destination` (a byte array or a String) through `resize`.
    template <class Destination> static bool loadInto(const char* path, Destination& destination);
};
