/*
 * Sets up the program around the controller. The constructor names the application, gives the main
 * window its hooks into the controller and creates the controller. initialize builds the window,
 * the style sheet and the controller, then starts the session worker. Every event passes through
 * guarded, so an exception is logged and never leaves the event loop. Addresses opened by the
 * desktop wait in pendingUrl until initialised is set. At quit, isAboutToQuit runs the exit thread
 * while it keeps serving events, and the destructor stops any threads still running before it
 * releases the singletons in a fixed order.
 */
#include "app/application/application.h"

#include "app/controller/applicationclipboard.h"
#include "app/controller/applicationstate.h"
#include "app/startparameters/autojoininfofromxmlfile.h"
#include "app/controller/sessionworkerthread.h"
#include "app/application/cocoainitializer.h"
#include "app/controller/vesk.h"
#include "filetransfer/ui/filetransferpanel.h"
#include "ui/settings/insessionsettingspanels.h"
#include "ui/settings/settingspanel.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/loggroup.h"
#include "ui/shell/ballooneventfilter.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/start/startsession/startsessionpanel.h"
#include "voice/ui/audiosessionpanel.h"
#include "whiteboard/ui/whiteboardpanel.h"

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QTimer>
#include <exception>

// QSettings and QStandardPaths use these names for their default locations. The hooks are
// installed before the controller is created, so they are in place when initialize builds the main
// window.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QObject::tr("Dovix AG"));
    setApplicationName(QObject::tr("Pandello+"));
    setApplicationVersion(QStringLiteral("5.3.0"));
    installShellHooks();
    Vesk::Instance();
}

Application::~Application() {
    // The exit thread is a member, and its object must not be destroyed while it still runs. This
    // waits for it in 10 ms steps.
    while (exitThread.isRunning())
        exitThread.wait(10);
    // A create, join or web request still running shows its progress in the main window's busy
    // overlay: the threads end before the window goes. A user's quit has stopped them already
    // (the exit thread); an application ended otherwise has not.
    if (QSharedPointer<Vesk> controller = Vesk::existingInstance())
        AppExitThread::leaveUnlessStopped(controller->stopCommunicatorThreads(false));
    // Singletons are released main window first and log group last. Qt's messages are dropped once
    // the log group is gone, so anything logged while the others are released still reaches the
    // log.
    MainWindow::Delete();
    Vesk::Delete();
    ApplicationClipboard::Delete();
    ApplicationState::Delete();
    ApplicationService::Delete();
    SessionWorkerThreadController::Delete();
    LogGroup::Delete();
}

// Each hook looks the controller up when it is called, not when it is installed. The hooks that
// use existingInstance do nothing, or answer false or nullptr, when it gives no controller.
void Application::installShellHooks() {
    MainWindow::Hooks hooks;
    // Each factory builds a new panel of its type for its id and returns it as a plain Panel
    // pointer.
    hooks.panelFactories[Panel::PanelID::JoinSession] = [] {
        return QSharedPointer<Panel>(QSharedPointer<JoinSessionPanel>::create());
    };
    hooks.panelFactories[Panel::PanelID::Settings] = [] {
        return QSharedPointer<Panel>(QSharedPointer<SettingsPanel>::create());
    };
    hooks.panelFactories[Panel::PanelID::ViewerSettings] = [] {
        return QSharedPointer<Panel>(QSharedPointer<SettingsPanelViewer>::create());
    };
    hooks.panelFactories[Panel::PanelID::SessionSettings] = [] {
        return QSharedPointer<Panel>(QSharedPointer<SessionSettingsPanel>::create());
    };
    hooks.panelFactories[Panel::PanelID::ApplicationSelection] = [] {
        return QSharedPointer<Panel>(QSharedPointer<ApplicationSelectionPanel>::create());
    };
    hooks.panelFactories[Panel::PanelID::Chat] = [] {
        return QSharedPointer<Panel>(QSharedPointer<ChatPanel>::create());
    };
    hooks.panelFactories[Panel::PanelID::SessionToolbar] = [] {
        return QSharedPointer<Panel>(QSharedPointer<SessionToolbarPanel>::create());
    };
    hooks.panelFactories[Panel::PanelID::SessionInformation] = [] {
        return QSharedPointer<Panel>(QSharedPointer<SessionInformationPanel>::create());
    };
    hooks.panelFactories[Panel::PanelID::RemoteKeyboard] = [] {
        return QSharedPointer<Panel>(QSharedPointer<RemoteKeyboardPanel>::create());
    };
    hooks.panelFactories[Panel::PanelID::FileTransfer] = [] {
        return QSharedPointer<Panel>(QSharedPointer<FileTransferPanel>::create());
    };
    hooks.panelFactories[Panel::PanelID::VoiceSession] = [] {
        return QSharedPointer<Panel>(QSharedPointer<AudioSessionPanel>::create());
    };
    hooks.panelFactories[Panel::PanelID::Whiteboard] = [] {
        return QSharedPointer<Panel>(QSharedPointer<WhiteboardPanel>::create());
    };
    hooks.connectPanels = [](MainWindow& window) {
        QSharedPointer<Vesk> controller = Vesk::Instance();
        // Automatic: a refresh asked for on another thread runs on the GUI thread.
        QObject::connect(ApplicationState::Instance().data(), &ApplicationState::updateActionButtons,
                         &window, &MainWindow::onUpdateActionButtons);
        // Direct: the window's handler runs on whichever thread the controller emits from.
        QObject::connect(controller.data(), &Vesk::updateActionButtons, &window,
                         &MainWindow::onUpdateActionButtons, Qt::DirectConnection);
        QObject::connect(controller.data(), &Vesk::updateAllowedPanels, &window,
                         &MainWindow::onUpdateActionButtons);
        window.installEventFilter(controller->getBalloonEventFilter());
        // objectCast gives null when no join panel is registered or it has another type. The
        // cancel and key signals are then left unconnected.
        if (auto join = window.getPanel(Panel::PanelID::JoinSession).objectCast<JoinSessionPanel>()) {
            QObject::connect(join.data(), &JoinSessionPanel::cancelJoin, controller.data(),
                             &Vesk::sendCancelJoinSession);
            // The join's blocking steps run on the session worker's thread.
            QObject::connect(join.data(), &JoinSessionPanel::joinSessionKey,
                             SessionWorkerThreadController::Instance()->getWorker(),
                             &SessionWorkerThread::onJoinSessionKey, Qt::QueuedConnection);
        }
        initMacNotificationHandlers(&window);
    };
    // Exit from the window's menu goes through the controller's own menu-exit handling.
    hooks.exit = [] { Vesk::Instance()->onMenuExit(); };
    hooks.isSessionRunning = [] {
        return ApplicationState::Instance()->getState() != ApplicationState::NoSession;
    };
    hooks.startParametersPending = [] {
        QSharedPointer<Vesk> controller = Vesk::existingInstance();
        return controller && controller->hasStartParameters();
    };
    hooks.participantListUpdated = [] {
        if (QSharedPointer<Vesk> controller = Vesk::existingInstance())
            controller->getCurtainManager().onUpdateParticipantList();
    };
    hooks.stopBlinking = [](QPushButton* button) {
        if (QSharedPointer<Vesk> controller = Vesk::existingInstance())
            controller->getBlinkingManager().stopBlinking(button);
    };
    hooks.retranslate = [] {
        if (QSharedPointer<Vesk> controller = Vesk::existingInstance()) {
            controller->setViewerWindowTitle();
            controller->setViewerWindowVistaPauseText();
        }
    };
    hooks.settingsStore = []() -> ConfigurationManager* {
        QSharedPointer<Vesk> controller = Vesk::existingInstance();
        return controller ? &controller->getConfigurationManager() : nullptr;
    };
    MainWindow::setHooks(hooks);
}

// Each call creates a new start panel. The worker is fetched once, and all four start signals go
// to that same object.
QSharedPointer<StartSessionPanel> Application::registerStartSessionPanel(MainWindow& window) {
    auto start = QSharedPointer<StartSessionPanel>::create();
    window.registerPanel(start);
    // The starts' blocking steps run on the session worker's thread.
    SessionWorkerThread* worker = SessionWorkerThreadController::Instance()->getWorker();
    QObject::connect(start.data(), &StartSessionPanel::startSessionUseProfile, worker,
                     &SessionWorkerThread::onStartSessionUseProfile, Qt::QueuedConnection);
    QObject::connect(start.data(), &StartSessionPanel::startSessionKey, worker,
                     &SessionWorkerThread::onStartSessionKey, Qt::QueuedConnection);
    QObject::connect(start.data(), &StartSessionPanel::startSessionViewingDirection, worker,
                     &SessionWorkerThread::onStartSessionViewingDirection, Qt::QueuedConnection);
    QObject::connect(start.data(), &StartSessionPanel::startTodaySession, worker,
                     &SessionWorkerThread::onStartTodaySession, Qt::QueuedConnection);
    return start;
}

void Application::applyStyle() {
    // setStyle gives null when no style of that name is installed, and the current style stays.
    if (!QApplication::setStyle(QStringLiteral("Plastique")))
        logInfo("The Plastique style is not installed; the default style is used");
}

bool Application::hidesMainWindow(const QStringList& arguments) {
    // Only an exact element counts: "-asp" hides the window, while "-aspx" or "--asp" do not.
    return arguments.contains(QStringLiteral("-asp"));
}

QString Application::buildStyleSheet(const QString& resourceSheet) {
    QString sheet = resourceSheet;
    // The prepended QWidget rule sets the 11 px default. Later rules with at least the same
    // specificity win, so the resource sheet and the appended class rules can override it. With an
    // empty resource sheet, the result is only these four rules.
    sheet.prepend(QStringLiteral("QWidget\n{\n\tfont-size: 11px;\n}\n"));
    sheet.append(QStringLiteral("\n.label_big.mac\n{\n\tfont-size: 12px;\n}\n"));
    // %1 is filled in here, giving "color: #000080;".
    sheet.append(QStringLiteral("\n.wl_lbl_pleasewait.mac\n{\n\tfont-size: 24px;\n\tcolor: %1;\n}\n")
                     .arg(QStringLiteral("#000080")));
    sheet.append(QStringLiteral("\n.participant_list.participants\n{ \nborder-top: 1px solid "
                                "#e6e6e6; \npadding-left: -2px; \npadding-right: -2px; \n}\n"));
    return sheet;
}

void Application::initialize() {
    // isAboutToQuit, the exit sequence, runs when the event loop is about to end.
    connect(this, &QCoreApplication::aboutToQuit, this, &Application::isAboutToQuit);
    // From here on a launch with an address hands it to this program; it is served once the
    // controller is initialised, as a file-open event is.
    addressHandOver.listen(AddressHandOver::defaultServerName());
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();

    // Relative paths opened later resolve against the executable's folder, whatever folder the
    // program was started from.
    QDir::setCurrent(QDir(applicationDirPath()).absolutePath());

    QFile resource(QStringLiteral(":/app.qtcss"));
    QString sheet;
    // A missing or unreadable resource leaves the sheet empty, and the built-in rules are still
    // applied.
    if (resource.open(QIODevice::ReadOnly))
        sheet = QString::fromLatin1(resource.readAll());
    setStyleSheet(buildStyleSheet(sheet));

    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->initialize();

    // The window stays always on top unless the setting is stored as false.
    window->setMainWndAlwaysOnTop(controller->getConfigurationManager().getAppSettingBool(
        QStringLiteral("PANEL_ALWAYS_ONTOP"), true, QString()));
    const bool hidden = hidesMainWindow(arguments());
    window->setVisible(!hidden);
    logDebug(hidden ? "Application::initialize: main window hidden"
                    : "Application::initialize: main window shown");
    // When start parameters are pending, the join panel is not offered. Otherwise it appears 100
    // ms later.
    if (!controller->hasStartParameters())
        QTimer::singleShot(JOIN_PANEL_DELAY_MS, window.data(), &MainWindow::showJoinSessionPanel);
    ApplicationClipboard::Instance();
    QTimer::singleShot(AUDIO_DELAY_MS, this, &Application::initializeAudio);
    // Set before the worker starts. From here on, the next retryURL loads a pending address
    // instead of rescheduling.
    initialised = true;
    // Requests queued before this point wait in the worker's queue until now.
    SessionWorkerThreadController::Instance()->start();
    logDebug("Application::initialize: done");
}

void Application::initializeAudio() {
    MainWindow::Instance()->initAudioPanel();
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->initializeAudioClientUI();
    controller->resetCredentialsAudio();
    controller->initializeAudioMasterRole();
    controller->resetCredentialsTelco();
    logInfo("Application::initializeAudio: voice panel wired");
}

// The handlers are tried in order: a std::exception first, then the program's Exception type, then
// anything else. No exception leaves this function, so none reaches Qt's event loop.
bool Application::guarded(const char* where, const std::function<bool()>& deliver,
                          bool onException) {
    try {
        return deliver();
    } catch (const std::exception& e) {
        logCritical(QStringLiteral("%1 std::exception thrown: %2")
                        .arg(QLatin1String(where), QString::fromLocal8Bit(e.what())));
    } catch (const Exception& e) {
        logCritical(QStringLiteral("%1 Exception thrown: %2")
                        .arg(QLatin1String(where), e.getErrorMessage()));
    } catch (...) {
        logCritical(QStringLiteral("%1 Unhandled C Exception thrown!").arg(QLatin1String(where)));
    }
    // Reached only after a caught exception.
    return onException;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // An exception during delivery makes the event count as not handled.
    return guarded("Application::notify",
                   [&] { return QApplication::notify(receiver, event); }, false);
}

bool Application::event(QEvent* e) {
    const bool fileOpen = e->type() == QEvent::FileOpen;
    // On an exception, a file-open event still counts as handled, because onException is true for
    // it. Any other event counts as not handled.
    return guarded("Application::event",
                   [&] {
                       if (!fileOpen)
                           return QApplication::event(e);
                       // pendingUrl holds one address. A later file-open event replaces it, and
                       // each scheduled retry loads whatever it holds at that moment.
                       pendingUrl = static_cast<QFileOpenEvent*>(e)->url();
                       QTimer::singleShot(RETRY_URL_MS, this, &Application::retryURL);
                       return true;
                   },
                   fileOpen);
}

void Application::retryURL() {
    // Polls every RETRY_URL_MS until initialize has run. Example: an address opened at 0 ms, with
    // start-up done at 2500 ms, is tried at 1000 and 2000 ms and loaded at 3000 ms.
    if (!initialised) {
        QTimer::singleShot(RETRY_URL_MS, this, &Application::retryURL);
        return;
    }
    Vesk::Instance()->loadURL(QUrl(pendingUrl));
}

void Application::isAboutToQuit() {
    logDebug("The application is about to quit!");
    // The exit thread stops the worker threads away from the GUI thread, and this thread keeps
    // serving events.
    exitThread.start();
    // The exit thread's overlay and the calls the stopping threads queue for this thread are
    // served meanwhile.
    while (!exitThread.wait(10))
        processEvents(QEventLoop::AllEvents);
    // Runs only after the exit thread has ended. The parameters file is removed on every quit; the
    // program's folder is handled only when the setting asks.
    deleteAutoJoinInfoXML();
    if (ApplicationSettings::Instance()->isAutoDeleteOnQuit())
        selfDestructMac();
}

void Application::deleteAutoJoinInfoXML() {
    AutoJoinInfoFromXMLFile source;
    const QFileInfo file = source.checkAutoJoinInfoFromXML();
    // An invalid QFileInfo, meaning no parameters file, does not exist, so nothing is removed or
    // logged.
    if (!file.exists())
        return;
    try {
        // A failed removal is logged at CRITICAL and the quit goes on.
        if (QFile::remove(file.absoluteFilePath()))
            logDebug(QStringLiteral("AutoJoin file info removed: %1").arg(file.fileName()));
        else
            logCritical(QStringLiteral("AutoJoin file info remove failed: %1").arg(file.fileName()));
    } catch (...) {
        logCritical(
            QStringLiteral("Critical error removing AutoJoin file info: %1").arg(file.fileName()));
    }
}

void Application::selfDestruct() {
    selfDestructMac();
}

void Application::selfDestructMac() {
    selfDestructMacFrom(applicationDirPath());
}

// Climbs from .../MacOS to .../Contents to the bundle folder. Any other layout stops after the
// first log line. Example: "/opt/Tool.app/Contents/MacOS" gives bundle "Tool.app" and a logged
// root of "/opt/Tool.app".
void Application::selfDestructMacFrom(const QString& applicationDir) {
    QDir folder(applicationDir);
    logDebug(QStringLiteral("Application::selfDestructMac Application Dir Path: %1")
                 .arg(folder.path()));
    QString bundle;
    if (folder.dirName() == QLatin1String("MacOS") && folder.cdUp()) {
        if (folder.dirName() == QLatin1String("Contents") && folder.cdUp())
            bundle = folder.dirName();
    }
    // Also reached when cdUp fails, for example at the file system's root.
    if (bundle.isEmpty())
        return;
    logDebug(QStringLiteral("Application::selfDestructMac Application Bundle name: %1").arg(bundle));
    // Removing the installed program is the package manager's job; the program never deletes
    // its own installation.
    logDebug(QStringLiteral("Application::selfDestructMac: Root Application Bundle: %1!")
                 .arg(folder.absolutePath()));
}

// Only logs the executable's path.
void Application::selfDestructLin() {
    // As above: the installation is left to the package manager.
    logDebug(QStringLiteral("Application::selfDestructLin Application Dir Path: %1")
                 .arg(applicationFilePath()));
}
