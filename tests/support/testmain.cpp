// Every test program runs inside a Qt application object, so code that posts events, uses
// timers or reads Qt settings behaves as it does in the program.
#include "tests/support/nosessionbus.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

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

// Qt converts and scales images beyond 64 KiB in its pool's threads. The pool deletes them when
// the application ends, but the threads themselves are still leaving when the process ends, and
// the leak check that runs then once found a pooled thread's data it could not reach. The check
// runs once they have gone.
void waitForQtsPooledThreadsToLeave() {
    QThreadPool::globalInstance()->waitForDone();
    const QDeadlineTimer deadline(5000);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (;;) {
        bool pooled = false;
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + QStringLiteral("/comm")));
            pooled = pooled || (name.open(QIODevice::ReadOnly) &&
                                name.readAll().startsWith("Thread (pooled)"));
        }
        if (!pooled || deadline.hasExpired())
            return;
        QThread::msleep(1);
    }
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
    const int result = RUN_ALL_TESTS();
    waitForQtsPooledThreadsToLeave();
    return result;
}
