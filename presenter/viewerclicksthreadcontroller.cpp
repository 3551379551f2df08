#include "presenter/viewerclicksthreadcontroller.h"

ViewerClicksThreadController::ViewerClicksThreadController(QObject* parent)
    : QObject(parent), m_worker(new ViewerClicksThread) {
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, m_worker.data(), &ViewerClicksThread::onStarted);
    connect(&m_thread, &QThread::finished, m_worker.data(), &ViewerClicksThread::onFinished,
            Qt::DirectConnection);
}

ViewerClicksThreadController::~ViewerClicksThreadController() {
    stop(true);
    m_worker.reset();
}

void ViewerClicksThreadController::start() {
    if (!m_thread.isRunning())
        m_thread.start(QThread::InheritPriority);
}

void ViewerClicksThreadController::stop(bool wait) {
    if (!m_thread.isRunning())
        return;
    m_worker->stopSignalled();
    m_thread.quit();
    if (wait)
        m_thread.wait();
}

bool ViewerClicksThreadController::wait(unsigned long ms) {
    return m_thread.wait(ms);
}
