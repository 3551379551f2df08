#pragma once

#include "runtime/polimorfevent.h"
#include "ui/shell/panel.h"
#include "ui/shell/panelsmanager.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSharedPointer>
#include <atomic>
#include <functional>
#include <map>

class ConfigurationManager;
class QAction;
class QPushButton;
class QToolBar;
class QVBoxLayout;

// The program's main window: a toolbar of the panels' buttons over the panel stack. The window's
// height is fixed to the toolbar plus the height of every shown panel widget (its title bar's
// height while it is rolled up), so showing, hiding and rolling a panel grow and shrink it. One
// instance, created on first use; GUI thread, except the calls that say otherwise.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // What the window asks of the program above it (the callbacks record). The application
    // installs it before the window is initialised; a missing entry does nothing or answers
    // "no session", "nothing pending", "no settings".
    struct Hooks {
        // Panels of higher libraries, built by initMainWindow in its order of ids.
        std::map<Panel::PanelID, std::function<QSharedPointer<Panel>()>> panelFactories;
        // Once the panels are registered: connects their signals (and the controller's).
        std::function<void(MainWindow&)> connectPanels;
        // The user asked to quit (the window's Exit action, or closing it without a tray).
        std::function<void()> exit;
        // Whether a session runs (presenting or viewing).
        std::function<bool()> isSessionRunning;
        // Whether start parameters asked for an automatic start or join.
        std::function<bool()> startParametersPending;
        // After every panel heard of a changed participants list: the curtain's turn.
        std::function<void()> participantListUpdated;
        // Stops the blinking of a toolbar button.
        std::function<void(QPushButton*)> stopBlinking;
        // The language changed: the controller's own texts.
        std::function<void()> retranslate;
        // The settings store, or null.
        std::function<ConfigurationManager*()> settingsStore;
    };
    static void setHooks(const Hooks& hooks);
    static const Hooks& hooks();
    static ConfigurationManager* settingsStore();
    static bool isSessionRunning();

    // The width of the window before the scale factor: the panels' forms are this wide.
    static constexpr int WINDOW_WIDTH = 250;
    // The panels initMainWindow builds, in this order, when the program gives a factory (the
    // company logo's panel is the window's own).
    static const QList<Panel::PanelID>& panelOrder();

    static QSharedPointer<MainWindow> Instance();
    // Whether the window exists; never creates it.
    static bool exists();
    static void Delete();
    // Makes the window the one instance (none for null) without building or destroying any, and
    // returns the one it replaces: a caller that switches between a session with and without the
    // window message by message keeps one built window aside. A window out of reach hears
    // nothing of the participants list.
    static QSharedPointer<MainWindow> exchangeInstanceForTests(QSharedPointer<MainWindow> window);
    ~MainWindow() override;

    PanelsManager* getPanelsManager() { return &panelsManager; }
    // Adds a panel to the window's panels.
    void registerPanel(const QSharedPointer<Panel>& panel);
    // The registered panel with that id, or null.
    QSharedPointer<Panel> getPanel(Panel::PanelID id) const;
    // The widget's position in the panel stack, -1 when it is not there.
    int indexOf(QWidget* widget) const;
    // Hides every shown panel.
    void hideAllPanels();

    // Builds the toolbar and the panels, connects them and sets the snapping lines; a second
    // call does nothing.
    void initMainWindow();
    // Shows a registered panel.
    void activatePanel(Panel::PanelID id);
    // Has the voice-conference panel build its widget; nothing while there is no such panel.
    void initAudioPanel();
    // Disables every enabled toolbar action, remembering them; enableButtons enables exactly
    // those again.
    void disableButtons();
    void enableButtons();
    // Sets or clears the stay-on-top flag, only when it changes, keeping place and visibility.
    void setMainWndAlwaysOnTop(bool onTop);
    // Any thread: stores whether the tray option is on.
    void setShowInSystemTrayEnabled(bool enabled);
    bool isShowInSystemTrayEnabled() const { return showInSystemTray.load(); }
    // Whether other windows cover this one; not known on this platform, so false unless a test
    // says otherwise.
    bool isOverlapped() const { return overlappedForTests; }
    void setOverlappedForTests(bool overlapped) { overlappedForTests = overlapped; }

    // The action of a toolbar click: stops the button's blink; shows a hidden panel once its
    // preshow() agrees (outside a session the last shown other panel hides first), rolls a
    // rolled-up one down and a shown one up.
    void updatePanelsDependencyAction(QSharedPointer<Panel> panel);
    // A panel widget's height changed; nothing for a null, processing or rolled-up panel.
    void onPanelHeightChanged(QSharedPointer<Panel> panel, int oldHeight, int newHeight);
    // Adds delta to the recorded height without resizing.
    void correctHeight(int delta);
    int recordedHeight() const { return stackHeight; }
    // Puts a widget into the stack (at the top, or after the others) and grows the window by its
    // height; nothing for null or a widget already there.
    void showWidget(QWidget* widget, bool atTop);
    // Takes a widget out of the stack and shrinks the window by its height.
    void hideWidget(QWidget* widget, bool hide = true);
    // The panel's widget in or out of the stack at once, at its full height.
    void showInstant(Panel* panel);
    void hideInstant(Panel* panel);
    // Roll a panel's widget to its title bar and back, step by step, under its processing flag.
    void rollUp(Panel* panel);
    void rollDown(Panel* panel);
    void setLastShownPanel(Panel* panel) { lastShown = panel; }
    void forgetLastShownPanel(Panel* panel);
    Panel* lastShownPanel() const { return lastShown.data(); }

    // The application's activation policy follows the session and a full-screen presentation.
    void updateMacActivationPolicy();
    // Nothing to clear on this platform: the window never joins all desktops by itself.
    void resetScreenActiveSpace() {}
    // Shows the window and brings it to the front, unless a presentation fills the screen.
    void activateMainWindow();
    void hideMainWindow();

public slots:
    // Shows the join panel unless start parameters asked for an automatic start or join.
    void showJoinSessionPanel();
    // Any thread: hides the toolbar actions of panels that cannot show in the window.
    void onUpdateActionButtons();
    // Texts again after a language change.
    void retranslate();

signals:
    // After each refresh of the toolbar actions.
    void actionButtonsUpdated();
    // The window became active or inactive.
    void activationChanged(bool active);
    // After retranslate().
    void retranslated();
    // A panel's widget came into the stack or left it, or was rolled up or down.
    void panelsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    MainWindow();
    void reapplyWindowFlags(Qt::WindowFlags flags);
    // Makes the window the active one when it holds the input focus but Qt left it inactive.
    void matchActivationToFocus();
    void applyHeight();
    // The height a busy overlay over the central widget needs; 0 while none is shown.
    int busyRoom() const;
    int heightOf(QWidget* widget) const;

    PanelsManager panelsManager;
    QToolBar* toolbar = nullptr;
    QAction* actionExit = nullptr;
    QVBoxLayout* panelLayout = nullptr;
    QList<QPointer<QAction>> disabledActions;
    QPointer<Panel> lastShown;
    int stackHeight = 0;
    bool initialised = false;
    bool overlappedForTests = false;
    std::atomic<bool> showInSystemTray{false};
};

// Sent to the main window when the active desktop or a full-screen state changes; on the GUI
// thread it brings the activation policy up to date. Nothing on this platform sends it.
class FullScreenStatusEvent : public PolimorfEvent {
public:
    void executeEvent() override;
};
