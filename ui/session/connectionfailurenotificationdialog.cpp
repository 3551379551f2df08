/*
 * Asks, after a failed connection, how to reach the server through a proxy, and writes the choice
 * to the application settings. The constructor builds three radio choices with their fields, fills
 * them from the stored ProxyInfo, and wires each radio to updateEnabled, which enables only the
 * fields of the checked choice. Pressing OK runs accept, which writes the source and that choice's
 * values, emits proxySettingsStored and closes; Cancel writes nothing.
 */
#include "ui/session/connectionfailurenotificationdialog.h"

#include "config/configurationmanager.h"
#include "net/proxy/proxyinfo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
using AP = ConfigurationManager::ApplicationSettings;
} // namespace

ConnectionFailureNotificationDialog::ConnectionFailureNotificationDialog(
    ConfigurationManager& settings, QWidget* parent)
    : QDialog(parent), settings(settings),
      m_rbAuto(new QRadioButton(tr("Detect the proxy settings automatically"), this)),
      m_rbScript(new QRadioButton(tr("Use a proxy configuration script:"), this)),
      m_rbManual(new QRadioButton(tr("Use this proxy:"), this)), m_editScript(new QLineEdit(this)),
      m_cbType(new QComboBox(this)), m_editHost(new QLineEdit(this)), m_sbPort(new QSpinBox(this)) {
    setObjectName(QStringLiteral("ConnectionFailureNotificationDialog"));
    setWindowTitle(tr("Connection failure"));
    setModal(true);

    auto* message = new QLabel(tr("The connection to the server could not be established. "
                                  "Please check your network connection and choose how to "
                                  "connect through a proxy."),
                               this);
    message->setObjectName(QStringLiteral("m_lblText"));
    message->setWordWrap(true);

    m_rbAuto->setObjectName(QStringLiteral("m_rbAuto"));
    m_rbScript->setObjectName(QStringLiteral("m_rbScript"));
    m_rbManual->setObjectName(QStringLiteral("m_rbManual"));
    m_editScript->setObjectName(QStringLiteral("m_editScript"));
    m_editScript->setPlaceholderText(QStringLiteral("http://"));
    m_cbType->setObjectName(QStringLiteral("m_cbType"));
    // Each item stores its ProxyInfo type as int data, which findData matches when loading and
    // accept writes back unchanged.
    m_cbType->addItem(tr("HTTPS"), static_cast<int>(ProxyInfo::PT_HTTPS));
    m_cbType->addItem(tr("SOCKS4"), static_cast<int>(ProxyInfo::PT_SOCKS4));
    m_cbType->addItem(tr("SOCKS5"), static_cast<int>(ProxyInfo::PT_SOCKS5));
    m_cbType->addItem(tr("Web proxy"), static_cast<int>(ProxyInfo::PT_HTTP_WEB));
    m_editHost->setObjectName(QStringLiteral("m_editHost"));
    m_sbPort->setObjectName(QStringLiteral("m_sbPort"));
    // Ports run 1 to 65535; 8080 stays when no port is stored.
    m_sbPort->setRange(1, 65535);
    m_sbPort->setValue(8080);

    auto* grid = new QGridLayout;
    // Radios span the first four columns; their fields start in column 1, indented by column 0's
    // 16-pixel minimum width.
    grid->addWidget(m_rbAuto, 0, 0, 1, 4);
    grid->addWidget(m_rbScript, 1, 0, 1, 4);
    grid->addWidget(m_editScript, 2, 1, 1, 3);
    grid->addWidget(m_rbManual, 3, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Type:"), this), 4, 1);
    grid->addWidget(m_cbType, 4, 2, 1, 2);
    grid->addWidget(new QLabel(tr("Host:"), this), 5, 1);
    grid->addWidget(m_editHost, 5, 2);
    grid->addWidget(new QLabel(tr("Port:"), this), 5, 3);
    grid->addWidget(m_sbPort, 5, 4);
    grid->setColumnMinimumWidth(0, 16);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("m_btnOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("m_btnCancel"));
    // Routed to the overridden accept so the choice is stored before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this,
            &ConnectionFailureNotificationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    setMinimumWidth(460);

    // The stored choice is where the user starts.
    const QSharedPointer<ProxyInfo> stored = settings.getProxyInfo();
    // Any source other than script or manual falls back to the automatic choice.
    if (stored->source == ProxyInfo::PS_SCRIPT) {
        m_rbScript->setChecked(true);
        m_editScript->setText(stored->script);
    } else if (stored->source == ProxyInfo::PS_MANUAL) {
        m_rbManual->setChecked(true);
        const int index = m_cbType->findData(static_cast<int>(stored->type));
        // A stored type not among the four items leaves the combo on its first, HTTPS.
        if (index >= 0)
            m_cbType->setCurrentIndex(index);
        m_editHost->setText(stored->host);
        // A port of 0 counts as unset and keeps the 8080 default.
        if (stored->port != 0)
            m_sbPort->setValue(stored->port);
    } else {
        m_rbAuto->setChecked(true);
    }
    // Connected after the initial check, so setChecked above triggers nothing and updateEnabled is
    // called once by hand.
    for (QRadioButton* button : {m_rbAuto, m_rbScript, m_rbManual})
        connect(button, &QRadioButton::toggled, this,
                &ConnectionFailureNotificationDialog::updateEnabled);
    updateEnabled();
}

void ConnectionFailureNotificationDialog::updateEnabled() {
    // Leaves editable only the fields of the checked choice; the others stay visible but disabled.
    m_editScript->setEnabled(m_rbScript->isChecked());
    m_cbType->setEnabled(m_rbManual->isChecked());
    m_editHost->setEnabled(m_rbManual->isChecked());
    m_sbPort->setEnabled(m_rbManual->isChecked());
}

void ConnectionFailureNotificationDialog::accept() {
    // Every value goes to the GROUP_LAST_CONFIG_SETTINGS group.
    const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
    if (m_rbScript->isChecked()) {
        settings.setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, static_cast<int>(ProxyInfo::PS_SCRIPT),
                               group);
        // The script address is trimmed; an empty one is still stored.
        settings.setAppSetting(AP::ITEM_WEB_PROXY_SCRIPT, m_editScript->text().trimmed(), group);
    } else if (m_rbManual->isChecked()) {
        settings.setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, static_cast<int>(ProxyInfo::PS_MANUAL),
                               group);
        settings.setAppSetting(AP::ITEM_WEB_PROXY_TYPE, m_cbType->currentData().toInt(), group);
        settings.setAppSetting(AP::ITEM_WEB_PROXY_HOST, m_editHost->text().trimmed(), group);
        settings.setAppSetting(AP::ITEM_WEB_PROXY_PORT, m_sbPort->value(), group);
    } else {
        // Automatic writes only the source, leaving earlier script or manual values in place.
        settings.setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, static_cast<int>(ProxyInfo::PS_AUTO),
                               group);
    }
    // Emitted after all values are written so listeners read the new choice, then the dialog
    // closes as accepted.
    emit proxySettingsStored();
    QDialog::accept();
}
