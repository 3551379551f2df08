#include "session/isessioneventlistener.h"

#include <gtest/gtest.h>

#include <QMetaMethod>

// The null listener overrides exactly the operations without a default.
TEST(ISessionEventListener, PresenterSwitchCallsDefaultToNothing) {
    NullSessionEventListener listener;
    ISessionEventListener& base = listener;
    base.onAskBecomePresenter(5, QStringLiteral("Ann"), true);
    base.onCancelBecomePresenter();
    base.onBecomePresenterOK();
    base.onBecomePresenterDenied(3, QStringLiteral("busy"));
    SUCCEED();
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
