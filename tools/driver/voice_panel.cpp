// Renders the voice-conference panel's widget on its two pages, the join page and the page of a
// running telephone conference (as a received start notice leaves it), to
// /tmp/pandello-voice-panel.png; and the program's main window in a session whose telephone
// conference was announced by another participant, the voice panel shown 11 s later, to
// /tmp/pandello-voice-panel-main-window.png.
#include "app/applicationstate.h"
#include "app/vesk.h"
#include "tests/support/eventloop.h"
#include "tools/driver/programshell.h"
#include "tools/driver/driverstep.h"
#include "voice/ui/audiosessionpanel.h"

#include <QHBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

void inMainWindow() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    window->initAudioPanel();
    controller->initializeAudioClientUI();
    controller->setTelcoIntervalsForTests(5000, 100);
    window->show();
    window->onUpdateActionButtons();
    controller->onTelcoStartedReceived(1, nullptr, 0);
    drivershell::runEventsFor(600);
    drivershell::save(*window, "/tmp/pandello-voice-panel-main-window.png");
    ApplicationState::Instance()->setState(ApplicationState::NoSession);
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

void run() {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Voice conference"));
    auto* layout = new QHBoxLayout(&window);
    AudioSessionPanel joinPage;
    AudioSessionPanel telcoPage;
    telcoPage.onTelcoSessionRemoteStarted(true);
    for (AudioSessionPanel* panel : {&joinPage, &telcoPage}) {
        IPanelWidget* widget = panel->createWidget(&window);
        widget->setMinimumWidth(260);
        widget->setCurrentHeight(widget->getOriginalHeight());
        widget->show();
        layout->addWidget(widget);
    }
    window.resize(560, 90);
    window.show();
    runEventsFor(200);
    const char* path = "/tmp/pandello-voice-panel.png";
    const bool saved = window.grab().save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
    inMainWindow();
}

DriverStep step("93-voice-panel", run);

} // namespace
