#include "session/isessioneventlistener.h"

#include <gtest/gtest.h>

#include <QMetaMethod>

namespace {

// Overrides exactly the operations without a default.
class QuietListener : public ISessionEventListener {
public:
    void onSessionCreated(const QString&, int, int) override {}
    void onSessionCreateFailed(int, const QString&) override {}
    void onJoinSuccess() override {}
    void onJoinFailed(int, const QString&) override {}
    void onJoinCancelled() override {}
    void onServerUnreachable() override {}
    void onUnableToCommunicate() override {}
    void onTestingConnection(int) override {}
    void onTestingConnectionCompleted() override {}
    void onTestingConnectionFailed() override {}
    void onDistributedServersError(int) override {}
    void onProxyAuthenticationRequired(const QString&, unsigned short, ProxyInfo::ProxyType, char*,
                                       int, char*, int) override {}
    void onProxyNTLMAuthenticationRequired(const QString&, unsigned short, ProxyInfo::ProxyType,
                                           char*, int, char*, int, char*, int) override {}
    void onProxyAuthenticationFailed() override {}
    void onUnknownProxyAuthenticationRequired(const QString&, unsigned short,
                                              ProxyInfo::ProxyType) override {}
    void onPasswordProtectedSession() override {}
    void onWaitingOrganizer(const char*) override {}
    void onConnectionLost() override {}
    void onSessionReconnected() override {}
    void onReconnectFailed(int, const QString&) override {}
    void onDisconnectedByPresenter() override {}
    void onSessionLeft() override {}
    void onSessionEnded() override {}
    void onSysModuleMessage(int, unsigned char, const unsigned char*, int) override {}
    void onModuleMessage(int, unsigned char, const unsigned char*, int) override {}
    void onPartyJoined(const QString&, int, bool, const char*) override {}
    void onPartyLeft(const QString&, int, bool) override {}
    void onPartyDisconnected(const QString&, int, bool) override {}
    void onPartyReconnected(const QString&, int, bool, const char*) override {}
    void onOrganizerInfo(int, bool) override {}
    void onPresenterInfo(int, bool) override {}
    void onSessionExpireInfo(ISession::SessionExpireType, int) override {}
    void onBecomeOrganizer() override {}
    void onReqStopPresenter() override {}
    void onReqStartPresenter() override {}
    void onRespStopPresenterOK() override {}
    void onRespStartPresenterOK() override {}
    void onRespStartPresenterFail() override {}
};

} // namespace

TEST(ISessionEventListener, PresenterSwitchCallsDefaultToNothing) {
    QuietListener listener;
    ISessionEventListener& base = listener;
    base.onAskBecomePresenter(5, QStringLiteral("Ann"), true);
    base.onCancelBecomePresenter();
    base.onBecomePresenterOK();
    base.onBecomePresenterDenied(3, QStringLiteral("busy"));
    SUCCEED();
}

TEST(ISessionEventListener, IsAQObjectWithItsOwnMetaObjectAndNoSignals) {
    QuietListener listener;
    QObject* object = &listener;
    EXPECT_EQ(qobject_cast<ISessionEventListener*>(object), &listener);
    EXPECT_TRUE(object->inherits("ISessionEventListener"));
    const QMetaObject& meta = ISessionEventListener::staticMetaObject;
    EXPECT_STREQ(meta.className(), "ISessionEventListener");
    EXPECT_EQ(meta.methodCount(), meta.methodOffset());
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
}
