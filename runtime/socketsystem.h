#pragma once

#include "runtime/lock.h"
#include "runtime/string.h"

#include <atomic>
#include <poll.h>
#include <sys/time.h>

class SockAddress;

// The program's layer over BSD sockets: IPv4 only, every socket non-blocking, every wait bounded
// by a time-out in milliseconds (-1 waits without limit, 0 polls). Platform errors become the
// socket exceptions; an expired wait is reported as 0 or false, except by `connect` with a
// time-out, which throws `TimeoutException`.
//
// Waits use poll(), so descriptors of any value can be waited for; readiness is reported as
// select() would report it (a hang-up or error counts as readable, an error as writable).
class SocketSystem {
public:
    // Per-thread set-up: ignores SIGPIPE and, once per process, measures the buffer ratio and
    // makes sure descriptors 0 to 2 are open. Repeated calls are harmless.
    static void initialize();
    static void cleanup();

    // A new non-blocking IPv4 socket (stream when `tcp`, else datagram); never descriptor 0.
    static int create(bool tcp);
    static void setBlockingMode(int socket, bool blocking);
    // Ignores 0 and -1; shuts down both directions, then closes. Returns the close result.
    static int close(int socket);
    static void shutdown(int socket, int how);
    static int availableData(int socket);
    static int getLastError();
    // The pending error (reading clears it).
    static int getSocketError(int socket);

    static bool canRead(int socket, int ms);
    static bool canRead(int socket, timeval* timeout);
    static bool canWrite(int socket, int ms);
    static bool canWrite(int socket, timeval* timeout);
    static bool hasException(int socket, int ms);
    static bool hasException(int socket, timeval* timeout);

    // Bytes sent before all were sent or the time ran out; a time-out is no error.
    static int send(int socket, const unsigned char* data, int length, int ms);
    // Sends everything, waiting as long as needed. A runtime thread whose stop was requested
    // leaves with `ThreadStopException` while the peer takes nothing.
    static int send(int socket, const unsigned char* data, int length);
    static int sendTo(int socket, const SockAddress& to, const unsigned char* data, int length,
                      int ms);
    static int sendTo(int socket, const SockAddress& to, const unsigned char* data, int length);
    // 1 to `size` bytes from one receive call, or 0 when nothing came within `ms`. A closed peer
    // throws `NoConnectionException`.
    static int receive(int socket, unsigned char* buffer, int size, int ms);
    static int receive(int socket, unsigned char* buffer, int size);
    static int receiveFrom(int socket, SockAddress& from, unsigned char* buffer, int size, int ms);
    static int receiveFrom(int socket, SockAddress& from, unsigned char* buffer, int size);

    static void bind(int socket, const SockAddress& address);
    static void listen(int socket, int backlog);
    // Without a time limit; a runtime thread whose stop was requested leaves with
    // `ThreadStopException`.
    static bool connect(int socket, const SockAddress& address);
    // Within `ms` (-1: the form above); throws `TimeoutException` when the time is used up.
    static bool connect(int socket, const SockAddress& address, int ms);
    // The new non-blocking descriptor, or 0 when no connection came within `ms`.
    static int accept(int socket, SockAddress& peer, int ms);
    static int accept(int socket, SockAddress& peer);

    static SockAddress getLocalAddress(int socket);
    static SockAddress getPeerAddress(int socket);
    static int getLocalPort(int socket);
    static int getPeerPort(int socket);

    static unsigned long networkToHostOrder(unsigned long value);
    static unsigned long hostToNetworkOrder(unsigned long value);
    // "a.b.c.d" of the four address bytes in memory order (the address in network order).
    static String getIPString(unsigned long address);
    // A dotted text at once; any other name through the name service, under `s_lock`.
    static unsigned long getAddressByHost(const char* host);
    static String getHostByAddress(const SockAddress& address);

    static int getSoLinger(int socket);
    static void setSoLinger(int socket, bool on, int seconds);
    static bool getTCPNoDelay(int socket);
    static void setTCPNoDelay(int socket, bool on);
    static bool getSoKeepAlive(int socket);
    static void setSoKeepAlive(int socket, bool on);
    static int getSoSendBuffer(int socket);
    static int getSoReceiveBuffer(int socket);
    // Requests above 1024 bytes are divided by the measured ratio first.
    static void setSoSendBuffer(int socket, int bytes);
    static void setSoReceiveBuffer(int socket, int bytes);

    // How much the platform enlarges a requested buffer size; -1 until measured.
    static std::atomic<int> s_optBufferRatio;
    // Serialises the name service.
    static Lock s_lock;

private:
    friend class SocketGroup;

    // Which select()-style sets a wait asks for.
    enum : unsigned char { ReadSet = 1, WriteSet = 2, ExceptionSet = 4 };

    // A select() over `count` descriptors built on poll(): waits up to `ms` until one of them is
    // ready in one of the asked sets. Leaves in each entry's `revents` the sets it is ready for
    // and returns the number of ready entries (0 on time-out). Throws `SocketException`.
    static int waitReady(pollfd* fds, int count, unsigned char sets, int ms);
    static bool waitOne(int socket, unsigned char set, int ms);
    static int measureBufferRatio();
};

// Ignores SIGPIPE for the process (the first step of `SocketSystem::initialize`).
void ignore_sigpipe();

// "<address:port>" of the socket's peer for log lines; empty for descriptor 0.
String getSocketInfo(int socket);
