// Box-grid screen codec on synthetic desktops drawn with QPainter, at 1920x1080 and 3840x2160:
// ms per frame (the time column: one frame per iteration) to encode and decode and bytes per frame
// for an unchanged screen, a whole first screen, a typing/scrolling step (about 5 % of the boxes)
// and a changing photo area. zlib level 1 of the raw frame and libjpeg-turbo of the whole frame
// (the boxes' quantisation, 4:4:4) run on the same input as references for size and time.

#include <benchmark/benchmark.h>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

#include "codec/griddecoder.h"
#include "codec/gridencoder.h"
#include "codec/gridstream.h"
#include "codec/jpegtables.h"
#include "codec/videoframe.h"

// Allocation count, to show that encoding allocates nothing per frame once warmed up. Sanitizer
// builds keep their own allocator (GCC says so with __SANITIZE_ADDRESS__, clang with a feature).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRID_UNDER_ASAN
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(GRID_UNDER_ASAN)
// With a sanitizer the allocator is left alone, so allocationsNow reads 0 and BM_Encode leaves out
// its allocs_per_frame counter.
#define GRID_COUNT_ALLOCATIONS 0
// The offscreen platform plugin leaves its screen objects behind when the application ends.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer reads this string as its default suppressions, one pattern per line; a leak
    // whose stack matches any of them is not reported.
    return "leak:libqoffscreen.so\nleak:QPlatformScreen::QPlatformScreen\nleak:QScreen::QScreen\n";
}
#else
// Without a sanitizer, malloc, calloc and realloc are replaced for the whole process: each call
// bumps the counter and forwards to glibc's own __libc_ entry points. So the count covers Qt, zlib
// and libjpeg as well as the codec, and free needs no hook because only calls are counted.
#define GRID_COUNT_ALLOCATIONS 1
#include <atomic>
// Relaxed ordering suffices: the counter is only read as a running total, never used to order
// other memory.
static std::atomic<long> g_allocations{0};
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
// Every call counts once, whatever its size, including size 0.
extern "C" void* malloc(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t n, size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
// A realloc counts even when it shrinks the block or p is null.
extern "C" void* realloc(void* p, size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
#endif

namespace {

// The total so far; callers subtract two readings taken around the timed loop, so the difference
// stays 0 under a sanitizer.
long allocationsNow() {
#if GRID_COUNT_ALLOCATIONS
    return g_allocations.load(std::memory_order_relaxed);
#else
    return 0;
#endif
}

// ---- synthetic screens ----

// A photo-like area: smooth shapes with fine texture, shifted by `phase` between video frames.
void drawPhoto(QImage& image, const QRect& area, int phase) {
    // QRect's right() and bottom() are inclusive (left + width - 1), hence <=. One step of phase
    // moves u by 3/width and v by 1/height and reseeds the grain, so nearly every pixel of the
    // area changes between phase 0 and 1.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double u = (x - area.left() + phase * 3) / double(area.width());
            const double v = (y - area.top() + phase) / double(area.height());
            // The grain lies in -8..8: the remainder mod 17 is 0..16, minus 8.
            const int grain = int((x * 7919u + y * 104729u + phase * 31u) % 17u) - 8;
            const int r = int(128 + 90 * std::sin(6.0 * u + 2.0 * v)) + grain;
            const int g = int(110 + 80 * std::sin(4.0 * v - 3.0 * u + 1.0)) + grain;
            const int b = int(100 + 70 * std::cos(5.0 * u * v + 0.5)) + grain;
            line[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
}

struct Layout {
    QRect editorText; // the area a typing or scrolling step repaints
    QRect photo;      // the area a video repaints
};

// Only the width scales, so the 3840 x 2160 layout is the 1920 one doubled: the editor text
// becomes (280, 520, 1280, 320).
Layout layoutFor(int width, int height) {
    const double s = width / 1920.0;
    auto r = [s](int x, int y, int w, int h) {
        return QRect(int(x * s), int(y * s), int(w * s), int(h * s));
    };
    (void)height;
    // About 5 % of the boxes: 640 by 160 pixels of 1920 by 1080 are 400 of 8160 boxes.
    return {r(140, 260, 640, 160), r(1080, 200, 640, 360)};
}

// The white fill and the clip keep every line inside the area, and two extra lines cover a partly
// visible last line. Line i shows the text of number i + scroll, so scroll 1 moves each line up by
// one and changes the whole area.
void drawEditorText(QPainter& painter, const QRect& area, int scroll, double s) {
    painter.fillRect(area, QColor(255, 255, 255));
    painter.setPen(QColor(30, 30, 30));
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(int(13 * s));
    painter.setFont(font);
    painter.setClipRect(area);
    const int lineHeight = int(16 * s);
    for (int i = 0; i < area.height() / lineHeight + 2; ++i) {
        const int n = i + scroll;
        const QString text = QStringLiteral("%1  for (int box = %2; box < count; ++box) "
                                            "encodeBox(boxes[box], palette); // step %3")
                                 .arg(n, 4)
                                 .arg(n * 7 % 13)
                                 .arg(n * 31 % 97);
        // The y coordinate is the text baseline: line i sits on top + (i + 1) * lineHeight.
        painter.drawText(area.left() + int(4 * s), area.top() + (i + 1) * lineHeight, text);
    }
    // Later drawing in drawDesktop must not stay clipped to this area.
    painter.setClipping(false);
}

// variant: which text scroll and which photo phase the screen shows.
QImage drawDesktop(int width, int height, int scroll, int phase) {
    // s maps the 1920-wide design onto the real width: at 3840, r(30, 30, 48, 48) becomes (60, 60,
    // 96, 96).
    const double s = width / 1920.0;
    auto r = [s](int x, int y, int w, int h) {
        return QRect(int(x * s), int(y * s), int(w * s), int(h * s));
    };
    // RGB32 stores one 32-bit pixel per column, the form toFrame copies unchanged.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient wallpaper(0, 0, width, height);
    wallpaper.setColorAt(0, QColor(20, 50, 100));
    wallpaper.setColorAt(1, QColor(90, 150, 210));
    painter.fillRect(image.rect(), wallpaper);

    // Desktop icons with labels.
    QFont label(QStringLiteral("DejaVu Sans"));
    label.setPixelSize(int(12 * s));
    painter.setFont(label);
    for (int i = 0; i < 8; ++i) {
        const QRect icon = r(30, 30 + i * 100, 48, 48);
        QRadialGradient shine(icon.center(), icon.width());
        shine.setColorAt(0, QColor::fromHsv(i * 40, 160, 250));
        shine.setColorAt(1, QColor::fromHsv(i * 40, 220, 140));
        painter.setBrush(shine);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(icon, 8 * s, 8 * s);
        painter.setPen(Qt::white);
        painter.drawText(r(10, 82 + i * 100, 88, 16), Qt::AlignCenter,
                         QStringLiteral("Item %1").arg(i + 1));
    }

    // An editor window.
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(QColor(236, 236, 236));
    painter.drawRect(r(120, 120, 900, 760));
    painter.fillRect(r(121, 121, 899, 28), QColor(60, 90, 150));
    painter.setPen(Qt::white);
    painter.drawText(r(130, 121, 600, 28), Qt::AlignVCenter, QStringLiteral("gridencoder.cpp"));
    // The editor text is drawn three times, but only layout.editorText takes scroll, so the typed
    // screen differs from the base one only inside that area.
    const Layout layout = layoutFor(width, height);
    drawEditorText(painter, r(140, 170, 860, 80), 0, s);
    drawEditorText(painter, layout.editorText, scroll, s);
    drawEditorText(painter, r(140, 430, 860, 430), 40, s);

    // A browser window with a photo.
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRect(r(1060, 140, 680, 700));
    painter.fillRect(r(1061, 141, 679, 28), QColor(200, 200, 210));
    painter.setPen(QColor(40, 40, 40));
    painter.setFont(label);
    for (int i = 0; i < 12; ++i)
        painter.drawText(r(1080, 580 + i * 20, 640, 18), Qt::AlignLeft,
                         QStringLiteral("Caption line %1 with some words under the photo").arg(i));

    // Taskbar.
    painter.fillRect(r(0, 1040, 1920, 40), QColor(30, 30, 34));
    for (int i = 0; i < 6; ++i)
        painter.fillRect(r(60 + i * 56, 1046, 44, 28), QColor::fromHsv(i * 50, 120, 200));
    // The painter ends before drawPhoto writes through scanLine directly; the photo lands inside
    // the browser window, above its captions, which start at y 580.
    painter.end();
    drawPhoto(image, layout.photo, phase);
    return image;
}

// Rows are copied one at a time because a QImage line may be longer than width * 4 bytes, while
// the frame keeps its rows packed.
void toFrame(const QImage& image, VideoFrame& frame) {
    frame.pixels.setCount(image.width() * image.height());
    frame.width = image.width();
    frame.height = image.height();
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(frame.pixels.items + y * image.width(), image.constScanLine(y),
                    size_t(image.width()) * 4);
}

struct Screens {
    QImage base, typed, video;
    VideoFrame baseFrame, typedFrame, videoFrame;
};

// Screens are cached by width alone, so each resolution is drawn once and shared by every
// benchmark; the height of the first call is the one kept. unique_ptr keeps each Screens at a
// fixed address, so returned references stay valid.
Screens& screensFor(int width, int height) {
    static std::map<int, std::unique_ptr<Screens>> cache;
    auto& slot = cache[width];
    if (!slot) {
        slot = std::make_unique<Screens>();
        slot->base = drawDesktop(width, height, 0, 0);
        slot->typed = drawDesktop(width, height, 1, 0); // text scrolled by one line
        slot->video = drawDesktop(width, height, 0, 1); // the next video frame
        toFrame(slot->base, slot->baseFrame);
        toFrame(slot->typed, slot->typedFrame);
        toFrame(slot->video, slot->videoFrame);
    }
    return *slot;
}

// ---- the codec under test ----

struct Collector : IEncoder::IEventListener {
    // Holds the bytes of the last encode only, and only when keep is set.
    std::vector<unsigned char> stream;
    size_t bytes = 0;
    bool keep = false;
    void onEncodingStart() override {
        // bytes restarts at every encode, so after encode() it holds that frame's size.
        bytes = 0;
        if (keep)
            stream.clear();
    }
    void onDataEncoded(unsigned char* data, int length) override { take(data, length); }
    void onEncodingEnd(unsigned char* data, int length) override { take(data, length); }
    void take(unsigned char* data, int length) {
        bytes += size_t(length);
        if (keep)
            stream.insert(stream.end(), data, data + length);
    }
};

struct Viewer : IDecoderListener {
    VideoFrame screen;
    void onScreenDimension(int width, int height) override {
        screen.pixels.setCount(width * height);
        screen.width = width;
        screen.height = height;
    }
    // Box pixels are read with a row stride of 16, and w pixels of each row go to (x, y + row) on
    // the screen.
    void onBoxDecoded(VideoFrame* box, int x, int y, int w, int h) override {
        for (int row = 0; row < h; ++row)
            std::memcpy(screen.pixels.items + (y + row) * screen.width + x,
                        box->pixels.items + row * 16, size_t(w) * 4);
    }
    void onDecodePassCompleted() override {}
    void onDecodeCompleted() override {}
};

// The order matches kScenarioNames and the Unchanged..Video loop in registerAll.
enum Scenario { Unchanged, FirstScreen, Typing, Video };
const char* const kScenarioNames[] = {"unchanged", "first_screen", "typing_5pct", "video_area"};

// The frames a scenario alternates between, and whether each encode is a whole screen.
void framesOf(Screens& screens, Scenario scenario, VideoFrame*& a, VideoFrame*& b) {
    // Unchanged and FirstScreen both alternate base with itself; FirstScreen differs only in
    // encoding whole screens.
    a = &screens.baseFrame;
    b = scenario == Typing  ? &screens.typedFrame
        : scenario == Video ? &screens.videoFrame
                            : &screens.baseFrame;
}

// Clearing the screen map to opaque black makes the encoder see every box as changed, so it
// encodes the whole screen. Output reaches the listener; the array argument is discarded.
void encodeFrame(GridEncoder& encoder, VideoFrame& frame, bool whole) {
    Array<unsigned char, int> unused;
    if (whole)
        encoder.getScreenMap().clear(0xFF000000u);
    encoder.encode(&frame, 0, 0, frame.width, frame.height, unused);
}

// An encoder whose map holds frame `a` after warming up, so its buffers have reached their size.
struct Encoding {
    VideoFrame* a = nullptr;
    VideoFrame* b = nullptr;
    GridEncoder encoder;
    Collector collector;
    bool whole;

    // The constructor encodes a whole frame a, so the map holds a before any measured encode.
    Encoding(int width, int height, Scenario scenario, bool keep) : whole(scenario == FirstScreen) {
        framesOf(screensFor(width, height), scenario, a, b);
        collector.keep = keep;
        encoder.setEventListener(&collector);
        encoder.setScreenDimension(width, height);
        encodeFrame(encoder, *a, true);
    }
};

void BM_Encode(benchmark::State& state, int width, int height, Scenario scenario) {
    Encoding e(width, height, scenario, false);
    // These two untimed encodes, a to b and back, let the buffers grow to their size before the
    // allocation count starts.
    encodeFrame(e.encoder, *e.b, e.whole);
    encodeFrame(e.encoder, *e.a, e.whole);
    size_t bytes = 0;
    long frames = 0;
    const long allocationsBefore = allocationsNow();
    for (auto _ : state) {
        // Iterations alternate b, a, b, ..., so each encode is the step from the other frame; in
        // Unchanged both are the same frame.
        VideoFrame* frame = frames % 2 == 0 ? e.b : e.a;
        encodeFrame(e.encoder, *frame, e.whole);
        bytes += e.collector.bytes;
        ++frames;
    }
    const long allocations = allocationsNow() - allocationsBefore;
    state.counters["bytes_per_frame"] = double(bytes) / double(frames);
    if (GRID_COUNT_ALLOCATIONS)
        state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}

void BM_Decode(benchmark::State& state, int width, int height, Scenario scenario) {
    Encoding e(width, height, scenario, true);
    // The constructor's whole-screen stream of a, kept because keep is true.
    const std::vector<unsigned char> first = e.collector.stream;
    encodeFrame(e.encoder, *e.b, e.whole);
    // The stream of the step from a to b.
    const std::vector<unsigned char> step = e.collector.stream;

    GridDecoder decoder;
    Viewer viewer;
    decoder.setListener(&viewer);
    unsigned char record[GridStream::ScreenInfo::kSize];
    // The decoder takes the encoder's scale, so boxes come back at the encoded size.
    GridStream::ScreenInfo{width, height, e.encoder.getScale(), 100}.write(record);
    decoder.decodeScreen(record, sizeof record);
    // After the first stream the viewer shows a; each iteration then decodes the same step again.
    decoder.decode(first.data(), int(first.size()));
    for (auto _ : state)
        decoder.decode(step.data(), int(step.size()));
    state.counters["bytes_per_frame"] = double(step.size());
}

// ---- references ----

void BM_Zlib1(benchmark::State& state, int width, int height) {
    Screens& screens = screensFor(width, height);
    // The raw frame is 4 bytes per pixel: 8,294,400 bytes at 1920 x 1080.
    const uLong raw = uLong(width) * uLong(height) * 4;
    // compressBound is zlib's worst case, so compress2 never runs short of room.
    std::vector<Bytef> out(compressBound(raw));
    uLongf size = 0;
    for (auto _ : state) {
        // compress2 reads size as room in the buffer and writes back the packed length, so it is
        // reset before every call.
        size = uLongf(out.size());
        compress2(out.data(), &size, reinterpret_cast<const Bytef*>(screens.baseFrame.pixels.items),
                  raw, 1);
    }
    state.counters["bytes_per_frame"] = double(size);
}

void BM_LibjpegTurbo(benchmark::State& state, int width, int height) {
    Screens& screens = screensFor(width, height);
    unsigned long size = 0;
    for (auto _ : state) {
        // All of libjpeg's setup and teardown lies inside the timed loop.
        jpeg_compress_struct cinfo;
        jpeg_error_mgr jerr;
        cinfo.err = jpeg_std_error(&jerr);
        jpeg_create_compress(&cinfo);
        unsigned char* out = nullptr;
        size = 0;
        jpeg_mem_dest(&cinfo, &out, &size);
        cinfo.image_width = JDIMENSION(width);
        cinfo.image_height = JDIMENSION(height);
        cinfo.input_components = 4;
        // BGRX is RGB32's byte order in memory on a little-endian machine, so rows go in without
        // conversion.
        cinfo.in_color_space = JCS_EXT_BGRX;
        jpeg_set_defaults(&cinfo);
        // The reference takes its scale from the codec's own tables at quality 90.
        jpeg_set_linear_quality(&cinfo, JPEGTables::scaleForQuality(90), TRUE);
        // Sampling factor 1 for every component leaves chroma at full resolution: 4:4:4.
        for (int c = 0; c < cinfo.num_components; ++c) {
            cinfo.comp_info[c].h_samp_factor = 1;
            cinfo.comp_info[c].v_samp_factor = 1;
        }
        jpeg_start_compress(&cinfo, TRUE);
        while (cinfo.next_scanline < cinfo.image_height) {
            // libjpeg takes non-const rows but only reads them.
            JSAMPROW row =
                const_cast<JSAMPROW>(screens.base.constScanLine(int(cinfo.next_scanline)));
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
        jpeg_destroy_compress(&cinfo);
        // jpeg_mem_dest allocated out; size keeps the last frame's length for the counter.
        std::free(out);
    }
    state.counters["bytes_per_frame"] = double(size);
}

// Two resolutions, each with 4 scenarios encoded and decoded plus 2 references: 20 benchmarks,
// named as grid_encode/1920x1080/typing_5pct. The lambdas capture by value because they run after
// this loop is gone.
void registerAll() {
    const int sizes[][2] = {{1920, 1080}, {3840, 2160}};
    for (const auto& size : sizes) {
        const int w = size[0];
        const int h = size[1];
        const std::string res = std::to_string(w) + "x" + std::to_string(h);
        for (int s = Unchanged; s <= Video; ++s) {
            const auto scenario = Scenario(s);
            benchmark::RegisterBenchmark(
                ("grid_encode/" + res + "/" + kScenarioNames[s]).c_str(),
                [=](benchmark::State& st) { BM_Encode(st, w, h, scenario); })
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(
                ("grid_decode/" + res + "/" + kScenarioNames[s]).c_str(),
                [=](benchmark::State& st) { BM_Decode(st, w, h, scenario); })
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("reference_zlib1/" + res).c_str(), [=](benchmark::State& st) {
            BM_Zlib1(st, w, h);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("reference_libjpeg_turbo_444/" + res).c_str(),
                                     [=](benchmark::State& st) { BM_LibjpegTurbo(st, w, h); })
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Fonts for QPainter text need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication takes argc by reference and removes Qt's own options, so the benchmark
    // library parses what remains.
    QGuiApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
