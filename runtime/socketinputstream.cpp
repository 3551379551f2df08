/*
 * Adapts `SocketSystem::receive` to stream rules. A closed peer becomes -1 (end of stream). A
 * receive that yields nothing within the time-out becomes `TimeoutException`. Any other failure
 * becomes `IOException`, logged first where the message says more than the class name.
 */
#include "runtime/socketinputstream.h"

#include "runtime/log.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"

void SocketInputStream::attach(TCPSocket* holder) {
    // A null holder leaves the stream with no socket (0).
    socket = holder ? holder->getSocket() : 0;
}

void SocketInputStream::attach(const TCPSocket& holder) {
    socket = holder.getSocket();
}

int SocketInputStream::read(int ms) {
    unsigned char byte = 0;
    int count = read(&byte, 1, ms);
    // A count of 0 never gets here, because the call above throws `TimeoutException` instead, so
    // the byte is read only after a real receive.
    return count < 0 ? -1 : byte;
}

int SocketInputStream::read(unsigned char* buffer, int length, int ms) {
    int received = 0;
    try {
        // Any time-out below -1 is passed on as -1 (no limit); for example -5 waits as long as -1
        // does.
        received = SocketSystem::receive(socket, buffer, length, ms < -1 ? -1 : ms);
    } catch (const NoConnectionException&) {
        return -1;
    } catch (const SocketException& e) {
        if (e.getErrorMessage() != QLatin1String("SocketException"))
            logError1("SocketInputStream::read:SocketException %1",
                      e.getErrorMessage().toLatin1().constData());
        throw IOException();
    } catch (const Exception& e) {
        logError1("SocketInputStream::read:Exception %1",
                  e.getErrorMessage().toLatin1().constData());
        throw IOException();
    }
    // `SocketSystem::receive` reports a closed peer by throwing, so 0 here can only mean the
    // time-out passed.
    if (received == 0)
        throw TimeoutException();
    return received;
}

int64_t SocketInputStream::available() {
    try {
        return SocketSystem::availableData(socket);
    } catch (const Exception&) {
        throw IOException();
    }
}
