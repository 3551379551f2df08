// The formatter builds every log line and many protocol texts; reusing one String must not
// allocate per line.
#include "runtime/convert.h"
#include "runtime/string.h"

#include <benchmark/benchmark.h>

namespace {

// One String is reused for every line, so after the first call format can work in a buffer already
// sized for a line; bytes sums each line's length for the bytes-per-second figure.
void formatLogLine(benchmark::State& state) {
    String line;
    int64_t bytes = 0;
    int i = 0;
    for (auto _ : state) {
        // i % 1000 keeps the millisecond field at three digits, while the last field grows with i.
        line.format("%04d-%02d-%02dT%02d:%02d:%02d.%03d+%d %s: %s (%d bytes)", 2024, 5, 17, 13, 42,
                    7, i % 1000, 2, "SessionCommunicator::sendPacket",
                    "packet queued for the screen channel", i);
        bytes += line.length;
        ++i;
        benchmark::DoNotOptimize(line.data);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(formatLogLine);

void integerToText(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        String text = Convert::int2str(i++ * 7919);
        benchmark::DoNotOptimize(text.data);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(integerToText);

// A fresh String each iteration, so the 4096 one-character appends measure its growth from empty.
void appendBytes(benchmark::State& state) {
    for (auto _ : state) {
        String text;
        for (int i = 0; i < 4096; ++i)
            text += static_cast<char>('a' + i % 26);
        benchmark::DoNotOptimize(text.data);
    }
    state.SetBytesProcessed(state.iterations() * 4096);
}
BENCHMARK(appendBytes);

} // namespace
