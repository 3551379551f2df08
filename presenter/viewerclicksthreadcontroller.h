#pragma once

#include "presenter/viewerclicksthread.h"

#include <QObject>
#include <QSharedPointer>
#include <QThread>

#include <atomic>

// Runs the click-pointer worker's check on a Qt thread of its own. The presenter's control
// channel holds one and starts it each time its own thread starts.
class ViewerClicksThreadController : public QObject {
    Q_OBJECT

public:
    explicit ViewerClicksThreadController(QObject* parent = nullptr);
    ~ViewerClicksThreadController() override;

    // Starts the thread when it is not running.
    void start();
    // Stops the check and ends the thread; with wait, returns when it has ended.
    void stop(bool wait);
    bool wait(unsigned long ms);
    bool isRunning() const { return m_thread.isRunning(); }
    QSharedPointer<ViewerClicksThread> worker() const { return m_worker; }

private:
    QThread m_thread;
    // Set on the ending thread after the worker's own finish, read after wait(): QThread's end is
    // synchronised by Qt's futex locks, which the thread checker cannot see, and the worker's
    // finish touches members its destructor reads.
    std::atomic<bool> m_finished{false};
    QSharedPointer<ViewerClicksThread> m_worker;
};
