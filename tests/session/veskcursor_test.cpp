/*
 * Tests VeskCursor's wire form, how it reads malformed or oversized shapes, how it captures
 * through an installed ICursorCapturer, and how it draws onto a QPainter. Shapes are written with
 * serialize into a QByteArray and read back with deserialize, which returns the number of bytes it
 * consumed, or 0 when it rejects the input. For the length of one test, a fake capturer installed
 * through ICursorCapturer::setFactory scripts the desktop pointer by id and counts the initialize
 * and cleanUp calls. The drawing tests paint onto solid canvases and check single pixels around
 * the hot spot.
 */
#include "session/icursorcapturer.h"
#include "session/veskcursor.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <atomic>
#include <map>
#include <vector>

namespace {

// A 32-bit image whose every pixel differs: 0xAARRGGBB with alpha 0x80 + row.
QImage patterned(int width, int height, QImage::Format format = QImage::Format_ARGB32) {
    // Red is x and green is y, both taken mod 256, and blue comes from x*7+y. Neighbouring pixels
    // therefore differ, so an image compares pixel for pixel after a round trip. Alpha masks the
    // row to 7 bits, so it stays between 0x80 and 0xFF.
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x & 0xFF, y & 0xFF, (x * 7 + y) & 0xFF, 0x80 + (y & 0x7F)));
    return image;
}

QImage solid(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

std::vector<unsigned char> bytesOf(const QByteArray& bytes) {
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// The system pointer as the tests script it: a shape cache by id and the id shown now.
struct FakeDesktop {
    // Images by cursor id, handed out by FakeCapturer::capture. Id 0 is never served, even if an
    // entry exists for it.
    std::map<unsigned int, QImage> shapes;
    unsigned int current = 0;
    // Counts of initialize and cleanUp calls, read by the test after a VeskCursor is built and
    // after it is destroyed.
    std::atomic<int> initialized{0};
    std::atomic<int> cleanedUp{0};
};

class FakeCapturer : public ICursorCapturer {
public:
    FakeCapturer(VeskCursor* cursor, FakeDesktop& desktop) : cursor(cursor), desktop(desktop) {}
    void initialize() override { ++desktop.initialized; }
    void cleanUp() override { ++desktop.cleanedUp; }
    unsigned int getCurrentCursorID() override { return desktop.current; }
    // Id 0 and unknown ids fail without touching the cursor. A known id pushes its image as an
    // ARGB shape with the hot spot fixed at (3, 4), which CapturesThroughTheInstalledCapturer
    // checks.
    bool capture(unsigned int id) override {
        auto found = desktop.shapes.find(id);
        if (id == 0 || found == desktop.shapes.end())
            return false;
        const QImage& image = found->second;
        cursor->setShape(VeskCursor::KIND_ARGB, image.width(), image.height(), 3, 4, image);
        return true;
    }

private:
    VeskCursor* cursor;
    // Refers to the FakeDesktop inside FakeCapturerScope, so the scope must outlive every capturer
    // its factory makes.
    FakeDesktop& desktop;
};

// Installs the fake for the length of one test.
struct FakeCapturerScope {
    FakeDesktop desktop;
    FakeCapturerScope() {
        // The factory captures this, so each VeskCursor built while the scope lives gets a
        // capturer bound to this scope's desktop.
        ICursorCapturer::setFactory([this](VeskCursor* cursor) {
            return std::unique_ptr<ICursorCapturer>(new FakeCapturer(cursor, desktop));
        });
    }
    // Resetting to nullptr leaves later tests without a capturer, which
    // WithoutACapturerThereAreNoShapes depends on.
    ~FakeCapturerScope() { ICursorCapturer::setFactory(nullptr); }
};

} // namespace

TEST(VeskCursor, WireFormOfATwoByOneShape) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0x80112233);
    image.setPixel(1, 0, 0xFFA0B0C0);
    VeskCursor cursor(&image, 1, 0);
    QByteArray wire;
    cursor.serialize(wire);
    // The header is laid out as the shape lambda in MalformedShapesAreDroppedAndLogged writes it:
    // a kind byte, then width, height, hot x, hot y and pixel-byte count, each as two big-endian
    // bytes. Each pixel follows as the bytes of its 0xAARRGGBB value, low byte first; for example,
    // 0x80112233 becomes 33 22 11 80.
    EXPECT_EQ(bytesOf(wire), (std::vector<unsigned char>{0x02, 0x00, 0x02, 0x00, 0x01, 0x00, 0x01,
                                                         0x00, 0x00, 0x00, 0x08, 0x33, 0x22, 0x11,
                                                         0x80, 0xC0, 0xB0, 0xA0, 0xFF}));
}

TEST(VeskCursor, RoundTripOfAThirtyTwoSquareShape) {
    QImage image = patterned(32, 32);
    VeskCursor cursor(&image, 5, 9);
    QByteArray wire;
    cursor.serialize(wire);
    // The wire is an 11-byte header plus 32*32*4 = 4096 pixel bytes. Bytes 9 and 10 hold that
    // count big-endian: 4096 = 0x1000, so they are 0x10 and 0x00.
    ASSERT_EQ(wire.size(), 11 + 4096);
    EXPECT_EQ(static_cast<unsigned char>(wire[9]), 0x10);
    EXPECT_EQ(static_cast<unsigned char>(wire[10]), 0x00);

    VeskCursor read;
    EXPECT_EQ(
        read.deserialize(reinterpret_cast<const unsigned char*>(wire.constData()), wire.size()),
        11 + 4096);
    EXPECT_EQ(read.getKind(), 2);
    EXPECT_EQ(read.getWidth(), 32);
    EXPECT_EQ(read.getHeight(), 32);
    EXPECT_EQ(read.getHotX(), 5);
    EXPECT_EQ(read.getHotY(), 9);
    EXPECT_EQ(read.getImage().format(), QImage::Format_ARGB32);
    EXPECT_EQ(read.getImage(), image);
}

TEST(VeskCursor, OtherKindsReadAsOpaqueRgbAndAreNeverDrawn) {
    // A kind-1 shape, 1x1, with a count of 4. The pixel bytes 10 20 30 00 are read as blue, green
    // and red with alpha forced opaque, giving 0xFF302010.
    const unsigned char wire[] = {0x01, 0, 1, 0, 1, 0, 0, 0, 0, 0, 4, 0x10, 0x20, 0x30, 0x00};
    VeskCursor cursor;
    ASSERT_EQ(cursor.deserialize(wire, sizeof wire), 15);
    EXPECT_EQ(cursor.getKind(), 1);
    EXPECT_EQ(cursor.getImage().format(), QImage::Format_RGB32);
    EXPECT_EQ(cursor.getImage().pixel(0, 0), 0xFF302010u);

    QImage canvas = solid(8, 8, 0xFFFFFFFF);
    const QImage before = canvas;
    QPainter painter(&canvas);
    cursor.draw(&painter, 3, 3);
    cursor.stretch(&painter, 3, 3, 4, 4);
    painter.end();
    // Neither draw nor stretch paints a kind-1 shape, so the white canvas stays untouched.
    EXPECT_EQ(canvas, before);
}

TEST(VeskCursor, MalformedShapesAreDroppedAndLogged) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    const std::vector<unsigned char> pixel = {1, 2, 3, 4};
    auto shape = [](int kind, int w, int h, int count, std::vector<unsigned char> pixels) {
        std::vector<unsigned char> bytes = {static_cast<unsigned char>(kind),
                                            static_cast<unsigned char>(w >> 8),
                                            static_cast<unsigned char>(w),
                                            static_cast<unsigned char>(h >> 8),
                                            static_cast<unsigned char>(h),
                                            0,
                                            0,
                                            0,
                                            0,
                                            static_cast<unsigned char>(count >> 8),
                                            static_cast<unsigned char>(count)};
        bytes.insert(bytes.end(), pixels.begin(), pixels.end());
        return bytes;
    };
    // Each case breaks one rule. The header must have all 11 bytes, the count must equal w*h*4,
    // and every counted pixel byte must be present. Widths and heights above 256 (257 and 300
    // here) are refused, and 128*128*4 = 65536 wraps to a count of 0 in 16 bits.
    const Case cases[] = {
        {"empty", {}},
        {"header cut short", {2, 0, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"count below w x h x 4", shape(2, 1, 1, 3, pixel)},
        {"count above w x h x 4", shape(2, 1, 1, 8, std::vector<unsigned char>(8, 1))},
        {"pixels missing", shape(2, 2, 1, 8, pixel)},
        {"too wide", shape(2, 257, 1, 1028, std::vector<unsigned char>(1028, 1))},
        {"too tall", shape(2, 1, 300, 1200, std::vector<unsigned char>(1200, 1))},
        {"count wrapped at 16 bits", shape(2, 128, 128, 0, {})},
    };
    QImage image = patterned(3, 2);
    VeskCursor cursor(&image, 1, 1);
    // Each rejection must return 0, log exactly one line naming the method, and keep the 3x2 shape
    // already in the cursor.
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(cursor.deserialize(c.bytes.data(), static_cast<int>(c.bytes.size())), 0)
            << c.what;
        EXPECT_EQ(log.count(QStringLiteral("VeskCursor::deserialize")), 1) << c.what;
        EXPECT_EQ(cursor.getWidth(), 3) << c.what << ": the cursor is left as it was";
        EXPECT_EQ(cursor.getImage(), image) << c.what;
    }
    LogCapture log;
    // A null buffer with a non-zero length is refused the same way.
    EXPECT_EQ(cursor.deserialize(nullptr, 20), 0);
    EXPECT_EQ(log.count(QStringLiteral("VeskCursor::deserialize")), 1);
}

TEST(VeskCursor, TrailingBytesAreLeftToTheCaller) {
    QImage image = patterned(2, 2);
    VeskCursor cursor(&image, 0, 0);
    QByteArray wire;
    cursor.serialize(wire);
    wire.append("tail", 4);
    VeskCursor read;
    // 2*2*4 = 16 pixel bytes after the 11-byte header, so 27 is returned and the 4 appended bytes
    // stay unread.
    EXPECT_EQ(
        read.deserialize(reinterpret_cast<const unsigned char*>(wire.constData()), wire.size()),
        11 + 16);
}

TEST(VeskCursor, LargeShapesAreScaledDownWithTheirHotSpot) {
    struct Case {
        int width, height, hotX, hotY;
    };
    // Every shape here reaches at least 128*128*4 = 65536 pixel bytes, which the 16-bit count
    // cannot carry, so serialize must shrink it.
    const Case cases[] = {{128, 128, 64, 32},
                          {256, 64, 255, 63},
                          {300, 10, 150, 5},
                          {64, 512, 10, 500},
                          {1000, 1000, 999, 0}};
    for (const Case& c : cases) {
#if defined(__SANITIZE_THREAD__)
        // Qt converts and scales images beyond 64 KiB in its own pooled threads, whose locks
        // ThreadSanitizer cannot see.
        if (c.width * c.height * 4 > 65536)
            continue;
#endif
        QImage image = patterned(c.width, c.height);
        VeskCursor cursor(&image, c.hotX, c.hotY);
        QByteArray wire;
        cursor.serialize(wire);
        VeskCursor read;
        ASSERT_GT(
            read.deserialize(reinterpret_cast<const unsigned char*>(wire.constData()), wire.size()),
            0)
            << c.width << "x" << c.height;
        const int w = read.getWidth();
        const int h = read.getHeight();
        // After the round trip the shape fits the count (below 65536 bytes) and the 256-pixel side
        // limit.
        EXPECT_LT(w * h * 4, 65536) << c.width << "x" << c.height;
        EXPECT_LE(w, 256);
        EXPECT_LE(h, 256);
        // The tolerance grows with the ratio to absorb rounding of a short side. For example,
        // 300x10 has a ratio of 30 and allows 0.1*30 + 0.5 = 3.5.
        EXPECT_NEAR(double(w) / h, double(c.width) / c.height, 0.1 * c.width / c.height + 0.5)
            << "aspect ratio kept";
        // The hot spot scales by integer division, so it rounds down. For example, if 1000 shrank
        // to 127, a hot x of 999 would become 999*127/1000 = 126.
        EXPECT_EQ(read.getHotX(), c.hotX * w / c.width);
        EXPECT_EQ(read.getHotY(), c.hotY * h / c.height);
    }
}

TEST(VeskCursor, ShapesThatFitTheCountAreSentAsTheyAre) {
    QImage image = patterned(64, 64);
    VeskCursor cursor(&image, 63, 1);
    QByteArray wire;
    cursor.serialize(wire);
    // 64*64*4 = 16384 bytes fits the count, so the image and the hot spot at the right edge go out
    // unchanged.
    EXPECT_EQ(wire.size(), 11 + 16384);
    VeskCursor read;
    read.deserialize(reinterpret_cast<const unsigned char*>(wire.constData()), wire.size());
    EXPECT_EQ(read.getImage(), image);
    EXPECT_EQ(read.getHotX(), 63);
}

TEST(VeskCursor, CreateSharesAnyImageAndSetsTheKind) {
    // An indexed image, not ARGB. create still shares it (same cacheKey), while serialize writes
    // 4*3*4 = 48 pixel bytes, and palette index 1 reads back as opaque white.
    QImage indexed(4, 3, QImage::Format_Indexed8);
    indexed.setColorCount(2);
    indexed.setColor(0, 0xFF000000);
    indexed.setColor(1, 0xFFFFFFFF);
    indexed.fill(1);
    VeskCursor cursor;
    // Preset kind 1 and sizes of 9, so that create's overwrite of kind, sizes and hot spot can be
    // seen.
    cursor.setShape(1, 9, 9, 9, 9, QImage());
    EXPECT_TRUE(cursor.create(&indexed, 2, 1));
    EXPECT_EQ(cursor.getKind(), 2);
    EXPECT_EQ(cursor.getWidth(), 4);
    EXPECT_EQ(cursor.getHeight(), 3);
    EXPECT_EQ(cursor.getImage().cacheKey(), indexed.cacheKey()) << "the image is shared";

    QByteArray wire;
    cursor.serialize(wire);
    VeskCursor read;
    ASSERT_EQ(
        read.deserialize(reinterpret_cast<const unsigned char*>(wire.constData()), wire.size()),
        11 + 48);
    EXPECT_EQ(read.getImage().pixel(3, 2), 0xFFFFFFFFu);

    // clear zeroes the sizes and the hot spot but keeps the image, the same state a failed capture
    // leaves.
    cursor.clear();
    EXPECT_EQ(cursor.getWidth(), 0);
    EXPECT_EQ(cursor.getHotX(), 0);
    EXPECT_FALSE(cursor.getImage().isNull()) << "clear keeps the image";
}

TEST(VeskCursor, CapturesThroughTheInstalledCapturer) {
    // Declared before the cursor, so the factory and the desktop outlive it. Building the cursor
    // calls initialize, and its destruction at the closing brace calls cleanUp, as the check after
    // the block expects.
    FakeCapturerScope scope;
    scope.desktop.shapes[7] = patterned(5, 6);
    scope.desktop.current = 7;
    {
        QImage image = patterned(2, 2);
        VeskCursor cursor(&image, 1, 1);
        EXPECT_EQ(scope.desktop.initialized, 1);
        EXPECT_EQ(cursor.getActiveCursor(), 7u);

        // Id 0 and an id with no shape both fail through the fake.
        EXPECT_FALSE(cursor.capture(0));
        EXPECT_FALSE(cursor.capture(8));
        EXPECT_EQ(cursor.getWidth(), 0) << "a failed capture leaves the cursor cleared";
        EXPECT_FALSE(cursor.getImage().isNull());

        EXPECT_TRUE(cursor.capture(7));
        EXPECT_EQ(cursor.getWidth(), 5);
        EXPECT_EQ(cursor.getHeight(), 6);
        // The hot spot (3, 4) is the one FakeCapturer::capture passes to setShape.
        EXPECT_EQ(cursor.getHotX(), 3);
        EXPECT_EQ(cursor.getHotY(), 4);
        EXPECT_EQ(cursor.getImage(), scope.desktop.shapes[7]);
    }
    EXPECT_EQ(scope.desktop.cleanedUp, 1);
}

TEST(VeskCursor, WithoutACapturerThereAreNoShapes) {
    VeskCursor cursor;
    // With no factory installed, the active id is 0 and every capture fails.
    EXPECT_EQ(cursor.getActiveCursor(), 0u);
    EXPECT_FALSE(cursor.capture(1));
}

TEST(VeskCursor, DrawsWithTheHotSpotAndRestoresTheCompositionMode) {
    QImage image = solid(2, 2, 0xFFFF0000);
    VeskCursor cursor(&image, 1, 1);
    QImage canvas = solid(10, 10, 0xFF0000FF);
    QPainter painter(&canvas);
    // Destination mode would leave the canvas as it was. The red pixels prove that draw sets its
    // own mode, and the next check proves it restores the caller's mode.
    painter.setCompositionMode(QPainter::CompositionMode_Destination);
    cursor.draw(&painter, 5, 5);
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_Destination);
    painter.end();
    // A hot spot of (1, 1) drawn at (5, 5) puts the 2x2 image's corner at (4, 4), so it covers
    // 4..5 and leaves 3 and 6 blue.
    EXPECT_EQ(canvas.pixel(4, 4), 0xFFFF0000u);
    EXPECT_EQ(canvas.pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(canvas.pixel(6, 6), 0xFF0000FFu);
    EXPECT_EQ(canvas.pixel(3, 3), 0xFF0000FFu);
}

TEST(VeskCursor, StretchScalesTheImageAndItsHotSpot) {
    QImage image = solid(4, 4, 0xFF00FF00);
    VeskCursor cursor(&image, 2, 2);
    QImage canvas = solid(20, 20, 0xFF000000);
    QPainter painter(&canvas);
    cursor.stretch(&painter, 10, 10, 8, 8);
    painter.end();
    // Hot spot 2 of 4 scaled to 8: the copy's corner lands at 10 - 4 = 6.
    EXPECT_EQ(canvas.pixel(6, 6), 0xFF00FF00u);
    // The 4-pixel image stretched to 8 covers columns and rows 6 through 13.
    EXPECT_EQ(canvas.pixel(13, 13), 0xFF00FF00u);
    EXPECT_EQ(canvas.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(canvas.pixel(14, 14), 0xFF000000u);

    // Sizes of 0 beside an image: drawn without a hot-spot offset.
    cursor.setShape(2, 0, 0, 2, 2, image);
    canvas.fill(0xFF000000);
    QPainter again(&canvas);
    cursor.stretch(&again, 10, 10, 4, 4);
    again.end();
    EXPECT_EQ(canvas.pixel(10, 10), 0xFF00FF00u);
    EXPECT_EQ(canvas.pixel(9, 9), 0xFF000000u);
}

TEST(VeskCursor, DrawCursorPutsTheImageAtTheCorner) {
    VeskCursor cursor;
    QImage image = solid(1, 1, 0xFFFFFFFF);
    QImage canvas = solid(4, 4, 0xFF000000);
    QPainter painter(&canvas);
    // drawCursor paints the image it is given at (2, 3) as its top-left corner, whatever shape the
    // cursor itself holds.
    cursor.drawCursor(painter, 2, 3, image);
    painter.end();
    EXPECT_EQ(canvas.pixel(2, 3), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.pixel(1, 3), 0xFF000000u);
}
