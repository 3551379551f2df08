#pragma once

// The controller in a session it created (presenting, or viewing the session it made) through the
// fake web service's lookup and the loopback session server, with peers that join as sessions of
// their own in the test and keep every module message they receive.

#include "app/application/appexitthread.h"
#include "app/controller/applicationstate.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/controller/vesk.h"
#include "filetransfer/filetransferlisteners.h"
#include "filetransfer/ui/filetransferservices.h"
#include "model/participantsmanager.h"
#include "net/proxy/proxymanager.h"
#include "presenter/desktopmonitor.h"
#include "tests/app/webservicerig.h"
#include "tests/session/sessiontesting.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/lookupservice.h"
#include "tests/support/recordingvalidator.h"
#include "tests/support/serveevents.h"
#include "ui/shell/messageprompt.h"

#include <QAction>
#include <QByteArray>
#include <QList>
#include <QMenu>

#include <memory>
#include <mutex>
#include <vector>

// Keeps each module message's sender, code and payload besides the call line.
class PayloadListener : public RecordingListener {
public:
    struct Message {
        int sender;
        int code;
        QByteArray payload;
    };
    void onModuleMessage(int s, unsigned char c, const unsigned char* data, int l) override {
        {
            std::lock_guard<std::mutex> hold(lock);
            messages.push_back(
                Message{s, c, QByteArray(reinterpret_cast<const char*>(data), l > 0 ? l : 0)});
        }
        RecordingListener::onModuleMessage(s, c, data, l);
    }
    std::vector<Message> received(int code) const {
        std::lock_guard<std::mutex> hold(lock);
        std::vector<Message> found;
        for (const Message& m : messages)
            if (m.code == code)
                found.push_back(m);
        return found;
    }

    // Every module message so far, in the order of arrival.
    std::vector<Message> all() const {
        std::lock_guard<std::mutex> hold(lock);
        return messages;
    }

private:
    mutable std::mutex lock;
    std::vector<Message> messages;
};

// One joined participant besides the controller.
struct Peer {
    Peer(const SessionServer& server, const QString& name) : name(name) {
        session.port = server.port();
        session.id = server.sessionId();
        session.setEventListener(&listener);
        session.applicationId = "Pandello+ 5.3.0 peer";
        session.initialize();
        session.start();
        session.joinSession(QString(), server.sessionKey(), QString(), name, false);
    }
    ~Peer() { session.stop(true); }
    int id() const { return session.partyId; }
    // The next control (or screen) packet that begins with `code`; empty when none came within
    // `ms`.
    QByteArray next(unsigned char code, int ms = 10000, bool screen = false) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            QSharedPointer<PData> packet;
            const int length =
                screen ? session.receiveScreen(packet) : session.receiveControl(packet);
            if (length > 0 && packet->data.items[0] == code)
                return QByteArray(reinterpret_cast<const char*>(packet->data.items), length);
        }
        return QByteArray();
    }
    // Raw bytes as one packet, as a viewer's relay would send them.
    void queue(const QByteArray& bytes, bool screen = false) {
        auto packet = QSharedPointer<PData>::create(
            reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
        (screen ? session.screenChannel : session.controlChannel).send(packet);
    }
    QString name;
    PayloadListener listener;
    LoopbackSession session;
};

class ControllerSessionRig : public WebServiceRig {
protected:
    void SetUp() override {
        WebServiceRig::SetUp();
        ProxyManager::Instance()->setValidatorForTests(&validator);
        validator.works = [](const ProxyInfo& p) { return p.type == ProxyInfo::PT_DIRECT; };
        start(service.url(), service.url(), controller.data());
        if (withTrayIcon)
            controller->getTrayManager().createTrayManager();
        Vesk::setProfileWaitLimit(300);
        if (withFileTransfer) {
            // The real managers and their relay objects, as the controller's initialisation
            // installs them before the session thread starts.
            controller->installSessionPanelServices();
            controller->installFileManagers();
            SessionCommunicator& session = controller->getSessionCommunicator();
            session.setFileSendListener(FileTransferServices::current().fileSend());
            session.setFileReceiveListener(FileTransferServices::current().fileReceive());
        }
        if (withPresenterEvents) {
            controller->getProviderCommunicator().setListener(&g_providerEventListener);
        }
        startSessionThread("Pandello+ 5.3.0 MAC [261213]");
        rememberDirect();
        controller->setDisplayName(QStringLiteral("Org"));
        controller->installSessionPanelServices();
        controller->installTrayHooks();
        MessagePrompt::setDialogHook([](QDialog& dialog) { dialog.reject(); });
    }
    void TearDown() override {
        peers.clear();
        if (withPresenterEvents) {
            controller->getProviderCommunicator().detachSession();
            controller->getProviderCommunicator().setListener(&g_nullProviderEventListener);
            // A created session started the screen capture.
            DesktopMonitor::getInstance(true)->capturerBase().stopCapturing();
            DesktopMonitor::releaseInstance();
        }
        if (viewerStarted) {
            controller->getViewerCommunicator().detachSession();
            controller->getViewerCommunicator().stop(true);
        }
        MessagePrompt::setDialogHook({});
        MessagePrompt::setFolderAnswerer({});
        AppExitThread::stopWithin(controller->getSessionCommunicator(), "SessionCommunicator");
        ParticipantsManager::participantsManager.clear();
        ParticipantsManager::participantsManager.presenterCandidate = ParticipantInfo();
        MainWindow::setHooks({});
        Vesk::setProfileWaitLimit(30000);
        ProxyManager::Instance()->setValidatorForTests(nullptr);
        WebServiceRig::TearDown();
    }

    // Creates the session: presenting (direction 0) or viewing it (1); true once it relays and
    // the server holds both channels. The controller is then the first entry of the list.
    bool startSession(int direction) {
        store().loadProfiles();
        if (!serveEventsUntil([this] { return store().isProfileLoaded(); }, 30000))
            return false;
        QString key = QStringLiteral("123456789");
        QString password;
        QString name;
        if (direction == 0) {
            controller->createSession(key, password, name, false);
        } else {
            // The viewer's relays, as the controller's initialisation starts them: attaching
            // waits for them.
            ViewerCommunicator& viewer = controller->getViewerCommunicator();
            viewer.setEventListener(&g_viewerEventListener);
            viewer.setView(&controller->getViewerDlg());
            viewer.start();
            viewerStarted = true;
            controller->createSessionViewingDirection(key, password, name, false, direction);
        }
        SessionCommunicator& session = controller->getSessionCommunicator();
        if (!serveEventsUntil(
                [&] { return session.getConnectionState() == SessionCommunicator::CS_RELAY; },
                30000))
            return false;
        own = session.partyId;
        // The controller's own handling lists it once its events are served; before that the
        // rig does.
        if (!list().getParticipantById(own))
            list().addParticipant(QSharedPointer<ParticipantInfo>::create(own, QStringLiteral("Org")));
        return serverHolds(own);
    }
    // A peer joined and listed; null when it did not get in.
    Peer* join(const QString& name) {
        peers.push_back(std::make_unique<Peer>(server, name));
        Peer* peer = peers.back().get();
        if (!peer->listener.waitFor("onJoinSuccess") || !serverHolds(peer->id()))
            return nullptr;
        if (!list().getParticipantById(peer->id()))
            list().addParticipant(QSharedPointer<ParticipantInfo>::create(peer->id(), name));
        return peer;
    }
    bool serverHolds(int party) const {
        return party > 0 && server.waitUntil(
                                [&](const std::map<int, SessionServer::Participant>& all) {
                                    return all.count(party) && all.at(party).connected[0] &&
                                           all.at(party).connected[1];
                                },
                                10000);
    }
    static ParticipantsManager& list() { return ParticipantsManager::participantsManager; }
    // The tray as a presenter with every right sees it: the presenting state, the lock, pause,
    // switch and recording rights; its menu rebuilt for them.
    void trayAsPresenterWithRights() {
        ApplicationState::Instance()->setState(ApplicationState::Presenting);
        UserFeatures* rights = controller->getSessionSettings().getUserFeatures();
        rights->setLockSessionEnabled(true);
        rights->setPauseEnabled(true);
        rights->setSwitchPresenterEnabled(true);
        rights->setRecordingEnabled(true);
        controller->getSessionSettings().getPresenterFeatures()->setRecordingIsAllowed(true);
        controller->getTrayManager().customizeMenu();
    }
    // The tray menu's entry of that object name, null when the menu has none.
    QAction* trayEntry(const char* name) const {
        QMenu* menu = controller->getTrayManager().currentMenu();
        return menu ? menu->findChild<QAction*>(QLatin1String(name)) : nullptr;
    }
    // Panels the controller looks up in a main window that reports a running session.
    void sessionWindow(const QList<QSharedPointer<Panel>>& panels) {
        MainWindow::Hooks hooks;
        hooks.isSessionRunning = [] { return true; };
        MainWindow::setHooks(hooks);
        for (const QSharedPointer<Panel>& panel : panels)
            MainWindow::Instance()->registerPanel(panel);
    }

    RecordingValidator validator;
    CatalogueService catalogue{service};
    SessionServer server;
    LookupService lookup{service, server};
    std::vector<std::unique_ptr<Peer>> peers;
    int own = 0;
    bool viewerStarted = false;
    // On an X server the tray icon talks to the session bus on a thread of Qt's own, which the
    // thread checker cannot follow; the tests there need no icon.
    bool withTrayIcon = true;
    // The session carries files with the real managers (set before SetUp).
    bool withFileTransfer = false;
    // The presenter side's listener, as the controller's initialisation sets it, so that the
    // session's events (its creation among them) reach the controller (set before SetUp).
    bool withPresenterEvents = false;
};
