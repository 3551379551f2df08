/*
 * Delivers a response body from a BufferedInputStream. Each read first asks exhausted, limits the
 * request to `remaining`, runs the source call through guardedRead to convert failures, and then
 * has countDelivered subtract what arrived. When the count reaches zero, release closes the socket
 * unless it is kept alive, and always forgets it. release clears the socket, so the connection is
 * closed at most once. The owner sets `remaining` before reading; a negative value means reading
 * until the source returns -1.
 */
#include "net/http/httpinputstream.h"

#include "runtime/bufferedinputstream.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"

#include <climits>

namespace {

// Runs one read of the source. A time-out stays a time-out; every other failure is logged once
// and becomes an IOException, also on a body without length: only a clean end (-1) ends it.
template <class Read> int guardedRead(Read read) {
    try {
        return read();
    } catch (TimeoutException&) {
        // The time-out is rethrown as a fresh TimeoutException, so the caller can retry the read.
        throw TimeoutException();
    } catch (SocketException& e) {
        logError1("HttpInputStream::read:SocketException %1",
                  e.getErrorSender().toLatin1().constData());
        throw IOException();
    } catch (Exception& e) {
        logError1("HttpInputStream::read:Exception %1", e.getErrorSender().toLatin1().constData());
        throw IOException();
    } catch (...) {
        logError("HttpInputStream::read: Unhandled C Exception");
        throw IOException();
    }
}

} // namespace

HttpInputStream::~HttpInputStream() {
    close();
}

void HttpInputStream::setKeepAlive(bool keep, TCPSocket* connection) {
    keepAlive = keep;
    socket = connection;
}

void HttpInputStream::release() {
    // Zeroing the socket handle after closing keeps any other holder of the TCPSocket from closing
    // it again.
    if (!keepAlive && socket && socket->getSocket() != 0) {
        SocketSystem::close(socket->getSocket());
        socket->setSocket(0);
    }
    socket = nullptr;
}

void HttpInputStream::countDelivered(int count) {
    // With no length (negative) nothing is counted. A failed or empty read (count ≤ 0) changes
    // nothing either.
    if (remaining > 0 && count > 0) {
        remaining -= count;
        if (remaining == 0)
            release();
    }
}

bool HttpInputStream::exhausted() {
    // remaining starts at 0, so a stream gives -1 until its owner sets a length or a negative
    // value.
    if (remaining == 0) {
        release();
        return true;
    }
    return source == nullptr;
}

int HttpInputStream::read(int timeout) {
    if (exhausted())
        return -1;
    // Time-outs below -1 are passed on as -1.
    int byte = guardedRead([&] { return source->read(timeout < -1 ? -1 : timeout); });
    if (byte >= 0)
        countDelivered(1);
    return byte;
}

int HttpInputStream::read(unsigned char* buffer, int length, int timeout) {
    if (exhausted())
        return -1;
    if (!buffer || length <= 0)
        return 0;
    // Example: with 100 body bytes left and a 4096-byte buffer, only 100 bytes are asked for, so
    // the read never takes bytes of the next response.
    int wanted = remaining > 0 && remaining < length ? remaining : length;
    int count =
        guardedRead([&] { return source->read(buffer, wanted, timeout < -1 ? -1 : timeout); });
    countDelivered(count);
    return count;
}

int64_t HttpInputStream::available() {
    if (exhausted())
        return 0;
    int64_t count;
    try {
        count = source->available();
    } catch (...) {
        throw IOException();
    }
    // The result is first capped at INT_MAX, then at the body bytes left.
    if (count > INT_MAX)
        count = INT_MAX;
    if (remaining > 0 && count > remaining)
        count = remaining;
    return count;
}

void HttpInputStream::close() {
    // A body with unread bytes keeps its socket untouched; only the source is forgotten.
    if (remaining <= 0)
        release();
    source = nullptr;
}
