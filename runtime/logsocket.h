#pragma once

#include "runtime/log.h"

#include <QList>
#include <QSharedPointer>
#include <mutex>

// Sends every line it lets through (UTF-8, without time stamp) to each of a list of connected
// sockets. A socket whose send fails is closed and dropped; the others still get the line.
class LogSocket : public Log {
public:
    LogSocket();
    // Closes every socket.
    ~LogSocket() override;

    // 0 means no socket; a socket already in the list is not added again.
    void addSocket(int socket);
    // The index of the socket, or -1.
    int findSocket(int socket) const;
    // Takes the socket out of the list without closing it.
    void removeSocket(int socket);
    // Closes every socket and empties the list.
    void removeAll();
    int count() const;
    // The index must be valid.
    int getSocket(int index) const;

    void writeEvent(VeskLogLevel level, const QString& line) override;

private:
    QList<int> sockets;
    mutable std::recursive_mutex mutex;
};

// The process's socket log: the log group's third member, switched off.
extern const QSharedPointer<LogSocket> g_logSocket;
