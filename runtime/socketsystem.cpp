/*
 * Implements the socket layer on POSIX sockets. Sockets are created non-blocking and kept off
 * descriptor 0, and sends and receives use calls that never block, bounded by a `Deadline`.
 * `waitReady` turns poll() results into select()-style read, write and exception marks; the
 * `canRead`/`canWrite`/`hasException` checks and `SocketGroup` are built on it. Connects and
 * unlimited sends wait in `kPollSlice` steps so a thread stop request is seen. Failing errno codes
 * are mapped to the exception types, name lookups are serialised by `s_lock`, and
 * `measureBufferRatio` fixes once the factor the buffer-size setters divide by.
 */
#include "runtime/socketsystem.h"

#include "runtime/convert.h"
#include "runtime/datetime.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/sockaddress.h"
#include "runtime/thread.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <unistd.h>

std::atomic<int> SocketSystem::s_optBufferRatio{-1};
Lock SocketSystem::s_lock;

namespace {

// The longest single wait of a connect or a blocking send, so that a stop request is seen soon.
constexpr int kPollSlice = 100;

// A time-out in milliseconds turned into a deadline on the monotonic clock.
class Deadline {
public:
    // A negative time-out still gets an end of "now", but `left` never reads it for an unlimited
    // deadline; for example, `Deadline(250)` made at monotonic 10000 ends at 10250.
    explicit Deadline(int ms) : ms(ms), end(DateTime::monotonicMillis() + (ms < 0 ? 0 : ms)) {}
    bool unlimited() const { return ms < 0; }
    // Milliseconds left (may be negative once passed); -1 without a limit.
    int64_t left() const { return unlimited() ? -1 : end - DateTime::monotonicMillis(); }
    // What is left as a wait argument: -1 without a limit, else at least 0.
    int waitArgument() const {
        int64_t l = left();
        // Once the deadline has passed, `left` is negative and clamps to 0, so the next wait only
        // polls instead of waiting with a negative value, which would mean "no limit".
        return unlimited() ? -1 : static_cast<int>(std::clamp<int64_t>(l, 0, INT32_MAX));
    }

private:
    int ms;
    int64_t end;
};

[[noreturn]] void throwSocketError(int error) {
    // Puts the saved code back into errno right before the exception is built, matching the throws
    // that follow a failed call directly.
    errno = error;
    throw SocketException();
}

template <class E> [[noreturn]] void throwWithError(int error) {
    errno = error;
    throw E();
}

// Keeps a fresh descriptor off 0, which this layer uses for "no socket".
int keepOffZero(int fd) {
    if (fd != 0)
        return fd;
    // Descriptor 0 was free, so the socket got it: it is moved to the lowest free descriptor from
    // 3 up (close-on-exec kept) and 0 is closed again. errno is saved before `close`, which may
    // change it.
    int moved = fcntl(0, F_DUPFD_CLOEXEC, 3);
    int error = errno;
    ::close(0);
    if (moved < 0)
        throwSocketError(error);
    return moved;
}

// Descriptors 0 to 2 that are closed get /dev/null, so that no socket becomes one of them.
void openStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        // Only descriptors reported closed (`EBADF`) are filled. `open` takes the lowest free
        // descriptor, which is at most `fd` here, so a result above 2 would be stray and is
        // closed.
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        int opened = open("/dev/null", O_RDWR);
        if (opened > 2)
            ::close(opened);
    }
}

bool retryable(int error) {
    // These codes mean "nothing possible right now", not a failure; callers wait or report 0.
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// A send or receive call that failed for good.
[[noreturn]] void throwTransferError(int error) {
    // An unreachable network gets its own exception type; every other code becomes
    // `SocketException`.
    if (error == ENETUNREACH)
        throwWithError<NoRouteToHostException>(error);
    throwSocketError(error);
}

// The count a send call reports, 0 when the socket takes nothing now; a failure throws.
int sendResult(ssize_t sent) {
    if (sent >= 0)
        return static_cast<int>(sent);
    int error = errno;
    if (retryable(error))
        return 0;
    throwTransferError(error);
}

// Sends what the socket takes in one call, never waiting; 0 when it takes nothing now.
int sendSome(int socket, const unsigned char* data, int length) {
    // `MSG_NOSIGNAL` turns a write to a closed peer into an `EPIPE` failure instead of a signal.
    // `MSG_DONTWAIT` keeps the call non-blocking even after `setBlockingMode(socket, true)`.
    return sendResult(
        ::send(socket, data, static_cast<size_t>(length), MSG_NOSIGNAL | MSG_DONTWAIT));
}

// One receive call once the socket is readable within `ms`; 0 when it did not become readable.
// A readable socket that gives nothing after all is waited for again within the time left. The
// calls never block (MSG_DONTWAIT), so a look without a wait (`ms` 0) is the receive call alone,
// with no poll before it: a busy relay loop reads each frame with half the system calls.
template <class ReceiveCall> int receiveWhenReadable(int socket, int ms, ReceiveCall receiveCall) {
    Deadline deadline(ms);
    for (;;) {
        // With `ms` 0 the poll is skipped; otherwise the wait uses only the time left, so a retry
        // after a spurious wake-up never extends the overall limit.
        if (ms != 0 && !SocketSystem::canRead(socket, deadline.waitArgument()))
            return 0;
        ssize_t received = receiveCall();
        if (received > 0)
            return static_cast<int>(received);
        // A 0 return from the call is taken as the peer having closed.
        if (received == 0)
            throw NoConnectionException();
        int error = errno;
        if (!retryable(error))
            throwTransferError(error);
        // A retryable code loops back to wait again. For example, with `ms` 200, a socket readable
        // at 50 ms that then gives `EAGAIN` is polled again for about 150 ms.
        if (ms == 0 || (!deadline.unlimited() && deadline.left() < 0))
            return 0;
    }
}

// Starts a connection; the error it reports at once, or 0 while it is under way.
int startConnect(int socket, const SockAddress& address) {
    if (::connect(socket, address.sockAddr(), SockAddress::size()) == 0)
        return 0;
    int error = errno;
    // Codes meaning "already under way or done" are reported as 0, so the caller reads the real
    // outcome from `SO_ERROR`.
    return error == EINPROGRESS || error == EINTR || error == EALREADY || error == EISCONN ? 0
                                                                                           : error;
}

bool connecting(int error) {
    // A pending error of 0 or `EINPROGRESS` means the connect has not failed yet.
    return error == 0 || error == EINPROGRESS;
}

[[noreturn]] void throwConnectError(int error, bool timed) {
    // `timed` changes the mapping. `EADDRNOTAVAIL` is `ConnectException` only without a limit.
    // `ETIMEDOUT` and `EPROTO` get their own types only with one. Every case that breaks out
    // becomes `SocketException`.
    switch (error) {
    case EADDRINUSE:
        throwWithError<BindException>(error);
    case ECONNREFUSED:
        throwWithError<ConnectException>(error);
    case ENETUNREACH:
        throwWithError<NoRouteToHostException>(error);
    case EADDRNOTAVAIL:
        if (!timed)
            throwWithError<ConnectException>(error);
        break;
    case ETIMEDOUT:
        if (timed)
            throwWithError<NoRouteToHostException>(error);
        break;
    case EPROTO:
        if (timed)
            throwWithError<ProtocolException>(error);
        break;
    default:
        break;
    }
    throwSocketError(error);
}

// The address getsockname or getpeername reports; a failure leaves the wildcard record.
SockAddress queryAddress(int (*query)(int, sockaddr*, socklen_t*), int socket) {
    SockAddress address;
    // `length` is in/out for the query; on failure a fresh `SockAddress` is returned rather than
    // the partly written one.
    socklen_t length = SockAddress::size();
    if (query(socket, address.sockAddr(), &length) != 0)
        return SockAddress();
    return address;
}

int timevalToMs(const timeval* timeout) {
    if (!timeout)
        return -1;
    // Microseconds round up. For example, {1 s, 1500 µs} gives 1000 + 2 = 1002 ms. A null pointer
    // means no limit (-1), and negative results clamp to 0.
    int64_t ms = static_cast<int64_t>(timeout->tv_sec) * 1000 + (timeout->tv_usec + 999) / 1000;
    return static_cast<int>(std::clamp<int64_t>(ms, 0, INT32_MAX));
}

int getIntOption(int socket, int level, int name) {
    int value = 0;
    socklen_t size = sizeof(value);
    if (getsockopt(socket, level, name, &value, &size) != 0)
        throw SocketException();
    return value;
}

void setIntOption(int socket, int level, int name, int value) {
    if (setsockopt(socket, level, name, &value, sizeof(value)) != 0)
        throw SocketException();
}

} // namespace

void ignore_sigpipe() {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    if (sigaction(SIGPIPE, &action, nullptr) != 0)
        logError("sigaction");
}

String getSocketInfo(int socket) {
    // 0 is "no socket" in this layer, so there is no peer to ask.
    if (socket == 0)
        return String();
    SockAddress peer = SocketSystem::getPeerAddress(socket);
    String info("<%1:%2>");
    info.replace("%1", peer.getIPString().c_str());
    info.replace("%2", Convert::int2str(peer.getPort()).c_str());
    return info;
}

int SocketSystem::measureBufferRatio() {
    static std::once_flag measured;
    // A failed measurement throws out of call_once and is tried again by the next caller.
    std::call_once(measured, [] {
        // Asks a probe TCP socket for a 5000-byte receive buffer and reads back what was granted.
        // A kernel that doubles the value reports 10000, giving a ratio of 2; the ratio is never
        // below 1.
        int probe = create(true);
        try {
            setIntOption(probe, SOL_SOCKET, SO_RCVBUF, 5000);
            int granted = getIntOption(probe, SOL_SOCKET, SO_RCVBUF);
            s_optBufferRatio = std::max(1, granted / 5000);
        } catch (...) {
            close(probe);
            throw;
        }
        close(probe);
    });
    return s_optBufferRatio;
}

void SocketSystem::initialize() {
    // SIGPIPE is set to ignored on every call; the descriptor fix-up runs once per process, and
    // the ratio is measured once it succeeds.
    ignore_sigpipe();
    static std::once_flag standardDescriptors;
    std::call_once(standardDescriptors, openStandardDescriptors);
    measureBufferRatio();
}

void SocketSystem::cleanup() {}

int SocketSystem::create(bool tcp) {
    // The flags are set atomically at creation, so no window exists where the socket blocks or
    // leaks into an exec'd child.
    int fd = ::socket(AF_INET, (tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw SocketException();
    return keepOffZero(fd);
}

void SocketSystem::setBlockingMode(int socket, bool blocking) {
    // `FIONBIO` takes a non-zero value for non-blocking, hence the inversion.
    int nonBlocking = blocking ? 0 : 1;
    if (ioctl(socket, FIONBIO, &nonBlocking) != 0)
        throw SocketException();
}

int SocketSystem::close(int socket) {
    // Shutdown errors (for example on a socket that never connected) are ignored; only the result
    // of `::close` is returned.
    if (socket == 0 || socket == -1)
        return 0;
    ::shutdown(socket, SHUT_WR);
    ::shutdown(socket, SHUT_RD);
    return ::close(socket);
}

void SocketSystem::shutdown(int socket, int how) {
    if (::shutdown(socket, how) != 0)
        throw SocketException();
}

int SocketSystem::availableData(int socket) {
    int pending = 0;
    if (ioctl(socket, FIONREAD, &pending) != 0)
        throw SocketException();
    return pending;
}

int SocketSystem::getLastError() {
    return errno;
}

int SocketSystem::getSocketError(int socket) {
    return getIntOption(socket, SOL_SOCKET, SO_ERROR);
}

int SocketSystem::waitReady(pollfd* fds, int count, unsigned char sets, int ms) {
    // Read asks for `POLLIN`, write for `POLLOUT`, exception for `POLLPRI`; the same request goes
    // to every entry.
    short asked = ((sets & ReadSet) ? POLLIN : 0) | ((sets & WriteSet) ? POLLOUT : 0) |
                  ((sets & ExceptionSet) ? POLLPRI : 0);
    for (int i = 0; i < count; ++i) {
        fds[i].events = asked;
        fds[i].revents = 0;
    }
    // A descriptor that only reports a condition no asked set shows (a hang-up while waiting to
    // write) is left out of further rounds, so the wait neither ends early nor spins on it; the
    // descriptors are restored before returning.
    auto restore = [fds, count] {
        // A set-aside descriptor is stored as `-fd-2`, which poll() skips; for example, 7 becomes
        // -9 and is restored to 7. An entry of -1 is left alone, since it is not below -1.
        for (int i = 0; i < count; ++i)
            if (fds[i].fd < -1)
                fds[i].fd = -fds[i].fd - 2;
    };
    Deadline deadline(ms);
    for (;;) {
        // The wait argument is recomputed each round, so an `EINTR` restart or a set-aside round
        // waits only for the time left.
        int polled = ::poll(fds, static_cast<nfds_t>(count), deadline.waitArgument());
        if (polled < 0) {
            if (errno == EINTR)
                continue;
            int error = errno;
            restore();
            throwSocketError(error);
        }
        int ready = 0;
        bool setAside = false;
        // When poll() timed out (`polled` 0), no entry is looked at and all `revents` stay 0.
        for (int i = 0; i < count && polled > 0; ++i) {
            short events = fds[i].revents;
            // `POLLNVAL` means a descriptor is not open; the whole wait fails with `EBADF`.
            if (events & POLLNVAL) {
                restore();
                throwSocketError(EBADF);
            }
            unsigned char marked = 0;
            // Following select(): a hang-up or error counts as readable, and an error as writable.
            if ((sets & ReadSet) && (events & (POLLIN | POLLHUP | POLLERR)))
                marked |= ReadSet;
            if ((sets & WriteSet) && (events & (POLLOUT | POLLERR)))
                marked |= WriteSet;
            if ((sets & ExceptionSet) && (events & POLLPRI))
                marked |= ExceptionSet;
            // `revents` now holds set bits (`ReadSet` and so on), not poll flags; `SocketGroup`
            // reads them in this form.
            fds[i].revents = marked;
            if (marked) {
                ++ready;
            } else if (events) {
                fds[i].fd = -fds[i].fd - 2;
                setAside = true;
            }
        }
        // The loop repeats only when every entry that reported something was set aside and time
        // remains. An unlimited wait gives -1 here, never 0.
        if (ready > 0 || !setAside || deadline.waitArgument() == 0) {
            restore();
            return ready;
        }
    }
}

bool SocketSystem::waitOne(int socket, unsigned char set, int ms) {
    pollfd fd{socket, 0, 0};
    return waitReady(&fd, 1, set, ms) > 0;
}

bool SocketSystem::canRead(int socket, int ms) {
    return waitOne(socket, ReadSet, ms);
}
bool SocketSystem::canRead(int socket, timeval* t) {
    return waitOne(socket, ReadSet, timevalToMs(t));
}
bool SocketSystem::canWrite(int socket, int ms) {
    return waitOne(socket, WriteSet, ms);
}
bool SocketSystem::canWrite(int socket, timeval* t) {
    return waitOne(socket, WriteSet, timevalToMs(t));
}
bool SocketSystem::hasException(int socket, int ms) {
    return waitOne(socket, ExceptionSet, ms);
}
bool SocketSystem::hasException(int socket, timeval* t) {
    return waitOne(socket, ExceptionSet, timevalToMs(t));
}

int SocketSystem::send(int socket, const unsigned char* data, int length, int ms) {
    if (ms == -1)
        return send(socket, data, length);
    Deadline deadline(ms);
    // The deadline starts before this check. Any negative `ms` other than -1 and any empty length
    // send nothing and return 0.
    if (length <= 0 || ms < 0)
        return 0;
    // A socket with room takes the bytes at once, without a poll before the call.
    int total = sendSome(socket, data, length);
    // Sends on while time remains and the socket becomes writable within it. For example, with
    // `ms` 100 and a socket that takes 4000 of 10000 bytes at once, the rest gets at most about
    // 100 ms.
    while (total < length && deadline.left() >= 0 && canWrite(socket, deadline.waitArgument()))
        total += sendSome(socket, data + total, length - total);
    return total;
}

int SocketSystem::send(int socket, const unsigned char* data, int length) {
    int total = 0;
    while (total < length) {
        // A socket that can take bytes is always served first; the waits come in slices so that
        // a relay thread asked to stop does not hang on a dead peer.
        total += sendSome(socket, data + total, length - total);
        if (total >= length)
            break;
        // A stop is checked only after a 100 ms slice without room. Otherwise the loop goes on
        // without limit, and bytes already sent are not reported when it throws.
        if (!canWrite(socket, kPollSlice) && Thread::currentStopRequested())
            throw ThreadStopException();
    }
    return length;
}

int SocketSystem::sendTo(int socket, const SockAddress& to, const unsigned char* data, int length,
                         int ms) {
    // A socket that does not become writable in time sends nothing and returns 0, as does one that
    // then refuses the datagram with a retryable code.
    if (!canWrite(socket, ms))
        return 0;
    return sendResult(::sendto(socket, data, static_cast<size_t>(std::max(length, 0)), MSG_NOSIGNAL,
                               to.sockAddr(), SockAddress::size()));
}

int SocketSystem::sendTo(int socket, const SockAddress& to, const unsigned char* data, int length) {
    return sendTo(socket, to, data, length, -1);
}

int SocketSystem::receive(int socket, unsigned char* buffer, int size, int ms) {
    return receiveWhenReadable(socket, ms, [&] {
        // A negative size is passed on as 0.
        return ::recv(socket, buffer, static_cast<size_t>(std::max(size, 0)), MSG_DONTWAIT);
    });
}

int SocketSystem::receive(int socket, unsigned char* buffer, int size) {
    return receive(socket, buffer, size, -1);
}

int SocketSystem::receiveFrom(int socket, SockAddress& from, unsigned char* buffer, int size,
                              int ms) {
    return receiveWhenReadable(socket, ms, [&] {
        // Reset before each call, because `recvfrom` overwrites it and the call may repeat.
        socklen_t length = SockAddress::size();
        return ::recvfrom(socket, buffer, static_cast<size_t>(std::max(size, 0)), MSG_DONTWAIT,
                          from.sockAddr(), &length);
    });
}

int SocketSystem::receiveFrom(int socket, SockAddress& from, unsigned char* buffer, int size) {
    return receiveFrom(socket, from, buffer, size, -1);
}

void SocketSystem::bind(int socket, const SockAddress& address) {
    if (::bind(socket, address.sockAddr(), SockAddress::size()) == 0)
        return;
    int error = errno;
    // Permission and address problems become `BindException`; every other code becomes
    // `SocketException`.
    if (error == EPERM || error == EACCES || error == EADDRINUSE || error == EADDRNOTAVAIL)
        throwWithError<BindException>(error);
    throwSocketError(error);
}

void SocketSystem::listen(int socket, int backlog) {
    if (::listen(socket, backlog) != 0)
        throw SocketException();
}

bool SocketSystem::connect(int socket, const SockAddress& address) {
    int error = startConnect(socket, address);
    for (;;) {
        if (error == 0)
            error = getSocketError(socket);
        if (!connecting(error))
            throwConnectError(error, false);
        if (canWrite(socket, kPollSlice)) {
            // Writable also means failed: the pending error tells which.
            error = getSocketError(socket);
            if (error == 0)
                return true;
            throwConnectError(error, false);
        }
        if (Thread::currentStopRequested())
            throw ThreadStopException();
    }
}

bool SocketSystem::connect(int socket, const SockAddress& address, int ms) {
    if (ms == -1)
        return connect(socket, address);
    Deadline deadline(ms);
    int error = startConnect(socket, address);
    if (error == 0)
        error = getSocketError(socket);
    int64_t left = deadline.left();
    while (left >= 0 && connecting(error)) {
        // Each wait is at most `kPollSlice`, shorter near the end. For example, `ms` 250 gives
        // slices of about 100, 100 and 50 ms before `left` goes negative.
        if (canWrite(socket, static_cast<int>(std::min<int64_t>(left, kPollSlice)))) {
            error = getSocketError(socket);
            if (error == 0)
                return true;
            break;
        }
        // Re-reading the pending error after a slice without writability catches a failure poll()
        // did not report.
        error = getSocketError(socket);
        left = deadline.left();
    }
    if (connecting(error))
        throwWithError<TimeoutException>(ETIMEDOUT);
    throwConnectError(error, true);
}

int SocketSystem::accept(int socket, SockAddress& peer, int ms) {
    if (!canRead(socket, ms))
        return 0;
    socklen_t length = SockAddress::size();
    // The accepted socket gets the same non-blocking and close-on-exec flags as sockets from
    // `create`.
    int fd = ::accept4(socket, peer.sockAddr(), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        // The connection that made the socket readable went away again.
        if (retryable(error) || error == ECONNABORTED)
            return 0;
        throwSocketError(error);
    }
    return keepOffZero(fd);
}

int SocketSystem::accept(int socket, SockAddress& peer) {
    return accept(socket, peer, -1);
}

SockAddress SocketSystem::getLocalAddress(int socket) {
    return queryAddress(getsockname, socket);
}

SockAddress SocketSystem::getPeerAddress(int socket) {
    return queryAddress(getpeername, socket);
}

int SocketSystem::getLocalPort(int socket) {
    return getLocalAddress(socket).getPort();
}

int SocketSystem::getPeerPort(int socket) {
    return getPeerAddress(socket).getPort();
}

unsigned long SocketSystem::networkToHostOrder(unsigned long value) {
    // Values are cut to 32 bits before conversion.
    return ntohl(static_cast<uint32_t>(value));
}

unsigned long SocketSystem::hostToNetworkOrder(unsigned long value) {
    return htonl(static_cast<uint32_t>(value));
}

String SocketSystem::getIPString(unsigned long address) {
    uint32_t value = static_cast<uint32_t>(address);
    unsigned char bytes[4];
    // The bytes are taken in memory order; for an address in network order, this is the dotted
    // order.
    std::memcpy(bytes, &value, sizeof(bytes));
    String text;
    text.format("%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

unsigned long SocketSystem::getAddressByHost(const char* host) {
    unsigned long address = 0;
    // A dotted text is taken without any lookup and without the lock.
    if (SockAddress::parseIPString(host, address))
        return address;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    s_lock.lock();
    // A null host is looked up as an empty name. The lock covers the lookup and the freeing of its
    // results, and the exception is thrown only after the lock is released.
    int result = getaddrinfo(host ? host : "", nullptr, &hints, &found);
    if (result == 0 && found && found->ai_addr && found->ai_addrlen >= sizeof(sockaddr_in))
        address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    else
        result = result ? result : EAI_NONAME;
    if (found)
        freeaddrinfo(found);
    s_lock.unlock();
    if (result != 0)
        throw UnknownHostException();
    return address;
}

String SocketSystem::getHostByAddress(const SockAddress& address) {
    char host[NI_MAXHOST];
    s_lock.lock();
    int result = getnameinfo(address.sockAddr(), SockAddress::size(), host, sizeof(host), nullptr,
                             0, NI_NAMEREQD);
    s_lock.unlock();
    if (result != 0)
        throw UnknownHostException();
    return String(host);
}

int SocketSystem::getSoLinger(int socket) {
    linger value{};
    socklen_t size = sizeof(value);
    if (getsockopt(socket, SOL_SOCKET, SO_LINGER, &value, &size) != 0)
        throw SocketException();
    // -1 means lingering is off; otherwise the result is the linger time in seconds.
    return value.l_onoff ? value.l_linger : -1;
}

void SocketSystem::setSoLinger(int socket, bool on, int seconds) {
    linger value{};
    value.l_onoff = on ? 1 : 0;
    value.l_linger = seconds;
    if (setsockopt(socket, SOL_SOCKET, SO_LINGER, &value, sizeof(value)) != 0)
        throw SocketException();
}

bool SocketSystem::getTCPNoDelay(int socket) {
    return getIntOption(socket, IPPROTO_TCP, TCP_NODELAY) != 0;
}

void SocketSystem::setTCPNoDelay(int socket, bool on) {
    setIntOption(socket, IPPROTO_TCP, TCP_NODELAY, on ? 1 : 0);
}

bool SocketSystem::getSoKeepAlive(int socket) {
    return getIntOption(socket, SOL_SOCKET, SO_KEEPALIVE) != 0;
}

void SocketSystem::setSoKeepAlive(int socket, bool on) {
    setIntOption(socket, SOL_SOCKET, SO_KEEPALIVE, on ? 1 : 0);
}

int SocketSystem::getSoSendBuffer(int socket) {
    return getIntOption(socket, SOL_SOCKET, SO_SNDBUF);
}

int SocketSystem::getSoReceiveBuffer(int socket) {
    return getIntOption(socket, SOL_SOCKET, SO_RCVBUF);
}

void SocketSystem::setSoSendBuffer(int socket, int bytes) {
    setIntOption(socket, SOL_SOCKET, SO_SNDBUF,
                 bytes > 1024 ? bytes / measureBufferRatio() : bytes);
}

void SocketSystem::setSoReceiveBuffer(int socket, int bytes) {
    setIntOption(socket, SOL_SOCKET, SO_RCVBUF,
                 bytes > 1024 ? bytes / measureBufferRatio() : bytes);
}
