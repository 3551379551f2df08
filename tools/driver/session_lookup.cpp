// Shows the session-server lookup: a presenter creates a password-protected session through a
// web service in this process, which names the loopback session server; a viewer joins it by
// its key, is asked for the password, and both reach the relay state.
#include "net/proxy/proxymanager.h"
#include "runtime/text.h"
#include "tests/session/sessiontesting.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/lookupservice.h"
#include "tools/driver/driverstep.h"

#include <cstdio>

namespace {

// Types the session password as soon as it is asked for.
class TypingListener : public RecordingListener {
public:
    // This must point at the joining session before the password is asked for, because the
    // override calls through it unchecked.
    SessionCommunicator* session = nullptr;
    // The base call comes first, so has("onPasswordProtectedSession") later sees the ask. The
    // password supplied is the one the presenter created the session with.
    void onPasswordProtectedSession() override {
        RecordingListener::onPasswordProtectedSession();
        session->supplyPassword(QStringLiteral("geheim"));
    }
};

// Unlike the loopback start, this gives no port or id. The session gets only the web service URL
// and must learn its session server from there. The screen size is fixed at 1920 x 1080.
void start(SessionCommunicator& session, ISessionEventListener& listener, const QString& url) {
    session.applicationId = "Pandello+ 5.3.0 MAC [driver]";
    session.setScreenSizeProvider([] { return QSize(1920, 1080); });
    session.addServerUrl(url);
    session.setEventListener(&listener);
    session.initialize();
    session.start();
}

bool relaying(const SessionCommunicator& session) {
    return eventually([&] { return session.getConnectionState() == SessionCommunicator::CS_RELAY; },
                      5000);
}

} // namespace

// The proxy configuration lives in a temporary folder. The lookup service ties the fake web
// service to the in-process session server.
static DriverStep step("43-session-lookup", [] {
    QTemporaryDir folder;
    FakeWebService web;
    SessionServer server;
    LookupService lookup(web, server);
    // This account matches the user name and password passed to createSession below, so the web
    // service accepts the creation.
    web.addAccount(QStringLiteral("anna"), QStringLiteral("konto"));
    // The pool is set up in the temporary folder and points at the web service. It is cleared
    // again at the end of the step.
    ProxyManager::Instance()->initializeProxyConfigurationsPool(
        folder.path(), QStringLiteral("connections.ini"), web.url(), QString());
    std::printf("web service %s, session server 127.0.0.1:%u\n", qPrintable(web.url()),
                unsigned(server.port()));

    RecordingListener presenterListener;
    TypingListener viewerListener;
    SessionCommunicator presenter, viewer;
    viewerListener.session = &viewer;
    start(presenter, presenterListener, web.url());
    start(viewer, viewerListener, web.url());

    presenter.screenName = QStringLiteral("Anna");
    presenter.createSession(QStringLiteral("anna"), QStringLiteral("konto"), QString(),
                            QStringLiteral("geheim"), false, false);
    // The limit is 10000 rather than 5000, because creation now goes through the web service
    // before reaching the session server.
    const bool created =
        presenterListener.waitFor("onSessionCreated", 10000) && relaying(presenter);
    std::printf("presenter: %s, session key %s, id %d\n", created ? "created" : "NOT created",
                qPrintable(presenter.sessionKey), presenter.sessionID);

    // The key comes from the presenter after creation, not from the server, so the viewer finds
    // the session only through the lookup.
    viewer.joinSession(QString(), presenter.sessionKey, QString(), QStringLiteral("Bo"), false);
    const bool joined = viewerListener.waitFor("onJoinSuccess", 10000) && relaying(viewer);
    std::printf("viewer: %s after %s\n", joined ? "joined" : "NOT joined",
                viewerListener.has("onPasswordProtectedSession") ? "the password ask"
                                                                 : "no password ask");
    // Each request the lookup service recorded is printed with its command and field count,
    // showing which web calls the two sessions made.
    for (const LookupService::Request& request : lookup.requests())
        std::printf("  web service got %s (%zu elements)\n", request.cmd.c_str(),
                    request.fields.size());

    viewer.stop(true);
    presenter.stop(true);
    // The pool is cleared by hand because the ProxyManager instance outlives this step.
    // QTemporaryDir removes the folder the pool points at when it goes out of scope.
    ProxyManager::Instance()->m_configurationsPool.clear();
});
