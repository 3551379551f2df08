#pragma once

#include "runtime/log.h"

#include <QList>
#include <QSharedPointer>
#include <mutex>

// The process's one fan-out log: hands every message that passes its level to each member that
// is switched on, in the order the members were added. Its lock serialises the whole fan-out, so
// lines never interleave; it is taken before a member's own lock.
class LogGroup : public Log {
public:
    // The group, created with its members on first use. Safe to call from any thread.
    static QSharedPointer<LogGroup> Instance();
    // Drops the process's reference; the group goes when its last user lets go. A later
    // Instance() builds a fresh group with the same members.
    static void Delete();
    // Whether the group exists now (between an Instance() and the next Delete()).
    static bool exists();

    LogGroup();

    using Log::log;
    // Passes the bare message to writeEvent when the level passes; the group builds no line and
    // ignores its own enabled flag.
    void log(VeskLogLevel level, const QString& message) override;
    void writeEvent(VeskLogLevel level, const QString& message) override;
    // Whether a message of this level would reach the members.
    bool wants(VeskLogLevel level) const { return passes(level); }

    // A null log, or one already a member, is not added.
    void add(const QSharedPointer<Log>& member);
    int find(const QSharedPointer<Log>& member) const;
    void remove(const QSharedPointer<Log>& member);
    void removeAll();
    int count() const;
    // The index must be valid.
    QSharedPointer<Log> operator[](int index) const;

private:
    static QSharedPointer<LogGroup> singleton;

    QList<QSharedPointer<Log>> members;
    mutable std::recursive_mutex mutex;
};
