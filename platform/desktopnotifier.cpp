#include "platform/desktopnotifier.h"

#include "runtime/log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>

namespace {

DesktopNotifier::BalloonHook& balloonHook() {
    static DesktopNotifier::BalloonHook hook;
    return hook;
}

void showBalloon(const QString& text, const QString& title) {
    if (balloonHook())
        balloonHook()(text, title);
}

// With no session bus named, libdbus would start one of its own by forking from Qt's D-Bus thread
// (its autolaunch), which can leave a forked copy spinning on a lock another thread held. A
// desktop session names its bus; without one there is no notification service to reach anyway.
bool sessionBusNamed() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

void DesktopNotifier::setBalloonHook(BalloonHook hook) {
    balloonHook() = std::move(hook);
}

void DesktopNotifier::notify(const QString& text, const QString& title) {
    if (!sessionBusNamed()) {
        showBalloon(text, title);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        showBalloon(text, title);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // No sound, the server's own time-out, no actions.
    QVariantMap hints;
    hints.insert(QStringLiteral("suppress-sound"), true);
    call << QCoreApplication::applicationName() << uint(0) << QString() << title << text
         << QStringList() << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [text, title](QDBusPendingCallWatcher* finished) {
                         QDBusPendingReply<uint> reply = *finished;
                         if (reply.isError()) {
                             logDebug(QStringLiteral("Desktop notification not delivered: %1")
                                          .arg(reply.error().name()));
                             showBalloon(text, title);
                         }
                         finished->deleteLater();
                     });
}
