// One request from look-up to outcome, with each attempt's failure scripted: the ways tried, the
// log lines, the outcome, the hold and the masks.
#include "tests/config/configtestsupport.h"
#include "tests/support/credentialsanswerer.h"
#include "tests/support/logcapture.h"
#include "tests/support/recordingvalidator.h"
#include "tests/webservice/wstestkit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace wstest;

// Answers the client's credential questions from a script, the controller's way.
class ExecAnswerer : public QObject {
public:
    struct Question {
        bool withDomain;
        int domainSize;
    };
    QList<CredentialsAnswerer::Answer> answers;
    QList<Question> asked;

    // Uses Qt::DirectConnection so the lambda fills the user, password and domain buffers before
    // the emit returns. The client reads those buffers as soon as the signal comes back, so a
    // queued call would run too late to fill them.
    explicit ExecAnswerer(CommThread& client) {
        // QOverload picks the overload of askProxyAuthenticationInfo that passes writable char
        // buffers, each followed by its size.
        connect(&client,
                QOverload<QString, quint16, ProxyInfo::ProxyType, char*, int, char*, int, char*,
                          int>::of(&CommThread::askProxyAuthenticationInfo),
                this,
                [this](QString, quint16, ProxyInfo::ProxyType, char* user, int userSize,
                       char* password, int passwordSize, char* domain, int domainSize) {
                    // Records the question before answering. A basic question comes with a null
                    // domain buffer, so withDomain is false and domainSize is 0.
                    asked.append(Question{domain != nullptr, domainSize});
                    // Answers are used front first, one per question. Once the script runs out, a
                    // default-constructed Answer is copied in.
                    const CredentialsAnswerer::Answer a =
                        answers.isEmpty() ? CredentialsAnswerer::Answer{} : answers.takeFirst();
                    ProxyCredentials::copyInto(user, userSize, a.user);
                    ProxyCredentials::copyInto(password, passwordSize, a.password);
                    ProxyCredentials::copyInto(domain, domainSize, a.domain);
                },
                Qt::DirectConnection);
    }
};

class ExecuteRequestTest : public ::testing::Test {
protected:
    // The ProxyManager singleton outlives each test, so its pool is pointed at this test's
    // temporary directory and then emptied. Without that, configurations stored by an earlier test
    // would be walked here.
    void SetUp() override {
        client.setHost(&host);
        ProxyManager::Instance()->initializeProxyConfigurationsPool(
            pool.path(), QStringLiteral("connections.ini"), QString(), QString());
        ProxyManager::Instance()->m_configurationsPool.clear();
    }
    void TearDown() override {
        // Each test's RecordingValidator is a local that is gone by now, so the singleton must not
        // keep pointing at it.
        ProxyManager::Instance()->setValidatorForTests(nullptr);
        ProxyManager::Instance()->m_configurationsPool.clear();
    }
    // Stored configurations, newest first.
    void storePool(const QList<QSharedPointer<ProxyInfo>>& entries) {
        ConfigurationsPool& stored = ProxyManager::Instance()->m_configurationsPool;
        // Adds from the last entry to the first, so entries.at(0) is added last and becomes the
        // newest. Storing {a, b} makes execution walk a before b.
        for (int i = entries.size() - 1; i >= 0; --i)
            stored.add(entries.at(i));
    }
    // Runs one request on this thread and delivers its outcome.
    void run(const QSharedPointer<SessionRequest>& request) {
        client.executeRequest(request);
        // executeRequest has already returned by this point, and its outcome waits as an event
        // posted to host. Sending the posted events here is what lets host.taken() see it.
        QCoreApplication::sendPostedEvents(&host, 0);
    }
    int onlyOutcome() {
        const QList<WsHost::Outcome> outcomes = host.taken();
        // Expects exactly one outcome. When there is none it returns -99, the same "none" mark the
        // table uses.
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.isEmpty() ? -99 : outcomes.first().code;
    }

    TempHome home;
    QTemporaryDir pool;
    ConfigurationManager settings;
    WsHost host;
    // Members are built in the order they are declared, so settings already exists when client
    // takes it.
    ScriptedCommThread client{settings};
};

// Each row gives a pool size and a script of failures, one per attempt. Attempts beyond the script
// succeed: an empty script gives one attempt and outcome 0.
TEST_F(ExecuteRequestTest, ScriptedAttemptsTable) {
    struct Row {
        const char* name;
        int poolSize;
        QList<Step> script;
        int attempts;
        // -99 is used because 0 is the success outcome.
        int outcome; // -99: none
        bool held;
        const char* logLine;
        int logCount;
    };
    // The script can be longer than the attempts made: with no pool, eight ProxyFails steps make
    // four attempts. "refused everywhere" with two stored entries traces as direct, p0, p1 on the
    // first address and then the same three on the second, six attempts in all.
    const QList<Row> rows = {
        {"works at once", 0, {}, 1, 0, false, "CommThread::executeRequest: done, req: ", 1},
        {"unknown host twice, third stored one works", 3, {Step::UnknownHost, Step::UnknownHost},
         3, 0, false, "CommThread::executeRequest:UnknownHostException: Try another old working "
                      "configuration", 2},
        {"no route once", 1, {Step::NoRoute}, 2, 0, false,
         "CommThread::executeRequest:NoRouteToHostException: Try another old working "
         "configuration", 1},
        {"refused everywhere: pool, mirror, pool again", 2,
         times(6, Step::Refused), 6, 1, true,
         "CommThread::executeRequest:SocketException: Try another old working configuration", 4},
        {"time-outs everywhere", 0, times(2, Step::Timeout), 2, 1, true,
         "CommThread::executeRequest:TimeoutException: req: , command: probe", 2},
        {"bad reply twice", 2, {Step::BadResponse, Step::BadResponse}, 2, 2, false,
         "CommThread::executeRequest:BadResponseException: BadResponseException -> ", 2},
        {"bad reply once", 2, {Step::BadResponse}, 2, 0, false, "BadResponseException", 1},
        {"other exceptions everywhere", 1, times(4, Step::OtherException), 4, 3, false,
         "CommThread::executeRequest:Exception: Try another old working configuration", 2},
        {"foreign throws everywhere", 0, times(2, Step::Foreign), 2, 3, false,
         "CommThread::executeRequest: Unhandled C Exception", 2},
        {"proxy fails, no pool: three direct tries", 0, times(8, Step::ProxyFails), 4, 3,
         false, "No other connect configurations. Try direct connection.", 4},
        {"proxy fails, pool used first", 2, {Step::ProxyFails, Step::ProxyFails}, 3, 0, false,
         "CommThread::executeRequest:ProxyException: Try another old working configuration.", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared per row because storePool adds onto whatever the pool already holds.
        ProxyManager::Instance()->m_configurationsPool.clear();
        QList<QSharedPointer<ProxyInfo>> entries;
        for (int i = 0; i < row.poolSize; ++i)
            entries.append(proxy(ProxyInfo::PT_HTTPS, QStringLiteral("p%1").arg(i), 3128));
        storePool(entries);
        // Each row gets its own client and host, so attempts and outcomes from earlier rows are
        // not counted.
        ScriptedCommThread tried(settings);
        tried.script = row.script;
        WsHost fresh;
        tried.setHost(&fresh);
        LogCapture log;
        tried.executeRequest(xmlRequest(1, "probe"));
        QCoreApplication::sendPostedEvents(&fresh, 0);
        EXPECT_EQ(tried.attempts().size(), row.attempts);
        const QList<WsHost::Outcome> outcomes = fresh.taken();
        if (row.outcome == -99) {
            EXPECT_TRUE(outcomes.isEmpty());
        } else {
            ASSERT_EQ(outcomes.size(), 1);
            EXPECT_EQ(outcomes.first().code, row.outcome);
        }
        // Only the refused and time-out rows expect the queue to be held afterwards.
        EXPECT_EQ(tried.isQueueHeld(), row.held);
        // Execution never puts the request back; the routing decides.
        EXPECT_EQ(tried.queuedCount(), 0);
        // Counts exact occurrences of the line. "bad reply once" logs it once and succeeds on the
        // second attempt.
        EXPECT_EQ(log.count(QString::fromUtf8(row.logLine)), row.logCount);
    }
}

// Six refusals against a pool of two use up two full passes. Each pass is a direct try followed by
// the stored entries in order.
TEST_F(ExecuteRequestTest, AfterTheFirstPassTheMirrorIsUsedAndThePoolWalkedAgain) {
    storePool({proxy(ProxyInfo::PT_HTTPS, QStringLiteral("a"), 1),
               proxy(ProxyInfo::PT_SOCKS5, QStringLiteral("b"), 2)});
    client.script = times(6, Step::Refused);
    run(xmlRequest(1, "probe"));
    QStringList ways;
    for (const ScriptedCommThread::Attempt& a : client.attempts())
        ways.append(QStringLiteral("%1%2:%3").arg(a.useAlternate).arg(a.host).arg(a.port));
    EXPECT_EQ(ways, (QStringList{"0:0", "0a:1", "0b:2", "1:0", "1a:1", "1b:2"}));
    // One look-up per pass: the first web database address, then the second.
    EXPECT_EQ(host.lookedUp(), (QStringList{settings.getAddressOfWebDb(),
                                            settings.getAddressOfWebDb2()}));
}

TEST_F(ExecuteRequestTest, ARequestWithAnAddressIsLookedUpForThatAddress) {
    // A request built with an address is looked up once, for that address, instead of for the
    // service addresses.
    run(QSharedPointer<SessionRequest>::create(20, QStringLiteral("http://pictures.test/a.png?k=1"),
                                               0ULL, false));
    EXPECT_EQ(host.lookedUp(), (QStringList{"http://pictures.test/a.png?k=1"}));
    EXPECT_EQ(onlyOutcome(), 0);
}

TEST_F(ExecuteRequestTest, LookUpFailingTwiceHoldsWithoutPuttingTheRequestBack) {
    // Both look-ups fail. No attempt is made, the outcome is NO_CONNECTION, the queue is held and
    // the request is not put back.
    host.lookUp = [](QSharedPointer<ProxyInfo>, const QString&) { return false; };
    run(xmlRequest(1, "probe"));
    EXPECT_EQ(onlyOutcome(), CommThread::NO_CONNECTION);
    EXPECT_TRUE(client.isQueueHeld());
    EXPECT_EQ(client.queuedCount(), 0);
    EXPECT_EQ(host.lookedUp().size(), 2);
    EXPECT_TRUE(client.attempts().isEmpty());
}

TEST_F(ExecuteRequestTest, CredentialQuestionsByKindAndMaskedInTheLog) {
    struct Row {
        const char* name;
        Step demand;
        bool domainAsked;
        CredentialsAnswerer::Answer answer;
        int outcome;
        const char* logged;
    };
    // In the log the password is masked as eight asterisks and an empty one shows as "-". The
    // domain follows the slash. Declining with an empty answer ends with outcome 3 after a single
    // question.
    const QList<Row> rows = {
        {"basic answered", Step::ProxyBasic, false, {"ann", "secret", ""}, 0,
         "User supplied authentication: [ann:********/]"},
        {"ntlm answered", Step::ProxyNtlm, true, {"bob", "Pw-4-ntlm", "CORP"}, 0,
         "User supplied authentication: [bob:********/CORP]"},
        {"refused, asked again", Step::ProxyRefusedCredentials, false, {"cy", "Second-try!", ""}, 0,
         "CommThread::executeRequest:ProxyAuthenticationFailedException"},
        {"ntlm refused, asked again with the domain", Step::ProxyRefusedNtlm, true,
         {"eve", "Third-try!", "CORP"}, 0, "Proxy requires authentication: NTLM"},
        {"empty password", Step::ProxyBasic, false, {"dee", "", ""}, 0,
         "User supplied authentication: [dee:-/]"},
        {"declined", Step::ProxyBasic, false, {"", "", ""}, 3, "Proxy requires authentication"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedCommThread asking(settings);
        WsHost fresh;
        asking.setHost(&fresh);
        ExecAnswerer answerer(asking);
        answerer.answers = {row.answer};
        int failures = 0;
        // Only the two "refused" demands should emit proxyAuthenticationFailed, once each.
        QObject::connect(&asking, &CommThread::proxyAuthenticationFailed, [&] { ++failures; });
        asking.script = {row.demand};
        LogCapture log;
        asking.executeRequest(xmlRequest(1, "probe"));
        QCoreApplication::sendPostedEvents(&fresh, 0);
        ASSERT_EQ(answerer.asked.size(), 1);
        EXPECT_EQ(answerer.asked.first().withDomain, row.domainAsked);
        // A question that needs a domain passes a 512-byte domain buffer; the others pass none.
        EXPECT_EQ(answerer.asked.first().domainSize, row.domainAsked ? 512 : 0);
        ASSERT_EQ(fresh.taken().size(), 1);
        EXPECT_EQ(fresh.taken().first().code, row.outcome);
        EXPECT_FALSE(asking.isQueueHeld());
        EXPECT_TRUE(log.contains(QString::fromUtf8(row.logged)));
        EXPECT_EQ(failures, row.demand == Step::ProxyRefusedCredentials ||
                                    row.demand == Step::ProxyRefusedNtlm
                                ? 1
                                : 0);
        // Skipped for an empty password because every line contains the empty string, so the check
        // would flag all of them.
        if (!row.answer.password.isEmpty()) {
            for (const QString& line : log.messages())
                EXPECT_FALSE(line.contains(row.answer.password) &&
                             line.contains(QStringLiteral("authentication")))
                    << line.toStdString();
        }
        if (row.outcome == 0) {
            // The second attempt carries the answer.
            ASSERT_EQ(asking.attempts().size(), 2);
            EXPECT_EQ(asking.attempts().at(1).user, row.answer.user);
            EXPECT_EQ(asking.attempts().at(1).password, row.answer.password);
        }
    }
}

TEST_F(ExecuteRequestTest, UnusableConfigurationsAreTriedAsDirectConnections) {
    struct Row {
        ProxyInfo::ProxyType type;
        QString host;
        quint16 port;
        bool direct;
    };
    // A cast type value outside the named ones, a zero port or an empty host each turn the entry
    // direct with an empty host and port 0. A complete HTTPS entry and an undefined one keep their
    // type.
    const QList<Row> rows = {
        {static_cast<ProxyInfo::ProxyType>(7), "p", 80, true},
        {ProxyInfo::PT_HTTPS, "p", 0, true},
        {ProxyInfo::PT_SOCKS4, "", 1080, true},
        {ProxyInfo::PT_HTTPS, "p", 3128, false},
        {ProxyInfo::PT_UNDEFINED, "", 0, false},
    };
    for (const Row& row : rows) {
        auto p = QSharedPointer<ProxyInfo>::create(row.type, ProxyInfo::PS_AUTO, row.host, row.port,
                                                   QString(), QString(), QString(), QString());
        CommThread::checkForValidProxyParameters(p);
        EXPECT_EQ(p->type == ProxyInfo::PT_DIRECT, row.direct) << row.type;
        if (row.direct) {
            EXPECT_TRUE(p->host.isEmpty());
            EXPECT_EQ(p->port, 0);
        }
    }
    // A null pointer is passed with nothing expected of it except that the call returns.
    CommThread::checkForValidProxyParameters(QSharedPointer<ProxyInfo>());

    // The look-up hands back an unusable configuration, and the one attempt is still made as a
    // direct connection.
    host.lookUp = [](QSharedPointer<ProxyInfo> p, const QString&) {
        p->set(static_cast<ProxyInfo::ProxyType>(7), ProxyInfo::PS_MANUAL, QStringLiteral("h"), 1,
               QString(), QString(), QString(), QString());
        return true;
    };
    run(xmlRequest(1, "probe"));
    ASSERT_EQ(client.attempts().size(), 1);
    EXPECT_EQ(client.attempts().first().type, ProxyInfo::PT_DIRECT);
}

TEST_F(ExecuteRequestTest, QuittingOrANullRequestEndWithoutOutcome) {
    LogCapture log;
    client.executeRequest(QSharedPointer<SessionRequest>());
    EXPECT_TRUE(log.contains(QStringLiteral("NULL request received!!!")));
    // With a null request nothing is posted. Once host.exiting is set, a real request also ends
    // with no outcome and no attempt.
    host.exiting = true;
    run(xmlRequest(1, "probe"));
    EXPECT_TRUE(host.taken().isEmpty());
    EXPECT_TRUE(client.attempts().isEmpty());
}

TEST_F(ExecuteRequestTest, AConnectionTestThatFindsAWayRunsTheRequestThroughIt) {
    RecordingValidator validator;
    // Only the "good" entry passes the validator. The single attempt goes through it, and it is
    // stored as the pool's newest entry.
    validator.works = [](const ProxyInfo& p) { return p.host == QLatin1String("good"); };
    ProxyManager::Instance()->setValidatorForTests(&validator);
    storePool({proxy(ProxyInfo::PT_HTTPS, QStringLiteral("bad"), 1),
               proxy(ProxyInfo::PT_HTTPS, QStringLiteral("good"), 2)});
    host.lookUp = [](QSharedPointer<ProxyInfo>, const QString&) { return true; };
    run(xmlRequest(1, "probe"));
    EXPECT_EQ(onlyOutcome(), 0);
    ASSERT_EQ(client.attempts().size(), 1);
    EXPECT_EQ(client.attempts().first().host, QStringLiteral("good"));
    const QSharedPointer<SessionRequest> done = host.taken().first().request;
    // A positive count shows the reply was stored on the request that was handed back.
    EXPECT_GT(done->response.getCount(), 0);
    // Remembered as the newest working one.
    EXPECT_EQ(ProxyManager::Instance()->m_configurationsPool.first()->host, QStringLiteral("good"));
}

TEST_F(ExecuteRequestTest, AFailedConnectionTestPostsItsCodeAndHoldsOnlyForNoConnection) {
    RecordingValidator validator;
    // Every way fails the connection test, so the request is never attempted. The outcome is
    // NO_CONNECTION and the queue is held.
    validator.works = [](const ProxyInfo&) { return false; };
    ProxyManager::Instance()->setValidatorForTests(&validator);
    storePool({proxy(ProxyInfo::PT_HTTPS, QStringLiteral("bad"), 1)});
    host.lookUp = [](QSharedPointer<ProxyInfo>, const QString&) { return true; };
    run(xmlRequest(1, "probe"));
    EXPECT_EQ(onlyOutcome(), CommThread::NO_CONNECTION);
    EXPECT_TRUE(client.isQueueHeld());
    EXPECT_EQ(client.queuedCount(), 0);
    EXPECT_TRUE(client.attempts().isEmpty());
}

TEST(CommThreadShownUrl, LogsAndTheOverlayShowNoQuery) {
    // The query and any user:password part are dropped, and an empty address stays empty.
    EXPECT_EQ(CommThread::shownUrl(QStringLiteral("http://h/p/a.png?key=secret&x=1")),
              QStringLiteral("http://h/p/a.png"));
    EXPECT_EQ(CommThread::shownUrl(QStringLiteral("http://u:pw@h/p")), QStringLiteral("http://h/p"));
    EXPECT_EQ(CommThread::shownUrl(QString()), QString());
}

} // namespace
