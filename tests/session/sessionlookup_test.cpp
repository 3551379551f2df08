// The server lookup's requests, its reading of the reply and its walk over web-service URLs and
// stored configurations, with every exchange scripted by a test session.
#include "tests/session/sessiontesting.h"

#include "net/http/httpclient.h"
#include "net/proxy/proxyauthorization.h"
#include "net/proxy/proxyclient.h"
#include "runtime/text.h"
#include "tests/support/logcapture.h"
#include "tests/support/recordingvalidator.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace {

// One scripted exchange: fills the reply or throws.
using Exchange = std::function<void(XMLItem& reply)>;

// Appends a new child item carrying `name` and `value` to `parent`; every scripted reply in these
// tests is assembled from such leaves.
void leaf(XMLItem& parent, const char* name, const char* value) {
    parent.subItems.append(new XMLItem(name, value));
}

// A success reply naming `host`:`port`.
Exchange success(const char* host = "10.0.0.7", const char* port = "5555",
                 std::function<void(XMLItem&)> more = {}) {
    // Captures host, port and `more` by copy, so the returned exchange stays usable after
    // success() has returned and can be queued for later. Replies of this shape, with err_code
    // "-1" and a server_info element, are the ones the tests expect to end the lookup with an
    // empty outcome; session_id "321" is the id that SuccessReplyFillsTheSession and
    // RepliesThatEndTheLookup look for.
    return [=](XMLItem& reply) {
        leaf(reply, "err_code", "-1");
        leaf(reply, "session_id", "321");
        // Host and port sit under a nested server_info element; passing "" as host or "0" as port
        // gives the incomplete replies that RepliesThatEndTheLookup expects to cancel.
        auto* info = new XMLItem("server_info");
        leaf(*info, "host", host);
        leaf(*info, "port", port);
        reply.subItems.append(info);
        // The extra leaves come after the standard ones, so err_code stays at index 0 and
        // session_id at index 1, which SessionIdZeroKeepsTheSessionId indexes directly.
        if (more)
            more(reply);
    };
}

// An exchange that fills nothing and throws a default-constructed E, standing for an attempt that
// failed in that way.
template <typename E> Exchange failing() {
    return [](XMLItem&) { throw E(); };
}

// A session whose web-service exchanges are played from a script and recorded.
class ScriptedLookup : public SessionCommunicator {
public:
    // One record per postWebRequest call: the URL current at that moment, the transport keys, the
    // configuration used, and the request's child names in order, so tests can check both element
    // order and values.
    struct Post {
        QString url;
        QString uid;
        QString password;
        ProxyInfo proxy;
        std::vector<std::string> names;
        XMLItem request;
        // Returns the named child's value as a std::string, so expectations compare directly
        // against string literals.
        std::string field(const char* name) const { return request.getSubItem(name).value.c_str(); }
    };

    using SessionCommunicator::clearCreatedSession;
    using SessionCommunicator::prepareServerAddress;

    // Consumed front to back, one entry per post; `posts` receives a record for every post,
    // including those that fail.
    std::deque<Exchange> script;
    std::vector<Post> posts;

protected:
    // Replaces the real web exchange: the request is recorded first and the script consulted
    // afterwards, so failed attempts are counted in `posts` too.
    void postWebRequest(const QString& uid, const QString& password,
                        QSharedPointer<ProxyInfo> proxy, const XMLItem& request,
                        XMLItem& reply) override {
        Post post;
        post.url = currentServerUrl;
        post.uid = uid;
        post.password = password;
        // Dereferences `proxy`, so it is only reached with a configuration present;
        // ClearSessionWithdrawsTheCreatedSession shows a null configuration produces no post.
        post.proxy.copyInfo(*proxy);
        for (int i = 0; i < request.subItems.getCount(); ++i)
            post.names.emplace_back(request.subItems[i]->name.c_str());
        post.request = request;
        posts.push_back(post);
        // Running out of script acts as a failed exchange; ClearSessionWithdrawsTheCreatedSession
        // depends on this for its FAILED log line.
        if (script.empty())
            throw IOException();
        // The exchange is popped before it runs, so one that throws is still used up and the next
        // attempt gets the following entry.
        Exchange next = script.front();
        script.pop_front();
        next(reply);
    }
};

// Builds a stored configuration with PS_AUTO; a password is set only when a user is given, which
// lets tests confirm that log lines never contain it.
ProxyInfo stored(ProxyInfo::ProxyType type, const QString& host, quint16 port,
                 const QString& user = QString(), const QString& domain = QString()) {
    return ProxyInfo(type, ProxyInfo::PS_AUTO, host, port, user,
                     user.isEmpty() ? QString() : QStringLiteral("secret"), domain, QString());
}

// Each test gets a fresh session with two server URLs, a counting validator hooked into the proxy
// manager, a recording listener and a log capture.
class SessionLookupTest : public ::testing::Test {
protected:
    // Primary is added before mirror, so every walk begins at primary; the pool starts with one
    // direct configuration, which tests that need other configurations clear first.
    SessionLookupTest() {
        ProxyManager::Instance()->setValidatorForTests(&validator);
        // Validations succeed while the running count stays below workingValidations. The count is
        // atomic because the lookup runs on its own thread: 0 makes every validation fail, 2 lets
        // exactly the first two pass.
        validator.works = [this](const ProxyInfo&) { return validations++ < workingValidations; };
        session.setEventListener(&listener);
        session.applicationId = "Pandello+ 5.3.0 MAC [261212]";
        session.setScreenSizeProvider([] { return QSize(1280, 800); });
        session.addServerUrl(QStringLiteral("http://primary.test/service.aspx"));
        session.addServerUrl(QStringLiteral("http://mirror.test/service.aspx"));
        pool.store(stored(ProxyInfo::PT_DIRECT, QString(), 0));
    }
    // Detaches the validator from the proxy-manager singleton so it keeps no pointer to a member
    // of a destroyed fixture.
    ~SessionLookupTest() override { ProxyManager::Instance()->setValidatorForTests(nullptr); }

    // The default key contains dashes; CreateSendsTheTwelveElementsInOrder shows they are dropped
    // before the key is written. The screen name is assigned after createSession, and that
    // assigned value is what the request's screen_name carries.
    void create(const QString& key = QStringLiteral("123-456-789")) {
        session.createSession(QStringLiteral("anna"), QStringLiteral("pass"), key,
                              QStringLiteral("pw"), false, false);
        session.screenName = QStringLiteral("Anna");
    }
    // With no password given by default, a reply that marks the session as protected makes the
    // lookup ask the listener for one.
    void join(const QString& password = QString()) {
        session.joinSession(QStringLiteral("viewer"), QStringLiteral("123456789"), password,
                            QStringLiteral("Bo"), false);
    }
    // Runs the lookup on a thread of its own (the test's thread is the application's main
    // thread, which the proxy manager serves differently); the sender of what left it, or "".
    QString lookup(int retry = 0, QSharedPointer<ProxyInfo> proxy = directConfiguration()) {
        // Remains empty when prepareServerAddress returns normally; otherwise it holds the thrown
        // Exception's sender, which these tests compare with exception class names, or "unknown"
        // for anything else.
        QString outcome;
        std::thread worker([&] {
            try {
                session.prepareServerAddress(proxy, retry);
            } catch (Exception& e) {
                outcome = e.getErrorSender();
            } catch (...) {
                outcome = QStringLiteral("unknown");
            }
        });
        // Joining before the return means the outcome, session and recorded posts are no longer
        // touched by the worker when the test reads them.
        worker.join();
        return outcome;
    }

    // Configurations stored here are the ones tests discard by clearing
    // ProxyManager::Instance()->m_configurationsPool before storing their own.
    ProxyPoolFolder pool;
    RecordingValidator validator;
    std::atomic<int> validations{0};
    // High enough that no single test runs out of working validations unless it lowers this value.
    int workingValidations = 1000;
    RecordingListener listener;
    // Declared after the listener, so it is destroyed first and never outlives the listener it
    // reports to.
    ScriptedLookup session;
    // Collects log output for contains() and count() checks.
    LogCapture log;
};

std::vector<std::string> names(std::initializer_list<const char*> list) {
    return std::vector<std::string>(list.begin(), list.end());
}

// A lone success exchange: exactly one post goes to the primary URL, and the listener sees only
// the completion notice.
TEST_F(SessionLookupTest, CreateSendsTheTwelveElementsInOrder) {
    create();
    session.script.push_back(success());
    ASSERT_EQ(lookup(), "");
    ASSERT_EQ(session.posts.size(), 1u);
    const auto& post = session.posts[0];
    EXPECT_EQ(post.names,
              names({"cmd", "protocol_version", "application_id", "username", "session_key",
                     "session_password", "strict_key", "show_participants", "screen_name", "group",
                     "screen_width", "screen_height"}));
    EXPECT_EQ(post.field("cmd"), "CREATE_SESSION");
    EXPECT_EQ(post.field("protocol_version"), "4.0");
    EXPECT_EQ(post.field("application_id"), "Pandello+ 5.3.0 MAC [261212]");
    EXPECT_EQ(post.field("username"), "0061006E006E0061");
    // The dashes are gone before the key is written, four hex digits per character.
    EXPECT_EQ(post.field("session_key"), "003100320033003400350036003700380039");
    EXPECT_EQ(post.field("session_password"), "00700077");
    EXPECT_EQ(post.field("strict_key"), "no");
    EXPECT_EQ(post.field("show_participants"), "1");
    EXPECT_EQ(post.field("screen_name"), "0041006E006E0061");
    // No group was set, so the element is present but empty.
    EXPECT_EQ(post.field("group"), "");
    EXPECT_EQ(post.field("screen_width"), "1280");
    EXPECT_EQ(post.field("screen_height"), "800");
    // The account keys the encrypted transport of a create.
    EXPECT_EQ(post.uid, Text::encode(QStringLiteral("anna")));
    EXPECT_EQ(post.password, QStringLiteral("pass"));
    EXPECT_EQ(post.url, QStringLiteral("http://primary.test/service.aspx"));
    EXPECT_EQ(listener.calls(), QStringList{"onTestingConnectionCompleted"});
}

// With the provider cleared the request still carries both screen elements, each set to 0, instead
// of leaving them out.
TEST_F(SessionLookupTest, WithoutAGuiApplicationTheScreenSizeIsZero) {
    session.setScreenSizeProvider({});
    create();
    session.script.push_back(success());
    ASSERT_EQ(lookup(), "");
    EXPECT_EQ(session.posts[0].field("screen_width"), "0");
    EXPECT_EQ(session.posts[0].field("screen_height"), "0");
}

// A join carries no transport keys; both uid and password are empty.
TEST_F(SessionLookupTest, JoinSendsFiveElementsAndNoAccount) {
    join();
    session.script.push_back(success());
    ASSERT_EQ(lookup(), "");
    const auto& post = session.posts[0];
    EXPECT_EQ(post.names,
              names({"cmd", "protocol_version", "application_id", "session_key", "username"}));
    EXPECT_EQ(post.field("cmd"), "JOIN_SESSION");
    EXPECT_EQ(post.field("username"), "007600690065007700650072");
    EXPECT_TRUE(post.uid.isEmpty());
    EXPECT_TRUE(post.password.isEmpty());
}

// A retry asks for another server and says what failed and through which configuration.
TEST_F(SessionLookupTest, RetryNamesTheFailedServerAndTheConfiguration) {
    // proxy_info is "host:port" followed by a number that varies with the configuration's type (1
    // for HTTPS, 0 for direct, 4 for web proxy in these cases); the authentication text follows
    // the type and whether a domain is set.
    struct Case {
        ProxyInfo proxy;
        const char* proxyInfo;
        const char* authentication;
    };
    const Case cases[] = {
        {stored(ProxyInfo::PT_HTTPS, QStringLiteral("proxy.test"), 8080, QStringLiteral("bob")),
         "proxy.test:8080 1", "Basic or Digest"},
        {stored(ProxyInfo::PT_DIRECT, QString(), 0), ":0 0", "no authentication"},
        {stored(ProxyInfo::PT_HTTP_WEB, QStringLiteral("10.1.1.1"), 3128, QStringLiteral("eve"),
                QStringLiteral("CORP")),
         "10.1.1.1:3128 4", "NTLM"},
    };
    for (const Case& c : cases) {
        // Emptying the pool first leaves only this case's configuration to be chosen.
        ProxyManager::Instance()->m_configurationsPool.clear();
        pool.store(c.proxy);
        session.posts.clear();
        create();
        session.sessionServerHost = QStringLiteral("10.9.9.9");
        session.sessionServerPort = 4444;
        session.script.push_back(success());
        // retry 2 changes the command to GET_ANOTHER_SERVER and adds four elements after the
        // twelve a create sends, with retry_number set to "2".
        ASSERT_EQ(lookup(2), "");
        const auto& post = session.posts[0];
        EXPECT_EQ(post.names,
                  names({"cmd", "protocol_version", "application_id", "username", "session_key",
                         "session_password", "strict_key", "show_participants", "screen_name",
                         "group", "screen_width", "screen_height", "retry_number", "failed_server",
                         "proxy_info", "proxy_authentication"}));
        EXPECT_EQ(post.field("cmd"), "GET_ANOTHER_SERVER");
        EXPECT_EQ(post.field("retry_number"), "2");
        EXPECT_EQ(post.field("failed_server"), "10.9.9.9:4444");
        EXPECT_EQ(post.field("proxy_info"), c.proxyInfo);
        EXPECT_EQ(post.field("proxy_authentication"), c.authentication);
    }
}

// A success reply's leaves land in the session's fields; the earlier tunnel URL is set beforehand
// so the test can show it is left alone.
TEST_F(SessionLookupTest, SuccessReplyFillsTheSession) {
    join();
    session.tcpHttpUrl = QStringLiteral("http://earlier/tunnel");
    session.script.push_back(success("10.0.0.7", "5555", [](XMLItem& reply) {
        leaf(reply, "session_key", "987654321");
        leaf(reply, "max_session_time", "3600");
        leaf(reply, "max_session_idle_time", "900");
        leaf(reply, "max_reconnect_time", "50");
        leaf(reply, "session_establishment_timeout", "12");
        // The value "Yes" is read as true for hasHtmlPanel.
        leaf(reply, "HASHTMLPANEL", "Yes");
        auto* s = new XMLItem("session");
        leaf(*s, "title", "Weekly");
        reply.subItems.append(s);
    }));
    ASSERT_EQ(lookup(), "");
    EXPECT_EQ(session.sessionServerHost, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(session.sessionServerPort, 5555);
    EXPECT_EQ(session.sessionID, 321);
    EXPECT_EQ(session.sessionKey, QStringLiteral("987654321"));
    EXPECT_EQ(session.maxSessionTime, 3600);
    EXPECT_EQ(session.maxSessionIdleTime, 900);
    EXPECT_EQ(session.maxReconnectTime, 50);
    EXPECT_EQ(session.sessionEstablishmentTimeout, 12);
    EXPECT_TRUE(session.hasHtmlPanel);
    EXPECT_TRUE(session.sessionDescription.contains(QStringLiteral("Weekly")));
    // No tunnel address in the reply: the earlier one stays.
    EXPECT_EQ(session.tcpHttpUrl, QStringLiteral("http://earlier/tunnel"));
}

// Each case is a single reply that ends the lookup, paired with the exception it raises and the
// listener calls it produces.
TEST_F(SessionLookupTest, RepliesThatEndTheLookup) {
    struct Case {
        const char* name;
        Exchange reply;
        const char* outcome;
        QStringList calls;
    };
    // Without err_code the error is reported as 6 before any completion notice; err_code 4 means
    // waiting for the organizer, which cancels the join; 7 is passed on along with its reason; a
    // port of 0 or an empty host cancels after completion.
    const Case cases[] = {
        {"no err_code",
         [](XMLItem& r) { leaf(r, "session_id", "1"); },
         "DistributedServersException",
         {"onDistributedServersError 6"}},
        {"reserved",
         [](XMLItem& r) {
             leaf(r, "err_code", "4");
             auto* s = new XMLItem("session");
             leaf(*s, "title", "Later");
             r.subItems.append(s);
         },
         "CancelJoinException",
         {"onTestingConnectionCompleted", "onWaitingOrganizer"}},
        {"service error",
         [](XMLItem& r) {
             leaf(r, "err_code", "7");
             leaf(r, "reason", "database down");
         },
         "DistributedServersException",
         {"onTestingConnectionCompleted", "onDistributedServersError 7"}},
        {"port 0",
         success("10.0.0.7", "0"),
         "CancelConnectProcessException",
         {"onTestingConnectionCompleted"}},
        {"no host",
         success("", "5555"),
         "CancelConnectProcessException",
         {"onTestingConnectionCompleted"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh listener per case keeps calls from earlier cases out of the comparison.
        RecordingListener fresh;
        session.setEventListener(&fresh);
        ProxyManager::Instance()->m_configurationsPool.clear();
        pool.store(stored(ProxyInfo::PT_HTTPS, QStringLiteral("proxy.test"), 8080));
        join();
        // A known id is set beforehand so the check below can tell whether the reply's session_id
        // was taken.
        session.sessionID = 55;
        session.script.push_back(c.reply);
        EXPECT_EQ(lookup(), c.outcome);
        EXPECT_EQ(fresh.calls(), c.calls);
        // A success reply's id is taken before its server is checked.
        EXPECT_EQ(session.sessionID, QByteArray(c.outcome).startsWith("CancelConnect") ? 321 : 55);
    }
    // Log lines accumulate across the cases and are checked once after the loop: the reason text
    // of the service error, and host:port for the rejected port.
    EXPECT_TRUE(log.contains(QStringLiteral("Distributed servers error: 7 database down")));
    EXPECT_TRUE(log.contains(QStringLiteral("Server information is incorrect: 10.0.0.7:0")));
}

// The reply's session element reaches the waiting notice, and a success reply's the session
// description, as its indented text: an empty element in the short form, then a line end.
TEST_F(SessionLookupTest, SessionElementIsHandedOnAsItsIndentedText) {
    // Each reply element is paired with the exact text expected; the title attribute reappears as
    // a child element, so parsing turns attributes into child items.
    const struct {
        const char* reply;
        const char* text;
    } cases[] = {
        {"<session/>", "<session/>\n"},
        {"<session title=\"Later\"><room/></session>",
         "<session>\n\t<title>Later</title>\n\t<room/>\n</session>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        join();
        // Captures `c` by reference; this is fine because the exchange runs inside lookup() within
        // the same iteration. The wrapping err_code="4" attribute makes the reply a
        // waiting-organizer reply.
        session.script.push_back([&](XMLItem& r) {
            r.parse((std::string("<xml err_code=\"4\">") + c.reply + "</xml>").c_str());
        });
        EXPECT_EQ(lookup(), "CancelJoinException");
        EXPECT_EQ(listener.waitingNotice().toStdString(), c.text);

        // The same element is then carried inside a success reply, where it becomes the session
        // description rather than the waiting notice.
        join();
        session.script.push_back(success("10.0.0.7", "5555", [&](XMLItem& r) {
            XMLItem element;
            element.parse(c.reply);
            r.subItems.append(new XMLItem(element));
        }));
        EXPECT_EQ(lookup(), "");
        EXPECT_EQ(session.sessionDescription.toStdString(), c.text);
    }
}

TEST_F(SessionLookupTest, SessionIdZeroKeepsTheSessionId) {
    join();
    session.sessionID = 99;
    session.script.push_back([](XMLItem& reply) {
        success()(reply);
        // Index 1 is session_id because success() appends err_code first; a value of "0" keeps the
        // id the session already had.
        reply.subItems[1]->value = "0";
    });
    ASSERT_EQ(lookup(), "");
    EXPECT_EQ(session.sessionID, 99);
    // No "session" element: no description.
    EXPECT_TRUE(session.sessionDescription.isEmpty());
}

TEST_F(SessionLookupTest, PasswordProtectionIsReadForJoinsOnly) {
    // Wraps success() with a password_protected leaf holding the given value; "yes", "TRUE" and
    // "1" are all read as protected across these tests.
    const auto protectedReply = [](const char* value) {
        return success("10.0.0.7", "5555",
                       [value](XMLItem& r) { leaf(r, "password_protected", value); });
    };
    // A create never waits for a password.
    create();
    // A create gets an empty outcome and never raises onPasswordProtectedSession, even when the
    // reply says protected.
    session.script.push_back(protectedReply("yes"));
    EXPECT_EQ(lookup(), "");
    // A join with the password given up front logs its mask and asks nobody.
    join(QStringLiteral("letmein"));
    // With a password already supplied, a protected reply only writes a log line, and that line
    // masks the password instead of showing it.
    session.script.push_back(protectedReply("TRUE"));
    EXPECT_EQ(lookup(), "");
    EXPECT_FALSE(listener.has("onPasswordProtectedSession"));
    EXPECT_TRUE(log.contains(QStringLiteral("User supplied password:")));
    EXPECT_FALSE(log.contains(QStringLiteral("letmein")));
    EXPECT_TRUE(log.contains(QStringLiteral("password protected")));
    // Missing: not protected.
    join();
    // A reply with no password_protected element leads to no ask.
    session.script.push_back(success());
    EXPECT_EQ(lookup(), "");
    EXPECT_FALSE(listener.has("onPasswordProtectedSession"));
}

// A second thread plays the GUI: it waits for the ask and then supplies the password, while the
// lookup thread stays blocked until it does.
TEST_F(SessionLookupTest, PasswordAskWaitsForTheSuppliedPassword) {
    join();
    session.script.push_back(
        success("10.0.0.7", "5555", [](XMLItem& r) { leaf(r, "password_protected", "1"); }));
    std::thread gui([&] {
        ASSERT_TRUE(listener.waitFor("onPasswordProtectedSession"));
        session.supplyPassword(QStringLiteral("typed"));
    });
    // Returns only after supplyPassword, which has stored the typed password as the session
    // password.
    EXPECT_EQ(lookup(), "");
    gui.join();
    EXPECT_EQ(session.sessionPassword, QStringLiteral("typed"));
}

// Leaving the session while the ask is pending ends the wait with a cancel and a log line saying
// no password was supplied.
TEST_F(SessionLookupTest, PasswordAskEndsWhenTheJoinIsLeft) {
    join();
    session.script.push_back(
        success("10.0.0.7", "5555", [](XMLItem& r) { leaf(r, "password_protected", "yes"); }));
    std::thread gui([&] {
        ASSERT_TRUE(listener.waitFor("onPasswordProtectedSession"));
        session.leaveSession();
    });
    EXPECT_EQ(lookup(), "CancelConnectProcessException");
    gui.join();
    EXPECT_TRUE(log.contains(QStringLiteral("Session Password was not supplied.")));
}

// With no URLs the lookup cancels before it validates, notifies or posts anything.
TEST_F(SessionLookupTest, EmptyUrlListCancelsBeforeAnything) {
    session.emptyServerUrls();
    create();
    EXPECT_EQ(lookup(), "CancelConnectProcessException");
    EXPECT_TRUE(session.posts.empty());
    EXPECT_TRUE(listener.calls().isEmpty());
    EXPECT_TRUE(validator.calls().isEmpty());
}

// With every validation failing, no URL obtains a configuration, so the walk ends with
// ServerUrlException and sends nothing.
TEST_F(SessionLookupTest, NoConfigurationForAnyUrlPostsNothing) {
    workingValidations = 0;
    create();
    EXPECT_EQ(lookup(), "ServerUrlException");
    EXPECT_TRUE(session.posts.empty());
}

// The fixture has already added both URLs; adding them again leaves the count at 2.
TEST_F(SessionLookupTest, AUrlIsListedOnce) {
    session.addServerUrl(QStringLiteral("http://primary.test/service.aspx"));
    session.addServerUrl(QStringLiteral("http://mirror.test/service.aspx"));
    EXPECT_EQ(session.serverUrls.size(), 2);
}

// Starting from -1, the first call selects index 0 (primary); two further calls leave the index at
// 2, one past the last of the two URLs, with an empty current URL.
TEST_F(SessionLookupTest, NextServerUrlRunsPastTheEnd) {
    session.urlIndex = -1;
    session.getNextServerUrl();
    EXPECT_EQ(session.currentServerUrl, QStringLiteral("http://primary.test/service.aspx"));
    session.getNextServerUrl();
    session.getNextServerUrl();
    EXPECT_TRUE(session.currentServerUrl.isEmpty());
    EXPECT_EQ(session.urlIndex, 2);
}

// After disconnect the state is CS_IDLE, and the lookup only logs and returns, without throwing or
// posting.
TEST_F(SessionLookupTest, InvalidStateSendsNothing) {
    create();
    session.disconnect();
    EXPECT_EQ(lookup(), "");
    EXPECT_TRUE(session.posts.empty());
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_IDLE);
    EXPECT_TRUE(log.contains(QStringLiteral("Invalid state: 0")));
}

// Leaving before the lookup starts cancels it before any request is posted.
TEST_F(SessionLookupTest, CancelledCreateStopsAtTheRequest) {
    create();
    session.leaveSession();
    EXPECT_EQ(lookup(), "CancelConnectProcessException");
    EXPECT_TRUE(session.posts.empty());
}

// A failed attempt followed by a successful one gives two "Trying" lines; each names the URL, the
// proxy host:port, a number and the user, while the stored password "secret" never appears.
TEST_F(SessionLookupTest, EachAttemptLogsOneLineWithTheMaskOnly) {
    ProxyManager::Instance()->m_configurationsPool.clear();
    pool.store(
        stored(ProxyInfo::PT_HTTPS, QStringLiteral("proxy.test"), 8080, QStringLiteral("bob")));
    create();
    session.script.push_back(failing<NoRouteToHostException>());
    session.script.push_back(success());
    ASSERT_EQ(lookup(), "");
    EXPECT_EQ(
        log.count(QStringLiteral("SessionCommunicator::prepareServerAddress: Trying http://")), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("Trying http://primary.test/service.aspx proxy: "
                                            "proxy.test:8080 1 [bob:")));
    EXPECT_FALSE(log.contains(QStringLiteral("secret")));
}

// The walk's answer to each failure of an attempt.
TEST_F(SessionLookupTest, FailuresOfAnAttemptAsTabled) {
    struct Case {
        const char* name;
        std::vector<Exchange> script;
        // Two stored configurations, so a switch takes the second before the next URL.
        bool twoConfigurations;
        const char* outcome;
        // The URL host of each post, in order.
        std::vector<const char*> hosts;
        QStringList calls;
    };
    using PC = ProxyClient;
    // Builds an exchange that reports the proxy refusing credentials for the given scheme.
    const auto refused = [](ProxyAuthorization::Scheme scheme) -> Exchange {
        return [scheme](XMLItem&) {
            throw PC::ProxyAuthenticationFailedException(scheme, QStringLiteral("refused"));
        };
    };
    // Unknown host, bad response, service authentication, an unknown proxy scheme and other proxy
    // failures all move to the mirror. No route moves to the second configuration on the same URL.
    // Basic and NTLM asks, and every refusal, retry the same URL once the listener has answered.
    // Service errors and join refusals are rethrown, and an exception that is not of this code's
    // family becomes a cancel.
    const std::vector<Case> cases = {
        {"unknown host on both URLs",
         {failing<UnknownHostException>(), failing<UnknownHostException>()},
         false,
         "ServerUrlException",
         {"primary", "mirror"},
         {}},
        {"no route, then the next configuration",
         {failing<NoRouteToHostException>(), success()},
         true,
         "",
         {"primary", "primary"},
         {"onTestingConnectionCompleted"}},
        {"bad response moves to the mirror",
         {failing<HttpClient::BadResponseException>(), success()},
         false,
         "",
         {"primary", "mirror"},
         {"onTestingConnectionCompleted"}},
        {"service asks for authentication",
         {failing<HttpClient::AuthenticationRequiredException>(), success()},
         false,
         "",
         {"primary", "mirror"},
         {"onTestingConnectionCompleted"}},
        {"unknown proxy scheme",
         {failing<PC::ProxyUnknownAuthenticationRequiredException>(), success()},
         false,
         "",
         {"primary", "mirror"},
         {"onUnknownProxyAuthenticationRequired", "onTestingConnectionCompleted"}},
        {"NTLM asked",
         {failing<PC::ProxyNTLMAuthenticationRequiredException>(), success()},
         false,
         "",
         {"primary", "primary"},
         {"onProxyNTLMAuthenticationRequired proxy.test 8080 1", "onTestingConnectionCompleted"}},
        {"Basic asked",
         {failing<PC::ProxyBasicAuthenticationRequiredException>(), success()},
         false,
         "",
         {"primary", "primary"},
         {"onProxyAuthenticationRequired proxy.test 8080 1 512 512",
          "onTestingConnectionCompleted"}},
        {"Basic refused again",
         {refused(ProxyAuthorization::BASIC), refused(ProxyAuthorization::BASIC), success()},
         false,
         "",
         {"primary", "primary", "primary"},
         {"onProxyAuthenticationFailed", "onProxyAuthenticationRequired proxy.test 8080 1 512 512",
          "onProxyAuthenticationFailed", "onProxyAuthenticationRequired proxy.test 8080 1 512 512",
          "onTestingConnectionCompleted"}},
        {"NTLM refused is asked again with the domain",
         {refused(ProxyAuthorization::NTLM), success()},
         false,
         "",
         {"primary", "primary"},
         {"onProxyAuthenticationFailed", "onProxyNTLMAuthenticationRequired proxy.test 8080 1",
          "onTestingConnectionCompleted"}},
        {"other proxy failure",
         {failing<PC::ProxyException>(), success()},
         false,
         "",
         {"primary", "mirror"},
         {"onTestingConnectionCompleted"}},
        {"service error passed on",
         {failing<SessionCommunicator::DistributedServersException>()},
         false,
         "DistributedServersException",
         {"primary"},
         {}},
        {"refusal passed on",
         {[](XMLItem&) {
             // Code 103 and the text "full" are passed to onJoinFailed before the exception leaves
             // the lookup.
             throw ServerConnector::JoinFailedException(103, QStringLiteral("full"));
         }},
         false,
         "JoinFailedException",
         {"primary"},
         {"onJoinFailed 103 full"}},
        {"not an exception of ours",
         {[](XMLItem&) { throw std::runtime_error("boom"); }},
         false,
         "CancelConnectProcessException",
         {"primary"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingListener fresh;
        // The listener is preloaded with credentials so that every ask is answered and the walk
        // retries; DeclinedAskCancels shows that an unanswered ask cancels.
        fresh.user = "bob";
        fresh.password = "pw";
        fresh.domain = "CORP";
        session.setEventListener(&fresh);
        ProxyManager::Instance()->m_configurationsPool.clear();
        // The SOCKS5 entry is stored before the HTTPS one, and the walk tries proxy.test first, so
        // socks.test is the configuration a switch takes next.
        if (c.twoConfigurations)
            pool.store(stored(ProxyInfo::PT_SOCKS5, QStringLiteral("socks.test"), 1080));
        pool.store(stored(ProxyInfo::PT_HTTPS, QStringLiteral("proxy.test"), 8080));
        session.posts.clear();
        // The script is replaced wholesale, so nothing left over from the previous case gets
        // played.
        session.script.assign(c.script.begin(), c.script.end());
        create();
        EXPECT_EQ(lookup(), c.outcome);
        std::vector<std::string> hosts;
        for (const auto& post : session.posts)
            hosts.push_back(post.url.section(QLatin1Char('/'), 2, 2)
                                .section(QLatin1Char('.'), 0, 0)
                                .toStdString());
        EXPECT_EQ(hosts, std::vector<std::string>(c.hosts.begin(), c.hosts.end()));
        EXPECT_EQ(fresh.calls(), c.calls);
    }
}

// Two unknown hosts give exactly one switch line, which names the exception and the mirror URL
// that comes next.
TEST_F(SessionLookupTest, SwitchesAreLoggedWithTheirTexts) {
    create();
    session.script.push_back(failing<UnknownHostException>());
    session.script.push_back(failing<UnknownHostException>());
    EXPECT_EQ(lookup(), "ServerUrlException");
    EXPECT_EQ(log.count(QStringLiteral("SessionCommunicator::prepareServerAddress: Exception: "
                                       "UnknownHostException. New Server URL is: "
                                       "http://mirror.test/service.aspx")),
              1);
}

// Two no-route failures use up both stored configurations on primary, in the order proxy.test then
// socks.test; the third post goes to the mirror.
TEST_F(SessionLookupTest, SecondStoredConfigurationIsTakenBeforeTheMirror) {
    ProxyManager::Instance()->m_configurationsPool.clear();
    pool.store(stored(ProxyInfo::PT_SOCKS5, QStringLiteral("socks.test"), 1080));
    pool.store(stored(ProxyInfo::PT_HTTPS, QStringLiteral("proxy.test"), 8080));
    create();
    session.script.push_back(failing<NoRouteToHostException>());
    session.script.push_back(failing<NoRouteToHostException>());
    session.script.push_back(success());
    ASSERT_EQ(lookup(), "");
    ASSERT_EQ(session.posts.size(), 3u);
    EXPECT_EQ(session.posts[0].proxy.host, QStringLiteral("proxy.test"));
    EXPECT_EQ(session.posts[1].proxy.host, QStringLiteral("socks.test"));
    // The mirror starts afresh with the proxy manager's choice for it.
    EXPECT_EQ(session.posts[2].url, QStringLiteral("http://mirror.test/service.aspx"));
    EXPECT_EQ(session.posts[2].proxy.host, QStringLiteral("proxy.test"));
}

// The controller writes credentials in local 8-bit form, and the NTLM ask turns them back into
// Unicode on the passed configuration, which the next post then uses.
TEST_F(SessionLookupTest, CredentialsOfTheAskAreTakenIntoTheConfiguration) {
    ProxyManager::Instance()->m_configurationsPool.clear();
    pool.store(stored(ProxyInfo::PT_HTTPS, QStringLiteral("proxy.test"), 8080));
    // Written by the controller in the local 8-bit form; non-ASCII texts survive.
    listener.user = QStringLiteral("jürgen").toLocal8Bit();
    listener.password = QStringLiteral("pässwort").toLocal8Bit();
    listener.domain = QStringLiteral("MÜNCHEN").toLocal8Bit();
    create();
    session.script.push_back(failing<ProxyClient::ProxyNTLMAuthenticationRequiredException>());
    session.script.push_back(success());
    // The configuration is passed in explicitly, so the test can inspect how the ask changed it.
    auto proxy = directConfiguration();
    ASSERT_EQ(lookup(0, proxy), "");
    EXPECT_EQ(proxy->name, QStringLiteral("jürgen"));
    EXPECT_EQ(proxy->password, QStringLiteral("pässwort"));
    EXPECT_EQ(proxy->domain, QStringLiteral("MÜNCHEN"));
    EXPECT_TRUE(proxy->requiresDomain);
    EXPECT_EQ(session.posts[1].proxy.name, QStringLiteral("jürgen"));
    // The password, non-ASCII or not, is kept out of the log.
    EXPECT_FALSE(log.contains(QStringLiteral("pässwort")));

    // A Basic ask keeps the domain; an empty domain from NTLM clears requiresDomain.
    listener.domain.clear();
    session.posts.clear();
    session.script.push_back(failing<ProxyClient::ProxyNTLMAuthenticationRequiredException>());
    session.script.push_back(success());
    ASSERT_EQ(lookup(0, proxy), "");
    EXPECT_FALSE(proxy->requiresDomain);
}

// The fixture's listener has no credentials, so the Digest ask is declined and the lookup cancels
// after one post.
TEST_F(SessionLookupTest, DeclinedAskCancels) {
    ProxyManager::Instance()->m_configurationsPool.clear();
    pool.store(stored(ProxyInfo::PT_HTTPS, QStringLiteral("proxy.test"), 8080));
    create();
    session.script.push_back(failing<ProxyClient::ProxyDigestAuthenticationRequiredException>());
    EXPECT_EQ(lookup(), "CancelConnectProcessException");
    EXPECT_EQ(session.posts.size(), 1u);
}

// After a timeout through an HTTPS proxy, the same URL is tried once more through a web proxy; a
// second timeout moves to the mirror.
TEST_F(SessionLookupTest, HttpsProxyIsTriedOnceMoreAsWebProxy) {
    ProxyManager::Instance()->m_configurationsPool.clear();
    pool.store(stored(ProxyInfo::PT_HTTPS, QStringLiteral("proxy.test"), 8080));
    create();
    session.script.push_back(failing<TimeoutException>());
    session.script.push_back(failing<TimeoutException>());
    session.script.push_back(success());
    ASSERT_EQ(lookup(), "");
    ASSERT_EQ(session.posts.size(), 3u);
    EXPECT_EQ(session.posts[0].proxy.type, ProxyInfo::PT_HTTPS);
    EXPECT_EQ(session.posts[1].proxy.type, ProxyInfo::PT_HTTP_WEB);
    EXPECT_EQ(session.posts[1].url, session.posts[0].url);
    EXPECT_EQ(session.posts[2].url, QStringLiteral("http://mirror.test/service.aspx"));
}

// After the last URL an unclassified failure runs the connection test, which moves past the end
// of the list: a configuration found there must not start the same attempt again and again.
TEST_F(SessionLookupTest, ConnectionTestAfterTheLastUrlEndsTheLookup) {
    create();
    session.script.push_back(failing<TimeoutException>());
    session.script.push_back(failing<TimeoutException>());
    EXPECT_EQ(lookup(), "CancelConnectProcessException");
    EXPECT_EQ(session.posts.size(), 2u);
    EXPECT_TRUE(listener.has("onTestingConnection 1"));
    EXPECT_TRUE(log.contains(QStringLiteral("Will try a new proxy configuration")));
}

// Only the two URLs' own validations succeed, so the connection test finds nothing, reports
// failure and logs that no URLs remain.
TEST_F(SessionLookupTest, ConnectionTestWithoutConfigurationFails) {
    create();
    // The two URLs' choices work, nothing the connection test looks for does.
    workingValidations = 2;
    session.script.push_back(failing<TimeoutException>());
    session.script.push_back(failing<TimeoutException>());
    EXPECT_EQ(lookup(), "CancelConnectProcessException");
    EXPECT_TRUE(listener.has("onTestingConnectionFailed"));
    EXPECT_TRUE(log.contains(QStringLiteral("There are no more server URLs")));
}

// Starting from the primary URL with nothing validating, the web connection test advances to the
// mirror and reports attempt 1.
TEST_F(SessionLookupTest, ConnectionTestMovesToTheNextUrl) {
    session.urlIndex = -1;
    session.getNextServerUrl();
    workingValidations = 0;
    std::thread worker([&] { session.testWebConnection(); });
    worker.join();
    EXPECT_EQ(session.currentServerUrl, QStringLiteral("http://mirror.test/service.aspx"));
    EXPECT_EQ(listener.calls(), QStringList{"onTestingConnection 1"});
}

// Tests the connection to a session server address; the last validation asks for a channel check,
// and the attempt number is logged.
TEST_F(SessionLookupTest, ServiceConnectionTestStoresWhatWorks) {
    ProxyManager::Instance()->m_configurationsPool.clear();
    pool.store(stored(ProxyInfo::PT_SOCKS5, QStringLiteral("socks.test"), 1080));
    session.urlIndex = -1;
    session.getNextServerUrl();
    std::thread worker([&] { session.testVESKConnection(QStringLiteral("http://10.0.0.7:5555")); });
    worker.join();
    EXPECT_EQ(listener.calls(), QStringList{"onTestingConnection 1"});
    ASSERT_FALSE(validator.calls().isEmpty());
    EXPECT_TRUE(validator.calls().constLast().checkChannel);
    EXPECT_TRUE(log.contains(QStringLiteral("testVESKConnection: Get the next connection "
                                            "configuration. Attempt: 1")));
}

TEST_F(SessionLookupTest, ClearSessionWithdrawsTheCreatedSession) {
    create();
    // A non-ASCII password shows that the transport password reaches the post exactly as the
    // session holds it.
    session.userPassword = QStringLiteral("pä€ss");
    session.sessionID = 4242;
    session.currentServerUrl = QStringLiteral("http://primary.test/service.aspx");
    // An empty exchange counts as success: nothing is read from the reply and SUCCESS is logged.
    session.script.push_back([](XMLItem&) {});
    session.clearCreatedSession(directConfiguration());
    ASSERT_EQ(session.posts.size(), 1u);
    const auto& post = session.posts[0];
    EXPECT_EQ(post.names, names({"cmd", "protocol_version", "application_id", "session_id"}));
    EXPECT_EQ(post.field("cmd"), "CLEAR_SESSION");
    EXPECT_EQ(post.field("session_id"), "4242");
    // Keyed exactly as the create was.
    EXPECT_EQ(post.uid, Text::encode(QStringLiteral("anna")));
    EXPECT_EQ(post.password, QStringLiteral("pä€ss"));
    EXPECT_TRUE(log.contains(QStringLiteral("clearCreatedSession: SUCCESS")));

    // A failing post is only logged; an empty URL or no configuration sends nothing.
    session.clearCreatedSession(directConfiguration());
    EXPECT_TRUE(log.contains(QStringLiteral("clearCreatedSession: FAILED: Exception IOException")));
    // Neither a null configuration nor, after this line, an empty current URL adds a post, so the
    // count stays at the two from above.
    session.clearCreatedSession(QSharedPointer<ProxyInfo>());
    session.currentServerUrl.clear();
    session.clearCreatedSession(directConfiguration());
    EXPECT_EQ(session.posts.size(), 2u);
}

} // namespace
