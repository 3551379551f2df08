// Web-service requests through real proxies that want credentials: the question goes from the
// web-service thread to the dialog on the GUI thread, the typed answer to the proxy and the pool.
#include "tests/app/dialoguser.h"
#include "tests/app/webservicerig.h"
#include "tests/support/logcapture.h"
#include "tests/support/proxyprocess.h"

#include <QLineEdit>

namespace {

using namespace dialoguser;

class WebServiceProxyTest : public WebServiceRig {
protected:
    // The service behind the proxy, remembered as the working way.
    void start(ProxyInfo::ProxyType type, quint16 port) {
        WebServiceRig::start(service.url(), service.url(), controller.data());
        remember(type, QStringLiteral("127.0.0.1"), port);
    }
    // Queues a profile-list request (its outcome marks the list loaded or not).
    void requestProfiles() {
        store().markProfileListNotLoaded();
        controller->getCommThread()->requestLoadProfiles();
    }
};

TEST_F(WebServiceProxyTest, TinyproxyBasicAsksTheUserOnTheGuiThreadAndTheAnswerGetsThrough) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startTinyproxy(QStringLiteral("alice"), QStringLiteral("s3cret")))
        << proxy.diagnostics().toStdString();
    service.setHandler(QStringLiteral("PROFILES"),
                       [](const XMLItem&, XMLItem& reply) { reply.setSubItem("err_code", "-1"); });
    Qt::HANDLE dialogThread = nullptr;
    bool domainShown = true;
    int postsWhileAsking = -1;
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"), [&](QDialog& d) {
        dialogThread = QThread::currentThreadId();
        domainShown = d.findChild<QLineEdit*>(QStringLiteral("m_editDomain"))->isVisibleTo(&d);
        postsWhileAsking = service.postCount();
        type(d, "m_editProxyUsername", QStringLiteral("alice"));
        type(d, "m_editProxyPassword", QStringLiteral("s3cret"));
        press(d, "m_btnOk");
    });
    LogCapture log;
    start(ProxyInfo::PT_HTTP_WEB, proxy.port());
    requestProfiles();
    ASSERT_TRUE(serveUntil([&] { return store().isProfileLoaded(); },
                           20000))
        << proxy.diagnostics().toStdString();
    // Asked twice when a request after the answer failed and the working way was tried afresh.
    EXPECT_EQ(user.shown(), 1) << log.messages().join('\n').toStdString();
    EXPECT_EQ(dialogThread, QThread::currentThreadId());
    EXPECT_FALSE(domainShown);
    // The web-service thread waited for the answer: nothing reached the service before it.
    EXPECT_EQ(postsWhileAsking, 0);
    // Once through (an empty list may be followed by the save of a standard profile).
    int loads = 0;
    for (const FakeWebService::Request& r : service.requests())
        loads += r.requestText.find("<pcmd>load</pcmd>") != std::string::npos;
    EXPECT_EQ(loads, 1);
    const QSharedPointer<ProxyInfo> stored = ProxyManager::Instance()->m_configurationsPool.first();
    EXPECT_EQ(stored->port, proxy.port());
    EXPECT_EQ(stored->name, QStringLiteral("alice"));
    EXPECT_EQ(stored->password, QStringLiteral("s3cret"));
}

TEST_F(WebServiceProxyTest, CancelEndsTheRequestWithOutcomeThreeAndNoHold) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startTinyproxy(QStringLiteral("alice"), QStringLiteral("s3cret")))
        << proxy.diagnostics().toStdString();
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"),
                    [&](QDialog& d) { press(d, "m_btnCancel"); });
    start(ProxyInfo::PT_HTTPS, proxy.port());
    LogCapture log;
    requestProfiles();
    ASSERT_TRUE(serveUntil([&] {
        return log.contains(QStringLiteral("ConfigurationManager::onCommThreadError: code 10, err:3"));
    }, 20000)) << proxy.diagnostics().toStdString();
    EXPECT_EQ(user.shown(), 1);
    EXPECT_FALSE(controller->getCommThread()->isQueueHeld());
    EXPECT_EQ(service.postCount(), 0);
}

// A proxy that no longer takes the stored credentials, the main window hidden: the user declines
// the question once, and the quiet retries that follow ask nothing and say nothing. A join's
// connection check asks again (declined again: quiet again), and so do new proxy settings, whose
// right answer lets the waiting request through.
TEST_F(WebServiceProxyTest, ADeclinedQuestionIsAskedAgainOnlyWhenTheUserActs) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startTinyproxy(QStringLiteral("alice"), QStringLiteral("s3cret")))
        << proxy.diagnostics().toStdString();
    service.setHandler(QStringLiteral("PROFILES"),
                       [](const XMLItem&, XMLItem& reply) { reply.setSubItem("err_code", "-1"); });
    const auto chosen = [&](const QString& password) {
        return QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL,
                                                 QStringLiteral("127.0.0.1"), proxy.port(),
                                                 QStringLiteral("alice"), password, QString(),
                                                 QString());
    };
    store().setProxyInfo(chosen(QStringLiteral("changed-since")));
    bool answerRight = false;
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"), [&](QDialog& d) {
        if (!answerRight) {
            press(d, "m_btnCancel");
            return;
        }
        type(d, "m_editProxyUsername", QStringLiteral("alice"));
        type(d, "m_editProxyPassword", QStringLiteral("s3cret"));
        press(d, "m_btnOk");
    });
    LogCapture log;
    WebServiceRig::start(service.url(), service.url(), controller.data());
    controller->getCommThread()->setRetryPauseForTests(50, 200);
    const QString retry =
        QStringLiteral("CommThread::onGUIEvent: no connection, request 10 again in");
    const QString refused =
        QStringLiteral("TrayManager::showNotificator: Proxy authentication failed");
    const auto quietRetries = [&](int more) {
        const int until = log.count(retry) + more;
        return serveUntil([&] { return log.count(retry) >= until; }, 60000);
    };
    requestProfiles();
    ASSERT_TRUE(quietRetries(4)) << log.messages().join('\n').toStdString();
    EXPECT_EQ(user.shown(), 1) << log.messages().join('\n').toStdString();
    EXPECT_EQ(log.count(refused), 1);
    EXPECT_FALSE(store().isProfileLoaded());

    // A join checks the connection first: asked again.
    EXPECT_FALSE(controller->checkProxyConnectionAvailability());
    EXPECT_EQ(user.shown(), 2);
    serveUntil([&] { return log.count(refused) >= 2; });
    ASSERT_TRUE(quietRetries(3));
    EXPECT_EQ(user.shown(), 2);
    EXPECT_EQ(log.count(refused), 2);

    // The user changes the proxy settings (a password that fails too): asked again, answered.
    answerRight = true;
    store().setProxyInfo(chosen(QStringLiteral("still-wrong")));
    ASSERT_TRUE(serveUntil([&] { return store().isProfileLoaded(); }, 60000))
        << log.messages().join('\n').toStdString();
    EXPECT_EQ(user.shown(), 3);
    EXPECT_FALSE(log.contains(QStringLiteral("s3cret")));
}

TEST_F(WebServiceProxyTest, SquidNtlmPassesADomainBuffer) {
    if (!ProxyProcess::haveSquid())
        GTEST_SKIP() << "squid is not installed";
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startSquidNtlm()) << proxy.diagnostics().toStdString();
    service.setHandler(QStringLiteral("PROFILES"),
                       [](const XMLItem&, XMLItem& reply) { reply.setSubItem("err_code", "-1"); });
    bool domainShown = false;
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"), [&](QDialog& d) {
        domainShown = d.findChild<QLineEdit*>(QStringLiteral("m_editDomain"))->isVisibleTo(&d);
        type(d, "m_editProxyUsername", QStringLiteral("bob"));
        type(d, "m_editProxyPassword", QStringLiteral("any"));
        type(d, "m_editDomain", QStringLiteral("CORP"));
        press(d, "m_btnOk");
    });
    start(ProxyInfo::PT_HTTPS, proxy.port());
    requestProfiles();
    ASSERT_TRUE(serveUntil([&] { return store().isProfileLoaded(); },
                           30000))
        << proxy.diagnostics().toStdString();
    EXPECT_GE(user.shown(), 1);
    EXPECT_TRUE(domainShown);
    const QSharedPointer<ProxyInfo> stored = ProxyManager::Instance()->m_configurationsPool.first();
    EXPECT_EQ(stored->domain, QStringLiteral("CORP"));
}

} // namespace
