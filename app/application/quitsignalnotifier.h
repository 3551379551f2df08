#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (the desktop's quit at logout, Ctrl+C in a terminal) into a call on
// the GUI thread: the signal handler only writes a byte to a pipe, whose reading end the event
// loop watches. One instance per process.
class QuitSignalNotifier : public QObject {
    Q_OBJECT
public:
    explicit QuitSignalNotifier(std::function<void()> onQuit, QObject* parent = nullptr);
    ~QuitSignalNotifier() override;
    bool isActive() const { return notifier != nullptr; }

private:
    void onReadable();

    std::function<void()> quit;
    QSocketNotifier* notifier = nullptr;
};
