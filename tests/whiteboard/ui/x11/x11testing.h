#pragma once

// The whiteboard on an X server of the test's own: xdotool for the user's mouse and a
// compositing manager (xcompmgr) the test starts, without which the overlay stays hidden.

#include "platform/windowhelpers.h"
#include "tests/support/serveevents.h"
#include "tests/whiteboard/ui/overlaytesting.h"

#include <QProcess>

namespace overlaytest {

// Runs xdotool with the arguments and waits for it.
inline void xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

// A click of `button` at the global point.
inline void clickAt(QPoint global, int button = 1) {
    xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click",
             QString::number(button)});
}

class CompositingX11 : public OverlayTest {
protected:
    void TearDown() override {
        OverlayTest::TearDown();
        if (compositor.state() != QProcess::NotRunning) {
            compositor.terminate();
            compositor.waitForFinished(5000);
        }
    }
    void startCompositor() {
        compositor.start(QStringLiteral("xcompmgr"), QStringList());
        ASSERT_TRUE(compositor.waitForStarted(5000));
        ASSERT_TRUE(serveEventsUntil([] { return platform::translucentWindowsAvailable(); }));
    }
    QProcess compositor;
};

} // namespace overlaytest
