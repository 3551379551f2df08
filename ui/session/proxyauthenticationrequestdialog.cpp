/*
 * Builds a modal form that asks for a proxy's user name, password and, when asked for, a domain;
 * its message names the proxy kind and the caller's proxy text. The caller runs the dialog and
 * then reads the three fields through the getters. Cancelling goes through the overridden reject,
 * which empties all three fields first.
 */
#include "ui/session/proxyauthenticationrequestdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The proxy kinds as the user knows them; the numbers are the connection configuration's.
QString kindName(int proxyType) {
    // Types 4 and 5 share one name; 0 and any unlisted number fall through to the generic "Proxy".
    switch (proxyType) {
    case 1:
        return ProxyAuthenticationRequestDialog::tr("HTTPS proxy");
    case 2:
        return ProxyAuthenticationRequestDialog::tr("SOCKS4 proxy");
    case 3:
        return ProxyAuthenticationRequestDialog::tr("SOCKS5 proxy");
    case 4:
    case 5:
        return ProxyAuthenticationRequestDialog::tr("Web proxy");
    default:
        return ProxyAuthenticationRequestDialog::tr("Proxy");
    }
}

} // namespace

ProxyAuthenticationRequestDialog::ProxyAuthenticationRequestDialog(QWidget* parent,
                                                                   const QString& text,
                                                                   int proxyType, bool showDomain)
    : QDialog(parent), m_editUsername(new QLineEdit(this)), m_editPassword(new QLineEdit(this)),
      m_editDomain(new QLineEdit(this)), m_lblDomain(new QLabel(tr("Domain:"), this)) {
    setObjectName(QStringLiteral("ProxyAuthenticationRequestDialog"));
    setWindowTitle(tr("Proxy authentication"));
    setModal(true);

    // %1 takes the kind name and %2 the caller's text, so type 3 with "host : port" gives "The
    // SOCKS5 proxy host : port requires a user name and a password."
    auto* message = new QLabel(
        tr("The %1 %2 requires a user name and a password.").arg(kindName(proxyType), text), this);
    message->setObjectName(QStringLiteral("m_lblText"));
    message->setWordWrap(true);

    m_editUsername->setObjectName(QStringLiteral("m_editUsername"));
    m_editPassword->setObjectName(QStringLiteral("m_editPassword"));
    m_editPassword->setEchoMode(QLineEdit::Password);
    m_editDomain->setObjectName(QStringLiteral("m_editDomain"));
    m_lblDomain->setObjectName(QStringLiteral("m_lblDomain"));

    auto* form = new QFormLayout;
    form->addRow(tr("User name:"), m_editUsername);
    form->addRow(tr("Password:"), m_editPassword);
    form->addRow(m_lblDomain, m_editDomain);
    // The domain row is always built and only hidden, so getDomain still works and returns
    // whatever the hidden field holds, which stays empty unless it is set through domainEdit.
    m_lblDomain->setVisible(showDomain);
    m_editDomain->setVisible(showDomain);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("m_btnOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("m_btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Cancel is wired to this class's reject so that the fields get cleared. Escape and closing
    // the window reach the same override, because QDialog calls reject virtually.
    connect(buttons, &QDialogButtonBox::rejected, this, &ProxyAuthenticationRequestDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(380);
    // The user name field takes the focus, so typing can start as soon as the dialog opens.
    m_editUsername->setFocus();
}

QString ProxyAuthenticationRequestDialog::getUsername() const {
    return m_editUsername->text();
}

QString ProxyAuthenticationRequestDialog::getPassword() const {
    return m_editPassword->text();
}

QString ProxyAuthenticationRequestDialog::getDomain() const {
    return m_editDomain->text();
}

// Clearing comes before the base reject, so a caller that reads the getters after a rejected exec
// gets empty strings rather than half-typed credentials.
void ProxyAuthenticationRequestDialog::reject() {
    m_editUsername->clear();
    m_editPassword->clear();
    m_editDomain->clear();
    QDialog::reject();
}
