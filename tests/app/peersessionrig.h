/*
 * Runs the controller's session, set up by ControllerModules, beside pandello-sessionpeer
 * processes that create or join through a fake web service, a loopback session server and a lookup
 * service joining the two. SetUp points the proxy pool and the session at the web service's url,
 * then initializes and starts the session. TearDown leaves, waits for the idle state, and stops
 * before the base teardown runs. Peers report their progress as output lines that the tests wait
 * for.
 */
#pragma once
// The controller's session beside participants in processes of their own: pandello-sessionpeer
// processes meet it through the fake web service and the loopback session server.

#include "tests/app/moduletap.h"

#include "net/proxy/proxymanager.h"
#include "tests/session/sessiontesting.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/lookupservice.h"
#include "tests/support/serveevents.h"
#include "tests/support/toolprocess.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

class SessionPeerProcess : public ToolProcess {
public:
    SessionPeerProcess(bool create, const QString& url, const QString& pool, const QString& key,
         const QString& name)
        : ToolProcess(QStringLiteral("pandello-sessionpeer"),
                      create ? QStringList{QStringLiteral("create"), QStringLiteral("--url"), url,
                                           QStringLiteral("--pool"), pool, QStringLiteral("--user"),
                                           QStringLiteral("anna"),
                                           QStringLiteral("--user-password"),
                                           QStringLiteral("konto"), QStringLiteral("--name"), name}
                             : QStringList{QStringLiteral("join"), QStringLiteral("--url"), url,
                                           QStringLiteral("--pool"), pool, QStringLiteral("--key"),
                                           key, QStringLiteral("--name"), name}) {}
    // Its participant id once it is in the session; 0 when it did not get there.
    int enter() {
        // Waits for a line starting "ID ", then for "RELAY"; if either never comes the result is
        // 0. The id is the line's second word: "ID 3" gives 3.
        const QString id = waitForLine(QStringLiteral("ID "));
        if (id.isEmpty() || waitForLine(QStringLiteral("RELAY")).isEmpty())
            return 0;
        return id.section(QLatin1Char(' '), 1).toInt();
    }
    // The payload of the next module message of `code` from `sender`, "" when none came.
    QString nextModule(int code, int sender) {
        // The awaited line is "MODULE code sender payload"; section 3 takes everything after the
        // third space, spaces included, and a missed wait gives an empty text.
        const QString line = waitForLine(QStringLiteral("MODULE %1 %2 ").arg(code).arg(sender));
        return line.section(QLatin1Char(' '), 3);
    }
};

class ControllerBesidePeers : public ControllerModules {
protected:
    void SetUp() override {
        ControllerModules::SetUp();
        // The account that a create peer and createAsOrganizer log in with.
        web.addAccount(QStringLiteral("anna"), QStringLiteral("konto"));
        ProxyManager::Instance()->initializeProxyConfigurationsPool(
            pool.path(), QStringLiteral("connections.ini"), web.url(), QString());
        session().addServerUrl(web.url());
        session().setEventListener(&listener);
        session().applicationId = "Pandello+ 5.3.0 MAC [000000]";
        session().setScreenSizeProvider([] { return QSize(1024, 768); });
        session().initialize();
        session().start();
    }
    void TearDown() override {
        session().leaveSession();
        // Waits up to 5000 ms for the leave to bring the connection back to idle before stopping
        // the session.
        serveEventsUntil(
            [&] { return session().getConnectionState() == SessionCommunicator::CS_IDLE; }, 5000);
        session().stop(true);
        session().setEventListener(nullptr);
        ProxyManager::Delete();
        ControllerModules::TearDown();
    }
    QString peerPool() {
        // Each peer gets a temporary pool folder of its own, kept alive in pools until the fixture
        // ends.
        pools.push_back(std::make_unique<QTemporaryDir>());
        return pools.back()->path();
    }
    // Creates the session as "Org"; its key, empty when it was not created.
    QString createAsOrganizer() {
        session().screenName = QStringLiteral("Org");
        session().createSession(QStringLiteral("anna"), QStringLiteral("konto"), QString(),
                                QString(), false, false);
        // Waits up to 20 s; the key is the second space-separated word of the first recorded
        // onSessionCreated call.
        if (!listener.waitFor("onSessionCreated", 20000))
            return QString();
        return listener.calls().filter("onSessionCreated").value(0).section(' ', 1, 1);
    }

    FakeWebService web;
    SessionServer server;
    // Declared after web and server, so both are built before it is made from them.
    LookupService lookup{web, server};
    QTemporaryDir pool;
    std::vector<std::unique_ptr<QTemporaryDir>> pools;
    RecordingListener listener;
};
