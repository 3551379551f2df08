// Renders the dialogs of the connection handling to PNG files under /tmp: the connection-failure
// dialog with automatic detection and then a proxy of the user's marked as failed, the proxy
// credential question for an NTLM proxy (the domain row shown), and the free-account question
// after a refused account.
#include "app/application/application.h"
#include "config/configurationmanager.h"
#include "resources/resources.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "ui/session/dialogs/connectionfailurenotificationdialog.h"
#include "ui/session/dialogs/proxyauthenticationrequestdialog.h"
#include "ui/start/startsession/startfreeaccountsessiondialog.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {


void run() {
    // The user's own settings stay untouched.
    QTemporaryDir home;
    drivershell::useOwnHome(home);
    Resources::init();
    Application::applyStyle();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));

    ConfigurationManager settings;
    {
        // Nothing stored yet: automatic detection is the option that failed.
        ConnectionFailureNotificationDialog failure(settings, nullptr);
        drivershell::showAndSave(failure, "/tmp/pandello-connection-failure.png");
    }
    {
        // A proxy of the user's own that failed: its fields are open for another try.
        using AP = ConfigurationManager::ApplicationSettings;
        const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
        settings.setAppSetting(AP::ITEM_WEB_PROXY_TYPE, 1, group);
        settings.setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, 3, group);
        settings.setAppSetting(AP::ITEM_WEB_PROXY_HOST, QStringLiteral("proxy.example.com"), group);
        settings.setAppSetting(AP::ITEM_WEB_PROXY_PORT, QStringLiteral("3128"), group);
        ConnectionFailureNotificationDialog failure(settings, nullptr);
        drivershell::showAndSave(failure, "/tmp/pandello-connection-failure-manual.png");
    }
    {
        ProxyAuthenticationRequestDialog credentials(
            nullptr, QStringLiteral("proxy.example.com : 3128"), 1, true);
        credentials.findChild<QLineEdit*>(QStringLiteral("m_editProxyUsername"))
            ->setText(QStringLiteral("alice"));
        credentials.findChild<QLineEdit*>(QStringLiteral("m_editProxyPassword"))
            ->setText(QStringLiteral("secret"));
        credentials.findChild<QLineEdit*>(QStringLiteral("m_editDomain"))
            ->setText(QStringLiteral("CORP"));
        drivershell::showAndSave(credentials, "/tmp/pandello-proxy-credentials.png");
    }
    {
        StartFreeAccountSessionDialog question(nullptr);
        drivershell::showAndSave(question, "/tmp/pandello-free-account.png");
    }
}

DriverStep step("91-webservice-dialogs", run);

} // namespace
