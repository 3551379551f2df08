// The viewer window's hot paths: a 1920x1080 bitmap copied into the window's pixmap, the smooth
// scale to 1280x720 that fit mode adds, and boxes written through onBoxDecoded with the screen
// lock held for each copy only.
#include "tests/support/viewerfixture.h"

#include <QApplication>

#include "bench/widgetbench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A window in the given mode with a drawn 1920x1080 picture in its bitmap.
struct Window {
    viewertest::StandaloneViewer viewer;
    Window(int w, int h, bool fit) {
        viewer.resize(w, h);
        viewer.setWindowState(Qt::WindowFullScreen);  // zoom keeps the size
        VideoFrame picture;
        viewertest::drawTestPicture(picture, 1920, 1080);
        viewer.onScreenDimension(1920, 1080);
        viewer.onBoxDecoded(&picture, 0, 0, 1920, 1080);
        viewer.onUpdateBitmap();
        viewer.zoom(fit, -1, -1);
    }
};

void BM_BitmapToPixmap(benchmark::State& state) {
    Window window(1280, 720, false);
    for (auto _ : state) {
        window.viewer.onUpdateBitmap();
        benchmark::DoNotOptimize(window.viewer.screenPixmap().cacheKey());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1920 * 1080 * 4);
}

void BM_SmoothScaleFit1280x720(benchmark::State& state) {
    Window window(1280, 720, true);
    if (window.viewer.stretchedSize() != QSize(1280, 720))
        state.SkipWithError("not stretched to 1280x720");
    for (auto _ : state) {
        window.viewer.onUpdateStretchedBitmap();
        benchmark::DoNotOptimize(window.viewer.stretchedPixmap().cacheKey());
    }
}

void BM_BoxesThroughOnBoxDecoded(benchmark::State& state) {
    viewertest::StandaloneViewer viewer;
    viewer.onScreenDimension(1920, 1080);
    VideoFrame box;
    box.pixels.setCount(16 * 16);
    box.width = box.height = 16;
    box.clear(0xFF336699u);
    int64_t boxes = 0;
    for (auto _ : state) {
        for (int y = 0; y < 1080; y += 16)
            for (int x = 0; x < 1920; x += 16) {
                viewer.onBoxDecoded(&box, x, y, 16, 16);
                ++boxes;
            }
    }
    state.SetItemsProcessed(boxes);
}

BENCHMARK(BM_BitmapToPixmap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothScaleFit1280x720)->Unit(benchmark::kMillisecond);
// items_per_second is boxes per second; one iteration is a whole 1920x1080 screen of boxes.
BENCHMARK(BM_BoxesThroughOnBoxDecoded)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
