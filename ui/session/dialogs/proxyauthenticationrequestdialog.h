#pragma once

#include <QDialog>

class QCustomLineEdit;
class QLabel;
class QPushButton;

// Asks the user for the credentials a proxy demands: user name, password and, for NTLM, the
// domain. The controller reads the three fields when the dialog closes. OK needs a user name and
// a password; every way of rejecting (Cancel, Escape, closing the window) empties the fields
// first, so a withdrawn answer is never sent or stored.
//
// The form has fixed geometry in design pixels, scaled once by the display factors; the dialog
// is not centred (the window system places it).
class ProxyAuthenticationRequestDialog : public QDialog {
    Q_OBJECT
public:
    // `hostText` names the proxy ("host : port"); `proxyType` decides which fields are usable
    // (SOCKS4 takes a user name only, SOCKS5 no domain); the domain row shows only with
    // `showDomain`.
    ProxyAuthenticationRequestDialog(QWidget* parent, const QString& hostText, int proxyType,
                                     bool showDomain);

    QString getUsername() const;
    QString getPassword() const;
    QString getDomain() const;

    // Applies the form's texts again.
    void retranslate();

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void setupObjectsWithScaleFactorDPI();
    void onBtnOk();
    void onBtnCancel();

private:
    void setupUi();

    QLabel* m_lblTitle;
    QLabel* m_lblProxyInfo;
    QLabel* m_lblDescription;
    QLabel* m_lblProxyUsername;
    QLabel* m_lblProxyPassword;
    QCustomLineEdit* m_editProxyUsername;
    QCustomLineEdit* m_editProxyPassword;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
    QLabel* m_lblDomain;
    QCustomLineEdit* m_editDomain;
    QLabel* m_lblErrorEmptyUsernamePassword;
    // A SOCKS4 proxy takes no password: OK then asks for the user name alone.
    bool needsPassword = true;
};
