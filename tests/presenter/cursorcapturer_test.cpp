/*
 * Tests how CursorCapturer numbers pointer shapes and hands them to VeskCursor, first against a
 * fake cursor source and then against a real X server. A VeskCursor asks for the active shape with
 * getActiveCursor, which returns an id given by content (size, hot spot and pixels), counting from
 * 1. capture(id) fills a VeskCursor from the capturer's cache, and CursorsEngine reads back the
 * serialized form on the viewer's side. The capturer is process-wide state installed through a
 * factory, so each test installs it first and cleans the cache and factory afterwards. The last
 * tests repeat these rules with three threads reading at once.
 */
#include "presenter/cursorcapturer.h"
#include "platform/cursorsource.h"
#include "platform/fakes/fakecursorsource.h"
#include "session/cursorsengine.h"
#include "session/veskcursor.h"
#include "tests/support/x11client.h"

#include <gtest/gtest.h>

#include <QImage>

#include <atomic>
#include <chrono>
#include <functional>
#include <cstring>
#include <thread>
#include <vector>

// Ids count for the whole process: ctest runs every case in a process of its own, so each case
// starts from id 1.

namespace {

using Shape = platform::CursorSource::Shape;

// Equal arguments give equal pixels, which lets a test show the same content twice. Each pixel has
// its top bit set, so its alpha is at least 0x80. serial is handed to the source unchanged.
Shape shapeOf(int width, int height, int hotX, int hotY, uint32_t seed, unsigned long serial = 0) {
    Shape shape;
    shape.width = width;
    shape.height = height;
    shape.hotX = hotX;
    shape.hotY = hotY;
    shape.serial = serial;
    shape.pixels.resize(size_t(width) * height);
    for (size_t i = 0; i < shape.pixels.size(); ++i)
        shape.pixels[i] = 0x80000000u | ((seed * 2654435761u + i * 40503u) & 0xFFFFFF);
    return shape;
}

// Installs the capturer on a fake pointer for one test, and leaves the process as it found it.
struct FakePointer {
    std::shared_ptr<platform::FakeCursorSource> source =
        std::make_shared<platform::FakeCursorSource>();
    FakePointer() { CursorCapturer::install(source); }
    ~FakePointer() {
        // Emptying the cache and setting the factory back to null undoes install, so the next test
        // begins without this fake.
        CursorCapturer::cleanCursorCache();
        ICursorCapturer::setFactory(nullptr);
    }
};

// ARGB32 rows are exactly width×4 bytes, which is already a multiple of four, so the image bits
// lie as contiguously as the shape's vector and one memcmp covers the whole image.
bool sameImage(const QImage& image, const Shape& shape) {
    return image.width() == shape.width && image.height() == shape.height &&
           image.format() == QImage::Format_ARGB32 &&
           std::memcmp(image.constBits(), shape.pixels.data(), shape.pixels.size() * 4) == 0;
}

}  // namespace

TEST(CursorCapturer, ShapesAreNumberedByContentFromOne) {
    FakePointer pointer;
    VeskCursor cursor;
    const Shape arrow = shapeOf(32, 32, 1, 2, 1);
    pointer.source->show(arrow);
    EXPECT_EQ(cursor.getActiveCursor(), 1u);
    EXPECT_EQ(cursor.getActiveCursor(), 1u) << "the same shape keeps its id";
    EXPECT_TRUE(sameImage(cursor.getImage(), arrow)) << "the reading cursor takes the shape";

    // Same size and hot spot, other pixels: a new shape.
    Shape other = arrow;
    // Flipping a single bit of the last pixel is enough to count as new content.
    other.pixels.back() ^= 1;
    pointer.source->show(other);
    EXPECT_EQ(cursor.getActiveCursor(), 2u);
    // Same pixels, another hot spot or size: new shapes too.
    pointer.source->show(shapeOf(32, 32, 5, 2, 1));
    EXPECT_EQ(cursor.getActiveCursor(), 3u);
    pointer.source->show(shapeOf(16, 64, 1, 2, 1));
    EXPECT_EQ(cursor.getActiveCursor(), 4u);
    // The first shape shown again is found by content and answers 1, not a fresh id 5.
    pointer.source->show(arrow);
    EXPECT_EQ(cursor.getActiveCursor(), 1u);
}

TEST(CursorCapturer, CaptureFillsACursorWithACachedShape) {
    FakePointer pointer;
    const Shape beam = shapeOf(48, 96, 24, 40, 7);
    pointer.source->show(beam);
    VeskCursor reader;
    const unsigned int id = reader.getActiveCursor();
    // Reading a second shape makes the beam no longer active, so the capture below must take it
    // from the cache.
    pointer.source->show(shapeOf(64, 64, 0, 0, 8));
    reader.getActiveCursor();

    VeskCursor answer;
    ASSERT_TRUE(answer.capture(id));
    EXPECT_EQ(answer.getWidth(), 48);
    EXPECT_EQ(answer.getHeight(), 96);
    EXPECT_EQ(answer.getHotX(), 24);
    EXPECT_EQ(answer.getHotY(), 40);
    EXPECT_EQ(answer.getKind(), VeskCursor::KIND_ARGB);
    EXPECT_TRUE(sameImage(answer.getImage(), beam));

    // 0 is never an id, and id+100 was never given, so both captures fail. The width and hot spot
    // checks show that a failed capture resets the cursor rather than keeping the shape it held.
    EXPECT_FALSE(answer.capture(0));
    EXPECT_FALSE(answer.capture(id + 100));
    EXPECT_EQ(answer.getWidth(), 0) << "a failed capture leaves the reset cursor";
    EXPECT_EQ(answer.getHotX(), 0);

    // The wire form of a captured shape reads back whole on the viewer's side.
    ASSERT_TRUE(answer.capture(id));
    QByteArray wire;
    answer.serialize(wire);
    CursorsEngine viewer;
    // The viewer caches the bytes under the same id and must rebuild an image equal to the
    // captured one from them alone.
    ASSERT_TRUE(viewer.cacheCursor(id, reinterpret_cast<const unsigned char*>(wire.constData()),
                                   wire.size(), false));
    EXPECT_EQ(viewer.getCursor(id)->getImage(), answer.getImage());
}

TEST(CursorCapturer, AnUnreadablePointerAnswersTheLastIdSeen) {
    FakePointer pointer;
    VeskCursor cursor;
    EXPECT_EQ(cursor.getActiveCursor(), 1u) << "1 before any shape";
    pointer.source->show(shapeOf(32, 32, 0, 0, 1));
    EXPECT_EQ(cursor.getActiveCursor(), 1u);
    pointer.source->show(shapeOf(32, 32, 0, 0, 2));
    EXPECT_EQ(cursor.getActiveCursor(), 2u);
    // Once the source is hidden it gives nothing to read, and the capturer keeps answering the
    // last id, 2. capture(3) failing shows that no shape was added.
    pointer.source->hide();
    EXPECT_EQ(cursor.getActiveCursor(), 2u);
    EXPECT_FALSE(cursor.capture(3)) << "nothing was added";
}

TEST(CursorCapturer, AfterCleaningTheCacheAKnownShapeGetsANewHigherId) {
    FakePointer pointer;
    VeskCursor cursor;
    const Shape arrow = shapeOf(32, 32, 1, 1, 3, 500);
    pointer.source->show(arrow, true);
    const unsigned int first = cursor.getActiveCursor();
    pointer.source->show(shapeOf(32, 32, 1, 1, 4));
    const unsigned int second = cursor.getActiveCursor();
    // Ids keep counting after a clean. first can no longer be captured, and the arrow shown again
    // with its old serial gets an id above second.
    CursorCapturer::cleanCursorCache();
    EXPECT_FALSE(cursor.capture(first));
    pointer.source->show(arrow, true);
    const unsigned int again = cursor.getActiveCursor();
    EXPECT_GT(again, second) << "the serial the source still names does not revive an old id";
    EXPECT_TRUE(cursor.capture(again));
}

TEST(CursorCapturer, AShapeTheSourceStillShowsIsNotReadAgain) {
    FakePointer pointer;
    VeskCursor control;
    VeskCursor other;
    pointer.source->show(shapeOf(64, 64, 3, 3, 1, 900), true);
    EXPECT_EQ(control.getActiveCursor(), 1u);
    // reads counts reads of the fake source. With the serial unchanged, further asks by either
    // cursor leave it as it was, yet the second cursor still receives the 64-wide shape.
    const int reads = pointer.source->reads.load();
    EXPECT_EQ(control.getActiveCursor(), 1u);
    EXPECT_EQ(other.getActiveCursor(), 1u);
    EXPECT_EQ(pointer.source->reads.load(), reads);
    EXPECT_EQ(other.getWidth(), 64) << "the short cut still hands the shape over";

    // A new serial is read; content, not the serial, gives the id.
    pointer.source->show(shapeOf(64, 64, 3, 3, 1, 901), true);
    EXPECT_EQ(control.getActiveCursor(), 1u);
    EXPECT_EQ(pointer.source->reads.load(), reads + 1);
    pointer.source->show(shapeOf(64, 64, 3, 3, 2, 902), true);
    EXPECT_EQ(control.getActiveCursor(), 2u);
}

// The presenter's control thread reads the pointer, the session thread answers shape requests
// and the viewer's shape cache makes and drops cursors (each with its capturer), all at once.
void readFromThreeThreads(const std::function<void(int)>& changePointer) {
    // Every thread loops until done is set after changePointer has run 200 steps. highest
    // publishes the largest id the control thread has seen, so the session thread asks to capture
    // ids that exist.
    std::atomic<bool> done{false};
    std::atomic<unsigned int> highest{0};
    std::thread control([&] {
        VeskCursor cursor;
        while (!done.load()) {
            const unsigned int id = cursor.getActiveCursor();
            if (id > highest.load())
                highest.store(id);
        }
    });
    std::thread session([&] {
        VeskCursor cursor;
        QByteArray wire;
        while (!done.load())
            if (cursor.capture(highest.load()))
                cursor.serialize(wire);
    });
    std::thread viewer([&] {
        CursorsEngine engine;
        unsigned int id = 0;
        while (!done.load()) {
            VeskCursor shape;
            shape.getActiveCursor();
            QByteArray wire;
            shape.serialize(wire);
            // Ids cycle through 1..15 and then 0, so the engine keeps replacing a small set of
            // cache entries while the other threads run.
            engine.cacheCursor(++id % 16, reinterpret_cast<const unsigned char*>(wire.constData()),
                               wire.size(), false);
        }
    });
    for (int step = 0; step < 200; ++step)
        changePointer(step);
    done.store(true);
    control.join();
    session.join();
    viewer.join();
    // This is a loose check: what the test needs is that the threads ran side by side and all
    // finished.
    EXPECT_GE(highest.load(), 1u);
}

TEST(CursorCapturer, ThreeThreadsReadTheFakePointerAtOnce) {
    FakePointer pointer;
    readFromThreeThreads([&](int step) {
        // Five shapes cycle, each with its own serial, and every other step sets the second flag,
        // so both the short cut and full reads take place.
        pointer.source->show(shapeOf(32, 32, 1, 1, step % 5, 1 + step % 5), step % 2 == 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
}

// On a real X server (each test program has one of its own), through XFixes.
class X11Pointer : public ::testing::Test {
protected:
    // The pointer starts at (10,10) on the root window, away from a 100×100 window at (200,200)
    // whose cursor is a hand, so moving between the two changes the shape.
    void SetUp() override {
        if (!desktop.isOpen())
            GTEST_SKIP() << "no X display";
        CursorCapturer::install();
        desktop.movePointer(10, 10);
        desktop.showWindowWithCursor(200, 200, 100, 100, X11Client::HAND);
    }
    void TearDown() override {
        CursorCapturer::cleanCursorCache();
        ICursorCapturer::setFactory(nullptr);
    }
    X11Client desktop;
};

TEST_F(X11Pointer, ShapesOfTheDesktopAreNumberedAndCaptured) {
    VeskCursor cursor;
    EXPECT_EQ(cursor.getActiveCursor(), 1u);
    const QImage rootShape = cursor.getImage();
    ASSERT_FALSE(rootShape.isNull());
    EXPECT_EQ(cursor.getActiveCursor(), 1u);

    desktop.movePointer(250, 250);
    // (250,250) is inside the window, so the hand becomes shape 2. Returning to (10,10) finds the
    // root shape again by content.
    EXPECT_EQ(cursor.getActiveCursor(), 2u);
    desktop.movePointer(10, 10);
    EXPECT_EQ(cursor.getActiveCursor(), 1u);

    VeskCursor answer;
    ASSERT_TRUE(answer.capture(2));
    EXPECT_GT(answer.getWidth(), 0);
    EXPECT_GT(answer.getHeight(), 0);
    EXPECT_EQ(answer.getImage().size(), QSize(answer.getWidth(), answer.getHeight()));
    EXPECT_NE(answer.getImage(), rootShape);
    // A cursor-font shape is opaque where it is drawn and clear elsewhere.
    bool opaque = false, clear = false;
    for (int y = 0; y < answer.getHeight(); ++y)
        for (int x = 0; x < answer.getWidth(); ++x) {
            const int alpha = qAlpha(answer.getImage().pixel(x, y));
            opaque |= alpha == 0xFF;
            clear |= alpha == 0;
        }
    EXPECT_TRUE(opaque && clear);
    EXPECT_FALSE(answer.capture(0));
    EXPECT_FALSE(answer.capture(3));

    // After the clean, the root shape is read again and gets the next number, 3, not its old 1.
    CursorCapturer::cleanCursorCache();
    EXPECT_FALSE(answer.capture(1));
    EXPECT_EQ(cursor.getActiveCursor(), 3u);
    EXPECT_TRUE(answer.capture(3));
    EXPECT_EQ(answer.getImage(), rootShape);
}

TEST_F(X11Pointer, ThreeThreadsReadTheDesktopPointerAtOnce) {
    // Odd steps put the pointer inside the window. Even steps put it on the root at x 10, 11 or 12
    // and y 10, so the pointer keeps moving even when the shape stays the same.
    readFromThreeThreads([&](int step) { desktop.movePointer(step % 2 ? 250 : 10 + step % 3, step % 2 ? 250 : 10); });
}
