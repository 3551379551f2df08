/*
 * Appends timestamped trace lines to the file named by the PANDELLO_TRACE environment variable,
 * which is opened once, on first use. `mark` and `count` each format one line and hand it to a
 * single `write`, and they return at once when no file is open. `mark` also records the sequence
 * of the latest "decoded" stage, which `lastDecoded` reads from any thread.
 */
#include "runtime/stagetrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace StageTrace {
namespace {

// Holds -1 until a "decoded" mark stores a sequence. Being atomic, it can be stored by one thread
// and read by another without a lock.
std::atomic<int> decoded{-1};

int traceFile() {
    // The function-local static is initialized exactly once, even under concurrent first calls. An
    // unset or empty variable and a failed `open` both leave -1, so `enabled()` reads false and
    // every mark returns early.
    static const int fd = [] {
        const char* path = std::getenv("PANDELLO_TRACE");
        if (!path || !*path)
            return -1;
        return ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    }();
    return fd;
}

}  // namespace

bool enabled() {
    return traceFile() >= 0;
}

namespace {

// The steady clock never goes back, so differences between lines of one process stay meaningful
// even if the wall clock is changed.
long long nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One write per line on a file opened for appending: lines of several threads never mix.
void writeLine(int fd, const char* line, int length) {
    if (length > 0)
        (void)!::write(fd, line, static_cast<size_t>(length));
}

}  // namespace

void mark(const char* stage, int sequence) {
    const int fd = traceFile();
    if (fd < 0)
        return;
    if (std::strcmp(stage, "decoded") == 0)
        decoded.store(sequence);
    char line[96];
    writeLine(fd, line,
              std::snprintf(line, sizeof line, "%s %d %lld\n", stage, sequence, nowMicros()));
}

void count(const char* what, int code, int a, int b) {
    const int fd = traceFile();
    if (fd < 0)
        return;
    char line[128];
    writeLine(fd, line,
              std::snprintf(line, sizeof line, "%s %d %d %d %lld\n", what, code, a, b,
                            nowMicros()));
}

int lastDecoded() {
    return decoded.load();
}

}  // namespace StageTrace
