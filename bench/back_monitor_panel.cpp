// The back monitor panel's live preview. On the capture thread each frame is reduced to the
// panel's 230-pixel width (exact halving while a half still exceeds the target, then a stretch)
// and handed over as one picture; on the GUI thread the picture becomes a pixmap and is shown.
// At 1920 x 1080, 2560 x 1440, 3840 x 2160 and 3840 x 1080 (two monitors side by side), median
// and p99 over repetitions:
// - panel_reduction: the capture thread's share per frame; new_bytes_per_frame is what operator
//   new hands out per frame and picture_bytes the one picture each frame crosses in (allocated
//   with malloc, so the operator new count does not see it);
// - panel_show: the GUI thread's share per picture.
#include "bench/smoke.h"
#include "bench/countingnew.h"
#include "bench/screenpixels.h"
#include "bench/widgetbench.h"
#include "codec/videoframe.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/sharedscreen/curtainservices.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

void fillScreen(VideoFrame& frame, int w, int h) {
    frame.ensureSize(w, h, 0);
    const std::vector<unsigned int> screen = benchscreen::screenLikePixels(w, h);
    std::copy(screen.begin(), screen.end(), frame.pixels.items);
}

double p99(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0
                          : sorted[std::min(sorted.size() - 1, size_t(sorted.size() * 0.99))];
}

// The hand-over keeps the last picture instead of posting it; the next frame frees it.
std::unique_ptr<QImage> handedOver;

void installHandOver() {
    CurtainServices services;
    services.postPreview = [](QImage* picture) { handedOver.reset(picture); };
    CurtainServices::install(services);
}

void panelReduction(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    VideoFrame frame;
    fillScreen(frame, w, h);
    installHandOver();
    ApplicationSelectionWidget widget(nullptr, nullptr);
    // The first frame sizes the halving buffers; every picture is taken as if shown at once.
    widget.onPreviewUpdated(&frame);
    widget.updatePreview(nullptr);
    const long long before = benchalloc::newBytes.load();
    for (auto _ : state) {
        widget.onPreviewUpdated(&frame);
        widget.updatePreview(nullptr);
        benchmark::DoNotOptimize(handedOver.get());
    }
    const double frames = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["new_bytes_per_frame"] = double(benchalloc::newBytes.load() - before) / frames;
    state.counters["picture_bytes"] = handedOver ? double(handedOver->sizeInBytes()) : 0.0;
    handedOver.reset();
    CurtainServices::install({});
}

void panelShow(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    VideoFrame frame;
    fillScreen(frame, w, h);
    installHandOver();
    ApplicationSelectionWidget widget(nullptr, nullptr);
    widget.onPreviewUpdated(&frame);
    const QImage picture = *handedOver;
    for (auto _ : state) {
        QPixmap pixmap = QPixmap::fromImage(picture);
        widget.updatePreview(&pixmap);
    }
    handedOver.reset();
    CurtainServices::install({});
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({1920, 1080})->Args({2560, 1440})->Args({3840, 2160})->Args({3840, 1080});
    b->Repetitions(benchRepeats(5))->ReportAggregatesOnly(true)->ComputeStatistics("p99", p99);
    b->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(panelReduction)->Name("back_monitor_panel/panel_reduction")->Apply(sizes);
BENCHMARK(panelShow)->Name("back_monitor_panel/panel_show")->Apply(sizes);

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
