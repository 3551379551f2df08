/*
 * Tests ISession through a minimal subclass: a new session's defaults, the ten Qt properties it
 * declares and their order, field writes through those properties, and the expiry rules. Expiry is
 * set either as a kind plus seconds from now with setExpireTime, or as a calendar time with
 * setSessionExpireTime. isExpired is false before that moment, true after it, and false when the
 * time is 0.
 */
#include "runtime/xmlitem.h"
#include "session/isession.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMetaProperty>
#include <ctime>

namespace {

// A concrete subclass whose initSession accepts anything, so the tests reach only what ISession
// itself provides.
class Session : public ISession {
public:
    bool initSession(int, XMLItem&) override { return true; }
};

} // namespace

TEST(ISession, StartsWithItsDefaults) {
    // The start time is bracketed by a second on each side of construction. It must therefore be
    // taken while the session is built, and in UTC.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    Session session;
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    EXPECT_EQ(session.property("sessionKey").toString(), "");
    EXPECT_EQ(session.property("sessionID").toInt(), 0);
    EXPECT_EQ(session.property("maxViewers").toInt(), 0);
    EXPECT_EQ(session.property("maxIdleParticipantTime").toInt(), 30);
    EXPECT_EQ(session.property("pingTimeout").toInt(), 10);
    EXPECT_EQ(session.property("participantsCount").toInt(), 0);
    EXPECT_TRUE(session.property("showParticipants").toBool());
    EXPECT_EQ(session.property("sessionExpireTime").value<time_t>(), 0);
    EXPECT_EQ(session.property("sessionExpireType").value<ISession::SessionExpireType>(),
              ISession::SessionExpireType0);
    const QDateTime start = session.property("sessionStartTime").toDateTime();
    EXPECT_EQ(start.timeSpec(), Qt::UTC);
    EXPECT_GE(start, before);
    EXPECT_LE(start, after);

    // These fields are not among the ten properties, so they are read directly.
    EXPECT_EQ(session.maxReconnectTime, 120);
    EXPECT_EQ(session.maxSessionTime, 0);
    EXPECT_EQ(session.maxSessionIdleTime, 0);
    EXPECT_EQ(session.idleExpireTime, 0);
    EXPECT_EQ(session.pingExpireTime, 0);
    EXPECT_FALSE(session.sessionLocked);
    EXPECT_TRUE(session.sessionPassword.isEmpty());
}

TEST(ISession, PublishesTenPropertiesInOrder) {
    const char* names[] = {
        "sessionKey",        "sessionID",         "maxViewers",       "maxIdleParticipantTime",
        "pingTimeout",       "participantsCount", "sessionStartTime", "showParticipants",
        "sessionExpireTime", "sessionExpireType"};
    const QMetaObject& meta = ISession::staticMetaObject;
    // propertyOffset skips the properties inherited from QObject, so the count is of those
    // ISession itself declares.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), 10);
    for (int i = 0; i < 10; ++i) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        EXPECT_STREQ(property.name(), names[i]);
        EXPECT_TRUE(property.isWritable()) << names[i];
    }
}

TEST(ISession, PropertiesWriteTheFields) {
    Session session;
    // setProperty returns true only when a declared property was written. An unknown name would
    // add a dynamic property and return false.
    EXPECT_TRUE(session.setProperty("sessionKey", QStringLiteral("123456789")));
    EXPECT_TRUE(session.setProperty("sessionID", 77));
    EXPECT_TRUE(session.setProperty("participantsCount", 3));
    EXPECT_TRUE(session.setProperty("showParticipants", false));
    EXPECT_TRUE(session.setProperty("pingTimeout", 4));
    // The enum value is wrapped with QVariant::fromValue to match the property's declared type.
    EXPECT_TRUE(session.setProperty("sessionExpireType",
                                    QVariant::fromValue(ISession::SessionExpireType2)));
    EXPECT_EQ(session.sessionKey, "123456789");
    EXPECT_EQ(session.sessionID, 77);
    EXPECT_EQ(session.participantsCount, 3);
    EXPECT_FALSE(session.showParticipants);
    EXPECT_EQ(session.pingTimeout, 4);
    EXPECT_EQ(session.sessionExpireType, ISession::SessionExpireType2);
}

TEST(ISession, ExpiresOnlyOnceItsTimeHasPassed) {
    Session session;
    EXPECT_FALSE(session.isExpired()) << "no expiry set";

    // Sixty seconds puts the expiry a minute after now; the 2-second tolerance covers the clock
    // moving during the call.
    session.setExpireTime(ISession::SessionExpireType1, 60);
    EXPECT_EQ(session.sessionExpireType, ISession::SessionExpireType1);
    EXPECT_NEAR(static_cast<double>(session.sessionExpireTime),
                static_cast<double>(std::time(nullptr) + 60), 2.0);
    EXPECT_FALSE(session.isExpired());

    // A negative number of seconds puts the expiry in the past, so the session is expired at once.
    session.setExpireTime(ISession::SessionExpireType2, -2);
    EXPECT_TRUE(session.isExpired());

    // An expiry written as a calendar time counts from now just the same.
    session.setSessionExpireTime(std::time(nullptr) + 60);
    EXPECT_FALSE(session.isExpired());
    session.setSessionExpireTime(std::time(nullptr) - 5);
    EXPECT_TRUE(session.isExpired());
    // Setting 0 returns the session to the unexpiring state of a fresh one.
    session.setSessionExpireTime(0);
    EXPECT_FALSE(session.isExpired()) << "0 is never expired";
}
