/*
 * Drives ServerConnector against a loopback SessionServer that records each participant's
 * channels, reconnects and first requests. The fixture sets a session key, screen name,
 * application id and a five-second timeout. connect() passes the server's port and session id
 * together with flags for a reconnection and for which of the control and screen channels to open.
 * Tests cover password authentication, reconnecting one channel alone, refusals, bad session keys,
 * a direct timeout turning into a web proxy, password masking in logs, and the exact first request
 * of each handshake, which the server holds to one strict form.
 */
#include "tests/session/sessiontesting.h"

#include "runtime/base64.h"
#include "runtime/xmlitem.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopback.h"
#include "tests/support/scriptedproxy.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

class ServerConnectorTest : public ::testing::Test {
protected:
    ServerConnectorTest() {
        connector.sessionKey = server.sessionKey();
        connector.screenName = QStringLiteral("AB");
        connector.applicationId = "test";
        connector.connectTimeoutSeconds = 5;
    }
    // By default both channels open afresh over a direct connection. A test that passes its own
    // proxy object can then inspect how the connector changed it.
    bool connect(bool reconnecting = false, bool control = true, bool screen = true,
                 QSharedPointer<ProxyInfo> proxy = directConfiguration()) {
        return connector.connect(QStringLiteral("127.0.0.1"), server.port(), server.sessionId(),
                                 reconnecting, control, screen, proxy);
    }
    SessionServer server;
    ServerConnector connector;
};

TEST_F(ServerConnectorTest, BothChannelsAuthenticateAndScreenReconnectsAlone) {
    // The same non-ASCII password on both sides must authenticate both channels.
    server.setSessionPassword(QStringLiteral("pässword"));
    connector.sessionPassword = QStringLiteral("pässword");
    ASSERT_TRUE(connect());
    EXPECT_GT(connector.partyId, 0);
    EXPECT_NE(connector.controlSocket.getSocket(), 0);
    EXPECT_NE(connector.screenSocket.getSocket(), 0);
    EXPECT_EQ(connector.controlChannelKey.getCount(), 32);
    EXPECT_EQ(connector.screenChannelKey.getCount(), 32);
    const int party = connector.partyId;
    // The client can finish before the server has recorded the connection, so the test polls the
    // participant map for up to 5000 ms until both channels of this party show as connected.
    ASSERT_TRUE(server.waitUntil(
        [&](const std::map<int, SessionServer::Participant>& all) {
            return all.count(party) && all.at(party).connected[0] && all.at(party).connected[1];
        },
        5000));

    const int control = connector.controlSocket.getSocket();
    // Only the screen socket is closed. A reconnect with control false must keep the control
    // socket and party id, and the server must count one screen reconnect and none for control.
    connector.screenSocket.close();
    ASSERT_TRUE(connect(true, false, true));
    EXPECT_EQ(connector.controlSocket.getSocket(), control);
    EXPECT_EQ(connector.partyId, party);
    ASSERT_TRUE(server.waitUntil(
        [&](const std::map<int, SessionServer::Participant>& all) {
            return all.at(party).reconnects[SessionServer::SCREEN] == 1;
        },
        5000));
    EXPECT_EQ(server.participant(party).reconnects[SessionServer::CONTROL], 0);
}

TEST_F(ServerConnectorTest, AnswersWithoutTheirZeroByteReadAlike) {
    // The server leaves out the trailing zero byte of its answer; the connector must still read
    // the answer and get a party id.
    server.setTrailingZero(false);
    EXPECT_TRUE(connect());
    EXPECT_GT(connector.partyId, 0);
}

TEST_F(ServerConnectorTest, RefusalClosesBothSocketsAndCarriesCodeAndReason) {
    ASSERT_TRUE(connect());
    // The server refuses a coming request with code 7 and reason x, and closing the screen socket
    // forces the reconnect that meets it. The refusal must also close the control socket, and code
    // and reason appear on the connector as well as in the exception.
    server.refuseNext(1, 7, QStringLiteral("x"));
    connector.screenSocket.close();
    try {
        connect(true, false, true);
        FAIL() << "no refusal";
    } catch (ServerConnector::JoinFailedException& e) {
        EXPECT_EQ(e.getCode(), 7);
        EXPECT_EQ(e.getReason(), QStringLiteral("x"));
        EXPECT_EQ(e.getErrorSender(), QStringLiteral("JoinFailedException"));
    }
    EXPECT_EQ(connector.controlSocket.getSocket(), 0);
    EXPECT_EQ(connector.screenSocket.getSocket(), 0);
    EXPECT_EQ(connector.reasonCode, 7);
    EXPECT_EQ(connector.reason, QStringLiteral("x"));
}

TEST_F(ServerConnectorTest, SessionKeysTooLongOrNotBase64FailTheHandshake) {
    // 33 bytes encode to a key one byte longer than the 32-byte channel key. This key and three
    // texts that are not Base64 must each throw HandshakeException and leave the control socket
    // closed.
    ByteArray long33;
    for (int i = 0; i < 33; ++i)
        long33.append(static_cast<unsigned char>(i));
    String tooLong;
    Base64::encode(long33.items, long33.getCount(), tooLong);
    for (const QByteArray& text : {QByteArray(tooLong.c_str()), QByteArray("!!!!"),
                                   QByteArray("QUJD=A=="), QByteArray("QUJ")}) {
        server.setNextSessionKeyText(text);
        EXPECT_THROW(connect(), ServerConnector::HandshakeException) << text.constData();
        EXPECT_EQ(connector.controlSocket.getSocket(), 0);
    }
}

TEST_F(ServerConnectorTest, ShortSessionKeyOverwritesTheStartOfTheChannelKey) {
    server.setNextSessionKeyText("AQIDBA=="); // 01 02 03 04
    // With a one-second timeout the expected failure ends soon. Any Exception is swallowed,
    // because only the resulting key is checked.
    connector.connectTimeoutSeconds = 1;
    try {
        connect(false, true, false);
    } catch (Exception&) {
        // The server closes the channel after a key of its own choosing; the CONTROL key counts.
    }
    // The channel key stays 32 bytes long, with the four decoded bytes written over its start.
    ASSERT_EQ(connector.controlChannelKey.getCount(), 32);
    EXPECT_EQ(connector.controlChannelKey.items[0], 1);
    EXPECT_EQ(connector.controlChannelKey.items[3], 4);
}

TEST_F(ServerConnectorTest, DirectTimeOutBecomesAnEmptyWebProxyThatFailsAtOnce) {
    // The silent server never answers, so the direct attempt times out after one second. The
    // connector then turns the passed proxy into a web proxy with no host and port 0, which fails
    // without a second wait, so the whole call ends within three seconds.
    server.setSilent(true);
    connector.connectTimeoutSeconds = 1;
    QSharedPointer<ProxyInfo> proxy = directConfiguration();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_ANY_THROW(connect(false, true, true, proxy));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(proxy->type, ProxyInfo::PT_HTTP_WEB);
    EXPECT_TRUE(proxy->host.isEmpty());
    EXPECT_EQ(proxy->port, 0);
    EXPECT_EQ(connector.controlSocket.getSocket(), 0);
}

TEST_F(ServerConnectorTest, WebProxyIsTriedAsHttpsFirstAndThePasswordIsMasked) {
    // Each connection's request head is read and refused with 403. Two connections are expected:
    // one for the HTTPS attempt and one for the retry as a web proxy.
    ScriptedProxy refusing([](ScriptedProxy::Connection& c) {
        c.readHead();
        c.write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
    });
    auto proxy = QSharedPointer<ProxyInfo>::create(
        ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL, QStringLiteral("127.0.0.1"), refusing.port(),
        QStringLiteral("user"), QStringLiteral("secret"), QString(), QString());
    LogCapture log;
    EXPECT_ANY_THROW(connect(false, true, true, proxy));
    EXPECT_EQ(log.count("We will try it as a HTTPS proxy first"), 1);
    EXPECT_EQ(log.count("Switch back to Web Proxy and try again"), 1);
    // The proxy user is logged twice with the password masked, and the password text itself never
    // appears.
    EXPECT_EQ(log.count("[user:*****/]"), 2);
    EXPECT_EQ(log.count("secret"), 0);
    EXPECT_EQ(proxy->type, ProxyInfo::PT_HTTP_WEB);
    EXPECT_EQ(refusing.connectionCount(), 2);
}

TEST(ServerConnectorMask, PasswordShowsAsAFixedMask) {
    // Any non-empty password masks to the same five asterisks whatever its length; an empty one
    // shows as a dash.
    EXPECT_EQ(ServerConnector::maskPassword(QStringLiteral("a")), QStringLiteral("*****"));
    EXPECT_EQ(ServerConnector::maskPassword(QStringLiteral("a much longer password")),
              QStringLiteral("*****"));
    EXPECT_EQ(ServerConnector::maskPassword(QString()), QStringLiteral("-"));
}

} // namespace

// The first request of every handshake, byte for byte: the code 5, the root with its three
// attributes in this order, written as an empty element in the short form, one zero byte.
TEST(ServerConnectorFirstRequest, BytesOfBothChannelsForACreateAJoinAndAReconnect) {
    // The s suffix makes the std::string keep the final \0; a plain literal converted to
    // std::string would stop before it.
    const std::string fresh =
        "\x05<xml session_key=\"123456789\" session_id=\"4711\" reconnecting=\"no\"/>\0"s;
    const std::string again =
        "\x05<xml session_key=\"123456789\" session_id=\"4711\" reconnecting=\"yes\"/>\0"s;
    // Returns one party's recorded first requests, the control channel's first and the screen
    // channel's second.
    const auto firstRequests = [](const SessionServer& server, int party) {
        const SessionServer::Participant p = server.participant(party);
        return std::vector<std::string>{p.firstRequest[SessionServer::CONTROL].toStdString(),
                                        p.firstRequest[SessionServer::SCREEN].toStdString()};
    };
    ProxyPoolFolder pool;
    SessionServer server;

    Member organizer(server);
    organizer.create(server);
    ASSERT_TRUE(organizer.listener.waitFor("onSessionCreated"));
    ASSERT_TRUE(organizer.bound(server));
    EXPECT_EQ(firstRequests(server, organizer.id()), (std::vector<std::string>{fresh, fresh}));

    Member viewer(server);
    viewer.session.reconnectLimit = 9; // attempts every second
    const int id = viewer.joinBound(server);
    ASSERT_NE(id, 0);
    EXPECT_EQ(firstRequests(server, id), (std::vector<std::string>{fresh, fresh}));

    // A lost channel brings both back, each announcing the reconnection.
    server.dropChannel(id, SessionServer::SCREEN);
    // Dropping only the screen channel brings both channels back. The test waits until the server
    // counts one reconnect on each before comparing, so both recorded first requests are the
    // reconnecting ones.
    ASSERT_TRUE(viewer.listener.waitFor("onSessionReconnected"));
    ASSERT_TRUE(server.waitUntil(
        [&](const std::map<int, SessionServer::Participant>& all) {
            return all.at(id).reconnects[SessionServer::CONTROL] == 1 &&
                   all.at(id).reconnects[SessionServer::SCREEN] == 1;
        },
        5000));
    EXPECT_EQ(firstRequests(server, id), (std::vector<std::string>{again, again}));
    // No request of the whole exchange broke the strict form.
    EXPECT_EQ(server.malformedRequests(), 0);
}

// The loopback server holds the client to that form: the same request with its empty element
// written out in the long form is refused, not parsed leniently.
TEST(ServerConnectorFirstRequest, LoopbackServerRefusesAnyOtherForm) {
    SessionServer server;
    // Opens a raw socket to the server, sends the '#' selector byte and one frame, and returns the
    // answer's status and reason_code joined by a space. An answer without a reason code gives an
    // empty second part, as in "1 ".
    const auto answerTo = [&](const std::string& payload) {
        TCPSocket socket;
        socket.create();
        SockAddress address;
        address.setAddressHostOrder(INADDR_LOOPBACK, server.port());
        SocketSystem::connect(socket.getSocket(), address, 5000);
        const unsigned char selector = '#';
        SocketSystem::send(socket.getSocket(), &selector, 1, 5000);
        XPacketZipAes packet(socket.getSocket());
        packet.timeout = 5000;
        // With the zip and AES filter disabled, the frame carries the payload exactly as given.
        packet.zipAesFilter.enabled = false;
        packet.send(reinterpret_cast<const unsigned char*>(payload.data()),
                    static_cast<int>(payload.size()));
        ByteArray answer;
        packet.read(answer);
        XMLItem tree;
        tree.parse(
            std::string(reinterpret_cast<const char*>(answer.items), answer.getCount()).c_str());
        return std::string(tree.getSubItem("status").value.c_str()) + " " +
               tree.getSubItem("reason_code").value.c_str();
    };
    const std::string start = "\x05<xml session_key=\"123456789\" session_id=\"4711\" ";
    EXPECT_EQ(answerTo(start + "reconnecting=\"no\"/>\0"s), "1 ");
    // The five variants are an explicit closing tag, no trailing zero, two trailing zeros, a space
    // before />, and the first two attributes swapped. Each must be answered with status 0 and
    // reason code 100, and the server counts all five as malformed.
    for (const std::string& other :
         {start + "reconnecting=\"no\"></xml>\0"s, start + "reconnecting=\"no\"/>"s,
          start + "reconnecting=\"no\"/>\0\0"s, start + "reconnecting=\"no\" />\0"s,
          "\x05<xml session_id=\"4711\" session_key=\"123456789\" reconnecting=\"no\"/>\0"s}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(answerTo(other), "0 100");
    }
    EXPECT_EQ(server.malformedRequests(), 5);
}
