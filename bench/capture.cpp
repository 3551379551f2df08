// Milliseconds per 1920x1080 grab from the X server, through shared memory and through plain
// image requests, each including the row copy and masking into frame pixels. Needs a display
// (an Xvfb started with "-screen 0 1920x1080x24" gives comparable figures); without one it says
// so and does nothing.
#include "platform/x11screengrabber.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void grab(benchmark::State& state, bool sharedMemory) {
    platform::X11ScreenGrabber grabber;
    grabber.setSharedMemoryAllowed(sharedMemory);
    if (!grabber.initialize()) {
        state.SkipWithError("no display");
        return;
    }
    if (grabber.isUsingSharedMemory() != sharedMemory) {
        state.SkipWithError("the server offers no MIT-SHM");
        return;
    }
    const QRect rect(0, 0, 1920, 1080);
    std::vector<unsigned int> pixels(size_t(rect.width() * rect.height()));
    // The shared image is made by the first grab; only the steady state is measured.
    if (!grabber.grabDisplayRect(rect, pixels.data())) {
        state.SkipWithError("the screen is smaller than 1920x1080");
        return;
    }
    for (auto _ : state) {
        if (!grabber.grabDisplayRect(rect, pixels.data())) {
            state.SkipWithError("the screen is smaller than 1920x1080");
            return;
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * rect.width() * rect.height() * 4);
}

void BM_GrabXShm(benchmark::State& state) {
    grab(state, true);
}
void BM_GrabXGetImage(benchmark::State& state) {
    grab(state, false);
}
// Wall time: most of a grab's work happens in the X server's process. The Time column is the
// figure that matters, milliseconds per grab.
BENCHMARK(BM_GrabXShm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrabXGetImage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("bench_capture: no DISPLAY, nothing to measure\n");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
