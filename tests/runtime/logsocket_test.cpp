/*
 * Tests a socket log that writes each logged line to every socket it has been given. It checks
 * that lines end in CRLF, that non-info levels get a level prefix, that text goes out as UTF-8 and
 * that lines below the logging level are dropped. LogPeer builds a loopback pair and gives its
 * client descriptor to the log. It then zeroes the pair's own copy so the descriptor has one
 * owner. Tests that take a descriptor back from the log restore it with setSocket. The tests also
 * cover a peer whose send fails, the socket list, and the process-wide socket log in the log
 * group.
 */
#include "runtime/loggroup.h"
#include "runtime/logsocket.h"

#include "tests/support/loopback.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/socket.h>

namespace {

// A connected pair whose sending side is handed to a socket log, which then owns it.
struct LogPeer {
    LoopbackPair pair;
    int handle;

    // The handle is read before the client is zeroed; afterwards the pair no longer refers to it.
    LogPeer() : handle(pair.client.getSocket()) { pair.client.setSocket(0); }

    // What arrived within `ms` (empty when nothing did).
    std::string received(int ms = 2000) {
        unsigned char buffer[256];
        // One receive on the server end, waiting up to `ms`; its byte count sizes the returned
        // string.
        int count = SocketSystem::receive(pair.server.getSocket(), buffer, sizeof(buffer), ms);
        return std::string(reinterpret_cast<char*>(buffer), static_cast<size_t>(count));
    }
};

bool isOpen(int fd) {
    return fcntl(fd, F_GETFD) != -1;
}

class LogSocketTest : public ::testing::Test {
protected:
    void SetUp() override { SocketSystem::initialize(); }
};

TEST_F(LogSocketTest, SendsEachLineToEveryPeer) {
    LogPeer first, second;
    LogSocket log;
    EXPECT_FALSE(log.withTimeStamp());
    log.addSocket(first.handle);
    log.addSocket(second.handle);
    log.setEnabled(true);
    log.log(LOG_LEVEL_INFO, QStringLiteral("hello"));
    log.log(LOG_LEVEL_ERROR, QStringLiteral("gr\u00fc\u00df"));
    // The error line gets an "ERROR> " prefix while the info line gets none, and each non-ASCII
    // letter arrives as its two UTF-8 bytes.
    EXPECT_EQ(first.received(), "hello\r\nERROR> gr\xc3\xbc\xc3\x9f\r\n");
    EXPECT_EQ(second.received(), "hello\r\nERROR> gr\xc3\xbc\xc3\x9f\r\n");

    log.setLoggingLevel(LOG_LEVEL_WARNING);
    log.log(LOG_LEVEL_DEBUG, QStringLiteral("filtered"));
    log.writeEvent(LOG_LEVEL_DEBUG, QStringLiteral("filtered too\r\n"));
    // A 30 ms wait is enough to show that neither log nor writeEvent sent anything below the
    // warning level.
    EXPECT_EQ(first.received(30), "");
}

TEST_F(LogSocketTest, DropsAPeerWhoseSendFails) {
    LogPeer failing, healthy;
    // Shutting down the write side makes every send on this handle fail.
    SocketSystem::shutdown(failing.handle, SHUT_WR);
    LogSocket log;
    log.addSocket(failing.handle);
    log.addSocket(healthy.handle);
    log.setEnabled(true);
    testing::internal::CaptureStderr();
    log.log(LOG_LEVEL_INFO, QStringLiteral("still here"));
    // The failure is reported on stderr, and the log goes on to the next peer instead of stopping.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception in LogSocket::writeEvent");
    EXPECT_EQ(log.count(), 1);
    EXPECT_EQ(log.getSocket(0), healthy.handle);
    EXPECT_FALSE(isOpen(failing.handle));
    EXPECT_EQ(healthy.received(), "still here\r\n");
}

TEST_F(LogSocketTest, SocketList) {
    LogPeer a, b;
    LogSocket log;
    // Zero and the second add of a.handle are both ignored, which leaves a count of 2.
    log.addSocket(0);
    log.addSocket(a.handle);
    log.addSocket(b.handle);
    log.addSocket(a.handle);
    EXPECT_EQ(log.count(), 2);
    EXPECT_EQ(log.findSocket(b.handle), 1);
    EXPECT_EQ(log.findSocket(0), -1);
    log.removeSocket(0);
    log.removeSocket(a.handle);
    EXPECT_EQ(log.count(), 1);
    EXPECT_TRUE(isOpen(a.handle)) << "removing does not close";
    // Removing left a.handle open, so the pair takes it back and closes it itself; removeAll then
    // closes b.handle.
    a.pair.client.setSocket(a.handle);
    log.removeAll();
    EXPECT_EQ(log.count(), 0);
    EXPECT_FALSE(isOpen(b.handle));
}

TEST_F(LogSocketTest, TheProcessSocketLogIsTheGroupsThirdMemberAndOff) {
    QSharedPointer<LogGroup> group = LogGroup::Instance();
    ASSERT_EQ(group->count(), 3);
    EXPECT_EQ((*group)[2], g_logSocket);
    EXPECT_FALSE(g_logSocket->isEnabled());

    LogPeer peer;
    g_logSocket->addSocket(peer.handle);
    // Even a critical line is not sent, because the process socket log starts disabled.
    logCritical("not sent");
    EXPECT_EQ(peer.received(30), "");
    g_logSocket->removeSocket(peer.handle);
    // The log never closes a removed socket, so the pair is given its descriptor back to close.
    peer.pair.client.setSocket(peer.handle);
}

} // namespace
