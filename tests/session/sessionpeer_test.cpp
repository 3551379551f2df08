// A presenter and a viewer as two processes of their own, meeting through the fake web service
// and the loopback session server of this process.
#include "tests/session/sessiontesting.h"

#include "tests/support/fakewebservice.h"
#include "tests/support/lookupservice.h"
#include "tests/support/toolprocess.h"

#include <gtest/gtest.h>

namespace {

// One pandello-sessionpeer process and the lines it printed.
class PeerProcess : public ToolProcess {
public:
    explicit PeerProcess(const QStringList& arguments)
        : ToolProcess(QStringLiteral("pandello-sessionpeer"), arguments) {}
};

TEST(SessionPeerProcesses, PresenterAndViewerReachRelaying) {
    FakeWebService web;
    SessionServer server;
    LookupService lookup(web, server);
    web.addAccount(QStringLiteral("anna"), QStringLiteral("konto"));
    QTemporaryDir presenterPool;
    QTemporaryDir viewerPool;

    PeerProcess presenter(
        {QStringLiteral("create"), QStringLiteral("--url"), web.url(), QStringLiteral("--pool"),
         presenterPool.path(), QStringLiteral("--user"), QStringLiteral("anna"),
         QStringLiteral("--user-password"), QStringLiteral("konto"), QStringLiteral("--password"),
         QStringLiteral("geheim"), QStringLiteral("--name"), QStringLiteral("Anna")});
    const QString created = presenter.waitForLine(QStringLiteral("CREATED "));
    ASSERT_FALSE(created.isEmpty()) << presenter.lines.join('\n').toStdString();
    const QString key = created.section(QLatin1Char(' '), 1);
    EXPECT_EQ(key.size(), 9);

    PeerProcess viewer({QStringLiteral("join"), QStringLiteral("--url"), web.url(),
                        QStringLiteral("--pool"), viewerPool.path(), QStringLiteral("--key"), key,
                        QStringLiteral("--ask-password"), QStringLiteral("geheim"),
                        QStringLiteral("--name"), QStringLiteral("Bo")});
    EXPECT_FALSE(viewer.waitForLine(QStringLiteral("PASSWORD_ASKED")).isEmpty());
    EXPECT_FALSE(viewer.waitForLine(QStringLiteral("RELAY")).isEmpty())
        << viewer.lines.join('\n').toStdString();
    EXPECT_FALSE(presenter.waitForLine(QStringLiteral("RELAY")).isEmpty());

    // Both are participants of the one session, each holding both channels.
    EXPECT_TRUE(server.waitUntil(
        [](const std::map<int, SessionServer::Participant>& all) {
            int bound = 0;
            for (const auto& p : all)
                bound += p.second.connected[0] && p.second.connected[1] ? 1 : 0;
            return bound == 2;
        },
        10000));
    EXPECT_EQ(lookup.count("CREATE_SESSION"), 1);
    EXPECT_EQ(lookup.count("JOIN_SESSION"), 1);

    EXPECT_EQ(viewer.finish(), 0);
    EXPECT_EQ(presenter.finish(), 0);
}

TEST(SessionPeerProcesses, ViewerWaitsForAReservedSessionUntilItsPresenterCreatesIt) {
    FakeWebService web;
    SessionServer server;
    LookupService lookup(web, server);
    web.addAccount(QStringLiteral("anna"), QStringLiteral("konto"));
    const QString key = QStringLiteral("246813579");
    lookup.reserve(key);
    QTemporaryDir presenterPool;
    QTemporaryDir viewerPool;

    PeerProcess viewer({QStringLiteral("join"), QStringLiteral("--url"), web.url(),
                        QStringLiteral("--pool"), viewerPool.path(), QStringLiteral("--key"), key,
                        QStringLiteral("--name"), QStringLiteral("Bo")});
    ASSERT_FALSE(viewer.waitForLine(QStringLiteral("WAITING")).isEmpty())
        << viewer.lines.join('\n').toStdString();

    PeerProcess presenter({QStringLiteral("create"), QStringLiteral("--url"), web.url(),
                           QStringLiteral("--pool"), presenterPool.path(), QStringLiteral("--key"),
                           key, QStringLiteral("--user"), QStringLiteral("anna"),
                           QStringLiteral("--user-password"), QStringLiteral("konto"),
                           QStringLiteral("--name"), QStringLiteral("Anna")});
    EXPECT_EQ(presenter.waitForLine(QStringLiteral("CREATED ")), QStringLiteral("CREATED ") + key)
        << presenter.lines.join('\n').toStdString();
    // The waiting join asks again after its pause and then finds the session.
    EXPECT_FALSE(viewer.waitForLine(QStringLiteral("RELAY"), 30000).isEmpty())
        << viewer.lines.join('\n').toStdString();
    // Asked before the session existed and again after; on a loaded machine the presenter's
    // creation can outlast more than one pause, and each pause brings one more question.
    EXPECT_GE(lookup.count("JOIN_SESSION"), 2);

    EXPECT_EQ(viewer.finish(), 0);
    EXPECT_EQ(presenter.finish(), 0);
}

} // namespace
