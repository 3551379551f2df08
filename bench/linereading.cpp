// The HTTP client reads every status and header line byte by byte through a buffered stream; the
// buffer must make that cheap.
#include "runtime/bufferedinputstream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Serves one text over and over in blocks, as a socket would.
class RepeatingSource : public InputStream {
public:
    explicit RepeatingSource(std::string text) : text(std::move(text)) {}
    using InputStream::read;
    int read(int) override {
        unsigned char byte;
        return read(&byte, 1, 0) < 0 ? -1 : byte;
    }
    int read(unsigned char* buffer, int length, int) override {
        size_t count = std::min(static_cast<size_t>(length), text.size() - at);
        std::memcpy(buffer, text.data() + at, count);
        at = (at + count) % text.size();
        return static_cast<int>(count);
    }
    int64_t available() override { return static_cast<int64_t>(text.size() - at); }

private:
    std::string text;
    size_t at = 0;
};

void readHeaderLines(benchmark::State& state) {
    RepeatingSource source("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\n"
                           "Content-Length: 1234\r\nConnection: keep-alive\r\n"
                           "Set-Cookie: session=0123456789abcdef; Path=/; HttpOnly\r\n\r\n");
    BufferedInputStream stream(source);
    stream.setMaxLineSize(1000);
    int64_t bytes = 0;
    for (auto _ : state) {
        String line = stream.readLine();
        bytes += line.length + 2;
        benchmark::DoNotOptimize(line.data);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(readHeaderLines);

} // namespace
