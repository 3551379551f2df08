/*
 * A form for re-entering the account after a refused sign-in. setReasonCode picks the wrong field,
 * marks it red and shows or hides the forgotten-password button. placeRows then pushes the rows
 * below that button down by as much as its text needs and resizes the panel. OK stores the trimmed
 * names and the password digest with the host and the settings store, reloads the profiles and
 * returns the panel to its instant-sessions state. Closing returns without storing. The two link
 * labels and the button open pages on the partner's site carrying the interface language.
 */
#include "ui/start/startsession/startsessionauthenticationfailedwidget.h"

#include "config/configurationmanager.h"
#include "model/texttemplates.h"
#include "ui/shell/controlfit.h"
#include "ui/shell/formscale.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/tools.h"
#include "ui/start/startpanelshost.h"
#include "ui/start/startsession/startsessionpanel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

const char* const StartSessionAuthenticationFailedWidget::WRONG_FIELD_STYLE =
    "background-color: red";

StartSessionAuthenticationFailedWidget::StartSessionAuthenticationFailedWidget(
    QSharedPointer<Panel> panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)), m_frTitle(new PanelTitle(this)),
      m_lblRow1(new QLabel(this)), m_lblRow2(new QLabel(this)),
      m_btnForgottenPass(new QPushButton(this)), line(new QFrame(this)),
      m_lblUsername(new QLabel(this)), m_editUsername(new QCustomLineEdit(this)),
      m_lblCreateAccount(new QLabel(this)), m_lblPassword(new QLabel(this)),
      m_editPassword(new QCustomLineEdit(this)), m_lblForgotPass(new QLabel(this)),
      m_lblYourName(new QLabel(this)), m_editYourname(new QCustomLineEdit(this)),
      m_btnOk(new QPushButton(this)) {
    setObjectName(QStringLiteral("StartSessionAuthenticationFailedWidget"));
    // Object names, which style sheets can select by.
    const std::pair<QWidget*, const char*> names[] = {
        {m_frTitle, "m_frTitle"},           {m_lblRow1, "m_lblRow1"},
        {m_lblRow2, "m_lblRow2"},           {m_btnForgottenPass, "m_btnForgottenPass"},
        {line, "line"},                     {m_lblUsername, "m_lblUsername"},
        {m_editUsername, "m_editUsername"}, {m_lblCreateAccount, "m_lblCreateAccount"},
        {m_lblPassword, "m_lblPassword"},   {m_editPassword, "m_editPassword"},
        {m_lblForgotPass, "m_lblForgotPass"}, {m_lblYourName, "m_lblYourName"},
        {m_editYourname, "m_editYourname"}, {m_btnOk, "m_btnOk"}};
    for (const auto& named : names)
        named.first->setObjectName(QLatin1String(named.second));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    for (QLabel* label : {m_lblUsername, m_lblPassword, m_lblYourName})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblRow1->setWordWrap(true);
    m_lblRow2->setWordWrap(true);
    m_editPassword->setEchoMode(QLineEdit::Password);
    // Tab order: user name, password, your name, OK, then the forgotten-password button.
    setTabOrder(m_editUsername, m_editPassword);
    setTabOrder(m_editPassword, m_editYourname);
    setTabOrder(m_editYourname, m_btnOk);
    setTabOrder(m_btnOk, m_btnForgottenPass);

    const FormScale scale;
    // Both heights start as the scaled form height, and placeRows grows from designHeight.
    originalHeight = scale.y(FORM_HEIGHT);
    setFixedSize(scale.x(FORM_WIDTH), originalHeight);
    scale.placeTitle(m_frTitle, 250, 23);
    scale.place(m_lblRow1, 10, 30, 230, 18);
    scale.place(m_lblRow2, 10, 48, 230, 18);
    scale.place(m_btnForgottenPass, 10, 70, 230, 24);
    scale.place(line, 10, 100, 230, 3);
    scale.place(m_lblUsername, 0, 110, 75, 20);
    scale.place(m_editUsername, 80, 110, 160, 20);
    scale.place(m_lblCreateAccount, 80, 132, 160, 16);
    scale.place(m_lblPassword, 0, 154, 75, 20);
    scale.place(m_editPassword, 80, 154, 160, 20);
    scale.place(m_lblForgotPass, 80, 176, 160, 16);
    scale.place(m_lblYourName, 0, 198, 75, 20);
    scale.place(m_editYourname, 80, 198, 160, 20);
    scale.place(m_btnOk, 169, 236, 71, 24);
    designHeight = originalHeight;
    // Design places recorded after scaling and before any growth: the button's rectangle and each
    // lower row's y.
    forgottenDesign = m_btnForgottenPass->geometry();
    for (QWidget* row : std::initializer_list<QWidget*>{
             line, m_lblUsername, m_editUsername, m_lblCreateAccount, m_lblPassword,
             m_editPassword, m_lblForgotPass, m_lblYourName, m_editYourname, m_btnOk})
        rowsBelow << qMakePair(row, row->y());

    m_editYourname->setText(StartPanelsHost::currentAccountDisplayName());
    m_editUsername->setText(StartPanelsHost::currentAccountUserName());
    // Focus starts on the password, matching the default reason.
    m_editPassword->setFocus(Qt::OtherFocusReason);
    // Hidden until setReasonCode shows it for a wrong password.
    m_btnForgottenPass->hide();

    connect(m_btnOk, &QPushButton::clicked, this, &StartSessionAuthenticationFailedWidget::onBtnOk);
    connect(m_lblCreateAccount, &QLabel::linkActivated, this,
            &StartSessionAuthenticationFailedWidget::showCreateAccountWebPage);
    connect(m_lblForgotPass, &QLabel::linkActivated, this,
            &StartSessionAuthenticationFailedWidget::showRetrievePasswordWebPage);
    connect(m_btnForgottenPass, &QPushButton::clicked, this,
            &StartSessionAuthenticationFailedWidget::onBtnForgotPassword);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this,
            &StartSessionAuthenticationFailedWidget::onBtnClose);
    // Rolling needs a panel; without one, only closing is connected.
    if (m_panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel.data(), &Panel::onBtnRollPanel);
    labelHeight = m_frTitle->height();
    // Also runs placeRows, now that the design places are recorded.
    retranslate();
}

QString StartSessionAuthenticationFailedWidget::passwordDigest(const QString& password) {
    return StartPanelsHost::passwordDigest(password);
}

QString StartSessionAuthenticationFailedWidget::jumpAddress(const char* path) {
    return TextTemplates::Instance()->appendUilangToURL(StartPanelsHost::partnerAddress() +
                                                        QLatin1String(path));
}

void StartSessionAuthenticationFailedWidget::retranslate() {
    showReasonTexts();
    m_btnForgottenPass->setText(tr("Click here if you forgot your password."));
    m_lblUsername->setText(tr("Username"));
    m_lblPassword->setText(tr("Password"));
    m_lblYourName->setText(tr("Your Name"));
    m_btnOk->setText(tr("OK"));
    // The addresses go into the label texts as plain text, never as markup of their own.
    const QString recovery = jumpAddress("/jump/forgotpassword").toHtmlEscaped();
    const QString signUp = jumpAddress("/jump/register").toHtmlEscaped();
    // The [url] placeholder in the translated text takes the escaped address.
    m_lblForgotPass->setText(
        tr("<a href=\"[url]\">Forgot your password?</a>").replace(QLatin1String("[url]"), recovery));
    m_lblCreateAccount->setText(
        tr("<a href=\"[url]\">Don't have an account?</a>").replace(QLatin1String("[url]"), signUp));
    m_frTitle->setTitle(tr("Start Session"));
    // New texts may need a different width, so the rows are placed again.
    placeRows();
}

void StartSessionAuthenticationFailedWidget::placeRows() {
    // A null design rectangle means nothing has been recorded yet.
    if (forgottenDesign.isNull())
        return;
    // The button goes back to its design size before measuring, so repeated calls never add growth
    // on top of growth.
    m_btnForgottenPass->setGeometry(forgottenDesign);
    // A hidden button takes no more than its design place.
    const int growth = m_btnForgottenPass->isHidden()
                           ? 0
                           : ControlFit::showTextWhole(m_btnForgottenPass, forgottenDesign.width(),
                                                       forgottenDesign.height());
    // Each lower row moves from its recorded y. A growth of 18 moves a row designed at 110 to 128.
    for (const auto& row : rowsBelow)
        row.first->move(row.first->x(), row.second + growth);
    // The panel's full height grows by the same amount.
    changeFullHeight(m_panel, designHeight + growth);
}

void StartSessionAuthenticationFailedWidget::setReasonCode(int reason) {
    QCustomLineEdit* wrong;
    QCustomLineEdit* right;
    // The reason decides which field is marked and whether the button shows. The rows are placed
    // again because the button's visibility changes the growth.
    if (reason == PasswordWrong) {
        wrong = m_editPassword;
        right = m_editUsername;
        m_btnForgottenPass->show();
        placeRows();
    } else if (reason == UserNameWrong) {
        wrong = m_editUsername;
        right = m_editPassword;
        m_btnForgottenPass->hide();
        placeRows();
    } else {
        return;
    }
    m_reason = reason;
    showReasonTexts();
    wrong->setStyleSheet(QLatin1String(WRONG_FIELD_STYLE));
    // Only the field of the current reason is marked: a corrected one is no longer wrong.
    right->setStyleSheet(QString());
}

void StartSessionAuthenticationFailedWidget::showReasonTexts() {
    if (m_reason == UserNameWrong) {
        m_lblRow1->setText(tr("The session could not be started."));
        m_lblRow2->setText(tr("This username is incorrect."));
    } else {
        m_lblRow1->setText(tr("This password is incorrect."));
        m_lblRow2->setText(tr("Please check your password."));
    }
}

void StartSessionAuthenticationFailedWidget::onBtnOk() {
    // The names are trimmed; the password is not, and only its digest is kept.
    const QString displayName = m_editYourname->text().trimmed();
    const QString userName = m_editUsername->text().trimmed();
    const QString password = passwordDigest(m_editPassword->text());
    // The account is stored with the host first. When a settings store exists, it is stored there
    // too and the profiles are reloaded with the new account.
    StartPanelsHost::storeAccount(userName, password, displayName);
    if (ConfigurationManager* store = MainWindow::settingsStore()) {
        store->setAccountDisplayName(displayName);
        store->setAccountUsername(userName);
        store->setAccountPassword(password);
        store->loadProfiles();
    }
    returnToInstantSessions();
}

void StartSessionAuthenticationFailedWidget::onBtnClose() {
    returnToInstantSessions();
}

void StartSessionAuthenticationFailedWidget::returnToInstantSessions() {
    if (!m_panel)
        return;
    // The panel is hidden first, then switched to its instant-sessions state.
    m_panel->hidePanel();
    if (auto* start = qobject_cast<StartSessionPanel*>(m_panel.data()))
        start->setWidgetState(StartSessionPanel::InstantSessions, false);
}

void StartSessionAuthenticationFailedWidget::showCreateAccountWebPage(const QString& link) {
    // The link is the address that retranslate put into the label.
    Tools::openUrl(QUrl(link));
}

void StartSessionAuthenticationFailedWidget::showRetrievePasswordWebPage(const QString& link) {
    Tools::openUrl(QUrl(link));
}

void StartSessionAuthenticationFailedWidget::onBtnForgotPassword() {
    // The same address as the forgot-password link, built afresh so it carries the current
    // language.
    Tools::openUrl(QUrl(jumpAddress("/jump/forgotpassword")));
}

void StartSessionAuthenticationFailedWidget::keyPressEvent(QKeyEvent* event) {
    // Return and the keypad's Enter both submit the form as OK does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        onBtnOk();
}

void StartSessionAuthenticationFailedWidget::changeEvent(QEvent* event) {
    // The retranslation also places the rows again for the new text widths.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
