/*
 * The account sign-in form: username, password, display name and a save checkbox, placed at fixed
 * DPI-scaled positions. The fields are filled from the settings store when the widget is built,
 * and from StartPanelsHost's current account each time it is shown. saveAndClose hands the entered
 * values to StartPanelsHost and, when saving is checked, to the settings store. It then either
 * shows the error line or hides the panel and shows the callback panel. A pending showError is
 * acted on by the next show: it restores the previously saved values and shows the error line.
 */
#include "ui/start/account/accountinformationwidget.h"

#include "config/configurationmanager.h"
#include "model/texttemplates.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/formscale.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/tools.h"
#include "ui/shell/namedwidget.h"
#include "ui/start/startpanelshost.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// Marked for translation only. getTranslatedText translates it and turns the bracket tags into
// HTML line breaks and a link.
const char* const AccountInformationWidget::BALLOON_TEXT_ACCOUNT_INFO = QT_TRANSLATE_NOOP(
    "AccountInformationWidget",
    "If you want to schedule sessions in advance or use advanced features, you need to register "
    "for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I "
    "register?[closeurltag][newline][newline]");

// Put into the password field in place of a stored password, so the stored value itself never
// appears there. onPasswordChanged ignores this text, so filling it in does not count as an edit.
const QString AccountInformationWidget::STORED_PASSWORD_PLACEHOLDER =
    QStringLiteral("\n\n\n\n\n\n\n\n");

namespace {

// How long after a save the settings store reloads its profiles.
constexpr int kLoadProfilesDelayMs = 300;

// A partner page with the interface language appended.
QString jumpAddress(const char* path) {
    // For example, "/jump/register" becomes the partner address followed by that path, with the
    // interface language appended by TextTemplates.
    return TextTemplates::Instance()->appendUilangToURL(StartPanelsHost::partnerAddress() +
                                                        QLatin1String(path));
}

} // namespace

// The labels and line edits are found by object name with namedChild. The title, the checkbox and
// the OK button are created here.
AccountInformationWidget::AccountInformationWidget(QSharedPointer<Panel> panel, QWidget* parent)
    : IPanelWidget(parent), ownPanel(std::move(panel)), m_frTitle(new PanelTitle(this)),
      m_lblUsername(namedChild<QLabel>(this, "m_lblUsername")),
      m_Username(namedChild<QCustomLineEdit>(this, "m_Username")),
      m_lblCreateAccount(namedChild<QLabel>(this, "m_lblCreateAccount")),
      m_lblPassword(namedChild<QLabel>(this, "m_lblPassword")),
      m_Password(namedChild<QCustomLineEdit>(this, "m_Password")),
      m_lblForgotPassword(namedChild<QLabel>(this, "m_lblForgotPassword")),
      m_lblYourName(namedChild<QLabel>(this, "m_lblYourName")),
      m_DisplayName(namedChild<QCustomLineEdit>(this, "m_DisplayName")),
      m_SaveUsernameAndPassword(new QCheckBox(this)), label(namedChild<QLabel>(this, "label")),
      m_OK(new QPushButton(this)),
      m_lblErrorMessage(namedChild<QLabel>(this, "m_lblErrorMessage")) {
    setObjectName(QStringLiteral("AccountInformationWidget"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    for (QLabel* name : {m_lblUsername, m_lblPassword, m_lblYourName})
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* link : {m_lblCreateAccount, m_lblForgotPassword}) {
        link->setAlignment(Qt::AlignRight | Qt::AlignTop);
        link->setOpenExternalLinks(true);
        link->setTextFormat(Qt::RichText);
    }
    m_lblCreateAccount->setWordWrap(true);
    QFont small = m_DisplayName->font();
    small.setPointSize(8);
    small.setBold(false);
    m_DisplayName->setFont(small);
    m_SaveUsernameAndPassword->setObjectName(QStringLiteral("m_SaveUsernameAndPassword"));
    m_SaveUsernameAndPassword->setChecked(true);
    label->setWordWrap(true);
    m_OK->setObjectName(QStringLiteral("m_OK"));
    m_OK->setDefault(true);
    m_lblErrorMessage->setStyleSheet(QStringLiteral("color: red"));
    m_lblErrorMessage->setFrameShape(QFrame::NoFrame);
    m_lblErrorMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblErrorMessage->setWordWrap(true);
    m_lblErrorMessage->hide();
    setTabOrder(m_Username, m_Password);
    setTabOrder(m_Password, m_DisplayName);
    setTabOrder(m_DisplayName, m_SaveUsernameAndPassword);
    setTabOrder(m_SaveUsernameAndPassword, m_OK);

    setupObjectsWithScaleFactorDPI();
    getParametersFromConfigFile();
    // Set after the fields are filled; fillFields sets it again on every fill.
    m_Password->setEchoMode(QLineEdit::Password);
    m_DisplayName->setMaxLength(DISPLAY_NAME_MAX_LENGTH);
    // Connected after the first fill, so the stored values do not count as edits. passwordChanged
    // is also cleared again at the end.
    connect(m_Password, &QLineEdit::textChanged, this,
            &AccountInformationWidget::onPasswordChanged);
    connect(m_Username, &QLineEdit::textChanged, this,
            &AccountInformationWidget::onUsernameChanged);
    connect(m_lblCreateAccount, &QLabel::linkActivated, this,
            &AccountInformationWidget::showCreateAccountWebPage);
    connect(m_lblForgotPassword, &QLabel::linkActivated, this,
            &AccountInformationWidget::showRetrievePasswordWebPage);
    connect(m_OK, &QPushButton::clicked, this, &AccountInformationWidget::saveAndClose);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &AccountInformationWidget::close);
    // Without an own panel the roll button stays unconnected.
    if (ownPanel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, ownPanel.data(), &Panel::onBtnRollPanel);

    showError = false;
    // Both heights start at the scaled FORM_HEIGHT; updatePanelHeight recomputes them on each
    // show.
    originalHeight = FormScale().y(FORM_HEIGHT);
    setCurrentHeight(originalHeight);
    labelHeight = m_frTitle->height();
    // The widget watches its own events, so eventFilter can retranslate it on a language change.
    installEventFilter(this);
    // retranslate below replaces this balloon with a new one in the current language.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
    retranslate();
    passwordChanged = false;
}

AccountInformationWidget::~AccountInformationWidget() = default;

void AccountInformationWidget::setupObjectsWithScaleFactorDPI() {
    const FormScale scale;
    // Positions and sizes are in unscaled form units that FormScale converts. For example, the
    // username field sits at 10,50 with size 230 by 20 before scaling.
    setFixedSize(scale.x(FORM_WIDTH), scale.y(FORM_HEIGHT));
    scale.placeTitle(m_frTitle, FORM_WIDTH, 23);
    scale.place(m_lblUsername, 10, 32, 120, 16);
    scale.place(m_Username, 10, 50, 230, 20);
    scale.place(m_lblCreateAccount, 60, 72, 180, 32);
    scale.place(m_lblPassword, 10, 104, 120, 16);
    scale.place(m_Password, 10, 122, 230, 20);
    scale.place(m_lblForgotPassword, 60, 144, 180, 18);
    scale.place(m_lblYourName, 10, 166, 120, 16);
    scale.place(m_DisplayName, 10, 184, 230, 20);
    scale.place(m_SaveUsernameAndPassword, 10, 214, 18, 18);
    scale.place(label, 32, 210, 208, 26);
    scale.place(m_OK, 10, 244, 90, 25);
    scale.place(m_lblErrorMessage, 10, 276, 230, 32);
}

QString AccountInformationWidget::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_ACCOUNT_INFO;
}

QString AccountInformationWidget::getTranslatedText() {
    return tr(BALLOON_TEXT_ACCOUNT_INFO)
        .replace(QStringLiteral("[newline]"), QStringLiteral("<br/>"))
        .replace(QStringLiteral("[urltag1]"), QStringLiteral("<a href=\""))
        .replace(QStringLiteral("[urltag2]"), QStringLiteral("\">"))
        .replace(QStringLiteral("[closeurltag]"), QStringLiteral("</a>"))
        .replace(QStringLiteral("[url]"), jumpAddress("/jump/whyregister"));
}

void AccountInformationWidget::retranslate() {
    // The translated link texts keep a [url] tag, which the partner addresses replace further
    // down, after translation.
    m_lblCreateAccount->setText(tr("<a href=\"[url]\">Don't have an account yet?</a>"));
    m_lblForgotPassword->setText(tr("<a href=\"[url]\">Forgot your password?</a>"));
    m_SaveUsernameAndPassword->setText(QString());
    label->setText(tr("Save username and password"));
    m_OK->setText(tr("OK"));
    m_lblErrorMessage->setText(tr("Incorrect username or password."));
    Tools::setBoldLabelText(m_lblUsername, tr("Username"));
    Tools::setBoldLabelText(m_lblPassword, tr("Password"));
    Tools::setBoldLabelText(m_lblYourName, tr("Your Name"));
    m_lblForgotPassword->setText(m_lblForgotPassword->text().replace(
        QStringLiteral("[url]"), jumpAddress("/jump/forgotpassword")));
    // The application's name replaces [app_name] wherever a translation contains that tag.
    m_lblCreateAccount->setText(
        m_lblCreateAccount->text()
            .replace(QStringLiteral("[app_name]"), QObject::tr("Pandello+"))
            .replace(QStringLiteral("[url]"), jumpAddress("/jump/register")));
    retranslateBalloon();
    m_frTitle->setTitle(tr("Account Information"));
}

void AccountInformationWidget::retranslateBalloon() {
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

QString AccountInformationWidget::displayNameFromArguments(const QStringList& arguments) {
    // The value two places after "-service" is used. For ["prog", "-service", "a", "b"] the index
    // is 1, and 1 + 2 < 4 gives "b". A missing or too-short argument list falls back to the OS
    // logon name.
    const int service = arguments.indexOf(QStringLiteral("-service"));
    if (service >= 0 && service + 2 < arguments.size())
        return arguments.at(service + 2);
    return Tools::getOSLogonName();
}

void AccountInformationWidget::fillFields(const QString& user, const QString& password,
                                          const QString& displayName) {
    m_Password->setEchoMode(QLineEdit::Password);
    // An empty stored password leaves the field empty; any other value shows only the placeholder.
    m_Password->setText(password.isEmpty() ? QString() : STORED_PASSWORD_PLACEHOLDER);
    m_Username->setText(user);
    m_DisplayName->setText(displayName);
}

void AccountInformationWidget::getParametersFromConfigFile() {
    ConfigurationManager* store = MainWindow::settingsStore();
    // Without a settings store the fields stay as they are.
    if (!store)
        return;
    const QString password = store->getAccountPassword();
    const QString user = store->getAccountUsername();
    QString displayName = store->getAccountDisplayName();
    // A display name derived here is written back to the store, so the next start finds it.
    if (displayName.isEmpty()) {
        displayName = displayNameFromArguments(QCoreApplication::arguments());
        store->setAccountDisplayName(displayName);
    }
    fillFields(user, password, displayName);
}

void AccountInformationWidget::getAccountsParameters() {
    const QString password = StartPanelsHost::currentAccountPassword();
    const QString user = StartPanelsHost::currentAccountUserName();
    QString displayName = StartPanelsHost::currentAccountDisplayName();
    // Same as the config-file fill, but from the current account; a derived display name goes back
    // through storeAccount.
    if (displayName.isEmpty()) {
        displayName = displayNameFromArguments(QCoreApplication::arguments());
        StartPanelsHost::storeAccount(user, password, displayName);
    }
    fillFields(user, password, displayName);
}

void AccountInformationWidget::showEvent(QShowEvent* event) {
    // Each show puts the focus on the username field, reloads the fields from the current account
    // and applies any pending error state.
    IPanelWidget::showEvent(event);
    m_Username->setFocus(Qt::OtherFocusReason);
    getAccountsParameters();
    updatePanelHeight();
}

void AccountInformationWidget::updatePanelHeight() {
    // showError is used once: if it is set, the values saved before the last save are restored and
    // the error line is shown. It is then cleared, so the next show starts clean. The height
    // change is reported to the own panel as old height to new height.
    if (showError) {
        resetConfigIniAccountFields();
        m_lblErrorMessage->show();
    } else {
        m_lblErrorMessage->hide();
    }
    const int oldHeight = currentHeight;
    const int height = FormScale().y(FORM_HEIGHT);
    originalHeight = height;
    setCurrentHeight(height);
    reportHeightChange(ownPanel, oldHeight, height);
    showError = false;
}

void AccountInformationWidget::resetConfigIniAccountFields() {
    // The store gets back the values recorded by the last saveAndClose that had saving checked,
    // but only while saving is checked now. The current account keeps its user and display name
    // but loses its password, and the field is emptied.
    if (m_SaveUsernameAndPassword->isChecked())
        if (ConfigurationManager* store = MainWindow::settingsStore()) {
            store->setAccountUsername(previousUserName);
            store->setAccountDisplayName(previousDisplayName);
            store->setAccountPassword(previousPassword);
        }
    StartPanelsHost::storeAccount(StartPanelsHost::currentAccountUserName(), QString(),
                                  StartPanelsHost::currentAccountDisplayName());
    m_Password->clear();
}

void AccountInformationWidget::onPasswordChanged() {
    // Any other text, including an empty field, marks the password as edited. In saveAndClose this
    // flag decides whether a new digest replaces the current password.
    if (m_Password->text() != STORED_PASSWORD_PLACEHOLDER)
        passwordChanged = true;
    m_lblErrorMessage->hide();
}

void AccountInformationWidget::onUsernameChanged() {
    m_lblErrorMessage->hide();
}

void AccountInformationWidget::onCheckBoxSaveClicked() {
    m_SaveUsernameAndPassword->setChecked(!m_SaveUsernameAndPassword->isChecked());
}

void AccountInformationWidget::onTimerLoadProfiles() {
    if (ConfigurationManager* store = MainWindow::settingsStore())
        store->loadProfiles();
}

// The steps run in this order: record the old stored values, read the fields, clear the lists and
// schedule the profile reload, warn about an empty name, store the account, then validate. So the
// clearing and the reload happen even when validation fails.
void AccountInformationWidget::saveAndClose() {
    ConfigurationManager* store = MainWindow::settingsStore();
    const bool save = m_SaveUsernameAndPassword->isChecked();
    if (store) {
        // The save choice is stored whatever the outcome.
        store->setSaveAccountInfo(save);
        if (save) {
            // Recorded before anything is overwritten, so a failed sign-in can restore them
            // through resetConfigIniAccountFields.
            previousUserName = store->getAccountUsername();
            previousPassword = store->getAccountPassword();
            previousDisplayName = store->getAccountDisplayName();
        }
    }
    const QString displayName = m_DisplayName->text().trimmed();
    const QString user = m_Username->text().trimmed();
    const QString password = m_Password->text().trimmed();
    emit clearSchedulerTelcoList();
    emit clearScheduledSessionsList();
    QTimer::singleShot(kLoadProfilesDelayMs, this, &AccountInformationWidget::onTimerLoadProfiles);

    // This is only a warning; the save goes on after it.
    if (displayName.isEmpty()) {
        const QString application = QObject::tr("Pandello+");
        const QString text =
            tr("The field \"[lbl_title]\" is empty.[n][app_name] will use your OS login name.")
                .replace(QStringLiteral("[lbl_title]"), m_lblYourName->text())
                .replace(QStringLiteral("[app_name]"), application)
                .replace(QStringLiteral("[n]"), QStringLiteral("<br>\n"));
        // The prompt's parent is the main window's central widget when the window exists, and none
        // otherwise.
        QWidget* parent = MainWindow::exists() ? MainWindow::Instance()->centralWidget() : nullptr;
        MessagePrompt::ask(parent, application, text, QMessageBox::Warning, QMessageBox::Ok);
    }

    QString accountPassword = StartPanelsHost::currentAccountPassword();
    // Unless the field was edited, the current account's password is kept as it is. An edited
    // password is trimmed, digested, and written to the store only when saving.
    if (passwordChanged) {
        passwordChanged = false;
        accountPassword = StartPanelsHost::passwordDigest(password);
        if (save && store)
            store->setAccountPassword(accountPassword);
    }
    StartPanelsHost::storeAccount(user, accountPassword, displayName);
    if (save && store) {
        store->setAccountUsername(user);
        store->setAccountDisplayName(displayName);
    }

    // Except for free accounts, an empty user or password keeps the form open with the error line,
    // after the stored fields are reset.
    if (!StartPanelsHost::freeAccount() && (accountPassword.isEmpty() || user.isEmpty())) {
        resetConfigIniAccountFields();
        m_lblErrorMessage->show();
        return;
    }
    if (ownPanel)
        ownPanel->hidePanel();
    // The callback panel is taken out before it is shown, so it is shown once and a later close
    // cannot reuse it.
    const QSharedPointer<Panel> shown = std::move(callbackPanel);
    callbackPanel.clear();
    showError = false;
    if (store)
        store->setErrorCallbackPanel(ownPanel);
    if (shown)
        shown->showPanel();
}

// Closing saves nothing; it only hides the panel and drops the callback panel and the error state.
void AccountInformationWidget::close() {
    if (ownPanel)
        ownPanel->hidePanel();
    callbackPanel.clear();
    showError = false;
}

// The link labels open their addresses themselves.
void AccountInformationWidget::showCreateAccountWebPage(const QString&) {}
void AccountInformationWidget::showRetrievePasswordWebPage(const QString&) {}

void AccountInformationWidget::keyPressEvent(QKeyEvent* event) {
    // Return or Enter anywhere in the form saves, just as OK does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        saveAndClose();
        return;
    }
    IPanelWidget::keyPressEvent(event);
}

bool AccountInformationWidget::eventFilter(QObject* watched, QEvent* event) {
    // Language changes arrive through the filter the constructor installs on the widget itself.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return IPanelWidget::eventFilter(watched, event);
}
