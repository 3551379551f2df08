// The presenter reads the pointer's shape id for every mouse report to every viewer (about 33 a
// second each): the shape is compared with the cached ones, four numbers first, then the pixels.
// Figures are microseconds per getCurrentCursorID, with 1, 20 and 100 cached shapes of 32 x 32
// and 64 x 64 on an in-memory pointer (the shape is handed over and compared on every call), and
// on the X display when there is one, where the server's change notices spare the read.
#include "platform/cursorsource.h"
#include "platform/fakes/fakecursorsource.h"
#include "presenter/cursorcapturer.h"
#include "session/veskcursor.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

platform::CursorSource::Shape shapeOf(int side, uint32_t seed) {
    platform::CursorSource::Shape shape;
    shape.width = side;
    shape.height = side;
    shape.hotX = 1;
    shape.hotY = 1;
    shape.pixels.assign(size_t(side) * side, 0xFF336699u);
    // Shapes differ only in their last pixel, so every cached one of the size is compared whole.
    shape.pixels.back() = seed;
    return shape;
}

void fakePointer(benchmark::State& state) {
    const int cached = static_cast<int>(state.range(0));
    const int side = static_cast<int>(state.range(1));
    auto source = std::make_shared<platform::FakeCursorSource>();
    CursorCapturer::cleanCursorCache();
    CursorCapturer::install(source);
    {
        VeskCursor cursor;
        for (int i = 0; i < cached; ++i) {
            source->show(shapeOf(side, i));
            cursor.getActiveCursor();
        }
        // The shape shown now is one of the middle ones.
        source->show(shapeOf(side, cached / 2));
        for (auto _ : state)
            benchmark::DoNotOptimize(cursor.getActiveCursor());
    }
    CursorCapturer::cleanCursorCache();
    ICursorCapturer::setFactory(nullptr);
}
BENCHMARK(fakePointer)
    ->ArgNames({"cached", "side"})
    ->ArgsProduct({{1, 20, 100}, {32, 64}})
    ->Unit(benchmark::kMicrosecond);

bool haveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") && *std::getenv("DISPLAY"))
        return true;
    state.SkipWithError("no X display");
    return false;
}

// An unchanged pointer on the X display: the change notices say so, and the id comes from the
// last lookup.
void xfixesUnchanged(benchmark::State& state) {
    if (!haveDisplay(state))
        return;
    CursorCapturer::cleanCursorCache();
    CursorCapturer::install();
    {
        VeskCursor cursor;
        cursor.getActiveCursor();
        for (auto _ : state)
            benchmark::DoNotOptimize(cursor.getActiveCursor());
    }
    CursorCapturer::cleanCursorCache();
    ICursorCapturer::setFactory(nullptr);
}
BENCHMARK(xfixesUnchanged)->Unit(benchmark::kMicrosecond);

// What the notices spare: one whole read of the shape from the server.
void xfixesRead(benchmark::State& state) {
    if (!haveDisplay(state))
        return;
    auto source = platform::CursorSource::x11();
    platform::CursorSource::Shape shape;
    for (auto _ : state)
        benchmark::DoNotOptimize(source->read(shape));
    state.counters["side"] = shape.width;
}
BENCHMARK(xfixesRead)->Unit(benchmark::kMicrosecond);

}  // namespace
