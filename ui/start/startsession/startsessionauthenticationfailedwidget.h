#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QSharedPointer>

class QCustomLineEdit;
class QFrame;
class QLabel;
class QPushButton;

// The start-session page shown when the web service refused the account: says which of user
// name and password was wrong, takes the account again (the password kept only as its digest)
// and asks for the profiles with it. GUI thread.
class StartSessionAuthenticationFailedWidget : public IPanelWidget {
    Q_OBJECT
public:
    enum ReasonCode { PasswordWrong = 0, UserNameWrong = 1 };
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 270;
    static const char* const WRONG_FIELD_STYLE;

    StartSessionAuthenticationFailedWidget(QSharedPointer<Panel> panel, QWidget* parent);
    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    // The texts and the marked field of that reason; any other value changes nothing.
    void setReasonCode(int reason);
    void retranslate();
    // The stored form of a typed password: the MD5 digest of its UTF-8 bytes in 32 upper-case
    // hexadecimal digits; an empty password stays empty.
    static QString passwordDigest(const QString& password);
    // The partner's page at that path, with the interface language appended.
    static QString jumpAddress(const char* path);

private slots:
    void onBtnClose();
    void onBtnOk();
    void showCreateAccountWebPage(const QString& link);
    void showRetrievePasswordWebPage(const QString& link);
    void onBtnForgotPassword();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Back to the instant-sessions page, hidden.
    void returnToInstantSessions();
    // The two rows that say what was wrong, for the current reason.
    void showReasonTexts();
    // The forgotten-password button's text whole, the rows below it moved down by its growth.
    void placeRows();

    QSharedPointer<Panel> m_panel;
    // The reason the rows tell; the password until another is set.
    int m_reason = PasswordWrong;
    QRect forgottenDesign;
    QList<QPair<QWidget*, int>> rowsBelow;
    int designHeight = 0;
    PanelTitle* m_frTitle;
    QLabel* m_lblRow1;
    QLabel* m_lblRow2;
    QPushButton* m_btnForgottenPass;
    QFrame* line;
    QLabel* m_lblUsername;
    QCustomLineEdit* m_editUsername;
    QLabel* m_lblCreateAccount;
    QLabel* m_lblPassword;
    QCustomLineEdit* m_editPassword;
    QLabel* m_lblForgotPass;
    QLabel* m_lblYourName;
    QCustomLineEdit* m_editYourname;
    QPushButton* m_btnOk;
};
