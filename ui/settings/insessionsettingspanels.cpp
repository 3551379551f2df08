/*
 * Decides when the presenter's and the viewer's in-session settings panels may show and builds
 * their widgets on demand. Both show only in states 1 and 2 and only for their role, which each
 * reads from SettingsWidget's services: joined means the viewer panel, otherwise the presenter
 * panel. Each panel creates its widget once, holds it in a QPointer, and refreshes it after
 * creation and at each participant-list notice.
 */
#include "ui/settings/insessionsettingspanels.h"

#include "ui/settings/settingswidget.h"
#include "ui/shell/mainwindow.h"

bool InSessionSettingsPanel::canShowInMainWindow() {
    // Only a question, as the application settings panel's: a remembered answer would hide the
    // next change of the state from the participant-list notice.
    const int now = currentState();
    return (now == 1 || now == 2) && hasRole();
}

void InSessionSettingsPanel::onUpdateParticipantList() {
    setState(currentState());
    updateGuiSettings();
}

namespace {

QSharedPointer<Panel> registered(Panel::PanelID id) {
    // Without a main window the widget is given a null panel.
    return MainWindow::exists() ? MainWindow::Instance()->getPanel(id) : QSharedPointer<Panel>();
}

} // namespace

SessionSettingsPanel::SessionSettingsPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelSessionSettings"));
    initializeToolbarButton();
}

bool SessionSettingsPanel::hasRole() const {
    const SettingsServices& services = SettingsWidget::services();
    return !(services.isJoined && services.isJoined());
}

IPanelWidget* SessionSettingsPanel::createWidget(QWidget* parent) {
    if (!widget) {
        widget = new SessionSettingsWidget(registered(getID()), parent);
        // Queued: the main window's action buttons update from its event loop, not inside the
        // widget's emit.
        if (MainWindow::exists())
            connect(widget.data(), &SessionSettingsWidget::updateActionButtons,
                    MainWindow::Instance().data(), &MainWindow::onUpdateActionButtons,
                    Qt::QueuedConnection);
    }
    updateGuiSettings();
    return widget.data();
}

void SessionSettingsPanel::updateGuiSettings() {
    state = currentState();
    const SettingsServices& services = SettingsWidget::services();
    const bool creator = services.isSessionCreator && services.isSessionCreator();
    // The presenter's widget reloads only in states 1 or 2 and only for the session creator; the
    // viewer's reloads whenever it exists.
    if ((state == 1 || state == 2) && creator && widget)
        widget->updateGuiSettings();
}

SettingsPanelViewer::SettingsPanelViewer() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelViewerSettings"));
    initializeToolbarButton();
}

bool SettingsPanelViewer::hasRole() const {
    const SettingsServices& services = SettingsWidget::services();
    return services.isJoined && services.isJoined();
}

IPanelWidget* SettingsPanelViewer::createWidget(QWidget* parent) {
    if (!widget)
        widget = new SessionSettingsViewerWidget(registered(getID()), parent);
    updateGuiSettings();
    return widget.data();
}

void SettingsPanelViewer::updateGuiSettings() {
    state = currentState();
    if (widget)
        widget->updateGuiSettings();
}
