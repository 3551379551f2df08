// What the loopback session server offers a long-running service (pandello-localservice): it can
// forget what participants send while still serving it, counts the bytes it sends each
// participant and tells an observer of joins and leaves.
#include "tests/session/sessiontesting.h"

#include "session/sessioncommands.h"

#include <gtest/gtest.h>

namespace {

TEST(LoopbackSessionServerForAService, ServesWithoutKeepingCountsWhatItSendsAndTellsJoinsAndLeaves) {
    std::mutex eventsMutex;
    QStringList events;
    ProxyPoolFolder pool;
    SessionServer server;
    server.setKeepPackets(false);
    server.setObserver([&](const char* event, int party, const QString& name) {
        std::lock_guard<std::mutex> lock(eventsMutex);
        events.append(QStringLiteral("%1 %2 %3").arg(QLatin1String(event)).arg(party).arg(name));
    });
    const auto eventsNow = [&] {
        std::lock_guard<std::mutex> lock(eventsMutex);
        return QStringList(events);
    };
    Member presenter{server};
    Member viewer{server};
    presenter.create(server);
    ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated"));
    ASSERT_TRUE(presenter.bound(server));
    viewer.join(server, QStringLiteral("V1"));
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    ASSERT_TRUE(viewer.bound(server));
    const int p = presenter.id();
    const int v = viewer.id();
    ASSERT_TRUE(eventually([&] { return eventsNow().size() == 2; }));
    EXPECT_EQ(eventsNow(), QStringList({QStringLiteral("join %1 Org").arg(p),
                                        QStringLiteral("join %1 V1").arg(v)}));

    const int64_t before = server.bytesSent()[v];
    EXPECT_GT(before, 0);
    Array<int, int> viewers;
    viewers.append(v);
    const unsigned char text[] = {'h', 'i'};
    presenter.session.sendModuleMessage(MM_CHAT_DATA_SEND, viewers, text, 2);
    // Served, not kept.
    EXPECT_FALSE(viewer.next(CMD_MODULE_MESSAGE).isEmpty());
    EXPECT_TRUE(server.participant(p).received.empty());
    // A frame carries at least its 8-byte header and the payload's bytes.
    EXPECT_TRUE(eventually([&] { return server.bytesSent()[v] >= before + 8 + 2; }))
        << server.bytesSent()[v] - before;
    EXPECT_GT(server.bytesSent()[p], 0);

    viewer.session.leaveSession();
    EXPECT_TRUE(eventually([&] { return eventsNow().size() == 3; }));
    EXPECT_EQ(eventsNow().value(2), QStringLiteral("leave %1 V1").arg(v));
    // The count outlives the participant.
    EXPECT_GE(server.bytesSent()[v], before + 10);
}

} // namespace
