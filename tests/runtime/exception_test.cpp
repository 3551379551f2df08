/*
 * Checks the exception family. A default-constructed exception puts its class name in both message
 * and sender, with code 0 and an empty reason. Setters reject null or empty text. Family bases
 * catch their members with the sender name intact. A connect exception records the errno that a
 * failed connect left.
 */
#include "runtime/exception.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(Exception, DefaultConstructorWritesSenderName) {
    ConnectException e;
    EXPECT_EQ(e.getErrorMessage(), "ConnectException");
    EXPECT_EQ(e.getErrorSender(), "ConnectException");
    EXPECT_EQ(e.getCode(), 0);
    EXPECT_TRUE(e.getReason().isEmpty());
}

// A null and an empty QString are both refused and leave the earlier message in place; changing
// the message never touches the sender, which stays the class name.
TEST(Exception, SettersRefuseEmptyTexts) {
    ConnectException e;
    EXPECT_FALSE(e.setErrorMessage(QString()));
    EXPECT_FALSE(e.setErrorMessage(QStringLiteral("")));
    EXPECT_EQ(e.getErrorMessage(), "ConnectException");
    EXPECT_TRUE(e.setErrorMessage(QStringLiteral("refused by peer")));
    EXPECT_EQ(e.getErrorMessage(), "refused by peer");
    EXPECT_EQ(e.getErrorSender(), "ConnectException");

    EXPECT_TRUE(e.setReason(QStringLiteral("why")));
    EXPECT_TRUE(e.setCode(7));
    EXPECT_EQ(e.getCode(), 7);
    EXPECT_EQ(e.getReason(), "why");
}

// The code and reason go into their own fields, while the message still defaults to the class
// name.
TEST(Exception, CodeAndReasonConstructor) {
    IOException e(12, QStringLiteral("server said no"));
    EXPECT_EQ(e.getCode(), 12);
    EXPECT_EQ(e.getReason(), "server said no");
    EXPECT_EQ(e.getErrorMessage(), "IOException");
}

// Throws a default-constructed Thrown and catches it as Caught by reference, which keeps the
// dynamic type, so the returned sender names the derived class that was thrown and not the base.
template <class Thrown, class Caught>
QString catchAs() {
    try {
        throw Thrown();
    } catch (const Caught& e) {
        return e.getErrorSender();
    }
}

TEST(Exception, FamiliesCatchTheirMembers) {
    EXPECT_EQ((catchAs<TimeoutException, SocketException>()), "TimeoutException");
    EXPECT_EQ((catchAs<UnknownHostException, SocketException>()), "UnknownHostException");
    EXPECT_EQ((catchAs<FileCantCloseException, FileException>()), "FileCantCloseException");
    EXPECT_EQ((catchAs<ThreadStopException, Exception>()), "ThreadStopException");
    EXPECT_EQ((catchAs<MemoryException, Exception>()), "MemoryException");
}

// Each row pairs the message of a fresh exception with its class name, so every wrong row is
// reported on its own.
TEST(Exception, SenderNamesOfTheWholeFamily) {
    const std::pair<QString, QString> rows[] = {
        {SocketException().getErrorMessage(), "SocketException"},
        {BindException().getErrorMessage(), "BindException"},
        {NoConnectionException().getErrorMessage(), "NoConnectionException"},
        {NoRouteToHostException().getErrorMessage(), "NoRouteToHostException"},
        {ProtocolException().getErrorMessage(), "ProtocolException"},
        {FileException().getErrorMessage(), "FileException"},
        {FileCantCreateException().getErrorMessage(), "FileCantCreateException"},
        {FileCantOpenException().getErrorMessage(), "FileCantOpenException"},
        {FileCantReadException().getErrorMessage(), "FileCantReadException"},
        {FileCantWriteException().getErrorMessage(), "FileCantWriteException"},
        {ThreadCreateException().getErrorMessage(), "ThreadCreateException"},
    };
    for (const auto& [got, want] : rows)
        EXPECT_EQ(got, want);
}

TEST(Exception, SocketExceptionCapturesErrnoOfFailedConnect) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(1); // nothing listens on port 1 of loopback
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Nothing listens on the loopback port, so connect fails with ECONNREFUSED; the exception
    // below is built before close, so errno still holds that refusal when the exception reads it.
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ConnectException e;
    ::close(fd);
    // The result is checked only after the descriptor is closed, so a failed assertion, which
    // returns at once, does not leave it open.
    ASSERT_EQ(rc, -1);
    EXPECT_EQ(e.getErrorNumber(), ECONNREFUSED);
}

} // namespace
