/*
 * Keeps one page for each widget state of the start-session panel, creating each page on first
 * need in createWidget and returning the current one from getWidget. Both AuthenticationFailed
 * states share a single page whose reason code follows the state. preshow registers the panel as
 * the store's callback and loads profiles when none are held. Only after that does
 * onProfileListChanged choose between the loading page and the instant-sessions page.
 * setWidgetState hides a visible panel, changes the state and, when asked, shows it again in the
 * old page's slot. Signals from the pages are relayed as the panel's own signals.
 */
#include "ui/start/startsession/startsessionpanel.h"

#include "config/configurationmanager.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/startpanelshost.h"
#include "ui/start/startsession/startsessionauthenticationfailedwidget.h"
#include "ui/start/startsession/startsessioninstantsessionswidget.h"
#include "ui/start/startsession/startsessionpages.h"
#include "ui/start/startsession/sstodaywidget.h"

StartSessionPanel::StartSessionPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelStart"));
    initializeToolbarButton();
}

bool StartSessionPanel::canShowInMainWindow() {
    return StartPanelsHost::currentApplicationState() == 0;
}

// This is the panel's own shared pointer, taken from the main window's registry for the pages to
// hold; without a main window it is null.
QSharedPointer<Panel> StartSessionPanel::self() const {
    return MainWindow::exists() ? MainWindow::Instance()->getPanel(PanelID::StartSession)
                                : QSharedPointer<Panel>();
}

// Returns null when the page for the current state has not been created yet.
IPanelWidget* StartSessionPanel::getWidget() {
    switch (m_widgetState) {
    case Loading:
        return m_loadingWidget.data();
    case Starting:
        return m_startingWidget.data();
    case SetPassword:
        return m_setPasswordWidget.data();
    case InstantSessions:
        return m_instantSessionsWidget.data();
    case AuthenticationFailedPassword:
    case AuthenticationFailedUserName:
        return m_authenticationFailedWidget.data();
    case ViewingDirection:
        return m_viewingDirectionWidget.data();
    }
    return nullptr;
}

// Only the page for the current state is created, and only once; parent matters only on that first
// creation. The reason code of the authentication-failed page is set again on every call.
IPanelWidget* StartSessionPanel::createWidget(QWidget* parent) {
    switch (m_widgetState) {
    case Loading:
        if (!m_loadingWidget)
            m_loadingWidget = new StartSessionLoadingWidget(self(), parent);
        break;
    case Starting:
        if (!m_startingWidget)
            m_startingWidget = new StartSessionStartingWidget(self(), parent);
        break;
    case SetPassword:
        if (!m_setPasswordWidget) {
            m_setPasswordWidget = new StartSessionSetPasswordWidget(self(), parent);
            // The connections are made only when a page is created, so each page signal is relayed
            // to the panel once.
            connect(m_setPasswordWidget.data(), &StartSessionSetPasswordWidget::startSessionKey,
                    this, &StartSessionPanel::startSessionKey);
        }
        break;
    case InstantSessions:
        if (!m_instantSessionsWidget) {
            m_instantSessionsWidget = new StartSessionInstantSessionsWidget(self(), parent);
            connect(m_instantSessionsWidget.data(),
                    &StartSessionInstantSessionsWidget::startSessionUseProfile, this,
                    &StartSessionPanel::startSessionUseProfile);
            connect(m_instantSessionsWidget.data(),
                    &StartSessionInstantSessionsWidget::startTodaySession, this,
                    &StartSessionPanel::startTodaySession);
        }
        break;
    case AuthenticationFailedPassword:
    case AuthenticationFailedUserName:
        if (!m_authenticationFailedWidget)
            m_authenticationFailedWidget = new StartSessionAuthenticationFailedWidget(self(), parent);
        m_authenticationFailedWidget->setReasonCode(
            m_widgetState == AuthenticationFailedPassword
                ? StartSessionAuthenticationFailedWidget::PasswordWrong
                : StartSessionAuthenticationFailedWidget::UserNameWrong);
        break;
    case ViewingDirection:
        if (!m_viewingDirectionWidget) {
            m_viewingDirectionWidget = new StartSessionViewingDirectionWidget(self(), parent);
            connect(m_viewingDirectionWidget.data(),
                    &StartSessionViewingDirectionWidget::startSessionViewingDirection, this,
                    &StartSessionPanel::startSessionViewingDirection);
        }
        break;
    }
    return getWidget();
}

// A missing store counts as an empty profile list.
bool StartSessionPanel::isProfileListEmpty() {
    ConfigurationManager* store = MainWindow::settingsStore();
    return !store || store->getProfileList().isEmpty();
}

// m_startProfileLoading lets onProfileListChanged act on the next reply. If profiles are already
// held, the callback is cleared at once; otherwise it stays set until the load answers. The method
// always returns true.
bool StartSessionPanel::preshow() {
    ConfigurationManager* store = MainWindow::settingsStore();
    if (store)
        store->setCallbackPanel(self());
    m_startProfileLoading = true;
    if (store) {
        if (isProfileListEmpty())
            store->loadProfiles();
        else
            store->setCallbackPanel(QSharedPointer<Panel>());
    }
    return true;
}

void StartSessionPanel::onProfileListChanged() {
    // Replies not asked for by preshow are ignored, and clearing the flag means only the first
    // reply is acted on.
    if (!m_startProfileLoading)
        return;
    m_startProfileLoading = false;
    // The main window's central widget becomes the parent of any page created here.
    QWidget* central = MainWindow::exists() ? MainWindow::Instance()->centralWidget() : nullptr;
    if (isProfileListEmpty()) {
        // With no profiles, the loading page handles the reply and creates the standard profile.
        setWidgetState(Loading, false);
        createWidget(central);
        if (m_loadingWidget)
            m_loadingWidget->onProfileListChanged();
        return;
    }
    setWidgetState(InstantSessions, false);
    createWidget(central);
    if (m_instantSessionsWidget)
        m_instantSessionsWidget->onProfileListChanged();
}

void StartSessionPanel::setWidgetState(int state, bool show) {
    IPanelWidget* current = getWidget();
    // The current page's index in the main window is taken before the switch (-1 when there is
    // none), so the new page can be shown in the same slot.
    const int index = current && MainWindow::exists() ? MainWindow::Instance()->indexOf(current) : -1;
    if (isVisible() && canShow())
        hidePanel();
    m_widgetState = state;
    // States 4 and 5 share one page: its reason follows every request.
    if (m_authenticationFailedWidget && (state == AuthenticationFailedPassword ||
                                         state == AuthenticationFailedUserName))
        m_authenticationFailedWidget->setReasonCode(
            state == AuthenticationFailedPassword
                ? StartSessionAuthenticationFailedWidget::PasswordWrong
                : StartSessionAuthenticationFailedWidget::UserNameWrong);
    // With show false only the state changes; callers such as onProfileListChanged create the page
    // themselves.
    if (!show)
        return;
    setLastShowIndex(index);
    setButtonState(true);
    if (MainWindow::exists())
        MainWindow::Instance()->updatePanelsDependencyAction(self());
}

// The flag is kept for strips created later, since SSStartWidget reads isStartButtonEnabled in its
// constructor; a strip that already exists is updated directly.
void StartSessionPanel::enableStartButton() {
    m_startButtonEnabled = true;
    if (m_instantSessionsWidget)
        if (SSStartWidget* strip = m_instantSessionsWidget->startStrip())
            strip->enableStartButton();
}

void StartSessionPanel::disableStartButton() {
    m_startButtonEnabled = false;
    if (m_instantSessionsWidget)
        if (SSStartWidget* strip = m_instantSessionsWidget->startStrip())
            strip->disableStartButton();
}
