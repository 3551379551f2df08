#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Asks the user for the credentials a proxy wants: user name, password and, for NTLM, the
// domain. Cancel empties the fields before it rejects, so a cancelled question answers with
// empty texts.
class ProxyAuthenticationRequestDialog : public QDialog {
    Q_OBJECT
public:
    // `text` names the proxy ("host : port"); the domain field shows only with `showDomain`.
    ProxyAuthenticationRequestDialog(QWidget* parent, const QString& text, int proxyType,
                                     bool showDomain);

    QLineEdit* usernameEdit() const { return m_editUsername; }
    QLineEdit* passwordEdit() const { return m_editPassword; }
    QLineEdit* domainEdit() const { return m_editDomain; }
    QString getUsername() const;
    QString getPassword() const;
    QString getDomain() const;

public slots:
    void reject() override;

private:
    QLineEdit* m_editUsername;
    QLineEdit* m_editPassword;
    QLineEdit* m_editDomain;
    QLabel* m_lblDomain;
};
