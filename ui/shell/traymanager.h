#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

// The program's icon in the desktop's tray with its menu, and the notices shown from it. Lives
// on the GUI thread; `showNotificator` may be called from any thread.
class TrayManager : public QObject {
    Q_OBJECT
public:
    explicit TrayManager(QObject* parent = nullptr);
    ~TrayManager() override;

    // What the tray's Exit entry runs; installed by the application.
    void setExitHandler(std::function<void()> handler);
    // Creates the icon and its menu, hidden; a second call does nothing.
    void createTrayManager();
    void setTrayVisible(bool visible);
    bool hasTrayIcon() const { return tray != nullptr; }
    QSystemTrayIcon* trayIcon() const { return tray.get(); }

    // Logs the text and shows it as a tray notice on the GUI thread when there is a tray icon;
    // nothing for an empty text.
    void showNotificator(QString text);
    // Any thread: refreshes the icon and tool tip on the GUI thread for the session state that
    // `sessionRunning` reports (installed by the application; none means no session).
    void setAppropriateIconAndTooltip(bool force);
    void setSessionStateSource(std::function<bool()> sessionRunning);
    // Rebuilds the menu for the current state (GUI thread).
    void customizeMenu();
    // The icon's click: brings the main window forward, or hides it while it is shown.
    void onTrayIconClick();

signals:
    // The icon and tool tip were refreshed (GUI thread).
    void iconAndTooltipRefreshed(bool sessionRunning);
    // A notice went to the tray icon (GUI thread).
    void notificatorShown(const QString& text);
    // The menu was rebuilt (GUI thread).
    void menuCustomized();

private:
    void showOnGuiThread(const QString& text);
    // Reached by name from any thread: nothing but the wake-up crosses Qt's queue.
    Q_INVOKABLE void refreshIconAndTooltip();

    std::unique_ptr<QMenu> menu;
    std::unique_ptr<QSystemTrayIcon> tray;
    std::function<void()> exitHandler;
    std::function<bool()> sessionState;
};
