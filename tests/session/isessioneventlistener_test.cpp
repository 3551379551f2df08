#include "session/isessioneventlistener.h"

#include "tests/session/sessiontesting.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <QMetaMethod>

namespace {

// Records every other call, but leaves the presenter switch to the interface's defaults.
class DefaultPresenterSwitch : public RecordingListener {
public:
    void onAskBecomePresenter(int id, const QString& name, bool remoteControl) override {
        ISessionEventListener::onAskBecomePresenter(id, name, remoteControl);
    }
    void onCancelBecomePresenter() override { ISessionEventListener::onCancelBecomePresenter(); }
    void onBecomePresenterOK() override { ISessionEventListener::onBecomePresenterOK(); }
    void onBecomePresenterDenied(int code, const QString& description) override {
        ISessionEventListener::onBecomePresenterDenied(code, description);
    }
};

} // namespace

// The null listener overrides exactly the operations without a default. Doing nothing means: no
// other handler is called, nothing is logged, nothing is thrown and the object is left as it was
// (no name, property or child), so a listener that does not take part in the switch is untouched.
TEST(ISessionEventListener, PresenterSwitchCallsDefaultToNothing) {
    DefaultPresenterSwitch listener;
    ISessionEventListener& base = listener;
    LogCapture log;
    EXPECT_NO_THROW({
        base.onAskBecomePresenter(5, QStringLiteral("Ann"), true);
        base.onCancelBecomePresenter();
        base.onBecomePresenterOK();
        base.onBecomePresenterDenied(3, QStringLiteral("busy"));
    });
    EXPECT_EQ(listener.calls(), QStringList());
    EXPECT_EQ(log.messages(), QStringList());
    EXPECT_TRUE(listener.objectName().isEmpty());
    EXPECT_TRUE(listener.dynamicPropertyNames().isEmpty());
    EXPECT_TRUE(listener.children().isEmpty());

    NullSessionEventListener null;
    ISessionEventListener& nullBase = null;
    EXPECT_NO_THROW({
        nullBase.onAskBecomePresenter(5, QStringLiteral("Ann"), true);
        nullBase.onBecomePresenterDenied(3, QStringLiteral("busy"));
    });
    EXPECT_EQ(log.messages(), QStringList());
}

TEST(ISessionEventListener, IsAQObjectWithItsOwnMetaObjectAndNoSignals) {
    NullSessionEventListener listener;
    QObject* object = &listener;
    EXPECT_EQ(qobject_cast<ISessionEventListener*>(object), &listener);
    EXPECT_TRUE(object->inherits("ISessionEventListener"));
    const QMetaObject& meta = ISessionEventListener::staticMetaObject;
    EXPECT_STREQ(meta.className(), "ISessionEventListener");
    EXPECT_EQ(meta.methodCount(), meta.methodOffset());
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
}
