// The presenter filters every captured frame before it is encoded: the whiteboard drawing taken
// from the GUI thread's hand-over and painted over the frame at opacity 0.85, then the colour depth
// of the picture quality. Figures are milliseconds per 1920 x 1080 frame; drawn_pixels is how many
// pixels of the drawing are not transparent.
//
// - quality 4 without a drawing, quality 3 with one and quality 0: the steady cases;
// - a drawing over the whole screen: the worst a drawing can cost;
// - a new drawing every frame: the cost while the presenter is drawing (each change of the
//   drawing is prepared once, on the first frame that sees it);
// - at 1920 x 1080, 2560 x 1440 and 3840 x 2160, with median and p99 over repetitions: the
//   welcome page with its count-down dots, the back monitor's reduction of a frame to its
//   preview, and the whole filter with both (welcome page, drawing, colour depth, preview);
//   new_calls_per_frame counts operator new per frame and halving_buffer_growths how often the
//   reduction's buffers grew over the run (they are kept, so 0 after the first frame).
#include "bench/smoke.h"
#include "app/sessionevents/screenfilter.h"
#include "app/sessionevents/whiteboardimageslot.h"
#include "codec/videoframe.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/session/sharedscreen/welcomeinfo.h"

#include <QDir>
#include <QTemporaryDir>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "bench/countingnew.h"
#include "bench/screenpixels.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The frame benchmarks' screen.
void fillScreen(VideoFrame& frame) {
    frame.ensureSize(kWidth, kHeight, 0);
    const std::vector<unsigned int> screen = benchscreen::screenLikePixels(kWidth, kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i)
        frame.pixels[i] = screen[static_cast<size_t>(i)];
}

// What a presenter draws while explaining a screen: freehand strokes, a frame around something,
// a circle, an arrow and a translucent highlight.
QImage annotations(int variant = 0) {
    QImage drawing(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(230, 30, 30), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int stroke = 0; stroke < 6; ++stroke) {
        QPainterPath path(QPointF(150 + stroke * 260, 200 + variant % 7));
        for (int step = 1; step < 40; ++step)
            path.lineTo(150 + stroke * 260 + step * 5, 200 + (step % 2 ? 30 : -30) + stroke * 120);
        painter.drawPath(path);
    }
    painter.setPen(QPen(QColor(20, 90, 230), 5));
    painter.drawRect(300, 300, 800, 400);
    painter.drawEllipse(1300, 500, 300, 300);
    painter.drawLine(1200, 900, 1500, 650);
    painter.fillRect(QRect(200, 820, 600, 90), QColor(255, 240, 0, 110));
    return drawing;
}

QImage wholeScreen() {
    QImage drawing(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(QColor(40, 200, 90, 90));
    return drawing;
}

int drawnPixels(const QImage& drawing) {
    int n = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        for (int x = 0; x < drawing.width(); ++x)
            n += qAlpha(line[x]) != 0;
    }
    return n;
}

// One frame as the listener filters it: the drawing taken from the hand-over, painted, reduced.
void filterFrames(benchmark::State& state, int quality, const QImage& drawing) {
    VideoFrame frame;
    fillScreen(frame);
    WhiteboardImageSlot slot;
    slot.set(drawing);
    ScreenFilter filter;
    Array<QRect, int> changed;
    for (auto _ : state) {
        changed.clear();
        QImage current;
        slot.get(current);
        filter.paintDrawing(&frame, current, QPoint());
        filter.reduce(&frame, changed, quality);
        benchmark::ClobberMemory();
    }
    state.counters["drawn_pixels"] = drawing.isNull() ? 0 : drawnPixels(drawing);
}

void quality4WithoutDrawing(benchmark::State& state) {
    filterFrames(state, 4, QImage());
}
void quality3WithDrawing(benchmark::State& state) {
    filterFrames(state, 3, annotations());
}
void quality0WithoutDrawing(benchmark::State& state) {
    filterFrames(state, 0, QImage());
}
void quality0WithDrawing(benchmark::State& state) {
    filterFrames(state, 0, annotations());
}
void quality3WholeScreenDrawing(benchmark::State& state) {
    filterFrames(state, 3, wholeScreen());
}

// The GUI thread hands over a changed drawing before every frame.
void quality3NewDrawingEachFrame(benchmark::State& state) {
    VideoFrame frame;
    fillScreen(frame);
    const QImage drawings[2] = {annotations(0), annotations(1)};
    WhiteboardImageSlot slot;
    ScreenFilter filter;
    Array<QRect, int> changed;
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh image each time, as each change of the drawing is.
        QImage changedDrawing = drawings[next++ % 2].copy();
        slot.set(changedDrawing);
        state.ResumeTiming();
        changed.clear();
        QImage current;
        slot.get(current);
        filter.paintDrawing(&frame, current, QPoint());
        filter.reduce(&frame, changed, 3);
        benchmark::ClobberMemory();
    }
    state.counters["drawn_pixels"] = drawnPixels(drawings[0]);
}

// ---- The welcome page and the back monitor, at three screen sizes ----

void fillScreen(VideoFrame& frame, int w, int h) {
    frame.ensureSize(w, h, 0);
    const std::vector<unsigned int> screen = benchscreen::screenLikePixels(w, h);
    std::copy(screen.begin(), screen.end(), frame.pixels.items);
}

// A welcome picture of a third of the screen, counting down 60 seconds (60 dots), on a clock
// that stands still.
struct Welcome {
    QTemporaryDir folder;
    WelcomeInfo info;
    Welcome(int w, int h) {
        QImage picture(w / 3, h / 3, QImage::Format_RGB32);
        picture.fill(QColor(0x2e, 0x5b, 0x94));
        const QString path = QDir(folder.path()).filePath(QStringLiteral("welcome.png"));
        picture.save(path);
        info.setClock([] { return 1000LL; });
        info.setImage(path);
        info.setTimeToShow(60);
        info.initialize();
    }
};

double p99(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(sorted.size() * 0.99))];
}

void perFrame(benchmark::State& state, long long newsBefore) {
    state.counters["new_calls_per_frame"] = benchmark::Counter(
        double(benchalloc::newCalls.load() - newsBefore) / double(std::max<int64_t>(state.iterations(), 1)));
}

void welcomeCover(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    VideoFrame frame;
    fillScreen(frame, w, h);
    Welcome welcome(w, h);
    const long long before = benchalloc::newCalls.load();
    for (auto _ : state) {
        welcome.info.coverScreen(&frame, true);
        benchmark::ClobberMemory();
    }
    perFrame(state, before);
}

// The preview the presenter's back monitor shows: 15.625 % of the screen's width, less its box.
void backMonitorReduction(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    VideoFrame frame;
    fillScreen(frame, w, h);
    const int targetWidth = w * 100 / 640 - 2;
    const int targetHeight = (w * 100 / 640) * 100 / (w * 100 / h) - 2;
    PreviewReducer reducer;
    reducer.reduce(frame, targetWidth, targetHeight);
    const int growthsBefore = reducer.bufferGrowths();
    const long long before = benchalloc::newCalls.load();
    for (auto _ : state) {
        QImage preview = reducer.reduce(frame, targetWidth, targetHeight);
        benchmark::DoNotOptimize(preview.constBits());
    }
    perFrame(state, before);
    state.counters["halving_buffer_growths"] = reducer.bufferGrowths() - growthsBefore;
}

void wholeFilterWithBoth(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    VideoFrame screen;
    fillScreen(screen, w, h);
    VideoFrame frame = screen;
    Welcome welcome(w, h);
    const QImage drawing = annotations().scaled(w, h);
    ScreenFilter filter;
    Array<QRect, int> changed;
    PreviewReducer reducer;
    const int targetWidth = w * 100 / 640 - 2;
    const int targetHeight = (w * 100 / 640) * 100 / (w * 100 / h) - 2;
    reducer.reduce(frame, targetWidth, targetHeight);
    filter.paintDrawing(&frame, drawing, QPoint());
    const int growthsBefore = reducer.bufferGrowths();
    const long long before = benchalloc::newCalls.load();
    for (auto _ : state) {
        changed.clear();
        welcome.info.coverScreen(&frame, true);
        changed.append(QRect(0, 0, w, h));
        filter.paintDrawing(&frame, drawing, QPoint());
        filter.reduce(&frame, changed, 3);
        QImage preview = reducer.reduce(frame, targetWidth, targetHeight);
        benchmark::DoNotOptimize(preview.constBits());
    }
    perFrame(state, before);
    state.counters["halving_buffer_growths"] = reducer.bufferGrowths() - growthsBefore;
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({1920, 1080})->Args({2560, 1440})->Args({3840, 2160});
    b->Repetitions(benchRepeats(5))->ReportAggregatesOnly(true)->ComputeStatistics("p99", p99);
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(welcomeCover)->Name("screen_filter/welcome_cover")->Apply(sizes);
BENCHMARK(backMonitorReduction)->Name("screen_filter/back_monitor_reduction")->Apply(sizes);
BENCHMARK(wholeFilterWithBoth)->Name("screen_filter/whole_filter_welcome_and_preview")->Apply(sizes);
BENCHMARK(quality4WithoutDrawing)->Name("screen_filter/quality4_no_drawing")->Unit(benchmark::kMillisecond);
BENCHMARK(quality3WithDrawing)->Name("screen_filter/quality3_drawing")->Unit(benchmark::kMillisecond);
BENCHMARK(quality0WithoutDrawing)->Name("screen_filter/quality0_no_drawing")->Unit(benchmark::kMillisecond);
BENCHMARK(quality0WithDrawing)->Name("screen_filter/quality0_drawing")->Unit(benchmark::kMillisecond);
BENCHMARK(quality3WholeScreenDrawing)
    ->Name("screen_filter/quality3_whole_screen_drawing")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(quality3NewDrawingEachFrame)
    ->Name("screen_filter/quality3_new_drawing_each_frame")
    ->Unit(benchmark::kMillisecond);
