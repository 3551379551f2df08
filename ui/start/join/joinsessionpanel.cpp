/*
 * Keeps the join panel's two faces, the join form and the connecting view, and switches between
 * them by state. createWidget builds each face on demand for the current state and re-emits its
 * signal as the panel's own, so callers connect once to the panel. setWidgetState hides the panel,
 * changes the state and optionally shows it again so the other face appears. The profile list
 * gates the join button: preshow asks the settings store for profiles while none are loaded, and
 * the remembered flag enables the button.
 */
#include "ui/start/join/joinsessionpanel.h"

#include "config/configurationmanager.h"
#include "runtime/log.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/startpanelshost.h"

#include <QCoreApplication>
#include <QThread>

JoinSessionPanel::JoinSessionPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelJoin"));
    initializeToolbarButton();
}

// Only application state 0 lets the panel show; the tray menu follows the same rule.
bool JoinSessionPanel::canShowInMainWindow() {
    return StartPanelsHost::currentApplicationState() == 0;
}

// Fetches the panel through the main window instead of wrapping `this`, so the widgets share the
// pointer the window holds; null once the window is gone.
QSharedPointer<Panel> JoinSessionPanel::self() const {
    return MainWindow::exists() ? MainWindow::Instance()->getPanel(PanelID::JoinSession)
                                : QSharedPointer<Panel>();
}

IPanelWidget* JoinSessionPanel::getWidget() {
    switch (m_widgetState) {
    case StateConnecting:
        return m_connectingWidget.data();
    case StateJoinSession:
        return m_joinSessionWidget.data();
    }
    return nullptr;
}

// A face is built only while its QPointer is null, and its signal is connected only then, so one
// click relays exactly one signal.
IPanelWidget* JoinSessionPanel::createWidget(QWidget* parent) {
    switch (m_widgetState) {
    case StateJoinSession:
        if (!m_joinSessionWidget) {
            m_joinSessionWidget = new JoinSessionWidget(self(), parent);
            connect(m_joinSessionWidget.data(), &JoinSessionWidget::joinSessionKey, this,
                    &JoinSessionPanel::joinSessionKey);
        }
        return m_joinSessionWidget.data();
    case StateConnecting:
        if (!m_connectingWidget) {
            m_connectingWidget = new JoinConnectingWidget(self(), parent);
            connect(m_connectingWidget.data(), &JoinConnectingWidget::cancelJoin, this,
                    &JoinSessionPanel::cancelJoin);
        }
        return m_connectingWidget.data();
    }
    return nullptr;
}

// A missing settings store counts as empty, so onProfileListChanged leaves the button alone when
// there is no store.
bool JoinSessionPanel::isProfileListEmpty() {
    ConfigurationManager* store = MainWindow::settingsStore();
    return !store || store->getProfileList().isEmpty();
}

void JoinSessionPanel::onProfileListChanged() {
    if (!isProfileListEmpty() && m_joinSessionWidget)
        m_joinSessionWidget->setJoinButtonEnabled(true);
}

bool JoinSessionPanel::preshow() {
    ConfigurationManager* store = MainWindow::settingsStore();
    if (!store)
        return true;
    // Registers as the reply target before the check; when profiles are already loaded it
    // unregisters at once, so only an outstanding load calls back into the panel.
    store->setCallbackPanel(self());
    if (isProfileListEmpty())
        store->loadProfiles();
    else
        store->setCallbackPanel(QSharedPointer<Panel>());
    return true;
}

// Compares against the application object's thread; an off-thread call is counted and logged, and
// the caller then returns without touching any widget.
bool JoinSessionPanel::onGuiThread(const char* operation) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return true;
    ++offThread;
    logError(QStringLiteral("JoinSessionPanel::%1: called off the GUI thread, ignored")
                 .arg(QLatin1String(operation)));
    return false;
}

void JoinSessionPanel::setWidgetState(WidgetState state, bool show) {
    if (!onGuiThread("setWidgetState"))
        return;
    IPanelWidget* current = getWidget();
    // Read before hidePanel and handed to setLastShowIndex when the panel shows again; -1 when
    // there is no face or no main window.
    const int index = current && MainWindow::exists() ? MainWindow::Instance()->indexOf(current) : -1;
    if (isVisible() && canShow())
        hidePanel();
    // The state changes even when `show` is false, so the next createWidget or getWidget returns
    // the face for the new state.
    m_widgetState = state;
    if (show) {
        setLastShowIndex(index);
        showPanel();
    }
}

void JoinSessionPanel::waitingPresenter(bool waiting) {
    if (!onGuiThread("waitingPresenter"))
        return;
    if (m_connectingWidget)
        m_connectingWidget->waitingPresenter(waiting);
}

bool JoinSessionPanel::isWaitingPresenter() const {
    return m_connectingWidget && m_connectingWidget->isWaitingPresenter();
}

void JoinSessionPanel::enableJoinButton() {
    // Stored first, so a form built later reads the flag in its constructor and starts with the
    // same button state.
    m_joinButtonEnabled = true;
    if (m_joinSessionWidget)
        m_joinSessionWidget->setJoinButtonEnabled(true);
}

void JoinSessionPanel::disableJoinButton() {
    m_joinButtonEnabled = false;
    if (m_joinSessionWidget)
        m_joinSessionWidget->setJoinButtonEnabled(false);
}
