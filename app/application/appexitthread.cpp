#include "app/application/appexitthread.h"

#include "app/controller/vesk.h"
#include "runtime/log.h"
#include "runtime/thread.h"
#include "ui/shell/waitingdialog.h"

#include <QDeadlineTimer>
#include <cstdio>
#include <unistd.h>

bool AppExitThread::stopWithin(Thread& thread, const char* name, int limitMs) {
    auto ended = [&thread] {
        const int state = thread.getState();
        return state == Thread::StateNew || state == Thread::StateInitialized ||
               state == Thread::StateFinished;
    };
    thread.stop(false);
    // Only a started thread is woken: the wake-up would mark one that never ran as interrupted.
    if (!ended())
        thread.interrupt();
    const QDeadlineTimer deadline(limitMs, Qt::PreciseTimer);
    for (;;) {
        if (ended()) {
            // Ended: this only joins the OS thread.
            thread.stop(true);
            return true;
        }
        if (deadline.hasExpired()) {
            logError(QStringLiteral("AppExitThread: %1 did not stop within %2 ms")
                         .arg(QLatin1String(name))
                         .arg(limitMs));
            return false;
        }
        QThread::msleep(10);
    }
}

void AppExitThread::leaveUnlessStopped(bool allStopped) {
    if (allStopped)
        return;
    logCritical("AppExitThread: a thread did not stop; leaving the process");
    std::fflush(nullptr);
    ::_exit(1);
}

void AppExitThread::run() {
    if (QSharedPointer<Vesk> controller = Vesk::Instance()) {
        WaitingDialogPrivate overlay(
            WaitingText::translatable("AppExitThread",
                                      QT_TRANSLATE_NOOP("AppExitThread", "Exiting...")),
            QStringLiteral("AppExitThread::run"));
        // The others see this participant leave now, not when the server's reconnect window for
        // a dropped connection runs out.
        controller->leaveSessionForExit();
        controller->stopCommunicatorThreads(true);
    }
    emit quitApplication();
}
