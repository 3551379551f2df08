#include "platform/desktopnotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

// A session bus of the test's own, stopped by its pid at the end.
class OwnBus {
public:
    OwnBus() {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (daemon.waitForStarted(5000) && daemon.waitForReadyRead(5000))
            address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
    }
    ~OwnBus() {
        daemon.kill();
        daemon.waitForFinished(5000);
    }
    QProcess daemon;
    QString address;
};

// Stands in for the desktop's notification service and keeps what it was sent.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList received;
    QVariantMap lastHints;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout) {
        Q_UNUSED(appName)
        Q_UNUSED(replacesId)
        Q_UNUSED(icon)
        Q_UNUSED(actions)
        Q_UNUSED(timeout)
        received << summary + QLatin1Char('|') + body;
        lastHints = hints;
        return 1;
    }
};

struct Balloons {
    QStringList shown;
    Balloons() {
        DesktopNotifier::setBalloonHook(
            [this](const QString& text, const QString& title) { shown << title + QLatin1Char('|') + text; });
    }
    ~Balloons() { DesktopNotifier::setBalloonHook(nullptr); }
};

} // namespace

TEST(DesktopNotifier, WithoutABusTheBalloonShowsItOrNothingDoes) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pandello-bus");
    DesktopNotifier::notify(QStringLiteral("nobody listens"), QStringLiteral("Quiet")); // no hook yet
    Balloons balloons;
    DesktopNotifier::notify(QStringLiteral("You have remote control."), QStringLiteral("Pandello+"));
    EXPECT_EQ(balloons.shown, QStringList{QStringLiteral("Pandello+|You have remote control.")});
}

TEST(DesktopNotifier, TheNotificationServiceOnTheBusGetsTitleAndText) {
    OwnBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toLocal8Bit());

    QDBusConnection service = QDBusConnection::connectToBus(bus.address, QStringLiteral("service"));
    ASSERT_TRUE(service.isConnected());
    FakeNotificationService fake;
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));

    Balloons balloons;
    DesktopNotifier::notify(QStringLiteral("A viewer joined."), QStringLiteral("Pandello+"));
    QTRY_COMPARE_WITH_TIMEOUT(fake.received.size(), 1, 10000);
    EXPECT_EQ(fake.received.first(), QStringLiteral("Pandello+|A viewer joined."));
    EXPECT_EQ(fake.lastHints.value(QStringLiteral("suppress-sound")).toBool(), true);
    QTest::qWait(50);
    EXPECT_TRUE(balloons.shown.isEmpty());
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
}

TEST(DesktopNotifier, ABusWithoutTheServiceFallsBackToTheBalloon) {
    OwnBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toLocal8Bit());
    Balloons balloons;
    DesktopNotifier::notify(QStringLiteral("text"), QStringLiteral("title"));
    EXPECT_TRUE(balloons.shown.isEmpty()) << "the answer comes later; sending does not wait";
    QTRY_COMPARE_WITH_TIMEOUT(balloons.shown, QStringList{QStringLiteral("title|text")}, 10000);
}

#include "desktopnotifier_test.moc"
