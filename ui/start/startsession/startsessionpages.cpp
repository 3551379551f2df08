/*
 * Builds the start-session panel's four small pages: loading, starting, set-password and
 * viewing-direction. Each page gets a title bar from makeTitle, whose roll button goes to the
 * panel and whose close button goes to a slot on the page. The loading and starting pages run the
 * shared loading animation. When the loading page hears a profile reply, it creates the standard
 * in-memory profile if the list is still empty and moves the panel to its instant-sessions page.
 * The set-password and viewing-direction pages hand their results on through signals that the
 * panel relays. Closing one of these two pages returns to instant sessions, while closing the
 * starting page cancels the session being created.
 */
#include "ui/start/startsession/startsessionpages.h"

#include "config/configurationmanager.h"
#include "config/profile.h"
#include "runtime/log.h"
#include "ui/shell/formscale.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/tools.h"
#include "ui/start/join/joinconnectingwidget.h"
#include "ui/start/startpanelshost.h"
#include "ui/start/startsession/startsessionpanel.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The title bar every page of the panel carries: its roll button rolls the panel.
PanelTitle* makeTitle(QWidget* page, const QSharedPointer<Panel>& panel) {
    // The title bar is a child of the page, so it is deleted together with the page.
    auto* title = new PanelTitle(page);
    title->setObjectName(QStringLiteral("m_frTitle"));
    title->setFrameShape(QFrame::StyledPanel);
    title->setFrameShadow(QFrame::Raised);
    // Without a panel the roll button is left unconnected and does nothing.
    if (panel)
        QObject::connect(title, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);
    return title;
}

QLabel* makeLabel(QWidget* page, const char* name) {
    auto* label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The loading animation, running for the page's whole life.
QMovie* startAnimation(QWidget* page, QLabel* label) {
    // The movie is parented to the page, so it lives exactly as long as the page. The empty format
    // argument lets QMovie detect the image format from the file.
    auto* movie = new QMovie(QString::fromLatin1(JoinConnectingWidget::LOADING_ANIMATION),
                             QByteArray(), page);
    label->setMovie(movie);
    movie->start();
    return movie;
}

// Only key presses count, so the static_cast to QKeyEvent is valid once the type has been checked.
bool isConfirmKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Loading page

StartSessionLoadingWidget::StartSessionLoadingWidget(QSharedPointer<Panel> panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)), m_frTitle(makeTitle(this, m_panel)),
      m_lblImageLoading(makeLabel(this, "m_lblImageLoading")) {
    setObjectName(QStringLiteral("StartSessionLoadingWidget"));
    const FormScale scale;
    // The full height follows the width factor, as the form has it.
    originalHeight = scale.x(FORM_HEIGHT);
    // Both the width and the height are fixed here, so the page never resizes; at factor 1 it is
    // 250 by 71.
    setFixedSize(scale.x(FORM_WIDTH), originalHeight);
    scale.placeTitle(m_frTitle, 250, 23);
    scale.place(m_lblImageLoading, 10, 30, 41, 31);
    movie = startAnimation(this, m_lblImageLoading);
    // labelHeight is the height of the title bar.
    labelHeight = m_frTitle->height();
    retranslate();
    // The title bar's close button hides the whole panel rather than switching pages.
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &StartSessionLoadingWidget::onBtnClose);
}

void StartSessionLoadingWidget::retranslate() {
    m_frTitle->setTitle(tr("Start Session"));
}

void StartSessionLoadingWidget::onBtnClose() {
    if (m_panel)
        m_panel->hidePanel();
}

// The store's callback is pointed back at this panel before anything else. It is set even when the
// panel is null, and in that case nothing further happens.
void StartSessionLoadingWidget::onProfileListChanged() {
    ConfigurationManager* store = MainWindow::settingsStore();
    if (store)
        store->setCallbackPanel(m_panel);
    if (!m_panel)
        return;
    // The panel is hidden before its state changes, and it is shown again by setWidgetState with
    // show set to true.
    m_panel->hidePanel();
    // isProfileListEmpty is also true when there is no store, so the store is checked again before
    // creating a profile.
    if (StartSessionPanel::isProfileListEmpty() && store) {
        if (MainWindow::exists())
            MainWindow::Instance()->hideAllPanels();
        // Only in memory: a session can start without any stored profile.
        store->createNewProfile(Profile::getStandardName(), true);
    }
    // The switch to instant sessions happens whether or not a profile had to be created.
    if (StartSessionPanel* start = startPanel(m_panel))
        start->setWidgetState(StartSessionPanel::InstantSessions, true);
}

void StartSessionLoadingWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Starting page

StartSessionStartingWidget::StartSessionStartingWidget(QSharedPointer<Panel> panel,
                                                       QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)), m_frTitle(makeTitle(this, m_panel)),
      m_lblImageLoading(makeLabel(this, "m_lblImageLoading")),
      m_lblStartingSession(makeLabel(this, "m_lblStartingSession")) {
    setObjectName(QStringLiteral("StartSessionStartingWidget"));
    m_lblStartingSession->setWordWrap(true);
    const FormScale scale;
    // Unlike the loading page, this height scales by the vertical factor.
    originalHeight = scale.y(FORM_HEIGHT);
    setFixedSize(scale.x(FORM_WIDTH), originalHeight);
    scale.placeTitle(m_frTitle, 250, 23);
    scale.place(m_lblImageLoading, 10, 30, 31, 30);
    scale.place(m_lblStartingSession, 50, 30, 191, 30);
    movie = startAnimation(this, m_lblImageLoading);
    labelHeight = m_frTitle->height();
    retranslate();
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &StartSessionStartingWidget::onBtnClose);
}

void StartSessionStartingWidget::retranslate() {
    m_lblStartingSession->setText(tr("Starting session..."));
    m_frTitle->setTitle(tr("Start Session"));
}

// Closing does not hide the panel here; the cancellation is left to StartPanelsHost.
void StartSessionStartingWidget::onBtnClose() {
    // A cancel is the user's, not a failed connection.
    StartPanelsHost::clearFailureOnCancel();
    StartPanelsHost::cancelSessionCreation();
}

void StartSessionStartingWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Set-password page

StartSessionSetPasswordWidget::StartSessionSetPasswordWidget(QSharedPointer<Panel> panel,
                                                             QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)), m_frTitle(makeTitle(this, m_panel)),
      m_lblPassword(makeLabel(this, "m_lblPassword")), m_editPassword(new QCustomLineEdit(this)),
      m_btnOk(new QPushButton(this)) {
    setObjectName(QStringLiteral("StartSessionSetPasswordWidget"));
    m_editPassword->setObjectName(QStringLiteral("m_editPassword"));
    m_editPassword->setEchoMode(QLineEdit::Password);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    const FormScale scale;
    originalHeight = scale.y(FORM_HEIGHT);
    setFixedSize(scale.x(FORM_WIDTH), originalHeight);
    scale.placeTitle(m_frTitle, 250, 23);
    scale.place(m_lblPassword, 10, 30, 240, 16);
    scale.place(m_editPassword, 10, 50, 230, 20);
    scale.place(m_btnOk, 170, 80, 71, 24);
    // This focus is set before the page is shown; showEvent sets it again each time the page
    // appears.
    m_editPassword->setFocus(Qt::OtherFocusReason);
    labelHeight = m_frTitle->height();
    // The filter is installed on the page and on the edit, because a key press goes to the focused
    // edit first. Return or Enter on either runs onBtnOk and is consumed. The page has no
    // changeEvent, so a language change reaches retranslate through this filter.
    installEventFilter(this);
    m_editPassword->installEventFilter(this);
    retranslate();
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &StartSessionSetPasswordWidget::onBtnClose);
    connect(m_btnOk, &QPushButton::clicked, this, &StartSessionSetPasswordWidget::onBtnOk);
}

void StartSessionSetPasswordWidget::retranslate() {
    m_lblPassword->setText(tr("Set Session Password"));
    m_btnOk->setText(tr("OK"));
    m_frTitle->setTitle(tr("Start Session"));
}

bool StartSessionSetPasswordWidget::eventFilter(QObject* watched, QEvent* event) {
    if (isConfirmKey(event)) {
        onBtnOk();
        return true;
    }
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return true;
    }
    return IPanelWidget::eventFilter(watched, event);
}

// Selecting everything means a new entry replaces whatever text is left in the field.
void StartSessionSetPasswordWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
    m_editPassword->setFocus(Qt::OtherFocusReason);
    m_editPassword->selectAll();
}

// Closing goes back to the instant-sessions page and shows it, instead of hiding the panel.
void StartSessionSetPasswordWidget::onBtnClose() {
    if (StartSessionPanel* start = startPanel(m_panel))
        start->setWidgetState(StartSessionPanel::InstantSessions, true);
}

// The session key stays empty unless the store exists and the use-preferred-key setting is on; in
// that case it takes the stored preferred key. The password is read and the field cleared before
// the emit, so the text does not stay in the field. An empty password is passed on as it is, with
// strictKey set to false.
void StartSessionSetPasswordWidget::onBtnOk() {
    using AP = ConfigurationManager::ApplicationSettings;
    QString key;
    if (ConfigurationManager* store = MainWindow::settingsStore())
        if (store->getAppSettingBool(AP::ITEM_USE_PREFERRED_SESSION_KEY, false, QString()))
            key = store->getAppSettingString(AP::ITEM_PREFERRED_SESSION_KEY, QString(), QString());
    const QString password = m_editPassword->text();
    m_editPassword->clear();
    emit startSessionKey(key, password, StartPanelsHost::currentAccountDisplayName(), false);
}

// Viewing-direction page

StartSessionViewingDirectionWidget::StartSessionViewingDirectionWidget(
    QSharedPointer<Panel> panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)), m_frTitle(makeTitle(this, m_panel)),
      m_lblViewingDirection(makeLabel(this, "m_lblViewingDirection")),
      m_groupBox(new QGroupBox(this)), m_rbShow(new QRadioButton(m_groupBox)),
      m_rbView(new QRadioButton(m_groupBox)), m_rbViewAndControl(new QRadioButton(m_groupBox)),
      m_btnOK(new QPushButton(this)) {
    setObjectName(QStringLiteral("StartSessionViewingDirectionWidget"));
    m_groupBox->setObjectName(QStringLiteral("m_groupBox"));
    m_rbShow->setObjectName(QStringLiteral("m_rbShow"));
    m_rbView->setObjectName(QStringLiteral("m_rbView"));
    m_rbViewAndControl->setObjectName(QStringLiteral("m_rbViewAndControl"));
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    // Show is checked from the start. The three radio buttons share the group box, so they are
    // auto-exclusive and one of them stays checked.
    m_rbShow->setChecked(true);
    // Tab moves through Show, View, View & Control and then OK.
    setTabOrder(m_rbShow, m_rbView);
    setTabOrder(m_rbView, m_rbViewAndControl);
    setTabOrder(m_rbViewAndControl, m_btnOK);
    const FormScale scale;
    originalHeight = scale.y(FORM_HEIGHT);
    setFixedSize(scale.x(FORM_WIDTH), originalHeight);
    scale.placeTitle(m_frTitle, 250, 23);
    scale.place(m_lblViewingDirection, 20, 30, 230, 16);
    scale.place(m_groupBox, 19, 49, 230, 61);
    // These positions are relative to the group box, because the radio buttons are its children.
    scale.place(m_rbShow, 0, 0, 220, 18);
    scale.place(m_rbView, 0, 20, 220, 18);
    scale.place(m_rbViewAndControl, 0, 40, 220, 18);
    scale.place(m_btnOK, 170, 110, 75, 23);
    labelHeight = m_frTitle->height();
    retranslate();
    connect(m_btnOK, &QPushButton::clicked, this,
            &StartSessionViewingDirectionWidget::onBtnOkClicked);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this,
            &StartSessionViewingDirectionWidget::onBtnCloseClicked);
}

// The values are only stored here; onBtnOkClicked hands them on together with the chosen
// direction.
void StartSessionViewingDirectionWidget::setSessionParameters(QString sessionKey,
                                                              QString sessionPassword,
                                                              QString screenName) {
    m_sessionKey = std::move(sessionKey);
    m_sessionPassword = std::move(sessionPassword);
    m_screenName = std::move(screenName);
}

void StartSessionViewingDirectionWidget::getSessionParameters(QString& sessionKey,
                                                              QString& sessionPassword,
                                                              QString& screenName) const {
    sessionKey = m_sessionKey;
    sessionPassword = m_sessionPassword;
    screenName = m_screenName;
}

void StartSessionViewingDirectionWidget::retranslate() {
    m_groupBox->setStyleSheet(tr("border: none;"));
    m_groupBox->setTitle(QString());
    m_rbShow->setText(tr("Show"));
    m_rbView->setText(tr("View"));
    // A doubled ampersand shows a literal &, because a single one would mark a mnemonic.
    m_rbViewAndControl->setText(tr("View && Control"));
    m_btnOK->setText(tr("OK"));
    m_frTitle->setTitle(tr("Start Session"));
    Tools::setBoldLabelText(m_lblViewingDirection, tr("Viewing Direction"));
}

// The emitted direction is Show 0, View 1 or ViewAndControl 2; AskAtStart is never sent from this
// page. If no button is checked, the failure is logged and nothing is emitted.
void StartSessionViewingDirectionWidget::onBtnOkClicked() {
    int direction;
    if (m_rbShow->isChecked())
        direction = Show;
    else if (m_rbView->isChecked())
        direction = View;
    else if (m_rbViewAndControl->isChecked())
        direction = ViewAndControl;
    else {
        logCritical("StartSessionViewingDirectionWidget::onBtnOkClicked: Unknown viewDirection!");
        return;
    }
    // The stored arguments are passed to StartPanelsHost before the signal carries them on.
    StartPanelsHost::completeSessionArguments(m_sessionKey, m_sessionPassword, m_screenName);
    emit startSessionViewingDirection(m_sessionKey, m_sessionPassword, m_screenName, direction);
}

void StartSessionViewingDirectionWidget::onBtnCloseClicked() {
    if (StartSessionPanel* start = startPanel(m_panel))
        start->setWidgetState(StartSessionPanel::InstantSessions, true);
}

// The base class handles the event first; only a language change re-reads the texts.
void StartSessionViewingDirectionWidget::changeEvent(QEvent* event) {
    IPanelWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
