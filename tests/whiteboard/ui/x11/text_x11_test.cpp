// The presenter's text box on a real X server, driven by the user's mouse and keys (XTest).
#include "tests/whiteboard/ui/x11/x11testing.h"
#include "whiteboard/ui/gtext.h"

#include <QTextEdit>

using namespace overlaytest;

namespace {

using TextX11 = CompositingX11;

TEST_F(TextX11, ABoxOpenedByTheMouseAndTypedIntoLeavesItsTextInsideTheBox) {
    startCompositor();
    LayeredWindow& window = make(true, Qt::blue);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setUsedTool(GObject::TYPE_TEXT);
    QTest::qWait(200);
    // QRect built from two points includes both corners, so the box the drag spans is 301 x 101
    // pixels: 450 - 150 + 1 wide and 300 - 200 + 1 high.
    const QRect box(QPoint(150, 200), QPoint(450, 300));
    xdotool({"mousemove", "150", "200", "mousedown", "1", "mousemove", "300", "250", "mousemove",
             "450", "300", "mouseup", "1"});
    // xdotool's events reach the program only while its event loop runs, so events are served
    // until the drag has opened the text box.
    ASSERT_TRUE(serveEventsUntil([&] { return !window.isTextBoxClosed(); }));
    auto* text = static_cast<GText*>(window.getCurrentObject());
    EXPECT_EQ(text->getEditor()->geometry(), box);
    // Without a window manager nothing gives the overlay the keyboard.
    window.activateWindow();
    ASSERT_TRUE(serveEventsUntil([&] { return text->getEditor()->hasFocus(); }));
    xdotool({"type", "--delay", "30", "Hello"});
    ASSERT_TRUE(serveEventsUntil([&] { return text->getEditor()->toPlainText() == "Hello"; }));

    clickAt(QPoint(700, 600));
    ASSERT_TRUE(serveEventsUntil([&] { return !handed.empty(); }));
    const QImage picture = handed.back();
    // Counts each pixel of the last handed picture with any alpha by whether it lies in the box; a
    // pixel at (460, 250), for example, counts as outside.
    int inside = 0, outside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                ++(box.contains(x, y) ? inside : outside);
    // Some painted pixels inside and none outside mean the typed letters were drawn and none
    // crossed the box's edges.
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}

} // namespace
