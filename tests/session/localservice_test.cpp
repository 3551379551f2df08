// pandello-localservice as the tools meet it: on fixed ports given on its command line, serving a
// create and a join from two pandello-sessionpeer processes, logging them and counting the bytes
// its session server sent each participant.
#include "tests/support/loopback.h"
#include "tests/support/toolprocess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Two loopback ports free at the time of asking (held together, so they differ).
std::pair<int, int> twoFreePorts() {
    LoopbackListener first;
    LoopbackListener second;
    // Both ports are read while both listeners are still open. They are released when the function
    // returns, before the service binds them, so another process could take one in between.
    return {first.address.getPort(), second.address.getPort()};
}

class LocalService : public ToolProcess {
public:
    explicit LocalService(const QStringList& arguments)
        : ToolProcess(QStringLiteral("pandello-localservice"), arguments) {}
};

class SessionPeer : public ToolProcess {
public:
    explicit SessionPeer(const QStringList& arguments)
        : ToolProcess(QStringLiteral("pandello-sessionpeer"), arguments) {}
};

TEST(LocalService, ServesACreateAndAJoinOnTheChosenPortsAndCountsWhatItSent) {
    const auto ports = twoFreePorts();
    // The account given here is the one the presenter's create below logs in with, as --user and
    // --user-password.
    LocalService service({QStringLiteral("--web-port"), QString::number(ports.first),
                          QStringLiteral("--session-port"), QString::number(ports.second),
                          QStringLiteral("--account"), QStringLiteral("anna:konto")});
    const QString url = QStringLiteral("http://127.0.0.1:%1/service.aspx").arg(ports.first);
    // waitForLine returns the whole line that starts with the prefix. The web-service line must
    // name exactly the URL built from the chosen web port, and the output is dumped if it does
    // not.
    ASSERT_EQ(service.waitForLine(QStringLiteral("web service: ")),
              QStringLiteral("web service: ") + url)
        << service.output().toStdString();
    ASSERT_EQ(service.waitForLine(QStringLiteral("session server: ")),
              QStringLiteral("session server: 127.0.0.1:%1").arg(ports.second));

    QTemporaryDir presenterPool;
    QTemporaryDir viewerPool;
    SessionPeer presenter({QStringLiteral("create"), QStringLiteral("--url"), url,
                           QStringLiteral("--pool"), presenterPool.path(), QStringLiteral("--user"),
                           QStringLiteral("anna"), QStringLiteral("--user-password"),
                           QStringLiteral("konto"), QStringLiteral("--name"),
                           QStringLiteral("Anna")});
    const QString created = presenter.waitForLine(QStringLiteral("CREATED "));
    ASSERT_FALSE(created.isEmpty()) << presenter.output().toStdString();
    // The key is everything after the first space: "CREATED 123456789" gives "123456789".
    const QString key = created.section(QLatin1Char(' '), 1);
    // The service logs the create with the key the presenter printed. The presenter then joins its
    // own session as participant 1.
    EXPECT_EQ(service.waitForLine(QStringLiteral("create ")),
              QStringLiteral("create %1 id 5001").arg(key));
    EXPECT_EQ(service.waitForLine(QStringLiteral("join ")), QStringLiteral("join 1 Anna"));

    SessionPeer viewer({QStringLiteral("join"), QStringLiteral("--url"), url,
                        QStringLiteral("--pool"), viewerPool.path(), QStringLiteral("--key"), key,
                        QStringLiteral("--name"), QStringLiteral("Bo")});
    EXPECT_FALSE(viewer.waitForLine(QStringLiteral("JOINED")).isEmpty())
        << viewer.output().toStdString();
    // The viewer's join is logged as participant 2, after the presenter's.
    EXPECT_EQ(service.waitForLine(QStringLiteral("join ")), QStringLiteral("join 2 Bo"))
        << service.output().toStdString();

    // Each got at least its handshake answers and the notices about the other.
    service.send(QStringLiteral("stats"));
    // After the count come one "sent" line per participant, in join order (Anna, then Bo). Each
    // has four space-separated fields: the third is the byte count and the fourth the screen name.
    EXPECT_EQ(service.waitForLine(QStringLiteral("stats ")), QStringLiteral("stats 2"));
    for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Bo")}) {
        const QStringList sent =
            service.waitForLine(QStringLiteral("sent ")).split(QLatin1Char(' '));
        ASSERT_EQ(sent.size(), 4) << service.output().toStdString();
        EXPECT_GT(sent[2].toLongLong(), 100) << sent.join(' ').toStdString();
        EXPECT_EQ(sent[3], name);
    }

    // The viewer ends first, so its leave is logged before the presenter's.
    EXPECT_EQ(viewer.finish(), 0);
    EXPECT_EQ(service.waitForLine(QStringLiteral("leave ")), QStringLiteral("leave 2 Bo"));
    EXPECT_EQ(presenter.finish(), 0);
    EXPECT_EQ(service.waitForLine(QStringLiteral("leave ")), QStringLiteral("leave 1 Anna"));
    // The end of its input ends it.
    EXPECT_EQ(service.finish(), 0) << service.output().toStdString();
}

TEST(LocalService, EndsOnSigtermAndRefusesABusyPortOrABadOption) {
    // Without options the service picks its own ports; the session port is read back from its log
    // line.
    LocalService first({});
    const QString address = first.waitForLine(QStringLiteral("session server: "));
    ASSERT_FALSE(address.isEmpty()) << first.output().toStdString();
    const QString busyPort = address.section(QLatin1Char(':'), -1);

    // The first service still holds this port, so binding fails and the exit code is 1. Option
    // errors exit with 2: an account without a colon, or a web port above 65535.
    LocalService second({QStringLiteral("--session-port"), busyPort});
    EXPECT_EQ(second.waitForExit(), 1);
    LocalService third({QStringLiteral("--account"), QStringLiteral("nocolon")});
    EXPECT_EQ(third.waitForExit(), 2);
    LocalService fourth({QStringLiteral("--web-port"), QStringLiteral("70000")});
    EXPECT_EQ(fourth.waitForExit(), 2);

    ::kill(static_cast<pid_t>(first.process.processId()), SIGTERM);
    // SIGTERM ends the service with exit code 0 and a log line naming signal 15.
    EXPECT_EQ(first.waitForExit(), 0);
    EXPECT_TRUE(first.output().contains(QStringLiteral("stopping on signal 15")))
        << first.output().toStdString();
}

} // namespace
