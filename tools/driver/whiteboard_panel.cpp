// The program's main window presenting, with the whiteboard panel shown from its toolbar button,
// to /tmp/pandello-whiteboard-panel.png; and the panel's participants menu open with one viewer
// let draw and one without the right, to /tmp/pandello-whiteboard-participants.png.
#include "app/controller/applicationstate.h"
#include "app/controller/vesk.h"
#include "model/participantinfo.h"
#include "model/participantsmanager.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/shell/messageprompt.h"
#include "whiteboard/ui/highlighttoolbar.h"
#include "whiteboard/ui/whiteboardpanel.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <cstdio>

namespace {

// The manager keeps the shared pointer; canMultiUserWhiteboard carries the right to draw that the
// participants menu shows.
void addParticipant(int id, const QString& name, bool mayDraw) {
    auto participant = QSharedPointer<ParticipantInfo>::create(id, name);
    participant->canMultiUserWhiteboard = mayDraw;
    ParticipantsManager::participantsManager.addParticipant(participant);
}

void run() {
    // A temporary home for the program shell, removed when run returns.
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    MessagePrompt::setAnswerer([](QMessageBox&) { return QMessageBox::Ok; });
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->installSessionPanelServices();
    // The features, the role and the presenting state are set before the window is shown and
    // onUpdateActionButtons runs, and the button-visibility check below reads their outcome.
    controller->getSessionSettings().getUserFeatures()->setWhiteboardEnabled(true);
    controller->getSessionSettings().getPresenterFeatures()->setWhiteboardIsAllowed(true);
    controller->setSessionRoleForTests(true, false);
    ApplicationState::Instance()->setState(ApplicationState::Presenting);
    // Ids 2 and 3 differ only in mayDraw; the entry for id 2 is triggered later, before the menu
    // is saved.
    addParticipant(0, QStringLiteral("Anna (you)"), true);
    addParticipant(2, QStringLiteral("Bob Viewer"), true);
    addParticipant(3, QStringLiteral("Carla Guest"), false);
    window->show();
    window->onUpdateActionButtons();
    drivershell::runEventsFor(200);

    // objectCast yields null when the panel is not a WhiteboardPanel, and that case takes the same
    // branch as a hidden button.
    const auto panel = window->getPanel(Panel::PanelID::Whiteboard).objectCast<WhiteboardPanel>();
    if (!panel || !panel->getToolbarButton()->isVisible()) {
        std::printf("the whiteboard button is not shown\n");
    } else {
        panel->getToolbarButton()->click();
        drivershell::runEventsFor(600);
        // The overlay over the whole desktop would hide the window in the picture.
        if (WhiteboardWidget* widget = panel->whiteboardWidget()) {
            if (widget->getLayeredWindow())
                widget->getLayeredWindow()->hide();
            HighlightToolbar* toolbar = widget->getToolbar();
            // The list is built before the first picture, so the menu has its entries when it is
            // opened later.
            toolbar->createParticipantList();
            drivershell::save(*window, "/tmp/pandello-whiteboard-panel.png");
            toolbar->participantAction(2)->trigger();
            toolbar->form().m_btnParticipants->click();
            drivershell::runEventsFor(200);
            drivershell::saveMenu(toolbar->getParticipantsMenu(),
                                  "/tmp/pandello-whiteboard-participants.png");
            toolbar->getParticipantsMenu()->hide();
        }
    }
    // Teardown resets the state and participants first, then drops the shared pointers before the
    // Delete calls.
    ApplicationState::Instance()->setState(ApplicationState::NoSession);
    ParticipantsManager::participantsManager.clear();
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
    MessagePrompt::setAnswerer({});
}

DriverStep step("83-whiteboard-panel", run);

} // namespace
