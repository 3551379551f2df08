/*
 * Owns the worker and the QThread it runs on. The constructor moves the worker onto that thread
 * and ties its start and finish slots to the thread's signals. The destructor stops the thread and
 * waits for it before releasing the worker.
 */
#include "presenter/viewerclicksthreadcontroller.h"

#include <climits>

ViewerClicksThreadController::ViewerClicksThreadController(QObject* parent)
    : QObject(parent), m_worker(new ViewerClicksThread) {
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, m_worker.data(), &ViewerClicksThread::onStarted);
    // DirectConnection makes onFinished run on the ending thread itself, before wait() can return.
    connect(&m_thread, &QThread::finished, m_worker.data(), &ViewerClicksThread::onFinished,
            Qt::DirectConnection);
    // Connected after the worker's, so it runs after it.
    connect(
        &m_thread, &QThread::finished, this,
        [this] { m_finished.store(true, std::memory_order_release); }, Qt::DirectConnection);
}

ViewerClicksThreadController::~ViewerClicksThreadController() {
    // Waiting here means the worker's finish has run before the worker is released below.
    stop(true);
    m_worker.reset();
}

void ViewerClicksThreadController::start() {
    if (!m_thread.isRunning()) {
        m_finished.store(false, std::memory_order_relaxed);
        m_thread.start(QThread::InheritPriority);
    }
}

void ViewerClicksThreadController::stop(bool wait) {
    if (!m_thread.isRunning())
        return;
    m_worker->stopSignalled();
    m_thread.quit();
    if (wait)
        this->wait(ULONG_MAX);
}

bool ViewerClicksThreadController::wait(unsigned long ms) {
    const bool ended = m_thread.wait(ms);
    if (ended)
        m_finished.load(std::memory_order_acquire);
    return ended;
}
