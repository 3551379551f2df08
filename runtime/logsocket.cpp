/*
 * Keeps a list of socket descriptors and sends each passing line to every one of them under one
 * recursive mutex. writeEvent walks the list by index; a socket whose send throws the runtime's
 * Exception is closed and removed in place, while any other exception is reported on standard
 * error and the socket kept. The destructor closes whatever sockets remain.
 */
#include "runtime/logsocket.h"

#include "runtime/exception.h"
#include "runtime/socketsystem.h"

#include <cstdio>

using Hold = std::lock_guard<std::recursive_mutex>;

LogSocket::LogSocket() : Log(false) {}

LogSocket::~LogSocket() {
    removeAll();
}

void LogSocket::addSocket(int socket) {
    // Socket 0 counts as no socket in every add, lookup and removal, so it never enters the list.
    if (socket == 0)
        return;
    Hold hold(mutex);
    if (!sockets.contains(socket))
        sockets.append(socket);
}

int LogSocket::findSocket(int socket) const {
    if (socket == 0)
        return -1;
    Hold hold(mutex);
    return sockets.indexOf(socket);
}

void LogSocket::removeSocket(int socket) {
    if (socket == 0)
        return;
    Hold hold(mutex);
    sockets.removeOne(socket);
}

void LogSocket::removeAll() {
    Hold hold(mutex);
    for (int socket : sockets)
        SocketSystem::close(socket);
    sockets.clear();
}

int LogSocket::count() const {
    Hold hold(mutex);
    return sockets.size();
}

int LogSocket::getSocket(int index) const {
    Hold hold(mutex);
    return sockets.at(index);
}

void LogSocket::writeEvent(VeskLogLevel level, const QString& line) {
    Hold hold(mutex);
    if (!passes(level))
        return;
    const QByteArray bytes = line.toUtf8();
    // i advances only when no socket was dropped: with sockets [5, 7, 9], a failure on 7 leaves
    // [5, 9] and i stays 1, so 9 is sent next.
    for (int i = 0; i < sockets.size();) {
        try {
            SocketSystem::send(sockets[i],
                               reinterpret_cast<const unsigned char*>(bytes.constData()),
                               bytes.size());
        } catch (const Exception&) {
            // The socket that moves into this place is sent to next.
            SocketSystem::close(sockets[i]);
            sockets.removeAt(i);
            std::fputs("Exception in LogSocket::writeEvent", stderr);
            continue;
        } catch (...) {
            std::fputs("Unhandled C Exception in LogSocket::writeEvent", stderr);
        }
        ++i;
    }
}
