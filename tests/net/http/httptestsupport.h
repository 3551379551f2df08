#pragma once

// Helpers of the HTTP message tests: feeding a parser whole or one byte at a time, and an
// in-memory input stream with scripted chunks, time-outs and failures. Byte texts compare as
// std::string through the shared text() of bytetext.h.

#include "net/http/httpmessage.h"
#include "runtime/array.h"
#include "runtime/exception.h"
#include "runtime/inputstream.h"
#include "runtime/string.h"
#include "tests/support/bytetext.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

enum class Feed { Whole, ByteByByte };
inline const Feed FEEDS[] = {Feed::Whole, Feed::ByteByByte};
inline const char* feedName(Feed feed) {
    return feed == Feed::Whole ? "whole" : "byte by byte";
}

inline void feed(HttpMessage& message, const std::string& wire, Feed how) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(wire.data());
    if (how == Feed::Whole) {
        message.addData(p, static_cast<int>(wire.size()));
        return;
    }
    for (size_t i = 0; i < wire.size(); ++i)
        message.addData(p + i, 1);
}

// An input stream over fixed bytes. Each block read delivers at most `chunk` bytes. Before the
// bytes at a position in `timeoutsAt` it throws TimeoutException once; at the end it returns -1,
// or calls `failAtEnd` when set (which throws what the test wants).
class MemoryInputStream : public InputStream {
public:
    explicit MemoryInputStream(std::string bytes, int chunk = 1 << 30)
        : bytes(std::move(bytes)), chunk(chunk) {}

    int read(int ms) override {
        unsigned char byte;
        int n = read(&byte, 1, ms);
        return n < 0 ? -1 : byte;
    }

    int read(unsigned char* buffer, int length, int) override {
        ++reads;
        auto at = std::find(timeoutsAt.begin(), timeoutsAt.end(), position);
        if (at != timeoutsAt.end()) {
            timeoutsAt.erase(at);
            throw TimeoutException();
        }
        if (position >= bytes.size()) {
            if (failAtEnd)
                failAtEnd();
            return -1;
        }
        size_t n = std::min(
            {static_cast<size_t>(length), static_cast<size_t>(chunk), bytes.size() - position});
        std::memcpy(buffer, bytes.data() + position, n);
        position += n;
        largestAsk = std::max(largestAsk, length);
        return static_cast<int>(n);
    }

    int64_t available() override { return static_cast<long long>(bytes.size() - position); }

    std::string bytes;
    int chunk;
    size_t position = 0;
    int reads = 0;
    int largestAsk = 0;
    std::vector<size_t> timeoutsAt;
    std::function<void()> failAtEnd;
};
