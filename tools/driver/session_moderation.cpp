// Shows module messages and moderation between two sessions through the loopback session server:
// a chat line crossing, the presenter role offered and accepted, a lock, and the viewer moved to
// a second server.
#include "session/sessioncommands.h"
#include "tests/session/sessiontesting.h"
#include "tools/driver/driverstep.h"

#include <cstdio>

// The second server is used only as the target of the move at the end.
static DriverStep step("43-session-moderation", [] {
    ProxyPoolFolder pool;
    SessionServer server;
    SessionServer second;
    Member organizer(server);
    Member viewer(server);
    organizer.create(server);
    // If creation fails, the step ends before anyone joins.
    if (!organizer.listener.waitFor("onSessionCreated", 5000) || !organizer.bound(server)) {
        std::printf("create FAILED\n");
        return;
    }
    // The viewer's id returned here addresses the chat line and the presenter request below.
    const int viewerId = viewer.joinBound(server);
    const int organizerId = organizer.id();
    std::printf("organizer %d, viewer %d\n", organizerId, viewerId);

    const unsigned char hello[] = {'h', 'e', 'l', 'l', 'o'};
    // The five bytes are sent as a chat module message. The viewer then reads the next
    // CMD_MODULE_MESSAGE off its wire, which is printed as space-separated hex.
    organizer.session.sendModuleMessage(MM_CHAT_DATA_SEND, viewerId, hello, 5);
    const QByteArray received = viewer.next(CMD_MODULE_MESSAGE);
    std::printf("chat on the viewer's wire: %s\n", received.toHex(' ').constData());

    // The order is: request, viewer waits for the ask, viewer answers OK, organizer waits for the
    // OK. Answering before the ask arrives would skip the viewer's side of the exchange.
    organizer.session.sendBecomePresenterRequest(viewerId, true);
    viewer.listener.waitFor("onAskBecomePresenter", 5000);
    viewer.session.sendBecomePresenterOK();
    std::printf("presenter role accepted: %s\n",
                organizer.listener.waitFor("onBecomePresenterOK", 5000) ? "yes" : "no");

    organizer.session.lockSession();
    std::printf("viewer sees the lock: %s\n",
                eventually([&] { return viewer.session.sessionLocked.load(); }, 5000) ? "yes"
                                                                                      : "no");

    // Success needs both the reconnect event and the viewer bound to the second server. The port
    // printed is the one the viewer's session now holds.
    server.moveParticipant(viewerId, second);
    const bool moved = viewer.listener.waitFor("onSessionReconnected", 5000);
    std::printf("viewer moved to port %d: %s\n", viewer.session.sessionServerPort,
                moved && viewer.bound(second) ? "relaying there" : "FAILED");
});
