#pragma once

#include <QCoreApplication>
#include <QThread>

// Whether the calling thread is the application object's thread (the GUI thread), where long
// work lets pending events run so the user interface stays alive.
inline bool onApplicationThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}
