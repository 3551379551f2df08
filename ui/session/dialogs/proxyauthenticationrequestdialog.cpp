/*
 * Asks for the credentials a proxy wants. The constructor builds the form, scales it, shows the
 * proxy's host text and, by proxy type, enables the password and domain fields; the domain row can
 * also be hidden entirely. OK accepts only with a username, plus a password where one is needed;
 * otherwise it shows a red note and the dialog stays open. Rejecting clears every field, so the
 * getters then return empty strings.
 */
#include "ui/session/dialogs/proxyauthenticationrequestdialog.h"

#include "net/proxy/proxyinfo.h"
#include "ui/session/dialogs/fixedformscale.h"
#include "ui/shell/inputwidgets.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The design size of the form.
constexpr int kProxyAuthenticationFormWidth = 315;
constexpr int kProxyAuthenticationFormHeight = 301;

// Labels show plain text, so any markup in a text such as the proxy host is shown as written.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = placeNew<QLabel>(parent, name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

} // namespace

ProxyAuthenticationRequestDialog::ProxyAuthenticationRequestDialog(QWidget* parent,
                                                                   const QString& hostText,
                                                                   int proxyType, bool showDomain)
    : QDialog(parent) {
    setupUi();
    setWindowTitle(QObject::tr("Pandello+"));
    // Scaling runs before any row is hidden, so a hidden row keeps its scaled place and the other
    // rows do not move into it.
    setupObjectsWithScaleFactorDPI();
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    m_lblProxyInfo->setText(hostText);
    // Only SOCKS4 goes without a password. For example, a SOCKS5 proxy gets the password field,
    // but the next step leaves its domain field disabled.
    needsPassword = proxyType != ProxyInfo::PT_SOCKS4;
    m_editProxyPassword->setEnabled(needsPassword);
    m_editDomain->setEnabled(proxyType != ProxyInfo::PT_SOCKS4 &&
                             proxyType != ProxyInfo::PT_SOCKS5);
    if (!showDomain) {
        m_lblDomain->hide();
        m_editDomain->hide();
    }
    // Hidden until OK fails, and nothing hides it again afterwards.
    m_lblErrorEmptyUsernamePassword->hide();
    connect(m_btnOk, &QPushButton::clicked, this, &ProxyAuthenticationRequestDialog::onBtnOk);
    connect(m_btnCancel, &QPushButton::clicked, this,
            &ProxyAuthenticationRequestDialog::onBtnCancel);
}

void ProxyAuthenticationRequestDialog::setupUi() {
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ProxyAuthenticationRequestDialog"));
    resize(kProxyAuthenticationFormWidth, kProxyAuthenticationFormHeight);
    m_lblTitle = makeLabel(this, "m_lblTitle", QRect(10, 10, 290, 30));
    m_lblTitle->setWordWrap(true);
    m_lblProxyInfo = makeLabel(this, "m_lblProxyInfo", QRect(10, 50, 290, 16));
    // A placeholder that the constructor replaces with the given host text.
    m_lblProxyInfo->setText(QStringLiteral("_proxy_ip_port_"));
    m_lblDescription =
        makeLabel(this, "m_lblDescription", QRect(10, 80, 290, 81), Qt::AlignLeft | Qt::AlignTop);
    m_lblDescription->setWordWrap(true);
    m_lblProxyUsername = makeLabel(this, "m_lblProxyUsername", QRect(10, 172, 110, 16),
                                   Qt::AlignRight | Qt::AlignVCenter);
    m_lblProxyPassword = makeLabel(this, "m_lblProxyPassword", QRect(10, 200, 110, 16),
                                   Qt::AlignRight | Qt::AlignVCenter);
    m_editProxyUsername =
        placeNew<QCustomLineEdit>(this, "m_editProxyUsername", QRect(130, 170, 150, 20));
    m_editProxyPassword =
        placeNew<QCustomLineEdit>(this, "m_editProxyPassword", QRect(130, 198, 150, 20));
    m_editProxyPassword->setEchoMode(QLineEdit::Password);
    m_btnOk = placeNew<QPushButton>(this, "m_btnOk", QRect(100, 266, 81, 23));
    m_btnCancel = placeNew<QPushButton>(this, "m_btnCancel", QRect(190, 266, 81, 23));
    m_lblDomain =
        makeLabel(this, "m_lblDomain", QRect(10, 228, 110, 16), Qt::AlignRight | Qt::AlignVCenter);
    m_editDomain = placeNew<QCustomLineEdit>(this, "m_editDomain", QRect(130, 226, 150, 20));
    m_lblErrorEmptyUsernamePassword = makeLabel(this, "m_lblErrorEmptyUsernamePassword",
                                                QRect(10, 250, 290, 16), Qt::AlignCenter);
    m_lblErrorEmptyUsernamePassword->setStyleSheet(QStringLiteral("color:red"));
    setTabOrder(m_editProxyUsername, m_editProxyPassword);
    setTabOrder(m_editProxyPassword, m_editDomain);
    setTabOrder(m_editDomain, m_btnOk);
    setTabOrder(m_btnOk, m_btnCancel);
    // The texts are set here, and again on each language change.
    retranslate();
}

void ProxyAuthenticationRequestDialog::retranslate() {
    m_lblTitle->setText(tr("This proxy requires authentication"));
    m_lblDescription->setText(
        tr("Your proxy or Internet access is password-protected.\n\nPlease enter the name and "
           "password you use to connect to the Internet or log into Windows."));
    m_lblProxyUsername->setText(tr("Proxy Username"));
    m_lblProxyPassword->setText(tr("Proxy Password"));
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
    m_lblDomain->setText(tr("Domain"));
    m_lblErrorEmptyUsernamePassword->setText(tr("Incorrect username or password."));
}

void ProxyAuthenticationRequestDialog::setupObjectsWithScaleFactorDPI() {
    scaleFixedForm(this,
                   {m_btnCancel, m_btnOk, m_editDomain, m_editProxyPassword, m_editProxyUsername,
                    m_lblDescription, m_lblDomain, m_lblProxyInfo, m_lblProxyPassword,
                    m_lblProxyUsername, m_lblTitle, m_lblErrorEmptyUsernamePassword});
}

QString ProxyAuthenticationRequestDialog::getUsername() const {
    return m_editProxyUsername->text();
}

QString ProxyAuthenticationRequestDialog::getPassword() const {
    return m_editProxyPassword->text();
}

QString ProxyAuthenticationRequestDialog::getDomain() const {
    return m_editDomain->text();
}

void ProxyAuthenticationRequestDialog::onBtnOk() {
    if (!m_editProxyUsername->text().isEmpty() &&
        (!needsPassword || !m_editProxyPassword->text().isEmpty())) {
        accept();
        return;
    }
    // The dialog stays open for another try.
    m_lblErrorEmptyUsernamePassword->show();
}

void ProxyAuthenticationRequestDialog::onBtnCancel() {
    reject();
}

void ProxyAuthenticationRequestDialog::reject() {
    // Escape and closing the window end here too: what the user withdrew is not an answer.
    m_editProxyUsername->clear();
    m_editProxyPassword->clear();
    m_editDomain->clear();
    QDialog::reject();
}

void ProxyAuthenticationRequestDialog::changeEvent(QEvent* event) {
    // Unlike in the other session dialogs, the language change is also passed on to QDialog.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
