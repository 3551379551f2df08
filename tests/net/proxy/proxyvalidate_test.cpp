/*
 * Tests ProxyValidate through ScriptedValidate, whose `steps` list scripts the outcome of each
 * connection attempt (pass or a raised exception) and whose `attempts` list records each try with
 * entries such as "a#0". The `run` helper sends a candidate list, a result and the test request
 * into validateConnection, in channel mode (true) or web mode (false). The tests cover empty and
 * null inputs, duplicate removal, web-mode skipping, and the time-out, connection and
 * authentication blacklists with their clearing. They also cover credential prompting through
 * CredentialsAnswerer, with LogCapture checking that passwords never reach the log, and the body
 * of the test request.
 */
#include "net/proxy/proxyvalidate.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tests/net/proxy/validatetesting.h"

#include "tests/support/credentialsanswerer.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

namespace {

using P = ProxyInfo;
using namespace validatetesting;

// Default result for `run`: a new default-constructed ProxyInfo, so tests that never inspect the
// result need not build one.
QSharedPointer<ProxyInfo> fresh() {
    return QSharedPointer<ProxyInfo>::create();
}

// Runs one validation of `candidates` with the steps given; false/true as it returns.
bool run(ScriptedValidate& v, const QList<QSharedPointer<ProxyInfo>>& candidates, bool channel,
         int& errorCode, QSharedPointer<ProxyInfo> result = fresh()) {
    // The request is always v.getTestRequest(), so the non-null request precondition holds;
    // `channel` picks channel mode (true) or web mode (false).
    return v.validateConnection(candidates, result, v.getTestRequest(), errorCode, channel);
}

TEST(ProxyValidate, NothingToTryChangesNothing) {
    ScriptedValidate v;
    QSharedPointer<ProxyInfo> result = candidate("kept");
    int errorCode = 7;
    // An empty candidate list returns false before anything else: errorCode keeps 7 and the result
    // keeps host "kept".
    EXPECT_FALSE(run(v, {}, true, errorCode, result));
    EXPECT_EQ(errorCode, 7);
    EXPECT_EQ(result->host, QStringLiteral("kept"));

    // Without a test request or a result nothing is tried, in either mode.
    for (bool channel : {false, true}) {
        // An empty request stops validation before any candidate is tried.
        EXPECT_FALSE(v.validateConnection({candidate("a")}, result, {}, errorCode, channel));
        // A null result stops validation the same way.
        EXPECT_FALSE(
            v.validateConnection({candidate("a")}, {}, v.getTestRequest(), errorCode, channel));
    }
    // None of the four early returns above reached a connection attempt.
    EXPECT_TRUE(v.attempts.isEmpty());

    // A null candidate ends the validation.
    v.steps = {pass};
    // A null first candidate ends validation before "a" is tried, even though a passing step is
    // queued.
    EXPECT_FALSE(run(v, {QSharedPointer<ProxyInfo>(), candidate("a")}, true, errorCode));
    EXPECT_TRUE(v.attempts.isEmpty());
}

TEST(ProxyValidate, AFailedValidationLeavesTheLastAttemptInTheResult) {
    ScriptedValidate v;
    // Each ConnectException step is used up by one attempt, so both candidates fail.
    v.steps = {raise<ConnectException>(), raise<ConnectException>()};
    QSharedPointer<ProxyInfo> result = QSharedPointer<ProxyInfo>::create(
        P::PT_AUTO, P::PS_SCRIPT, "old", 1, "user", "pw", "D", "http://s");
    int errorCode = -1;
    EXPECT_FALSE(
        run(v, {candidate("a"), candidate("b", P::PT_SOCKS4, 1080)}, true, errorCode, result));
    EXPECT_EQ(result->type, P::PT_SOCKS4);
    EXPECT_EQ(result->host, QStringLiteral("b"));
    EXPECT_EQ(result->port, 1080);
    EXPECT_EQ(result->source, P::PS_SCRIPT);
    EXPECT_EQ(result->name, QStringLiteral("user"));
    EXPECT_EQ(result->script, QStringLiteral("http://s"));
}

TEST(ProxyValidate, DuplicatesGoOneAtATime) {
    QList<QSharedPointer<ProxyInfo>> three{candidate("a"), candidate("a"), candidate("a")};
    // Three equal entries shrink to two, so one call does not collapse every copy.
    ProxyValidate::infoListRemoveDuplicates(three);
    EXPECT_EQ(three.size(), 2);

    const QSharedPointer<ProxyInfo> a = candidate("a");
    const QSharedPointer<ProxyInfo> b = candidate("b");
    QList<QSharedPointer<ProxyInfo>> alternating{a, b, candidate("a"), candidate("b")};
    // For a, b, a, b the later copies go and the first a and b keep their order and identity.
    ProxyValidate::infoListRemoveDuplicates(alternating);
    ASSERT_EQ(alternating.size(), 2);
    EXPECT_EQ(alternating.at(0), a);
    EXPECT_EQ(alternating.at(1), b);

    // The validation tries each once; the caller's list is not touched.
    ScriptedValidate v;
    QList<QSharedPointer<ProxyInfo>> mine{a, candidate("a"), b};
    int errorCode = -1;
    // No steps are scripted here, so every attempt fails and run returns false.
    EXPECT_FALSE(run(v, mine, true, errorCode));
    // There are two entries each for a and b and none for the removed copy of a. `mine` still
    // holds 3, so validation works on its own copy of the list.
    EXPECT_EQ(v.attempts, QStringList({"a#0", "a#0", "b#0", "b#0"}));
    EXPECT_EQ(mine.size(), 3);
}

// In web mode a proxy without a host or port cannot carry a request; the channel check tries it.
TEST(ProxyValidate, WebModeSkipsProxiesWithoutAddress) {
    // Each entry lacks a usable address: either the port is 0 or the host is empty.
    const QList<QSharedPointer<ProxyInfo>> unusable{
        candidate("h", P::PT_HTTPS, 0),  candidate("", P::PT_SOCKS4, 1080),
        candidate("h", P::PT_SOCKS5, 0), candidate("", P::PT_HTTP_WEB, 80),
        candidate("h", P::PT_AUTO, 0),
    };
    for (const QSharedPointer<ProxyInfo>& c : unusable) {
        ScriptedValidate web;
        int errorCode = -1;
        // A stale connection entry shows that the lookups still ran.
        web.steps = {raise<ProxyClient::HostException>(), raise<ProxyClient::HostException>(),
                     pass};
        int ignored = -1;
        run(web, {candidate("s", P::PT_SOCKS5, 1)}, true, ignored);
        ASSERT_FALSE(web.getConnectionBlacklist().isEmpty());
        web.attempts.clear();
        // In web mode the unusable candidate returns false with no attempt, yet the blacklist is
        // emptied, so the blacklist lookups ran before the address check.
        EXPECT_FALSE(run(web, {c}, false, errorCode));
        EXPECT_TRUE(web.attempts.isEmpty());
        EXPECT_TRUE(web.getConnectionBlacklist().isEmpty());

        ScriptedValidate channel;
        channel.steps = {pass};
        // In channel mode the same candidate is tried once and passes.
        EXPECT_TRUE(run(channel, {c}, true, errorCode));
        EXPECT_EQ(channel.attempts.size(), 1);
    }
    // The direct connection and the tunnel need no address of their own.
    for (P::ProxyType type : {P::PT_DIRECT, P::PT_HTTP_TUNNEL}) {
        ScriptedValidate web;
        web.steps = {pass};
        int errorCode = -1;
        // An empty host and port 0 are accepted for these two types; success sets errorCode to 0.
        EXPECT_TRUE(run(web, {candidate("", type, 0, P::PS_AUTO)}, false, errorCode));
        EXPECT_EQ(errorCode, 0);
    }
}

TEST(ProxyValidate, TimeOutBlacklistKeys) {
    ScriptedValidate v;
    int errorCode = -1;
    // A channel-mode time-out of a direct connection: "empty", port and type characters.
    v.steps = {raise<TimeoutException>()};
    // A time-out with an empty host puts a key built from host, port 0 and the PT_DIRECT type into
    // the blacklist; timeoutEntry builds the expected key.
    EXPECT_FALSE(run(v, {candidate("", P::PT_DIRECT, 0, P::PS_AUTO)}, true, errorCode));
    EXPECT_EQ(v.getTimeoutBlacklist(), timeoutEntry("", 0, P::PT_DIRECT));
    // Appended after what is there.
    v.steps = {raise<TimeoutException>()};
    EXPECT_FALSE(run(v, {candidate("xproxy", P::PT_HTTPS, 3128)}, true, errorCode));
    EXPECT_EQ(v.getTimeoutBlacklist(),
              timeoutEntry("", 0, P::PT_DIRECT) + timeoutEntry("xproxy", 3128, P::PT_HTTPS));

    // One blacklist lookup case: the candidate, its mode, and whether it should be skipped without
    // an attempt.
    struct Lookup {
        const char* name;
        QSharedPointer<ProxyInfo> c;
        bool channel;
        bool skipped;
    };
    // Against the entries "" 0 DIRECT and "xproxy" 3128 HTTPS: the tunnel type is tried in channel
    // mode but skipped in web mode. "proxy":3128 is skipped because its host ends "xproxy" at the
    // same port, and "xproxy":3129 is tried.
    const Lookup lookups[] = {
        {"same, channel", candidate("", P::PT_DIRECT, 0, P::PS_AUTO), true, true},
        {"other type, channel", candidate("", P::PT_HTTP_TUNNEL, 0, P::PS_AUTO), true, false},
        {"other type, web: the key has no type", candidate("", P::PT_HTTP_TUNNEL, 0, P::PS_AUTO),
         false, true},
        {"a host that ends another's, same port", candidate("proxy", P::PT_HTTPS, 3128), true,
         true},
        {"same host, other port", candidate("xproxy", P::PT_HTTPS, 3129), true, false},
    };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(l.name);
        v.attempts.clear();
        v.steps = {pass};
        // A skipped candidate makes run return false with no attempt; a tried one passes on its
        // scripted step.
        EXPECT_NE(run(v, {l.c}, l.channel, errorCode), l.skipped);
        EXPECT_EQ(v.attempts.isEmpty(), l.skipped);
    }

    // A time-out in web mode counts on the mirror only.
    ScriptedValidate web;
    // In web mode a time-out is retried once (h#0, then h#1) before the single blacklist entry is
    // written.
    web.steps = {raise<TimeoutException>(), raise<TimeoutException>()};
    EXPECT_FALSE(run(web, {candidate("h", P::PT_SOCKS5, 1)}, false, errorCode));
    EXPECT_EQ(web.attempts, QStringList({"h#0", "h#1"}));
    EXPECT_EQ(web.getTimeoutBlacklist(), timeoutEntry("h", 1, P::PT_SOCKS5));
    // ...and then skips that proxy whatever its kind.
    web.attempts.clear();
    // The web-mode key ignores type, so "h":1 as HTTPS matches the SOCKS5 entry and is not tried.
    EXPECT_FALSE(run(web, {candidate("h", P::PT_HTTPS, 1)}, false, errorCode));
    EXPECT_TRUE(web.attempts.isEmpty());

    // Only the full clearing empties it.
    web.onClearProxyBlacklists(false);
    EXPECT_FALSE(web.getTimeoutBlacklist().isEmpty());
    web.onClearProxyBlacklists();
    EXPECT_TRUE(web.getTimeoutBlacklist().isEmpty());
}

TEST(ProxyValidate, AuthenticationBlacklistLastsUntilAnotherCandidateIsLookedAt) {
    ScriptedValidate v;
    CredentialsAnswerer answerer(v);
    int errorCode = -1;
    v.steps = {raise<ProxyClient::ProxyBasicAuthenticationRequiredException>()};
    // A proxy that requires basic authentication sets errorCode 4 and adds "p":8080 HTTPS to the
    // authentication blacklist.
    EXPECT_FALSE(run(v, {candidate("p", P::PT_HTTPS, 8080)}, true, errorCode));
    EXPECT_EQ(errorCode, 4);
    EXPECT_EQ(v.getAuthenticationBlacklist(), entry("p", 8080, P::PT_HTTPS));

    // Skipped as HTTPS; the next candidate's lookups empty the blacklist.
    v.attempts.clear();
    v.steps = {pass};
    // "p" is skipped and "q" is tried and passes; looking at "q" emptied the authentication
    // blacklist.
    EXPECT_TRUE(run(v, {candidate("p", P::PT_HTTPS, 8080), candidate("q")}, true, errorCode));
    EXPECT_EQ(v.attempts, QStringList({"q#0"}));
    EXPECT_TRUE(v.getAuthenticationBlacklist().isEmpty());

    // Only HTTPS and SOCKS5 candidates are looked up at all.
    v.steps = {raise<ProxyClient::ProxyBasicAuthenticationRequiredException>()};
    // An HTTP_WEB proxy still gets an entry after the failure.
    EXPECT_FALSE(run(v, {candidate("p", P::PT_HTTP_WEB, 8080)}, true, errorCode));
    ASSERT_FALSE(v.getAuthenticationBlacklist().isEmpty());
    v.attempts.clear();
    v.steps = {pass};
    // However, HTTP_WEB is not checked against that list, so the same proxy is tried again and
    // passes.
    EXPECT_TRUE(run(v, {candidate("p", P::PT_HTTP_WEB, 8080)}, true, errorCode));
    EXPECT_EQ(v.attempts.size(), 1);

    // The slot empties both single-entry lists and says so.
    v.steps = {raise<ProxyClient::ProxyBasicAuthenticationRequiredException>()};
    // SOCKS5 failures land in the authentication blacklist as well.
    run(v, {candidate("p", P::PT_SOCKS5, 1)}, true, errorCode);
    ASSERT_FALSE(v.getAuthenticationBlacklist().isEmpty());
    LogCapture log;
    // Clearing with false empties the authentication list and logs "0"; the default call logs "1".
    v.onClearProxyBlacklists(false);
    EXPECT_TRUE(v.getAuthenticationBlacklist().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyValidate::onClearProxyBlacklists() 0")));
    v.onClearProxyBlacklists();
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyValidate::onClearProxyBlacklists() 1")));
}

TEST(ProxyValidate, CredentialsRoundTripAndStayOutOfTheLog) {
    ProxyValidate v;
    QSharedPointer<ProxyInfo> c = QSharedPointer<ProxyInfo>::create(
        P::PT_HTTPS, P::PS_MANUAL, "p", 8080, "old", "oldpw", "OLD", QString());
    // Nobody answers: empty texts, not answered.
    EXPECT_FALSE(v.askProxyAuthenticationInfo(c, true));
    EXPECT_TRUE(c->name.isEmpty() && c->password.isEmpty() && c->domain.isEmpty());

    CredentialsAnswerer answerer(v);
    const QString user = QStringLiteral("J\u00fcrgen");
    const QString password = QStringLiteral("p\u00e4ss\u20ac");
    // Three answers are queued and used one per call, in this order.
    answerer.add(user, password, QStringLiteral("D\u00d6M"));
    answerer.add(user, QString());
    answerer.add(QString(1000, QLatin1Char('u')), QStringLiteral("x"));
    LogCapture log;
    // The first answer with the domain requested fills all three fields and sets requiresDomain.
    ASSERT_TRUE(v.askProxyAuthenticationInfo(c, true));
    EXPECT_EQ(c->name, user);
    EXPECT_EQ(c->password, password);
    EXPECT_EQ(c->domain, QStringLiteral("D\u00d6M"));
    EXPECT_TRUE(c->requiresDomain);
    const auto questions = answerer.questions();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].host, QStringLiteral("p"));
    EXPECT_EQ(questions[0].port, 8080);
    EXPECT_EQ(questions[0].type, P::PT_HTTPS);
    EXPECT_TRUE(questions[0].withDomain);
    // The log line shows user and domain, but the password appears only as PASSWORD_MASK.
    EXPECT_TRUE(
        log.contains(QStringLiteral("User supplied authentication: [J\u00fcrgen:%1/D\u00d6M]")
                         .arg(QLatin1String(ProxyValidate::PASSWORD_MASK))));

    // Without the domain field the domain stays empty; an empty password shows as "-".
    ASSERT_TRUE(v.askProxyAuthenticationInfo(c, false));
    EXPECT_TRUE(c->domain.isEmpty());
    EXPECT_FALSE(c->requiresDomain);
    EXPECT_TRUE(log.contains(QStringLiteral("User supplied authentication: [J\u00fcrgen:-/]")));
    EXPECT_FALSE(answerer.questions().last().withDomain);

    // An answer longer than the buffer is cut at its size.
    ASSERT_TRUE(v.askProxyAuthenticationInfo(c, false));
    EXPECT_EQ(c->name.size(), ProxyValidate::CREDENTIAL_SIZE);

    // No captured log line contains the password in clear text.
    for (const QString& line : log.messages())
        EXPECT_FALSE(line.contains(password)) << line.toStdString();
    // The mask does not depend on password length (1 character or 10 give the same); only an empty
    // password gives "-".
    EXPECT_EQ(ProxyValidate::passwordMask(QStringLiteral("12345")),
              QLatin1String(ProxyValidate::PASSWORD_MASK));
    EXPECT_EQ(ProxyValidate::passwordMask(QStringLiteral("1")),
              ProxyValidate::passwordMask(QStringLiteral("1234567890")));
    EXPECT_EQ(ProxyValidate::passwordMask(QString()), QStringLiteral("-"));
}

TEST(ProxyValidate, TestRequestAsksForTheReservationsList) {
    ProxyValidate v;
    // setCredentials runs before getTestRequest so that the uid field has a user to carry.
    v.setCredentials(Text::encode(QStringLiteral("alice")), QStringLiteral("pw"));
    const QSharedPointer<SessionRequest> request = v.getTestRequest();
    ASSERT_TRUE(request);
    // The request has no URL, no response bytes and kind 0; everything it asks for is in the XML
    // body.
    EXPECT_TRUE(request->url.isEmpty());
    EXPECT_EQ(request->response.getCount(), 0);
    EXPECT_EQ(request->kind, 0);
    XMLItem parsed;
    // The raw body bytes are copied with their count into a std::string, so parse gets
    // NUL-terminated text.
    const std::string body(reinterpret_cast<const char*>(request->body.items),
                           static_cast<size_t>(request->body.getCount()));
    ASSERT_TRUE(parsed.parse(body.c_str()));
    EXPECT_STREQ(parsed.name.c_str(), "xml");
    ASSERT_EQ(parsed.subItems.getCount(), 3);
    EXPECT_STREQ(parsed.subItems[0]->name.c_str(), "cmd");
    EXPECT_STREQ(parsed.subItems[0]->value.c_str(), "reservations");
    EXPECT_STREQ(parsed.subItems[1]->name.c_str(), "rcmd");
    EXPECT_STREQ(parsed.subItems[1]->value.c_str(), "list");
    EXPECT_STREQ(parsed.subItems[2]->name.c_str(), "uid");
    // The uid carries the user name passed to setCredentials, in its Text::encode form.
    EXPECT_STREQ(parsed.subItems[2]->value.c_str(), "0061006C006900630065");
}

TEST(ProxyValidate, EachAttemptIsLogged) {
    ScriptedValidate v;
    // A ProxyException and then a pass give two attempts on the same proxy, logged with tryNum 0
    // and then 1.
    v.steps = {raise<ProxyClient::ProxyException>(), pass};
    LogCapture log;
    int errorCode = -1;
    EXPECT_TRUE(run(v, {candidate("h", P::PT_SOCKS5, 1080)}, true, errorCode));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "ProxyValidate::processChannel: webDbId=0; req=---; tryNum=0; proxy=h:1080; 3:3")));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "ProxyValidate::processChannel: webDbId=0; req=---; tryNum=1; proxy=h:1080; 3:3")));
    // The failed attempt is also logged under validateConnection6, with the exception name.
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyValidate::validateConnection6: ProxyException")));
}

} // namespace
