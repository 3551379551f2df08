/*
 * Tests the socket layer over real loopback connections: SocketSystem's functions for creating,
 * binding, connecting, sending, receiving and waiting on descriptors, SocketGroup's waits over
 * several sockets, TCPSocket's ownership of one descriptor, and SockAddress's parsing and
 * formatting. Blocking calls are driven into hard states: FullListener gives a full accept queue,
 * small buffers give a peer that never reads, and Thread subclasses block inside send or connect
 * so a stop request can be checked to end the call. The tests with closed standard descriptors run
 * as death tests in child processes.
 */
#include "runtime/exception.h"
#include "runtime/sockaddress.h"
#include "runtime/socketgroup.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"
#include "runtime/thread.h"

#include "tests/support/loopback.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class SocketSystemTest : public ::testing::Test {
protected:
    // Every fixture test starts with initialize. The SIGPIPE test below checks that this call
    // leaves SIGPIPE ignored.
    void SetUp() override { SocketSystem::initialize(); }
};

const unsigned char kPing[] = {'p', 'i', 'n', 'g'};

// Receives at most size bytes within ms milliseconds and keeps only the count returned, so a
// time-out yields an empty string.
std::string receiveText(int socket, int size, int ms) {
    std::vector<unsigned char> buffer(static_cast<size_t>(size));
    int count = SocketSystem::receive(socket, buffer.data(), size, ms);
    return std::string(buffer.begin(), buffer.begin() + count);
}

bool isOpenDescriptor(int fd) {
    // F_GETFD fails on a closed descriptor, so this tells open from closed without changing
    // anything.
    return fcntl(fd, F_GETFD) != -1;
}

// Fills the peer's receive and the own send buffer of a socket whose peer does not read.
void makeBuffersSmall(LoopbackPair& pair) {
    SocketSystem::setSoSendBuffer(pair.client.getSocket(), 4096);
    SocketSystem::setSoReceiveBuffer(pair.server.getSocket(), 4096);
}

TEST_F(SocketSystemTest, SendAndReceiveOverLoopback) {
    LoopbackPair pair;
    ASSERT_NE(pair.server.getSocket(), 0);
    EXPECT_EQ(SocketSystem::send(pair.client.getSocket(), kPing, 4), 4);
    EXPECT_EQ(receiveText(pair.server.getSocket(), 16, 2000), "ping");
    // The client's peer port is the port the server end of the same connection has locally.
    EXPECT_EQ(SocketSystem::getPeerPort(pair.client.getSocket()),
              SocketSystem::getLocalPort(pair.server.getSocket()));
    EXPECT_EQ(SocketSystem::getPeerAddress(pair.server.getSocket()).getIPString(), "127.0.0.1");
}

TEST_F(SocketSystemTest, ReceiveTimeOutReturnsZero) {
    LoopbackPair pair;
    unsigned char byte;
    Stopwatch watch;
    // A 60 ms wait with no data returns 0 instead of throwing. The bound of 55 leaves room for
    // timer rounding.
    EXPECT_EQ(SocketSystem::receive(pair.server.getSocket(), &byte, 1, 60), 0);
    EXPECT_GE(watch.elapsed(), 55);
    // A time-out of 0 checks once and also returns 0.
    EXPECT_EQ(SocketSystem::receive(pair.server.getSocket(), &byte, 1, 0), 0);
    EXPECT_FALSE(SocketSystem::canRead(pair.server.getSocket(), 0));
    EXPECT_TRUE(SocketSystem::canWrite(pair.server.getSocket(), 0));
}

TEST_F(SocketSystemTest, ClosedPeerRaisesNoConnection) {
    LoopbackPair pair;
    // Closing the client gives the server end-of-stream. receive reports this as
    // NoConnectionException, because a count of 0 already means a time-out.
    pair.client.close();
    unsigned char byte;
    EXPECT_THROW(SocketSystem::receive(pair.server.getSocket(), &byte, 1, 2000),
                 NoConnectionException);
}

TEST_F(SocketSystemTest, ZeroSizeReceiveWithDataWaitingRaisesNoConnection) {
    // The HTTP client probes kept-alive connections this way.
    LoopbackPair pair;
    SocketSystem::send(pair.client.getSocket(), kPing, 4);
    unsigned char byte;
    EXPECT_THROW(SocketSystem::receive(pair.server.getSocket(), &byte, 0, 2000),
                 NoConnectionException);
}

TEST_F(SocketSystemTest, RefusedConnectRaisesConnectException) {
    SockAddress nobody = closedLoopbackPort();
    // -1 waits without a limit and 2000 waits with one. Both must report the refusal as
    // ConnectException carrying ECONNREFUSED.
    for (int ms : {-1, 2000}) {
        TCPSocket socket;
        socket.create();
        try {
            SocketSystem::connect(socket.getSocket(), nobody, ms);
            ADD_FAILURE() << "connect with time-out " << ms << " returned";
        } catch (const ConnectException& e) {
            EXPECT_EQ(e.getErrorNumber(), ECONNREFUSED);
        }
    }
    TCPSocket socket;
    socket.create();
    // The overload without a time-out argument also throws on refusal.
    EXPECT_THROW(SocketSystem::connect(socket.getSocket(), nobody), ConnectException);
}

// A listener with backlog 0 whose accept queue is full: the connects that got in are kept, and the
// first that stayed pending (connected with a time-out of 300 ms) tells how long it waited.
struct FullListener {
    // Backlog 0 lets the kernel admit very few connections before it drops further handshake
    // requests.
    LoopbackListener listener{0};
    std::vector<std::unique_ptr<TCPSocket>> admitted;
    bool timedOut = false;
    int64_t elapsed = 0;

    FullListener() {
        // Up to 16 attempts. The loop stops at the first connect that times out, and each socket
        // stays open in admitted, so the queue stays full while the struct lives.
        for (int attempt = 0; attempt < 16 && !timedOut; ++attempt) {
            auto socket = std::make_unique<TCPSocket>();
            socket->create();
            Stopwatch watch;
            try {
                SocketSystem::connect(socket->getSocket(), listener.address, 300);
            } catch (const TimeoutException&) {
                timedOut = true;
                elapsed = watch.elapsed();
            }
            // The socket that timed out is kept as well, so no socket is closed before the struct
            // goes away.
            admitted.push_back(std::move(socket));
        }
    }
};

TEST_F(SocketSystemTest, ConnectToFullAcceptQueueTimesOut) {
    FullListener full;
    ASSERT_TRUE(full.timedOut);
    // At least two sockets means at least one was admitted before the one that timed out.
    EXPECT_GE(full.admitted.size(), 2u);
    // 290 rather than 300 allows for clock granularity.
    EXPECT_GE(full.elapsed, 290);
    // A connect that ignored its time-out would wait for the kernel to give up its retries, about
    // two minutes; a loaded machine may keep a correct one off the processor for seconds.
    EXPECT_LT(full.elapsed, 30000);
}

TEST_F(SocketSystemTest, ConnectWithTimeOutZeroPollsAndTimesOut) {
    FullListener full;
    ASSERT_TRUE(full.timedOut);
    TCPSocket socket;
    socket.create();
    // With the queue full, a time-out of 0 must throw TimeoutException instead of blocking.
    EXPECT_THROW(SocketSystem::connect(socket.getSocket(), full.listener.address, 0),
                 TimeoutException);
}

TEST_F(SocketSystemTest, RefusalWhileWaitingRaisesConnectException) {
    // The listener goes away while a connect waits in its full queue: the retried handshake is
    // refused, the socket becomes writable with a pending error, and that error is reported.
    auto full = std::make_unique<FullListener>();
    ASSERT_TRUE(full->timedOut);
    SockAddress address = full->listener.address;
    // The time-out is far longer than the bound below: a refusal seen only at the deadline fails
    // it, while the kernel's retried handshakes (1, 3, 7, 15 s after the first) leave a closer
    // that a loaded machine starts late its time.
    for (int ms : {-1, 120000}) {
        TCPSocket socket;
        socket.create();
        // The listener goes only once this connect is pending: the kernel has sent its first
        // connection request, which the full queue dropped.
        std::thread closer([&full, &socket] {
            // TCP_SYN_SENT means this socket's handshake has started and is still waiting for an
            // answer.
            eventually([&] { return tcpState(socket.getSocket()) == TCP_SYN_SENT; });
            // Destroying FullListener closes the listener and every socket it kept, so the next
            // retried handshake meets a closed port.
            full.reset();
        });
        Stopwatch watch;
        EXPECT_THROW(SocketSystem::connect(socket.getSocket(), address, ms), ConnectException)
            << "time-out " << ms;
        EXPECT_LT(watch.elapsed(), 60000);
        closer.join();
        // A fresh full listener for the next pass, since the closer destroyed the last one.
        full = std::make_unique<FullListener>();
        address = full->listener.address;
    }
}

TEST_F(SocketSystemTest, TimedSendToPeerThatDoesNotReadReturnsPartialCount) {
    LoopbackPair pair;
    makeBuffersSmall(pair);
    // 8 MiB is far more than the small buffers hold, so the send must stop at its 200 ms time-out
    // with a partial count.
    std::vector<unsigned char> data(8 * 1024 * 1024, 'x');
    Stopwatch watch;
    int sent = SocketSystem::send(pair.client.getSocket(), data.data(),
                                  static_cast<int>(data.size()), 200);
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, static_cast<int>(data.size()));
    EXPECT_GE(watch.elapsed(), 195);
    // Sending zero bytes returns 0 at once.
    EXPECT_EQ(SocketSystem::send(pair.client.getSocket(), data.data(), 0, 100), 0);
}

// A relay-like thread that sends without a time limit until it is told to stop.
class BlockedSender : public Thread {
public:
    explicit BlockedSender(int socket) : socket(socket) {}
    void run() override {
        std::vector<unsigned char> data(4 * 1024 * 1024, 'y');
        try {
            // No time-out is given, so the call has to be ended by the thread's stop request.
            SocketSystem::send(socket, data.data(), static_cast<int>(data.size()));
        } catch (const ThreadStopException&) {
            // Set only when the stop reached the thread through send itself.
            stoppedBySend = true;
        }
    }
    bool autoDelete() override { return false; }

    int socket;
    std::atomic<bool> stoppedBySend{false};
};

// Asks a thread blocked in a call to stop and waits up to 10 s for it to end; if it does not,
// `release` frees it from its call so that the test can end. Whether it ended by itself.
bool stopsWithin10s(Thread& thread, const std::function<void()>& release) {
    // stop(false) only asks. stop(true) further down is used to wait for the thread to end.
    thread.stop(false);
    const bool ended =
        eventually([&] { return thread.getState() == Thread::StateFinished; }, 10000);
    if (!ended)
        release();
    thread.stop(true);
    return ended;
}

TEST_F(SocketSystemTest, StopOfThreadBlockedInSendReturns) {
    LoopbackPair pair;
    makeBuffersSmall(pair);
    BlockedSender sender(pair.client.getSocket());
    sender.start();
    // The sender is inside its send once the kernel takes no more bytes: only it writes to the
    // socket, and its 4 MiB do not fit the small buffers, so the call cannot have returned.
    ASSERT_TRUE(eventually([&] { return sendBufferFull(pair.client.getSocket()); }));
    EXPECT_NE(sender.getState(), Thread::StateFinished);
    // Closing the server's end is the fallback that unblocks the send if the stop does not.
    EXPECT_TRUE(stopsWithin10s(sender, [&] { pair.server.close(); }));
    EXPECT_TRUE(sender.stoppedBySend);
    EXPECT_EQ(sender.getState(), Thread::StateFinished);
}

class PendingConnector : public Thread {
public:
    PendingConnector(int socket, SockAddress address) : socket(socket), address(address) {}
    void run() override {
        try {
            // An untimed connect into a full queue stays pending until it is stopped or refused.
            SocketSystem::connect(socket, address);
        } catch (const ThreadStopException&) {
            stoppedByConnect = true;
        }
    }
    bool autoDelete() override { return false; }

    int socket;
    SockAddress address;
    std::atomic<bool> stoppedByConnect{false};
};

TEST_F(SocketSystemTest, StopOfThreadInConnectWithoutTimeOutReturns) {
    FullListener full;
    ASSERT_TRUE(full.timedOut);
    TCPSocket socket;
    socket.create();
    PendingConnector connector(socket.getSocket(), full.listener.address);
    connector.start();
    // The connect is pending: the listener's queue is full, so the kernel dropped the request
    // that the connector's call sent, and a call without time-out cannot have returned.
    ASSERT_TRUE(eventually([&] {
        // Both must hold: the listener's queue is full and this socket's handshake is still
        // waiting.
        return acceptQueueFull(full.listener.socket.getSocket()) &&
               tcpState(socket.getSocket()) == TCP_SYN_SENT;
    }));
    // If the stop fails, closing the listener ends the pending handshake.
    EXPECT_TRUE(stopsWithin10s(connector, [&] { full.listener.socket.close(); }));
    EXPECT_TRUE(connector.stoppedByConnect);
}

TEST_F(SocketSystemTest, ForeignThreadsIgnoreStopChecks) {
    // A thread not started through Thread has no stop request: its blocking send goes on.
    LoopbackPair pair;
    // stop on the main thread's object must leave currentStopRequested false, so the send below
    // completes.
    Thread::getCurrentThread()->stop(false);
    EXPECT_FALSE(Thread::currentStopRequested());
    EXPECT_EQ(SocketSystem::send(pair.client.getSocket(), kPing, 4), 4);
}

std::atomic<int> sigpipeCount{0};
void countSigpipe(int) {
    ++sigpipeCount;
}

TEST_F(SocketSystemTest, SendToClosedPeerRaisesInsteadOfSignal) {
    // Even with a handler installed (so SIGPIPE is not ignored), no signal is raised.
    struct sigaction counting {
    }, previous{};
    counting.sa_handler = countSigpipe;
    sigemptyset(&counting.sa_mask);
    // A counting handler replaces the default action, so a raised SIGPIPE would be counted instead
    // of ending the process.
    sigaction(SIGPIPE, &counting, &previous);
    LoopbackPair pair;
    pair.server.close();
    bool raised = false;
    // The first sends after the peer closes can still succeed until the kernel learns of the
    // close. Up to 200 tries, 5 ms apart, give it that time.
    for (int i = 0; i < 200 && !raised; ++i) {
        try {
            SocketSystem::send(pair.client.getSocket(), kPing, 4, 100);
            Thread::sleep(5);
        } catch (const SocketException& e) {
            raised = true;
            // Either error number is accepted.
            EXPECT_TRUE(e.getErrorNumber() == EPIPE || e.getErrorNumber() == ECONNRESET);
        }
    }
    // Restores the earlier action before the checks, so a failed check leaves no counting handler
    // behind.
    sigaction(SIGPIPE, &previous, nullptr);
    EXPECT_TRUE(raised);
    EXPECT_EQ(sigpipeCount, 0);

    // initialize is expected to set SIGPIPE back to ignored.
    SocketSystem::initialize();
    struct sigaction current {};
    sigaction(SIGPIPE, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
}

TEST_F(SocketSystemTest, DescriptorsAbove1024Work) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // 1200 leaves room for descriptors 1100 and 1101 used below.
    const rlim_t wanted = 1200;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted)
        GTEST_SKIP() << "the hard limit on descriptors is " << limit.rlim_max;
    rlimit raised = limit;
    if (raised.rlim_cur < wanted) {
        raised.rlim_cur = wanted;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
    }
    {
        LoopbackPair pair;
        // F_DUPFD_CLOEXEC returns the lowest free descriptor at or above its argument. That puts
        // both copies above 1024, beyond what an fd_set of the usual FD_SETSIZE holds.
        int client = fcntl(pair.client.getSocket(), F_DUPFD_CLOEXEC, 1100);
        int server = fcntl(pair.server.getSocket(), F_DUPFD_CLOEXEC, 1101);
        ASSERT_GT(client, 1024);
        ASSERT_GT(server, 1024);
        TCPSocket clientHolder, serverHolder;
        // The holders own the duplicates and close them at scope end, while the pair closes the
        // originals.
        clientHolder.setSocket(client);
        serverHolder.setSocket(server);

        EXPECT_TRUE(SocketSystem::canWrite(client, 1000));
        EXPECT_FALSE(SocketSystem::canRead(server, 20));
        EXPECT_EQ(SocketSystem::send(client, kPing, 4, 1000), 4);
        SocketGroup group;
        group.timeout = 2000;
        group.add(server);
        EXPECT_EQ(group.selectRead(), 1);
        EXPECT_TRUE(group.isSetRead(server));
        EXPECT_EQ(receiveText(server, 16, 1000), "ping");
    }
    // Restores the earlier limit once the holders have closed the high descriptors.
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Serves one loopback connection in a process whose descriptor 0 is closed; exits 0 when no
// socket got descriptor 0 and the bytes went across.
void serveWithDescriptorZeroClosed() {
    SocketSystem::initialize();
    ::close(0);
    bool ok = true;
    {
        LoopbackListener listener;
        // Above 2 means the socket did not take a standard descriptor.
        ok = ok && listener.socket.getSocket() > 2;
        TCPSocket client;
        client.create();
        ok = ok && client.getSocket() > 2;
        // Connected before accept, so the connection waits in the listener's queue.
        SocketSystem::connect(client.getSocket(), listener.address, 2000);
        // Nothing holds descriptor 0 now, so the accepted socket would get it.
        if (isOpenDescriptor(0))
            ::close(0);
        TCPSocket served;
        SockAddress peer;
        listener.socket.setAcceptTimeout(2000);
        ok = ok && listener.socket.accept(served, peer) && served.getSocket() > 2;
        ok = ok && !isOpenDescriptor(0);
        ok = ok && SocketSystem::send(client.getSocket(), kPing, 4) == 4;
        ok = ok && receiveText(served.getSocket(), 16, 2000) == "ping";
    }
    // std::exit hands the result to the death test as the exit code.
    std::exit(ok ? 0 : 1);
}

// The first set-up gives closed standard descriptors /dev/null, so sockets start above them.
void initializeWithStandardDescriptorsClosed() {
    ::close(0);
    ::close(2);
    SocketSystem::initialize();
    TCPSocket socket;
    socket.create();
    std::exit(isOpenDescriptor(0) && isOpenDescriptor(2) && socket.getSocket() > 2 ? 0 : 1);
}

TEST(SocketSystemDeathTest, AcceptedConnectionIsServedWithDescriptorZeroClosed) {
    // The threadsafe style runs the death test in a freshly started copy of the binary, so the
    // child carries no threads from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(serveWithDescriptorZeroClosed(), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(initializeWithStandardDescriptorsClosed(), ::testing::ExitedWithCode(0), "");
}

TEST_F(SocketSystemTest, BindToAddressInUseRaisesBindException) {
    LoopbackListener listener;
    TCPSocket second;
    second.create();
    EXPECT_THROW(SocketSystem::bind(second.getSocket(), listener.address), BindException);
}

TEST_F(SocketSystemTest, CloseIgnoresNoSocket) {
    bool stdinOpen = isOpenDescriptor(0);
    // 0 and -1 are treated as no socket: close returns 0 for them, and descriptor 0 stays as it
    // was.
    EXPECT_EQ(SocketSystem::close(0), 0);
    EXPECT_EQ(SocketSystem::close(-1), 0);
    EXPECT_EQ(isOpenDescriptor(0), stdinOpen);
}

TEST_F(SocketSystemTest, WaitsOnBadDescriptorRaise) {
    int fd = SocketSystem::create(true);
    ::close(fd);
    // After ::close the number is stale, so the wait is expected to throw rather than report "not
    // readable".
    EXPECT_THROW(SocketSystem::canRead(fd, 0), SocketException);
}

TEST_F(SocketSystemTest, TimevalWaits) {
    LoopbackPair pair;
    // A zero timeval polls once. nullptr further down waits without a limit, and it returns here
    // because data was just sent.
    timeval poll{0, 0};
    EXPECT_FALSE(SocketSystem::canRead(pair.server.getSocket(), &poll));
    EXPECT_TRUE(SocketSystem::canWrite(pair.server.getSocket(), &poll));
    EXPECT_FALSE(SocketSystem::hasException(pair.server.getSocket(), &poll));
    SocketSystem::send(pair.client.getSocket(), kPing, 4);
    EXPECT_TRUE(SocketSystem::canRead(pair.server.getSocket(), nullptr));
}

TEST_F(SocketSystemTest, DatagramsTravelWithTheirSender) {
    int receiver = SocketSystem::create(false);
    int sender = SocketSystem::create(false);
    SockAddress local;
    // Port 0 lets the system pick a free port, which getLocalAddress then reads back.
    local.setAddressHostOrder(INADDR_LOOPBACK, 0);
    SocketSystem::bind(receiver, local);
    SockAddress target = SocketSystem::getLocalAddress(receiver);
    EXPECT_EQ(SocketSystem::sendTo(sender, target, kPing, 4), 4);
    SockAddress from;
    unsigned char buffer[16];
    EXPECT_EQ(SocketSystem::receiveFrom(receiver, from, buffer, sizeof(buffer), 2000), 4);
    EXPECT_EQ(from.getIPString(), "127.0.0.1");
    EXPECT_EQ(from.getPort(), SocketSystem::getLocalPort(sender));
    // With no datagram left, a 10 ms wait returns 0.
    EXPECT_EQ(SocketSystem::receiveFrom(receiver, from, buffer, sizeof(buffer), 10), 0);
    SocketSystem::close(receiver);
    SocketSystem::close(sender);
}

TEST_F(SocketSystemTest, OptionsRoundTrip) {
    LoopbackPair pair;
    int s = pair.client.getSocket();
    SocketSystem::setTCPNoDelay(s, true);
    EXPECT_TRUE(SocketSystem::getTCPNoDelay(s));
    SocketSystem::setTCPNoDelay(s, false);
    EXPECT_FALSE(SocketSystem::getTCPNoDelay(s));
    SocketSystem::setSoKeepAlive(s, true);
    EXPECT_TRUE(SocketSystem::getSoKeepAlive(s));
    // -1 means lingering is off.
    EXPECT_EQ(SocketSystem::getSoLinger(s), -1);
    SocketSystem::setSoLinger(s, true, 3);
    EXPECT_EQ(SocketSystem::getSoLinger(s), 3);

    // The platform enlarges what it is given; requests above 1024 bytes make up for it.
    int ratio = SocketSystem::s_optBufferRatio;
    ASSERT_GE(ratio, 1);
    SocketSystem::setSoReceiveBuffer(s, 40000);
    // With a ratio of 2, 40000 reads back as 40000. With a ratio of 3 it would read 39999, since
    // 40000 / 3 * 3 = 39999.
    EXPECT_EQ(SocketSystem::getSoReceiveBuffer(s), 40000 / ratio * ratio);
    SocketSystem::setSoSendBuffer(s, 40000);
    EXPECT_EQ(SocketSystem::getSoSendBuffer(s), 40000 / ratio * ratio);
    EXPECT_EQ(SocketSystem::availableData(s), 0);
}

TEST_F(SocketSystemTest, AddressTexts) {
    EXPECT_EQ(SocketSystem::getIPString(SocketSystem::hostToNetworkOrder(0x0A000005)), "10.0.0.5");
    EXPECT_EQ(SocketSystem::networkToHostOrder(SocketSystem::hostToNetworkOrder(0x01020304)),
              0x01020304u);
    // Descriptor 0 counts as no socket and gives an empty text.
    EXPECT_EQ(getSocketInfo(0), "");
    LoopbackPair pair;
    String expected;
    expected.format("<127.0.0.1:%d>", SocketSystem::getLocalPort(pair.server.getSocket()));
    // The client's info is its peer in angle brackets, which is the server's local address and
    // port.
    EXPECT_EQ(getSocketInfo(pair.client.getSocket()), expected);
}

TEST_F(SocketSystemTest, NameLookUp) {
    EXPECT_EQ(SocketSystem::getIPString(SocketSystem::getAddressByHost("127.0.0.1")), "127.0.0.1");
    EXPECT_EQ(SocketSystem::getIPString(SocketSystem::getAddressByHost("localhost")), "127.0.0.1");
    // The .invalid domain never resolves, so this lookup must fail.
    EXPECT_THROW(SocketSystem::getAddressByHost("no-such-host.invalid"), UnknownHostException);
    SockAddress loopback;
    loopback.setAddressHostOrder(INADDR_LOOPBACK, 80);
    EXPECT_FALSE(loopback.getHostName().isEmpty());
}

TEST_F(SocketSystemTest, TcpSocketHolderClosesWhatItReplaces) {
    TCPSocket holder;
    holder.create();
    int first = holder.getSocket();
    // create on a holder that already owns a descriptor closes the old one.
    holder.create();
    EXPECT_NE(holder.getSocket(), first);
    EXPECT_FALSE(isOpenDescriptor(first));
    int second = holder.getSocket();
    {
        TCPSocket scoped;
        scoped.setSocket(second);
        // Setting 0 gives up the descriptor without closing it, so only scoped closes it when its
        // scope ends.
        holder.setSocket(0);
    }
    EXPECT_FALSE(isOpenDescriptor(second));
}

TEST_F(SocketSystemTest, TcpSocketAccept) {
    LoopbackListener listener;
    listener.socket.setAcceptTimeout(30);
    TCPSocket client, served;
    served.create();
    int held = served.getSocket();
    SockAddress peer;
    Stopwatch watch;
    // With no client, accept times out, returns false and leaves the descriptor served holds
    // untouched.
    EXPECT_FALSE(listener.socket.accept(served, peer));
    EXPECT_GE(watch.elapsed(), 25);
    EXPECT_EQ(served.getSocket(), held);

    client.create();
    SocketSystem::connect(client.getSocket(), listener.address, 2000);
    listener.socket.setAcceptTimeout(2000);
    ASSERT_TRUE(listener.socket.accept(served, peer));
    // A successful accept closes the descriptor served held before.
    EXPECT_FALSE(isOpenDescriptor(held));
    EXPECT_EQ(peer.getPort(), SocketSystem::getLocalPort(client.getSocket()));
    EXPECT_EQ(SocketSystem::getPeerPort(served.getSocket()), peer.getPort());

    // A failing accept is logged and reported as false.
    TCPSocket notListening;
    notListening.create();
    // This socket was never put into listening state, so accept fails.
    notListening.setAcceptTimeout(0);
    EXPECT_FALSE(notListening.accept(served, peer));
}

TEST(SocketGroup, SelectsOverItsMembers) {
    SocketSystem::initialize();
    LoopbackPair first, second;
    SocketGroup group;
    EXPECT_TRUE(group.isEmpty());
    // A new group has timeout 0, so its first selectRead only polls and returns 0.
    EXPECT_EQ(group.timeout, 0);
    ASSERT_TRUE(group.add(first.server.getSocket()));
    ASSERT_TRUE(group.add(second.server.getSocket()));
    EXPECT_EQ(group.selectRead(), 0);

    SocketSystem::send(second.client.getSocket(), kPing, 4);
    group.timeout = 2000;
    Array<int, int> read, write, exception;
    // selectRead fills read with the members that are ready and returns how many there are.
    EXPECT_EQ(group.selectRead(read), 1);
    ASSERT_EQ(read.getCount(), 1);
    EXPECT_EQ(read[0], second.server.getSocket());
    EXPECT_TRUE(group.isSetRead(second.server.getSocket()));
    EXPECT_FALSE(group.isSetRead(first.server.getSocket()));

    // Both are writable, one readable: four marks in all.
    EXPECT_EQ(group.select(read, write, exception), 3);
    EXPECT_EQ(group.select(), 3);
    EXPECT_EQ(write.getCount(), 2);
    // No member has an exceptional condition.
    EXPECT_EQ(exception.getCount(), 0);
    EXPECT_TRUE(group.isSet(first.server.getSocket()));
    EXPECT_FALSE(group.isSetException(first.server.getSocket()));
    EXPECT_EQ(group.selectWrite(write), 2);
    EXPECT_TRUE(group.isSetWrite(first.server.getSocket()));
    // Each select call replaces the earlier marks, so after selectWrite the second server's read
    // mark is gone.
    EXPECT_FALSE(group.isSetRead(second.server.getSocket()));

    group.timeout = 0;
    EXPECT_EQ(group.selectException(exception), 0);
    // After the readable member is removed, only the idle one remains.
    group.remove(second.server.getSocket());
    EXPECT_EQ(group.selectRead(), 0);
    group.clear();
    EXPECT_TRUE(group.isEmpty());
    // clear also resets timeout to 0.
    EXPECT_EQ(group.timeout, 0);
}

TEST(SocketGroup, RefusesThe1025thMember) {
    SocketGroup group;
    // The same descriptor is accepted each time. add counts entries rather than distinct sockets,
    // up to MaxMembers.
    for (int i = 0; i < SocketGroup::MaxMembers; ++i)
        ASSERT_TRUE(group.add(3));
    EXPECT_FALSE(group.add(4));
}

TEST(SocketGroup, HungUpMemberDoesNotEndAnExceptionWaitEarly) {
    // A socket shut down both ways reports a hang-up: readable, but without an exceptional
    // condition, so a wait for exceptions takes its whole time-out, as select() would.
    SocketSystem::initialize();
    LoopbackPair pair;
    // Shutting down the client's write side and closing the server leaves the client with a
    // hang-up, which the receive confirms.
    SocketSystem::shutdown(pair.client.getSocket(), SHUT_WR);
    pair.server.close();
    unsigned char byte;
    EXPECT_THROW(SocketSystem::receive(pair.client.getSocket(), &byte, 1, 2000),
                 NoConnectionException);
    SocketGroup group;
    group.add(pair.client.getSocket());
    group.timeout = 60;
    Stopwatch watch;
    EXPECT_EQ(group.selectException(), 0);
    EXPECT_GE(watch.elapsed(), 55);
    // Restarts the timer for the second wait.
    watch = Stopwatch();
    EXPECT_FALSE(SocketSystem::hasException(pair.client.getSocket(), 40));
    EXPECT_GE(watch.elapsed(), 35);
    // The hung-up member still shows as readable.
    EXPECT_EQ(group.selectRead(), 1);
}

struct ParseIPCase {
    const char* text;
    bool accepted;
    const char* address;
};

TEST(SockAddress, ParseIPString) {
    const ParseIPCase cases[] = {
        {"10.0.0.1", true, "10.0.0.1"}, {"255.255.255.255", true, "255.255.255.255"},
        {"0.0.0.0", true, "0.0.0.0"},   {"001.002.003.004", true, "1.2.3.4"},
        {"10.0.0", false, nullptr},     {"1.2.3.4.5", false, nullptr},
        {"1234.0.0.1", false, nullptr}, {"1.2.3.x", false, nullptr},
        {"1..2.3", false, nullptr},     {".1.2.3", false, nullptr},
        {"1.2.3.", false, nullptr},     {"256.1.1.1", false, nullptr},
        {"1.2.3.999", false, nullptr},  {" 1.2.3.4", false, nullptr},
        {"1.2.3.4 ", false, nullptr},   {"", false, nullptr},
        {nullptr, false, nullptr},
    };
    for (const ParseIPCase& c : cases) {
        // 77 is a sentinel: a rejected text must leave address untouched.
        unsigned long address = 77;
        EXPECT_EQ(SockAddress::parseIPString(c.text, address), c.accepted)
            << (c.text ? c.text : "(null)");
        if (c.accepted)
            EXPECT_EQ(SocketSystem::getIPString(address), c.address) << c.text;
        else
            EXPECT_EQ(address, 77u) << (c.text ? c.text : "(null)");
    }
}

struct ParseCase {
    const char* text;
    int port;
    bool result;
    const char* address;
    int expectedPort;
};

TEST(SockAddress, Parse) {
    SocketSystem::initialize();
    const ParseCase cases[] = {
        {"localhost:8080", 80, true, "127.0.0.1", 8080},
        {"localhost", 80, true, "127.0.0.1", 80},
        {"localhost:", 80, true, "127.0.0.1", 0},
        {"localhost 443", 80, true, "127.0.0.1", 443},
        {"10.1.2.3:21", -1, true, "10.1.2.3", 21},
        {"10.1.2.3", -1, true, "10.1.2.3", 0},
        {nullptr, 80, true, "0.0.0.0", 80},
        {"", 80, true, "0.0.0.0", 80},
        {"no-such-host.invalid:80", 80, false, nullptr, 0},
        {":80", 80, false, nullptr, 0},
    };
    for (const ParseCase& c : cases) {
        SockAddress address;
        const char* label = c.text ? c.text : "(null)";
        EXPECT_EQ(address.parse(c.text, c.port), c.result) << label;
        if (!c.result)
            continue;
        EXPECT_EQ(address.getIPString(), c.address) << label;
        EXPECT_EQ(address.getPort(), c.expectedPort) << label;
    }
}

TEST(SockAddress, HostOrderAndHostName) {
    SockAddress address;
    EXPECT_EQ(address.getIPString(), "0.0.0.0");
    EXPECT_EQ(address.getPort(), 0);
    address.setAddressHostOrder(0xC0A80001, 443);
    EXPECT_EQ(address.getIPString(), "192.168.0.1");
    EXPECT_EQ(address.getAddressHostOrder(), 0xC0A80001u);
    // A port of -1 keeps the current one, so 443 stays.
    address.setAddressHostOrder(0x0A000001, -1);
    EXPECT_EQ(address.getPort(), 443);
    address.setHostName("127.0.0.1", -1);
    EXPECT_EQ(address.getIPString(), "127.0.0.1");
    EXPECT_EQ(address.getPort(), 443);
    address.setHostName(nullptr, 7);
    EXPECT_EQ(address.getIPString(), "0.0.0.0");
    EXPECT_EQ(address.getPort(), 7);
    EXPECT_THROW(address.setHostName("no-such-host.invalid", 1), UnknownHostException);
    // The raw address is an IPv4 sockaddr_in.
    EXPECT_EQ(reinterpret_cast<const sockaddr_in*>(address.sockAddr())->sin_family, AF_INET);
}

} // namespace
