// Every shared frame passes through these: the presenter reduces the colours of each captured
// frame and scales it when its scale percentage is below 100; previews halve frames repeatedly;
// difference lists carry what changed between two frames.
// Figures are milliseconds per 1920 x 1080 frame.
#include "codec/videoframe.h"

#include "bench/screenpixels.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

std::vector<unsigned int> screen() {
    return benchscreen::screenLikePixels(kWidth, kHeight);
}

void perFrame(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kWidth) * kHeight);
}

template <void (*Reduce)(unsigned int*, int, int)> void colourReduction(benchmark::State& state) {
    std::vector<unsigned int> px = screen();
    for (auto _ : state) {
        Reduce(px.data(), kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    perFrame(state);
}
BENCHMARK(colourReduction<VideoFrame::decreaseColors15bit>)
    ->Name("decreaseColors15bit")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(colourReduction<VideoFrame::decreaseColors12bit>)
    ->Name("decreaseColors12bit")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(colourReduction<VideoFrame::decreaseColors9bit>)
    ->Name("decreaseColors9bit")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(colourReduction<VideoFrame::makeGray16Levels>)
    ->Name("makeGray16Levels")
    ->Unit(benchmark::kMillisecond);

// The presenter's scale percentage: 50 % takes the averaging shrink, 75 % the smooth zoom.
void stretch(benchmark::State& state) {
    const std::vector<unsigned int> src = screen();
    const int percent = static_cast<int>(state.range(0));
    const int w = kWidth * percent / 100, h = kHeight * percent / 100;
    std::vector<unsigned int> dst(static_cast<size_t>(w) * h);
    for (auto _ : state) {
        VideoFrame::stretchPixels(src.data(), kWidth, kHeight, dst.data(), w, h);
        benchmark::ClobberMemory();
    }
    perFrame(state);
}
BENCHMARK(stretch)->Name("stretchPixels")->Arg(50)->Arg(75)->Unit(benchmark::kMillisecond);

// The member form as the presenter calls it: the frame itself changes size every time.
void stretchFrame(benchmark::State& state) {
    const std::vector<unsigned int> src = screen();
    const int percent = static_cast<int>(state.range(0));
    VideoFrame frame;
    for (auto _ : state) {
        state.PauseTiming();
        frame.setPixels(src.data(), kWidth, kHeight);
        state.ResumeTiming();
        frame.stretchPixels(kWidth * percent / 100, kHeight * percent / 100);
        benchmark::ClobberMemory();
    }
    perFrame(state);
}
BENCHMARK(stretchFrame)
    ->Name("VideoFrame::stretchPixels")
    ->Arg(50)
    ->Arg(75)
    ->Unit(benchmark::kMillisecond);

void shrinkHalf(benchmark::State& state) {
    const std::vector<unsigned int> src = screen();
    std::vector<unsigned int> dst(static_cast<size_t>(kWidth / 2) * (kHeight / 2));
    for (auto _ : state) {
        VideoFrame::shrinkHalf(dst.data(), src.data(), kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    perFrame(state);
}
BENCHMARK(shrinkHalf)->Unit(benchmark::kMillisecond);

// Difference lists between two frames: a screen whose lower third changed in close runs (two
// pixels of five), which merge into long runs, then packing and unpacking the list.
void differences(benchmark::State& state) {
    const std::vector<unsigned int> before = screen();
    std::vector<unsigned int> after = before;
    for (size_t i = after.size() * 2 / 3; i < after.size(); ++i)
        if (i % 5 < 2)
            after[i] ^= 0x808080;
    VideoFrame reference, frame;
    reference.setPixels(before.data(), kWidth, kHeight);
    Array<int, int> list, unpacked;
    ByteArray packed;
    for (auto _ : state) {
        state.PauseTiming();
        frame.setPixels(after.data(), kWidth, kHeight);
        state.ResumeTiming();
        VideoFrame::calcDifferences(&reference, &frame, list, 0);
        VideoFrame::compactDifferences(list.items, list.count, packed);
        VideoFrame::uncompactDifferences(packed.items, packed.count, unpacked);
        benchmark::ClobberMemory();
    }
    perFrame(state);
    state.counters["packed_bytes"] = packed.count;
}
BENCHMARK(differences)->Name("differences")->Unit(benchmark::kMillisecond);

} // namespace
