// Every test program runs inside a Qt application object, so code that posts events, uses
// timers or reads Qt settings behaves as it does in the program.
#include <gtest/gtest.h>

#ifdef PANDELLO_TEST_GUI
#include "platform/x11support.h"

#include <QApplication>
#include <QGuiApplication>
using TestApplication = QApplication;

// Qt's offscreen platform plugin never frees its screen, so every widget test would end in a leak
// report. Its allocations are recognised by the plugin's frames, which the fast unwinder cannot
// reach through Qt's libraries; the full unwinder can. Settings given in ASAN_OPTIONS still win.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
// Likewise Qt's D-Bus thread, which the xcb plugin starts when a window is shown, keeps libdbus's
// read buffer at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\n"
           "leak:libdbus-1.so\n";
}
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
#ifdef PANDELLO_TEST_GUI
    // As in the program: Xlib made thread-safe before anything touches it, and the one X error
    // handler in place once Qt's xcb plugin has connected (it sets its own then).
    platform::initX11Threads();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
#ifdef PANDELLO_TEST_GUI
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        platform::installX11ErrorHandler();
#endif
    return RUN_ALL_TESTS();
}
