// The viewer window between the screen relay's thread and the GUI thread: the size hand-over
// against a GUI thread that detaches (and so waits for the relay without running its events),
// and a whole 1920 x 1080 picture decoded while the GUI thread paints. Run under the sanitizers
// (and scripts/tsan) these catch writes into a bitmap being resized.
#include "resources/resources.h"
#include "runtime/thread.h"
#include "session/veskcursor.h"
#include "tests/support/logcapture.h"
#include "tests/support/viewerfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>

using viewertest::StandaloneViewer;

namespace {

class FunctionThread : public Thread {
public:
    explicit FunctionThread(std::function<void(FunctionThread&)> body) : body(std::move(body)) {}
    void run() override { body(*this); }
    bool autoDelete() override { return false; }
    bool finished() const { return getState() == StateFinished; }

private:
    std::function<void(FunctionThread&)> body;
};

// The GUI thread's detach: asks the relay to stop and polls until it has, without running events.
bool stopWithoutEvents(FunctionThread& relay, const std::function<void()>& ask, int limitMs) {
    ask();
    QElapsedTimer waited;
    waited.start();
    while (!relay.finished()) {
        if (waited.elapsed() > limitMs)
            return false;
        Thread::sleep(5);
    }
    return true;
}

struct Round {
    const char* how;
    bool byRelayState;  // the communicator's relay state rather than the thread's stop request
};

TEST(ViewerThreads, ASizeHandOverNeverHangsADetachingGuiThreadNorRacesTheResize) {
    Resources::init();
    LogCapture log;
    const Round rounds[] = {{"thread stop", false}, {"relay state", true}};
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.how);
        for (int attempt = 0; attempt < 6; ++attempt) {
            StandaloneViewer viewer;
            std::atomic<int> announced{0};
            FunctionThread relay([&](FunctionThread& self) {
                VideoFrame box;
                box.pixels.setCount(16 * 16);
                box.width = box.height = 16;
                box.clear(0xFF336699u);
                int n = 0;
                while (!self.isStopRequested() && !viewer.relayStopping) {
                    const int w = 64 + 16 * (n % 5), h = 48 + 16 * (n % 3);
                    viewer.onScreenDimension(w, h);
                    ++announced;
                    viewer.onDecodeBegin();
                    for (int y = 0; y < h + 16; y += 16)
                        for (int x = 0; x < w + 16; x += 16)
                            viewer.onBoxDecoded(&box, x, y, 16, 16);
                    viewer.onDecodeCompleted();
                    ++n;
                }
            });
            relay.start();
            // Some hand-overs go through while the GUI thread runs its events...
            QElapsedTimer t;
            t.start();
            while (announced < 3 + attempt && t.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // ...then it detaches while the relay is (most likely) waiting for the next one.
            Thread::sleep(attempt * 3);
            const bool stopped = stopWithoutEvents(
                relay,
                [&] {
                    if (round.byRelayState)
                        viewer.relayStopping = true;
                    else
                        relay.stop(false);
                },
                20000);
            ASSERT_TRUE(stopped) << "the relay still waits for the GUI thread";
            relay.stop(true);
            // The size requests left behind are taken later and leave a consistent bitmap.
            QCoreApplication::processEvents();
            const VideoFrame bitmap = viewer.screenBitmapCopy();
            EXPECT_EQ(bitmap.pixels.getCount(), bitmap.width * bitmap.height);
        }
    }
    // At least one detach caught the relay waiting for a hand-over.
    EXPECT_GT(log.count(QStringLiteral("relay stopping")), 0);
}

TEST(ViewerThreads, AFullHdPictureDecodedWhileTheGuiThreadPaints) {
    Resources::init();
    VideoFrame picture;
    viewertest::drawTestPicture(picture, 1920, 1080);
    const viewertest::EncodedPicture encoded(picture);
    ASSERT_GT(encoded.chunks.size(), 1u) << "a picture in several passes";

    // What the decoder makes of it on its own, for comparison.
    VideoFrame reference;
    {
        StandaloneViewer plain;
        GridDecoder decoder;
        decoder.setListener(&plain);
        decoder.decodeScreen(encoded.info.data(), 6);
        viewertest::decodeInto(decoder, plain, encoded);
        reference = plain.screenBitmapCopy();
    }

    StandaloneViewer viewer;
    viewer.resize(960, 540);
    viewer.show();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }
    std::atomic<int> pictures{0};
    FunctionThread relay([&](FunctionThread&) {
        GridDecoder decoder;
        decoder.setListener(&viewer);
        decoder.decodeScreen(encoded.info.data(), 6);
        for (int i = 0; i < 4; ++i) {
            viewertest::decodeInto(decoder, viewer, encoded);
            ++pictures;
        }
    });
    relay.start();
    QElapsedTimer t;
    t.start();
    int zooms = 0;
    while (!relay.finished() && t.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The GUI thread also swaps the view meanwhile, so both pixmaps are rebuilt.
        if (pictures > zooms && viewer.screenPixmap().width() > 0) {
            viewer.zoom(zooms % 2 == 1, -1, -1);
            ++zooms;
        }
        viewer.repaint();
    }
    relay.stop(true);
    ASSERT_TRUE(relay.finished());
    EXPECT_EQ(pictures, 4);
    QCoreApplication::processEvents();
    const VideoFrame bitmap = viewer.screenBitmapCopy();
    ASSERT_EQ(bitmap.width, 1920);
    ASSERT_EQ(bitmap.height, 1080);
    EXPECT_EQ(memcmp(bitmap.pixels.begin(), reference.pixels.begin(), 1920 * 1080 * 4), 0);
    viewer.onUpdateBitmap();
    EXPECT_EQ(viewer.screenPixmap().size(), QSize(1920, 1080));
}

// The presenter's pointer as a session brings it: positions and shape ids from the control relay,
// shapes from the session thread, painting and the repaints they ask for on the GUI thread. The
// trackers, the active id and the show-remote-pointer flag are shared without a lock; under the
// thread checker this shows they are atomics.
TEST(ViewerThreads, ThePresentersPointerMovesOnTheRelayWhileShapesArriveAndTheGuiThreadPaints) {
    Resources::init();
    StandaloneViewer viewer;
    const QImage pointer(QStringLiteral(":/images/default_cursor.png"));
    viewer.setMousePointer(&pointer, nullptr);
    VideoFrame frame;
    frame.pixels.setCount(320 * 200);
    frame.width = 320;
    frame.height = 200;
    frame.clear(0x404040);
    viewer.onScreenDimension(320, 200);
    viewer.onBoxDecoded(&frame, 0, 0, 320, 200);
    viewer.onUpdateBitmap();
    viewer.resize(320, 200);
    viewer.show();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }
    viewer.onPresenterInfo(7, false);

    std::atomic<bool> moving{true};
    FunctionThread control([&](FunctionThread&) {
        for (int i = 0; i < 3000; ++i)
            viewer.onMousePos(i % 330 - 5, (i * 7) % 210 - 5, 1 + i % 4, (i & 8) != 0);
        moving = false;
    });
    FunctionThread session([&](FunctionThread&) {
        QImage image(12, 12, QImage::Format_ARGB32);
        for (int i = 0; moving; ++i) {
            image.fill(QColor::fromHsv(i % 360, 255, 255));
            VeskCursor cursor(&image, i % 12, i % 12);
            QByteArray bytes;
            cursor.serialize(bytes);
            viewer.onMouseCursor(1 + i % 4, reinterpret_cast<unsigned char*>(bytes.data()),
                                 bytes.size());
        }
    });
    control.start();
    session.start();
    QElapsedTimer t;
    t.start();
    while (!(control.finished() && session.finished()) && t.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        viewer.repaint();
    }
    control.stop(true);
    session.stop(true);
    ASSERT_TRUE(control.finished() && session.finished());
    QCoreApplication::processEvents();
    // The relay's last position stands; the shape is the one activated last, by either thread.
    EXPECT_EQ(viewer.remotePointer().x.load(), 2999 % 330 - 5);
    EXPECT_EQ(viewer.remotePointer().y.load(), (2999 * 7) % 210 - 5);
    const unsigned int active = viewer.cursors().getLastActivatedCursor();
    EXPECT_TRUE(active >= 1 && active <= 4) << active;
    for (unsigned int id = 1; id <= 4; ++id)
        EXPECT_TRUE(viewer.cursors().getCursor(id)) << id;
}

} // namespace
