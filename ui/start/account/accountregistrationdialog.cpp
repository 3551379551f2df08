/*
 * Runs the sign-up dialog: the constructor builds and places the form, onBtnOkClicked checks the
 * fields in order and hands the request to StartPanelsHost, and the reply comes back later through
 * onCommThreadResponse or onCommThreadError. A field message is kept as its untranslated source
 * text in m_errorShown, so retranslate can show the same message in a new language. The paths that
 * end the dialog's work, and closing the window, pass through checkForExitApplication, which quits
 * the program at most once for each setExitApplication(true).
 */
#include "ui/start/account/accountregistrationdialog.h"

#include "config/configurationmanager.h"
#include "config/registrationdata.h"
#include "runtime/convert.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "ui/shell/formscale.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/namedwidget.h"
#include "ui/shell/tools.h"
#include "ui/start/startpanelshost.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

// The form's texts, looked up in the form's context by formText(); named here so the update
// script collects them there.
[[maybe_unused]] const char* const kFormTexts[] = {
    QT_TRANSLATE_NOOP("AccountRegistrationDialogClass", "Do you want to get your own account?"),
    QT_TRANSLATE_NOOP("AccountRegistrationDialogClass",
                      "Just enter your name and email address and then hit the OK button, and we "
                      "will create a free account for you right away. We will send you an email "
                      "with your account details."),
    QT_TRANSLATE_NOOP("AccountRegistrationDialogClass", "First Name"),
    QT_TRANSLATE_NOOP("AccountRegistrationDialogClass", "Last Name"),
    QT_TRANSLATE_NOOP("AccountRegistrationDialogClass", "Email Address"),
    QT_TRANSLATE_NOOP("AccountRegistrationDialogClass", "Password"),
    QT_TRANSLATE_NOOP("AccountRegistrationDialogClass", "Error message"),
    QT_TRANSLATE_NOOP("AccountRegistrationDialogClass", "OK"),
    QT_TRANSLATE_NOOP("AccountRegistrationDialogClass", "It's free!"),
};

// Looks a form text up in the "AccountRegistrationDialogClass" context that kFormTexts registers
// it under, not the class's tr() context that the error messages use.
QString formText(const char* text) {
    return QCoreApplication::translate("AccountRegistrationDialogClass", text);
}

// Gets the label named name under parent through namedChild and sets its alignment, so each member
// initializer makes a label in one expression.
QLabel* formLabel(QWidget* parent, const char* name, Qt::Alignment alignment) {
    auto* label = namedChild<QLabel>(parent, name);
    label->setAlignment(alignment);
    return label;
}

} // namespace

// Members are initialized in their declaration order, the order listed here, so every control
// exists before the body sets tab order and places them.
AccountRegistrationDialog::AccountRegistrationDialog(QWidget* parent)
    : QDialog(parent),
      m_lblQuestion(formLabel(this, "m_lblQuestion", Qt::AlignLeft | Qt::AlignVCenter)),
      m_lblFree(formLabel(this, "m_lblFree", Qt::AlignLeft | Qt::AlignVCenter)),
      m_lblInfo(formLabel(this, "m_lblInfo", Qt::AlignLeft | Qt::AlignTop)),
      m_lblFirstName(formLabel(this, "m_lblFirstName", Qt::AlignRight | Qt::AlignVCenter)),
      m_lineFirstName(namedChild<QCustomLineEdit>(this, "m_lineFirstName")),
      m_lblLastName(formLabel(this, "m_lblLastName", Qt::AlignRight | Qt::AlignVCenter)),
      m_lineLastName(namedChild<QCustomLineEdit>(this, "m_lineLastName")),
      m_lblEmail(formLabel(this, "m_lblEmail", Qt::AlignRight | Qt::AlignVCenter)),
      m_lineEmail(namedChild<QCustomLineEdit>(this, "m_lineEmail")),
      m_lblPassword(formLabel(this, "m_lblPassword", Qt::AlignRight | Qt::AlignVCenter)),
      m_linePassword(namedChild<QCustomLineEdit>(this, "m_linePassword")),
      m_lblErrorMsg(formLabel(this, "m_lblErrorMsg", Qt::AlignCenter)),
      m_btnOk(new QPushButton(this)) {
    setObjectName(QStringLiteral("AccountRegistrationDialogClass"));
    m_lblQuestion->setWordWrap(true);
    m_lblInfo->setWordWrap(true);
    m_linePassword->setEchoMode(QLineEdit::Password);
    // Messages are shown as plain text and never read as markup.
    m_lblErrorMsg->setTextFormat(Qt::PlainText);
    m_lblErrorMsg->setWordWrap(true);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    // Tab runs first name, last name, e-mail, password, then OK, the order in which onBtnOkClicked
    // checks the fields.
    setTabOrder(m_lineFirstName, m_lineLastName);
    setTabOrder(m_lineLastName, m_lineEmail);
    setTabOrder(m_lineEmail, m_linePassword);
    setTabOrder(m_linePassword, m_btnOk);

    setupObjectsWithScaleFactorDPI();
    setWindowTitle(QObject::tr("Pandello+"));
    m_exitApplication = false;
    setWindowModality(Qt::NonModal);
    // The line stays hidden until showError puts a message into it.
    m_lblErrorMsg->hide();
    m_lblErrorMsg->setStyleSheet(QStringLiteral("color: #ff0000;"));
    // The constructor sets no texts itself; retranslate fills them all.
    retranslate();
    connect(m_btnOk, &QPushButton::clicked, this, &AccountRegistrationDialog::onBtnOkClicked);
}

void AccountRegistrationDialog::setupObjectsWithScaleFactorDPI() {
    const FormScale scale;
    // Places are design units scaled by FormScale; the OK button, the last control, ends at 193 +
    // 80 = 273 across and 284 + 24 = 308 down, inside the 283 by 316 form.
    setFixedSize(scale.x(FORM_WIDTH), scale.y(FORM_HEIGHT));
    scale.place(m_lblQuestion, 10, 10, 263, 20);
    scale.place(m_lblFree, 10, 32, 263, 18);
    scale.place(m_lblInfo, 10, 54, 263, 80);
    scale.place(m_lblFirstName, 10, 142, 90, 20);
    scale.place(m_lineFirstName, 108, 142, 165, 20);
    scale.place(m_lblLastName, 10, 170, 90, 20);
    scale.place(m_lineLastName, 108, 170, 165, 20);
    scale.place(m_lblEmail, 10, 198, 90, 20);
    scale.place(m_lineEmail, 108, 198, 165, 20);
    scale.place(m_lblPassword, 10, 226, 90, 20);
    scale.place(m_linePassword, 108, 226, 165, 20);
    scale.place(m_lblErrorMsg, 10, 252, 263, 30);
    scale.place(m_btnOk, 193, 284, 80, 24);
}

void AccountRegistrationDialog::retranslate() {
    m_lblQuestion->setText(formText("Do you want to get your own account?"));
    m_lblInfo->setText(formText(
        "Just enter your name and email address and then hit the OK button, and we will create a "
        "free account for you right away. We will send you an email with your account details."));
    m_lblFirstName->setText(formText("First Name"));
    m_lblLastName->setText(formText("Last Name"));
    m_lblEmail->setText(formText("Email Address"));
    m_lblPassword->setText(formText("Password"));
    // A message shown stays that message, in the new language.
    m_lblErrorMsg->setText(m_errorShown ? tr(m_errorShown) : formText("Error message"));
    m_btnOk->setText(formText("OK"));
    Tools::setBoldLabelText(m_lblFree, formText("It's free!"));
}

void AccountRegistrationDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Each showing starts with empty fields and no message; the previous attempt's entries are not
// kept.
void AccountRegistrationDialog::showAccountRegistrationDlg() {
    setWindowTitle(QObject::tr("Pandello+"));
    m_lineFirstName->clear();
    m_lineLastName->clear();
    m_lineEmail->clear();
    m_linePassword->clear();
    hideError();
    // When registration is hidden the dialog is closed with reject at once, and a pending exit
    // still happens.
    if (StartPanelsHost::isRegistrationHidden()) {
        reject();
        checkForExitApplication();
        return;
    }
    showAgain(m_lineFirstName);
}

// The dialog takes the focus first, then the given field, before it is shown, raised and
// activated, so typing goes straight into that field.
void AccountRegistrationDialog::showAgain(QWidget* focus) {
    setFocus(Qt::OtherFocusReason);
    focus->setFocus(Qt::OtherFocusReason);
    show();
    raise();
    activateWindow();
}

void AccountRegistrationDialog::showError(const char* message) {
    // The source text is kept, not its translation, so retranslate can translate it again; tr()
    // finds it in this class's context, where QT_TR_NOOP registered it.
    m_errorShown = message;
    m_lblErrorMsg->setText(tr(message));
    m_lblErrorMsg->show();
}

void AccountRegistrationDialog::hideError() {
    // With no message stored, retranslate goes back to the form's placeholder text for the hidden
    // line.
    m_errorShown = nullptr;
    m_lblErrorMsg->hide();
}

void AccountRegistrationDialog::showFieldError(const char* message, QWidget* field) {
    showError(message);
    field->setFocus(Qt::OtherFocusReason);
}

// Example: "de_DE" gives "de"; a name without "_", such as "C", comes back unchanged.
QString AccountRegistrationDialog::languageOf(const QString& localeName) {
    const int underscore = localeName.indexOf(QLatin1Char('_'));
    return underscore < 0 ? localeName : localeName.left(underscore);
}

bool AccountRegistrationDialog::checkIsValidEmail(const QString& email) {
    const int at = email.indexOf(QLatin1Char('@'));
    if (at <= 0)
        return false;
    const QString domain = email.mid(at + 1);
    return !domain.contains(QLatin1Char('@')) && domain.contains(QLatin1Char('.'));
}

void AccountRegistrationDialog::onBtnOkClicked() {
    // An earlier message is cleared first, so only the first failing field's message shows.
    hideError();
    // As typed: names and password of blanks are the user's choice.
    const QString firstName = m_lineFirstName->text();
    const QString lastName = m_lineLastName->text();
    const QString email = m_lineEmail->text();
    const QString password = m_linePassword->text();
    // The checks stop at the first failure, which gets its message and the focus.
    if (firstName.isEmpty())
        return showFieldError(QT_TR_NOOP("Please enter your first name."), m_lineFirstName);
    if (lastName.isEmpty())
        return showFieldError(QT_TR_NOOP("Please enter your last name."), m_lineLastName);
    if (email.isEmpty())
        return showFieldError(QT_TR_NOOP("Please enter your email address."), m_lineEmail);
    if (!checkIsValidEmail(email))
        return showFieldError(QT_TR_NOOP("Please provide a valid email address."), m_lineEmail);
    if (password.isEmpty())
        return showFieldError(QT_TR_NOOP("Please enter a password."), m_linePassword);

    // The lowercased address is kept for the reply, which arrives later in onCommThreadResponse.
    m_accountUserName = email.toLower();
    RegistrationData data;
    data.firstName = Text::encode(firstName);
    data.lastName = Text::encode(lastName);
    data.email = Text::encode(email);
    data.password = Text::encode(password);
    // Only the language part of the system locale is sent, such as "en" for "en_US".
    data.language = languageOf(QLocale::system().name());
    StartPanelsHost::registerUser(data);
    // accept() hides the dialog; an address in use brings it back through showAgain.
    accept();
}

void AccountRegistrationDialog::onCommThreadResponse(XMLItem& reply) {
    // A missing status gives empty text, which does not parse as a number and so counts as a
    // failure; blanks around it are trimmed, so " 2 " reads as 2.
    const int index = reply.getSubItemIndex("status");
    const String status = index < 0 ? String() : reply.subItems[index]->value;
    bool numeric = false;
    const int code = QString::fromLatin1(status.c_str()).trimmed().toInt(&numeric);
    // The address is taken: the hidden dialog comes back with the message and the focus in the
    // e-mail field, with what was typed still there.
    if (numeric && code == 2) {
        showError(QT_TR_NOOP("The specified email address is already in use."));
        showAgain(m_lineEmail);
        return;
    }
    // Any answer other than 1 ends the sign-up with the failure prompt.
    if (!numeric || code != 1) {
        showErrorMessage();
        reject();
        checkForExitApplication();
        return;
    }

    // The account was made; the notice's [appname] placeholder gets the same name as the window
    // title.
    const QString application = QObject::tr("Pandello+");
    MessagePrompt::ask(nullptr, application,
                       tr("We have created a [appname] account for you.\nPlease check your email.")
                           .replace(QStringLiteral("[appname]"), application),
                       QMessageBox::Information, QMessageBox::Ok);
    const int passwordIndex = reply.getSubItemIndex("password");
    const QString password = passwordIndex < 0
                                 ? QString()
                                 : QString::fromUtf8(reply.subItems[passwordIndex]->value.c_str());
    // Without a password text there is nothing to digest: the account is stored without one.
    const QString digest = StartPanelsHost::passwordDigest(password);
    // Both settings writes are skipped when the main window has no settings store.
    if (ConfigurationManager* store = MainWindow::settingsStore()) {
        store->setAccountUsername(m_accountUserName);
        store->setAccountPassword(digest);
    }
    // The profiles are asked for under the new account, not the one in use before.
    StartPanelsHost::storeAccount(m_accountUserName, digest,
                                  StartPanelsHost::currentAccountDisplayName());
    if (ConfigurationManager* store = MainWindow::settingsStore())
        store->loadProfiles();
    checkForExitApplication();
}

// Unlike a failed reply, a failed request does not reject the dialog here.
void AccountRegistrationDialog::onCommThreadError(int) {
    showErrorMessage();
    checkForExitApplication();
}

void AccountRegistrationDialog::showErrorMessage() {
    MessagePrompt::ask(nullptr, QObject::tr("Pandello+"), tr("Failed to create new account."),
                       QMessageBox::Information, QMessageBox::Ok);
}

// The flag is cleared before exit is called, so the exit happens at most once for each
// setExitApplication(true).
void AccountRegistrationDialog::checkForExitApplication() {
    if (!m_exitApplication)
        return;
    m_exitApplication = false;
    StartPanelsHost::exit();
}

// Closing the window by hand counts as finishing too, so a pending exit happens here.
void AccountRegistrationDialog::closeEvent(QCloseEvent* event) {
    checkForExitApplication();
    event->accept();
}
