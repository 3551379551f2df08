// Start parameters into action: the start-up look through the four sources, the armed start or
// join fired by the first profile list, addresses opened while the program runs, and the
// download addresses the profile list names.
#include "app/controller/applicationstate.h"
#include "app/startparameters/autojoininfofromcmdline.h"
#include "app/startparameters/autojoininfofromfilename.h"
#include "app/startparameters/autojoininfofromuri.h"
#include "app/startparameters/autojoininfofromxmlfile.h"
#include "app/controller/vesk.h"
#include "net/proxy/proxymanager.h"
#include "runtime/log.h"
#include "runtime/sessiontools.h"
#include "ui/shell/companylogopanel.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/join/waitingloungedialog.h"

#include <QCoreApplication>

namespace {

// Replaces underscores with blanks in the record's sn, so "Ann_Lee" becomes "Ann Lee". Only the
// address and command-line results pass through this, not the two file sources.
void blanksForUnderscores(AutoJoinInfoMap& record) {
    record.sn.replace(QLatin1Char('_'), QLatin1Char(' '));
}

// Every source's result is judged by its sid alone.
bool validKey(const AutoJoinInfoMap& record) {
    return SessionTools::isValidSessionKey(record.sid);
}

// The first argument after the program is an address, as the address source reads it.
bool givesAddress(const QStringList& arguments) {
    // Looks only at the first argument after the program path. For example, {program, address}
    // gives true, but {program, "-s", address} gives false.
    return arguments.size() >= 2 && arguments.at(1).startsWith(QLatin1String("pandello://"));
}

// Which request goes to the session worker, for the log.
void logRequest(const char* where, bool create, const QString& key, const QString& name) {
    logInfo(QStringLiteral("%1: %2 session %3 as \"%4\"")
                .arg(QLatin1String(where),
                     create ? QStringLiteral("starting") : QStringLiteral("joining"), key, name));
}

} // namespace

void Vesk::checkForAutoJoin() {
    checkForAutoJoinFrom(QString(), QCoreApplication::arguments(),
                         QCoreApplication::applicationFilePath());
}

// Tries four sources in turn: the parameter XML file, an address argument, the command line and
// the program's file name. It stops at the first whose sid is valid. Each later source starts from
// a reset record, so fields of an invalid earlier one do not carry over.
void Vesk::checkForAutoJoinFrom(const QString& parametersFolder, const QStringList& arguments,
                                const QString& programPath) {
    AutoJoinInfoMap record;
    // True only when the address source gave the valid sid; onXMLRead then asks the user before a
    // start that came this way.
    bool fromAddress = false;
    {
        AutoJoinInfoFromXMLFile file(parametersFolder, nullptr);
        if (file.check())
            file.extractAutoJoinInfoToMap(record);
    }
    if (!validKey(record)) {
        record.reset();
        AutoJoinInfoFromURI address(arguments);
        if (address.check()) {
            address.extractAutoJoinInfoToMap(record);
            blanksForUnderscores(record);
            fromAddress = validKey(record);
        }
        // Reported only when the argument has the address form yet gave no valid session, not when
        // no address was given at all.
        if (!fromAddress && givesAddress(arguments))
            reportUnreadableStart(
                QStringLiteral("Vesk::checkForAutoJoin: the address holds no valid session: %1")
                    .arg(AutoJoinInfo::maskedAddress(arguments.mid(1).join(QLatin1Char(' ')))));
    }
    if (!validKey(record)) {
        record.reset();
        AutoJoinInfoFromCmdLine commandLine(arguments);
        if (commandLine.check()) {
            commandLine.extractAutoJoinInfoToMap(record);
            blanksForUnderscores(record);
        }
        // Likewise, the notice appears only when -s was given and still no valid id came of it.
        if (!validKey(record) && arguments.contains(QStringLiteral("-s")))
            reportUnreadableStart(
                QStringLiteral("Vesk::checkForAutoJoin: the option -s gives no valid session id"));
    }
    if (!validKey(record)) {
        record.reset();
        AutoJoinInfoFromFileName fileName(programPath);
        if (fileName.check())
            fileName.extractAutoJoinInfoToMap(record);
    }
    // A set cr arms a start, otherwise a join is armed. The uri flag is kept apart and marks a
    // start from an address in both cases.
    if (validKey(record)) {
        armStartParameters(record);
        if (record.cr) {
            autoCreate = true;
            autoCreateFromAddress = fromAddress;
        } else {
            autoJoin = true;
        }
        if (record.uri)
            startedFromAddress = true;
    }
    // Reads the member flags as they stand, so a flag already set before this call counts as well.
    setStartParameters(autoJoin || autoCreate || startedFromAddress);
}

// Key and password are stored under sessionTextMutex. An empty sn leaves the previous screen and
// display names in place, while a given one also goes into the configuration. The password reaches
// the communicator even when empty.
void Vesk::armStartParameters(const AutoJoinInfoMap& record) {
    {
        std::lock_guard<std::mutex> hold(sessionTextMutex);
        sessionKey = record.sid;
        sessionPassword = record.pw;
        if (!record.sn.isEmpty())
            sessionScreenName = record.sn;
    }
    if (!record.sn.isEmpty()) {
        setScreenName(record.sn);
        configurationManager.setAccountDisplayName(record.sn);
        setDisplayName(record.sn);
    }
    sessionCommunicator.supplyPassword(record.pw);
}

// The log gets the detailed line with the address masked, while the user sees one fixed notice.
void Vesk::reportUnreadableStart(const QString& logLine) {
    logInfo(logLine);
    trayManager.showNotificator(
        tr("The session address could not be read: it names no valid session id."));
}

// The prompt sits on the main window's central widget when the window exists, otherwise it has no
// parent. The key is shown in its GUI form.
bool Vesk::confirmCreateFromAddress(const QString& key) {
    QWidget* parent = MainWindow::exists() ? MainWindow::Instance()->centralWidget() : nullptr;
    const QString text =
        tr("An address asks to start the session %1. Starting it shares your screen with the "
           "participants who join. Do you want to start the session?")
            .arg(SessionTools::getGUIKey(key));
    // Enter alone does not share the screen.
    const bool yes = MessagePrompt::ask(parent, tr("Pandello+"), text, QMessageBox::Question,
                                        QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) == QMessageBox::Yes;
    logInfo(yes ? "Vesk: session start from an address accepted"
                : "Vesk: session start from an address declined");
    return yes;
}

// Runs when the profile list has been read. It takes the image addresses from the permissions,
// starts their download and then fires any armed start or join.
void Vesk::onXMLRead() {
    logDebug("Vesk::onXMLRead");
    const Permissions& permissions = configurationManager.getPermissions();
    const QString welcomeScreen =
        permissions.data[Permissions::ALLOW_WELCOME_SCREEN_CUSTOMIZATION];
    const QString companyLogo = permissions.data[Permissions::ALLOW_COMPANY_LOGO_CUSTOMIZATION];
    const QString waitingLounge = permissions.data[Permissions::ALLOW_WAITING_LOUNGE_IMAGE];

    // A welcome-screen address can carry a show time. With "x?pic:15" the query is "pic:15", and
    // the text after its last colon gives 15 seconds. A non-number there stores 0, and without a
    // question mark or a colon the setting is left alone.
    const int question = welcomeScreen.indexOf(QLatin1Char('?'));
    if (question >= 0) {
        const QString query = welcomeScreen.mid(question + 1);
        const int colon = query.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            bool ok = false;
            int seconds = query.mid(colon + 1).toInt(&ok, 10);
            if (!ok)
                seconds = 0;
            configurationManager.setAppSetting(QStringLiteral("WELCOME_SCREEN_TIME_TO_SHOW"),
                                               seconds, QString());
        }
    }

    // All three addresses are set before getAllImages is called.
    downloadManager.setWaitingLoungeUrl(waitingLounge);
    downloadManager.setWelcomeScreenUrl(welcomeScreen);
    downloadManager.setCompanyLogoUrl(companyLogo);
    downloadManager.getAllImages();

    const bool create = autoCreate;
    const bool join = autoJoin;
    const bool askFirst = autoCreateFromAddress;
    // Cleared before anything is asked, so a reply that arrives meanwhile fires nothing.
    resetAutoActionBools();
    autoCreateFromAddress = false;
    // A start wins when both flags are set. A start armed from a source other than an address goes
    // ahead without asking.
    if (create) {
        const QString key = getCurrentSessionKey();
        if (!askFirst || confirmCreateFromAddress(key)) {
            logRequest("Vesk::onXMLRead", true, key, getScreenName());
            emit startSessionKey(key, getCurrentSessionPassword(), getScreenName(), false);
        }
    } else if (join) {
        logRequest("Vesk::onXMLRead", false, getCurrentSessionKey(), getScreenName());
        emit joinSessionKey(getCurrentSessionKey(), getCurrentSessionPassword(), getScreenName());
    }
}

// Handles an address opened while the program runs. The address is read as the argument list
// {program path, address}, the shape the start-up address source reads.
void Vesk::loadURL(const QUrl& url) {
    const QString address = url.toString();
    logDebug(QStringLiteral("Vesk::loadURL: %1").arg(AutoJoinInfo::maskedAddress(address)));
    AutoJoinInfoMap record;
    AutoJoinInfoFromURI source({QCoreApplication::applicationFilePath(), address});
    if (source.check())
        source.extractAutoJoinInfoToMap(record);
    // An address without a valid session id starts nothing, whatever else it asks for; the
    // session under way, if any, goes on.
    if (!validKey(record)) {
        reportUnreadableStart(
            QStringLiteral("Vesk::loadURL: the address holds no valid session: %1")
                .arg(AutoJoinInfo::maskedAddress(address)));
        return;
    }
    // Armed before the state check, so the key, password and name stay stored even while a session
    // runs.
    armStartParameters(record);
    if (ApplicationState::Instance()->getState() != ApplicationState::NoSession) {
        logDebug("Vesk::loadURL: a session runs; the address is kept for later");
        return;
    }
    // Here a start is always confirmed first, since it always comes from an address.
    if (record.cr) {
        if (confirmCreateFromAddress(record.sid)) {
            logRequest("Vesk::loadURL", true, getCurrentSessionKey(), getScreenName());
            emit startSessionKey(getCurrentSessionKey(), getCurrentSessionPassword(),
                                 getScreenName(), false);
        }
    } else {
        logRequest("Vesk::loadURL", false, getCurrentSessionKey(), getScreenName());
        emit joinSessionKey(getCurrentSessionKey(), getCurrentSessionPassword(), getScreenName());
    }
}

// Stores the configured time; zero or less means no automatic start, and autoJoinSession follows
// the same rule.
bool Vesk::autoCreateSession() {
    autoCreateParameters.time = configurationManager.getAutoCreateSessionTime();
    return autoCreateParameters.time > 0;
}

bool Vesk::autoJoinSession() {
    autoJoinParameters.time = configurationManager.getAutoJoinSessionTime();
    return autoJoinParameters.time > 0;
}

bool Vesk::isPlausibleIPv4(const QString& text) {
    return ProxyManager::isPlausibleIPv4(text);
}

// The download manager reaches the window only through these callbacks. Each one checks at call
// time that the waiting lounge dialog or the main window exists, since either may be absent then.
void Vesk::installDownloadCallbacks() {
    DownloadManager::Callbacks calls;
    calls.requestDownload = [this](const QString& url, int kind) {
        getCommThread()->requestDownload(url, kind);
    };
    calls.hasWaitingLounge = [this] { return !waitingLoungeDialog.isNull(); };
    calls.waitingLoungePath = [this] {
        return waitingLoungeDialog ? waitingLoungeDialog->getFilePath() : QString();
    };
    calls.waitingLoungeSaved = [this] {
        if (!waitingLoungeDialog)
            return;
        waitingLoungeDialog->setUseDefaultPicture(false);
        waitingLoungeDialog->updateImage();
    };
    // Hides the company logo panel only when the window exists and the panel is showing.
    calls.hideVisibleLogoPanel = [] {
        if (!MainWindow::exists())
            return;
        QSharedPointer<Panel> panel = MainWindow::Instance()->getPanel(Panel::PanelID::CompanyLogo);
        if (panel && panel->isVisible())
            panel->hidePanel();
    };
    downloadManager.setCallbacks(calls);
}
