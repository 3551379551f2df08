// The validator's decisions, driven by the failures each attempt raises. The attempts are
// scripted here, so every row of the failure handling can be reached, also those that no
// loopback peer can produce (no route to the host, a throw from outside the exception family).
#include "net/proxy/proxyvalidate.h"
#include "tests/net/proxy/validatetesting.h"

#include "tests/support/credentialsanswerer.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

namespace {

using P = ProxyInfo;
using namespace validatetesting;

// One scripted validation and everything it should leave behind: result, code, attempts,
// questions, refusals and the three blacklists.
struct Row {
    const char* name;
    bool channel;
    QList<Step> steps;
    QList<CredentialsAnswerer::Answer> answers;
    bool passed;
    int errorCode; // starts at -1
    // Each attempt as the candidate's name, "#" and the address used: 0 for the primary, 1 for the
    // mirror, as the web rows show.
    QStringList attempts;
    // The questions asked, "d" for one with the domain field, "-" without.
    QString questions;
    int refusals; // proxyAuthenticationFailed() signals
    // Whether each of the three blacklists is non-empty afterwards.
    bool timeoutEntry;
    bool connectionEntry;
    bool authenticationEntry;
};

// Candidates "a" (HTTPS, manual) then "b"; whatever the script leaves for "b" passes.
TEST(ProxyValidateTable, FailureRows) {
    using PC = ProxyClient;
    // Steps are used in order, one per attempt. Example, the last web row: a HostException on a#0
    // switches to the mirror, a#1 fails the same way and is tried again, the third failure moves
    // on, and b#0 passes: a#0, a#1, a#1, b#0.
    const Row rows[] = {
        {"1 unknown host, channel",
         true,
         {raise<UnknownHostException>(), pass},
         {},
         true,
         0,
         {"a#0", "b#0"},
         "",
         0,
         false,
         false,
         false},
        {"1 unknown host, web: mirror, then the next",
         false,
         {raise<UnknownHostException>(), raise<UnknownHostException>(), pass},
         {},
         true,
         0,
         {"a#0", "a#1", "b#0"},
         "",
         0,
         false,
         false,
         false},
        {"1 unknown host, web, both: code 1",
         false,
         {raise<UnknownHostException>(), raise<UnknownHostException>(),
          raise<UnknownHostException>(), raise<UnknownHostException>()},
         {},
         false,
         1,
         {"a#0", "a#1", "b#0", "b#1"},
         "",
         0,
         false,
         false,
         false},
        {"2 no route, manual source: connection blacklist",
         true,
         {raise<NoRouteToHostException>(), raise<NoRouteToHostException>()},
         {},
         false,
         1,
         {"a#0", "b#0"},
         "",
         0,
         false,
         true,
         false},
        {"2 no route, web: mirror first",
         false,
         {raise<NoRouteToHostException>(), raise<NoRouteToHostException>(), pass},
         {},
         true,
         0,
         {"a#0", "a#1", "b#0"},
         "",
         0,
         false,
         false,
         false},
        {"3 bad answer, channel: code 2",
         true,
         {raise<HttpClient::BadResponseException>(),
          raise<HttpClient::AuthenticationRequiredException>()},
         {},
         false,
         2,
         {"a#0", "b#0"},
         "",
         0,
         false,
         false,
         false},
        {"3 bad answer, web: the mirror answers",
         false,
         {raise<HttpClient::BadResponseException>(), pass},
         {},
         true,
         0,
         {"a#0", "a#1"},
         "",
         0,
         false,
         false,
         false},
        {"4 NTLM wanted, answered",
         true,
         {raise<PC::ProxyNTLMAuthenticationRequiredException>(), pass},
         {{"u", "p", "D"}},
         true,
         0,
         {"a#0", "a#0"},
         "d",
         0,
         false,
         false,
         false},
        {"4 NTLM wanted, declined: the end, nothing kept",
         true,
         {raise<PC::ProxyNTLMAuthenticationRequiredException>()},
         {{"", "", ""}},
         false,
         -1,
         {"a#0"},
         "d",
         0,
         false,
         false,
         false},
        {"5 Basic wanted, answered",
         false,
         {raise<PC::ProxyBasicAuthenticationRequiredException>(), pass},
         {{"u", "p", ""}},
         true,
         0,
         {"a#0", "a#0"},
         "-",
         0,
         false,
         false,
         false},
        {"5 Digest wanted, declined: code 4 and blacklisted",
         true,
         {raise<PC::ProxyDigestAuthenticationRequiredException>()},
         {{"", "", ""}},
         false,
         4,
         {"a#0"},
         "-",
         0,
         false,
         false,
         true},
        {"5 unknown scheme wanted, declined",
         true,
         {raise<PC::ProxyUnknownAuthenticationRequiredException>()},
         {},
         false,
         4,
         {"a#0"},
         "-",
         0,
         false,
         false,
         true},
        {"6 Basic refused, asked again",
         true,
         {refused(ProxyAuthorization::BASIC), pass},
         {{"u", "q", ""}},
         true,
         0,
         {"a#0", "a#0"},
         "-",
         1,
         false,
         false,
         false},
        {"6 NTLM refused, asked again with the domain, declined",
         true,
         {refused(ProxyAuthorization::NTLM)},
         {},
         false,
         4,
         {"a#0"},
         "d",
         1,
         false,
         false,
         true},
        {"7 other proxy failure: two attempts",
         true,
         {raise<PC::ProxyException>(), raise<PC::ProxyException>(), pass},
         {},
         true,
         0,
         {"a#0", "a#0", "b#0"},
         "",
         0,
         false,
         false,
         false},
        {"8 failed check exchange: two attempts",
         true,
         {raise<ProxyValidate::ProxyValidateException>(),
          raise<ProxyValidate::ProxyValidateException>(), pass},
         {},
         true,
         0,
         {"a#0", "a#0", "b#0"},
         "",
         0,
         false,
         false,
         false},
        {"9 time-out, channel: time-out blacklist",
         true,
         {raise<TimeoutException>(), raise<ConnectException>()},
         {},
         false,
         1,
         {"a#0", "b#0"},
         "",
         0,
         true,
         false,
         false},
        {"9 refused, web: mirror, then code 1",
         false,
         {raise<ConnectException>(), raise<NoConnectionException>(), pass},
         {},
         true,
         0,
         {"a#0", "a#1", "b#0"},
         "",
         0,
         false,
         false,
         false},
        {"10 other failure, HTTPS: two attempts",
         true,
         {raise<PC::HostException>(), raise<HttpException>(), pass},
         {},
         true,
         0,
         {"a#0", "a#0", "b#0"},
         "",
         0,
         false,
         false,
         false},
        {"10 other failure, web: mirror, then two attempts",
         false,
         {raise<PC::HostException>(), raise<PC::HostException>(), raise<PC::HostException>(), pass},
         {},
         true,
         0,
         {"a#0", "a#1", "a#1", "b#0"},
         "",
         0,
         false,
         false,
         false},
        {"11 no exception of ours: the next candidate",
         true,
         {raiseInt, pass},
         {},
         true,
         0,
         {"a#0", "b#0"},
         "",
         0,
         false,
         false,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new validator per row, so attempts and blacklists never carry over between rows.
        ScriptedValidate validator;
        validator.steps = row.steps;
        CredentialsAnswerer answerer(validator);
        for (const auto& a : row.answers)
            answerer.add(a.user, a.password, a.domain);
        int refusals = 0;
        // Counts the refusals that the rows' refused() steps cause.
        QObject::connect(&validator, &ProxyValidate::proxyAuthenticationFailed,
                         [&refusals] { ++refusals; });
        QSharedPointer<ProxyInfo> result = QSharedPointer<ProxyInfo>::create();
        int errorCode = -1;
        const QSharedPointer<ProxyInfo> a = candidate(QStringLiteral("a"));
        const QSharedPointer<ProxyInfo> b = candidate(QStringLiteral("b"));
        EXPECT_EQ(validator.validateConnection({a, b}, result, validator.getTestRequest(),
                                               errorCode, row.channel),
                  row.passed);
        EXPECT_EQ(errorCode, row.errorCode);
        EXPECT_EQ(validator.attempts, row.attempts);
        QString questions;
        for (const auto& q : answerer.questions())
            questions += q.withDomain ? QStringLiteral("d") : QStringLiteral("-");
        EXPECT_EQ(questions, row.questions);
        EXPECT_EQ(refusals, row.refusals);
        EXPECT_EQ(!validator.getTimeoutBlacklist().isEmpty(), row.timeoutEntry);
        EXPECT_EQ(!validator.getConnectionBlacklist().isEmpty(), row.connectionEntry);
        EXPECT_EQ(!validator.getAuthenticationBlacklist().isEmpty(), row.authenticationEntry);
        // An entry names the candidate that failed last; the one before went at its lookups.
        const QString last = validator.attempts.last().left(1);
        if (row.connectionEntry) {
            EXPECT_EQ(validator.getConnectionBlacklist(), entry(last, 8080, P::PT_HTTPS));
        }
        if (row.authenticationEntry) {
            EXPECT_EQ(validator.getAuthenticationBlacklist(), entry(last, 8080, P::PT_HTTPS));
        }
        // The winner is the candidate of the last attempt; the result must be a full, non-null
        // copy of it.
        if (row.passed) {
            // A full copy of what passed, credentials included.
            const QSharedPointer<ProxyInfo> winner =
                validator.attempts.last().startsWith('a') ? a : b;
            EXPECT_TRUE(result->isEqual(winner));
            EXPECT_FALSE(result->isNull);
        }
    }
}

// For SOCKS, a HostException is blacklisted on the first try and not retried, so "b" comes next.
TEST(ProxyValidateTable, SocksFailuresOutsideTheProxyKindsBlacklistAtOnce) {
    for (P::ProxyType type : {P::PT_SOCKS4, P::PT_SOCKS5}) {
        ScriptedValidate validator;
        validator.steps = {raise<ProxyClient::HostException>(), pass};
        QSharedPointer<ProxyInfo> result = QSharedPointer<ProxyInfo>::create();
        int errorCode = -1;
        EXPECT_TRUE(validator.validateConnection({candidate("s", type, 1080), candidate("b")},
                                                 result, validator.getTestRequest(), errorCode,
                                                 true));
        EXPECT_EQ(validator.attempts, QStringList({"s#0", "b#0"}));
        // The entry went when "b" passed its lookups; it was there until then.
        EXPECT_TRUE(validator.getConnectionBlacklist().isEmpty());
    }
    // Without a later candidate the entry stays.
    ScriptedValidate validator;
    // With no later candidate the entry stays, and errorCode keeps its -1.
    validator.steps = {raise<ProxyClient::HostException>()};
    QSharedPointer<ProxyInfo> result = QSharedPointer<ProxyInfo>::create();
    int errorCode = -1;
    EXPECT_FALSE(validator.validateConnection({candidate("s", P::PT_SOCKS5, 1080)}, result,
                                              validator.getTestRequest(), errorCode, true));
    EXPECT_EQ(validator.getConnectionBlacklist(), entry("s", 1080, P::PT_SOCKS5));
    EXPECT_EQ(errorCode, -1);
}

// The same no-route failure that blacklists a manual source (row 2) leaves an automatic one off
// the list, still with code 1.
TEST(ProxyValidateTable, NoRouteFromAnAutomaticSourceIsNotBlacklisted) {
    ScriptedValidate validator;
    validator.steps = {raise<NoRouteToHostException>()};
    QSharedPointer<ProxyInfo> result = QSharedPointer<ProxyInfo>::create();
    int errorCode = -1;
    EXPECT_FALSE(validator.validateConnection({candidate("a", P::PT_HTTPS, 8080, P::PS_AUTO)},
                                              result, validator.getTestRequest(), errorCode, true));
    EXPECT_EQ(errorCode, 1);
    EXPECT_TRUE(validator.getConnectionBlacklist().isEmpty());
}

// Credentials answers do not count as tries: the proxy may ask as long as the user answers.
TEST(ProxyValidateTable, AnsweredQuestionsDoNotUseUpTheTries) {
    using PC = ProxyClient;
    // Five attempts on one candidate. The ProxyException uses up one try, and a Basic demand, a
    // refused Basic and a refused Digest each bring a question. The pass then comes on the fifth
    // attempt, after three questions.
    ScriptedValidate validator;
    validator.steps = {
        raise<PC::ProxyException>(), raise<PC::ProxyBasicAuthenticationRequiredException>(),
        refused(ProxyAuthorization::BASIC), refused(ProxyAuthorization::DIGEST), pass};
    CredentialsAnswerer answerer(validator);
    for (int i = 0; i < 3; ++i)
        answerer.add(QStringLiteral("user%1").arg(i), QStringLiteral("pw"));
    QSharedPointer<ProxyInfo> result = QSharedPointer<ProxyInfo>::create();
    int errorCode = -1;
    const QSharedPointer<ProxyInfo> a = candidate("a");
    EXPECT_TRUE(
        validator.validateConnection({a}, result, validator.getTestRequest(), errorCode, true));
    EXPECT_EQ(validator.attempts.size(), 5);
    EXPECT_EQ(answerer.questions().size(), 3);
    // The last answer is in the caller's candidate and in the result.
    EXPECT_EQ(a->name, QStringLiteral("user2"));
    EXPECT_EQ(result->name, QStringLiteral("user2"));
    EXPECT_EQ(result->password, QStringLiteral("pw"));
}

// A decline after the first attempt stops the validation, so "b" is never tried.
TEST(ProxyValidateTable, DecliningEndsTheWholeValidation) {
    ScriptedValidate validator;
    validator.steps = {raise<ProxyClient::ProxyBasicAuthenticationRequiredException>(), pass};
    CredentialsAnswerer answerer(validator);
    answerer.decline();
    QSharedPointer<ProxyInfo> result = QSharedPointer<ProxyInfo>::create();
    int errorCode = -1;
    EXPECT_FALSE(validator.validateConnection({candidate("a"), candidate("b")}, result,
                                              validator.getTestRequest(), errorCode, true));
    EXPECT_EQ(validator.attempts, QStringList({"a#0"}));

    // Nobody to ask: the same as declining.
    ScriptedValidate alone;
    // No answerer is connected to this validator, and the outcome is the same as a decline: code
    // 4.
    alone.steps = {raise<ProxyClient::ProxyBasicAuthenticationRequiredException>()};
    EXPECT_FALSE(alone.validateConnection({candidate("a"), candidate("b")}, result,
                                          alone.getTestRequest(), errorCode, true));
    EXPECT_EQ(errorCode, 4);
}

} // namespace
