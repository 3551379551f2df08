// Two clients in this process meet through the loopback session server and the local web service:
// the program's controller creates a session and a second client joins it; then the second client
// presents and the controller joins. Every session event the controller handles is printed, and
// the controller's main window and tray menu are saved as PNG files under /tmp in both roles,
// with the viewer window the controller shows.
#include "app/controller/applicationstate.h"
#include "app/sessionevents/customevent.h"
#include "app/controller/vesk.h"
#include "codec/videoframe.h"
#include "model/participantsmanager.h"
#include "platform/fakes/fakehotkeybackend.h"
#include "platform/fakes/fakeinputinjector.h"
#include "presenter/iscreenproducer.h"
#include "presenter/providercommunicator.h"
#include "session/sessioncommunicator.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/lookupservice.h"
#include "tests/support/sessionserver.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/shell/mainwindow.h"
#include "viewer/nulleventlistener.h"
#include "viewer/viewercommunicator.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QMetaEnum>
#include <QPainter>
#include <QSettings>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <map>

namespace {

using drivershell::serveUntil;

// The names the driver prints for the codes it may see.
QString codeName(int code) {
    static const std::map<int, const char*> names = {
        {CustomEvent::SESSION_CREATED, "session created"},
        {CustomEvent::SESSION_CREATE_FAILED, "create failed"},
        {CustomEvent::SERVER_UNREACHABLE, "server unreachable"},
        {CustomEvent::UNABLE_TO_COMMUNICATE, "unable to communicate"},
        {CustomEvent::VIEWER_JOIN_SUCCESS, "joined (19)"},
        {CustomEvent::VIEWER_JOIN_FAILED, "join failed (18)"},
        {CustomEvent::JOIN_CANCELLED, "join cancelled (23)"},
        {CustomEvent::FIRST_SCREEN_RECEIVED, "first screen"},
        {CustomEvent::PRESENTER_INFO, "presenter info"},
        {CustomEvent::ORGANIZER_INFO, "organizer info"},
        {CustomEvent::PARTY_JOINED, "participant joined"},
        {CustomEvent::PARTY_LEFT, "participant left"},
        {CustomEvent::SESSION_LEFT, "session left"},
        {CustomEvent::SESSION_ENDED, "session ended"},
        {CustomEvent::CONNECTION_LOST, "connection lost"},
        {CustomEvent::SESSION_RECONNECTED, "reconnected"},
    };
    const auto found = names.find(code);
    return found == names.end() ? QStringLiteral("event %1").arg(code)
                                : QString::fromLatin1(found->second);
}

// The second client's session: straight to the loopback server, as the lookup would send it.
class DirectSession : public SessionCommunicator {
public:
    int port = 0;
    int id = 0;

protected:
    void prepareServerAddress(QSharedPointer<ProxyInfo>, int) override {
        sessionServerHost = QStringLiteral("127.0.0.1");
        sessionServerPort = port;
        sessionID = id;
    }
};

// A screen of bands in the program's colours for the second client to present.
class BandsProducer : public IScreenProducer {
public:
    BandsProducer() {
        const unsigned int colours[] = {0x2b5d8c, 0x3f8fd2, 0xe8eef4, 0xf2a541};
        frame.ensureSize(480, 300, 0);
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                frame.pixels.items[y * frame.width + x] = colours[(x / 120) % 4];
    }
    bool initialize(bool) override { return true; }
    void cleanup() override {}
    bool checkScreenResolution() override { return false; }
    void enableLayeredWindows(bool) override {}
    int getScreenWidth() override { return frame.width; }
    int getScreenHeight() override { return frame.height; }
    VideoFrame* captureScreen(Array<QRect, int>*, int) override { return &frame; }
    VideoFrame* getLastScreen() override { return &frame; }
    bool isExternalCapturerFailed() override { return false; }

private:
    VideoFrame frame;
};

// What the second client hears is printed, nothing is handed to the controller.
class SecondClientListener : public NullEventListener {
public:
    void onJoinSuccess() override { std::printf("  second client: joined\n"); }
    void onSessionCreated(const QString& key, int, int) override {
        std::printf("  second client: created %s\n", qPrintable(key));
    }
};

// Whether the window's participant list has a row of that name: what its pictures are taken for.
bool listShows(MainWindow& window, const QString& name) {
    const auto* list = window.findChild<QTreeWidget*>(QStringLiteral("m_lstParticipants"));
    if (!list || !list->isVisible())
        return false;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1) == name)
            return true;
    return false;
}

ProviderControlChannel::Desktop fakeDesktop() {
    ProviderControlChannel::Desktop desktop;
    desktop.injector = std::make_unique<platform::FakeInputInjector>();
    desktop.mapping = [](int x, int y) { return QPoint(x, y); };
    desktop.unmap = [](QPoint point) { return point; };
    desktop.pointer = [] { return QPoint(); };
    return desktop;
}

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    FakeWebService web;
    CatalogueService catalogue{web};
    SessionServer server;
    LookupService lookup{web, server};
    QSharedPointer<Vesk> controller = Vesk::Instance();
    {
        QSettings file(controller->getConfigurationManager().getSettingsFilePath(),
                       QSettings::IniFormat);
        file.setValue(QStringLiteral("AddressOfWebDb"), web.url());
        file.setValue(QStringLiteral("AddressOfWebDb2"), web.url());
    }
    web.addAccount(QStringLiteral("dovix"), controller->getPartnerPassword());
    controller->setSessionEventObserver([](const CustomEvent& event) {
        std::printf("  handled: %s\n", qPrintable(codeName(event.getCode())));
    });
    drivershell::storeMadeInLanguage(*controller);
    controller->initialize();
    window->show();
    controller->setDisplayName(QStringLiteral("Ann Presenter"));
    ConfigurationManager& store = controller->getConfigurationManager();
    serveUntil([&] { return store.isProfileLoaded(); }, 30000);
    SessionCommunicator& session = controller->getSessionCommunicator();

    // ---- The controller creates, the second client joins ----
    std::printf("the controller creates a session:\n");
    QString key = server.sessionKey();
    QString password;
    QString name;
    controller->createSession(key, password, name, false);
    const bool created = serveUntil(
        [&] { return ApplicationState::Instance()->getState() == ApplicationState::Presenting; },
        30000);
    std::printf("created: %s, key %s\n", created ? "yes" : "no",
                qPrintable(controller->getCurrentSessionKey()));
    {
        SecondClientListener listener;
        DirectSession viewer;
        viewer.port = server.port();
        viewer.id = server.sessionId();
        viewer.applicationId = "Pandello+ 5.3.0 driver";
        viewer.setEventListener(&listener);
        viewer.initialize();
        viewer.start();
        viewer.joinSession(QString(), server.sessionKey(), QString(), QStringLiteral("Bo Viewer"),
                           false);
        serveUntil([&] { return listShows(*window, QStringLiteral("Bo Viewer")); }, 20000);
        // What follows the list by a timer of its own (the audio column) settles meanwhile.
        drivershell::runEventsFor(800);
        drivershell::save(*window, "/tmp/pandello-session-presenter-window.png");
        controller->getTrayManager().customizeMenu();
        drivershell::saveMenu(controller->getTrayManager().currentMenu(),
                 "/tmp/pandello-session-presenter-tray.png");
        std::printf("the controller ends the session:\n");
        controller->endSession(false);
        serveUntil([&] { return session.getConnectionState() == SessionCommunicator::CS_IDLE; },
                   20000);
        drivershell::runEventsFor(500);
        viewer.stop(true);
        viewer.setEventListener(nullptr);
    }

    // ---- The second client presents, the controller joins ----
    std::printf("the second client presents, the controller joins:\n");
    {
        // Made before the presenter, which refers to the session it was attached to until its
        // end, as the controller's communicators stand.
        DirectSession other;
        BandsProducer screen;
        ProviderCommunicator presenter(std::make_unique<platform::FakeHotkeyBackend>(),
                                       fakeDesktop());
        presenter.setScreenProducer(&screen);
        presenter.controlChannel().initialize();
        presenter.screenChannel().initialize();
        presenter.controlChannel().start();
        presenter.screenChannel().start();
        other.port = server.port();
        other.id = server.sessionId();
        other.applicationId = "Pandello+ 5.3.0 driver";
        other.screenName = QStringLiteral("Cy Presenter");
        other.setEventListener(&presenter);
        other.initialize();
        other.start();
        other.createSession(QStringLiteral("driver"), QStringLiteral("driver"), server.sessionKey(),
                            QString(), false, false);
        const bool presenting = serveUntil(
            [&] { return other.getConnectionState() == SessionCommunicator::CS_RELAY; }, 20000);
        if (presenting) {
            presenter.attachSession(&other);
            // The server still names the first session's presenter until asked otherwise.
            other.sendStartPresenterRequest(other.partyId.load());
            lookup.adopt(server.sessionKey(), server.sessionId());
            QString joinKey = server.sessionKey();
            QString joinPassword;
            QString joinName = QStringLiteral("Ann Viewer");
            controller->joinSession(joinKey, joinPassword, joinName);
            const bool shown = serveUntil(
                [&] { return ApplicationState::Instance()->getState() == ApplicationState::Viewing; },
                30000);
            std::printf("first screen shown: %s\n", shown ? "yes" : "no");
            // The presenter's row may come after the first screen: the picture is of the list
            // that names him.
            std::printf("presenter listed: %s\n",
                        serveUntil([&] { return listShows(*window, QStringLiteral("Cy Presenter")); },
                                   20000)
                            ? "yes"
                            : "no");
            drivershell::runEventsFor(1000);
            drivershell::save(*window, "/tmp/pandello-session-viewer-window.png");
            controller->getTrayManager().customizeMenu();
            drivershell::saveMenu(controller->getTrayManager().currentMenu(),
                     "/tmp/pandello-session-viewer-tray.png");
            drivershell::save(controller->getViewerDlg(), "/tmp/pandello-session-viewer-screen.png");
            std::printf("the presenter ends the session:\n");
            other.endSession();
            serveUntil([&] { return session.getConnectionState() == SessionCommunicator::CS_IDLE; },
                       20000);
            drivershell::runEventsFor(500);
            presenter.detachSession();
        } else {
            std::printf("the second client could not create its session\n");
        }
        presenter.controlChannel().stop(true);
        presenter.screenChannel().stop(true);
        other.stop(true);
        other.setEventListener(nullptr);
    }

    controller->setSessionEventObserver({});
    std::printf("threads stopped: %s\n", controller->stopCommunicatorThreads(true) ? "yes" : "no");
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("92-app-session-lifecycle", run);

} // namespace
