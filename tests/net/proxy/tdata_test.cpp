/*
 * Checks the tunnel frame format from both sides and two helpers of TcpHttpProxyN. TData::appendTo
 * writes frames, and TData::readFrame walks them back out of a body by advancing an offset.
 * TunnelServer::parse serves as a second reader. Judging by the expected bytes, a frame is a
 * one-byte type, a four-byte big-endian id, a four-byte big-endian length and then the data.
 */
#include "net/proxy/tcphttpproxyn.h"
#include "net/proxy/tdata.h"
#include "tests/support/tunnelserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the serialised frame into a string so that bytes containing zeros can be compared with
// EXPECT_EQ.
std::string wire(const TData& frame) {
    Array<unsigned char, int> body;
    frame.appendTo(body);
    return std::string(reinterpret_cast<const char*>(body.items),
                       static_cast<size_t>(body.getCount()));
}

const unsigned char* bytesOf(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

TEST(TData, WireForm) {
    const std::string abc = "abc";
    // Id 0x01020304 appears as bytes 01 02 03 04. The length 3 follows in the same order, and the
    // nine-byte header plus "abc" makes 12 bytes.
    EXPECT_EQ(wire(TData(bytesOf(abc), 3, 0x01020304, TData::TYPE_DATA)),
              std::string("\x01\x01\x02\x03\x04\x00\x00\x00\x03"
                          "abc",
                          12));
    // A close frame with no data is just the nine-byte header with a zero length field.
    EXPECT_EQ(wire(TData(nullptr, 0, 7, TData::TYPE_CLOSE)),
              std::string("\x00\x00\x00\x00\x07\x00\x00\x00\x00", 9));
    // Frames follow each other without padding, and the independent reader agrees.
    Array<unsigned char, int> body;
    // Only two of the three bytes are written, so the length argument decides what the reader gets
    // back.
    TData(bytesOf(abc), 2, 9, TData::TYPE_DATA).appendTo(body);
    TData(nullptr, 0, 9, TData::TYPE_CLOSE).appendTo(body);
    std::vector<TunnelServer::Frame> frames;
    ASSERT_TRUE(TunnelServer::parse(
        std::string(reinterpret_cast<const char*>(body.items), body.getCount()), frames));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].data, "ab");
    EXPECT_EQ(frames[1].type, 0);
    EXPECT_EQ(frames[1].id, 9u);
}

TEST(TData, AnswerFramesAreReadWithinTheBody) {
    using F = TunnelServer;
    struct Read {
        int type;
        quint32 id;
        std::string data;
    };
    struct Row {
        const char* name;
        std::string body;
        std::vector<Read> frames;
        // Where reading stopped.
        int offset;
    };
    // Each expected offset is 9 header bytes plus the data: 9+5 gives 14, and adding the empty
    // close frame gives 14+9=23.
    const std::string oneData = F::frame(1, 5, "hello");
    const std::string closing = F::frame(0, 5, "");
    // The length field is 0xffffffff but only two bytes follow, so no frame may be read and the
    // offset must stay at 0.
    const std::string hugeLength = std::string("\x01\x00\x00\x00\x05\xff\xff\xff\xff", 9) + "xy";
    const Row rows[] = {
        {"empty body", "", {}, 0},
        {"one data frame", oneData, {{1, 5, "hello"}}, 14},
        {"data then close", oneData + closing, {{1, 5, "hello"}, {0, 5, ""}}, 23},
        {"other types kept as they come",
         F::frame(7, 0x80000001u, "z"),
         {{7, 0x80000001u, "z"}},
         10},
        {"header cut short", std::string("\x01\x00\x00\x00\x05\x00\x00\x00", 8), {}, 0},
        {"data longer than the body", oneData.substr(0, 12), {}, 0},
        {"length beyond any body", hugeLength, {}, 0},
        {"valid frame, then one that does not fit",
         oneData + oneData.substr(0, 10),
         {{1, 5, "hello"}},
         14},
        {"valid frame, then stray bytes", oneData + "abc", {{1, 5, "hello"}}, 14},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<Read> read;
        int offset = 0;
        TData::Frame frame;
        // readFrame advances the offset only past complete frames and returns false at the first
        // incomplete or absent one. A truncated or stray tail therefore leaves the offset at the
        // end of the last good frame.
        while (
            TData::readFrame(bytesOf(row.body), static_cast<int>(row.body.size()), offset, frame))
            read.push_back({frame.type, frame.tunnelId,
                            std::string(reinterpret_cast<const char*>(frame.data),
                                        static_cast<size_t>(frame.length))});
        EXPECT_EQ(offset, row.offset);
        ASSERT_EQ(read.size(), row.frames.size());
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].type, row.frames[i].type);
            EXPECT_EQ(read[i].id, row.frames[i].id);
            EXPECT_EQ(read[i].data, row.frames[i].data);
        }
    }
}

TEST(TcpHttpProxyN, CreateAnswerIds) {
    struct Row {
        std::string body;
        bool valid;
        int id;
    };
    // The accepted form is a positive decimal that fits in int. Leading zeros and surrounding
    // whitespace such as CRLF are allowed. Zero, signs, inner spaces, trailing letters and values
    // above 2147483647 are rejected.
    const Row rows[] = {
        {"1", true, 1},           {" 42\r\n", true, 42},
        {"007", true, 7},         {"2147483647", true, 2147483647},
        {"0", false, 0},          {"-5", false, 0},
        {"+7", false, 0},         {"", false, 0},
        {"  \r\n", false, 0},     {"abc", false, 0},
        {"12abc", false, 0},      {"1 2", false, 0},
        {"2147483648", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        Array<unsigned char, int> body;
        body.copy(0, bytesOf(row.body), static_cast<int>(row.body.size()));
        int id = -1;
        EXPECT_EQ(TcpHttpProxyN::parseTunnelId(body, id), row.valid);
        if (row.valid) {
            EXPECT_EQ(id, row.id);
        }
    }
}

TEST(TcpHttpProxyN, RequestUrls) {
    struct Row {
        QString host;
        quint16 port;
        QString url;
    };
    const QString base = "http://srv.test:8080/tcp";
    // The host is percent-encoded so that &, =, ?, # and / cannot break the query. A zero port or
    // an empty host drops that parameter. With no host the port is joined with & directly, giving
    // base&port=5.
    const Row rows[] = {
        {"10.0.0.1", 443, base + "?host=10.0.0.1&port=443"},
        {"session.example", 5938, base + "?host=session.example&port=5938"},
        {"a&b=c?d#e", 1, base + "?host=a%26b%3Dc%3Fd%23e&port=1"},
        {"x y/z", 2, base + "?host=x%20y%2Fz&port=2"},
        {"h", 0, base + "?host=h"},
        {"", 5, base + "&port=5"},
        {"", 0, base},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.host.toStdString());
        EXPECT_EQ(TcpHttpProxyN::generateRequestUrl(base, row.host, row.port), row.url);
    }
}

} // namespace
