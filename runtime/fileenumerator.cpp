/*
 * Walks one directory with opendir and readdir; open and the destructor both call close, so a
 * stream is never left open when the object is reused or dropped, and next copies each name other
 * than "." and ".." into entryName.
 */
#include "runtime/fileenumerator.h"

#include <cstring>

FileEnumerator::~FileEnumerator() {
    close();
}

void FileEnumerator::open(const char* path) {
    close();
    if (!path || !*path)
        return;
    dirStream = ::opendir(path);
}

bool FileEnumerator::next() {
    if (!dirStream)
        return false;
    while (dirent* entry = ::readdir(dirStream)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        entryName = entry->d_name;
        return true;
    }
    entryName.clear();
    return false;
}

void FileEnumerator::close() {
    if (dirStream) {
        ::closedir(dirStream);
        dirStream = nullptr;
    }
    entryName.clear();
}
