/*
 * Checks where DesktopNotifier::notify sends a message: to a notification service on the session
 * D-Bus when one is there, otherwise to the balloon hook. Each test points
 * DBUS_SESSION_BUS_ADDRESS at either a missing bus or a private dbus-daemon before notifying.
 * Balloons installs a hook that records "title|text" and removes it again on destruction.
 */
#include "platform/desktopnotifier.h"
#include "tests/support/notificationservice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

struct Balloons {
    QStringList shown;
    Balloons() {
        DesktopNotifier::setBalloonHook([this](const QString& text, const QString& title) {
            shown << title + QLatin1Char('|') + text;
        });
    }
    ~Balloons() { DesktopNotifier::setBalloonHook(nullptr); }
};

} // namespace

TEST(DesktopNotifier, WithoutABusTheBalloonShowsItOrNothingDoes) {
    // No bus exists at this path. The first notify runs before any hook is installed and must
    // simply do nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pandello-bus");
    DesktopNotifier::notify(QStringLiteral("nobody listens"),
                            QStringLiteral("Quiet")); // no hook yet
    Balloons balloons;
    DesktopNotifier::notify(QStringLiteral("You have remote control."),
                            QStringLiteral("Pandello+"));
    EXPECT_EQ(balloons.shown, QStringList{QStringLiteral("Pandello+|You have remote control.")});
}

TEST(DesktopNotifier, TheNotificationServiceOnTheBusGetsTitleAndText) {
    OwnSessionBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toLocal8Bit());

    FakeNotificationService fake;
    ASSERT_TRUE(fake.serveOn(bus.address));

    Balloons balloons;
    DesktopNotifier::notify(QStringLiteral("A viewer joined."), QStringLiteral("Pandello+"));
    // Delivery over the bus is asynchronous, so the fake service is polled for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(fake.received.size(), 1, 10000);
    EXPECT_EQ(fake.received.first(), QStringLiteral("Pandello+|A viewer joined."));
    EXPECT_EQ(fake.lastHints.value(QStringLiteral("suppress-sound")).toBool(), true);
    // The short wait gives a late fallback time to show a balloon, so the empty check means
    // something.
    QTest::qWait(50);
    EXPECT_TRUE(balloons.shown.isEmpty());
}

TEST(DesktopNotifier, ABusWithoutTheServiceFallsBackToTheBalloon) {
    OwnSessionBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toLocal8Bit());
    Balloons balloons;
    DesktopNotifier::notify(QStringLiteral("text"), QStringLiteral("title"));
    EXPECT_TRUE(balloons.shown.isEmpty()) << "the answer comes later; sending does not wait";
    // The fallback happens only when the bus answers, so the balloon list is polled rather than
    // read once.
    QTRY_COMPARE_WITH_TIMEOUT(balloons.shown, QStringList{QStringLiteral("title|text")}, 10000);
}
