// Every test program runs inside a Qt application object, so code that posts events, uses
// timers or reads Qt settings behaves as it does in the program.
#include "tests/support/nosessionbus.h"

#include <gtest/gtest.h>

#ifdef PANDELLO_TEST_GUI
#include "platform/x11support.h"

#include <QApplication>
#include <QGuiApplication>
using TestApplication = QApplication;

// Qt's own xcb event reader and D-Bus threads hand data to the GUI thread through Qt's
// uninstrumented code, which ThreadSanitizer cannot follow: the event reader's wait condition at
// exit and the events Qt posts to its D-Bus thread. Races in our own threads are still reported.
extern "C" const char* __tsan_default_suppressions() {
    return "race:QWaitCondition::~QWaitCondition\n"
           "race:QCoreApplicationPrivate::sendPostedEvents\n"
           "race:QMetaType::unregisterConverterFunction\n";
}
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
    useNoAutolaunchedSessionBus();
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
