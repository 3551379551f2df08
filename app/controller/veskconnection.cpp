// The controller's share of getting through to the servers: when connection detection runs and
// one at a time, the lookup addresses of the session, the connection-failure dialog, and proxy
// credential questions carried from network threads to the user and back.
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/controller/vesk.h"
#include "net/proxy/applicationthread.h"
#include "net/proxy/proxycredentials.h"
#include "net/proxy/proxymanager.h"
#include "runtime/log.h"
#include "runtime/polimorfevent.h"
#include "runtime/md5.h"
#include "ui/session/dialogs/connectionfailurenotificationdialog.h"
#include "ui/session/dialogs/proxyauthenticationrequestdialog.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/waitingdialog.h"
#include "ui/start/startsession/startfreeaccountsessiondialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QThread>
#include <chrono>

namespace {

using AP = ConfigurationManager::ApplicationSettings;

void processEventsOnApplicationThread() {
    if (onApplicationThread())
        QCoreApplication::processEvents();
}

QWidget* dialogParent() {
    return MainWindow::Instance()->centralWidget();
}

} // namespace

void Vesk::connectProxyHandling() {
    QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    manager->setProxySettings(&proxySettings);
    connect(manager.data(), &ProxyManager::clearFlagIsProxySettingsChanged, &configurationManager,
            &ConfigurationManager::onClearFlagIsProxySettingsChanged, Qt::DirectConnection);
    connect(manager.data(), &ProxyManager::connectionConfigurationSaved, this,
            &Vesk::onSaveConnectionConfiguration, Qt::DirectConnection);
    CommThread* client = getCommThread().data();
    connect(client, QOverload<QString, quint16, ProxyInfo::ProxyType, char*, int, char*, int, char*,
                              int>::of(&CommThread::askProxyAuthenticationInfo),
            this,
            &Vesk::onAskProxyAuthenticationInfo, Qt::DirectConnection);
    connect(client, &CommThread::proxyAuthenticationFailed, this,
            &Vesk::onProxyAuthenticationFailed, Qt::DirectConnection);
    ProxyValidate& validator = manager->getProxyValidate();
    connect(&validator, QOverload<QString, quint16, ProxyInfo::ProxyType, char*, int, char*, int,
                                  char*, int>::of(&ProxyValidate::askProxyAuthenticationInfo),
            this,
            &Vesk::onAskProxyAuthenticationInfo, Qt::DirectConnection);
    connect(&validator, &ProxyValidate::proxyAuthenticationFailed, this,
            &Vesk::onProxyAuthenticationFailed, Qt::DirectConnection);
    connect(this, &Vesk::clearProxyBlacklists, &validator,
            QOverload<>::of(&ProxyValidate::onClearProxyBlacklists), Qt::DirectConnection);
    // The blacklists are cleared when the user acts (a start or join, OK in the failure dialog):
    // a declined credential question may be asked again from then on.
    connect(this, &Vesk::clearProxyBlacklists, this, &Vesk::forgetDeclinedProxyQuestion,
            Qt::DirectConnection);
}

void Vesk::forgetDeclinedProxyQuestion() {
    if (proxyQuestionDeclined.exchange(false))
        logDebug("Vesk: the proxy's credential question may be asked again");
}

bool Vesk::proxyQuestionStillDeclined() {
    if (!proxyQuestionDeclined.load())
        return false;
    logDebug("Vesk::onAskProxyAuthenticationInfo: declined before; not asked until the user acts");
    return true;
}

// Choosing the connection before a session

void Vesk::setProxySettingsForCommunicator() {
    logInfo("setProxySettingsForCommunicator");
    QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    QSharedPointer<ProxyInfo> candidate = QSharedPointer<ProxyInfo>::create();
    bool found = false;
    for (;;) {
        const bool changed = configurationManager.isFlagIsProxySettingsChanged();
        logInfo(QStringLiteral("Vesk::setProxySettingsForCommunicator: isProxySettingsChanged %1")
                    .arg(changed ? 1 : 0));
        int errorCode = -1;
        int source = 0;
        if (changed || !manager->configurationsPoolFileExists()) {
            const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
            source = configurationManager.getAppSettingInt(AP::ITEM_WEB_PROXY_SOURCE, 0, group);
            const QString script =
                configurationManager.getAppSettingString(AP::ITEM_WEB_PROXY_SCRIPT, {}, group);
            found = manager->getProxySettingsChanged(candidate, configurationManager.getAddressOfWebDb(),
                                                     configurationManager.getProxyInfo(), script,
                                                     errorCode, false);
        }
        processEventsOnApplicationThread();
        if (hasStartParameters()) {
            // A copy: the pool's own record is not handed out to be changed.
            if (const QSharedPointer<ProxyInfo> newest = manager->m_configurationsPool.first()) {
                candidate->copyInfo(*newest);
                if (newest->source == ProxyInfo::PS_AUTO && newest->host.isEmpty() &&
                    newest->port == 0)
                    found = true;
            }
        }
        if (!found && source == ProxyInfo::PS_AUTO &&
            manager->getProxyAvailable(candidate, configurationManager.getAddressOfWebDb(),
                                       errorCode, false)) {
            logInfo(QStringLiteral("Vesk::setProxySettingsToCommunicator: Detected proxy %1 !")
                        .arg(candidate->host));
            manager->saveConnectionConfiguration(candidate);
            found = true;
        }
        processEventsOnApplicationThread();
        if (found) {
            logInfo("setProxySettingsForCommunicator 4");
            sessionCommunicator.addServerUrl(configurationManager.getAddressOfWebDb());
            sessionCommunicator.addServerUrl(configurationManager.getAddressOfWebDb2());
            return;
        }
        if (showConnectionFailureDialog() != 1)
            return;
        processEventsOnApplicationThread();
    }
}

bool Vesk::checkProxyConnectionAvailability() {
    QSharedPointer<ProxyInfo> blank = QSharedPointer<ProxyInfo>::create();
    const QString primary = configurationManager.getAddressOfWebDb();
    emit clearProxyBlacklists();
    return getLastWorkingConnectionConfiguration(blank, primary);
}

// Connection detection for a request

bool Vesk::getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> proxy,
                                                 const QString& url) {
    ConfigurationsPool::Walk walk = ProxyManager::Instance()->m_configurationsPool.walk();
    return getLastWorkingConnectionConfiguration(proxy, url, walk);
}

bool Vesk::getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> proxy,
                                                 const QString& url,
                                                 ConfigurationsPool::Walk& walk) {
    logInfo("Vesk::getLastWorkingConnectionConfiguration");
    if (!proxy)
        return false;
    QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    if (isLastConnectionValid()) {
        if (manager->getLastWorkingConnectionConfigurationWithoutChecks(proxy))
            return true;
        setLastConnectionValid(false);
    }
    // The GUI thread serves its events while another thread detects, so a question that
    // detection asks the user can be shown. Other threads just wait: serving their events here
    // would start their next piece of work inside this one.
    if (onApplicationThread()) {
        while (!lockDetection(100))
            QCoreApplication::processEvents();
    } else {
        lockDetection(-1);
    }
    bool result = false;
    {
        // Through the guard, which uses the overlay only while it lives: this runs on the worker
        // threads too, and the window may be going meanwhile.
        const WaitingDialogPrivate busy(
            WaitingText::translatable("Vesk", QT_TRANSLATE_NOOP("Vesk", "Detecting connection...")),
            QStringLiteral("Vesk::getLastWorkingConnectionConfiguration"));
        // The manager reads the changed flag, clears the blacklists and forces detection as due.
        int errorCode = -1;
        result = manager->getLastWorkingConnectionConfiguration(proxy, url, walk, errorCode);
    }
    unlockDetection();
    setLastConnectionValid(result);
    return result;
}

bool Vesk::lockDetection(int waitMs) {
    const Qt::HANDLE self = QThread::currentThreadId();
    std::unique_lock<std::mutex> hold(connectionDetectionMutex);
    if (detectionDepth > 0 && detectionOwner == self) {
        ++detectionDepth;
        return true;
    }
    const auto free = [this] { return detectionDepth == 0; };
    if (waitMs < 0)
        connectionDetectionFree.wait(hold, free);
    else if (!connectionDetectionFree.wait_for(hold, std::chrono::milliseconds(waitMs), free))
        return false;
    detectionOwner = self;
    detectionDepth = 1;
    return true;
}

void Vesk::unlockDetection() {
    {
        std::lock_guard<std::mutex> hold(connectionDetectionMutex);
        if (--detectionDepth > 0)
            return;
        detectionOwner = nullptr;
    }
    connectionDetectionFree.notify_one();
}

bool Vesk::findConnection(QSharedPointer<ProxyInfo> configuration, const QString& url,
                          ConfigurationsPool::Walk& walk) {
    return getLastWorkingConnectionConfiguration(configuration, url, walk);
}

// Proxy credentials

void Vesk::onAskProxyAuthenticationInfo(QString proxyHost, quint16 proxyPort,
                                        ProxyInfo::ProxyType proxyType, char* username,
                                        int maxUsernameSize, char* password, int maxPasswordSize,
                                        char* domain, int maxDomainSize) {
    const auto answer = [&](const ProxyInfo& from) {
        ProxyCredentials::copyInto(username, maxUsernameSize, from.name);
        ProxyCredentials::copyInto(password, maxPasswordSize, from.password);
        if (domain)
            ProxyCredentials::copyInto(domain, maxDomainSize, from.domain);
    };
    if (exiting.load() || proxyQuestionStillDeclined()) {
        answer(ProxyInfo());
        return;
    }
    if (onApplicationThread()) {
        ProxyAuthenticationRequestDialog dialog(
            nullptr, QStringLiteral("%1 : %2").arg(proxyHost).arg(proxyPort), proxyType,
            domain != nullptr);
        if (MessagePrompt::run(dialog) != QDialog::Accepted) {
            proxyQuestionDeclined.store(true);
            MainWindow::Instance()->hideAllPanels();
        }
        ProxyInfo given;
        given.host = proxyHost;
        given.port = proxyPort;
        given.type = proxyType;
        given.name = dialog.getUsername();
        given.password = dialog.getPassword();
        given.setDomain(dialog.getDomain());
        {
            std::lock_guard<std::mutex> hold(proxyCredentialsMutex);
            proxyCredentials.copyInfo(given);
        }
        answer(given);
        ProxyManager::Instance()->updateConnectionConfigurationCredentials(given);
        return;
    }

    std::unique_lock<std::mutex> hold(proxyCredentialsMutex);
    // One question at a time: a second asker waits until the first has its answer.
    proxyCredentialsCondition.wait(hold, [this] { return !credentialQuestionOpen || exiting; });
    // The question this one waited for may just have been declined.
    if (exiting.load() || proxyQuestionStillDeclined()) {
        answer(ProxyInfo());
        return;
    }
    credentialQuestionOpen = true;
    credentialAnswerReady = false;
    proxyCredentials.host = proxyHost;
    proxyCredentials.port = proxyPort;
    proxyCredentials.type = proxyType;
    proxyCredentials.requiresDomain = domain != nullptr;
    // Posted while the lock is held: the answer cannot come before this thread waits.
    auto* question = new CustomEvent(CustomEvent::PROXY_AUTHENTICATION_REQUIRED);
    PolimorfEvent::handOver();
    QCoreApplication::postEvent(this, question);
    proxyCredentialsCondition.wait(hold, [this] { return credentialAnswerReady || exiting; });
    // Once the program quits, nothing the dialog still gives goes out.
    const bool answered = credentialAnswerReady && !exiting.load();
    ProxyInfo given;
    if (answered)
        given.copyInfo(proxyCredentials);
    answer(given);
    credentialQuestionOpen = false;
    credentialAnswerReady = false;
    hold.unlock();
    proxyCredentialsCondition.notify_all();
    if (answered)
        ProxyManager::Instance()->updateConnectionConfigurationCredentials(given);
}

void Vesk::onProxyAuthenticationRequired(quint64, quint64) {
    QString text;
    ProxyInfo::ProxyType type;
    bool requiresDomain;
    {
        std::lock_guard<std::mutex> hold(proxyCredentialsMutex);
        if (!credentialQuestionOpen)
            return;
        text = QStringLiteral("%1 : %2").arg(proxyCredentials.host).arg(proxyCredentials.port);
        type = proxyCredentials.type;
        requiresDomain = proxyCredentials.requiresDomain;
    }
    QString name, password, domain;
    if (!exiting.load()) {
        ProxyAuthenticationRequestDialog dialog(nullptr, text, type, requiresDomain);
        if (MessagePrompt::run(dialog) != QDialog::Accepted) {
            proxyQuestionDeclined.store(true);
            MainWindow::Instance()->hideAllPanels();
        }
        name = dialog.getUsername();
        password = dialog.getPassword();
        domain = dialog.getDomain();
    }
    if (exiting.load()) {
        name.clear();
        password.clear();
        domain.clear();
    }
    {
        std::lock_guard<std::mutex> hold(proxyCredentialsMutex);
        proxyCredentials.name = name;
        proxyCredentials.password = password;
        proxyCredentials.setDomain(domain);
        credentialAnswerReady = true;
    }
    proxyCredentialsCondition.notify_all();
}

void Vesk::releaseWaiters() {
    {
        std::lock_guard<std::mutex> hold(proxyCredentialsMutex);
    }
    proxyCredentialsCondition.notify_all();
    {
        std::lock_guard<std::mutex> hold(failureDialogMutex);
    }
    failureDialogClosed.notify_all();
}

void Vesk::onProxyAuthenticationFailed() {
    // The user heard this before declining the question that followed it; the quiet retries
    // meanwhile meet the same refusal and say it again only once the user acts.
    if (proxyQuestionDeclined.load()) {
        logDebug("Vesk::onProxyAuthenticationFailed: the question was declined; not told again");
        return;
    }
    // Worded as it is shown, on the GUI thread: a validator on another thread may report the
    // refusal just before the stored language applies, the notice coming just after it.
    trayManager.showNotificator(
        [] { return tr("Proxy authentication failed: Username or password is incorrect."); });
}

void Vesk::onSaveConnectionConfiguration(QSharedPointer<ProxyInfo> proxyInfo) {
    if (!proxyInfo || proxyInfo->source != ProxyInfo::PS_MANUAL)
        return;
    const QSharedPointer<ProxyInfo> stored = configurationManager.getProxyInfo();
    if (stored && stored->name == proxyInfo->name && stored->password == proxyInfo->password &&
        stored->domain == proxyInfo->domain)
        return;
    QSharedPointer<ProxyInfo> kept = QSharedPointer<ProxyInfo>::create(*proxyInfo);
    // What worked may be the local tunnel through the chosen HTTPS or web proxy: the settings keep
    // the proxy as the user chose it (the settings page knows no tunnel), with these credentials.
    if (stored && kept->type == ProxyInfo::PT_HTTP_TUNNEL &&
        stored->type != ProxyInfo::PT_HTTP_TUNNEL && kept->hasEqualHostPort(*stored) &&
        kept->hasBasiclySameType(*stored))
        kept->type = stored->type;
    configurationManager.setProxyInfo(kept);
}

void Vesk::emitClearProxyBlacklists() {
    emit clearProxyBlacklists();
}

// The connection-failure dialog

int Vesk::showConnectionFailureDialog() {
    if (onApplicationThread()) {
        onConnectionFailureDialog();
    } else {
        emit connectionFailureDialog();
        // The slot returns at once when a dialog was already open: its result is ours too.
        std::unique_lock<std::mutex> hold(failureDialogMutex);
        failureDialogClosed.wait(hold,
                                 [this] { return !connectionFailureDialogShown || exiting; });
    }
    std::lock_guard<std::mutex> hold(failureDialogMutex);
    return connectionFailureDialogResult;
}

void Vesk::onConnectionFailureDialog() {
    {
        std::lock_guard<std::mutex> hold(failureDialogMutex);
        if (connectionFailureDialogShown)
            return;
        connectionFailureDialogShown = true;
    }
    int result = 0;
    if (!exiting.load()) {
        ConnectionFailureNotificationDialog dialog(configurationManager, dialogParent());
        connect(&dialog, &ConnectionFailureNotificationDialog::proxySettingsStored, this,
                &Vesk::emitClearProxyBlacklists);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        centerWidget(&dialog, true, true);
        result = MessagePrompt::run(dialog) == QDialog::Accepted ? 1 : 0;
    }
    if (result == 1)
        forgetDeclinedProxyQuestion();
    {
        std::lock_guard<std::mutex> hold(failureDialogMutex);
        connectionFailureDialogResult = result;
        connectionFailureDialogShown = false;
    }
    failureDialogClosed.notify_all();
}

void Vesk::onProviderAuthentificationFailed() {
    StartFreeAccountSessionDialog dialog(dialogParent());
    if (MessagePrompt::run(dialog) == QDialog::Accepted) {
        emit setPanelStartStateSessionLoading();
        emit startSessionFreeAccount();
    } else {
        emit setPanelStartStateInstantSessions();
    }
}

void Vesk::onConnectionWasWorkingDuringLastRequestTimeout() {
    setLastConnectionValid(false);
}

void Vesk::testConnection() {
    emit joinSessionKey(QStringLiteral("000000000"), QString(), getScreenName());
}

// The web-service client's outcomes

void Vesk::onCommThreadWebResponse(QSharedPointer<SessionRequest> request, int errorCode) {
    // One more reference for the routing's duration.
    const QSharedPointer<SessionRequest> held = request;
    getCommThread()->onGUIEvent(held, errorCode);
}

bool Vesk::isMainWindowVisible() {
    return MainWindow::Instance()->isVisible();
}
