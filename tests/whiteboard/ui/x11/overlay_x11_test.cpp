// The presenter's overlay on an X server of its own: hidden with one warning without a
// compositing window manager; with one, it covers the desktop, an XTest drag draws into the
// picture handed to the capture, and without a tool clicks reach the window below it, also
// under a window manager that frames the windows it manages.
#include "tests/whiteboard/ui/x11/x11testing.h"

#include "platform/x11screengrabber.h"
#include "whiteboard/ui/gtext.h"
#include "whiteboard/ui/texttoolbar.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <sstream>
#include <vector>

using namespace overlaytest;

namespace {

// How long a window may take to be mapped: a window manager started just before, on a loaded
// machine, can take longer than the default five seconds to map its first window.
constexpr int kExposedMs = 30000;

// The window's place on the server, as xwininfo reports it.
QRect serverGeometry(const QWidget& window) {
    QProcess tool;
    tool.start(QStringLiteral("xwininfo"), {"-id", QString::number(window.winId())});
    if (!tool.waitForFinished(10000))
        return {};
    int x = 0, y = 0, w = 0, h = 0;
    for (const QString& line : QString::fromLocal8Bit(tool.readAllStandardOutput()).split('\n')) {
        const QString value = line.section(':', 1).trimmed();
        if (line.contains(QLatin1String("Absolute upper-left X")))
            x = value.toInt();
        else if (line.contains(QLatin1String("Absolute upper-left Y")))
            y = value.toInt();
        else if (line.trimmed().startsWith(QLatin1String("Width")))
            w = value.toInt();
        else if (line.trimmed().startsWith(QLatin1String("Height")))
            h = value.toInt();
    }
    return QRect(x, y, w, h);
}

bool serverMapped(const QWidget& window) {
    QProcess tool;
    tool.start(QStringLiteral("xwininfo"), {"-id", QString::number(window.winId())});
    tool.waitForFinished(10000);
    return tool.readAllStandardOutput().contains("IsViewable");
}

// A plain window that counts the presses it gets.
class Target : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class OverlayX11 : public CompositingX11 {
protected:
    // The blending tests' line, drawn with the pen from (260, 450) to (640, 450) across the window
    // below; then the tool is dropped with a right click, and its wash with it, so that what
    // remains over that window is the drawing alone.
    void drawALineAndDropTheTool(LayeredWindow& window) {
        window.setUsedTool(1);
        xdotool({"mousemove", "260", "450", "mousedown", "1", "mousemove", "400", "450",
                 "mousemove", "640", "450", "mouseup", "1"});
        ASSERT_TRUE(serveEventsUntil([&] { return !handed.empty(); }));
        xdotool({"mousemove", "900", "800", "click", "3"});
        ASSERT_TRUE(serveEventsUntil([&] { return window.getCurrentObject() == nullptr; }));
    }
};

// The blending tests' scene around the line, as the X server shows it.
class SceneOnScreen {
public:
    SceneOnScreen() : pixels(static_cast<size_t>(kArea.width() * kArea.height())) {
        ready = grabber.initialize();
    }
    // Serves events until the line shows in the colour `line`, and the window below in its own
    // beside and under it: the compositing manager paints in its own time.
    bool shows(QRgb line) {
        return serveEventsUntil([&] {
            return grabber.grabDisplayRect(kArea, pixels.data()) && near(at(450, 450), line) &&
                   near(at(450, 520), BELOW) && near(at(230, 450), BELOW);
        });
    }
    // The three points `shows` looks at, as last grabbed.
    std::string seen() const {
        std::ostringstream text;
        text << std::hex << at(450, 450) << " on the line, " << at(450, 520) << " under it, "
             << at(230, 450) << " beside it";
        return text.str();
    }
    bool ready = false;

private:
    static constexpr QRect kArea{200, 300, 500, 300};
    QRgb at(int x, int y) const {
        return pixels[static_cast<size_t>((y - kArea.y()) * kArea.width() + x - kArea.x())] |
               0xff000000u;
    }
    platform::X11ScreenGrabber grabber;
    std::vector<unsigned int> pixels;
};

TEST_F(OverlayX11, WithoutACompositingWindowManagerTheOverlayStaysHiddenAndSaysSoOnce) {
    ASSERT_FALSE(platform::translucentWindowsAvailable());
    LayeredWindow& window = make(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    window.setUsedTool(3);
    window.showLayeredWindow();
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], QStringLiteral("Drawing on the screen needs a compositing window manager."));
    // Objects received meanwhile still reach the picture.
    receive(window, words({1, 10, 10, 100, 10, 3, 255, 0, 0, 255}));
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.back().pixel(50, 10), qRgb(255, 0, 0));

    // The pen switched on and left on: a compositing manager started later brings the overlay
    // up by itself, without a word more.
    ASSERT_TRUE(QMetaObject::invokeMethod(&owner, "onActionButtonClicked", Qt::DirectConnection,
                                          Q_ARG(bool, true)));
    EXPECT_FALSE(window.isVisible());
    startCompositor();
    EXPECT_TRUE(serveEventsUntil([&] { return window.isVisible(); }));
    EXPECT_EQ(prompts.size(), 1);
}

TEST_F(OverlayX11, ADragDrawsAndWithoutAToolClicksReachTheWindowBelow) {
    startCompositor();
    Target below;
    below.setGeometry(200, 300, 400, 300);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below, kExposedMs));

    LayeredWindow& window = make(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kExposedMs));
    EXPECT_EQ(window.geometry(), QGuiApplication::primaryScreen()->virtualGeometry());
    EXPECT_TRUE(prompts.isEmpty());
    window.setUsedTool(1);
    xdotool({"mousemove", "100", "100", "mousedown", "1", "mousemove", "200", "150", "mousemove",
             "300", "100", "mouseup", "1"});
    ASSERT_TRUE(serveEventsUntil([&] { return !handed.empty(); }));
    EXPECT_EQ(handed.back().pixel(200, 100), qRgb(255, 0, 0));
    EXPECT_EQ(below.presses, 0);

    // The first right click ends the tool: the overlay lets clicks through.
    xdotool({"mousemove", "400", "450", "click", "3"});
    ASSERT_TRUE(serveEventsUntil([&] { return window.getCurrentObject() == nullptr; }));
    EXPECT_EQ(window.getBackgroundOpacity(), 0.0);
    ASSERT_TRUE(pointerReaches(below));
    xdotool({"click", "1"});
    EXPECT_TRUE(serveEventsUntil([&] { return below.presses == 1; }));

    // Choosing a tool takes the clicks back.
    window.setUsedTool(2);
    ASSERT_TRUE(pointerReaches(window));
    handed.clear();
    xdotool({"click", "1"});
    EXPECT_TRUE(serveEventsUntil([&] { return !handed.empty(); }));
    EXPECT_EQ(below.presses, 1);

    // An area the overlay leaves to the window below (where the whiteboard toolbar sits) takes
    // its own clicks while the tool stays and draws elsewhere.
    window.setPassThrough([&] { return QRegion(below.geometry()); });
    ASSERT_TRUE(pointerReaches(below));
    handed.clear();
    xdotool({"click", "1"});
    EXPECT_TRUE(serveEventsUntil([&] { return below.presses == 2; }));
    EXPECT_EQ(window.getCurrentTool(), 2);
    EXPECT_TRUE(handed.empty());
    window.setPassThrough({});
    ASSERT_TRUE(pointerReaches(window));
    handed.clear();
    xdotool({"click", "1"});
    EXPECT_TRUE(serveEventsUntil([&] { return !handed.empty(); }));
    EXPECT_EQ(below.presses, 2);
}

// A framing window manager puts a frame of its own around every window it manages, and the
// frame would take the clicks that the overlay lets through.
TEST_F(OverlayX11, UnderAFramingWindowManagerARightClickGivesTheMouseBackAndTheKeysReachTheText) {
    startCompositor();
    startWindowManager();
    Target below;
    below.setGeometry(200, 300, 400, 300);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below, kExposedMs));
    LayeredWindow& window = make(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kExposedMs));
    EXPECT_TRUE(serveEventsUntil([&] {
        return serverGeometry(window) == QGuiApplication::primaryScreen()->virtualGeometry();
    }));
    const QPoint inBelow = below.mapToGlobal(below.rect().center());

    window.setUsedTool(1);
    QTest::qWait(200);
    xdotool({"mousemove", "100", "100", "mousedown", "1", "mousemove", "200", "150", "mousemove",
             "300", "100", "mouseup", "1"});
    ASSERT_TRUE(serveEventsUntil([&] { return !handed.empty(); }));
    EXPECT_EQ(handed.back().pixel(200, 100), qRgb(255, 0, 0));

    clickAt(inBelow, 3);
    ASSERT_TRUE(serveEventsUntil([&] { return window.getCurrentObject() == nullptr; }));
    clickAt(inBelow);
    EXPECT_TRUE(serveEventsUntil([&] { return below.presses == 1; }));

    // Drawing switched off and on again, as the panel's button does: the overlay is mapped anew
    // while it lets clicks through, then a tool takes them and a right click gives them back.
    window.prehide();
    window.hide();
    QTest::qWait(300);
    window.showLayeredWindow();
    QTest::qWait(300);
    clickAt(inBelow);
    EXPECT_TRUE(serveEventsUntil([&] { return below.presses == 2; }));
    window.setUsedTool(2);
    QTest::qWait(200);
    handed.clear();
    clickAt(QPoint(100, 100));
    ASSERT_TRUE(serveEventsUntil([&] { return !handed.empty(); }));
    clickAt(inBelow, 3);
    ASSERT_TRUE(serveEventsUntil([&] { return window.getCurrentObject() == nullptr; }));
    clickAt(inBelow);
    EXPECT_TRUE(serveEventsUntil([&] { return below.presses == 3; }));

    // The window below now has the keyboard; a text box opened on the overlay takes it back.
    window.setUsedTool(GObject::TYPE_TEXT);
    QTest::qWait(200);
    xdotool({"mousemove", "700", "200", "mousedown", "1", "mousemove", "850", "250", "mousemove",
             "1000", "300", "mouseup", "1"});
    ASSERT_TRUE(serveEventsUntil([&] { return !window.isTextBoxClosed(); }));
    auto* text = static_cast<GText*>(window.getCurrentObject());
    ASSERT_TRUE(serveEventsUntil([&] { return text->getEditor()->hasFocus(); }));
    xdotool({"type", "--delay", "30", "Hi"});
    EXPECT_TRUE(serveEventsUntil([&] { return text->getEditor()->toPlainText() == "Hi"; }));
    // The font toolbar floats over the overlay and takes its own clicks.
    QPushButton* bold = text->getToolbar()->form().m_btnBold;
    ASSERT_TRUE(serveEventsUntil([&] { return bold->isVisible(); }));
    QTest::qWait(300);
    clickAt(bold->mapToGlobal(bold->rect().center()));
    EXPECT_TRUE(serveEventsUntil([&] { return bold->isChecked(); }));
    EXPECT_FALSE(window.isTextBoxClosed());
    EXPECT_EQ(below.presses, 3);
}

TEST_F(OverlayX11, AGrabThroughTheCaptureLayerShowsTheDrawingBlendedOverAWindow) {
    startCompositor();
    LayeredWindow& window = presenterOverAWindow();
    ASSERT_NO_FATAL_FAILURE(drawALineAndDropTheTool(window));
    SceneOnScreen scene;
    ASSERT_TRUE(scene.ready);
    const QRgb onLine = blend(qRgb(255, 0, 0), BELOW, LayeredWindow::DRAWING_OPACITY);
    EXPECT_TRUE(scene.shows(onLine)) << scene.seen() << "; the line blended is " << std::hex
                                     << onLine << ", the window " << BELOW;
}

// The presenter drags her main window while her whiteboard shows, with a tool in use or after
// ending it: where the toolbar had been, the overlay leaves nothing of its own behind, and the
// screen shows there what it shows around it.
TEST_F(OverlayX11, WhereTheToolbarHadBeenTheScreenShowsWhatTheOverlayShowsAround) {
    startCompositor();
    LayeredWindow& window = presenterOverAWindow();
    platform::X11ScreenGrabber grabber;
    ASSERT_TRUE(grabber.initialize());
    const auto shown = [&](QPoint at) {
        unsigned int pixel = 0;
        return grabber.grabDisplayRect(QRect(at, QSize(1, 1)), &pixel) ? QRgb(pixel | 0xff000000u)
                                                                       : QRgb(0);
    };
    for (const bool toolKept : {true, false}) {
        SCOPED_TRACE(toolKept ? "a tool in use" : "the tool ended");
        // The overlay's wash on the whole screen, the toolbar's place included.
        window.setUsedTool(2);
        const QPoint elsewhere(600, 500);
        const QPoint wasUnder(300, 390);
        const QRgb washed = blend(qRgb(255, 255, 255), BELOW, LayeredWindow::WASH_OPACITY);
        ASSERT_TRUE(serveEventsUntil([&] { return near(shown(wasUnder), washed); }));
        // The toolbar: a window of its own over the overlay, which leaves it its area.
        Filled toolbar(qRgb(200, 200, 200));
        toolbar.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
        toolbar.setGeometry(250, 350, 100, 80);
        window.setPassThrough([&] { return QRegion(toolbar.geometry()); });
        toolbar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolbar));
        if (!toolKept)
            window.onRightClickOrEscKey();
        const QRgb around = blend(qRgb(255, 255, 255), BELOW, window.getBackgroundOpacity());
        ASSERT_TRUE(serveEventsUntil([&] { return near(shown(elsewhere), around); }));
        ASSERT_TRUE(serveEventsUntil([&] { return near(shown(wasUnder), qRgb(200, 200, 200)); }));
        // Dragged along with the main window.
        toolbar.move(450, 350);
        window.updatePassThrough();
        EXPECT_TRUE(serveEventsUntil(
            [&] {
                const QRgb there = shown(wasUnder);
                return qRed(there) == qRed(shown(elsewhere)) &&
                       qGreen(there) == qGreen(shown(elsewhere));
            },
            10000))
            << std::hex << shown(wasUnder) << " where the toolbar was, " << shown(elsewhere)
            << " beside it";
        window.setPassThrough({});
    }
}

// The compositing manager ends while the presenter's overlay covers the desktop with a drawing:
// the overlay goes with the one notice, as when none ran at its start, and the window below it
// shows again, not black. The next compositing manager brings the overlay and its drawing back
// without a word more.
TEST_F(OverlayX11, WhenTheCompositorEndsTheOverlayGoesAndTheNextOneBringsItBack) {
    startCompositor();
    LayeredWindow& window = presenterOverAWindow();
    ASSERT_TRUE(QMetaObject::invokeMethod(&owner, "onActionButtonClicked", Qt::DirectConnection,
                                          Q_ARG(bool, true)));
    ASSERT_NO_FATAL_FAILURE(drawALineAndDropTheTool(window));
    SceneOnScreen scene;
    ASSERT_TRUE(scene.ready);
    const QRgb onLine = blend(qRgb(255, 0, 0), BELOW, LayeredWindow::DRAWING_OPACITY);
    ASSERT_TRUE(scene.shows(onLine)) << scene.seen();
    EXPECT_TRUE(prompts.isEmpty());

    compositor.terminate();
    ASSERT_TRUE(compositor.waitForFinished(5000));
    EXPECT_TRUE(serveEventsUntil([&] { return !window.isVisible(); }));
    EXPECT_EQ(prompts,
              QStringList{QStringLiteral("Drawing on the screen needs a compositing window manager.")});
    EXPECT_TRUE(scene.shows(BELOW)) << scene.seen();

    startCompositor();
    EXPECT_TRUE(serveEventsUntil([&] { return window.isVisible(); }));
    EXPECT_TRUE(scene.shows(onLine)) << scene.seen();
    EXPECT_EQ(prompts.size(), 1);
}

// A viewer let draw, under a window manager: the pen is first switched on with no compositing
// manager (the notice), one starts and a stroke is sent; the right is withdrawn (the pen goes off
// with the panel), the compositing manager stops and starts twice meanwhile, and the panel is
// hidden and shown; then the right is given again (the overlay is to be reset) and the pen comes
// on. The overlay is on the server over the viewer window again, and a drag there is sent to the
// presenter; the pen off and on and free hand picked keep it there.
TEST_F(OverlayX11, AViewerLetDrawAgainAfterCompositorsCameAndWentDrawsAgain) {
    startWindowManager();
    showViewer(QRect(100, 100, 800, 600), QSize(1920, 1080), View::FreeFit);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer, kExposedMs));
    const auto pen = [&](bool on) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&owner, "onActionButtonClicked", Qt::DirectConnection,
                                              Q_ARG(bool, on)));
    };
    const auto strokeSent = [&](int y) {
        const size_t before = sent.size();
        xdotool({"mousemove", "300", QString::number(y), "mousedown", "1", "mousemove", "400",
                 QString::number(y + 20), "mousemove", "500", QString::number(y), "mouseup", "1"});
        return serveEventsUntil([&] {
            return sent.size() > before &&
                   sent.back().code == LayeredWindow::MM_WHITEBOARD_GOBJECT_SEND &&
                   sent.back().to == PRESENTER_ID;
        });
    };
    const auto restartCompositor = [&] {
        compositor.terminate();
        ASSERT_TRUE(compositor.waitForFinished(5000));
        ASSERT_TRUE(serveEventsUntil([] { return !platform::translucentWindowsAvailable(); }));
        startCompositor();
    };
    // The panel's widget, and the overlay with it, is made before the panel counts as shown.
    panel->shown = false;
    LayeredWindow& window = make(false);
    panel->shown = true;
    owner.setResetPending(true);
    pen(true);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(prompts.size(), 1);
    startCompositor();
    ASSERT_TRUE(serveEventsUntil([&] { return serverMapped(window); }));
    EXPECT_TRUE(serverGeometry(window) == QRect(100, 100, 800, 600))
        << serverGeometry(window).x() << "," << serverGeometry(window).y();
    ASSERT_TRUE(strokeSent(300));

    pen(false);
    EXPECT_TRUE(serveEventsUntil([&] { return !serverMapped(window); }));
    for (int i = 0; i < 2; ++i)
        ASSERT_NO_FATAL_FAILURE(restartCompositor());
    panel->shown = false;
    window.onHide();
    panel->shown = true;
    window.onShow();

    owner.setResetPending(true);
    pen(true);
    EXPECT_TRUE(serveEventsUntil([&] { return serverMapped(window); }));
    EXPECT_EQ(window.getCurrentTool(), 2);
    EXPECT_TRUE(strokeSent(400));
    pen(false);
    pen(true);
    window.setUsedTool(2);
    EXPECT_TRUE(serveEventsUntil([&] { return serverMapped(window); }));
    EXPECT_TRUE(strokeSent(500));
    EXPECT_EQ(prompts.size(), 1);
}

TEST_F(OverlayX11, TheViewerOverlayFollowsItsWindowsMoveResizeAndMinimise) {
    startCompositor();
    viewer.setGeometry(100, 100, 800, 600);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer, kExposedMs));
    showViewer(QRect(100, 100, 800, 600), QSize(1920, 1080), View::FreeFit);
    LayeredWindow& window = make(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kExposedMs));
    EXPECT_TRUE(serveEventsUntil([&] { return serverGeometry(window) == QRect(100, 100, 800, 600); }))
        << serverGeometry(window).x() << "," << serverGeometry(window).y();

    viewer.move(260, 180);
    EXPECT_TRUE(serveEventsUntil([&] { return serverGeometry(window).topLeft() == QPoint(260, 180); }))
        << serverGeometry(window).x() << "," << serverGeometry(window).y();
    viewer.resize(400, 300);
    EXPECT_TRUE(serveEventsUntil([&] { return serverGeometry(window) == QRect(260, 180, 400, 300); }))
        << serverGeometry(window).width() << "x" << serverGeometry(window).height();
    EXPECT_EQ(mainImage().size(), QSize(400, 300));

    viewer.showMinimized();
    EXPECT_TRUE(serveEventsUntil([&] { return !serverMapped(window); }));
    viewer.showNormal();
    EXPECT_TRUE(serveEventsUntil([&] { return serverMapped(window); }));
    EXPECT_EQ(serverGeometry(window), QRect(260, 180, 400, 300));
}

} // namespace
