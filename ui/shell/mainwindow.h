#pragma once

#include "ui/shell/panel.h"
#include "ui/shell/panelsmanager.h"

#include <QMainWindow>
#include <QSharedPointer>

// The program's main window: the panel stack with its toolbar, the parent of the panels' widgets
// and of message boxes. One instance, created on first use; GUI thread only.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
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

private:
    MainWindow();

    PanelsManager panelsManager;
};
