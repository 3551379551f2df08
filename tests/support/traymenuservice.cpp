/*
 * Stands in for a tray host and reads a tray icon's menu over a D-Bus bus given by address.
 * FakeStatusNotifierWatcher lives on its own thread: it does its bus work there through blocking
 * queued calls, and its exported slots record icon registrations under a mutex that the test's
 * reads share. TrayMenuClient opens its own named connection. find walks menus one label at a
 * time, sending AboutToShow and then GetLayout for each. click sends a "clicked" Event.
 */
#include "traymenuservice.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

#include <atomic>

namespace {

const char kWatcherName[] = "org.kde.StatusNotifierWatcher";
const char kMenuInterface[] = "com.canonical.dbusmenu";
const char kMenuPath[] = "/MenuBar";

// One entry of a layout as GetLayout returns it; id stays -1 until read.
struct MenuNode {
    int id = -1;
    QString label;
    bool enabled = true;
    QList<MenuNode> children;
};

// One (ia{sv}av) layout node and, recursively, its children.
MenuNode readNode(const QDBusArgument& argument) {
    MenuNode node;
    QVariantMap properties;
    argument.beginStructure();
    argument >> node.id >> properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // Each child is a variant holding another layout node, read recursively to whatever depth
        // the reply holds.
        node.children.append(readNode(child.variant().value<QDBusArgument>()));
    }
    argument.endArray();
    argument.endStructure();
    // The menu writes a mnemonic as "_"; a label is compared without it.
    node.label = properties.value(QStringLiteral("label")).toString().remove(QLatin1Char('_'));
    // An entry without an "enabled" property counts as enabled.
    node.enabled = properties.value(QStringLiteral("enabled"), true).toBool();
    return node;
}

// Qt's connectToBus returns the connection already made under a name in use, so each connection
// gets its own suffix from a counter shared by all bases: the first call gives
// "fake-status-notifier-watcher-1", the next call of either base ends in "-2".
QString uniqueConnectionName(const char* base) {
    static std::atomic<int> next{0};
    return QStringLiteral("%1-%2").arg(QLatin1String(base)).arg(++next);
}

} // namespace

// After the move, queued calls to this object, and the bus calls to its exported slots, run on
// `thread`'s event loop.
FakeStatusNotifierWatcher::FakeStatusNotifierWatcher() {
    thread.start();
    moveToThread(&thread);
}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher() {
    // Off the bus on its own thread, then back to the thread that destroys it before its own
    // thread ends.
    QThread* here = QThread::currentThread();
    // The blocking call returns only after the lambda has run on the watcher's thread. Moving back
    // lets the object be destroyed on the destroying thread once `thread` has ended.
    QMetaObject::invokeMethod(
        this,
        [this, here] {
            // The name is empty when serveOn was never called.
            if (!connectionName.isEmpty())
                QDBusConnection::disconnectFromBus(connectionName);
            moveToThread(here);
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

bool FakeStatusNotifierWatcher::serveOn(const QString& busAddress) {
    connectionName = uniqueConnectionName("fake-status-notifier-watcher");
    // The blocking call returns only after the lambda has set `served`, so capturing the local by
    // reference holds.
    bool served = false;
    // Registered on its own thread, where the bus's helpers for it must live.
    QMetaObject::invokeMethod(
        this,
        [&] {
            QDBusConnection bus = QDBusConnection::connectToBus(busAddress, connectionName);
            // The conditions are tried in order, so the object is exported only on a live
            // connection and the well-known name is requested only once the object is exported.
            served = bus.isConnected() &&
                     bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                                        QDBusConnection::ExportAllSlots |
                                            QDBusConnection::ExportAllProperties) &&
                     bus.registerService(QLatin1String(kWatcherName));
        },
        Qt::BlockingQueuedConnection);
    return served;
}

QStringList FakeStatusNotifierWatcher::registeredStatusNotifierItems() const {
    // The slots append on the watcher's thread while the test reads from its own.
    std::lock_guard<std::mutex> hold(lock);
    return items;
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service) {
    std::lock_guard<std::mutex> hold(lock);
    items.append(service);
}

// Hosts are not recorded; the property always reports one.
void FakeStatusNotifierWatcher::RegisterStatusNotifierHost(const QString&) {}

TrayMenuClient::TrayMenuClient(const QString& busAddress, const QString& service)
    : service(service), connectionName(uniqueConnectionName("tray-menu-client")) {
    // find and click look this connection up again by its name.
    QDBusConnection::connectToBus(busAddress, connectionName);
}

TrayMenuClient::~TrayMenuClient() {
    QDBusConnection::disconnectFromBus(connectionName);
}

TrayMenuClient::Entry TrayMenuClient::find(const QStringList& labels) {
    QDBusConnection bus(connectionName);
    const auto call = [&](const char* method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            service, QLatin1String(kMenuPath), QLatin1String(kMenuInterface),
            QLatin1String(method));
        message.setArguments(arguments);
        return bus.call(message, QDBus::Block, 10000);
    };
    Entry found;
    // Id 0 is the root menu.
    int menu = 0;
    for (const QString& label : labels) {
        call("AboutToShow", {menu});
        // Depth 1 asks for the menu's direct entries only, and an empty name list asks for all
        // properties. The layout node is the reply's second argument.
        const QDBusMessage reply = call("GetLayout", {menu, 1, QStringList()});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
            return Entry();
        const MenuNode node = readNode(reply.arguments().at(1).value<QDBusArgument>());
        found = Entry();
        // The loop does not stop at a match, so when two entries share a label the last one wins.
        for (const MenuNode& child : node.children)
            if (child.label == label) {
                found.id = child.id;
                found.enabled = child.enabled;
            }
        if (found.id < 0)
            return Entry();
        // The next label is looked for among this entry's children. With {"File", "Quit"}: if
        // "File" has id 5, the second pass asks for menu 5's layout.
        menu = found.id;
    }
    // With no labels the default Entry comes back, with id -1.
    return found;
}

bool TrayMenuClient::click(int id) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, QLatin1String(kMenuPath), QLatin1String(kMenuInterface), QStringLiteral("Event"));
    // The event arguments are the id, the event name, an empty string as data, and timestamp 0.
    message.setArguments({id, QStringLiteral("clicked"),
                          QVariant::fromValue(QDBusVariant(QVariant(QString()))), 0u});
    // An error reply or a timeout gives false.
    return QDBusConnection(connectionName).call(message, QDBus::Block, 10000).type() ==
           QDBusMessage::ReplyMessage;
}
