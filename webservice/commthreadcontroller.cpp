/*
 * Runs the web-service client on a thread of its own: each constructor moves the worker onto the
 * thread and connects the thread's start and end to its slots, then start, stop and the destructor
 * drive that thread.
 */
#include "webservice/commthreadcontroller.h"

#include "webservice/commthread.h"

CommThreadController::CommThreadController(ConfigurationManager& configuration, QObject* parent)
    : QObject(parent), commThread(QSharedPointer<CommThread>::create(configuration)) {
    attach();
}

CommThreadController::CommThreadController(QSharedPointer<CommThread> worker, QObject* parent)
    : QObject(parent), commThread(std::move(worker)) {
    attach();
}

void CommThreadController::attach() {
    commThread->moveToThread(&thread);
    // Both signals come on the web-service thread, so both slots run there.
    connect(&thread, &QThread::started, commThread.data(), &CommThread::onStarted);
    connect(&thread, &QThread::finished, commThread.data(), &CommThread::onFinished);
}

CommThreadController::~CommThreadController() {
    // Waiting here means the worker is released below only after its thread has ended.
    if (thread.isRunning())
        stop(true);
    commThread.reset();
}

void CommThreadController::start() {
    if (!thread.isRunning())
        thread.start(QThread::InheritPriority);
}

void CommThreadController::stop(bool wait) {
    if (!thread.isRunning())
        return;
    // The stop flag is set before quit, so the worker's loop ends at its next cycle.
    commThread->stopSignalled();
    thread.quit();
    if (wait)
        thread.wait();
}

bool CommThreadController::wait(unsigned long milliseconds) {
    return thread.wait(milliseconds);
}
