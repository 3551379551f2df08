#pragma once

#include "runtime/inputstream.h"
#include "runtime/outputstream.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

// What is written at one end is read at the other, at most `chunk` bytes per read. While nothing
// is waiting, reads return -1 once the pipe is ended (the default) and 0 (nothing arrived in time)
// while it is open.
class MemoryPipe : public InputStream, public OutputStream {
public:
    explicit MemoryPipe(std::string initial = std::string(), int chunk = INT_MAX)
        : data(std::move(initial)), chunk(chunk) {}

    using InputStream::read;
    int read(int ms) override {
        unsigned char byte;
        return read(&byte, 1, ms) == 1 ? byte : -1;
    }
    int read(unsigned char* buffer, int length, int) override {
        ++reads;
        const int left = static_cast<int>(data.size() - at);
        if (left == 0)
            return ended ? -1 : 0;
        const int count = std::min({length, chunk, left});
        std::copy_n(data.data() + at, count, buffer);
        at += static_cast<size_t>(count);
        return count;
    }
    int64_t available() override { return static_cast<int64_t>(data.size() - at); }

    void write(unsigned char byte) override { write(&byte, 1); }
    void write(unsigned char* buffer, int length) override {
        writes.emplace_back(reinterpret_cast<char*>(buffer), static_cast<size_t>(length));
        data.append(reinterpret_cast<char*>(buffer), static_cast<size_t>(length));
    }
    void close() override { ended = true; }

    std::string unread() const { return data.substr(at); }

    std::string data;
    int chunk;
    size_t at = 0;
    bool ended = true;
    int reads = 0;
    std::vector<std::string> writes;
};
