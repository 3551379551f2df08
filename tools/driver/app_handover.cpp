// The presenter hand-over between two clients in this process over the loopback session server:
// the controller creates a session and presents, a second participant joins, the controller
// hands it the presenter role. Prints the messages as the controller's session carries them and
// saves the controller's main window and tray menu, presenting and then viewing, and the second
// participant's side as the server saw it, under /tmp.
#include "app/controller/applicationstate.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/controller/vesk.h"
#include "model/participantsmanager.h"
#include "net/proxy/proxymanager.h"
#include "tests/app/handoverpeer.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/lookupservice.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "ui/shell/messageprompt.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QSettings>

#include <cstdio>

namespace {

using drivershell::serveUntil;

void saveTrayMenu(TrayManager& tray, const char* path) {
    tray.customizeMenu();
    drivershell::saveMenu(tray.currentMenu(), path);
}

QString codes(const std::vector<int>& all) {
    QStringList texts;
    for (int code : all)
        texts.append(QString::fromLatin1(SessionCommands::controlName(code) && code < 224
                                             ? SessionCommands::controlName(code)
                                             : SessionCommands::moduleName(code)) +
                     QStringLiteral(" (%1)").arg(code));
    return texts.join(QStringLiteral(", "));
}

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();

    FakeWebService service;
    CatalogueService catalogue(service);
    SessionServer server;
    LookupService lookup(service, server);
    service.addAccount(QStringLiteral("dovix"), controller->getPartnerPassword());
    ConfigurationManager& store = controller->getConfigurationManager();
    // No help balloons: the participant list's shows for a presenter only, so whether it opened
    // would depend on whether the server's answer making this client presenter came before the
    // panel did.
    store.setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_SHOWBALLOONHELP, false,
                        QString());
    {
        QSettings file(home.path() +
                           QStringLiteral("/.local/share/Dovix AG/Pandello+/API/config.ini"),
                       QSettings::IniFormat);
        file.setValue(QStringLiteral("AddressOfWebDb"), service.url());
        file.setValue(QStringLiteral("AddressOfWebDb2"), service.url());
    }
    ProxyManager::Instance()->initializeProxyConfigurationsPool(
        store.getConnectionsDir(), QStringLiteral("connections.ini"), service.url(), service.url());
    ProxyManager::Instance()->m_configurationsPool.clear();
    ProxyManager::Instance()->m_configurationsPool.add(
        QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTO, QString(), 0,
                                          QString(), QString(), QString(), QString()));
    controller->setLastConnectionValid(true);
    controller->connectProxyHandling();
    controller->getCommThread()->setHost(controller.data());
    controller->getCommThreadController().start();
    controller->getTrayManager().createTrayManager();
    Vesk::setProfileWaitLimit(300);

    SessionCommunicator& session = controller->getSessionCommunicator();
    session.applicationId = "Pandello+ 5.3.0 MAC [261213]";
    session.setScreenSizeProvider([] { return QSize(1920, 1080); });
    session.initialize();
    session.start();
    controller->getProviderCommunicator().setListener(&g_providerEventListener);
    controller->getViewerCommunicator().setEventListener(&g_viewerEventListener);
    controller->getViewerCommunicator().setView(&controller->getViewerDlg());
    controller->setDisplayName(QStringLiteral("Ann"));
    controller->installSessionPanelServices();
    controller->installTrayHooks();
    MessagePrompt::setDialogHook([](QDialog& dialog) { dialog.reject(); });
    MainWindow::Hooks hooks;
    hooks.isSessionRunning = [] { return true; };
    // The windows read the controller's settings, the help balloons' among them.
    hooks.settingsStore = [&store] { return &store; };
    MainWindow::setHooks(hooks);

    HandoverSequence sequence;
    std::unique_ptr<HandoverPeer> bea;
    const auto finish = [&] {
        bea.reset();
        controller->getProviderCommunicator().detachSession();
        controller->getViewerCommunicator().detachSession();
        session.setRecorder(nullptr);
        session.stop(true);
        controller->getCommThreadController().stop(true);
        controller->getProviderCommunicator().setListener(&g_nullProviderEventListener);
        MessagePrompt::setDialogHook({});
        MainWindow::setHooks({});
        ParticipantsManager::participantsManager.clear();
        ProxyManager::Instance()->m_configurationsPool.clear();
        Vesk::setProfileWaitLimit(30000);
        // The state outlives the controller: a later step starts with no session, as at start.
        ApplicationState::Instance()->setState(ApplicationState::NoSession);
        controller.clear();
        window.clear();
        Vesk::Delete();
        MainWindow::Delete();
    };

    store.loadProfiles();
    if (!serveUntil([&] { return store.isProfileLoaded(); }, 30000)) {
        std::printf("hand-over: the profiles did not load\n");
        finish();
        return;
    }
    QString key = QStringLiteral("123456789");
    QString password;
    QString name;
    controller->createSession(key, password, name, false);
    if (!serveUntil([&] { return session.getConnectionState() == SessionCommunicator::CS_RELAY; },
                    30000)) {
        std::printf("hand-over: the session was not created\n");
        finish();
        return;
    }
    const int own = session.partyId;
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    window->show();
    for (Panel::PanelID id : {Panel::PanelID::SessionInformation, Panel::PanelID::Chat})
        if (window->getPanel(id))
            window->activatePanel(id);
    // The created session's handling asks the server to make this client presenter; its start
    // handler then runs as at a hand-over.
    serveUntil([] { return ApplicationState::Instance()->getState() == ApplicationState::Presenting; },
               10000);
    serveUntil([&] { return controller->isPresenting() && list.getParticipantById(own); }, 10000);
    session.setRecorder(&sequence);
    bea = std::make_unique<HandoverPeer>(server, QStringLiteral("Bea"));
    if (!bea->listener.waitFor("onJoinSuccess")) {
        std::printf("hand-over: the second participant did not get in\n");
        finish();
        return;
    }
    // The controller lists the newcomer when it hears of the join.
    serveUntil([&] { return list.getParticipantById(bea->id()) != nullptr; }, 10000);
    drivershell::runEventsFor(500);
    sequence.clear();
    std::printf("Ann (%d) presents, Bea (%d) views; the server's presenter: %d\n", own, bea->id(),
                server.presenter());
    drivershell::save(*window, "/tmp/pandello-handover-ann-presenting.png");
    saveTrayMenu(controller->getTrayManager(), "/tmp/pandello-handover-ann-presenting-tray.png");

    controller->switchPresenter(bea->id());
    const bool done = serveUntil(
        [&] { return sequence.last() == 65 && !controller->isSwitchPresenterPending(); }, 20000);
    std::printf("messages: %s\n", codes(sequence.handover()).toUtf8().constData());
    std::printf("hand-over %s: the server's presenter %d, Ann presents: %s, views: %s\n",
                done ? "done" : "NOT DONE", server.presenter(),
                controller->isPresenting() ? "yes" : "no", controller->isViewing() ? "yes" : "no");
    // The first screen of the new presenter makes this client a viewer; without a screen from
    // the second participant it is set here.
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    controller->getTrayManager().setAppropriateIconAndTooltip(true);
    drivershell::runEventsFor(500);
    // And the controller shows the viewer's strip at that first screen, as a language change
    // during the session does.
    if (auto* toolbar = qobject_cast<SessionToolbarPanel*>(
            window->getPanel(Panel::PanelID::SessionToolbar).data()))
        toolbar->showPanel();
    // The strip shows at once; drawn once the layout its show posted has run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    drivershell::save(*window, "/tmp/pandello-handover-ann-viewing.png");
    saveTrayMenu(controller->getTrayManager(), "/tmp/pandello-handover-ann-viewing-tray.png");
    finish();
}

DriverStep step("92-app-handover", run);

} // namespace
