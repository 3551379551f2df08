// Shows a session held through a real TCP server: the loopback session server runs in this
// process, an organizer creates the session, a viewer joins it, and both reach the relay state.
#include "tests/session/sessiontesting.h"
#include "tools/driver/driverstep.h"

#include <cstdio>

namespace {

// Fills in the session's port and session id from the in-process server before initialize and
// start. The listener is set before those two calls, so it is already in place for anything they
// report.
void start(LoopbackSession& session, RecordingListener& listener, const SessionServer& server) {
    session.port = server.port();
    session.id = server.sessionId();
    session.applicationId = "Pandello+ driver";
    session.setEventListener(&listener);
    session.initialize();
    session.start();
}

// Returns true once the connection state reads CS_RELAY, checked through eventually with a limit
// of 5000. A create or join counts as done only when both the listener's event and this state are
// seen.
bool relaying(const LoopbackSession& session) {
    return eventually([&] { return session.getConnectionState() == SessionCommunicator::CS_RELAY; },
                      5000);
}

} // namespace

// Locals are destroyed in reverse order. Both sessions therefore go before their listeners, which
// they point to, and before the server and the pool folder.
static DriverStep step("42-session-connect", [] {
    ProxyPoolFolder pool;
    SessionServer server;
    std::printf("session server on 127.0.0.1:%u, session %d\n", unsigned(server.port()),
                server.sessionId());

    RecordingListener organizerListener, viewerListener;
    LoopbackSession organizer, viewer;
    // Both sessions are running before either acts, so the viewer is already started when the
    // organizer creates the session.
    start(organizer, organizerListener, server);
    start(viewer, viewerListener, server);

    organizer.screenName = QStringLiteral("Org");
    organizer.createSession(QStringLiteral("user"), QStringLiteral("pw"), server.sessionKey(),
                            QString(), false, false);
    // The && skips the relay check when onSessionCreated never arrives.
    const bool created = organizerListener.waitFor("onSessionCreated", 5000) && relaying(organizer);
    std::printf("create: %s, party id %d, organizer %s\n", created ? "relaying" : "FAILED",
                organizer.partyId.load(), organizer.organizer ? "yes" : "no");

    viewer.joinSession(QString(), server.sessionKey(), QString(), QStringLiteral("Viewer"), false);
    const bool joined = viewerListener.waitFor("onJoinSuccess", 5000) && relaying(viewer);
    std::printf("join: %s, party id %d\n", joined ? "relaying" : "FAILED", viewer.partyId.load());
    if (joined) {
        // The expected call text uses the viewer's own party id, for example "onPartyJoined Viewer
        // 2" when that id is 2.
        const QString heard = QStringLiteral("onPartyJoined Viewer %1").arg(viewer.partyId.load());
        std::printf("organizer heard of the viewer: %s\n",
                    organizerListener.waitFor(heard, 5000) ? "yes" : "no");
        // The result is ignored. The wait only lets the viewer's calls settle before they are
        // printed.
        viewerListener.waitFor(QStringLiteral("onPartyJoined Org"), 5000);
        std::printf("viewer's calls: %s\n",
                    viewerListener.calls().join(QStringLiteral(", ")).toUtf8().constData());
    }
    viewer.stop(true);
    organizer.stop(true);
    // The server's participant ids are read after both sessions have stopped.
    std::printf("participants the server knew: %zu\n", server.participantIds().size());
});
