// Module messages as any participant could send them, through the listeners' routing and then
// the controller's handlers on the GUI thread, with the session panels absent and present.
//
// Input: a flags byte (bit 0: this client presents; bit 1: the panels are there; bits 2-4: the
// sender, one of own, organizer, presenter, a viewer, an unknown id, 0 or a negative id), a
// code byte, then the payload.
#include "app/controller/applicationstate.h"
#include "app/sessionevents/moduledispatch.h"
#include "app/controller/vesk.h"
#include "model/participantsmanager.h"
#include "platform/fakes/fakeinputinjector.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/session/panels/chatwidget.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/shell/companylogopanel.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"

#include <QApplication>
#include <QDialog>
#include <QOpenGLContext>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <memory>

#include <sanitizer/lsan_interface.h>

namespace {

constexpr int kOwn = 1;
constexpr int kOrganizer = 2;
constexpr int kPresenter = 4;
constexpr int kViewer = 6;

// A session-information panel holding the real widget.
class InformationPanel : public Panel {
public:
    PanelID getID() override { return PanelID::SessionInformation; }
    QString getToolbarTooltip() override { return QStringLiteral("information"); }
    QString getStyleName() override { return QStringLiteral("session_information"); }
    bool canShowInMainWindow() override { return true; }
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override {
        if (!widget)
            widget = new SessionInformationWidget({}, parent);
        return widget.data();
    }

private:
    QPointer<SessionInformationWidget> widget;
};

struct World {
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QApplication> application;
    QSharedPointer<Vesk> controller;
    // The main window with the panels, built once and kept aside while the panels are absent:
    // building it takes a hundred times as long as a message.
    QSharedPointer<MainWindow> window;
    bool panels = false;
};

// Kept for the life of the process: torn down at exit, after Qt's own statics, the widgets
// would reach a platform that is gone.
World& world() {
    static World* w = new World;
    return *w;
}

// The same four participants for every input, as if the last input's had left and these joined:
// the panels that follow the list hear of each, so what an input changed in an entry or a panel's
// list of them does not reach the next input.
void listEveryone() {
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    while (list.getParticipantsCount() > 0)
        list.removeParticipant(list.getParticipant(0));
    const auto add = [&](int id, const char* name, bool organizer, bool presenter) {
        auto entry = QSharedPointer<ParticipantInfo>::create(id, QString::fromLatin1(name));
        entry->organizer = organizer;
        entry->presenter = presenter;
        list.addParticipant(entry);
    };
    add(kOwn, "Me", false, false);
    add(kOrganizer, "Org", true, false);
    add(kPresenter, "Pres", false, true);
    add(kViewer, "Ann", false, false);
}

QSharedPointer<MainWindow> buildWindow() {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    const QList<QSharedPointer<Panel>> made = {QSharedPointer<InformationPanel>::create(),
                                               QSharedPointer<ChatPanel>::create(),
                                               QSharedPointer<CompanyLogoPanel>::create()};
    for (const QSharedPointer<Panel>& panel : made) {
        window->registerPanel(panel);
        panel->createWidget(window->centralWidget());
    }
    return window;
}

void setPanels(bool present) {
    World& w = world();
    if (w.panels == present)
        return;
    w.panels = present;
    // Without panels there is no main window either: every lookup finds nothing.
    if (!present) {
        w.window = MainWindow::exchangeInstanceForTests(nullptr);
        return;
    }
    if (w.window) {
        MainWindow::exchangeInstanceForTests(w.window);
        return;
    }
    // Built in the first input that asks for it, so that its building counts as reached.
    w.window = buildWindow();
}

// What an input leaves behind goes before the next input: the questions it raised are closed, as
// the user would close them (they delete themselves), the chat it received is cleared, and what
// it sent is taken off the channels, as the connection would have taken it.
void clearUp() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qobject_cast<QDialog*>(widget))
            widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (MainWindow::exists())
        if (auto chat =
                MainWindow::Instance()->getPanel(Panel::PanelID::Chat).objectCast<ChatPanel>())
            if (ChatWidget* widget = chat->chatWidget(); widget && !widget->lines().isEmpty())
                widget->clearChatHistory();
    SessionCommunicator& session = world().controller->getSessionCommunicator();
    session.controlChannel.close();
    session.screenChannel.close();
}

} // namespace

// Qt's offscreen plugin and the font cache it fills on the first widget keep what they
// allocate for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    World& w = world();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    w.home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", w.home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (w.home->path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (w.home->path() + QStringLiteral("/data")).toUtf8());
    {
        // What Qt's offscreen plugin allocates while the application starts it never frees, and
        // the fast unwinder cannot reach the plugin's frames through Qt's libraries to tell it
        // apart: left out of the leak check where it is made.
        __lsan::ScopedDisabler qtStart;
        w.application = std::make_unique<QApplication>(*argc, *argv);
    }
    w.controller = Vesk::Instance();
    w.controller->setRemoteKeyboardInjectorForTests(
        std::make_unique<platform::FakeInputInjector>());
    w.controller->installTrayHooks();
    // The program makes its tray icon at start, and notices go to it; without one they wait for
    // it, one more for every input. No session bus: a notice ends at the icon's balloon.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", w.home->path().toUtf8());
    w.controller->getTrayManager().createTrayManager();
    // What a message starts after a delay runs within its input: without a delay Qt posts it,
    // and the input's pass over the posted events delivers it. A timer left pending would run in
    // a later input, or, as the delays are seconds long, never: one more for every input.
    w.controller->setTelcoIntervalsForTests(5000, 0);
    w.controller->setAudioDelaysForTests(0, 0);
    // Every question is answered no at once.
    MessagePrompt::setDialogHook([](QDialog& dialog) { dialog.done(0); });
    MainWindow::Hooks hooks;
    hooks.isSessionRunning = [] { return true; };
    MainWindow::setHooks(hooks);
    // Built once before the first input, so what Qt keeps for good is not taken for a leak.
    buildWindow();
    // The main window is a static of its own: it has to go at exit before the statics its
    // widgets made (the balloons' list), which a handler registered after them does. A menu's
    // window asks Qt for the current OpenGL context when it goes, from a per-thread store Qt
    // makes on first use: made now, it outlives the handler.
    QOpenGLContext::currentContext();
    std::atexit([] {
        MainWindow::exchangeInstanceForTests(world().window);
        world().window.reset();
        MainWindow::Delete();
        // The home the run's settings went to goes with the run.
        world().home.reset();
    });
    MainWindow::Delete();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > (1u << 20))
        return 0;
    World& w = world();
    Vesk& controller = *w.controller;
    const bool presenting = data[0] & 1;
    setPanels(data[0] & 2);
    static const int senders[] = {kOwn, kOrganizer, kPresenter, kViewer, 77, 0, -3, kViewer};
    const int sender = senders[(data[0] >> 2) & 7];
    const unsigned char code = data[1];
    listEveryone();
    SessionCommunicator& session = controller.getSessionCommunicator();
    session.partyId = presenting ? kPresenter : kOwn;
    session.organizerId = kOrganizer;
    session.organizer = false;
    session.presenterId = kPresenter;
    controller.setSessionRoleForTests(presenting, !presenting);
    ModuleDispatch::route(
        controller, presenting ? ModuleDispatch::Side::Presenter : ModuleDispatch::Side::Viewer,
        sender, code, data + 2, static_cast<int>(size - 2));
    // The handlers, as the GUI thread runs them.
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents();
    clearUp();
    return 0;
}
