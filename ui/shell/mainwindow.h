#pragma once

#include "ui/shell/panel.h"
#include "ui/shell/panelsmanager.h"

#include <QMainWindow>
#include <QSharedPointer>
#include <functional>

class QAction;
class QToolBar;
class QVBoxLayout;

// The program's main window: the panel stack with its toolbar, the parent of the panels' widgets
// and of message boxes. One instance, created on first use; GUI thread only.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // What the window asks of the program above it. The application installs them before the
    // window is initialised; a missing one does nothing.
    struct Hooks {
        // Creates and registers the panels and connects their signals (and the controller's).
        std::function<void(MainWindow&)> buildPanels;
        // The user asked to quit (the window's Exit action).
        std::function<void()> exit;
    };
    static void setHooks(const Hooks& hooks);
    static const Hooks& hooks();

    static QSharedPointer<MainWindow> Instance();
    static void Delete();
    ~MainWindow() override;

    PanelsManager* getPanelsManager() { return &panelsManager; }
    // Adds a panel to the window's panels.
    void registerPanel(const QSharedPointer<Panel>& panel);
    // The registered panel with that id, or null.
    QSharedPointer<Panel> getPanel(Panel::PanelID id) const;
    // Hides every shown panel.
    void hideAllPanels();

    // Builds the toolbar and lets the program register its panels; a second call does nothing.
    void initMainWindow();
    // Shows a registered panel, building its widget first when it has none.
    void activatePanel(Panel::PanelID id);
    // Creates the voice-conference panel's widget; nothing while there is no such panel.
    void initAudioPanel();
    void enableButtons();
    void disableButtons();
    void setMainWndAlwaysOnTop(bool onTop);
    // Re-applies the window's flags and visibility, keeping its place and size.
    void setShowInSystemTrayEnabled(bool enabled);
    bool isShowInSystemTrayEnabled() const { return showInSystemTray; }
    // Whether other windows cover this one; not known on this platform.
    bool isOverlapped() const { return false; }
    QAction* exitAction() const { return actionExit; }

public slots:
    void showJoinSessionPanel();
    // Brings the toolbar buttons up to date with the panels.
    void onUpdateActionButtons();

signals:
    // After each refresh of the toolbar buttons.
    void actionButtonsUpdated();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MainWindow();
    void reapplyWindowFlags(Qt::WindowFlags flags);

    PanelsManager panelsManager;
    QToolBar* toolbar = nullptr;
    QAction* actionExit = nullptr;
    QVBoxLayout* panelLayout = nullptr;
    bool initialised = false;
    bool showInSystemTray = false;
};
