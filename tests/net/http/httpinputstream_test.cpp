/*
 * Drives HttpInputStream, the body reader layered over a BufferedInputStream, against a real
 * loopback connection and against in-memory sources. The field remaining sets how many body bytes
 * may still be delivered, with -1 meaning no length. setKeepAlive names the socket and whether to
 * keep it open once the body ends. The tests pin when that socket is closed, show that bytes past
 * the body stay buffered for the next reader, and show that timeouts pass through unchanged. The
 * other source failures tried surface as IOException.
 */
#include "net/http/httpinputstream.h"
#include "runtime/bufferedinputstream.h"
#include "runtime/socketinputstream.h"
#include "runtime/socketsystem.h"

#include "httptestsupport.h"
#include "tests/support/loopback.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A response body on a real loopback connection, read the way the client reads it: socket
// stream, buffered stream, body stream.
class HttpInputStreamTest : public ::testing::Test {
protected:
    // Attaches the chain from the bottom up: the socket stream to the client end, the buffer over
    // it, and the body over the buffer.
    void SetUp() override {
        SocketSystem::initialize();
        socketStream.attach(pair.client);
        buffered.attach(socketStream);
        body.attach(buffered);
    }

    // Writes from the server end and fails the test unless send reports every byte written in one
    // call.
    void serverSends(const std::string& bytes) {
        ASSERT_EQ(SocketSystem::send(pair.server.getSocket(),
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<int>(bytes.size()), -1),
                  static_cast<int>(bytes.size()));
    }

    // Counts the bytes the buffer holds but has not handed out yet, which shows that the body
    // stream stopped before taking them.
    int bufferedUnread() const { return buffered.getFilledEnd() - buffered.getReadPosition(); }

    LoopbackPair pair;
    SocketInputStream socketStream;
    BufferedInputStream buffered;
    HttpInputStream body;
};

TEST_F(HttpInputStreamTest, StopsAtTheLengthAndClosesWhenNotKeptAlive) {
    serverSends("abcdef");
    // With 3 remaining and keep-alive off, the third delivered byte must close the client socket.
    // The block read asks for 16 bytes but gets only 2, because the single-byte read already took
    // one.
    body.remaining = 3;
    body.setKeepAlive(false, &pair.client);
    EXPECT_EQ(body.read(2000), 'a');
    unsigned char bytes[16];
    int n = body.read(bytes, sizeof bytes, 2000);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 2), "bc");
    // The socket is closed as the last body byte is delivered; what follows stays unread.
    EXPECT_EQ(pair.client.getSocket(), 0);
    EXPECT_EQ(body.socket, nullptr);
    // Six bytes were sent and three taken, so three stay in the buffer, unread by the body.
    EXPECT_EQ(bufferedUnread(), 3);
    // Once the body is exhausted, both read forms report the end with -1.
    EXPECT_EQ(body.read(2000), -1);
    EXPECT_EQ(body.read(bytes, sizeof bytes, 2000), -1);
}

TEST_F(HttpInputStreamTest, KeptAliveConnectionStaysOpen) {
    serverSends("abcNEXT");
    body.remaining = 3;
    body.setKeepAlive(true, &pair.client);
    int fd = pair.client.getSocket();
    unsigned char bytes[16];
    int total = 0;
    // Loops because a socket read may return fewer bytes than asked.
    while (total < 3) {
        int n = body.read(bytes + total, sizeof bytes - total, 2000);
        ASSERT_GT(n, 0);
        total += n;
    }
    EXPECT_EQ(total, 3);
    // After the body the stream drops its socket pointer, but the descriptor stays open because
    // the connection is kept alive.
    EXPECT_EQ(body.read(bytes, sizeof bytes, 2000), -1);
    EXPECT_EQ(pair.client.getSocket(), fd);
    EXPECT_EQ(body.socket, nullptr);
    // The next answer's bytes are still there for the next reader.
    EXPECT_EQ(buffered.read(bytes, sizeof bytes, 2000), 4);
}

TEST_F(HttpInputStreamTest, WithoutLengthRunsToTheCleanEnd) {
    serverSends("xyz");
    // With -1 the body runs until the peer closes. The server end is therefore closed after the
    // first byte, so that the remaining reads meet a clean end.
    body.remaining = -1;
    body.setKeepAlive(false, &pair.client);
    EXPECT_EQ(body.read(2000), 'x');
    EXPECT_EQ(body.available(), 2); // what the source holds
    SocketSystem::close(pair.server.getSocket());
    pair.server.setSocket(0);
    std::string rest;
    for (int c; (c = body.read(2000)) != -1;)
        rest += static_cast<char>(c);
    EXPECT_EQ(rest, "yz");
    // A body without length never releases by itself; closing does.
    EXPECT_NE(pair.client.getSocket(), 0);
    body.close();
    EXPECT_EQ(pair.client.getSocket(), 0);
    EXPECT_EQ(body.source, nullptr);
}

// A reset never reads as the end of the body, with or without a length.
TEST_F(HttpInputStreamTest, ResetIsAnErrorNotTheEnd) {
    // Runs once without a length and once with a length of 10, which is more than the three bytes
    // sent, so neither run can end normally.
    for (int remaining : {-1, 10}) {
        SCOPED_TRACE(remaining);
        LoopbackPair connection;
        SocketInputStream stream(connection.client);
        BufferedInputStream buffer(stream);
        HttpInputStream reader(buffer);
        reader.remaining = remaining;
        const unsigned char sent[] = "xyz";
        ASSERT_EQ(SocketSystem::send(connection.server.getSocket(), sent, 3, -1), 3);
        // SO_LINGER switched on with a zero time makes the close abort the connection with a reset
        // instead of an orderly shutdown.
        linger hard{1, 0};
        ASSERT_EQ(
            setsockopt(connection.server.getSocket(), SOL_SOCKET, SO_LINGER, &hard, sizeof hard),
            0);
        ::close(connection.server.getSocket());
        connection.server.setSocket(0);

        unsigned char bytes[16];
        bool failed = false;
        // The reset may only show after the buffered bytes are read, so up to ten reads are tried.
        // A -1 from any of them fails the test, since -1 would mean a clean end.
        for (int round = 0; round < 10 && !failed; ++round) {
            try {
                ASSERT_NE(reader.read(bytes, sizeof bytes, 2000), -1);
            } catch (IOException&) {
                failed = true;
            }
        }
        EXPECT_TRUE(failed);
    }
}

TEST_F(HttpInputStreamTest, SourceTimeOutsStayTimeOuts) {
    // No data is sent, so each read waits its 50 ms. The source's TimeoutException must come
    // through unchanged, for a limited and an unlimited body alike.
    for (int remaining : {5, -1}) {
        SCOPED_TRACE(remaining);
        body.remaining = remaining;
        EXPECT_THROW(body.read(50), TimeoutException);
        unsigned char bytes[4];
        EXPECT_THROW(body.read(bytes, sizeof bytes, 50), TimeoutException);
        // Below -1 counts as -1 (no limit): data that comes later is still read.
        serverSends("q");
        EXPECT_EQ(body.read(-7), 'q');
    }
}

TEST_F(HttpInputStreamTest, CloseReleasesOnlyAnExhaustedOrLengthlessBody) {
    // A body with five bytes still owed is not released on close. The socket stays open and the
    // stream keeps its pointer; only the source is detached.
    body.setKeepAlive(false, &pair.client);
    body.remaining = 5;
    body.close();
    EXPECT_NE(pair.client.getSocket(), 0);
    EXPECT_EQ(body.socket, &pair.client);
    EXPECT_EQ(body.source, nullptr);

    // An exhausted body (0) or a body without length (-1) is released on close, which shuts the
    // socket that is not kept alive.
    for (int remaining : {0, -1}) {
        SCOPED_TRACE(remaining);
        LoopbackPair other;
        // Each stream sits over the fixture's buffer, but only its own pair's socket is checked
        // after close.
        HttpInputStream stream(buffered);
        stream.remaining = remaining;
        stream.setKeepAlive(false, &other.client);
        stream.close();
        EXPECT_EQ(other.client.getSocket(), 0);
    }

    LoopbackPair kept;
    {
        HttpInputStream stream(buffered);
        stream.remaining = 0;
        stream.setKeepAlive(true, &kept.client);
    } // the destructor closes as close() does, and a kept connection stays
    EXPECT_NE(kept.client.getSocket(), 0);

    LoopbackPair dropped;
    {
        HttpInputStream stream(buffered);
        stream.remaining = -1;
        stream.setKeepAlive(false, &dropped.client);
    }
    EXPECT_EQ(dropped.client.getSocket(), 0);
}

// A default-built body has remaining 0 and keep-alive on, so it starts exhausted. The reads
// counter shows that none of the three calls reached the source.
TEST(HttpInputStreamMemoryTest, ExhaustedBodyDoesNotTouchTheSource) {
    MemoryInputStream source("abc");
    BufferedInputStream buffered(source);
    HttpInputStream body(buffered);
    EXPECT_EQ(body.remaining, 0);
    EXPECT_TRUE(body.keepAlive);
    EXPECT_EQ(body.read(), -1);
    unsigned char bytes[4];
    EXPECT_EQ(body.read(bytes, 4), -1);
    EXPECT_EQ(body.available(), 0);
    EXPECT_EQ(source.reads, 0);
}

TEST(HttpInputStreamMemoryTest, AsksTheSourceForNoMoreThanTheBody) {
    MemoryInputStream source("0123456789");
    BufferedInputStream buffered(source);
    HttpInputStream body(buffered);
    // available is bounded by remaining as well as by the source. The read asks for 16 bytes but
    // gets the four body bytes, leaving six of the ten in the buffer.
    body.remaining = 4;
    EXPECT_EQ(body.available(), 4);
    unsigned char bytes[16];
    EXPECT_EQ(body.read(bytes, 16), 4);
    EXPECT_EQ(body.remaining, 0);
    EXPECT_EQ(body.available(), 0);
    EXPECT_EQ(buffered.available(), 6);

    // With 100 allowed, available drops to the six bytes actually left, not the full allowance.
    body.remaining = 100;
    EXPECT_EQ(body.available(), 6);
}

// A source whose every call fails with the given exception.
template <class Failure> class FailingStream : public InputStream {
public:
    int read(int) override { throw Failure(); }
    int read(unsigned char*, int, int) override { throw Failure(); }
    int64_t available() override { throw Failure(); }
};

// Runs each failure type with a limited and an unlimited body. The single-byte read, the block
// read and available must all raise IOException.
template <class Failure> void expectIOException() {
    FailingStream<Failure> source;
    BufferedInputStream buffered(source);
    for (int remaining : {3, -1}) {
        HttpInputStream body(buffered);
        body.remaining = remaining;
        EXPECT_THROW(body.read(), IOException);
        unsigned char bytes[4];
        EXPECT_THROW(body.read(bytes, 4), IOException);
        EXPECT_THROW(body.available(), IOException);
    }
}

// The int case shows that even a thrown value that is not an exception becomes IOException.
TEST(HttpInputStreamMemoryTest, EveryOtherFailureBecomesIOException) {
    expectIOException<SocketException>();
    expectIOException<NoConnectionException>();
    expectIOException<IOException>();
    expectIOException<FileException>();
    expectIOException<int>();
}

} // namespace
