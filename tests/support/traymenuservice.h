#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <mutex>

// Stands in for the desktop's tray host on a session bus (org.kde.StatusNotifierWatcher, with a
// host registered), so that a program on that bus shows its tray icon there and exports the
// icon's menu (com.canonical.dbusmenu) instead of docking into an X11 tray. It answers on a
// thread of its own, so a program asking while the test waits is served. Test policy only.
class FakeStatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredStatusNotifierItems)

public:
    FakeStatusNotifierWatcher();
    ~FakeStatusNotifierWatcher() override;
    // Registers itself on the bus under the watcher's name; false when that failed.
    bool serveOn(const QString& busAddress);

    bool isStatusNotifierHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    // The bus names of the icons registered so far, in order.
    QStringList registeredStatusNotifierItems() const;

public slots:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

private:
    QThread thread;
    QString connectionName;
    mutable std::mutex lock;
    QStringList items;
};

// The menu a tray icon exports on the bus, read and clicked by its labels as a tray host does:
// each menu on the way is asked to show first, then its entries are read.
class TrayMenuClient {
public:
    // `service` is the icon's bus name, as the watcher received it.
    TrayMenuClient(const QString& busAddress, const QString& service);
    ~TrayMenuClient();
    TrayMenuClient(const TrayMenuClient&) = delete;
    TrayMenuClient& operator=(const TrayMenuClient&) = delete;

    struct Entry {
        int id = -1;
        bool enabled = false;
    };
    // The entry reached by `labels`, each an entry of the menu the one before opens (mnemonic
    // marks aside); id -1 when there is none.
    Entry find(const QStringList& labels);
    // Clicks the entry, as a tray host does when the user picks it; false when the call failed.
    bool click(int id);

private:
    QString service;
    QString connectionName;
};
