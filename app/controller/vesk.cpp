/*
 * Implements the application controller, a process-wide singleton. Its constructor connects the
 * session, presenter and viewer communicators, the web-service thread, the tray and the service
 * tables that widgets call back through. initialize() runs once; it starts the threads, loads
 * configurations and profiles, and checks for auto-join and updates. The shared pointer's deleter
 * hands a controller released off the GUI thread back to the GUI thread to be destroyed. Delete()
 * drops dialogs and file-transfer listeners, clears the holder, then waits a bounded time for
 * another thread's last reference. The destructor empties the service tables, stops every thread
 * and unhooks the proxy manager, monitor and audio client.
 */
#include "app/controller/vesk.h"
#include "whiteboard/ui/whiteboardservices.h"

#include "app/application/appexitthread.h"
#include "app/controller/applicationstate.h"
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/eventlisteners.h"
#include "filetransfer/filetransferlisteners.h"
#include "filetransfer/ui/filetransferservices.h"
#include "app/controller/sessionworkerthread.h"
#include "config/panelbuttonblink.h"
#include "net/proxy/proxymanager.h"
#include "presenter/desktopmonitor.h"
#include "runtime/log.h"
#include "app/controller/applicationstate.h"
#include "ui/settings/settingspanel.h"
#include "runtime/logfile.h"
#include "runtime/polimorfevent.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "app/controller/veskscheduler.h"
#include "scheduler/schedulerservices.h"
#include "ui/session/sharedscreen/curtainservices.h"
#include "ui/session/panels/chatwidget.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "ui/shell/ballooneventfilter.h"
#include "ui/shell/companylogopanel.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/tools.h"
#include "ui/shell/waitingdialog.h"
#include "ui/start/account/accountinformationpanel.h"
#include "ui/start/account/accountregistrationdialog.h"
#include "ui/start/account/profilemanagerwidget.h"
#include "config/applicationselectionpreferences.h"
#include "config/profile.h"
#include "ui/start/startpanelshost.h"
#include "ui/start/join/waitingloungedialog.h"
#include "voice/audioclient.h"
#include "voice/ui/voiceservices.h"
#include "webservice/commthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QFileDialog>
#include <QLocale>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <set>
#include <vector>

namespace {

// This is a function-local static, so it exists on first use whatever the order of static
// initialisation. It guards the holder for Instance(), existingInstance() and Delete().
std::mutex& instanceMutex() {
    static std::mutex mutex;
    return mutex;
}

// The holder is created with releaseController as its deleter, so the thread that drops the last
// reference decides where the controller is destroyed.
QSharedPointer<Vesk>& veskInstance() {
    static QSharedPointer<Vesk> controller;
    return controller;
}

// The controller owns widgets and stops the communicators' threads as it goes, which only the GUI
// thread may do; a relay thread that holds it for a call (a tray notice) may be the last to let
// go. What such a thread lets go of is handed to the GUI thread here, and destroyed there.
struct LateRelease {
    // Guards both containers, and is the mutex that handedOver waits with.
    std::mutex mutex;
    // Notified each time a controller is pushed onto due, which wakes awaitRelease.
    std::condition_variable handedOver;
    // Controllers let go of on another thread, waiting for destroyHandedOver() to delete them on
    // the GUI thread.
    std::vector<Vesk*> due;
    // Holds controllers that exist. The constructor adds each one and the destructor removes it
    // first, so awaitRelease can tell that one has already been destroyed.
    std::set<const Vesk*> alive;
};

LateRelease& lateRelease() {
    static LateRelease release;
    return release;
}

// Without an application object this counts as the GUI thread, so a release at or after the end of
// the application deletes at once on the calling thread.
bool onTheGuiThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

// On the GUI thread: destroys what other threads let go of.
void destroyHandedOver() {
    // The list is swapped out under the lock and deleted outside it. The destructor locks the same
    // non-recursive mutex to leave alive, so holding it here would block.
    std::vector<Vesk*> due;
    {
        std::lock_guard<std::mutex> hold(lateRelease().mutex);
        due.swap(lateRelease().due);
    }
    for (Vesk* controller : due)
        delete controller;
}

// On the GUI thread the controller is deleted at once. Otherwise the pointer is queued, any
// waiting awaitRelease is woken, and a destroyHandedOver call is posted as well. Whichever of
// these runs first empties due, and the other finds nothing, so each controller is deleted once.
void releaseController(Vesk* controller) {
    if (onTheGuiThread()) {
        delete controller;
        return;
    }
    {
        std::lock_guard<std::mutex> hold(lateRelease().mutex);
        lateRelease().due.push_back(controller);
    }
    lateRelease().handedOver.notify_all();
    // Unless the GUI thread waits for it in Delete, its event loop takes it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { destroyHandedOver(); },
                              Qt::QueuedConnection);
}

// On the GUI thread, once the singleton has gone: the controller destroyed, here, before what
// follows it at exit goes. Another thread still holding it is waited for; one that keeps it past
// the limit leaves it to the event loop.
void awaitRelease(const Vesk* controller) {
    // This bounds how long the GUI thread blocks on Delete() at exit.
    constexpr auto kLimit = std::chrono::seconds(5);
    std::unique_lock<std::mutex> hold(lateRelease().mutex);
    LateRelease& release = lateRelease();
    const auto handedOverOrGone = [&] {
        return !release.alive.count(controller) ||
               std::find(release.due.begin(), release.due.end(), controller) != release.due.end();
    };
    // The predicate holds when the controller has left alive or is already queued in due, and it
    // is checked again after each wake. On timeout the controller stays with whichever thread
    // still holds it.
    if (!release.handedOver.wait_for(hold, kLimit, handedOverOrGone)) {
        logWarning("Vesk::Delete: another thread still holds the controller");
        return;
    }
    // When the controller was already gone, due may be empty and nothing is deleted. The lock is
    // dropped because destroyHandedOver and the destructor take it themselves.
    hold.unlock();
    destroyHandedOver();
}

// PanelButtonBlink passes panel ids as plain int, so they are cast back here. The result is null
// when the main window has no such panel.
QSharedPointer<Panel> panelOf(int panelId) {
    return MainWindow::Instance()->getPanel(static_cast<Panel::PanelID>(panelId));
}

// None, and any value outside the listed ones, falls through to NoIcon.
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

// Both listeners are passed by address to the communicators in initializeCommunicators(). As
// globals they outlive every controller.
ProviderEventListener g_providerEventListener;
ViewerEventListener g_viewerEventListener;

// This creates the controller on its first call from any thread. The lock orders creation against
// existingInstance() and Delete().
QSharedPointer<Vesk> Vesk::Instance() {
    std::lock_guard<std::mutex> hold(instanceMutex());
    if (!veskInstance())
        veskInstance().reset(new Vesk(), releaseController);
    return veskInstance();
}

// This never creates a controller, so late callers, such as queued work during exit, get null once
// Delete() has cleared the holder.
QSharedPointer<Vesk> Vesk::existingInstance() {
    std::lock_guard<std::mutex> hold(instanceMutex());
    return veskInstance();
}

// Dialogs and file-transfer objects go while the controller is certainly alive. Each listener is
// removed from the session communicator before its object is reset, so the communicator never
// calls into a freed listener.
void Vesk::Delete() {
    QSharedPointer<Vesk> controller = existingInstance();
    const Vesk* const released = controller.data();
    if (controller) {
        controller->waitingLoungeDialog.reset();
        controller->backMonitorDialog.reset();
        controller->presenterSwitchProgressDialog.reset();
        controller->becomePresenterRequestDialog.reset();
        controller->balloonEventFilter.reset();
        controller->accountRegistrationDialog.reset();
        controller->sessionCommunicator.setFileReceiveListener(nullptr);
        controller->fileReceive.reset();
        controller->sessionCommunicator.setFileSendListener(nullptr);
        controller->fileSend.reset();
    }
    {
        std::lock_guard<std::mutex> hold(instanceMutex());
        // After the holder is cleared, the local pointer is this thread's last reference.
        // Resetting it destroys the controller here unless another thread still holds one.
        veskInstance().reset();
    }
    controller.reset();
    // The address is only looked up in the release lists and is never dereferenced. Off the GUI
    // thread nothing waits.
    if (released && onTheGuiThread())
        awaitRelease(released);
}

Vesk::Vesk()
    : fileReceive(QSharedPointer<FileReceive>::create()),
      fileSend(QSharedPointer<FileSend>::create()),
      desktopMonitor(DesktopMonitor::getInstance(true)),
      commThreadController(configurationManager),
      balloonEventFilter(QSharedPointer<BalloonEventFilter>::create()) {
    {
        // The controller is registered in alive before anything else, so awaitRelease can tell it
        // apart from one that has already been destroyed.
        std::lock_guard<std::mutex> hold(lateRelease().mutex);
        lateRelease().alive.insert(this);
    }
    // This only installs callbacks and sets references. No communicator thread starts here;
    // initialize() starts them.
    installConfigurationCallbacks();
    installDownloadCallbacks();
    getCommThread()->setReceivers(&webServiceReceivers);
    providerCommunicator.controlChannel().pointerWorker()->setColorManager(&colorManager);
    providerCommunicator.setScreenProducer(desktopMonitor.data());
    // A pointer that stands still costs an answer only as often as the session's idle limits
    // need one.
    providerCommunicator.controlChannel().setHoldMillis(ProviderControlChannel::kIdleHold);
    providerCommunicator.controlChannel().pointerWorker()->setColors(
        QColor(0x2E, 0x5B, 0x94), QColor(0x50, 0x69, 0x8A), QColor(0xFA, 0xFC, 0xFD),
        QColor(0xEF, 0xF3, 0xF9));
    // The tray's exit goes through onMenuExit(), which quits the event loop after hiding the
    // panels.
    trayManager.setExitHandler([this] { onMenuExit(); });
    // A refused or failed start or join is reported before the session's thread leaves its
    // creating or joining state: the tray's "connecting" picture is looked at again once it has.
    sessionCommunicator.setIdleObserver([this] { trayManager.setAppropriateIconAndTooltip(true); });
    // The tray asks ApplicationState, not the controller's own viewing and presenting flags,
    // whether a session is on.
    trayManager.setSessionStateSource(
        [] { return ApplicationState::Instance()->getState() != ApplicationState::NoSession; });
    accountParked = false;
    connect(this, &Vesk::onURIUpdate, &uriUpdate, &URIUpdate::onURIUpdateRequired);
    AutoUpdate::Callbacks updates;
    updates.ownVersion = [this] { return getVersionNumber(); };
    updates.requestUpdateFile = [this] { getCommThread()->requestCheckForUpdates(); };
    // Finding a newer version marks the installed program for removal when it quits.
    updates.newerVersionFound = [] { ApplicationSettings::Instance()->setAutoDeleteOnQuit(true); };
    updates.enableCheckForUpdates = [this] { enableCheckForUpdates(); };
    // Without a main window this gives null, so update messages then have no parent widget.
    updates.messageParent = []() -> QWidget* {
        return MainWindow::exists() ? MainWindow::Instance()->centralWidget() : nullptr;
    };
    autoUpdate.setCallbacks(updates);
    SettingsServices settings;
    // checkForUpdate() runs only once, so the settings page's manual check clears that flag first.
    // It also asks for a report when no update is found.
    settings.checkForUpdates = [this] {
        clearUpdateCheckDone();
        autoUpdate.setReportNoUpdate(true);
        checkForUpdate();
    };
    // Names and codes are read from the same translations list in the same order, so index i of
    // each means one language. The same index is used by currentLanguageIndex and
    // setLanguage(index).
    settings.languageNames = [this] {
        QStringList names;
        for (const TranslationData& entry : translations)
            names.append(entry.displayName);
        return names;
    };
    settings.languageCodes = [this] {
        QStringList codes;
        for (const TranslationData& entry : translations)
            codes.append(entry.code);
        return codes;
    };
    settings.currentLanguageIndex = [this] { return getCurrentLanguageIndex(); };
    settings.setLanguage = [this](int index) { setLanguage(index); };
    settings.createConnectionLog = [this](bool on) { createConnectionLog(on); };
    settings.setPauseText = [this](const QString& text) { setPauseText(text); };
    settings.buildVersion = [this] { return getBuildVersion(); };
    settings.applicationState = [] { return static_cast<int>(ApplicationState::Instance()->getState()); };
    settings.isPlausibleIPv4 = [](const QString& text) { return isPlausibleIPv4(text); };
    settings.isAeroAvailable = [this] { return aeroManager.isAeroAvailable(); };
    addInSessionSettingsServices(settings);
    SettingsWidget::setServices(settings);
    VoiceServices voice;
    voice.initializeAudioClientLib = [this] { return initializeAudioClientLib(); };
    voice.showNotificator = [this](const QString& text) { trayManager.showNotificator(text); };
    voice.isSessionCreator = [this] { return isSessionCreator(); };
    voice.isVoipEnabled = [this] { return sessionSettings.getUserFeatures()->isVoipEnabled(); };
    voice.isTelcoEnabled = [this] { return sessionSettings.getUserFeatures()->isTelcoEnabled(); };
    voice.sessionKey = [this] { return getCurrentSessionKey(); };
    voice.rejectAudioFAQDialog = [this] { rejectAudioFAQDialog(); };
    voice.isInVoiceConference = [this] { return !audioConnectionLeft(); };
    // A true playback flag picks audioPlaybackOpen, otherwise audioCaptureOpen. The setter writes
    // the same member through a reference chosen the same way.
    voice.isDeviceOpen = [this](bool playback) {
        return playback ? audioPlaybackOpen : audioCaptureOpen;
    };
    voice.setDeviceOpen = [this](bool playback, bool open) {
        (playback ? audioPlaybackOpen : audioCaptureOpen) = open;
    };
    VoiceServices::install(voice);
    // The timer is owned through its QObject parent. Being single-shot, each start resends the
    // session settings once.
    sessionSettingsTimer = new QTimer(this);
    sessionSettingsTimer->setSingleShot(true);
    connect(sessionSettingsTimer, &QTimer::timeout, this, &Vesk::onResendSessionSettings);
    setUpTelcoTimers();
    // UniqueConnection keeps the slot from being connected twice. Being queued, the slot runs on
    // this object's thread later, whichever thread emits.
    connect(this, &Vesk::clearParticipantsList, this, &Vesk::onClearParticipantsList,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(&viewerDlg, &ViewerDlg::sendFileToPresenter, this, &Vesk::onSendFileToPresenter);
    connect(&viewerDlg, &ViewerDlg::sendAltF4ToPresenter, this, &Vesk::onSendAltF4);
    // Work that other threads hand to the GUI thread comes to the controller.
    PolimorfEvent::setReceiver(this);
}

// PolimorfEvent calls are tried first, and any other type than the registered custom one is
// ignored. A custom event goes to the session handlers, then to the in-session ones, and the first
// that takes it ends the search. An unhandled code is only logged at debug level.
void Vesk::customEvent(QEvent* event) {
    if (PolimorfEvent::dispatch(event) || event->type() != CustomEvent::registeredType())
        return;
    const auto& custom = *static_cast<CustomEvent*>(event);
    if (handleSessionEvent(custom) || handleInSessionEvent(custom))
        return;
    logDebug(QStringLiteral("Vesk::customEvent: no handler for event %1").arg(custom.getCode()));
}

Vesk::~Vesk() {
    {
        std::lock_guard<std::mutex> hold(lateRelease().mutex);
        // The controller leaves alive first, so a waiting awaitRelease treats it as gone.
        lateRelease().alive.erase(this);
    }
    viewerDlg.communicator = nullptr;
    // A settings page that outlives the controller must not call into it.
    SettingsWidget::setServices(SettingsServices());
    VoiceServices::install(VoiceServices());
    // Nor the session panels, which a later controller's main window asks at once.
    SessionPanelsHost::install(SessionPanelsHost());
    StartPanelsHost::set(StartPanelsHost());
    FileTransferServices::install(FileTransferServices());
    WhiteboardServices::install(WhiteboardServices());
    CurtainServices::install(CurtainServices());
    SchedulerServices::install(SchedulerServices());
    releaseWaiters();
    // A thread that does not end would be destroyed under its own feet: better to leave now,
    // with the log written, than to crash or hang.
    AppExitThread::leaveUnlessStopped(stopCommunicatorThreads(false));
    // The observer captures this. It is cleared only after the communicator threads were stopped,
    // so no thread calls it during the rest of the destructor.
    sessionCommunicator.setIdleObserver({});
    if (PolimorfEvent::getReceiver() == this)
        PolimorfEvent::setReceiver(nullptr);
    // run() is empty, so this returns as soon as the thread has ended.
    stopperThread.wait();
    // The web-service thread is unhooked from this controller only after stopCommunicatorThreads
    // has waited for it.
    getCommThread()->setHost(nullptr);
    getCommThread()->setReceivers(nullptr);
    // Only an existing proxy manager is unhooked. Its settings source and its signals to this
    // controller go before the singleton is released.
    if (QSharedPointer<ProxyManager> manager = ProxyManager::Instance()) {
        manager->setProxySettings(nullptr);
        manager->disconnect(this);
        manager->getProxyValidate().disconnect(this);
    }
    ProxyManager::Delete();
    // The screen relay's change listener goes before the monitor may.
    providerCommunicator.setScreenProducer(nullptr);
    // The controller's own reference to the monitor drops before the monitor's singleton is
    // released.
    desktopMonitor.reset();
    DesktopMonitor::releaseInstance();
    tools::ts3sdk::AUDIOClient::Delete();
    // Hooks installed by the constructor and initialize() are reset to empty, so widgets that
    // outlive the controller find nothing to call.
    WaitingDialogPrivate::setOverlayLookup({});
    PanelButtonBlink::install({}, {});
    configurationManager.setProfileListCallbacks({});
    configurationManager.setControllerCallbacks({});
}

// Each stop is tried even after an earlier one failed, because the results are combined with &=.
// The value is true only if every counted thread stopped within its limit. The session worker's
// stop comes last and is not counted. The debug lines are written only when logExits is set.
bool Vesk::stopCommunicatorThreads(bool logExits) {
    auto exitLine = [logExits](const char* line) {
        if (logExits)
            logDebug(line);
    };
    bool stopped = AppExitThread::stopWithin(sessionCommunicator, "SessionCommunicator");
    exitLine("AppExitThread::run SessionCommunicator Exit");
    stopped &= AppExitThread::stopWithin(providerCommunicator.controlChannel(),
                                         "ProviderControlChannel");
    stopped &= AppExitThread::stopWithin(providerCommunicator.screenChannel(),
                                         "ProviderScreenChannel");
    exitLine("AppExitThread::run ProviderCommunicator Exit");
    // Both viewer channels are asked at once, as the viewer communicator's own stop does.
    viewerCommunicator.stop(false);
    stopped &= AppExitThread::stopWithin(viewerCommunicator.getScreenRelay(),
                                         "ViewerScreenChannel");
    stopped &= AppExitThread::stopWithin(viewerCommunicator.getControlRelay(),
                                         "ViewerControlChannel");
    exitLine("AppExitThread::run ViewerCommunicator Exit");
    exitLine("AppExitThread::run StopperThread Exit");
    // A request being sent is finished first; its credential question, if any, is answered
    // empty at once since the program quits.
    commThreadController.stop(false);
    // The web-service thread gets the same limit as the others. If it is still running, that is
    // logged and the result becomes false.
    const bool webServiceStopped = commThreadController.wait(AppExitThread::STOP_LIMIT_MS);
    if (!webServiceStopped)
        logError(QStringLiteral("AppExitThread: CommThread did not stop within %1 ms")
                     .arg(AppExitThread::STOP_LIMIT_MS));
    stopped &= webServiceStopped;
    exitLine("AppExitThread::run CommThread Exit");
    // A create or join that is running ends first; requests still queued are dropped. Only an
    // existing worker is stopped: the controller's destructor runs after the application has
    // released it, and must not make a new one.
    if (QSharedPointer<SessionWorkerThreadController> worker =
            SessionWorkerThreadController::existingInstance())
        worker->stop(true);
    exitLine("AppExitThread::run SessionWorkerThread Exit");
    return stopped;
}

QString Vesk::applicationIdText(const QDate& date) {
    // The platform stays the one our presenter plays input like.
    return tr("Pandello+") + QStringLiteral(" 5.3.0 MAC [") + buildDateText(date) +
           QLatin1Char(']');
}

QString Vesk::buildDateText(const QDate& date) {
    return date.toString(QStringLiteral("yyMMdd"));
}

QDate Vesk::buildDate() {
    // "Mmm dd yyyy", the day padded with a blank.
    return QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(),
                               QStringLiteral("MMM d yyyy"));
}

void Vesk::initializeCommunicators() {
    // These two strings also feed getBuildVersion(), which joins them with a dot.
    versionText = QStringLiteral("5.3.0");
    buildDateString = buildDateText(buildDate());
    clientId = applicationIdText(buildDate());

    // The application id is set before the communicator's initialize() and start(). The file
    // listeners are set after the file managers are installed and before the thread starts.
    sessionCommunicator.applicationId = clientId.toLocal8Bit().constData();
    sessionCommunicator.initialize();
    installFileManagers();
    sessionCommunicator.setFileSendListener(fileSend.data());
    sessionCommunicator.setFileReceiveListener(fileReceive.data());
    sessionCommunicator.tcpHttpUrl =
        configurationManager.getAppSettingString(QStringLiteral("TCP_HTTP_URL"), QString(), {});
    sessionCommunicator.start();

    QPixmap large(QStringLiteral(":/images/viewer_48x48.png"));
    // At a DPI scale of exactly 1.0 the small icon is the 16-pixel picture. Any other scale takes
    // the 48-pixel picture for the small icon too.
    QPixmap small(DPITools::getWScaleFactorDPI() == 1.0
                            ? QStringLiteral(":/images/viewer_16x16.png")
                            : QStringLiteral(":/images/viewer_48x48.png"));
    viewerDlg.setWindowIcons(large, small);
    QImage pointer(QStringLiteral(":/images/default_cursor.png"));
    viewerDlg.setMousePointer(&pointer, nullptr);
    viewerDlg.setDisconnectIcon(QPixmap(QStringLiteral(":/images/disconnected.png")));
    viewerDlg.hide();

    viewerCommunicator.setEventListener(&g_viewerEventListener);
    viewerCommunicator.setView(&viewerDlg);
    viewerCommunicator.start();

    logInfo("applySessionSettings");
    // Whether viewers may show pointers is read from the session settings before the presenter's
    // channels start.
    const bool pointersAllowed = sessionSettings.getViewerFeatures()->isPointerAllowed();

    providerCommunicator.setListener(&g_providerEventListener);
    providerCommunicator.setViewerPointers(pointersAllowed);
    providerCommunicator.controlChannel().initialize();
    providerCommunicator.screenChannel().initialize();
    providerCommunicator.controlChannel().start();
    providerCommunicator.screenChannel().start();

    // The variable is static because setPointerBitmap keeps its address, which therefore stays
    // valid after this call returns. It is loaded again each time this runs.
    static QPixmap viewerArrow;
    viewerArrow = QPixmap(QStringLiteral(":/images/viewer_arrow.png"));
    providerCommunicator.controlChannel().pointerWorker()->setPointerBitmap(&viewerArrow);
    QImage arrow(QStringLiteral(":/images/mac_arrow.png"));
    providerCommunicator.controlChannel().getCursor().create(&arrow, 2, 2);
}

void Vesk::initialize() {
    // A second call returns at once, because initialized is set only at the end, after the
    // auto-join and update checks.
    if (initialized)
        return;
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    initializeAutoSessionParameters();
    initializeCommunicators();
    stopperThread.start();
    configurationManager.initialize();
    downloadManager.initialize();
    waitingDialog = new WaitingDialog(window->centralWidget());
    // Overlays reach the waiting dialog through the controller only while it exists. The
    // destructor resets this lookup.
    WaitingDialogPrivate::setOverlayLookup([] {
        QSharedPointer<Vesk> controller = existingInstance();
        return controller ? controller->getWaitingDialog() : nullptr;
    });
    // The host is set before the web-service thread starts, so its first request already reports
    // to this controller.
    getCommThread()->setHost(this);
    commThreadController.start();
    trayManager.createTrayManager();
    trayManager.setTrayVisible(true);
    installSessionPanelServices();
    createSessionDialogs();
    createAccountRegistrationDialog();
    initializeLog();
    initializeLanguages();
    connectInitialisationSignals();
    installTrayHooks();
    connectTrayToSessionWorker();
    logInfo(QStringLiteral("Vesk::initialize: %1").arg(clientId));
    logInfo("Vesk::initialize: communicator threads started: SessionCommunicator, "
            "ProviderControlChannel, ProviderScreenChannel, ViewerScreenChannel, "
            "ViewerControlChannel");
    aeroManager.keepAero();
    setPauseText(configurationManager.getPauseText());
    window->setShowInSystemTrayEnabled(true);
    logDebug("Vesk::initialize: tray, dialogs and log ready");

    // The logo widget is created if the panel has none yet, so a logo that arrives before the
    // panel is first shown still reaches it. The connection is queued, so the slot runs on the
    // widget's thread.
    if (QSharedPointer<Panel> logo = window->getPanel(Panel::PanelID::CompanyLogo)) {
        IPanelWidget* widget = logo->getWidget();
        if (!widget)
            widget = logo->createWidget(window->centralWidget());
        if (auto* logoWidget = qobject_cast<CompanyLogoWidget*>(widget))
            connect(&downloadManager, &DownloadManager::companyLogoReady, logoWidget,
                    &CompanyLogoWidget::onCompanyLogoReady, Qt::QueuedConnection);
    }

    ProxyManager::Instance()->initializeProxyConfigurationsPool(
        configurationManager.getConnectionsDir(), QStringLiteral("connections.ini"),
        configurationManager.getAddressOfWebDb(), configurationManager.getAddressOfWebDb2());
    // The proxy pool is loaded before its signals are connected, and both happen before profiles
    // are requested.
    connectProxyHandling();
    logDebug("Vesk::initialize: connection configurations loaded");
    configurationManager.loadProfiles();
    logDebug("Vesk::initialize: profiles requested");
    setSessionStateDefaults();
    curtainManager.initialize();
    curtainColor = QColor::fromRgba(QRgb(curtainManager.getCurtainColor()));
    // The account panel's widget is created up front, when missing, before auto-join runs.
    if (QSharedPointer<Panel> account = window->getPanel(Panel::PanelID::AccountInformation))
        if (!account->getWidget())
            account->createWidget(window->centralWidget());
    connectSchedulerClearing(*this);
    checkForAutoJoin();
    checkForUpdate();
    initialized = true;
    logDebug("Vesk::initialize: done");
    emit updateActionButtons();
}

void Vesk::createAccountRegistrationDialog() {
    accountRegistrationDialog = QSharedPointer<AccountRegistrationDialog>::create(nullptr);
    accountRegistrationDialog->hide();
}

void Vesk::setSessionStateDefaults() {
    pictureQuality = 2;
    groupChatEnabled = true;
    viewing = false;
    presenting = false;
    presenterAnnouncement = false;
    viewingDirection = 0;
    for (bool& flag : curtainFlags)
        flag = true;
    curtainApplied = true;
}

// Early reports are taken from the store even when logging is off, and are then dropped. With
// logging on they are written as errors right after the file is named and enabled.
void Vesk::initializeLog() {
    const bool on =
        configurationManager.getAppSettingBool(QStringLiteral("CREATE_CONN_LOG"), false, {});
    // The settings were read before the log had its file: what the store said of them then (a
    // damaged file copied aside, a folder that cannot be written) starts the log.
    const QStringList early = configurationManager.takeEarlyReports();
    if (on) {
        createLogParameters();
        g_logFile->setEnabled(true);
        for (const QString& line : early)
            g_logFile->log(LOG_LEVEL_ERROR, line);
    }
}

// Turning the log off only disables it. Each time it is turned on, the file name is set again.
void Vesk::createConnectionLog(bool on) {
    if (on)
        createLogParameters();
    g_logFile->setEnabled(on);
}

void Vesk::createLogParameters() {
    const QString folder = configurationManager.getLogDir();
    // The file is "<log folder><separator><application name>.log", using the platform's native
    // separator. Its folder is created before the name is set.
    const QString name = folder + QDir::separator() + QCoreApplication::applicationName() +
                         QStringLiteral(".log");
    configurationManager.createLogFileDir(folder);
    g_logFile->setFileName(name, true);
}

void Vesk::initializeAutoSessionParameters() {
    // Both parameter sets start from their defaults, so any fields not read below keep default
    // values, and joinStartTime starts again at 0.
    autoCreateParameters = AutoSessionParameters();
    autoJoinParameters = AutoSessionParameters();
    joinStartTime = 0;
    autoCreateParameters.time = configurationManager.getAutoCreateSessionTime();
    autoCreateParameters.key = configurationManager.getAutoCreateSessionKey();
    autoCreateParameters.password = configurationManager.getAutoCreateSessionPassword();
    autoCreateParameters.screenName = configurationManager.autoCreateSessionScreenName();
    autoJoinParameters.time = configurationManager.getAutoJoinSessionTime();
    autoJoinParameters.key = configurationManager.getAutoJoinSessionKey();
    autoJoinParameters.password = configurationManager.getAutoJoinSessionPassword();
    autoJoinParameters.screenName = configurationManager.getAutoJoinSessionScreenName();
}

void Vesk::setPauseText(const QString& text) {
    providerCommunicator.setPauseText(text);
}

void Vesk::initializeCurtainManager() {
    // Every curtain flag is turned on, then the curtain reloads and its colour is read as ARGB.
    for (bool& flag : curtainFlags)
        flag = true;
    curtainManager.initialize();
    curtainColor = QColor::fromRgba(QRgb(curtainManager.getCurtainColor()));
}

void Vesk::prepareCurtainAndWelcomeScreen() {
    ApplicationSelectionPreferences selection;
    // Without a selected profile, default-constructed selection preferences decide.
    if (const QSharedPointer<Profile> profile = configurationManager.getSelectedProfile())
        selection = *profile->getApplicationSelectionPreferences();
    const bool shown[CurtainManager::ItemCount] = {
        selection.showNewApps(), selection.isDesktopVisible(),
        selection.areTaskbarAndSystemVisible(), selection.isWallpaperVisible(),
        selection.isCorvantaVisible()};
    // The own-windows flag comes first: the curtain reads it while it rebuilds its list.
    curtainFlags[0] = shown[CurtainManager::NewApplications];
    // Every flag after the first holds the opposite of its item's shown state, so true means
    // hidden. The curtain items get the shown states themselves after initialize().
    for (int i = CurtainManager::Desktop; i < CurtainManager::ItemCount; ++i)
        curtainFlags[i] = !shown[i];
    curtainManager.initialize();
    for (int i = 0; i < CurtainManager::ItemCount; ++i)
        curtainManager.setItemState(i, shown[i]);

    // A session created right at start-up can come before the picture's download has finished:
    // the file it goes to is named all the same, so a later arming finds it.
    QString picture = configurationPreferences.getWelcomeScreenFileName();
    if (picture.isEmpty())
        picture = downloadManager.getWelcomeScreenFile();
    welcomeInfo.setImage(picture);
    welcomeInfo.setTimeToShow(configurationPreferences.getWelcomeScreenTimeToShow());
    welcomeInfo.initialize();
}

void Vesk::checkForUpdate() {
    // This runs once until clearUpdateCheckDone() is called. The address-based check runs only
    // when the program was started from an address.
    if (updateCheckDone)
        return;
    updateCheckDone = true;
    autoUpdate.checkAutoUpdate();
    if (startedFromAddress)
        uriUpdate.checkURIUpdate();
}

void Vesk::enableCheckForUpdates() {
    // Nothing happens without a main window or a settings panel. A missing settings widget is
    // created, so the enable is not lost.
    if (!MainWindow::exists())
        return;
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    QSharedPointer<Panel> panel = window->getPanel(Panel::PanelID::Settings);
    if (!panel)
        return;
    IPanelWidget* widget = panel->getWidget();
    if (!widget)
        widget = panel->createWidget(window->centralWidget());
    if (auto* settings = qobject_cast<SettingsWidget*>(widget))
        settings->enableCheckForUpdates();
}

void Vesk::onMenuExit() {
    // The flag is set and waiters released before the panels hide and the event loop is asked to
    // quit.
    exiting = true;
    releaseWaiters();
    MainWindow::Instance()->hideAllPanels();
    QCoreApplication::quit();
}

void Vesk::getSessionArguments(QString& key, QString& password, QString& name) {
    const QString none;
    // Key and password come from the app settings only when their USE_ flag is on; otherwise the
    // caller's values stay. The name falls back from the display name to the OS logon name to
    // "User", and is stored back as the display name.
    if (configurationManager.getAppSettingBool(QStringLiteral("USE_PREFERRED_SESSION_KEY"), false,
                                               none))
        key = configurationManager.getAppSettingString(QStringLiteral("PREFERRED_SESSION_KEY"),
                                                       QString(), none);
    if (configurationManager.getAppSettingBool(QStringLiteral("USE_SESSION_PASSWORD"), false, none))
        password = configurationManager.getAppSettingString(QStringLiteral("SESSION_PASSWORD"),
                                                            QString(), none);
    name = getDisplayName();
    if (name.isEmpty())
        name = Tools::getOSLogonName();
    if (name.isEmpty())
        name = QStringLiteral("User");
    setDisplayName(name);
}

QString Vesk::getDefaultRecorderFolder() {
    // The trailing slash lets callers append a file name directly.
    return configurationManager.getRecorderFolder() + QLatin1Char('/');
}

void Vesk::getNewRecorderFolder(QString& folder) {
    folder = MessagePrompt::chooseFolder(nullptr, tr("Browse for folder"), folder,
                                         QFileDialog::ShowDirsOnly |
                                             QFileDialog::DontResolveSymlinks |
                                             QFileDialog::DontUseNativeDialog);
    // An empty result changes nothing. A chosen folder is stored both as the recorder folder and
    // under SAVED_REC_LOCATION.
    if (folder.isEmpty())
        return;
    configurationManager.setRecorderFolder(folder);
    configurationManager.setAppSetting(QStringLiteral("SAVED_REC_LOCATION"), folder, QString());
}

void Vesk::resetAutoActionBools() {
    autoCreate = false;
    autoJoin = false;
    startedFromAddress = false;
}

QString Vesk::getApplicationName() const {
    return QObject::tr("Pandello+");
}

QString Vesk::getBuildVersion() const {
    return versionText + QLatin1Char('.') + buildDateString;
}

void Vesk::setReason(int code, const QString& serverText) {
    QString text;
    // Codes 6, 7, 8, 9 and 20 get fixed translated texts, with 9 and 20 sharing one. Any other
    // code keeps the server's text. The text is built before the mutex is taken.
    switch (code) {
    case 6:
        text = tr("Authentication failed (incorrect username or password).");
        break;
    case 7:
        text = tr("Account disabled.");
        break;
    case 8:
        text = tr("The maximum number of concurrent sessions has been reached.");
        break;
    case 9:
    case 20:
        text = tr("Session ID is not available.");
        break;
    default:
        text = serverText;
        break;
    }
    std::lock_guard<std::mutex> hold(reasonMutex);
    reason = text;
}

QString Vesk::popReason() {
    // This takes the reason and clears it, so a second call returns an empty string until
    // setReason runs again.
    std::lock_guard<std::mutex> hold(reasonMutex);
    QString taken;
    taken.swap(reason);
    return taken;
}

QString Vesk::getScreenName() const {
    // Screen and display names share one mutex, so a reader never sees a half-written value of
    // either.
    std::lock_guard<std::mutex> hold(screenNameMutex);
    return screenName;
}

void Vesk::setScreenName(const QString& name) {
    std::lock_guard<std::mutex> hold(screenNameMutex);
    screenName = name;
}

QString Vesk::getDisplayName() const {
    std::lock_guard<std::mutex> hold(screenNameMutex);
    return displayName;
}

void Vesk::setDisplayName(const QString& name) {
    std::lock_guard<std::mutex> hold(screenNameMutex);
    displayName = name;
}

void Vesk::installConfigurationCallbacks() {
    ConfigurationManager::ControllerCallbacks controller;
    // The stored display name is where the screen name starts.
    controller.setScreenName = [this](const QString& name) {
        setScreenName(name);
        setDisplayName(name);
    };
    controller.forgetWorkingConnection = [this] {
        setLastConnectionValid(false);
        // New proxy settings are the user's act: a declined question may be asked again.
        forgetDeclinedProxyQuestion();
    };
    // Settings that cannot be read or kept are told as a notice, shown on the GUI thread.
    controller.tellUser = [this](const QString& notice) { trayManager.showNotificator(notice); };
    configurationManager.setControllerCallbacks(controller);

    // Blink requests carry panel ids as int, and panelOf resolves them anew on each call.
    PanelButtonBlink::install([this](int panelId) { startPanelBtnBlink(panelId); },
                              [this](int panelId) { stopPanelBtnBlink(panelId); });

    ConfigurationManager::ProfileListCallbacks profiles;
    profiles.requestLoadProfiles = [this] { getCommThread()->requestLoadProfiles(); };
    profiles.requestSaveProfile = [this](const QSharedPointer<Profile>& profile) {
        getCommThread()->requestSaveProfile(profile);
    };
    profiles.requestDeleteProfile = [this](int id) { getCommThread()->requestDeleteProfile(id); };
    profiles.notifyPanelsProfileListChanged = [] {
        MainWindow::Instance()->getPanelsManager()->notifyPanelsProfileListChanged();
    };
    profiles.hideAllPanels = [] { MainWindow::Instance()->hideAllPanels(); };
    profiles.panelId = [](const QSharedPointer<Panel>& panel) {
        return static_cast<int>(panel->getID());
    };
    profiles.showPanel = [](const QSharedPointer<Panel>& panel) { panel->showPanel(); };
    profiles.isPanelVisible = [](const QSharedPointer<Panel>& panel) { return panel->isVisible(); };
    profiles.setSignInFailed = [](const QSharedPointer<Panel>& panel) {
        if (auto account = panel.objectCast<AccountInformationPanel>())
            account->setShowErrorMessage(true);
    };
    profiles.updateProfileManagerList = [] {
        QSharedPointer<Panel> panel =
            MainWindow::Instance()->getPanel(Panel::PanelID::ProfileManager);
        if (!panel)
            return;
        if (auto* editor = qobject_cast<ProfileManagerWidget*>(panel->getWidget()))
            editor->updateProfileList();
    };
    profiles.onXMLRead = [this] { onXMLRead(); };
    // With offerRetry the box shows Retry and Cancel, otherwise only OK. The result is true only
    // when Retry was chosen.
    profiles.prompt = [](const QString& text, ConfigurationManager::MessageIcon icon,
                         bool offerRetry) {
        const QMessageBox::StandardButtons buttons =
            offerRetry ? QMessageBox::Retry | QMessageBox::Cancel : QMessageBox::Ok;
        return MessagePrompt::ask(MainWindow::Instance().data(), QObject::tr("Pandello+"), text,
                                  boxIcon(icon), buttons) == QMessageBox::Retry;
    };
    configurationManager.setProfileListCallbacks(profiles);
}

void Vesk::startPanelBtnBlink(int panelId, int ms) {
    // An id with no panel does nothing. Both icons are fetched so the blinking manager can
    // alternate them at the given interval.
    const QSharedPointer<Panel> panel = panelOf(panelId);
    if (!panel)
        return;
    QPixmap active;
    QPixmap inactive;
    panel->getActiveIcon(active);
    panel->getInactiveIcon(inactive);
    blinkingManager.startBlinking(panel->getToolbarButton(), active, inactive, ms);
}

void Vesk::stopPanelBtnBlink(int panelId) {
    if (const QSharedPointer<Panel> panel = panelOf(panelId))
        blinkingManager.stopBlinking(panel->getToolbarButton());
}
