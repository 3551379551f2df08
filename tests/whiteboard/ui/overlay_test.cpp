// The drawing overlay on its own: how a new overlay shows, its cursors, the tool state machine,
// strokes, right click and Escape, the viewer's pen width, following the viewer window and the
// factors that map it onto the presenter's screen.
#include "tests/whiteboard/ui/overlaytesting.h"
#include "whiteboard/gfreehand.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

using namespace overlaytest;

namespace {

// The colour `make` draws with by default; a pixel no stroke touched reads as 0.
const QRgb RED = qRgb(255, 0, 0);

class Overlay : public OverlayTest {};

// Cursors are compared by the pixels of their pictures.
QImage cursorPicture(const QCursor& cursor) {
    return cursor.pixmap().toImage();
}

// Each pass builds a fresh presenter overlay. It always spans the virtual desktop with an empty
// picture, but it shows and starts on tool 2 only while the panel shows, and otherwise stays on
// tool 0.
TEST_F(Overlay, ANewPresenterOverlayCoversTheDesktopAndDrawsOnlyWhileThePanelShows) {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    for (bool panelShown : {true, false}) {
        SCOPED_TRACE(panelShown);
        panel->shown = panelShown;
        LayeredWindow& window = make(true);
        EXPECT_EQ(window.geometry(), desktop);
        EXPECT_EQ(mainImage().size(), desktop.size());
        EXPECT_EQ(countPainted(mainImage()), 0);
        EXPECT_EQ(window.isVisible(), panelShown);
        EXPECT_EQ(window.getCurrentTool(), panelShown ? 2 : 0);
        if (panelShown) {
            EXPECT_EQ(cursorPicture(window.cursor()), cursorPicture(window.toolCursor(2)));
        }
    }
}

TEST_F(Overlay, EachToolHasItsCursor) {
    LayeredWindow& window = make(true);
    // The rectangle shows the line's picture; the filled rectangle a picture of its own.
    EXPECT_EQ(cursorPicture(window.toolCursor(3)), cursorPicture(window.toolCursor(1)));
    EXPECT_NE(cursorPicture(window.toolCursor(4)), cursorPicture(window.toolCursor(1)));
    // Each listed tool's cursor picture is 30 x 30 with its hot spot at the top left, except tool
    // 12's at (9, 19).
    for (int tool : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14}) {
        SCOPED_TRACE(tool);
        EXPECT_EQ(window.toolCursor(tool).pixmap().size(), QSize(30, 30));
        EXPECT_EQ(window.toolCursor(tool).hotSpot(), tool == 12 ? QPoint(9, 19) : QPoint(0, 0));
    }
    window.setUsedTool(4);
    EXPECT_EQ(cursorPicture(window.cursor()), cursorPicture(window.toolCursor(4)));
    // The laser pointer's picture is 32 x 32: its hot spot is its middle plus one.
    window.setPointerCursor(true);
    EXPECT_EQ(window.cursor().pixmap().size(), QSize(32, 32));
    // 32 / 2 + 1 = 17 on each axis.
    EXPECT_EQ(window.cursor().hotSpot(), QPoint(17, 17));
}

// Tool 3 drags from (20, 20) to (120, 80). The left edge at (20, 50) is red while the middle at
// (70, 50) stays empty, so only the outline is drawn, and the handed picture equals the main
// image.
TEST_F(Overlay, ThePresenterDrawsAndHandsEachFinishedStroke) {
    LayeredWindow& window = make(true);
    window.setUsedTool(3);
    drag(QPoint(20, 20), QPoint(120, 80));
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.back(), mainImage());
    EXPECT_EQ(mainImage().pixel(20, 50), RED);
    EXPECT_EQ(mainImage().pixel(70, 50), 0u);
    // One picture per stroke, not per move.
    EXPECT_EQ(handed.size(), 1u);
}

// Tool 4 fills (10, 10)-(200, 100) red. Choosing 12 makes the current tool 2 with a transparent
// pen and emits no `usedTool`. The stroke along y = 50 from x 50 to 150 clears (100, 50) to 0, and
// (100, 90) below it stays red.
TEST_F(Overlay, TheEraserIsAFreeHandPenInTheErasingColour) {
    LayeredWindow& window = make(true);
    window.setUsedTool(4);
    drag(QPoint(10, 10), QPoint(200, 100));
    QSignalSpy used(&window, &LayeredWindow::usedTool);
    window.setUsedTool(12);
    EXPECT_EQ(window.getCurrentTool(), 2);
    EXPECT_EQ(used.count(), 0);
    EXPECT_EQ(window.getCurrentObject()->color, QColor(Qt::transparent));
    drag(QPoint(50, 50), QPoint(150, 50));
    EXPECT_EQ(mainImage().pixel(100, 50), 0u);
    EXPECT_EQ(mainImage().pixel(100, 90), RED);
    EXPECT_EQ(handed.back(), mainImage());

    // A later colour or width change gives a free-hand pen with the new values, not the eraser.
    window.onColorChanged(Qt::blue);
    EXPECT_EQ(window.getCurrentTool(), 2);
    EXPECT_EQ(window.getCurrentObject()->color, QColor(Qt::blue));
    window.onPenWidthChanged(4);
    EXPECT_EQ(window.getCurrentObject()->type, GObject::TYPE_FREEHAND);
    EXPECT_EQ(window.getCurrentObject()->penWidth, 4);
    EXPECT_EQ(window.getCurrentObject()->color, QColor(Qt::blue));
}

// Tool 13 empties the picture, hands a null image and returns the current tool to the line, 1.
TEST_F(Overlay, ThePresentersEraseAllClearsOnceAndReturnsToTheTool) {
    LayeredWindow& window = make(true);
    window.setUsedTool(1);
    drag(QPoint(10, 10), QPoint(100, 10));
    window.setUsedTool(13);
    EXPECT_EQ(countPainted(mainImage()), 0);
    ASSERT_FALSE(handed.empty());
    EXPECT_TRUE(handed.back().isNull());
    EXPECT_EQ(window.getCurrentTool(), 1);
    // The line's object is kept: a press still draws with it.
    drag(QPoint(10, 40), QPoint(100, 40));
    EXPECT_EQ(mainImage().pixel(50, 40), RED);
    // A colour change afterwards erases nothing.
    window.onColorChanged(Qt::green);
    EXPECT_EQ(mainImage().pixel(50, 40), RED);
    EXPECT_EQ(window.getCurrentObject()->color, QColor(Qt::green));
}

// Each case cancels twice. The first cancel during a stroke drops it: no drawing, no handed
// picture, same tool, no signal, and the later move and release draw nothing. The second ends the
// tool: no object, one `usedTool(0)` and a background opacity of 0.
TEST_F(Overlay, RightClickAndEscapeDropTheStrokeThenEndTheTool) {
    struct Case {
        const char* name;
        int tool;
        // 0 right click, 1 Escape on the overlay, 2 Escape on the main window.
        int how;
    };
    for (const Case& c : {Case{"shape, right click", 5, 0}, Case{"free hand, right click", 2, 0},
                          Case{"shape, Escape", 5, 1}, Case{"free hand, Escape", 2, 1},
                          Case{"shape, Escape on the main window", 5, 2}}) {
        SCOPED_TRACE(c.name);
        handed.clear();
        LayeredWindow& window = make(true);
        window.setUsedTool(c.tool);
        QSignalSpy used(&window, &LayeredWindow::usedTool);
        // Right click presses at (5, 5); Escape goes either to the overlay or to the main window.
        const auto cancel = [&] {
            if (c.how == 0)
                press(QPoint(5, 5), Qt::RightButton);
            else
                escape(c.how == 1 ? static_cast<QObject*>(&window) : MainWindow::Instance().data());
        };
        press(QPoint(30, 30));
        move(QPoint(90, 90));
        cancel();
        EXPECT_FALSE(window.isDrawing());
        EXPECT_EQ(countPainted(window.getWorkImage()), 0);
        move(QPoint(120, 120));
        release(QPoint(120, 120));
        EXPECT_EQ(countPainted(mainImage()), 0);
        EXPECT_TRUE(handed.empty());
        EXPECT_EQ(window.getCurrentTool(), c.tool);
        EXPECT_EQ(used.count(), 0);
        cancel();
        EXPECT_EQ(window.getCurrentObject(), nullptr);
        ASSERT_EQ(used.count(), 1);
        EXPECT_EQ(used.at(0).at(0).toInt(), 0);
        EXPECT_EQ(window.getBackgroundOpacity(), 0.0);
        // Without an object a press draws nothing.
        drag(QPoint(10, 10), QPoint(50, 50));
        EXPECT_EQ(countPainted(mainImage()), 0);
    }
}

// The shown width scales the pen by the zoom and divides it by fx in the fit view: 11 at 50% gives
// 5.5, shown 6; in the fit view 11 x 0.5 / 2 = 2.75, shown 3. Where the result falls below 1, as 1
// at 10% or 0.25 at 50% fit, it shows as 1.
TEST_F(Overlay, TheViewerShowsStrokesAsWideAsThePresenterDrawsThem) {
    struct Case {
        int pen, zoom;
        View view;
        int shown;
    };
    // A 1920 x 1080 screen in a 960 x 540 fit view: fx 2.0.
    for (const Case& c : {Case{11, 100, View::OneToOne, 11}, Case{11, 50, View::OneToOne, 6},
                          Case{11, 50, View::Fit, 3}, Case{1, 10, View::OneToOne, 1},
                          Case{1, 50, View::Fit, 1}}) {
        SCOPED_TRACE(testing::Message() << c.pen << " at " << c.zoom << "%");
        showViewer(QRect(100, 100, 960, 540), QSize(1920, 1080), c.view);
        // The services read `receivedZoom` at call time, so setting it before the overlay is made
        // is enough.
        receivedZoom = c.zoom;
        LayeredWindow& window = make(false);
        window.onPenWidthChanged(c.pen);
        window.setUsedTool(1);
        press(QPoint(10, 10));
        EXPECT_EQ(window.getCurrentObject()->penWidth, c.shown);
        release(QPoint(10, 10));
    }
}

// A viewer's erase-all is only asked of the presenter: one 73 to `PRESENTER_ID`, the tool back to
// 5, the overlay taken off the viewer window and nothing handed.
TEST_F(Overlay, TheViewersEraseAllAsksThePresenterUnlessAResetIsPending) {
    showViewer(QRect(100, 100, 960, 540), QSize(1920, 1080), View::Fit);
    LayeredWindow& window = make(false);
    window.setUsedTool(5);
    window.setUsedTool(13);
    ASSERT_EQ(sent.size(), 1u);
    // The expected bytes are given as hex text.
    EXPECT_EQ(sent[0].code, 73);
    EXPECT_EQ(sent[0].to, PRESENTER_ID);
    EXPECT_EQ(hex(sent[0].payload), "0000000d");
    EXPECT_EQ(window.getCurrentTool(), 5);
    EXPECT_FALSE(window.isShowWithViewer());
    EXPECT_TRUE(handed.empty());

    // With a reset pending, the same request clears locally instead: nothing is sent and one null
    // image is handed.
    owner.setResetPending(true);
    sent.clear();
    window.setUsedTool(13);
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_TRUE(handed[0].isNull());
    EXPECT_EQ(countPainted(mainImage()), 0);
}

// A viewer overlay takes the viewer window's geometry and starts visible on tool 2.
TEST_F(Overlay, TheViewerOverlayFollowsTheViewerWindow) {
    showViewer(QRect(100, 100, 800, 600), QSize(1920, 1080), View::FreeFit);
    LayeredWindow& window = make(false);
    EXPECT_EQ(window.geometry(), viewer.geometry());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.getCurrentTool(), 2);
    viewer.resize(400, 300);
    // The overlay picks up the viewer's resize only once events are processed; then the window and
    // both images match the new 400 x 300.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_EQ(mainImage().size(), QSize(400, 300));
    EXPECT_EQ(window.getWorkImage().size(), QSize(400, 300));
    viewer.move(150, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pos(), viewer.geometry().topLeft());
    window.onHide();
    EXPECT_FALSE(window.isVisible());
    window.onShow();
    EXPECT_TRUE(window.isVisible());
    // A tool ended: the overlay stays away when the viewer window shows again.
    window.onRightClickOrEscKey();
    window.onHide();
    window.onShow();
    EXPECT_FALSE(window.isVisible());
}

// Free fit scales each axis apart: 1920 / 960 = 2.0 and 1080 / 600 = 1.8. Proportional fit uses
// 2.0 for both. At factor 1 an 800 x 480 screen in 800 x 600 leaves (600 - 480) / 2 = 60 rows
// above. Letterboxed, 1920 / 800 = 2.4, the picture is 1080 / 2.4 = 450 rows high, and (600 - 450)
// / 2 = 75.
TEST_F(Overlay, StretchFactorsMapTheViewerWindowOntoThePresentersScreen) {
    struct Case {
        const char* name;
        QSize window;
        QSize screen;
        View view;
        bool fullScreen;
        double fx, fy;
        int offX, offY;
    };
    // Full screen is the whole (offscreen) screen, 800 x 600.
    for (const Case& c : {
             Case{"free fit", {960, 600}, {1920, 1080}, View::FreeFit, false, 2.0, 1.8, 0, 0},
             Case{"proportional fit", {960, 600}, {1920, 1080}, View::Fit, false, 2.0, 2.0, 0, 0},
             Case{"full screen at factor 1", {800, 600}, {800, 480}, View::Fit, true, 1.0, 1.0, 0,
                  60},
             // The letterboxed picture is 800 x 450: 75 rows above it (multiplying the factor
             // in, 1080 x 2.4 rows, would give 0).
             Case{"letterboxed full screen", {800, 600}, {1920, 1080}, View::Fit, true, 2.4, 2.4,
                  0, 75},
         }) {
        SCOPED_TRACE(c.name);
        showViewer(QRect(QPoint(0, 0), c.window), c.screen, c.view);
        if (c.fullScreen) {
            // Full screen on the 800 x 600 offscreen screen; the assertion makes sure the window
            // took that size before the factors are read.
            viewer.setWindowState(Qt::WindowFullScreen);
            QCoreApplication::processEvents();
            ASSERT_EQ(viewer.size(), c.window);
        }
        LayeredWindow& window = make(false);
        double fx = 1.0, fy = 1.0;
        int offX = 0, offY = 0;
        window.calcStretchFactors(fx, fy, offX, offY);
        EXPECT_DOUBLE_EQ(fx, c.fx);
        EXPECT_DOUBLE_EQ(fy, c.fy);
        EXPECT_EQ(offX, c.offX);
        EXPECT_EQ(offY, c.offY);
        // Back to a normal window so the next case's geometry applies.
        viewer.setWindowState(Qt::WindowNoState);
    }
}

} // namespace
