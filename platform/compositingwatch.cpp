/*
 * Chooses the process's compositing watch on first request. A test's installed watch wins. On xcb
 * the XFixes watch is used, with a one-second poll when that watch cannot be made. Other platforms
 * get a watch that always reports composited. The made watch is parented to the application object
 * and held in a QPointer, which goes null if the watch is deleted, so a later call makes a new
 * one.
 */
#include "platform/compositingwatch.h"

#include "platform/windowhelpers.h"
#include "runtime/log.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

// Off X11 (offscreen) windows always compose.
class AlwaysComposited : public CompositingWatch {
public:
    bool composited() const override { return true; }
};

// An X display without the selection notices: asked once a second.
class PolledCompositing : public CompositingWatch {
public:
    // last starts at the present state, so a tick emits only on a real change.
    PolledCompositing() : last(translucentWindowsAvailable()) {
        timer.setInterval(1000);
        connect(&timer, &QTimer::timeout, this, [this] {
            const bool now = translucentWindowsAvailable();
            if (now != last)
                emit compositingChanged(last = now);
        });
        timer.start();
    }
    bool composited() const override { return translucentWindowsAvailable(); }

private:
    QTimer timer;
    bool last;
};

// The QPointer goes null when an installed test watch is deleted, which brings the program's own
// watch back.
QPointer<CompositingWatch>& testWatch() {
    static QPointer<CompositingWatch> watch;
    return watch;
}

}  // namespace

CompositingWatch& CompositingWatch::installed() {
    if (testWatch())
        return *testWatch();
    static QPointer<CompositingWatch> own;
    if (!own) {
        std::unique_ptr<CompositingWatch> made;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            made = x11();
            if (!made) {
                logWarning("Compositing cannot be heard of on this display: it is asked on a clock");
                made = std::make_unique<PolledCompositing>();
            }
        } else {
            made = std::make_unique<AlwaysComposited>();
        }
        made->setParent(QCoreApplication::instance());
        own = made.release();
    }
    return *own;
}

void CompositingWatch::install(CompositingWatch* watch) {
    testWatch() = watch;
}

}  // namespace platform
