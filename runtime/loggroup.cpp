/*
 * Holds the three process-wide sinks and the lazily built group that fans messages out to them.
 * Instance() creates the group under a process-wide recursive mutex and then calls initializeLog,
 * which re-enters Instance() to add the console, file and socket logs. The group's own mutex then
 * guards the member list. A message that passes the group's level goes unbuilt to each enabled
 * member's log(), which filters by its own level and builds its own line. An exception from one
 * member is reported on standard error and the remaining members still get the message.
 */
#include "runtime/loggroup.h"

#include "runtime/logconsole.h"
#include "runtime/logfile.h"
#include "runtime/logsocket.h"

#include <cstdio>

// The sinks exist from start-up, all switched off. They are defined here, before the group's
// holder, so that within this unit they are made first.
const QSharedPointer<LogConsole> g_logConsole(new LogConsole());
const QSharedPointer<LogFile> g_logFile(new LogFile());
const QSharedPointer<LogSocket> g_logSocket(new LogSocket());

QSharedPointer<LogGroup> LogGroup::singleton;

namespace {

// Guards the group's holder. Recursive, because building the group adds its members through
// Instance() again. Made on first use, so logging from other units' static initialisation works.
std::recursive_mutex& holderMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

} // namespace

void initializeLog() {
    QSharedPointer<LogGroup> group = LogGroup::Instance();
    group->add(g_logConsole);
    group->add(g_logFile);
    group->add(g_logSocket);
}

bool LogGroup::exists() {
    std::lock_guard<std::recursive_mutex> hold(holderMutex());
    return !singleton.isNull();
}

QSharedPointer<LogGroup> LogGroup::Instance() {
    std::lock_guard<std::recursive_mutex> hold(holderMutex());
    if (!singleton) {
        singleton.reset(new LogGroup());
        // initializeLog calls Instance() again; the recursive lock and the already set singleton
        // make that call return this new group instead of building a second one.
        initializeLog();
    }
    return singleton;
}

void LogGroup::Delete() {
    std::lock_guard<std::recursive_mutex> hold(holderMutex());
    singleton.reset();
}

LogGroup::LogGroup() : Log(false) {}

void LogGroup::log(VeskLogLevel level, const QString& message) {
    if (passes(level))
        writeEvent(level, message);
}

void LogGroup::writeEvent(VeskLogLevel level, const QString& message) {
    std::lock_guard<std::recursive_mutex> hold(mutex);
    if (!passes(level))
        return;
    for (const QSharedPointer<Log>& member : members) {
        // Null or switched-off members are skipped, so every sink stays silent until it is
        // enabled.
        if (!member || !member->isEnabled())
            continue;
        try {
            // The member's log() adds its own prefix and time stamp, so each sink can format the
            // same message differently.
            member->log(level, message);
        } catch (...) {
            std::fputs("Crash in LogGroup::writeEvent", stderr);
        }
    }
}

void LogGroup::add(const QSharedPointer<Log>& member) {
    if (!member)
        return;
    std::lock_guard<std::recursive_mutex> hold(mutex);
    if (!members.contains(member))
        members.append(member);
}

int LogGroup::find(const QSharedPointer<Log>& member) const {
    if (!member)
        return -1;
    std::lock_guard<std::recursive_mutex> hold(mutex);
    return members.indexOf(member);
}

void LogGroup::remove(const QSharedPointer<Log>& member) {
    if (!member)
        return;
    std::lock_guard<std::recursive_mutex> hold(mutex);
    // Removes every occurrence, though add keeps the list free of duplicates.
    members.removeAll(member);
}

void LogGroup::removeAll() {
    std::lock_guard<std::recursive_mutex> hold(mutex);
    members.clear();
}

int LogGroup::count() const {
    std::lock_guard<std::recursive_mutex> hold(mutex);
    return members.size();
}

QSharedPointer<Log> LogGroup::operator[](int index) const {
    std::lock_guard<std::recursive_mutex> hold(mutex);
    return members.at(index);
}
