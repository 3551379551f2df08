/*
 * Exercises the runtime's stream classes against in-memory and loopback-socket sources. Two local
 * InputStream subclasses feed scripted bytes: one serves a string, optionally in small blocks, and
 * counts every call; the other makes up one arbitrarily long line without storing it. A collecting
 * OutputStream records each write call as its own entry, so a test can see how many blocks a
 * method hands over. The socket tests share a fixture that starts the socket layer and holds a
 * connected loopback pair. They write through the client end and read through the server end.
 */
#include "runtime/bufferedinputstream.h"
#include "runtime/inputstream.h"
#include "runtime/outputstream.h"
#include "runtime/socketinputstream.h"
#include "runtime/thread.h"

#include "tests/support/bytetext.h"
#include "tests/support/loopback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// Serves fixed bytes, at most `chunk` per block read, then -1.
class BytesInputStream : public InputStream {
public:
    // The default chunk is so large that a block read returns all that is asked for or left; a
    // small chunk makes it return short counts.
    explicit BytesInputStream(std::string bytes, int chunk = 1 << 30)
        : bytes(std::move(bytes)), chunk(chunk) {}

    using InputStream::read;
    int read(int) override {
        ++reads;
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : -1;
    }
    int read(unsigned char* buffer, int length, int) override {
        ++reads;
        if (at >= bytes.size())
            return -1;
        // Takes the smallest of the request, the chunk and the remainder: with 5 bytes left, a
        // length of 8 and a chunk of 3, it copies 3.
        int count = std::min({length, chunk, static_cast<int>(bytes.size() - at)});
        std::copy_n(bytes.data() + at, count, buffer);
        at += static_cast<size_t>(count);
        return count;
    }
    int64_t available() override { return static_cast<int64_t>(bytes.size() - at); }

    std::string bytes;
    int chunk;
    size_t at = 0;
    // Counts both single-byte and block calls, so a test can check how often a buffering stream
    // went to this source.
    int reads = 0;
};

class CollectingOutputStream : public OutputStream {
public:
    // Each call adds its own entry, single bytes included, so the entry count shows how many
    // writes were made.
    void write(unsigned char byte) override { written.push_back(std::string(1, char(byte))); }
    void write(unsigned char* buffer, int length) override {
        written.emplace_back(reinterpret_cast<char*>(buffer), static_cast<size_t>(length));
    }
    std::vector<std::string> written;
};

// A maxLineSize of 0 leaves only the built-in cap; limitExceeded means the first readLine throws
// and lines is not checked.
struct LineCase {
    const char* name;
    std::string bytes;
    int maxLineSize;
    std::vector<std::string> lines;
    bool limitExceeded;
};

TEST(InputStream, ReadLine) {
    // The limit covers every byte before the line feed, CR included: "abc\r\n" has four such bytes
    // and exceeds 3, although the line returned would have three. Only a CR right before the line
    // feed is dropped.
    const LineCase cases[] = {
        {"CR LF ends a line", "ab\r\ncd\n", 0, {"ab", "cd", ""}, false},
        {"a lone CR stays", "ab\rcd\n", 0, {"ab\rcd", ""}, false},
        {"only the last CR goes", "ab\r\r\n", 0, {"ab\r", ""}, false},
        {"end without line feed", "ab\ncd", 0, {"ab", "cd", ""}, false},
        {"limit reached exactly", "abc\n", 3, {"abc", ""}, false},
        {"the CR counts", "abc\r\n", 3, {}, true},
        {"empty lines", "\n\r\n", 1, {"", "", ""}, false},
    };
    for (const LineCase& c : cases) {
        BytesInputStream stream(c.bytes);
        stream.setMaxLineSize(c.maxLineSize);
        EXPECT_EQ(stream.getMaxLineSize(), c.maxLineSize);
        if (c.limitExceeded) {
            EXPECT_THROW(stream.readLine(), InputStream::LineSizeLimitExceeded) << c.name;
            continue;
        }
        // At the end of the bytes readLine returns an empty line, so each case lists one more
        // empty entry than it has lines.
        for (const std::string& line : c.lines)
            EXPECT_EQ(text(stream.readLine()), line) << c.name;
    }
}

// One line of `length` bytes 'x' and its line feed, made up as it is read.
class LongLineStream : public InputStream {
public:
    explicit LongLineStream(int64_t length) : length(length) {}
    using InputStream::read;
    int read(int) override {
        const int64_t i = at++;
        // Indices 0 to length-1 are 'x', index length is the line feed, and every index after that
        // reports the end.
        return i < length ? 'x' : i == length ? '\n' : -1;
    }
    int read(unsigned char* buffer, int count, int ms) override {
        int n = 0;
        for (int byte; n < count && (byte = read(ms)) != -1; ++n)
            buffer[n] = static_cast<unsigned char>(byte);
        // Reports -1 only when not a single byte was copied, so a partial block still counts as
        // data.
        return n > 0 ? n : -1;
    }
    // Clamped at zero because at keeps growing when read is called past the end.
    int64_t available() override { return std::max<int64_t>(length + 1 - at, 0); }

private:
    int64_t length;
    int64_t at = 0;
};

// The 64 MiB cap holds whatever line size the caller allows: a line of exactly that many bytes
// is read, one byte more is refused, also when the caller's own limit is higher. (Each line is
// read byte by byte, so the cases are few.)
TEST(InputStream, ReadLineCapIsExactly64MiB) {
    const int cap = InputStream::LineSizeCap;
    ASSERT_EQ(cap, 64 * 1024 * 1024);
    LongLineStream atCap(cap);
    const String line = atCap.readLine();
    EXPECT_EQ(line.length, cap);
    EXPECT_EQ(line.data[0], 'x');
    EXPECT_EQ(line.data[cap - 1], 'x');
    // The line feed has been consumed, so the next call meets the end and returns an empty line.
    EXPECT_EQ(atCap.readLine().length, 0);

    // 0 sets no caller limit, and twice the cap shows that a caller cannot raise it.
    for (int allowed : {0, 2 * cap}) {
        SCOPED_TRACE(allowed);
        LongLineStream overCap(int64_t(cap) + 1);
        overCap.setMaxLineSize(allowed);
        EXPECT_THROW(overCap.readLine(), InputStream::LineSizeLimitExceeded);
    }
}

TEST(InputStream, LineSizeLimitExceededIsAnIOException) {
    InputStream::LineSizeLimitExceeded e;
    EXPECT_EQ(e.getErrorSender(), "LineSizeLimitExceeded");
    EXPECT_EQ(e.getErrorMessage(), "LineSizeLimitExceeded");
    // Being an IOException lets callers that catch I/O failures handle an over-long line as well.
    EXPECT_NE(dynamic_cast<IOException*>(&e), nullptr);
}

TEST(OutputStream, WriteLineHandsOverOneBlock) {
    CollectingOutputStream out;
    // The text and its line feed arrive in a single write call; a null text still writes the line
    // feed alone.
    out.writeLine("hello");
    out.writeLine(nullptr);
    ASSERT_EQ(out.written.size(), 2u);
    EXPECT_EQ(out.written[0], "hello\n");
    EXPECT_EQ(out.written[1], "\n");
}

TEST(BufferedInputStream, ReadsAheadInBlocks) {
    std::string bytes(30000, 'q');
    bytes[0] = 'a';
    BytesInputStream source(bytes);
    BufferedInputStream stream(source);
    EXPECT_EQ(stream.read(0), 'a');
    // Only one byte was asked for, yet the buffer pulled a whole block from the source in a single
    // call.
    EXPECT_EQ(source.reads, 1);
    EXPECT_EQ(stream.getReadPosition(), 1);
    EXPECT_EQ(stream.getFilledEnd(), BufferedInputStream::BufferSize);
    EXPECT_EQ(stream.getBufferStart()[1], 'q');
    // available adds the unread buffered bytes to what the source still reports: BufferSize-1 plus
    // 30000-BufferSize gives 29999.
    EXPECT_EQ(stream.available(), 30000 - 1);

    // A block read returns what is buffered; it refills only once the buffer is used up.
    std::vector<unsigned char> block(20000);
    EXPECT_EQ(stream.read(block.data(), 20000, 0), BufferedInputStream::BufferSize - 1);
    // Only this second block read refills, which makes the second call on the source.
    EXPECT_EQ(stream.read(block.data(), 20000, 0), BufferedInputStream::BufferSize);
    EXPECT_EQ(source.reads, 2);

    stream.setReadPosition(5000);
    EXPECT_EQ(stream.getReadPosition(), 5000);
    stream.setReadPosition(50000);
    // A position past the filled part is clamped to its end, so the next read needs a refill.
    EXPECT_EQ(stream.getReadPosition(), BufferedInputStream::BufferSize);
    EXPECT_EQ(stream.read(block.data(), 20000, 0), BufferedInputStream::BufferSize);
    // The three fills have taken every byte of the source, so single and block reads both report
    // the end.
    EXPECT_EQ(stream.read(0), -1);
    EXPECT_EQ(stream.read(block.data(), 20000, 0), -1);
}

TEST(BufferedInputStream, WithoutSourceIsAtItsEnd) {
    // A default-constructed stream has no source and reports the end instead of failing.
    BufferedInputStream stream;
    unsigned char byte;
    EXPECT_EQ(stream.read(0), -1);
    EXPECT_EQ(stream.read(&byte, 1, 0), -1);
    EXPECT_EQ(stream.available(), 0);

    BytesInputStream source("xyz");
    stream.attach(source);
    EXPECT_EQ(stream.read(), 'x');
    stream.close();
    EXPECT_EQ(stream.read(), -1);
    // The first read filled the buffer with all three bytes, so the source is at its end; after
    // close the buffered 'y' and 'z' are no longer returned.
    EXPECT_EQ(source.at, 3u);
}

class SocketStreamTest : public ::testing::Test {
protected:
    // Starts the socket layer for the socket calls each test makes.
    void SetUp() override { SocketSystem::initialize(); }

    void send(const char* bytes) {
        SocketSystem::send(pair.client.getSocket(), reinterpret_cast<const unsigned char*>(bytes),
                           static_cast<int>(strlen(bytes)));
    }

    LoopbackPair pair;
};

TEST_F(SocketStreamTest, ReadsTimeOutAndEndWithThePeer) {
    SocketInputStream stream(pair.server);
    EXPECT_EQ(stream.getSocket(), pair.server.getSocket());
    Stopwatch watch;
    EXPECT_THROW(stream.read(40), TimeoutException);
    // 35 rather than 40 leaves room for coarse timer granularity.
    EXPECT_GE(watch.elapsed(), 35);

    send("hi");
    unsigned char buffer[8];
    EXPECT_EQ(stream.read(buffer, 1, 1000), 1);
    // The block read took 'h' alone because its length was 1, which leaves 'i' to read.
    EXPECT_EQ(stream.available(), 1);
    EXPECT_EQ(stream.read(1000), 'i');

    pair.client.close();
    // Once the peer has closed, both read forms report the end instead of timing out.
    EXPECT_EQ(stream.read(1000), -1);
    EXPECT_EQ(stream.read(buffer, 8, 1000), -1);

    // The stream never closes the socket it reads.
    stream.close();
    EXPECT_EQ(stream.getSocket(), 0);
    // The server socket is still open and readable, here because of the end-of-stream left by the
    // closed client.
    EXPECT_TRUE(SocketSystem::canRead(pair.server.getSocket(), 0));
}

TEST_F(SocketStreamTest, FailuresBecomeIOExceptions) {
    int fd = SocketSystem::create(true);
    SocketSystem::close(fd);
    // The descriptor was created and closed at once, so every call on it fails in the socket
    // layer.
    SocketInputStream stream(fd);
    EXPECT_THROW(stream.read(0), IOException);
    EXPECT_THROW(stream.available(), IOException);
}

TEST_F(SocketStreamTest, WholeLineMustArriveWithinTheTimeOut) {
    // Takes the socket by pointer here; the other tests pass the socket object or a raw
    // descriptor.
    SocketInputStream stream(&pair.server);
    stream.timeout = 100;
    send("ab");
    // Bytes keep coming, each well within the time-out of the one before, but the line never
    // ends: the time-out counts from the line's start, so the read ends while they still come. The
    // sender gives up after half a minute, so that a time-out counted per byte ends too, late.
    std::atomic<bool> stop{false}, sending{true};
    std::atomic<int> trickled{0};
    std::thread sender([&] {
        Stopwatch going;
        while (!stop && going.elapsed() < 30000) {
            send("x");
            ++trickled;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        sending = false;
    });
    Stopwatch watch;
    EXPECT_THROW(stream.readLine(), TimeoutException);
    // The time-out is 100 ms; 95 allows for timer granularity.
    EXPECT_GE(watch.elapsed(), 95);
    EXPECT_TRUE(sending.load()) << "the time-out ended the line only once its bytes stopped";
    stop = true;
    sender.join();

    // What came is kept: the line goes on where it stopped.
    send("c\r\n");
    stream.timeout = 30000;
    const std::string line = text(stream.readLine());
    // Every byte sent before the join has arrived, so the finished line holds "ab", one 'x' per
    // counted send, and "c", with CR LF removed.
    EXPECT_EQ(line, "ab" + std::string(static_cast<size_t>(trickled.load()), 'x') + "c");
}

// Sends its text one byte at a time with a pause after each.
class TrickleSender : public Thread {
public:
    TrickleSender(int socket, std::string text) : socket(socket), text(std::move(text)) {}
    void run() override {
        for (char c : text) {
            unsigned char byte = static_cast<unsigned char>(c);
            SocketSystem::send(socket, &byte, 1);
            Thread::sleep(2);
        }
    }
    bool autoDelete() override { return false; }

    int socket;
    std::string text;
};

TEST_F(SocketStreamTest, BufferedLinesOverBytesArrivingOneByOne) {
    TrickleSender sender(pair.client.getSocket(), "GET / HTTP/1.1\r\nHost: x\r\n\r\nbody");
    sender.start();
    SocketInputStream socketStream(pair.server);
    BufferedInputStream stream(socketStream);
    stream.timeout = 5000;
    stream.setMaxLineSize(1000);
    // Each fill of the buffer may bring a single byte, so readLine must join many short fills into
    // one line.
    EXPECT_EQ(text(stream.readLine()), "GET / HTTP/1.1");
    EXPECT_EQ(text(stream.readLine()), "Host: x");
    EXPECT_EQ(text(stream.readLine()), "");
    std::string body;
    unsigned char buffer[16];
    // Loops because one block read may return fewer than the four body bytes.
    while (body.size() < 4) {
        int count = stream.read(buffer, sizeof(buffer), 5000);
        ASSERT_GT(count, 0);
        body.append(reinterpret_cast<char*>(buffer), static_cast<size_t>(count));
    }
    EXPECT_EQ(body, "body");
    // Waits for the sender to end before the sender and the socket pair go out of scope.
    sender.stop(true);
}

} // namespace
