// The whiteboard drawing passes from the GUI thread (after each drawing change) to the capture
// thread (once per captured frame). Figures: nanoseconds per get while another thread keeps
// setting new drawings, and per set while another thread keeps reading, at 1920 x 1080 and
// 3840 x 2160; bytes_copied is the pixel bytes the hand-over itself copied per call (0 when the
// image is shared, its whole size when it was copied).
#include "app/sessionevents/whiteboardimageslot.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

QImage drawing(int width, int height, QRgb color) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

void getWhileSetting(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const QImage first = drawing(width, height, 0x80FF0000u);
    const QImage second = drawing(width, height, 0x800000FFu);
    WhiteboardImageSlot slot;
    slot.set(first);
    std::atomic<bool> stop{false};
    std::thread gui([&] {
        for (bool odd = false; !stop.load(std::memory_order_relaxed); odd = !odd)
            slot.set(odd ? first : second);
    });
    double copied = 0;
    for (auto _ : state) {
        QImage seen;
        slot.get(seen);
        if (seen.constBits() != first.constBits() && seen.constBits() != second.constBits())
            copied += double(seen.sizeInBytes());
        benchmark::DoNotOptimize(seen);
    }
    stop = true;
    gui.join();
    state.counters["bytes_copied"] = benchmark::Counter(copied, benchmark::Counter::kAvgIterations);
}

void setWhileGetting(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const QImage first = drawing(width, height, 0x80FF0000u);
    const QImage second = drawing(width, height, 0x800000FFu);
    WhiteboardImageSlot slot;
    std::atomic<bool> stop{false};
    std::thread capture([&] {
        QImage seen;
        while (!stop.load(std::memory_order_relaxed)) {
            slot.get(seen);
            benchmark::DoNotOptimize(seen.constBits());
        }
    });
    double copied = 0;
    bool odd = false;
    for (auto _ : state) {
        const QImage& given = odd ? first : second;
        slot.set(given);
        odd = !odd;
        state.PauseTiming();
        QImage held;
        slot.get(held);
        if (held.constBits() != first.constBits() && held.constBits() != second.constBits())
            copied += double(held.sizeInBytes());
        state.ResumeTiming();
    }
    stop = true;
    capture.join();
    state.counters["bytes_copied"] = benchmark::Counter(copied, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(getWhileSetting)->Args({1920, 1080})->Args({3840, 2160})->UseRealTime();
BENCHMARK(setWhileGetting)->Args({1920, 1080})->Args({3840, 2160})->UseRealTime();
