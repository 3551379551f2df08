#include "ui/shell/mainwindow.h"

#include "model/participantsmanager.h"

namespace {

QSharedPointer<MainWindow>& instance() {
    static QSharedPointer<MainWindow> window;
    return window;
}

} // namespace

MainWindow::MainWindow() {
    setCentralWidget(new QWidget(this));
    // The panels hear of every participant who joins or leaves.
    ParticipantsManager::participantsManager.setNotices(&panelsManager);
}

MainWindow::~MainWindow() {
    ParticipantsManager::participantsManager.setNotices(nullptr);
}

QSharedPointer<MainWindow> MainWindow::Instance() {
    if (!instance())
        instance().reset(new MainWindow());
    return instance();
}

void MainWindow::Delete() {
    instance().reset();
}

void MainWindow::registerPanel(const QSharedPointer<Panel>& panel) {
    panelsManager.registerPanel(panel);
}

QSharedPointer<Panel> MainWindow::getPanel(Panel::PanelID id) const {
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels())
        if (panel->getID() == id)
            return panel;
    return {};
}

void MainWindow::hideAllPanels() {
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels())
        if (panel->isVisible())
            panel->hidePanel();
}
