// The presenter's frame filter: the list it hands back, the whiteboard drawing painted over the
// frame at 0.85 and placed by the capture, the colour depth of each picture quality, and the one
// whole-frame mark after a quality change; through the controller's listener as the screen thread
// calls it.
#include "app/controller/applicationstate.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/sessionevents/screenfilter.h"
#include "app/controller/vesk.h"
#include "codec/videoframe.h"
#include "model/participantsmanager.h"
#include "tests/app/quietcurtainlistener.h"
#include "ui/session/sharedscreen/welcomeinfo.h"
#include "platform/fakes/fakescreengrabber.h"
#include "platform/fakes/fakescreenlayout.h"
#include "platform/screengrabber.h"
#include "presenter/desktopmonitor.h"
#include "ui/shell/mainwindow.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

VideoFrame frameOf(int w, int h, unsigned int colour) {
    VideoFrame frame;
    frame.ensureSize(w, h, colour);
    return frame;
}

unsigned int pixelAt(const VideoFrame& frame, int x, int y) {
    return frame.pixels[y * frame.width + x];
}

// A transparent drawing with one pixel set.
QImage drawingWith(int w, int h, int x, int y, const QColor& colour) {
    QImage drawing(w, h, QImage::Format_ARGB32);
    drawing.fill(Qt::transparent);
    drawing.setPixelColor(x, y, colour);
    return drawing;
}

// What painting `colour` at opacity 0.85 over `under` gives, worked out apart from the filter.
unsigned int expectedOver(const QColor& colour, unsigned int under) {
    const double alpha = colour.alphaF() * 0.85;
    const int drawn[3] = {colour.red(), colour.green(), colour.blue()};
    unsigned int out = 0;
    for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        const double below = (under >> shift) & 0xFF;
        out |= unsigned(std::lround(drawn[c] * alpha + below * (1 - alpha))) << shift;
    }
    return out;
}

// Channel by channel within one step (premultiplying rounds once more than the sum above).
::testing::AssertionResult near(unsigned int expected, unsigned int actual) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int e = (expected >> shift) & 0xFF, a = (actual >> shift) & 0xFF;
        if (std::abs(e - a) > 1)
            return ::testing::AssertionFailure()
                   << std::hex << "expected 0x" << expected << ", got 0x" << actual;
    }
    return ::testing::AssertionSuccess();
}

QVector<QRect> listed(const Array<QRect, int>& list) {
    QVector<QRect> all;
    for (const QRect& rect : list)
        all.append(rect);
    return all;
}

TEST(ScreenFilter, EachQualityHasItsColourDepth) {
    struct Case {
        const char* what;
        int quality;
        unsigned int in;
        unsigned int out;
    };
    const std::vector<Case> cases = {
        {"0: sixteen grey levels", 0, 0x818283, 0x888888},
        {"0: a pure colour turns grey", 0, 0xFF0000, 0x555555},
        {"0: white stays white", 0, 0xFFFFFF, 0xFFFFFF},
        {"1: 9-bit colour", 1, 0x818283, 0x9F9F9F},
        {"1: black", 1, 0x000000, 0x1F1F1F},
        {"2: 12-bit colour", 2, 0x818283, 0x8F8F8F},
        {"2: keeps the channels apart", 2, 0x12AB34, 0x1FAF3F},
        {"3: 15-bit colour", 3, 0x818283, 0x878787},
        {"3: keeps the channels apart", 3, 0x12AB34, 0x17AF37},
        {"4: as captured", 4, 0x818283, 0x818283},
        {"4: a pure colour stays", 4, 0x12AB34, 0x12AB34},
        {"a quality above the range changes nothing", 5, 0x818283, 0x818283},
        {"nor one below it", -1, 0x818283, 0x818283},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenFilter filter;
        VideoFrame frame = frameOf(7, 3, c.in);
        Array<QRect, int> changed;
        filter.reduce(&frame, changed, c.quality);
        for (int i = 0; i < 21; ++i)
            ASSERT_EQ(frame.pixels[i] & 0xFFFFFFu, c.out) << "pixel " << i;
    }
}

TEST(ScreenFilter, AQualityChangeMarksTheWholeFrameOnce) {
    // Each step filters one frame at the quality given; the whole frame is listed after a change
    // only. A filter starts from the controller's first quality, 2.
    struct Step {
        int quality;
        bool marked;
    };
    const std::vector<Step> steps = {
        {2, false}, {2, false}, {3, true}, {3, false}, {3, false},
        {0, true},  {4, true},  {4, false}, {2, true}, {2, false},
    };
    ScreenFilter filter;
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "step " << index++ << ", quality " << step.quality);
        VideoFrame frame = frameOf(40, 30, 0x336699);
        Array<QRect, int> changed;
        filter.reduce(&frame, changed, step.quality);
        if (step.marked)
            EXPECT_EQ(listed(changed), QVector<QRect>{QRect(0, 0, 40, 30)});
        else
            EXPECT_TRUE(changed.isEmpty());
    }
}

TEST(ScreenFilter, AFrameWithoutPixelsIsLeftAlone) {
    ScreenFilter filter;
    VideoFrame empty;
    VideoFrame truncated = frameOf(4, 4, 0x818283);
    truncated.height = 5; // claims more rows than it holds
    Array<QRect, int> changed;
    filter.reduce(nullptr, changed, 3);
    filter.reduce(&empty, changed, 3);
    filter.reduce(&truncated, changed, 3);
    filter.paintDrawing(&truncated, drawingWith(4, 5, 0, 0, Qt::red), QPoint());
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(pixelAt(truncated, 0, 0) & 0xFFFFFFu, 0x818283u);
    // Nor did those count as the change: the first real frame at 3 is marked.
    VideoFrame frame = frameOf(4, 4, 0);
    filter.reduce(&frame, changed, 3);
    EXPECT_EQ(changed.getCount(), 1);
}

TEST(ScreenFilter, TheDrawingIsPaintedAtOpacityPointEightFive) {
    struct Case {
        const char* what;
        QColor drawn;
        unsigned int under;
    };
    const std::vector<Case> cases = {
        {"opaque red over black", QColor(255, 0, 0), 0x000000},
        {"opaque red over white", QColor(255, 0, 0), 0xFFFFFF},
        {"opaque white over black", QColor(255, 255, 255), 0x000000},
        {"opaque mid colour over a colour", QColor(10, 200, 90), 0xFF804020},
        {"half-transparent blue over white", QColor(0, 0, 255, 128), 0xFFFFFF},
        {"faint green over grey", QColor(0, 255, 0, 20), 0x808080},
        {"nearly transparent black over white", QColor(0, 0, 0, 1), 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenFilter filter;
        VideoFrame frame = frameOf(6, 5, c.under);
        filter.paintDrawing(&frame, drawingWith(6, 5, 2, 3, c.drawn), QPoint());
        EXPECT_TRUE(near(expectedOver(c.drawn, c.under), pixelAt(frame, 2, 3)));
        // Where nothing is drawn the frame keeps its pixels, whatever their top byte.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                if (x != 2 || y != 3) {
                    ASSERT_EQ(pixelAt(frame, x, y), c.under) << x << "," << y;
                }
    }
    // Red over white at 0.85, spelt out: 217 + 38 red, 38 green and blue.
    ScreenFilter filter;
    VideoFrame frame = frameOf(1, 1, 0xFFFFFF);
    filter.paintDrawing(&frame, drawingWith(1, 1, 0, 0, Qt::red), QPoint());
    EXPECT_EQ(pixelAt(frame, 0, 0), 0xFF2626u);
}

TEST(ScreenFilter, EachFormOfTheDrawingGivesTheSameColours) {
    const QColor translucent(30, 60, 240, 140);
    const QImage straight = drawingWith(5, 4, 1, 2, translucent);
    unsigned int reference = 0;
    for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                  QImage::Format_RGBA8888, QImage::Format_RGBA8888_Premultiplied,
                                  QImage::Format_ARGB4444_Premultiplied}) {
        SCOPED_TRACE(::testing::Message() << "format " << format);
        ScreenFilter filter;
        VideoFrame frame = frameOf(5, 4, 0xFFFFFF);
        filter.paintDrawing(&frame, straight.convertToFormat(format), QPoint());
        if (format == QImage::Format_ARGB32)
            reference = pixelAt(frame, 1, 2);
        else if (format == QImage::Format_ARGB4444_Premultiplied)
            // Four bits a channel: only near the others.
            EXPECT_NEAR(int(pixelAt(frame, 1, 2) & 0xFF), int(reference & 0xFF), 12);
        else
            EXPECT_TRUE(near(reference, pixelAt(frame, 1, 2)));
        EXPECT_EQ(pixelAt(frame, 0, 0), 0xFFFFFFu);
    }
    EXPECT_TRUE(near(expectedOver(translucent, 0xFFFFFF), reference));
    // A picture without alpha covers the frame wholly.
    QImage opaque(5, 4, QImage::Format_RGB32);
    opaque.fill(Qt::black);
    ScreenFilter filter;
    VideoFrame frame = frameOf(5, 4, 0xFFFFFF);
    filter.paintDrawing(&frame, opaque, QPoint());
    for (unsigned int pixel : frame.pixels)
        ASSERT_EQ(pixel, 0x262626u);
}

TEST(ScreenFilter, TheDrawingIsPlacedByItsOrigin) {
    // A 40 x 30 drawing with one pixel at (25, 12), over a 16 x 8 frame.
    struct Case {
        const char* what;
        QPoint origin;
        bool shown;
        QPoint at;
    };
    const std::vector<Case> cases = {
        {"frame at the drawing's corner", QPoint(20, 10), true, QPoint(5, 2)},
        {"frame further in", QPoint(24, 5), true, QPoint(1, 7)},
        {"frame's first pixel", QPoint(25, 12), true, QPoint(0, 0)},
        {"frame's last pixel", QPoint(10, 5), true, QPoint(15, 7)},
        {"frame starts before the drawing", QPoint(-3, -2), true, QPoint(28, 14)},
        {"pixel right of the frame", QPoint(9, 5), false, QPoint()},
        {"pixel below the frame", QPoint(20, 4), false, QPoint()},
        {"frame beyond the drawing", QPoint(100, 100), false, QPoint()},
        {"frame wholly before the drawing", QPoint(-16, -8), false, QPoint()},
    };
    const QImage drawing = drawingWith(40, 30, 25, 12, Qt::red);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenFilter filter;
        const int w = c.at.x() >= 16 ? 32 : 16, h = c.at.y() >= 8 ? 16 : 8;
        VideoFrame frame = frameOf(w, h, 0);
        filter.paintDrawing(&frame, drawing, c.origin);
        int painted = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (pixelAt(frame, x, y) != 0) {
                    ++painted;
                    EXPECT_EQ(QPoint(x, y), c.at);
                }
        EXPECT_EQ(painted, c.shown ? 1 : 0);
    }
}

TEST(ScreenFilter, ShapesCutByTheFrameEdgesKeepTheirPixels) {
    // Runs that start before the frame's left edge and end after its right, rows above and below:
    // every frame pixel shows its drawing pixel.
    QImage drawing(50, 40, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    {
        QPainter painter(&drawing);
        painter.fillRect(QRect(0, 5, 50, 3), Qt::blue);
        painter.fillRect(QRect(12, 0, 4, 40), QColor(0, 255, 0, 200));
        painter.fillRect(QRect(30, 20, 15, 15), Qt::red);
    }
    const QPoint origin(10, 4);
    VideoFrame frame = frameOf(30, 25, 0x404040);
    ScreenFilter filter;
    filter.paintDrawing(&frame, drawing, origin);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 30; ++x) {
            const QColor drawn = drawing.pixelColor(x + origin.x(), y + origin.y());
            const unsigned int expected =
                drawn.alpha() == 0 ? 0x404040u : expectedOver(drawn, 0x404040);
            ASSERT_TRUE(near(expected, pixelAt(frame, x, y))) << x << "," << y;
        }
}

TEST(ScreenFilter, EachNewDrawingReplacesThePreparedOne) {
    ScreenFilter filter;
    const QImage red = drawingWith(8, 8, 1, 1, Qt::red);
    QImage blue = drawingWith(8, 8, 6, 6, Qt::blue);
    const auto paint = [&](const QImage& drawing) {
        VideoFrame frame = frameOf(8, 8, 0);
        filter.paintDrawing(&frame, drawing, QPoint());
        return std::make_pair(pixelAt(frame, 1, 1), pixelAt(frame, 6, 6));
    };
    EXPECT_EQ(paint(red), std::make_pair(0xD90000u, 0u));
    EXPECT_EQ(paint(blue), std::make_pair(0u, 0x0000D9u));
    EXPECT_EQ(paint(red), std::make_pair(0xD90000u, 0u));
    // A drawing changed after it was handed over is a new drawing.
    blue.setPixelColor(1, 1, Qt::green);
    EXPECT_EQ(paint(blue), std::make_pair(0x00D900u, 0x0000D9u));
    EXPECT_EQ(paint(QImage()), std::make_pair(0u, 0u));
}

// The controller's listener, over a fake desktop whose monitors the test lays out.
class FilterListener : public ::testing::Test {
protected:
    void SetUp() override { start({QRect(0, 0, 1920, 1080)}); }
    void TearDown() override { stop(); }

    void start(const QVector<QRect>& screens) {
        layout.reset(new platform::FakeScreenLayout());
        layout->setScreens(screens, 0);
        platform::ScreenLayout::setInstance(layout);
        platform::ScreenGrabber::setFactory(
            [] { return std::unique_ptr<platform::ScreenGrabber>(new platform::FakeScreenGrabber()); });
        controller = Vesk::Instance();
    }
    void stop() {
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
        ApplicationState::Delete();
        platform::ScreenGrabber::setFactory({});
        platform::ScreenLayout::setInstance({});
    }
    // Captures the monitors at these places of the list (the primary is first).
    void capture(const std::vector<int>& positions) {
        CaptureStruct& monitors = controller->getDesktopMonitor()->captureStruct();
        for (int i = 0; i < monitors.count(); ++i)
            if (monitors.isEnabled(i))
                monitors.enableCapture(i, false);
        for (int position : positions)
            monitors.enableCapture(position, true);
    }

    QSharedPointer<platform::FakeScreenLayout> layout;
    QSharedPointer<Vesk> controller;
    ProviderEventListener listener;
};

TEST_F(FilterListener, EmptiesTheListItIsGiven) {
    // Areas left from the frame before are not this frame's, with or without a drawing.
    for (bool withDrawing : {false, true}) {
        SCOPED_TRACE(withDrawing ? "with a drawing" : "without a drawing");
        controller->setWhiteboardImage(withDrawing ? drawingWith(16, 16, 3, 3, Qt::red) : QImage());
        VideoFrame frame = frameOf(16, 16, 0x102030);
        Array<QRect, int> changed;
        changed.append(QRect(1, 2, 3, 4));
        changed.append(QRect(0, 0, 16, 16));
        listener.onFilterScreen(&frame, changed);
        EXPECT_TRUE(changed.isEmpty());
    }
}

TEST_F(FilterListener, SaysWhenItMayHavePaintedIntoTheFrame) {
    // The presenter reads a painted frame whole next time, so that no paint outlives its frame;
    // a frame at full colour without a drawing is left as grabbed.
    const struct {
        bool drawing;
        int quality;
        bool painted;
    } cases[] = {{false, 4, false}, {false, 2, true}, {false, 0, true}, {true, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("drawing %1, quality %2").arg(c.drawing).arg(c.quality).toStdString());
        controller->setWhiteboardImage(c.drawing ? drawingWith(16, 16, 3, 3, Qt::red) : QImage());
        controller->setPictureQuality(c.quality);
        VideoFrame frame = frameOf(16, 16, 0x102030);
        Array<QRect, int> changed;
        EXPECT_EQ(listener.onFilterScreen(&frame, changed), c.painted);
    }
}

TEST_F(FilterListener, PaintsTheDrawingThenReducesToTheSessionsQuality) {
    const QColor drawn(200, 100, 50);
    controller->setWhiteboardImage(drawingWith(64, 48, 5, 4, drawn));
    const unsigned int under = 0x336699;
    const auto filtered = [&](int quality) {
        controller->setPictureQuality(quality);
        VideoFrame frame = frameOf(64, 48, under);
        Array<QRect, int> changed;
        listener.onFilterScreen(&frame, changed);
        return frame;
    };
    // At full colour the drawn pixel is the blend alone.
    const unsigned int blended = pixelAt(filtered(4), 5, 4);
    EXPECT_TRUE(near(expectedOver(drawn, under), blended));
    // At every other depth it is that blend reduced; the rest of the frame is reduced alike.
    struct Case {
        int quality;
        unsigned int plain;
    };
    const std::vector<Case> cases = {
        {2, 0x3F6F9F}, {3, 0x37679F}, {0, 0x666666}, {1, 0x3F7F9F}, {4, under},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "quality " << c.quality);
        unsigned int expected = blended;
        ScreenFilter::reduceColours(&expected, 1, 1, c.quality);
        const VideoFrame frame = filtered(c.quality);
        EXPECT_EQ(pixelAt(frame, 5, 4) & 0xFFFFFFu, expected & 0xFFFFFFu);
        EXPECT_EQ(pixelAt(frame, 0, 0) & 0xFFFFFFu, c.plain);
        EXPECT_EQ(pixelAt(frame, 63, 47) & 0xFFFFFFu, c.plain);
    }
}

TEST_F(FilterListener, MarksTheWholeFrameOnceAfterTheQualityChanges) {
    const std::vector<std::pair<int, bool>> steps = {
        {2, false}, {3, true}, {3, false}, {3, false}, {0, true}, {0, false}, {4, true}, {4, false},
    };
    for (const auto& [quality, marked] : steps) {
        SCOPED_TRACE(::testing::Message() << "quality " << quality);
        controller->setPictureQuality(quality);
        VideoFrame frame = frameOf(320, 200, 0);
        Array<QRect, int> changed;
        listener.onFilterScreen(&frame, changed);
        EXPECT_EQ(listed(changed),
                  marked ? QVector<QRect>{QRect(0, 0, 320, 200)} : QVector<QRect>{});
    }
}

TEST_F(FilterListener, TakesTheDrawingWhereTheCapturedScreenLies) {
    // The drawing covers the desktop from its top-left corner; the frame, what is captured.
    const QRect primary(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);
    const QRect left(-1280, 100, 1280, 1024);
    struct Case {
        const char* what;
        QVector<QRect> screens;
        std::vector<int> captured;
        QPoint origin; // of the frame, in the drawing
    };
    const std::vector<Case> cases = {
        {"the primary alone", {primary}, {0}, QPoint(0, 0)},
        {"the screen right of the primary", {primary, right}, {1}, QPoint(1920, 0)},
        {"both screens", {primary, right}, {0, 1}, QPoint(0, 0)},
        {"the primary, a screen on its left", {primary, left}, {0}, QPoint(1280, 0)},
        {"the screen on the left, lower", {primary, left}, {1}, QPoint(0, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stop();
        start(c.screens);
        capture(c.captured);
        controller->setPictureQuality(4);
        const QPoint at(7, 3);
        controller->setWhiteboardImage(
            drawingWith(3200, 1200, c.origin.x() + at.x(), c.origin.y() + at.y(), Qt::red));
        VideoFrame frame = frameOf(16, 8, 0);
        Array<QRect, int> changed;
        listener.onFilterScreen(&frame, changed);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(pixelAt(frame, x, y), QPoint(x, y) == at ? 0xD90000u : 0u)
                    << x << "," << y;
    }
}

TEST_F(FilterListener, FramesFilteredWhileTheDrawingChangesShowOneDrawingWhole) {
    // The GUI thread hands over new drawings while the screen thread filters: each frame shows
    // the one drawing or the other, never a stale or half one.
    controller->setPictureQuality(4);
    const auto drawing = [](const QColor& colour) {
        QImage image(32, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        return image;
    };
    const QImage red = drawing(Qt::red);
    const QImage blue = drawing(Qt::blue);
    controller->setWhiteboardImage(red);
    std::atomic<bool> stop{false};
    std::atomic<int> frames{0};
    std::atomic<int> torn{0};
    std::thread screen([&] {
        VideoFrame frame;
        Array<QRect, int> changed;
        while (!stop.load()) {
            frame.ensureSize(32, 16, 0);
            frame.clear(0);
            listener.onFilterScreen(&frame, changed);
            const unsigned int first = pixelAt(frame, 0, 0);
            if ((first != 0xD90000u && first != 0x0000D9u) || pixelAt(frame, 31, 15) != first)
                ++torn;
            ++frames;
        }
    });
    for (int i = 0; i < 2000 || frames.load() < 200; ++i)
        controller->setWhiteboardImage(i % 2 ? red : blue);
    stop = true;
    screen.join();
    EXPECT_EQ(torn.load(), 0);
    controller->setWhiteboardImage(QImage());
    // Once the drawing is gone, frames are left as captured.
    VideoFrame frame = frameOf(32, 16, 0x123456);
    Array<QRect, int> changed;
    listener.onFilterScreen(&frame, changed);
    EXPECT_EQ(pixelAt(frame, 0, 0), 0x123456u);
}

// Keeps the pixels of the last preview it was handed.
class PreviewRecorder : public QuietCurtainListener {
public:
    bool isVisible() override { return true; }
    void onPreviewUpdated(VideoFrame* frame) override { last = *frame; }
    VideoFrame last;
};

TEST_F(FilterListener, CurtainWelcomePageDrawingReductionThenThePreviewInThatOrder) {
    QTemporaryDir folder;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(0x40, 0x80, 0xC0));
    const QString path = folder.filePath(QStringLiteral("welcome.png"));
    ASSERT_TRUE(picture.save(path));
    WelcomeInfo& welcome = controller->getWelcomeInfo();
    long long now = 500;
    welcome.setClock([&] { return now; });
    welcome.setImage(path);
    welcome.setTimeToShow(10);
    welcome.initialize();
    PreviewRecorder preview;
    controller->getCurtainManager().addEventListener(&preview);
    controller->setPictureQuality(2);
    const QColor drawn(200, 100, 50);
    controller->setWhiteboardImage(drawingWith(64, 48, 5, 4, drawn));
    const auto filtered = [&](Array<QRect, int>& changed) {
        VideoFrame frame = frameOf(64, 48, 0x336699);
        listener.onFilterScreen(&frame, changed);
        return frame;
    };
    const auto reduced = [](unsigned int pixel) {
        ScreenFilter::reduceColours(&pixel, 1, 1, 2);
        return pixel & 0xFFFFFFu;
    };
    Array<QRect, int> changed;
    filtered(changed);

    // Not a session this client created: the screen, drawn over and reduced.
    changed.clear();
    VideoFrame frame = filtered(changed);
    EXPECT_EQ(pixelAt(frame, 0, 0) & 0xFFFFFFu, reduced(0x336699));
    EXPECT_TRUE(changed.isEmpty());

    // Created, and the link up: the page under the drawing, all reduced, the whole frame marked,
    // and the preview sees the frame as it leaves.
    controller->setSessionCreatorForTests(true);
    controller->getSessionCommunicator().setConnectionStateForTests(SessionCommunicator::CS_RELAY);
    frame = filtered(changed);
    EXPECT_EQ(pixelAt(frame, 0, 0) & 0xFFFFFFu, reduced(0xFFFFFF));
    EXPECT_EQ(pixelAt(frame, 22, 19) & 0xFFFFFFu, reduced(0x4080C0));
    unsigned int blended = expectedOver(drawn, 0xFFFFFF);
    EXPECT_TRUE(near(reduced(blended), pixelAt(frame, 5, 4) & 0xFFFFFFu));
    EXPECT_EQ(listed(changed), QVector<QRect>{QRect(0, 0, 64, 48)});
    ASSERT_EQ(preview.last.width, 64);
    EXPECT_EQ(preview.last.pixels[4 * 64 + 5], pixelAt(frame, 5, 4));

    // A viewer joins: the count-down runs its time, then the screen comes back, marked once.
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    list.addParticipant(QSharedPointer<ParticipantInfo>::create(1, QStringLiteral("Org")));
    list.addParticipant(QSharedPointer<ParticipantInfo>::create(2, QStringLiteral("Ann")));
    filtered(changed);
    now += 10;
    frame = filtered(changed);
    EXPECT_EQ(pixelAt(frame, 0, 0) & 0xFFFFFFu, reduced(0x336699));
    EXPECT_EQ(listed(changed), QVector<QRect>{QRect(0, 0, 64, 48)});
    filtered(changed);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_FALSE(welcome.isArmed());
    controller->getCurtainManager().removeEventListener(&preview);
    controller->getSessionCommunicator().setConnectionStateForTests(SessionCommunicator::CS_IDLE);
    list.clear();
}

TEST(FilterWithoutController, EmptiesTheListAndLeavesTheFrame) {
    ASSERT_FALSE(Vesk::existingInstance());
    ProviderEventListener listener;
    VideoFrame frame = frameOf(4, 4, 0x818283);
    Array<QRect, int> changed;
    changed.append(QRect(0, 0, 4, 4));
    EXPECT_FALSE(listener.onFilterScreen(&frame, changed));
    EXPECT_FALSE(listener.onFilterScreen(nullptr, changed));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(pixelAt(frame, 0, 0), 0x818283u);
}

} // namespace
