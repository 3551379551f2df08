// Milliseconds from a screen pull to the last chunk of its answer queued on the session's screen
// channel, for a full 1920x1080 screen and for a small change, at zoom 100 and 50: the presenter's
// screen relay with a producer that hands out one desktop-like frame, no network (the queued
// packets are dropped after each answer). Also counts the objects made with new per answer after
// the first, and the packets per answer: the relay's own buffers (encoder output, zoom frame,
// screen-info record) are reused; what remains is one shared packet object per queued packet,
// since each crosses to the session thread.
#include "bench/screenpixels.h"
#include "codec/videoframe.h"
#include "platform/fakes/fakehotkeybackend.h"
#include "platform/fakes/fakeinputinjector.h"
#include "presenter/iscreenproducer.h"
#include "presenter/providercommunicator.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::atomic<long long> allocations{0};

// A frame that looks like a desktop: flat panels, a few gradients and text-like speckle.
VideoFrame desktopFrame(int width, int height) {
    VideoFrame frame;
    frame.ensureSize(width, height, 0);
    const std::vector<unsigned int> pixels = benchscreen::desktopLikePixels(width, height);
    std::memcpy(frame.pixels.items, pixels.data(), pixels.size() * sizeof(unsigned int));
    return frame;
}

class StillProducer : public IScreenProducer {
public:
    bool initialize(bool) override { return true; }
    void cleanup() override {}
    bool checkScreenResolution() override { return false; }
    void enableLayeredWindows(bool) override {}
    int getScreenWidth() override { return frame.width; }
    int getScreenHeight() override { return frame.height; }
    VideoFrame* captureScreen(Array<QRect, int>*, int) override { return &frame; }
    VideoFrame* getLastScreen() override { return &frame; }
    bool isExternalCapturerFailed() override { return false; }
    VideoFrame frame = desktopFrame(1920, 1080);
};

// Counts the packets the relay hands to the recorder.
class PacketCounter : public NullSessionRecorder {
public:
    bool onScreenData(const unsigned char*, int, unsigned short) override {
        ++count;
        return true;
    }
    std::atomic<long long> count{0};
};

// The click pointers of the control relay need a GUI application; an offscreen one will do.
bool ensureApplication() {
    static int argc = 1;
    static char name[] = "bench_screen_answer";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
    return true;
}

struct Presenter {
    Presenter() : ready(ensureApplication()), comm(std::make_unique<platform::FakeHotkeyBackend>(), desktop()) {
        session.setRecorder(&packets);
        comm.setScreenProducer(&producer);
        // The relay threads are not started: the benchmark answers on its own thread.
        comm.attachSession(&session);
    }
    static ProviderControlChannel::Desktop desktop() {
        ProviderControlChannel::Desktop d;
        d.injector = std::make_unique<platform::FakeInputInjector>();
        d.mapping = [](int x, int y) { return QPoint(x, y); };
        d.unmap = [](QPoint p) { return p; };
        d.pointer = [] { return QPoint(); };
        return d;
    }
    ~Presenter() { session.setRecorder(nullptr); }
    bool ready;
    PacketCounter packets;
    SessionCommunicator session;
    StillProducer producer;
    ProviderCommunicator comm;
};

void answer(benchmark::State& state, unsigned char pull, int zoom) {
    Presenter presenter;
    presenter.comm.setZoomPercent(zoom);
    ProviderScreenChannel& relay = presenter.comm.screenChannel();
    relay.answerPull(REQ_FULL_SCREEN, 1);
    presenter.session.screenChannel.emptySendQueue();
    unsigned char seq = 2;
    long long answers = 0;
    const long long before = allocations.load();
    const long long packetsBefore = presenter.packets.count.load();
    for (auto _ : state) {
        if (pull == REQ_SCREEN_UPDATES) {
            // A small change: a 64x64 patch that flips colour every answer.
            state.PauseTiming();
            VideoFrame& frame = presenter.producer.frame;
            VideoFrame::bar(frame.pixels.items, frame.width, frame.height, 600, 400, 663, 463,
                            (seq & 1) ? 0x00FF2020 : 0x002020FF);
            state.ResumeTiming();
        }
        relay.answerPull(pull, seq);
        seq = seq == 255 ? 1 : seq + 1;
        ++answers;
        state.PauseTiming();
        presenter.session.screenChannel.emptySendQueue();
        state.ResumeTiming();
    }
    // The time column is ms per answer.
    state.counters["news_per_answer"] =
        answers ? double(allocations.load() - before) / double(answers) : 0.0;
    state.counters["packets_per_answer"] =
        answers ? double(presenter.packets.count.load() - packetsBefore) / double(answers) : 0.0;
}

void BM_FullScreen_Zoom100(benchmark::State& state) { answer(state, REQ_FULL_SCREEN, 100); }
void BM_FullScreen_Zoom50(benchmark::State& state) { answer(state, REQ_FULL_SCREEN, 50); }
void BM_SmallChange_Zoom100(benchmark::State& state) { answer(state, REQ_SCREEN_UPDATES, 100); }
void BM_SmallChange_Zoom50(benchmark::State& state) { answer(state, REQ_SCREEN_UPDATES, 50); }

BENCHMARK(BM_FullScreen_Zoom100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreen_Zoom50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallChange_Zoom100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallChange_Zoom50)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
