/*
 * Drives one local client connection through its tunnel states. While awaiting, process feeds the
 * client's bytes to the request parser until the CONNECT head is complete, stores the target host
 * and port, and sets TS_REQUEST_READ for the listener. Once the listener sets TS_RELAYING, each
 * pass turns what the client sent into one data frame on the shared frame queue. Any failure
 * closes the client's socket and sets TS_STOPPED. A failed send or relay read also queues a close
 * frame, but only when the tunnel has a server id.
 */
#include "net/proxy/sockettunnel.h"

#include "net/http/httpexception.h"
#include "runtime/convert.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/socketsystem.h"
#include "net/exceptionsender.h"

#include <cstring>
#include <exception>

namespace {

using net::senderOf;

// Logs a failure of one of the tunnel's steps: socket exceptions as warnings, the rest as errors.
void logFailure(const char* step, const std::exception_ptr& failure) {
    const QByteArray name(step);
    try {
        // Rethrowing recovers the stored failure's type, so each catch arm can choose the log
        // level that fits it.
        std::rethrow_exception(failure);
    } catch (const SocketException& e) {
        logWarning2("SocketTunnel::%1:SocketException %2, stop the tunnel.", name.constData(),
                    senderOf(e).constData());
    } catch (const Exception& e) {
        logError2("SocketTunnel::%1:Exception: %2, stop the tunnel.", name.constData(),
                  senderOf(e).constData());
    } catch (...) {
        // "checkForRequest" writes its text without the blank the other steps have.
        logError1(name == "checkForRequest"
                      ? "SocketTunnel::%1:Unhandled C Exception, stop the tunnel."
                      : "SocketTunnel::%1: Unhandled C Exception, stop the tunnel.",
                  name.constData());
    }
}

} // namespace

SocketTunnel::SocketTunnel() {
    // send passes this send timeout of -1 to SocketSystem::send on every write to the client.
    socket.setAcceptTimeout(0);
    socket.setSendTimeout(-1);
}

SocketTunnel::~SocketTunnel() {
    socket.close();
}

void SocketTunnel::attach(int descriptor) {
    // Closing first releases any connection held before, so attaching again never leaves an old
    // descriptor open.
    socket.close();
    socket.setSocket(descriptor);
}

void SocketTunnel::process() {
    try {
        // Only these two states read. In TS_REQUEST_READ the tunnel waits for the listener, and in
        // TS_STOPPED it does nothing. A failure thrown from doRelay's unguarded steps stops the
        // tunnel without a close frame.
        if (state == TS_AWAITING_REQUEST)
            checkForRequest();
        else if (state == TS_RELAYING)
            doRelay();
    } catch (...) {
        socket.close();
        state = TS_STOPPED;
        logFailure("process", std::current_exception());
    }
}

void SocketTunnel::checkForRequest() {
    try {
        unsigned char bytes[REQUEST_READ_SIZE];
        // At most 600 bytes are read per pass. The parser keeps what earlier passes gave it, so a
        // head split over several passes is completed piece by piece.
        const int n = SocketSystem::receive(socket.getSocket(), bytes, REQUEST_READ_SIZE, 0);
        request.addData(bytes, n);
        if (request.state == HttpTReq::RS_REFUSED)
            throw HttpException(0, QStringLiteral("request head refused"));
        // An incomplete head returns here and is tried again on the next pass.
        if (request.state != HttpTReq::RS_COMPLETE)
            return;
        // The target splits at its first colon, so "host.test:443" gives host "host.test" and port
        // 443.
        const int colon = request.target.find(":");
        if (request.method != "CONNECT" || colon < 0)
            throw SocketException(SocketSystem::getLastError(),
                                  QStringLiteral("not a CONNECT to host:port"));
        targetHost = QString::fromLocal8Bit(request.target.data, colon);
        targetPort = Convert::str2uint16(
            String(request.target.data + colon + 1, request.target.length - colon - 1));
        state = TS_REQUEST_READ;
    } catch (...) {
        socket.close();
        state = TS_STOPPED;
        logFailure("checkForRequest", std::current_exception());
    }
}

void SocketTunnel::doRelay() {
    if (readBuffer.isEmpty())
        readBuffer.resize(RELAY_READ_SIZE);
    unsigned char* bytes = reinterpret_cast<unsigned char*>(readBuffer.data());
    // What came right behind the request head leads the first frame.
    const QByteArray early = request.takeRest();
    // Early bytes are capped at the buffer size, so the receive below always gets a non-negative
    // length.
    const int held = std::min(static_cast<int>(early.size()), RELAY_READ_SIZE);
    if (held > 0)
        memcpy(bytes, early.constData(), static_cast<size_t>(held));
    try {
        const int n =
            SocketSystem::receive(socket.getSocket(), bytes + held, RELAY_READ_SIZE - held, 0);
        // For example, 20 early bytes plus 500 read make one 520-byte frame.
        queueFrame(TData::TYPE_DATA, bytes, held + n);
    } catch (...) {
        // Bytes already taken from the request are queued before stop adds the close frame, so the
        // server receives them first.
        if (held > 0)
            queueFrame(TData::TYPE_DATA, bytes, held);
        stop(true);
        logFailure("doRelay", std::current_exception());
    }
}

void SocketTunnel::send(const unsigned char* bytes, int n) {
    // A descriptor of 0 is treated as no connection, and an empty write is skipped.
    if (socket.getSocket() == 0 || n <= 0)
        return;
    try {
        SocketSystem::send(socket.getSocket(), bytes, n, socket.getSendTimeout());
    } catch (...) {
        stop(true);
        logFailure("send", std::current_exception());
    }
}

void SocketTunnel::stop(bool tellServer) {
    socket.close();
    state = TS_STOPPED;
    // Only an opened tunnel has an id the server knows.
    if (tellServer && tunnelId > 0)
        queueFrame(TData::TYPE_CLOSE, nullptr, 0);
}

void SocketTunnel::queueFrame(unsigned char type, const unsigned char* data, int length) {
    // Without a queue the frame is dropped.
    if (frameQueue)
        frameQueue->append(QSharedPointer<TData>::create(data, length, tunnelId, type));
}
