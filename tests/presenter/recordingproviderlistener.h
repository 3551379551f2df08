/*
 * Collects the ids of click pointers created and deleted, plus a count of GUI hand-overs. Each is
 * kept under one mutex because the worker's callbacks and the test's readers run on different
 * threads. The getters return copies taken under the lock, so a test reads a fixed snapshot while
 * the worker goes on reporting.
 */
#pragma once

#include "presenter/iprovidereventlistener.h"
#include "presenter/viewerclickpointer.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

// Records what the click-pointer worker reports and, as the presenter communicator does for
// kind 2, hides each handed-over pointer on the GUI thread.
class RecordingProviderListener : public ProviderCommunicatorNullEventListener {
public:
    void onViewerClickPointerCreated(unsigned long windowId) override {
        QMutexLocker locker(&lock);
        created << windowId;
    }
    void onViewerClickPointerDeleted(unsigned long windowId) override {
        QMutexLocker locker(&lock);
        deleted << windowId;
    }
    void onPassGUIEvent(int kind, QSharedPointer<QObject> object) override {
        {
            QMutexLocker locker(&lock);
            ++handedOver;
        }
        // Every hand-over is counted, but only kind 2 is acted on.
        if (kind != 2)
            return;
        // Queued to the application object, the hiding runs on the GUI thread's event loop rather
        // than on the reporting thread. The lambda holds the shared pointer, so the object lives
        // until that turn comes.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [object] {
                if (auto* pointer = qobject_cast<ViewerClickPointer*>(object.data()))
                    pointer->setVisible(false);
            },
            Qt::QueuedConnection);
    }

    QList<unsigned long> createdIds() const {
        QMutexLocker locker(&lock);
        return created;
    }
    QList<unsigned long> deletedIds() const {
        QMutexLocker locker(&lock);
        return deleted;
    }
    int handedOverCount() const {
        QMutexLocker locker(&lock);
        return handedOver;
    }

private:
    mutable QMutex lock;
    QList<unsigned long> created;
    QList<unsigned long> deleted;
    int handedOver = 0;
};
