#pragma once

#include <QThread>

class Thread;

// Stops the worker threads in their fixed order when the program quits, while the GUI thread
// keeps serving events.
class AppExitThread : public QThread {
    Q_OBJECT
public:
    // How long one thread is given to end after its stop request.
    static constexpr int STOP_LIMIT_MS = 10000;

    // Asks the thread to stop and waits on the monotonic clock until it has ended, at most
    // `limitMs`; a thread that never started counts as ended. On a time-out logs an error naming
    // the thread and returns false.
    static bool stopWithin(Thread& thread, const char* name, int limitMs = STOP_LIMIT_MS);

    // When a thread did not stop: logs it and ends the process at once with status 1, since
    // destroying a running thread's object would crash or hang the exit.
    static void leaveUnlessStopped(bool allStopped);

signals:
    void quitApplication();

protected:
    void run() override;
};
