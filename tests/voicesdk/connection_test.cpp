// Connecting to the loopback voice server: statuses, announcements, refusals and endings.
#include "tests/voicesdk/voicesdktesting.h"

#include "voicesdk/protocol.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using VoiceConnection = VoiceLibraryTest;

namespace {

// Gathers this handler's status events in the order they were recorded. Each becomes
// "status/error" from its first two arguments, so a whole sequence such as {"1/0", "2/0",
// "0/<code>"} can be checked in one expectation.
std::vector<std::string> statuses(const VoiceRecorder& recorder, uint64 handler) {
    std::vector<std::string> out;
    for (const VoiceEvent& e : recorder.events(kStatus, handler))
        out.push_back(e.args[0] + "/" + e.args[1]);
    return out;
}

// Waits until `done` holds; false after the time-out.
bool waitUntil(const std::function<bool()>& done, int ms = 10000) {
    // The deadline is computed once, and `done` is checked before the clock. So a condition that
    // already holds returns true even with `ms` of 0, and one that turns true on the last 5 ms
    // poll still counts.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

unsigned connectionStatus(uint64 handler) {
    // Starts at -1, so if the call fails (flagged by EXPECT_EQ without stopping the test), the
    // unsigned cast yields 4294967295 rather than a status that could pass a check.
    int status = -1;
    EXPECT_EQ(ts3client_getConnectionStatus(handler, &status), 0u);
    return static_cast<unsigned>(status);
}

} // namespace

TEST_F(VoiceConnection, StatusesAndAnnouncementsArriveInOrder) {
    LoopbackVoiceServer server;
    // A client and a channel are created on the server before the connection, so the handler's
    // announcements must include more than the default channel and itself.
    const uint16_t early = server.addClient("early");
    ASSERT_EQ(server.createChannel(early, "Side", "", 0, true), 0u);
    const uint64 h = connect(server, "4711");
    ASSERT_NE(h, 0u);
    // Exactly four status events, each with error 0, and no repeats.
    EXPECT_EQ(statuses(recorder, h), (std::vector<std::string>{"1/0", "2/0", "3/0", "4/0"}));

    // Between 3 and 4: the channels, then the clients, the own one entering the default channel.
    std::vector<std::string> order;
    const anyID me = ownId(h);
    // Only this handler's status, new-channel and client-move events are kept, in arrival order.
    // Statuses are reduced to their number, so the order check does not depend on how a status
    // event prints.
    for (const VoiceEvent& e : recorder.events())
        if (e.handler == h && (e.slot == kStatus || e.slot == kNewChannel || e.slot == kClientMove))
            order.push_back(e.slot == kStatus ? "status " + e.args[0] : e.text());
    const std::string lobby = std::to_string(server.channelId("Lobby"));
    const std::string side = std::to_string(server.channelId("Side"));
    // Both channels (Lobby before Side), then the early client before the own one, all arrive
    // after status 3 and before status 4.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "status 1", "status 2", "status 3", "2:" + lobby + ",0", "2:" + side + ",0",
                         "9:" + std::to_string(early) + ",0," + lobby + ",0,",
                         "9:" + std::to_string(me) + ",0," + lobby + ",0,", "status 4"}));
    // Covers every recorded event of every handler, log lines included, not just this
    // connection's.
    for (const VoiceEvent& e : recorder.events())
        EXPECT_NE(e.thread, std::this_thread::get_id());  // never from inside an exported call

    // The queried status reads 1 here, while the last reported status event was 4, so the two are
    // checked on their own terms.
    EXPECT_EQ(connectionStatus(h), 1u);
    EXPECT_NE(me, 0);
    EXPECT_EQ(server.channelOf(me), "Lobby");
    char* welcome = nullptr;
    ASSERT_EQ(ts3client_getServerVariableAsString(h, PVSDK_SERVER_WELCOMEMESSAGE, &welcome), 0u);
    EXPECT_EQ(take(welcome), "Welcome to the loopback voice server");
}

TEST_F(VoiceConnection, TheServerKnowsOnlyTheDigestOfTheIdentity) {
    LoopbackVoiceServer server;
    uint64 h = 0;
    ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &h), 0u);
    const std::string id = identity();
    // The connection is started by hand with a fresh identity, so the test holds the identity
    // string and can derive the secret from it.
    ASSERT_EQ(ts3client_startConnection(h, id.c_str(), "127.0.0.1", server.port(), "me", nullptr, "", ""), 0u);
    ASSERT_TRUE(recorder.waitFor(kStatus, h, {"4"}));
    pvsdk::Bytes secret;
    // From index 5 on, each pair of characters is parsed as one hexadecimal byte; an identity of 5
    // + 64 characters gives 32 bytes. The server must hold the hex SHA-256 of those bytes, not the
    // bytes themselves.
    for (size_t i = 5; i < id.size(); i += 2)
        secret.push_back(static_cast<char>(std::stoi(id.substr(i, 2), nullptr, 16)));
    EXPECT_EQ(server.uniqueIdentifier(ownId(h)), pvsdk::hex(pvsdk::sha256(secret)));
    // Log lines of handler 0 are searched in full (argument 5) for the hex part of the identity
    // past its first five characters.
    for (const VoiceEvent& e : recorder.events(kLogLine, 0))
        EXPECT_EQ(e.args[5].find(id.substr(5)), std::string::npos);  // the secret is never logged
}

TEST_F(VoiceConnection, WrongServerPasswordEndsWithStatusZeroAndACode) {
    LoopbackVoiceServer::Options options;
    options.password = "s3cret";
    LoopbackVoiceServer server(options);
    uint64 h = 0;
    ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &h), 0u);
    // "nope" against a server whose password is "s3cret".
    ASSERT_EQ(ts3client_startConnection(h, identity().c_str(), "127.0.0.1", server.port(), "me", nullptr, "", "nope"),
              0u);
    ASSERT_TRUE(recorder.waitFor(kStatus, h, {"0"}));
    // The sequence stops after status 2, with no 3 or 4, and the closing status 0 carries the
    // password error as its second argument.
    EXPECT_EQ(statuses(recorder, h),
              (std::vector<std::string>{"1/0", "2/0", "0/" + std::to_string(PVSDK_ERR_BAD_SERVER_PASSWORD)}));
    EXPECT_EQ(connectionStatus(h), 0u);
    // A refused log-in leaves no client behind on the server.
    EXPECT_TRUE(server.clients().empty());

    // The right password gets in on the same handler.
    recorder.clear();
    // The same handler that ended in status 0 starts again, so a refusal leaves it reusable.
    ASSERT_EQ(ts3client_startConnection(h, identity().c_str(), "127.0.0.1", server.port(), "me", nullptr, "", "s3cret"),
              0u);
    EXPECT_TRUE(recorder.waitFor(kStatus, h, {"4"}));
}

TEST_F(VoiceConnection, RefusalsAndFailuresReportTheirCodes) {
    LoopbackVoiceServer server;
    // Only the next log-in is refused; the text is given to the server but only the code is
    // checked.
    server.refuseNextLogin(PVSDK_ERR_PERMISSION, "not today");
    uint64 h = 0;
    ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &h), 0u);
    ASSERT_EQ(ts3client_startConnection(h, identity().c_str(), "127.0.0.1", server.port(), "me", nullptr, "", ""), 0u);
    ASSERT_TRUE(recorder.waitFor(kStatus, h, {"0"}));
    // Only the last status is pinned, since the steps before a refusal are not the point here.
    EXPECT_EQ(statuses(recorder, h).back(), "0/" + std::to_string(PVSDK_ERR_PERMISSION));

    // Nobody listening.
    uint16_t closedPort;
    {
        // The server is built and destroyed inside the block, so its port was bound once and
        // nothing listens on it afterwards.
        LoopbackVoiceServer gone;
        closedPort = gone.port();
    }
    recorder.clear();
    ASSERT_EQ(ts3client_startConnection(h, identity().c_str(), "127.0.0.1", closedPort, "me", nullptr, "", ""), 0u);
    ASSERT_TRUE(recorder.waitFor(kStatus, h, {"0"}));
    // With no listener, the failure follows status 1 directly; status 2 is never reached.
    EXPECT_EQ(statuses(recorder, h), (std::vector<std::string>{"1/0", "0/" + std::to_string(PVSDK_ERR_CONNECTION_FAILED)}));
}

TEST_F(VoiceConnection, StartRefusesBadArgumentsAndASecondStart) {
    LoopbackVoiceServer server;
    uint64 h = 0;
    ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &h), 0u);
    const std::string id = identity();
    const unsigned invalid = PVSDK_ERR_INVALID_PARAMETER;
    // Each bad argument is refused synchronously with invalid parameter: text that is not an
    // identity, a null address, port 0 and an empty nickname.
    EXPECT_EQ(ts3client_startConnection(h, "not an identity", "127.0.0.1", server.port(), "me", nullptr, "", ""), invalid);
    EXPECT_EQ(ts3client_startConnection(h, id.c_str(), nullptr, server.port(), "me", nullptr, "", ""), invalid);
    EXPECT_EQ(ts3client_startConnection(h, id.c_str(), "127.0.0.1", 0, "me", nullptr, "", ""), invalid);
    EXPECT_EQ(ts3client_startConnection(h, id.c_str(), "127.0.0.1", server.port(), "", nullptr, "", ""), invalid);
    // h + 100 names a handler that was never spawned.
    EXPECT_EQ(ts3client_startConnection(h + 100, id.c_str(), "127.0.0.1", server.port(), "me", nullptr, "", ""),
              static_cast<unsigned>(PVSDK_ERR_INVALID_HANDLER));
    // After the refused calls the same handler still starts, so none of them left state behind.
    ASSERT_EQ(ts3client_startConnection(h, id.c_str(), "127.0.0.1", server.port(), "me", nullptr, "", ""), 0u);
    // A second start is refused as already connected even before status 4 has arrived.
    EXPECT_EQ(ts3client_startConnection(h, id.c_str(), "127.0.0.1", server.port(), "me", nullptr, "", ""),
              static_cast<unsigned>(PVSDK_ERR_ALREADY_CONNECTED));
    // Waits for status 4 so the test ends on a finished connection.
    EXPECT_TRUE(recorder.waitFor(kStatus, h, {"4"}));
}

TEST_F(VoiceConnection, ServerStopSendsItsMessageThenStatusZero) {
    LoopbackVoiceServer server;
    const uint64 h = connect(server, "me");
    ASSERT_NE(h, 0u);
    server.stop("maintenance");
    ASSERT_TRUE(recorder.waitFor(kStatus, h, {"0"}));
    // Server-stop and status events of this handler, in arrival order.
    std::vector<std::string> tail;
    for (const VoiceEvent& e : recorder.events())
        if (e.handler == h && (e.slot == kServerStop || e.slot == kStatus))
            tail.push_back(e.text());
    ASSERT_GE(tail.size(), 2u);
    // The stop message must come immediately before the final status 0, which carries the
    // server-stopped code.
    EXPECT_EQ(tail[tail.size() - 2], "20:maintenance");
    EXPECT_EQ(tail.back(), "0:0," + std::to_string(PVSDK_ERR_SERVER_STOPPED));
    EXPECT_EQ(connectionStatus(h), 0u);
    anyID id = 0;
    // Once ended, the handler refuses queries that need a connection.
    EXPECT_EQ(ts3client_getClientID(h, &id), static_cast<unsigned>(PVSDK_ERR_NOT_CONNECTED));
}

TEST_F(VoiceConnection, ADroppedConnectionReportsItsLossAndOthersSeeATimeout) {
    LoopbackVoiceServer server;
    const uint64 a = connect(server, "a");
    const uint64 b = connect(server, "b");
    ASSERT_TRUE(a && b);
    const anyID idA = ownId(a);
    // The server cuts A off without any quit from A.
    ASSERT_TRUE(server.dropClient(idA));
    // A reports status 0 with connection lost, while B is told A timed out, naming A's id.
    ASSERT_TRUE(recorder.waitFor(kStatus, a, {"0", std::to_string(PVSDK_ERR_CONNECTION_LOST)}));
    EXPECT_TRUE(recorder.waitFor(kClientTimeout, b, {std::to_string(idA)}));
}

// The stop ends the connection for the caller at once: the quit is written, status 0 is read
// and reported, and the server's answer is the library's own business.
TEST_F(VoiceConnection, StopConnectionWritesTheQuitAndEndsTheConnectionAtOnce) {
    LoopbackVoiceServer server;
    const uint64 a = connect(server, "a");
    const uint64 b = connect(server, "b");
    ASSERT_TRUE(a && b);
    const anyID idA = ownId(a);
    ASSERT_EQ(ts3client_stopConnection(a, "Leaving"), 0u);
    // The status is already 0 when the stop returns, before any event is delivered.
    EXPECT_EQ(connectionStatus(a), 0u);
    EXPECT_TRUE(recorder.waitFor(kStatus, a, {"0", "0"}));
    // The quit reaches the server asynchronously, so it is polled for.
    EXPECT_TRUE(waitUntil([&] { return server.quitMessage(idA).has_value(); }));
    EXPECT_EQ(server.quitMessage(idA), std::optional<std::string>("Leaving"));
    // B sees A leave Lobby for channel 0 with the quit text "Leaving" among the arguments.
    EXPECT_TRUE(recorder.waitFor(kClientMove, b, {std::to_string(idA), std::to_string(server.channelId("Lobby")), "0",
                                                  "2", "Leaving"}));
    // A second stop on an ended connection is refused.
    EXPECT_EQ(ts3client_stopConnection(a, "again"), static_cast<unsigned>(PVSDK_ERR_NOT_CONNECTED));
    EXPECT_EQ(ts3client_destroyServerConnectionHandler(a), 0u);
    // A handler can be destroyed once; afterwards its id is unknown.
    EXPECT_EQ(ts3client_destroyServerConnectionHandler(a), static_cast<unsigned>(PVSDK_ERR_INVALID_HANDLER));
}

// A server slow to answer the quit: the stop has returned while the client still waits for the
// answer on its own thread, and the answer, once it comes, closes the connection. A handler
// destroyed meanwhile does not wait for it: the quit is out already.
TEST_F(VoiceConnection, TheAnswerToTheQuitIsAwaitedAfterTheStopHasReturned) {
    LoopbackVoiceServer server;
    const uint64 a = connect(server, "a");
    const uint64 b = connect(server, "b");
    ASSERT_TRUE(a && b);
    const anyID idA = ownId(a);
    const anyID idB = ownId(b);
    // While held, the server keeps its answers to quits back, and heldQuitsAwaited counts the
    // clients left waiting for one.
    server.holdQuitAnswers(true);
    ASSERT_EQ(ts3client_stopConnection(a, "Leaving"), 0u);
    EXPECT_TRUE(recorder.waitFor(kStatus, a, {"0", "0"}));
    ASSERT_TRUE(waitUntil([&] { return server.quitMessage(idA).has_value(); }));
    EXPECT_EQ(server.heldQuitsAwaited(), 1u);
    // Nothing the server says after the quit is taken in: no step after the end.
    EXPECT_EQ(statuses(recorder, a).back(), "0/0");
    // Releasing the hold lets the answer through; the library notes it in a log line, which is the
    // only trace checked.
    server.holdQuitAnswers(false);
    EXPECT_TRUE(recorder.waitFor([](const VoiceEvent& e) {
        return e.slot == kLogLine && e.args[5].find("the server answered the quit") != std::string::npos;
    }));

    // B stops under the same hold, then its handler is destroyed without waiting for the answer.
    server.holdQuitAnswers(true);
    ASSERT_EQ(ts3client_stopConnection(b, "Leaving"), 0u);
    ASSERT_TRUE(waitUntil([&] { return server.quitMessage(idB).has_value(); }));
    EXPECT_EQ(ts3client_destroyServerConnectionHandler(b), 0u);
    // Nobody is left waiting and the server drops B.
    EXPECT_TRUE(waitUntil([&] { return server.heldQuitsAwaited() == 0; }));
    EXPECT_TRUE(server.clients().empty());
}

// The log-in is out ("connected") but the server has not welcomed the client yet: the quit goes
// out all the same, and the server reads it after its welcome.
TEST_F(VoiceConnection, AStopBeforeTheWelcomeStillSendsTheQuit) {
    LoopbackVoiceServer server;
    // The server holds its welcome, so the handler stays at status 2 until released.
    server.holdWelcomes(true);
    uint64 h = 0;
    ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &h), 0u);
    ASSERT_EQ(ts3client_startConnection(h, identity().c_str(), "127.0.0.1", server.port(), "me", nullptr, "", ""), 0u);
    ASSERT_TRUE(recorder.waitFor(kStatus, h, {"2"}));
    ASSERT_EQ(ts3client_stopConnection(h, "Leaving"), 0u);
    // Already 0 on return, although the server has not even welcomed the client.
    EXPECT_EQ(connectionStatus(h), 0u);
    server.holdWelcomes(false);
    const uint16_t me = 1;  // the server's first client
    EXPECT_TRUE(waitUntil([&] { return server.quitMessage(me).has_value(); }));
    EXPECT_EQ(server.quitMessage(me), std::optional<std::string>("Leaving"));
    EXPECT_TRUE(server.clients().empty());
    // The stop's report reaches the callbacks on the library's own thread.
    EXPECT_TRUE(recorder.waitFor(kStatus, h, {"0"}));
    // No 3 or 4 is ever reported, since the stop came before the welcome.
    EXPECT_EQ(statuses(recorder, h), (std::vector<std::string>{"1/0", "2/0", "0/0"}));
}

TEST_F(VoiceConnection, AMalformedFrameFromTheServerDropsTheConnection) {
    // A raw server that greets with a frame whose message is cut short.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0 from the zero initialisation, so the kernel picks a free one, which
    // getsockname reads back below.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    uint64 h = 0;
    ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &h), 0u);
    ASSERT_EQ(ts3client_startConnection(h, identity().c_str(), "127.0.0.1", ntohs(address.sin_port), "me", nullptr,
                                        "", ""),
              0u);
    // Blocks until the library, on its own thread, connects; the start call has already returned.
    const int peer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    const char bad[] = {0, 0, 0, 3, 1, 0, 32};  // a Hello claiming 32 nonce bytes, carrying none
    // MSG_NOSIGNAL makes a peer that is already gone yield an error return instead of a SIGPIPE
    // that would end the test process.
    ASSERT_EQ(::send(peer, bad, sizeof bad, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof bad));
    // The handler ends with a protocol error, and the library logs the message as malformed.
    EXPECT_TRUE(recorder.waitFor(kStatus, h, {"0", std::to_string(PVSDK_ERR_PROTOCOL)}));
    EXPECT_TRUE(recorder.waitFor([](const VoiceEvent& e) {
        return e.slot == kLogLine && e.args[0].find("malformed message") != std::string::npos;
    }));
    ::close(peer);
    ::close(listener);
}
