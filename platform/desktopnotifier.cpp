#include "platform/desktopnotifier.h"

#include "runtime/log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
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

} // namespace

void DesktopNotifier::setBalloonHook(BalloonHook hook) {
    balloonHook() = std::move(hook);
}

void DesktopNotifier::notify(const QString& text, const QString& title) {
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
