// Renders the voice-conference panel's widget on its three pages, the join page, the VoIP tools
// (against a scripted voice client) and the page of a running telephone conference (as a received
// start notice leaves it), to /tmp/pandello-voice-panel.png; the voice-connection help dialog to
// /tmp/pandello-voice-panel-help.png; and the program's main window in a session whose telephone
// conference was announced by another participant, the voice panel shown 11 s later, to
// /tmp/pandello-voice-panel-main-window.png.
#include "app/controller/applicationstate.h"
#include "app/controller/vesk.h"
#include "tests/support/eventloop.h"
#include "tests/support/fakeaudioclient.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/programshell.h"
#include "tools/driver/driverstep.h"
#include "voice/ui/audiofaqdialog.h"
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

void pages() {
    FakeAudioClient client;
    client.playbackNames = QStringList{QStringLiteral("Built-in Audio Analog Stereo")};
    client.playbackDescriptors = QStringList{QStringLiteral("ts3.builtin")};
    client.captureNames = QStringList{QStringLiteral("Built-in Microphone")};
    client.captureDescriptors = QStringList{QStringLiteral("ts3.mic")};
    client.defaultPlayback = client.selectedPlayback = QStringLiteral("ts3.builtin");
    client.defaultCapture = client.selectedCapture = QStringLiteral("ts3.mic");
    client.install();
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Voice conference"));
        auto* layout = new QHBoxLayout(&window);
        layout->setAlignment(Qt::AlignTop);
        AudioSessionPanel joinPage;
        AudioSessionPanel toolsPage;
        AudioSessionPanel telcoPage;
        toolsPage.setWidgetState(AudioSessionPanel::AudioTools, false);
        telcoPage.onTelcoSessionRemoteStarted(true);
        for (AudioSessionPanel* panel : {&joinPage, &toolsPage, &telcoPage}) {
            IPanelWidget* widget = panel->createWidget(&window);
            widget->setMinimumWidth(260);
            widget->setCurrentHeight(widget->getOriginalHeight());
            widget->show();
            layout->addWidget(widget, 0, Qt::AlignTop);
        }
        toolsPage.onAudioParticipantUpdate(true);
        toolsPage.onUpdateAudioWidgetData();
        window.resize(840, 90);
        window.show();
        runEventsFor(200);
        const char* path = "/tmp/pandello-voice-panel.png";
        const bool saved = window.grab().save(QString::fromLatin1(path));
        std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
        AudioFAQDialog help(nullptr);
        drivershell::showAndSave(help, "/tmp/pandello-voice-panel-help.png");
    }
}

void run() {
    // The scripted client is gone before the controller of the main window's run, which deletes
    // the voice client it finds.
    pages();
    inMainWindow();
}

DriverStep step("93-voice-panel", run);

} // namespace
