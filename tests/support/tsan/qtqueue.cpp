// Linked into every program of the ThreadSanitizer build (cmake/Pandello.cmake), never elsewhere.
//
// Qt's posted-event queues are guarded by Qt's own futex locks, which the checker cannot see, so
// whatever one thread hands to another through them (a queued signal's copied arguments, a functor
// given to QMetaObject::invokeMethod, a posted event) looks unsynchronised. This tells the checker
// what Qt guarantees: everything a thread did before it queued work happens before any event that
// a thread's event loop delivers afterwards.
//
// The queuing calls of Qt that the program's code makes are taken over here (the program's own
// definitions come first in the dynamic linker's search) and release one token before Qt queues;
// every event delivery acquires it first, through Qt's event-notify callback. Calls Qt makes to
// itself are bound inside Qt's library and are not seen: the model covers what our code queues.
// It is coarse on purpose: one token for every queue, since a queued signal's receivers are not
// known where it is emitted. Threads without an event loop (the relays) acquire nothing, so races
// between them and the GUI thread are still found.

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <cstdio>
#include <cstdlib>

namespace {

char queueToken;

void queued() {
    __tsan_release(&queueToken);
}

bool delivered(void**) {
    __tsan_acquire(&queueToken);
    return false; // the event goes on to its receiver as usual
}

template <typename Function>
Function qtOwn(const char* symbol) {
    void* found = dlsym(RTLD_NEXT, symbol);
    if (!found) {
        std::fprintf(stderr, "qtqueue: %s not found in Qt\n", symbol);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

[[maybe_unused]] const bool registered =
    QInternal::registerCallback(QInternal::EventNotifyCallback, &delivered);

} // namespace

void QMetaObject::activate(QObject* sender, const QMetaObject* meta, int localSignalIndex,
                           void** argv) {
    using Own = void (*)(QObject*, const QMetaObject*, int, void**);
    static const Own own = qtOwn<Own>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    queued();
    own(sender, meta, localSignalIndex, argv);
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot,
                                   Qt::ConnectionType type, void* ret) {
    using Own = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    static const Own own = qtOwn<Own>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14"
        "ConnectionTypeEPv");
    queued();
    return own(object, slot, type, ret);
}

bool QMetaObject::invokeMethod(QObject* object, const char* member, Qt::ConnectionType type,
                               QGenericReturnArgument ret, QGenericArgument a0,
                               QGenericArgument a1, QGenericArgument a2, QGenericArgument a3,
                               QGenericArgument a4, QGenericArgument a5, QGenericArgument a6,
                               QGenericArgument a7, QGenericArgument a8, QGenericArgument a9) {
    using Own = bool (*)(QObject*, const char*, Qt::ConnectionType, QGenericReturnArgument,
                         QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                         QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                         QGenericArgument, QGenericArgument);
    static const Own own = qtOwn<Own>(
        "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument"
        "16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    queued();
    return own(object, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority) {
    using Own = void (*)(QObject*, QEvent*, int);
    static const Own own = qtOwn<Own>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    queued();
    own(receiver, event, priority);
}

void QTimer::singleShotImpl(int msec, Qt::TimerType timerType, const QObject* receiver,
                            QtPrivate::QSlotObjectBase* slot) {
    using Own = void (*)(int, Qt::TimerType, const QObject*, QtPrivate::QSlotObjectBase*);
    static const Own own = qtOwn<Own>(
        "_ZN6QTimer14singleShotImplEiN2Qt9TimerTypeEPK7QObjectPN9QtPrivate15QSlotObjectBaseE");
    queued();
    own(msec, timerType, receiver, slot);
}
