#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A session bus of the test's own (dbus-daemon), stopped by its pid at the end; `address` is
// empty when the daemon could not be started.
class OwnSessionBus {
public:
    OwnSessionBus();
    ~OwnSessionBus();
    QString address;

private:
    QProcess daemon;
};

// Stands in for the desktop's notification service on a bus and keeps what it was sent, as
// "title|text".
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Registers itself on the bus under the service's name, through a connection of its own;
    // false when that failed.
    bool serveOn(const QString& busAddress);
    ~FakeNotificationService() override;

    QStringList received;
    QVariantMap lastHints;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout);

private:
    QString connectionName;
};
