#pragma once

// The whiteboard on an X server of the test's own: xdotool for the user's mouse and a
// compositing manager (xcompmgr) the test starts, without which the overlay stays hidden.

#include "platform/windowhelpers.h"
#include "tests/support/serveevents.h"
#include "tests/support/windowmanager.h"
#include "tests/whiteboard/ui/overlaytesting.h"

#include <QPalette>
#include <QProcess>

#include <cstdlib>

namespace overlaytest {

// Runs xdotool with the arguments and waits for it.
inline void xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

// The top-level window the server routes the pointer to now (where a click would go), as
// `xdotool getmouselocation` reports it; 0 when it cannot say.
inline WId windowUnderPointer() {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {"getmouselocation", "--shell"});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return 0;
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n'))
        if (line.startsWith("WINDOW="))
            return line.mid(7).toULongLong();
    return 0;
}

// Serves events until the server routes the pointer to `window`: a change of a window's shape
// or input reaches the server only once the program's requests are sent and handled.
inline bool pointerReaches(const QWidget& window) {
    return serveEventsUntil([&] { return windowUnderPointer() == window.winId(); }, 60000);
}

// A click of `button` at the global point.
inline void clickAt(QPoint global, int button = 1) {
    xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click",
             QString::number(button)});
}

// A window's colour in the tests' scenes.
constexpr QRgb BELOW = qRgb(40, 160, 60);

// A window filled with one colour.
class Filled : public QWidget {
public:
    explicit Filled(QRgb colour) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(colour));
        setPalette(p);
    }
};

// Within a few steps on every channel: the compositing manager blends in 8 bits.
inline bool near(QRgb actual, QRgb expected) {
    return std::abs(qRed(actual) - qRed(expected)) <= 6 &&
           std::abs(qGreen(actual) - qGreen(expected)) <= 6 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 6;
}

// `top` laid at `opacity` over `under`.
inline QRgb blend(QRgb top, QRgb under, double opacity) {
    auto mix = [opacity](int a, int b) { return static_cast<int>(a * opacity + b * (1 - opacity)); };
    return qRgb(mix(qRed(top), qRed(under)), mix(qGreen(top), qGreen(under)),
                mix(qBlue(top), qBlue(under)));
}

class CompositingX11 : public OverlayTest {
protected:
    void TearDown() override {
        OverlayTest::TearDown();
        below.reset();
        for (QProcess* helper : {&windowManager, &compositor})
            if (helper->state() != QProcess::NotRunning) {
                helper->terminate();
                helper->waitForFinished(5000);
            }
    }
    // The scene of the blending tests: a window filled with BELOW at (200, 300), 500 x 300,
    // under a presenter's overlay covering the desktop, both on the screen.
    LayeredWindow& presenterOverAWindow() {
        below = std::make_unique<Filled>(BELOW);
        below->setGeometry(200, 300, 500, 300);
        below->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(below.get()));
        LayeredWindow& window = make(true);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }
    void startCompositor() {
        compositor.start(QStringLiteral("xcompmgr"), QStringList());
        ASSERT_TRUE(compositor.waitForStarted(5000));
        ASSERT_TRUE(serveEventsUntil([] { return platform::translucentWindowsAvailable(); }));
    }
    // Openbox, ready once a window of ours gets mapped through it.
    void startWindowManager() { windowmanager::start(windowManager); }
    QProcess compositor;
    QProcess windowManager;
    std::unique_ptr<Filled> below;
};

} // namespace overlaytest
