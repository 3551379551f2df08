#pragma once
// Shared pieces of the presenter relay tests: a screen producer whose frames the test sets, a
// presenter listener that records its calls, and a presenter with a scripted viewer in one
// session of the loopback session server.

#include "codec/griddecoder.h"
#include "codec/idecoderlistener.h"
#include "codec/videoframe.h"
#include "platform/fakes/fakehotkeybackend.h"
#include "platform/fakes/fakeinputinjector.h"
#include "platform/fakes/fakepointerwatch.h"
#include "presenter/iprovidereventlistener.h"
#include "presenter/iscreenproducer.h"
#include "presenter/providercommunicator.h"
#include "viewer/controlevent.h"
#include "session/sessioncommands.h"
#include "tests/session/sessiontesting.h"
#include "tests/support/bytetext.h"
#include "tests/support/calllog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <mutex>
#include <vector>

// Hands out the frame the test set; a number of calls can be made to find no frame yet, as while
// the GUI thread has not grabbed.
class FakeProducer : public IScreenProducer {
public:
    void setFrame(const VideoFrame& picture) {
        std::lock_guard<std::mutex> lock(mutex);
        next = picture;
    }
    bool initialize(bool) override { return true; }
    void cleanup() override {}
    bool checkScreenResolution() override { return resolutionChanged.exchange(false); }
    void enableLayeredWindows(bool) override {}
    int getScreenWidth() override { return frame.width; }
    int getScreenHeight() override { return frame.height; }
    VideoFrame* captureScreen(Array<QRect, int>*, int) override {
        ++captures;
        if (pendingCalls > 0) {
            --pendingCalls;
            return nullptr;
        }
        if (neverReady)
            return nullptr;
        std::lock_guard<std::mutex> lock(mutex);
        frameCount = count.load();
        // A grab writes the producer's own frame, as the capturers do.
        frame.pixels.setCount(next.width * next.height);
        frame.width = next.width;
        frame.height = next.height;
        if (next.pixels.count > 0)
            std::memcpy(frame.pixels.items, next.pixels.items,
                        sizeof(unsigned int) * static_cast<size_t>(next.pixels.count));
        return &frame;
    }
    VideoFrame* getLastScreen() override { return &frame; }
    bool isExternalCapturerFailed() override { return externalFailed.load(); }
    bool watchesChanges() override { return watching.load(); }
    unsigned long long changeCount() override { return count.load(); }
    unsigned long long changeCountOfLastScreen() override { return frameCount.load(); }
    void setChangeListener(std::function<void()> callback) override {
        std::lock_guard<std::mutex> lock(listenerMutex);
        listener = std::move(callback);
    }
    // A change notice, as the X server's damage report would give it.
    void markChanged() {
        ++count;
        std::lock_guard<std::mutex> lock(listenerMutex);
        if (listener)
            listener();
    }

    VideoFrame frame;
    std::atomic<bool> watching{false};
    std::atomic<unsigned long long> count{0};
    std::atomic<unsigned long long> frameCount{0};
    std::atomic<bool> resolutionChanged{false};
    std::atomic<bool> externalFailed{false};
    std::atomic<bool> neverReady{false};
    std::atomic<int> pendingCalls{0};
    std::atomic<int> captures{0};

private:
    std::mutex mutex;
    VideoFrame next;
    std::mutex listenerMutex;
    std::function<void()> listener;
};

// Records the presenter callbacks (and the session events the tests look at) as lines.
class PresenterCallRecorder : public ProviderCommunicatorNullEventListener, public CallLog {
public:
    QList<QSharedPointer<QObject>> guiObjects() const {
        std::lock_guard<std::mutex> lock(mutex);
        return objects;
    }
    std::atomic<bool> vetoClicks{false};

    void onPauseResponseSent() override { add("onPauseResponseSent"); }
    void onRemoteControlStopped() override { add("onRemoteControlStopped"); }
    void onRequestRemoteControl(int id) override {
        add(QStringLiteral("onRequestRemoteControl %1").arg(id));
    }
    bool onFilterRemoteControlClicks(int x, int y) override {
        add(QStringLiteral("onFilterRemoteControlClicks %1 %2").arg(x).arg(y));
        return !vetoClicks.load();
    }
    void onPassGUIEvent(int kind, QSharedPointer<QObject> object) override {
        {
            std::lock_guard<std::mutex> lock(mutex);
            objects.append(object);
        }
        add(QStringLiteral("onPassGUIEvent %1").arg(kind));
    }
    void onAskBecomePresenter(int id, const QString& name, bool remote) override {
        add(QStringLiteral("onAskBecomePresenter %1 %2 %3").arg(id).arg(name).arg(remote));
    }
    void onReqStartPresenter() override { add("onReqStartPresenter"); }
    void onSysModuleMessage(int sender, unsigned char code, const unsigned char*, int length) override {
        add(QStringLiteral("onSysModuleMessage %1 %2 %3").arg(sender).arg(code).arg(length));
    }
    void onConnectionLost() override { add("onConnectionLost"); }

private:
    mutable std::mutex mutex;
    QList<QSharedPointer<QObject>> objects;
};

// Every packet the presenter's session records, per channel, in order.
class ChannelRecorder : public NullSessionRecorder {
public:
    bool onControlData(const unsigned char* data, int length, unsigned short) override {
        return keep(control, data, length);
    }
    bool onScreenData(const unsigned char* data, int length, unsigned short) override {
        return keep(screen, data, length);
    }
    QList<QByteArray> controlPackets() const {
        std::lock_guard<std::mutex> lock(mutex);
        return copyOf(control);
    }
    // The presenter's screen answers (233 to 238, and 241), without pings or received pulls.
    QList<QByteArray> screenPackets() const {
        std::lock_guard<std::mutex> lock(mutex);
        QList<QByteArray> answers;
        for (const QByteArray& packet : copyOf(screen))
            if ((static_cast<unsigned char>(packet[0]) >= RESP_SCREEN_INFO &&
                 static_cast<unsigned char>(packet[0]) <= RESP_SCREEN_PAUSE) ||
                static_cast<unsigned char>(packet[0]) == RESP_SCREEN_FLUSH)
                answers.append(packet);
        return answers;
    }

private:
    bool keep(QList<QByteArray>& list, const unsigned char* data, int length) {
        std::lock_guard<std::mutex> lock(mutex);
        list.append(QByteArray(reinterpret_cast<const char*>(data), length));
        return true;
    }
    static QList<QByteArray> copyOf(const QList<QByteArray>& list) {
        QList<QByteArray> copy;
        for (const QByteArray& bytes : list)
            copy.append(QByteArray(bytes.constData(), bytes.size()));
        return copy;
    }
    mutable std::mutex mutex;
    QList<QByteArray> control;
    QList<QByteArray> screen;
};

// Pixels of a decoded picture that differ from the frame in their colour bits (decoded pixels
// carry 0xFF on top); -1 for another size.
inline int rgbDifferences(const VideoFrame& picture, const VideoFrame& expected) {
    if (picture.width != expected.width || picture.height != expected.height)
        return -1;
    int n = 0;
    for (int i = 0; i < expected.pixels.count; ++i)
        if ((picture.pixels.items[i] & 0xFFFFFF) != (expected.pixels.items[i] & 0xFFFFFF))
            ++n;
    return n;
}

// The picture a viewer assembles from the answers, as the decoder draws it.
class DecodedPicture : public IDecoderListener {
public:
    DecodedPicture() { decoder.setListener(this); }
    // Feeds one answer packet ([code][seq] and its payload).
    void feed(const QByteArray& packet) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(packet.constData());
        const unsigned char code = bytes[0];
        if (code == RESP_SCREEN_INFO) {
            decoder.decodeScreen(bytes + 2, packet.size() - 2);
        } else if (code >= RESP_SCREEN_DATA_START && code <= RESP_SCREEN_DATA_END) {
            if (code == RESP_SCREEN_DATA_START)
                decoder.setStreaming(true);
            decoder.decode(bytes + 2, packet.size() - 2);
            if (code == RESP_SCREEN_DATA_START_END || code == RESP_SCREEN_DATA_END)
                decoder.setStreaming(false);
        }
    }
    void onScreenDimension(int w, int h) override { picture.ensureSize(w, h, 0); }
    void onBoxDecoded(VideoFrame* box, int x, int y, int w, int h) override {
        VideoFrame::copy(picture.pixels.items, picture.width, picture.height, box->pixels.items,
                         box->width, box->height, x, y, w, h, 0, 0);
    }
    void onDecodePassCompleted() override {}
    void onDecodeCompleted() override {}
    int differences(const VideoFrame& expected) const { return rgbDifferences(picture, expected); }
    GridDecoder decoder;
    VideoFrame picture;
};

// A picture of few colours per box (no box needs JPEG), so decoding gives it back exactly.
inline VideoFrame patternFrame(int width, int height, unsigned int seed = 0) {
    VideoFrame frame;
    frame.ensureSize(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned int shade = ((x * 7 + y * 13 + seed) / 3) % 12;
            frame.pixels.items[y * width + x] =
                ((shade * 20) << 16) | (((x / 16 + seed) * 40 & 0xFF) << 8) | ((y / 16) * 30 & 0xFF);
        }
    return frame;
}

// Solid 32 by 32 blocks: still one colour per box once scaled to half, so no box needs JPEG.
inline VideoFrame blockFrame(int width, int height, unsigned int seed = 0) {
    VideoFrame frame;
    frame.ensureSize(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.pixels.items[y * width + x] = ((x / 32 * 37 + y / 32 * 91 + seed) * 2654435761u) & 0xFFFFFF;
    return frame;
}

// Runs the GUI thread's event loop until `done` or `ms` have passed.
inline bool processEventsUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

// A batch of remote-control records: [24][count][records].
inline QByteArray remoteControlBatch(const std::vector<ControlEvent>& events) {
    QByteArray out =
        bytes({REQ_REMOTE_CONTROL_INFO, int(events.size() >> 8), int(events.size() & 0xFF)});
    for (const ControlEvent& event : events) {
        unsigned char record[ControlEvent::WireSize];
        event.toWire(record);
        out.append(reinterpret_cast<const char*>(record), ControlEvent::WireSize);
    }
    return out;
}

// A presenter (a session that created the loopback session, with its communicator attached) and
// a scripted viewer (a second session whose packets the test writes and reads).
struct PresenterRig {
    // With `desktopHotkeys` the hot keys are grabbed on the test's X display. With a `desktop`
    // monitor, the pictures come from it and the control relay maps through it (playback still
    // goes to the fake injector). With `watchPointer` the control relay hears of the pointer's
    // moves from `pointerWatch`, which the test tells of each.
    explicit PresenterRig(bool attach = true, bool desktopHotkeys = false,
                          IScreenProducer* desktop = nullptr, bool watchPointer = false)
        : comm(desktopHotkeys ? platform::HotkeyBackend::createX11()
                              : std::unique_ptr<platform::HotkeyBackend>(hotkeyBackend),
               makeDesktop(desktop != nullptr, watchPointer)) {
        if (desktopHotkeys) {
            delete hotkeyBackend;
            hotkeyBackend = nullptr;
        }
        presenter.create(server);
        ok = presenter.listener.waitFor("onSessionCreated") && presenter.bound(server);
        viewerId = viewer.joinBound(server);
        ok = ok && viewerId > 0;
        presenter.session.setRecorder(&recorder);
        comm.setListener(&listener);
        comm.setScreenProducer(desktop ? desktop : &producer);
        comm.controlChannel().start();
        comm.screenChannel().start();
        if (attach)
            comm.attachSession(&presenter.session);
    }
    ~PresenterRig() {
        comm.detachSession();
        comm.controlChannel().stop(true);
        comm.screenChannel().stop(true);
        presenter.session.setEventListener(&presenter.listener);
        presenter.session.setRecorder(nullptr);
    }
    // Playback goes to the fake injector; picture pixels are screen points shifted by `shift`
    // and the pointer stands at (pointerX, pointerY).
    ProviderControlChannel::Desktop makeDesktop(bool monitorMaps, bool watchPointer) {
        ProviderControlChannel::Desktop desktop;
        injector = new platform::FakeInputInjector;
        desktop.injector.reset(injector);
        desktop.pointer = [this] {
            ++pointerLooks;
            return QPoint(pointerX.load(), pointerY.load());
        };
        if (watchPointer) {
            pointerWatch = new platform::FakePointerWatch;
            desktop.watch.reset(pointerWatch);
        }
        if (monitorMaps)
            return desktop;
        desktop.mapping = [](int x, int y) { return QPoint(x, y); };
        desktop.unmap = [this](QPoint point) { return point - QPoint(shift, shift); };
        return desktop;
    }
    // A pull from the viewer, and its answer: every screen packet up to the one that ends it.
    QList<QByteArray> pull(unsigned char code, unsigned char seq, int ms = 60000) {
        viewer.queue(bytes({code, seq}), true);
        return answer(ms);
    }
    // With `pumpEvents` the GUI thread's event loop turns meanwhile, as the desktop monitor's
    // capture timer needs. The default limit is generous: a large screen's encoding on two
    // loaded cores can take many seconds.
    QList<QByteArray> answer(int ms = 60000, bool pumpEvents = false) {
        QList<QByteArray> packets;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            if (pumpEvents)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QSharedPointer<PData> packet;
            const int length = viewer.session.receiveScreen(packet);
            if (length <= 0)
                continue;
            const unsigned char code = packet->data.items[0];
            if (code < RESP_SCREEN_INFO || code > RESP_SCREEN_FLUSH)
                continue;
            packets.append(QByteArray(reinterpret_cast<const char*>(packet->data.items), length));
            if (code == RESP_SCREEN_DATA_START_END || code == RESP_SCREEN_DATA_END ||
                code == RESP_SCREEN_PAUSE)
                break;
        }
        return packets;
    }
    static QString codes(const QList<QByteArray>& packets) {
        QStringList out;
        for (const QByteArray& packet : packets)
            out.append(QString::number(static_cast<unsigned char>(packet[0])));
        return out.join(QLatin1Char(' '));
    }

    SessionServer server;
    Member presenter{server};
    Member viewer{server};
    bool ok = false;
    int viewerId = 0;
    ChannelRecorder recorder;
    FakeProducer producer;
    platform::FakeInputInjector* injector = nullptr;
    std::atomic<int> pointerX{0};
    std::atomic<int> pointerY{0};
    // Looks at the pointer so far; the watch, when the rig has one (owned by the relay).
    std::atomic<int> pointerLooks{0};
    platform::FakePointerWatch* pointerWatch = nullptr;
    int shift = 0;
    PresenterCallRecorder listener;
    platform::FakeHotkeyBackend* hotkeyBackend = new platform::FakeHotkeyBackend;
    ProviderCommunicator comm;
};
