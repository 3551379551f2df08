#include "notificationservice.h"

#include <QDBusConnection>

OwnSessionBus::OwnSessionBus() {
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    // Each wait is limited to 5 s. If either fails, `address` stays empty.
    if (daemon.waitForStarted(5000) && daemon.waitForReadyRead(5000))
        address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
}

OwnSessionBus::~OwnSessionBus() {
    daemon.kill();
    daemon.waitForFinished(5000);
}

bool FakeNotificationService::serveOn(const QString& busAddress) {
    // Kept so the destructor drops exactly this connection.
    connectionName = QStringLiteral("fake-notification-service");
    QDBusConnection service = QDBusConnection::connectToBus(busAddress, connectionName);
    // && stops at the first step that fails.
    return service.isConnected() &&
           service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                  QDBusConnection::ExportAllSlots) &&
           service.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

FakeNotificationService::~FakeNotificationService() {
    // Empty only when serveOn never ran.
    if (!connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(connectionName);
}

uint FakeNotificationService::Notify(const QString& appName, uint replacesId, const QString& icon,
                                     const QString& summary, const QString& body,
                                     const QStringList& actions, const QVariantMap& hints,
                                     int timeout) {
    Q_UNUSED(appName)
    Q_UNUSED(replacesId)
    Q_UNUSED(icon)
    Q_UNUSED(actions)
    Q_UNUSED(timeout)
    received << summary + QLatin1Char('|') + body;
    // Only the latest call's hints are kept; `received` keeps every call.
    lastHints = hints;
    return 1;
}
