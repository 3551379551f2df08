/*
 * Holds the controller's single shared instance and wires the controller into the configuration
 * manager and the panel-button blink hooks. Instance() and Delete() guard the holder with one
 * process-wide mutex. The constructor creates the comm thread over the configuration manager, then
 * installs callbacks whose lambdas capture this. The destructor replaces every callback with an
 * empty one, so no later call reaches a destroyed controller. Screen-name access is serialised by
 * its own mutex, and the client identification text is built from the compile date.
 */
#include "app/vesk.h"

#include "config/panelbuttonblink.h"
#include "runtime/log.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/accountinformationpanel.h"
#include "ui/start/profilemanagerwidget.h"
#include "webservice/commthread.h"

#include <QLocale>
#include <QPixmap>

namespace {

// The blinking time of a panel button that becomes available.
constexpr int kPanelBlinkMs = 10000;

// Function-local static, so it is initialised on first use, and that initialisation is thread-safe
// in C++11.
std::mutex& instanceMutex() {
    static std::mutex mutex;
    return mutex;
}

QSharedPointer<Vesk>& instance() {
    static QSharedPointer<Vesk> controller;
    return controller;
}

QSharedPointer<Panel> panelOf(int panelId) {
    return MainWindow::Instance()->getPanel(static_cast<Panel::PanelID>(panelId));
}

// Any icon not listed, None included, becomes NoIcon.
QMessageBox::Icon boxIcon(ConfigurationManager::MessageIcon icon) {
    switch (icon) {
    case ConfigurationManager::MessageIcon::Information:
        return QMessageBox::Information;
    case ConfigurationManager::MessageIcon::Warning:
        return QMessageBox::Warning;
    case ConfigurationManager::MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// Concurrent first callers are serialised by the lock, so all of them receive the same instance.
QSharedPointer<Vesk> Vesk::Instance() {
    std::lock_guard<std::mutex> hold(instanceMutex());
    if (!instance())
        instance().reset(new Vesk());
    return instance();
}

void Vesk::Delete() {
    QSharedPointer<Vesk> controller;
    {
        std::lock_guard<std::mutex> hold(instanceMutex());
        // The swap empties the holder under the lock, but the controller is released only when the
        // local goes out of scope after the lock is dropped. Its destructor therefore never runs
        // while instanceMutex is held, and it runs only if this was the last reference.
        controller.swap(instance());
    }
}

// The callbacks are installed after commThread exists, because the profile lambdas call through
// it.
Vesk::Vesk() : commThread(QSharedPointer<CommThread>::create(configurationManager)) {
    installConfigurationCallbacks();
}

Vesk::~Vesk() {
    PanelButtonBlink::install({}, {});
    configurationManager.setProfileListCallbacks({});
    configurationManager.setControllerCallbacks({});
}

// yyMMdd gives a two-digit year, month and day, so the fifth day appears as "05".
QString Vesk::applicationIdText(const QDate& date) {
    // The platform stays the one our presenter plays input like.
    return tr("Pandello+") + QStringLiteral(" 5.3.0 MAC [") +
           date.toString(QStringLiteral("yyMMdd")) + QLatin1Char(']');
}

// __DATE__ pads a single-digit day with a blank ("Mar  5"). simplified() collapses that to one
// blank so "MMM d yyyy" matches. The C locale makes the English month abbreviation parse on any
// system.
QDate Vesk::buildDate() {
    // "Mmm dd yyyy", the day padded with a blank.
    return QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(),
                               QStringLiteral("MMM d yyyy"));
}

void Vesk::initializeCommunicators() {
    sessionCommunicator.applicationId = applicationIdText(buildDate()).toLocal8Bit().constData();
}

QString Vesk::getScreenName() const {
    // Pairs with setScreenName, which the configuration manager's callback can reach.
    std::lock_guard<std::mutex> hold(screenNameMutex);
    return screenName;
}

void Vesk::setScreenName(const QString& name) {
    std::lock_guard<std::mutex> hold(screenNameMutex);
    screenName = name;
}

void Vesk::installConfigurationCallbacks() {
    ConfigurationManager::ControllerCallbacks controller;
    controller.setScreenName = [this](const QString& name) { setScreenName(name); };
    // Marks the last working connection as not reusable untested.
    controller.forgetWorkingConnection = [this] { setLastConnectionValid(false); };
    configurationManager.setControllerCallbacks(controller);

    PanelButtonBlink::install([this](int panelId) { startPanelBtnBlink(panelId); },
                              [this](int panelId) { stopPanelBtnBlink(panelId); });

    ConfigurationManager::ProfileListCallbacks profiles;
    profiles.requestLoadProfiles = [this] { commThread->requestLoadProfiles(); };
    profiles.requestSaveProfile = [this](int id) { commThread->requestSaveProfile(id); };
    profiles.requestDeleteProfile = [this](int id) { commThread->requestDeleteProfile(id); };
    profiles.notifyPanelsProfileListChanged = [] {
        MainWindow::Instance()->getPanelsManager()->notifyPanelsProfileListChanged();
    };
    profiles.hideAllPanels = [] { MainWindow::Instance()->hideAllPanels(); };
    profiles.panelId = [](const QSharedPointer<Panel>& panel) {
        return static_cast<int>(panel->getID());
    };
    profiles.showPanel = [](const QSharedPointer<Panel>& panel) { panel->showPanel(); };
    profiles.isPanelVisible = [](const QSharedPointer<Panel>& panel) { return panel->isVisible(); };
    // Only an account information panel shows the error; any other panel is left unchanged.
    profiles.setSignInFailed = [](const QSharedPointer<Panel>& panel) {
        if (auto account = panel.objectCast<AccountInformationPanel>())
            account->setShowErrorMessage(true);
    };
    profiles.updateProfileManagerList = [] {
        QSharedPointer<Panel> panel =
            MainWindow::Instance()->getPanel(Panel::PanelID::ProfileManager);
        // Without a profile manager panel there is no list to refresh.
        if (!panel)
            return;
        if (auto* editor = qobject_cast<ProfileManagerWidget*>(panel->getWidget()))
            editor->updateProfileList();
    };
    profiles.onXMLRead = [this] { onXMLRead(); };
    profiles.prompt = [](const QString& text, ConfigurationManager::MessageIcon icon,
                         bool offerRetry) {
        // Retry is offered only on request. Otherwise only OK is shown, so the lambda returns
        // false.
        const QMessageBox::StandardButtons buttons =
            offerRetry ? QMessageBox::Retry | QMessageBox::Cancel : QMessageBox::Ok;
        return MessagePrompt::ask(MainWindow::Instance().data(), QObject::tr("Pandello+"), text,
                                  boxIcon(icon), buttons) == QMessageBox::Retry;
    };
    configurationManager.setProfileListCallbacks(profiles);
}

void Vesk::startPanelBtnBlink(int panelId) {
    const QSharedPointer<Panel> panel = panelOf(panelId);
    // An unknown id yields a null panel and no blinking.
    if (!panel)
        return;
    QPixmap active;
    QPixmap inactive;
    panel->getActiveIcon(active);
    panel->getInactiveIcon(inactive);
    // The button alternates between the two icons for kPanelBlinkMs, which is 10000 ms.
    blinkingManager.startBlinking(panel->getToolbarButton(), active, inactive, kPanelBlinkMs);
}

void Vesk::stopPanelBtnBlink(int panelId) {
    if (const QSharedPointer<Panel> panel = panelOf(panelId))
        blinkingManager.stopBlinking(panel->getToolbarButton());
}

void Vesk::onXMLRead() {
    // The pictures named by the account's features and a pending automatic start or join follow
    // the profile list; neither exists in the program yet.
    logDevel("Vesk::onXMLRead");
}
