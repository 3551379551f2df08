// A presenter and a viewer in one process, through the loopback session server: the viewer's
// communicator assembles the screen the presenter's desktop monitor captured from its grabber,
// and the input the viewer queues under remote control reaches the presenter's injector.
#include "runtime/datetime.h"
#include "tests/presenter/capturefixture.h"
#include "tests/presenter/providertesting.h"
#include "tests/viewer/viewertesting.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The pixels the grabber hands out: one of the test's frames, switched between grabs.
class LoopScreen {
public:
    LoopScreen() : first(patternFrame(kScreenWidth, kScreenHeight)), second(first) {
        // A changed region away from the origin, so only an update carries it; on whole 16 by
        // 16 boxes, since a box that mixed both patterns would have too many colours and go as
        // lossy JPEG.
        const VideoFrame other = patternFrame(kScreenWidth, kScreenHeight, 5);
        for (int y = 288; y < 432; ++y)
            for (int x = 496; x < 704; ++x)
                second.pixels.items[y * kScreenWidth + x] = other.pixels.items[y * kScreenWidth + x];
    }
    platform::FakeScreenGrabber::Pattern pattern() {
        return [this](int x, int y) { return shown.load()->pixels.items[y * kScreenWidth + x]; };
    }
    void change() { shown.store(&second); }
    void toggle() { shown.store(shown.load() == &first ? &second : &first); }
    const VideoFrame& current() const { return *shown.load(); }

private:
    VideoFrame first;
    VideoFrame second;
    std::atomic<const VideoFrame*> shown{&first};
};

class PresenterViewerLoop : public CaptureFixture {
protected:
    void SetUp() override {
        start({QRect(0, 0, kScreenWidth, kScreenHeight)}, 0);
        grabber->setPattern(screen.pattern());
        monitor->startCapturing();
    }
    void TearDown() override {
        monitor->stopCapturing();
        stop();
    }

    LoopScreen screen;
};

// A recording view that also tells, with the time, each decoded picture and each redraw, and
// whether the screen was still paused when the redraw was asked for (the window paints its
// pause cover then).
class CoverView : public RecordingView {
public:
    void onDecodeCompleted() override {
        note(QStringLiteral("decoded"));
        RecordingView::onDecodeCompleted();
    }
    void redraw() override {
        note(communicator && communicator->isPaused() ? QStringLiteral("covered")
                                                      : QStringLiteral("live"));
        RecordingView::redraw();
    }
    void onPause(bool system) override {
        note(QStringLiteral("paused"));
        RecordingView::onPause(system);
    }
    // When, from `since` on, a picture had been decoded and the view redrawn without its cover
    // (the picture itself is painted as it is decoded); -1 before that. A pause notice after
    // them makes it -1 again.
    qint64 uncoveredAt(qint64 since) const {
        std::lock_guard<std::mutex> lock(notesLock);
        qint64 decoded = -1;
        qint64 live = -1;
        for (const auto& entry : notes) {
            if (entry.first < since)
                continue;
            if (entry.second == QLatin1String("paused"))
                decoded = live = -1;
            else if (entry.second == QLatin1String("decoded") && decoded < 0)
                decoded = entry.first;
            else if (entry.second == QLatin1String("live") && live < 0)
                live = entry.first;
        }
        return decoded < 0 || live < 0 ? -1 : std::max(decoded, live);
    }
    QString notesSince(qint64 since) const {
        std::lock_guard<std::mutex> lock(notesLock);
        QStringList text;
        for (const auto& entry : notes)
            if (entry.first >= since)
                text << QStringLiteral("%1@%2").arg(entry.second).arg(entry.first - since);
        return text.join(' ');
    }

private:
    void note(const QString& what) {
        std::lock_guard<std::mutex> lock(notesLock);
        notes.emplace_back(DateTime::monotonicMillis(), what);
    }
    mutable std::mutex notesLock;
    std::vector<std::pair<qint64, QString>> notes;
};

// One more viewer of the loop, joined whenever the test wants.
struct LoopViewer {
    explicit LoopViewer(SessionServer& server) : member(server) {
        startViewer(comm, view, listener);
        comm.attachSession(&member.session, false);
        member.join(server);
        ok = listener.waitFor("onJoinSuccess") && member.bound(server);
    }
    ~LoopViewer() {
        comm.detachSession();
        comm.stop(true);
    }
    Member member;
    CoverView view;
    RecordingViewerListener listener;
    ViewerCommunicator comm;
    bool ok = false;
};

// The presenter's communicator over the shared desktop monitor, with a fake injector and the
// pointer at a fixed point; the viewer's communicator with a recording view, attached before its
// join as the controller does it.
struct Loop {
    explicit Loop(DesktopMonitor* monitor)
        : presenterComm(std::unique_ptr<platform::HotkeyBackend>(new platform::FakeHotkeyBackend),
                        desktop()) {
        presenter.create(server);
        ok = presenter.listener.waitFor("onSessionCreated") && presenter.bound(server);
        presenterComm.setListener(&presenterListener);
        presenterComm.setScreenProducer(monitor);
        presenterComm.controlChannel().start();
        presenterComm.screenChannel().start();
        presenterComm.attachSession(&presenter.session);

        startViewer(viewerComm, view, viewerListener);
        viewerComm.attachSession(&viewer.session, false);
        viewer.join(server);
        ok = ok && viewerListener.waitFor("onJoinSuccess") && viewer.bound(server);
        viewerId = viewer.session.partyId;
    }
    ~Loop() {
        viewerComm.detachSession();
        viewerComm.stop(true);
        presenterComm.detachSession();
        presenterComm.controlChannel().stop(true);
        presenterComm.screenChannel().stop(true);
    }
    ProviderControlChannel::Desktop desktop() {
        ProviderControlChannel::Desktop parts;
        injector = new platform::FakeInputInjector;
        parts.injector.reset(injector);
        parts.pointer = [] { return QPoint(321, 123); };
        return parts;
    }
    // The GUI thread turns (the monitor's capture timer runs on it) until the view holds `frame`.
    bool viewShows(const VideoFrame& frame, int ms = 60000) {
        return processEventsUntil([&] { return rgbDifferences(view.picture(), frame) == 0; }, ms);
    }

    ProxyPoolFolder pool;
    SessionServer server;
    Member presenter{server};
    Member viewer{server};
    PresenterCallRecorder presenterListener;
    platform::FakeInputInjector* injector = nullptr;
    ProviderCommunicator presenterComm;
    CoverView view;
    RecordingViewerListener viewerListener;
    ViewerCommunicator viewerComm;
    bool ok = false;
    int viewerId = 0;
};

}  // namespace

TEST_F(PresenterViewerLoop, TheViewerAssemblesTheCapturedScreenAndItsUpdates) {
    Loop loop(monitor.data());
    ASSERT_TRUE(loop.ok);

    ASSERT_TRUE(loop.viewShows(screen.current()))
        << "differing pixels: " << rgbDifferences(loop.view.picture(), screen.current());
    EXPECT_EQ(loop.view.count("onScreenDimension"), 1);
    EXPECT_TRUE(loop.viewerListener.waitFor("onScreenReceived 1"));

    screen.change();
    ASSERT_TRUE(loop.viewShows(screen.current()))
        << "differing pixels: " << rgbDifferences(loop.view.picture(), screen.current());
    EXPECT_EQ(loop.view.count("onScreenDimension"), 1) << "the change came as an update";
    EXPECT_EQ(loop.server.droppedForwardCount(), 0);

    // The presenter's pointer, polled by the viewer's control relay.
    EXPECT_TRUE(loop.view.waitFor("onMousePos 321 123 "));
}

// The presenter leaves: the viewer's window is covered by the pause of nobody presenting, with the
// server's text, not left with a live-looking last picture.
TEST_F(PresenterViewerLoop, APresenterWhoLeavesLeavesTheViewerPausedWithTheServersText) {
    Loop loop(monitor.data());
    ASSERT_TRUE(loop.ok);
    ASSERT_TRUE(loop.viewShows(screen.current()));
    loop.presenterComm.detachSession();
    loop.presenter.session.leaveSession();
    EXPECT_TRUE(loop.view.waitFor("setPauseText The presenter has left the session."));
    EXPECT_TRUE(loop.view.waitFor("onPause 0"));
}

TEST_F(PresenterViewerLoop, InputQueuedOnTheViewerIsPlayedOnThePresenterInOrder) {
    Loop loop(monitor.data());
    ASSERT_TRUE(loop.ok);

    // Without remote control a left click is a click notice, shown on the presenter's side.
    QPoint clicked(40, 50);
    loop.viewerComm.getControlRelay().sendNotificationMouseClicked(clicked, -1);
    ASSERT_TRUE(loop.presenterListener.waitFor("onPassGUIEvent 1"));
    const auto* click =
        qobject_cast<ViewerClickInfo*>(loop.presenterListener.guiObjects().value(0).data());
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(QPoint(click->x, click->y), clicked);
    EXPECT_EQ(click->participantId, loop.viewerId);

    loop.viewerComm.sendRequestRemoteControl();
    ASSERT_TRUE(loop.presenterListener.waitFor(
        QStringLiteral("onRequestRemoteControl %1").arg(loop.viewerId)));
    loop.presenterComm.startRemoteControl(loop.viewerId);
    ASSERT_TRUE(loop.viewerListener.waitFor("onRemoteControlStarted"));
    ASSERT_TRUE(eventually([&] { return loop.viewerComm.isRemoteControlActive(); }));

    // As the viewer window hands them over on the GUI thread.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 200), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(101, 201), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(101, 201), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QMouseEvent rightPress(QEvent::MouseButtonPress, QPointF(7, 8), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QMouseEvent rightRelease(QEvent::MouseButtonRelease, QPointF(7, 8), Qt::RightButton,
                             Qt::NoButton, Qt::NoModifier);
    QWheelEvent wheel(QPointF(7, 8), QPointF(7, 8), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // "a" as xcb reports it: scan code 38, key symbol 0x61.
    QKeyEvent keyDown(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0x61, 0,
                      QStringLiteral("a"));
    QKeyEvent keyUp(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, 38, 0x61, 0,
                    QStringLiteral("a"));
    for (QEvent* event : std::initializer_list<QEvent*>{&move, &press, &release, &rightPress,
                                                        &rightRelease, &wheel, &keyDown, &keyUp})
        loop.viewerComm.onControlEvent(event);

    const std::vector<QString> expected = {
        "move 100,200",           "button left down 101,201 x1", "button left up 101,201 x1",
        "button right down 7,8 x1", "button right up 7,8 x1",    "wheel -120",
        "key 0 down 0x0",         "key 0 up 0x0"};
    ASSERT_TRUE(eventually([&] { return loop.injector->log().size() >= expected.size(); }, 10000))
        << loop.injector->log().size();
    EXPECT_EQ(loop.injector->log(), expected);

    // Control given back by the presenter: the viewer hears it and queues nothing more.
    loop.presenterComm.stopRemoteControl();
    ASSERT_TRUE(loop.viewerListener.waitFor("onRemoteControlStopped"));
    EXPECT_TRUE(eventually([&] { return !loop.viewerComm.isRemoteControlActive(); }));
    loop.viewerComm.onControlEvent(&move);
    EXPECT_EQ(loop.viewerComm.queuedControlEvents(), 0);
    EXPECT_EQ(loop.server.remoteControlHolder(), 0);
}

namespace {

// What one participant sent, as the server read it after the packet filter, per channel and in
// order; the sequence byte of pulls and answers is left out (the viewer never compares it) and
// so are the unchanged answers and the pulls and polls they answered, which a hold replaces.
struct WireTrace {
    QList<QByteArray> screen;
    QList<QByteArray> control;
};

// The update answer without boxes: the one that repeats most among the presenter's answers.
QByteArray unchangedAnswer(const SessionServer::Participant& presenter) {
    QMap<QByteArray, int> answers;
    for (const SessionServer::Packet& packet : presenter.received)
        if (packet.channel == SessionServer::SCREEN && !packet.bytes.isEmpty() &&
            static_cast<unsigned char>(packet.bytes[0]) == RESP_SCREEN_DATA_START_END)
            ++answers[packet.bytes.left(1) + packet.bytes.mid(2)];
    QByteArray unchanged;
    for (auto it = answers.begin(); it != answers.end(); ++it)
        if (it.value() > answers.value(unchanged))
            unchanged = it.key();
    return unchanged;
}

WireTrace traceOf(const SessionServer::Participant& party, bool fromPresenter,
                  const QByteArray& unchanged) {
    WireTrace trace;
    QList<QByteArray> screen;
    for (const SessionServer::Packet& packet : party.received) {
        QByteArray bytes = packet.bytes;
        if (bytes.isEmpty())
            continue;
        const unsigned char code = static_cast<unsigned char>(bytes[0]);
        if (packet.channel == SessionServer::SCREEN) {
            if (code == REQ_SCREEN_PING || code == RESP_SCREEN_PONG)
                continue;
            if ((code >= RESP_SCREEN_INFO && code <= RESP_SCREEN_PAUSE) || code == REQ_FULL_SCREEN ||
                code == REQ_SCREEN_UPDATES)
                bytes.remove(1, 1);
            screen.append(bytes);
        } else if (code != REQ_CONTROL_PING && code != RESP_CONTROL_PONG) {
            // A poll or an answer that repeats the one before is one a hold replaces.
            if ((code == REQ_MOUSE_INFO || code == RESP_MOUSE_INFO) && !trace.control.isEmpty() &&
                trace.control.last() == bytes)
                continue;
            trace.control.append(bytes);
        }
    }
    for (const QByteArray& bytes : screen) {
        if (fromPresenter && bytes == unchanged)
            continue;
        // Update pulls in a row: the ones answered without boxes fall away.
        if (!fromPresenter && !trace.screen.isEmpty() && bytes == trace.screen.last() &&
            static_cast<unsigned char>(bytes[0]) == REQ_SCREEN_UPDATES)
            continue;
        trace.screen.append(bytes);
    }
    return trace;
}

} // namespace

TEST_F(PresenterViewerLoop, HoldsLeaveTheWireAsItWasButForTheUnchangedAnswers) {
    const auto run = [&](bool hold) {
        grabber->setWatching(hold);
        Loop loop(monitor.data());
        EXPECT_TRUE(loop.ok);
        loop.presenterComm.screenChannel().setHoldMillis(hold ? 1000 : 0);
        loop.presenterComm.controlChannel().setHoldMillis(hold ? 1000 : 0);
        EXPECT_TRUE(loop.viewShows(screen.current()));
        EXPECT_TRUE(loop.view.waitFor("onMousePos 321 123 "));
        // One change per step, each on the viewer's screen before the next; the changes happen
        // on this thread, between the grabs the GUI thread makes.
        for (int step = 0; step < 3; ++step) {
            screen.toggle();
            grabber->markChanged();
            EXPECT_TRUE(loop.viewShows(screen.current())) << "step " << step;
        }
        return std::make_pair(loop.server.participant(loop.presenter.session.partyId),
                              loop.server.participant(loop.viewerId));
    };
    const auto withoutHolds = run(false);
    screen.toggle();  // the first picture again
    const auto withHolds = run(true);
    // Taken from the run without holds, where the unchanged answers come many times a second.
    const QByteArray unchanged = unchangedAnswer(withoutHolds.first);
    const auto before = std::make_pair(traceOf(withoutHolds.first, true, unchanged),
                                       traceOf(withoutHolds.second, false, unchanged));
    const auto after = std::make_pair(traceOf(withHolds.first, true, unchanged),
                                      traceOf(withHolds.second, false, unchanged));

    EXPECT_EQ(after.first.screen, before.first.screen) << "the presenter's screen answers";
    EXPECT_EQ(after.first.control, before.first.control) << "the presenter's control packets";
    EXPECT_EQ(after.second.screen, before.second.screen) << "the viewer's pulls";
    EXPECT_EQ(after.second.control, before.second.control) << "the viewer's control packets";
    EXPECT_GE(before.first.screen.size(), 4) << "a full screen and three changes";
}

// A pause with a still screen, then the resume: within a bound that neither the pause's length
// nor the number of viewers changes, every viewer has decoded a picture and redrawn its view
// without the cover, shows the presenter's screen and stays so. Each row is one pause in the
// same session, which gains its viewers row by row. A pause lasts until the presenter has
// answered a number of pulls with it (the backlog a slow viewer would gather grows with them);
// the hold is longer than the program's so that an answer that waits for it shows plainly.
TEST_F(PresenterViewerLoop, AfterAResumeEveryViewerShowsTheScreenUncoveredWithinTheBound) {
    constexpr qint64 kBoundMs = 2000;
    struct Row {
        const char* name;
        bool joinsWhilePaused;
        int pauseAnswers;
    };
    const Row rows[] = {
        {"one viewer", false, 6},
        {"a viewer who joined while paused", true, 6},
        {"two viewers, a pause of seconds", false, 24},
    };
    grabber->setWatching(true);
    Loop loop(monitor.data());
    ASSERT_TRUE(loop.ok);
    loop.presenterComm.screenChannel().setHoldMillis(3000);
    loop.presenterComm.setPauseText(QStringLiteral("SESSION PAUSED"));
    ASSERT_TRUE(loop.viewShows(screen.current()));
    std::vector<std::unique_ptr<LoopViewer>> others;
    std::vector<std::pair<CoverView*, ViewerCommunicator*>> viewers{{&loop.view, &loop.viewerComm}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Everyone on the picture, the presenter holding the next pull.
        ASSERT_TRUE(processEventsUntil(
            [&] { return loop.presenterComm.screenChannel().isHoldingPull(); }, 60000));
        const int answersBefore = loop.presenterListener.count("onPauseResponseSent");
        loop.presenterComm.setPaused(true);
        ASSERT_TRUE(processEventsUntil([&] { return loop.viewerComm.isPaused(); }, 60000));
        if (row.joinsWhilePaused) {
            others.push_back(std::make_unique<LoopViewer>(loop.server));
            ASSERT_TRUE(others.back()->ok);
            ASSERT_TRUE(others.back()->view.waitFor("setPauseText SESSION PAUSED", 60000));
            viewers.emplace_back(&others.back()->view, &others.back()->comm);
        }
        ASSERT_TRUE(processEventsUntil(
            [&] {
                return loop.presenterListener.count("onPauseResponseSent") >=
                       answersBefore + row.pauseAnswers;
            },
            60000));

        const qint64 resumed = DateTime::monotonicMillis();
        loop.presenterComm.setPaused(false);
        const auto allUncovered = [&] {
            for (const auto& viewer : viewers)
                if (viewer.first->uncoveredAt(resumed) < 0 ||
                    rgbDifferences(viewer.first->picture(), screen.current()) != 0)
                    return false;
            return true;
        };
        EXPECT_TRUE(processEventsUntil(allUncovered, 60000));
        for (const auto& viewer : viewers)
            EXPECT_LE(viewer.first->uncoveredAt(resumed) - resumed, kBoundMs)
                << viewer.first->notesSince(resumed).toStdString();
        // And so it stays: the next pull held again, nothing of the pause left to come.
        ASSERT_TRUE(processEventsUntil(
            [&] { return loop.presenterComm.screenChannel().isHoldingPull(); }, 60000));
        for (const auto& viewer : viewers) {
            EXPECT_GE(viewer.first->uncoveredAt(resumed), 0)
                << viewer.first->notesSince(resumed).toStdString();
            EXPECT_FALSE(viewer.second->isPaused());
        }
    }
}
