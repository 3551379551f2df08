/*
 * Exercises CursorsEngine, a cache of cursor shapes keyed by id. Shapes arrive in serialized form
 * through cacheCursor, come back as shared VeskCursor pointers from getCursor, and one id is
 * remembered as the active one. A shape cached as temporary makes requestDue report every two
 * seconds that it should be asked for again, while a final shape is not reported. Replacing or
 * clearing leaves a pointer already handed out with its old shape. The last test drives the engine
 * from two writer threads and one painting thread at once.
 */
#include "runtime/datetime.h"
#include "session/cursorsengine.h"
#include "session/veskcursor.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// The wire form of a solid w x h shape with hot spot (1, 1).
QByteArray solidShape(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    // cacheCursor takes bytes, so the solid image goes through VeskCursor::serialize first.
    VeskCursor cursor(&image, 1, 1);
    QByteArray wire;
    cursor.serialize(wire);
    return wire;
}

bool cache(CursorsEngine& engine, unsigned int id, const QByteArray& wire, bool temporary) {
    // cacheCursor takes a raw byte pointer and a length; its result tells whether the shape was
    // accepted.
    return engine.cacheCursor(id, reinterpret_cast<const unsigned char*>(wire.constData()),
                              wire.size(), temporary);
}

} // namespace

TEST(CursorsEngine, CachesShapesById) {
    CursorsEngine engine;
    // An id that was never cached gives a null pointer, not an empty shape.
    EXPECT_TRUE(engine.getCursor(5).isNull());
    ASSERT_TRUE(cache(engine, 5, solidShape(3, 2, 0xFF112233), false));
    ASSERT_TRUE(cache(engine, 9, solidShape(4, 4, 0xFF445566), false));
    const QSharedPointer<VeskCursor> five = engine.getCursor(5);
    ASSERT_FALSE(five.isNull());
    EXPECT_EQ(five->getWidth(), 3);
    EXPECT_EQ(five->getImage().pixel(0, 0), 0xFF112233u);
    EXPECT_EQ(engine.getCursor(9)->getWidth(), 4);
    EXPECT_TRUE(engine.getCursor(6).isNull());
}

TEST(CursorsEngine, ANewShapeForAKnownIdReplacesItAndIsFinal) {
    CursorsEngine engine;
    ASSERT_TRUE(cache(engine, 5, solidShape(2, 2, 0xFF000000), true));
    // Kept so the test can check that the replacement below leaves a shape already handed out
    // unchanged.
    const QSharedPointer<VeskCursor> placeholder = engine.getCursor(5);
    // Cached as temporary again, yet a second shape for a known id counts as final.
    ASSERT_TRUE(cache(engine, 5, solidShape(6, 6, 0xFFFFFFFF), true));
    const QSharedPointer<VeskCursor> shape = engine.getCursor(5);
    EXPECT_EQ(shape->getWidth(), 6);
    EXPECT_EQ(placeholder->getWidth(), 2) << "a shape handed out is never changed";
    EXPECT_FALSE(engine.requestDue(5, DateTime::monotonicMillis() + 60000))
        << "the replacement is final although marked temporary";
}

TEST(CursorsEngine, TemporaryShapesAreDueAgainAfterTwoSeconds) {
    CursorsEngine engine;
    const int64_t before = DateTime::monotonicMillis();
    ASSERT_TRUE(cache(engine, 7, solidShape(2, 2, 0xFF000000), true));
    const int64_t after = DateTime::monotonicMillis();
    // The cache time lies between before and after. So before + 1999 is surely less than two
    // seconds after it, and after + 2000 is surely at least two seconds after it.
    EXPECT_FALSE(engine.requestDue(7, before + 1999));
    EXPECT_TRUE(engine.requestDue(7, after + 2000));
    // Asked again: the next request is due two seconds later.
    EXPECT_FALSE(engine.requestDue(7, after + 3999));
    // The two seconds restart from the moment given to the last due answer, after + 2000, so the
    // next due moment is after + 4000.
    EXPECT_TRUE(engine.requestDue(7, after + 4000));

    ASSERT_TRUE(cache(engine, 8, solidShape(2, 2, 0xFF000000), false));
    EXPECT_FALSE(engine.requestDue(8, after + 100000)) << "final shapes are never due";
    EXPECT_FALSE(engine.requestDue(99, after + 100000)) << "unknown ids are the caller's";
}

TEST(CursorsEngine, MalformedShapesLeaveTheCacheAlone) {
    CursorsEngine engine;
    ASSERT_TRUE(cache(engine, 5, solidShape(2, 2, 0xFF000000), true));
    QByteArray broken = solidShape(2, 2, 0xFFFFFFFF);
    broken[10] = 9; // pixel count no longer 2 x 2 x 4
    // The broken shape is refused for a known id, whose old shape stays, and for a new id, which
    // stays absent.
    EXPECT_FALSE(cache(engine, 5, broken, false));
    EXPECT_FALSE(cache(engine, 6, broken, false));
    EXPECT_EQ(engine.getCursor(5)->getImage().pixel(0, 0), 0xFF000000u);
    EXPECT_TRUE(engine.getCursor(6).isNull());
    // The refused replacement does not make id 5 final, so it is still due after two seconds.
    EXPECT_TRUE(engine.requestDue(5, DateTime::monotonicMillis() + 2001)) << "still temporary";
}

TEST(CursorsEngine, ClearForgetsShapesAndTheActiveId) {
    CursorsEngine engine;
    ASSERT_TRUE(cache(engine, 5, solidShape(2, 2, 0xFF000000), false));
    // setCursorActive records the id that getLastActivatedCursor returns; clear sets it back to 0.
    engine.setCursorActive(5);
    EXPECT_EQ(engine.getLastActivatedCursor(), 5u);
    const QSharedPointer<VeskCursor> kept = engine.getCursor(5);
    engine.clear();
    EXPECT_EQ(engine.getLastActivatedCursor(), 0u);
    EXPECT_TRUE(engine.getCursor(5).isNull());
    EXPECT_EQ(kept->getWidth(), 2) << "a holder keeps its shape past the clear";
}

// The viewer's threads at once: network threads cache and replace shapes and move the active
// id while the GUI thread paints whatever it finds.
TEST(CursorsEngine, ShapesStayWholeWhileOtherThreadsReplaceThem) {
    CursorsEngine engine;
    const QByteArray small = solidShape(2, 2, 0xFF0000FF);
    const QByteArray large = solidShape(32, 16, 0xFFFF0000);
    std::atomic<bool> done{false};
    std::vector<std::thread> writers;
    // Two writers cover ids 0 to 6. The t offset makes the two threads cache different sizes at
    // the same step, 2 × 2 in one and 32 × 16 in the other. Every third step is temporary, and
    // each writer clears the engine at steps 99, 199 and 299.
    for (int t = 0; t < 2; ++t)
        writers.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                const unsigned int id = static_cast<unsigned int>(i % 7);
                cache(engine, id, (i + t) % 2 ? small : large, i % 3 == 0);
                engine.setCursorActive(id);
                engine.requestDue(id, DateTime::monotonicMillis() + 5000);
                if (i % 100 == 99)
                    engine.clear();
            }
        });
    // The painter takes whatever the active id holds. A shape whose image and recorded width came
    // from different caches would fail the width check.
    std::thread painter([&] {
        QImage canvas(64, 64, QImage::Format_ARGB32);
        while (!done.load()) {
            const QSharedPointer<VeskCursor> shape =
                engine.getCursor(engine.getLastActivatedCursor());
            // Right after a clear, or before the active id is cached, there is nothing to draw.
            if (!shape)
                continue;
            ASSERT_EQ(shape->getImage().width(), shape->getWidth());
            QPainter p(&canvas);
            shape->draw(&p, 20, 20);
        }
    });
    for (std::thread& writer : writers)
        writer.join();
    // done is set only after both writers have joined, so the painter keeps reading for as long as
    // shapes are being replaced.
    done.store(true);
    painter.join();
}
