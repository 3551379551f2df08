// The validator against real peers on 127.0.0.1: the check service directly and behind scripted
// proxies in channel mode, the fake web service in web mode.
#include "net/proxy/proxymanager.h"
#include "net/proxy/proxyvalidate.h"
#include "runtime/socketsystem.h"
#include "runtime/text.h"
#include "tests/net/proxy/ntlmtesting.h"
#include "tests/net/proxy/proxytesting.h"
#include "tests/net/proxy/validatetesting.h"

#include "tests/support/checkservice.h"
#include "tests/support/credentialsanswerer.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopback.h"
#include "tests/support/proxyprocess.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using P = ProxyInfo;
using validatetesting::entry;
using validatetesting::timeoutEntry;

// Short waits handed to setWaitsForTests, so failing cases end quickly; the silent check service
// case below measures its run time against RECEIVE_MS.
constexpr int CONNECT_MS = 600;
constexpr int RECEIVE_MS = 300;

// Each call builds a new direct candidate with an empty host and port 0, so tests compare with
// isEqual rather than by pointer; the time-out blacklist names a direct candidate as "" and 0.
QSharedPointer<ProxyInfo> direct() {
    return QSharedPointer<ProxyInfo>::create(P::PT_DIRECT, P::PS_AUTO, QString(), 0, QString(),
                                             QString(), QString(), QString());
}

QSharedPointer<ProxyInfo> httpsProxy(quint16 port) {
    return QSharedPointer<ProxyInfo>::create(P::PT_HTTPS, P::PS_MANUAL, "127.0.0.1", port,
                                             QString(), QString(), QString(), QString());
}

// A loopback port with nothing listening on it.
quint16 closedPort() {
    // Binding to port 0 makes the kernel pick a free loopback port, which getsockname reads back;
    // the socket closes without listening, so a connect to that port is refused rather than left
    // to time out.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(s);
    return ntohs(address.sin_port);
}

// One validator, result and errorCode serve all of a test's validations, so blacklists carry from
// one call to the next; tests reset errorCode to -1 first, because some outcomes leave it
// untouched.
class ValidateLoopback : public proxytesting::ProxyClientTest {
protected:
    void SetUp() override {
        ProxyClientTest::SetUp();
        // Runs after the base SetUp, so the test resolver is already installed when the validator
        // starts.
        validator.setWaitsForTests(CONNECT_MS, RECEIVE_MS);
    }
    void serverAt(quint16 port, const QString& host = QStringLiteral("127.0.0.1")) {
        validator.setSessionServer(host, port, QString());
    }
    // Channel mode (last argument true) with the validator's own test request; the result and the
    // code land in the fixture's fields.
    bool channel(const QList<QSharedPointer<ProxyInfo>>& candidates) {
        return validator.validateConnection(candidates, result, validator.getTestRequest(),
                                            errorCode, true);
    }

    ProxyValidate validator;
    QSharedPointer<ProxyInfo> result = QSharedPointer<ProxyInfo>::create();
    int errorCode = -1;
};

// One probe reaches the service, the code is 0, and the result equals the direct candidate,
// checked field by field with isEqual.
TEST_F(ValidateLoopback, ChannelCheckPasses) {
    CheckService service;
    serverAt(service.port());
    LogCapture log;
    EXPECT_TRUE(channel({direct()}));
    EXPECT_EQ(errorCode, 0);
    EXPECT_EQ(service.probesReceived(), 1);
    EXPECT_TRUE(result->isEqual(direct()));
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyValidate::processChannel: channel CONNECTED")));
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyValidate::processChannel: Channel VALIDATED!")));
}

// A check service misbehaviour with the code, the number of connections the service sees and a log
// fragment it should cause.
struct ServiceCase {
    const char* name;
    CheckService::Behaviour behaviour;
    int errorCode;
    int connections;
    const char* logged;
};

// Each bad answer is tried twice, giving two connections, and leaves the code at -1. A close at
// once gives code 1 after a single connection.
TEST_F(ValidateLoopback, ChannelCheckFailures) {
    const ServiceCase cases[] = {
        {"wrong answer", CheckService::WrongAnswer, -1, 2,
         "Error receiving probe answer: WRONG! Channel NOT VALIDATED!"},
        {"part of the answer", CheckService::ShortAnswer, -1, 2,
         "Error receiving probe answer: AL! Channel NOT VALIDATED!"},
        {"silent", CheckService::Silent, -1, 2,
         "Error receiving probe answer: NULL! Channel NOT VALIDATED!"},
        {"closed at once", CheckService::CloseAtOnce, 1, 1, "ProxyValidate::validateConnection7"},
    };
    for (const ServiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service per case, so its counts start at zero; the validator is shared, so each
        // case also checks that no time-out entry is left to skip the next case.
        CheckService service(c.behaviour);
        serverAt(service.port());
        errorCode = -1;
        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(channel({direct()}));
        EXPECT_EQ(errorCode, c.errorCode);
        EXPECT_EQ(service.connectionCount(), c.connections);
        EXPECT_TRUE(log.contains(QLatin1String(c.logged)));
        EXPECT_TRUE(validator.getTimeoutBlacklist().isEmpty());
        // Each of the two attempts waits out RECEIVE_MS, so the run takes at least 2 × 300 − 20 =
        // 580 ms; the 20 ms allows for timer rounding.
        if (c.behaviour == CheckService::Silent) {
            // Two full waits for the answer.
            EXPECT_GE(clock.elapsed(), 2 * RECEIVE_MS - 20);
        }
    }
}

// A refused connect gives code 1 but no time-out entry: only a time-out is blacklisted that way.
TEST_F(ValidateLoopback, RefusedAndUnknownServers) {
    serverAt(closedPort());
    EXPECT_FALSE(channel({direct()}));
    EXPECT_EQ(errorCode, 1);
    EXPECT_TRUE(validator.getTimeoutBlacklist().isEmpty());

    errorCode = -1;
    // testResolver throws UnknownHostException for "nowhere.test"; the log line appears once, so
    // the lookup failure is not retried in channel mode.
    serverAt(1, QStringLiteral("nowhere.test"));
    LogCapture log;
    EXPECT_FALSE(channel({direct()}));
    EXPECT_EQ(errorCode, 1);
    EXPECT_EQ(log.count(QStringLiteral("ProxyValidate::validateConnection1")), 1);
}

// A listening socket whose queue is full drops new connection requests, so they time out.
TEST_F(ValidateLoopback, ConnectTimeOutIsBlacklisted) {
    // A listener with backlog 0. Three non-blocking connects fill its queue without blocking the
    // test, so the validator's connect is dropped and can only time out.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers.push_back(s);
    }
    // The kernel's own count: once the queue holds more than its backlog, new requests are
    // dropped, so the validator's connect can only time out.
    ASSERT_TRUE(eventually([&] { return acceptQueueFull(listener); }));
    // The connect waits CONNECT_MS and gives up: code 1 and a time-out entry for the direct
    // candidate, named by its empty host and port 0.
    serverAt(ntohs(address.sin_port));
    EXPECT_FALSE(channel({direct()}));
    EXPECT_EQ(errorCode, 1);
    EXPECT_EQ(validator.getTimeoutBlacklist(), timeoutEntry("", 0, P::PT_DIRECT));

    // The next validation does not try it again.
    CheckService service;
    // This service would answer, but its zero connection count shows the blacklisted direct
    // candidate was skipped. Clearing the blacklists lets the same candidate pass.
    serverAt(service.port());
    EXPECT_FALSE(channel({direct()}));
    EXPECT_EQ(service.connectionCount(), 0);
    validator.onClearProxyBlacklists();
    EXPECT_TRUE(channel({direct()}));

    for (int s : fillers)
        ::close(s);
    ::close(listener);
}

// A 407 that keeps the connection, with one Proxy-Authenticate value.
std::string refusal(const std::string& authenticate) {
    // Keep-alive and Content-Length 0 let the client send its next request on the same connection,
    // which the scripts' loops over readHead rely on.
    return "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Connection: keep-alive\r\n"
           "Proxy-Authenticate: " +
           authenticate + "\r\nContent-Length: 0\r\n\r\n";
}

// An HTTPS proxy that wants Basic credentials "user"/"secret", then connects to the check service
// itself.
ScriptedProxy::Script basicProxy() {
    // One connection's script: an empty head means the peer closed. Any request without the
    // expected Basic header gets a 407, and the loop waits for the retry on the same connection.
    return [](ScriptedProxy::Connection& c) {
        const std::string expected =
            "Proxy-Authorization: Basic " + QByteArray("user:secret").toBase64().toStdString();
        for (;;) {
            const std::string head = c.readHead();
            if (head.empty())
                return;
            // A plain substring search, so the header can sit anywhere in the head.
            if (head.find(expected) != std::string::npos) {
                c.write("HTTP/1.0 200 Connection established\r\n\r\n");
                // After granting the tunnel, the script itself plays the check service on that
                // connection, so "target.test":4000 is never reached.
                CheckService::serve(c, CheckService::Answer);
                return;
            }
            c.write(refusal("Basic realm=\"r\""));
        }
    };
}

// The first answer is wrong, so the proxy refuses once (one proxyAuthenticationFailed signal) and
// the validator asks again. Both questions come without a domain field and name the proxy's port.
// The accepted credentials end up both in the result and in the caller's candidate.
TEST_F(ValidateLoopback, BasicCredentialsAskedAnsweredAndRefused) {
    ScriptedProxy proxy(basicProxy());
    serverAt(4000, QStringLiteral("target.test"));
    CredentialsAnswerer answerer(validator);
    int refusals = 0;
    QObject::connect(&validator, &ProxyValidate::proxyAuthenticationFailed,
                     [&refusals] { ++refusals; });
    // A wrong password first: refused, asked again.
    answerer.add(QStringLiteral("user"), QStringLiteral("wrong"));
    answerer.add(QStringLiteral("user"), QStringLiteral("secret"));
    const QSharedPointer<ProxyInfo> candidate = httpsProxy(proxy.port());
    EXPECT_TRUE(channel({candidate}));
    EXPECT_EQ(errorCode, 0);
    EXPECT_EQ(refusals, 1);
    ASSERT_EQ(answerer.questions().size(), 2);
    EXPECT_FALSE(answerer.questions().at(0).withDomain);
    EXPECT_EQ(answerer.questions().at(0).port, proxy.port());
    EXPECT_EQ(result->name, QStringLiteral("user"));
    EXPECT_EQ(result->password, QStringLiteral("secret"));
    EXPECT_EQ(candidate->password, QStringLiteral("secret"));

    // Declined: code 4, and the proxy is skipped by the next validation.
    ScriptedProxy again(basicProxy());
    const QSharedPointer<ProxyInfo> other = httpsProxy(again.port());
    errorCode = -1;
    // With no answer left, the validator meets a decline: code 4 ends the validation before
    // direct() is tried, and the proxy is put on the authentication blacklist.
    answerer.decline();
    EXPECT_FALSE(channel({other, direct()}));
    EXPECT_EQ(errorCode, 4);
    EXPECT_EQ(validator.getAuthenticationBlacklist(),
              entry(QStringLiteral("127.0.0.1"), again.port(), P::PT_HTTPS));
    // A fresh ProxyInfo with the same host, port and type gets no new connection, so the blacklist
    // matches on those fields, not on the object.
    const int connections = again.connectionCount();
    EXPECT_FALSE(channel({httpsProxy(again.port())}));
    EXPECT_EQ(again.connectionCount(), connections);
}

// An NTLM proxy: challenge after type 1; with `refuse`, no challenge at all.
ScriptedProxy::Script ntlmProxy(bool refuse, std::string* type3Domain) {
    // Offset 8 of an NTLM message holds its type, 1 for the negotiate message. With `refuse`, that
    // message gets a Basic demand instead of a challenge.
    return [refuse, type3Domain](ScriptedProxy::Connection& c) {
        for (;;) {
            const std::string head = c.readHead();
            if (head.empty())
                return;
            const std::string authorization =
                proxytesting::headerValue(head, "Proxy-Authorization");
            if (authorization.rfind("NTLM ", 0) != 0) {
                c.write(refusal("NTLM"));
                continue;
            }
            const ntlmtesting::Message message = ntlmtesting::fromBase64(authorization.substr(5));
            if (message.size() > 8 && message[8] == 1) {
                c.write(refusal(refuse ? "Basic realm=\"r\""
                                       : "NTLM " +
                                             ntlmtesting::base64(ntlmtesting::challengeMessage())));
                continue;
            }
            if (type3Domain)
                *type3Domain = ntlmtesting::field(message, 28, true) + "\\" +
                               ntlmtesting::field(message, 36, true);
            c.write("HTTP/1.0 200 Connection established\r\n\r\n");
            CheckService::serve(c, CheckService::Answer);
            return;
        }
    };
}

TEST_F(ValidateLoopback, NtlmCredentialsAskedWithTheDomain) {
    std::string account;
    {
        ScriptedProxy proxy(ntlmProxy(false, &account));
        serverAt(4000, QStringLiteral("target.test"));
        CredentialsAnswerer answerer(validator);
        answerer.add(QStringLiteral("alice"), QStringLiteral("pw"), QStringLiteral("CORP"));
        EXPECT_TRUE(channel({httpsProxy(proxy.port())}));
        ASSERT_EQ(answerer.questions().size(), 1);
        EXPECT_TRUE(answerer.questions().at(0).withDomain);
        EXPECT_EQ(result->domain, QStringLiteral("CORP"));
        EXPECT_TRUE(proxy.waitForScripts(proxy.connectionCount(), 2000));
    }
    EXPECT_EQ(account, "CORP\\alice");

    // Declined NTLM: the end, without a blacklist entry or a code.
    ScriptedProxy declined(ntlmProxy(false, nullptr));
    CredentialsAnswerer none(validator);
    none.decline();
    errorCode = -1;
    EXPECT_FALSE(channel({httpsProxy(declined.port()), direct()}));
    EXPECT_EQ(errorCode, -1);
    EXPECT_TRUE(validator.getAuthenticationBlacklist().isEmpty());
}

// After the negotiate message the proxy asks for Basic, which counts as a refusal. The second
// question still carries the domain field, and its answer, the queued decline, gives code 4.
TEST_F(ValidateLoopback, RefusedNtlmIsAskedAgainWithTheDomain) {
    ScriptedProxy proxy(ntlmProxy(true, nullptr));
    serverAt(4000, QStringLiteral("target.test"));
    CredentialsAnswerer answerer(validator);
    answerer.add(QStringLiteral("alice"), QStringLiteral("pw"), QStringLiteral("CORP"));
    answerer.decline();
    int refusals = 0;
    QObject::connect(&validator, &ProxyValidate::proxyAuthenticationFailed,
                     [&refusals] { ++refusals; });
    EXPECT_FALSE(channel({httpsProxy(proxy.port())}));
    EXPECT_EQ(refusals, 1);
    ASSERT_EQ(answerer.questions().size(), 2);
    EXPECT_TRUE(answerer.questions().at(0).withDomain);
    EXPECT_TRUE(answerer.questions().at(1).withDomain);
    EXPECT_EQ(errorCode, 4);
}

// In both cases the proxy sees two connections, one per try, and then the direct candidate passes
// through the check service.
TEST_F(ValidateLoopback, ProxyFailuresAreTriedTwice) {
    struct Case {
        const char* name;
        ScriptedProxy::Script script;
    };
    const Case cases[] = {
        {"proxy refuses the target",
         [](ScriptedProxy::Connection& c) {
             c.readHead();
             c.write("HTTP/1.0 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
         }},
        {"silent proxy", ScriptedProxy::silent()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedProxy proxy(c.script);
        CheckService service;
        serverAt(service.port());
        errorCode = -1;
        EXPECT_TRUE(channel({httpsProxy(proxy.port()), direct()}));
        EXPECT_EQ(proxy.connectionCount(), 2);
        EXPECT_EQ(result->type, P::PT_DIRECT);
    }
}

// The whole way: the manager with its own validator, a stored proxy that no longer answers, and
// the session server's check service reached directly.
TEST_F(ValidateLoopback, ManagerFindsAndRemembersTheWayThatWorks) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("connections.ini"));
    {
        QFile pool(file);
        ASSERT_TRUE(pool.open(QIODevice::WriteOnly));
        pool.write(
            QStringLiteral("type=1;source=0;host=127.0.0.1;port=%1\n").arg(closedPort()).toUtf8());
    }
    CheckService service;
    ProxyManager manager;
    manager.getProxyValidate().setWaitsForTests(CONNECT_MS, RECEIVE_MS);
    manager.initializeProxyConfigurationsPool(dir.path(), QStringLiteral("connections.ini"),
                                              QString(), QString());
    manager.setSessionSwitchingServer(QStringLiteral("127.0.0.1"), service.port(), QString());
    QStringList saved;
    QObject::connect(&manager, &ProxyManager::connectionConfigurationSaved,
                     [&saved](QSharedPointer<ProxyInfo> p) { saved.append(p->pack()); });

    QSharedPointer<ProxyInfo> proxy = QSharedPointer<ProxyInfo>::create();
    ConfigurationsPool::Walk walk = manager.m_configurationsPool.walk();
    ASSERT_TRUE(manager.getLastWorkingConnectionConfiguration(
        proxy, QStringLiteral("http://127.0.0.1:%1").arg(service.port()), false, {}, errorCode,
        true, false, walk));
    EXPECT_EQ(proxy->type, P::PT_DIRECT);
    EXPECT_EQ(errorCode, 0);
    EXPECT_EQ(service.probesReceived(), 1);
    EXPECT_EQ(saved, QStringList({":0"}));
    ASSERT_EQ(manager.m_configurationsPool.size(), 2);
    EXPECT_EQ(manager.m_configurationsPool.item(1)->type, P::PT_HTTPS);

    QFile pool(file);
    ASSERT_TRUE(pool.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pool.readAll().startsWith(
        "type=0;source=0;host=;port=0;username=;password=;domain=;script=\ntype=1;source=0;"));
}

// Web mode (last argument false). Each test gets its own fake web service as the fixture's member;
// without a request of its own, the validator's test request is used.
class WebLoopback : public ValidateLoopback {
protected:
    bool web(const QList<QSharedPointer<ProxyInfo>>& candidates,
             QSharedPointer<SessionRequest> request = {}) {
        return validator.validateConnection(
            candidates, result, request ? request : validator.getTestRequest(), errorCode, false);
    }
    FakeWebService service;
};

// The encoded account name must appear in the posted text: 20 hex digits, four for each letter of
// "alice".
TEST_F(WebLoopback, TestRequestPasses) {
    service.addAccount(QStringLiteral("alice"), QStringLiteral("pw"));
    validator.setWebServiceAddresses(service.url(), service.url());
    validator.setCredentials(Text::encode(QStringLiteral("alice")), QStringLiteral("pw"));
    EXPECT_TRUE(web({direct()}));
    EXPECT_EQ(errorCode, 0);
    EXPECT_EQ(service.postCount(), 1);
    const std::string text = service.requests().back().requestText;
    EXPECT_NE(text.find("reservations"), std::string::npos);
    EXPECT_NE(text.find("0061006C006900630065"), std::string::npos);
}

// A 500 on the primary's post moves the same validation to the mirror, one post each. When both
// fail the key request, the code is 2 and the validation moves to the next candidate.
TEST_F(WebLoopback, BadAnswersSwitchToTheMirror) {
    FakeWebService mirror;
    validator.setWebServiceAddresses(service.url(), mirror.url());
    service.failNext(FakeWebService::Stage::Post, FakeWebService::Fault::Http500);
    EXPECT_TRUE(web({direct()}));
    EXPECT_EQ(service.postCount(), 1);
    EXPECT_EQ(mirror.postCount(), 1);

    // Both answer badly: code 2, two attempts, then the next candidate.
    errorCode = -1;
    service.failNext(FakeWebService::Stage::KeyRequest, FakeWebService::Fault::Http500);
    mirror.failNext(FakeWebService::Stage::KeyRequest, FakeWebService::Fault::Http500);
    EXPECT_FALSE(web({direct()}));
    EXPECT_EQ(errorCode, 2);
    EXPECT_EQ(service.keyRequestCount(), 2);
    EXPECT_EQ(mirror.keyRequestCount(), 2);
}

// A request that carries its own address sets no service addresses here; the key request still
// reaches the service, and the answer is stored in the request's response.
TEST_F(WebLoopback, RequestWithItsOwnAddress) {
    QSharedPointer<SessionRequest> request = QSharedPointer<SessionRequest>::create(
        0, service.url() + QStringLiteral("?cmd=GET_RANDOM_KEY&uid="), 0, false, nullptr);
    EXPECT_TRUE(web({direct()}, request));
    EXPECT_EQ(service.keyRequestCount(), 1);
    EXPECT_GT(request->response.getCount(), 0);
}

// The silent peer is connected to twice before the validation gives up with code 1; the time-out
// is blacklisted against the direct candidate.
TEST_F(WebLoopback, SilentServiceTimesOutOnTheMirror) {
    ScriptedProxy silent(ScriptedProxy::silent());
    const QString address = QStringLiteral("http://127.0.0.1:%1/page").arg(silent.port());
    QSharedPointer<SessionRequest> request =
        QSharedPointer<SessionRequest>::create(0, address, 0, false, nullptr);
    EXPECT_FALSE(web({direct()}, request));
    EXPECT_EQ(silent.connectionCount(), 2);
    EXPECT_EQ(errorCode, 1);
    EXPECT_EQ(validator.getTimeoutBlacklist(), timeoutEntry("", 0, P::PT_DIRECT));
}

// An unknown primary name moves to the mirror. When both are unknown, each address logs one
// failure (two lines) and the code is 1.
TEST_F(WebLoopback, UnknownPrimaryAddressSwitchesToTheMirror) {
    validator.setWebServiceAddresses(QStringLiteral("http://nowhere.test:1/x"), service.url());
    EXPECT_TRUE(web({direct()}));
    EXPECT_EQ(errorCode, 0);
    EXPECT_EQ(service.postCount(), 1);

    errorCode = -1;
    validator.setWebServiceAddresses(QStringLiteral("http://nowhere.test:1/x"),
                                     QStringLiteral("http://nowhere.test:2/x"));
    LogCapture log;
    EXPECT_FALSE(web({direct()}));
    EXPECT_EQ(errorCode, 1);
    EXPECT_EQ(log.count(QStringLiteral("ProxyValidate::validateConnection1")), 2);
}

// A real proxy that wants Basic credentials between the validator and the web service.
TEST_F(WebLoopback, CredentialsForARealProxy) {
    // Needs an installed tinyproxy; otherwise the test is skipped rather than failed.
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startTinyproxy(QStringLiteral("user"), QStringLiteral("secret")))
        << proxy.diagnostics().toStdString();
    validator.setWebServiceAddresses(service.url(), service.url());
    CredentialsAnswerer answerer(validator);
    // The same proxy is tried as HTTPS and as HTTP_WEB, one queued answer each, giving two
    // questions and two posts in all.
    for (P::ProxyType type : {P::PT_HTTPS, P::PT_HTTP_WEB}) {
        SCOPED_TRACE(static_cast<int>(type));
        answerer.add(QStringLiteral("user"), QStringLiteral("secret"));
        const QSharedPointer<ProxyInfo> candidate =
            QSharedPointer<ProxyInfo>::create(type, P::PS_MANUAL, "127.0.0.1", proxy.port(),
                                              QString(), QString(), QString(), QString());
        errorCode = -1;
        EXPECT_TRUE(web({candidate})) << proxy.diagnostics().toStdString();
        EXPECT_EQ(errorCode, 0);
        EXPECT_EQ(result->name, QStringLiteral("user"));
    }
    EXPECT_EQ(answerer.questions().size(), 2);
    EXPECT_EQ(service.postCount(), 2);

    // Declined: the end of the validation, code 4, and the proxy on the authentication blacklist.
    answerer.decline();
    // Differs from the blacklisted proxy only in its last field, yet it is still blocked by host,
    // port and type; the post count stays at 2 because nothing reaches the service.
    const QSharedPointer<ProxyInfo> other =
        QSharedPointer<ProxyInfo>::create(P::PT_HTTPS, P::PS_MANUAL, "127.0.0.1", proxy.port(),
                                          QString(), QString(), QString(), "http://other");
    errorCode = -1;
    EXPECT_FALSE(web({other, direct()}));
    EXPECT_EQ(errorCode, 4);
    EXPECT_EQ(validator.getAuthenticationBlacklist(),
              entry(QStringLiteral("127.0.0.1"), proxy.port(), P::PT_HTTPS));
    EXPECT_EQ(service.postCount(), 2);
}

} // namespace
