#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QThread>

class CommThread;
class ConfigurationManager;

// Owns the web-service thread and its worker, the web-service client: the worker lives from the
// controller's construction to its destruction and runs its slots on the thread once started.
class CommThreadController : public QObject {
    Q_OBJECT
public:
    CommThreadController(ConfigurationManager& configuration, QObject* parent = nullptr);
    // With a worker made elsewhere (a test's scripted client); it must have no parent.
    CommThreadController(QSharedPointer<CommThread> worker, QObject* parent = nullptr);
    // Stops the thread, waiting, when it still runs.
    ~CommThreadController() override;

    QSharedPointer<CommThread> getCommThread() const { return commThread; }

    // Starts the thread unless it runs.
    void start();
    // When the thread runs: the worker's stop request, the event loop's end and, with `wait`,
    // the wait until the thread has ended. A request being sent is finished first.
    void stop(bool wait);
    bool wait(unsigned long milliseconds);
    bool isRunning() const { return thread.isRunning(); }

private:
    void attach();

    QThread thread;
    QSharedPointer<CommThread> commThread;
};
