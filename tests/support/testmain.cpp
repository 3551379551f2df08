// Every test program runs inside a Qt application object, so code that posts events, uses
// timers or reads Qt settings behaves as it does in the program.
#include "tests/support/nosessionbus.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#ifdef PANDELLO_TEST_GUI
#include "platform/x11support.h"

#include <QApplication>
#include <QGuiApplication>
using TestApplication = QApplication;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define PANDELLO_QT_START_UNCHECKED
#endif
#elif defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define PANDELLO_QT_START_UNCHECKED
#endif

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

// Qt converts and scales images beyond 64 KiB in threads of its global pool. Now and then the
// leak check at exit finds such a thread's private data, made in QThread's constructor, with no
// pointer left to it, though the pool has deleted its threads when the application ended; it was
// seen twice, in two test programs, in hundreds of runs. Only that
// constructor's own allocation is left out: a thread object of ours that leaks is still reported
// through its own allocation, with what hangs from it. The widget tests' main says the same in
// offscreenleak.cpp, with the offscreen plugin's own leaks.
#ifndef PANDELLO_TEST_GUI
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QThread::QThread\n";
}
#endif

namespace {

// An exception that leaves a thread ends the test program. Before it does, the type and the
// stack are printed: an exception nobody catches is terminated where it was thrown, so the stack
// names the throw, and a run that fails this way once can be followed up.
[[noreturn]] void reportUncaughtException() {
    if (const std::type_info* type = abi::__cxa_current_exception_type()) {
        int status = 0;
        char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
        std::fprintf(stderr, "terminate: an uncaught %s\n", status == 0 ? name : type->name());
        std::free(name);
    }
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
    std::abort();
}

} // namespace

int main(int argc, char** argv) {
    std::set_terminate(reportUncaughtException);
    useNoAutolaunchedSessionBus();
#ifdef PANDELLO_TEST_GUI
    // As in the program: Xlib made thread-safe before anything touches it, and the one X error
    // handler in place once Qt's xcb plugin has connected (it sets its own then).
    platform::initX11Threads();
#endif
    ::testing::InitGoogleTest(&argc, argv);
#ifdef PANDELLO_QT_START_UNCHECKED
    // Qt's offscreen platform plugin never frees the screen it makes while the application starts
    // (tests/support/offscreenleak.cpp): what Qt allocates then is left out of the leak check.
    std::unique_ptr<TestApplication> app;
    {
        __lsan::ScopedDisabler qtStart;
        app = std::make_unique<TestApplication>(argc, argv);
    }
#else
    TestApplication app(argc, argv);
#endif
#ifdef PANDELLO_TEST_GUI
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        platform::installX11ErrorHandler();
#endif
    return RUN_ALL_TESTS();
}
