#pragma once

#include <QDialog>

class QCustomLineEdit;
class QLabel;
class QPushButton;
class XMLItem;

// The sign-up dialog: asks for the names, e-mail address and password of a free account, checks
// them, sends the sign-up request and handles its reply. After a session was left, finishing or
// closing it quits the program. Never modal; GUI thread.
class AccountRegistrationDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 283;
    static constexpr int FORM_HEIGHT = 316;

    explicit AccountRegistrationDialog(QWidget* parent);

    // Shows the dialog with empty fields, or closes it at once when the account's permission or
    // the presenter's settings hide it.
    void showAccountRegistrationDlg();
    // The sign-up reply: 2 the address is in use, 1 the account was made, anything else failed.
    void onCommThreadResponse(XMLItem& reply);
    // The sign-up request failed (the code is not used).
    void onCommThreadError(int error);
    // Quits the program once, when a session was left since the last check.
    void checkForExitApplication();
    void showErrorMessage();
    // The language code sent with a sign-up: a locale name up to its first "_".
    static QString languageOf(const QString& localeName);
    // One "@", not first, and a "." somewhere after it.
    static bool checkIsValidEmail(const QString& email);

    // Set by the controller once a session has been left.
    void setExitApplication(bool exit) { m_exitApplication = exit; }
    bool isExitApplication() const { return m_exitApplication; }
    const QString& accountUserName() const { return m_accountUserName; }

public slots:
    void onBtnOkClicked();
    void retranslate();
    void setupObjectsWithScaleFactorDPI();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Puts the message (a source text of this dialog's context) under the fields, translated.
    void showError(const char* message);
    void hideError();
    // The message under the fields and the focus into the field.
    void showFieldError(const char* message, QWidget* field);
    void showAgain(QWidget* focus);

    QLabel* m_lblQuestion;
    QLabel* m_lblFree;
    QLabel* m_lblInfo;
    QLabel* m_lblFirstName;
    QCustomLineEdit* m_lineFirstName;
    QLabel* m_lblLastName;
    QCustomLineEdit* m_lineLastName;
    QLabel* m_lblEmail;
    QCustomLineEdit* m_lineEmail;
    QLabel* m_lblPassword;
    QCustomLineEdit* m_linePassword;
    QLabel* m_lblErrorMsg;
    QPushButton* m_btnOk;

    QString m_accountUserName;
    // The source text of the message shown under the fields, or null while none is shown.
    const char* m_errorShown = nullptr;
    bool m_exitApplication = false;
};
