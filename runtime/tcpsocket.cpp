/*
 * Keeps one TCP descriptor made through SocketSystem and closes it on destruction or replacement;
 * accept moves a new connection into another holder and turns any exception into a logged false.
 */
#include "runtime/tcpsocket.h"

#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"

TCPSocket::~TCPSocket() {
    close();
}

void TCPSocket::create() {
    // The new descriptor is made before the old one is closed, so if creation throws, the socket
    // already held stays in place.
    int fresh = SocketSystem::create(true);
    close();
    socket = fresh;
}

void TCPSocket::close() {
    if (socket != 0) {
        SocketSystem::close(socket);
        socket = 0;
    }
}

bool TCPSocket::accept(TCPSocket& client, SockAddress& peer) {
    try {
        int accepted = SocketSystem::accept(socket, peer, acceptTimeout);
        // Zero means that no connection came within acceptTimeout; `client` keeps what it held.
        if (accepted == 0)
            return false;
        client.close();
        client.socket = accepted;
        return true;
    } catch (const SocketException& e) {
        // A bare socket error is reported like any other exception of the family.
        logError1(e.getErrorMessage() != QLatin1String("SocketException")
                      ? "TCPSocket::accept:SocketException: %1"
                      : "TCPSocket::accept:Exception: %1",
                  e.getErrorMessage().toLatin1().constData());
    } catch (const Exception& e) {
        logError1("TCPSocket::accept:Exception: %1", e.getErrorMessage().toLatin1().constData());
    } catch (...) {
        logError("TCPSocket::accept: Unhandled C Exception");
    }
    return false;
}
