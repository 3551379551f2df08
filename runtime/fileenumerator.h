#pragma once

#include "runtime/string.h"

#include <dirent.h>

// Iterates over the names in one directory, skipping "." and "..".
class FileEnumerator {
public:
    String entryName; // the current entry's bare name; empty before the first and after the end

    FileEnumerator() = default;
    FileEnumerator(const FileEnumerator&) = delete;
    FileEnumerator& operator=(const FileEnumerator&) = delete;
    ~FileEnumerator();

    // Closes an open stream, then opens the directory as given (not made absolute). A null or
    // empty path, or a directory that cannot be opened, leaves it closed.
    void open(const char* path);
    // The next entry into entryName: true; at the end the name is emptied and the result is false
    // (the stream stays open until close).
    bool next();
    void close();

private:
    DIR* dirStream = nullptr;
};
