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

std::atomic<int> decoded{-1};

int traceFile() {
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

void mark(const char* stage, int sequence) {
    const int fd = traceFile();
    if (fd < 0)
        return;
    if (std::strcmp(stage, "decoded") == 0)
        decoded.store(sequence);
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s %d %lld\n", stage, sequence, micros);
    // One write per line on a file opened for appending: lines of several threads never mix.
    if (length > 0)
        (void)!::write(fd, line, static_cast<size_t>(length));
}

int lastDecoded() {
    return decoded.load();
}

}  // namespace StageTrace
