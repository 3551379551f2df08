// The windows of joining and leaving, with the program's style, rendered to PNG files under
// /tmp: the join panel's connecting page waiting for the presenter, the presenter-switch splash,
// the organizer's leave question with its participants to choose from, the remote-control and
// become-presenter questions and the session password question.
#include "app/controller/vesk.h"
#include "model/participantsmanager.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/session/dialogs/becomepresenterrequestdialog.h"
#include "ui/session/dialogs/organizerswitchrequestdialog.h"
#include "ui/session/dialogs/presenterswitchprogressdialog.h"
#include "ui/session/dialogs/remotecontrolrequestdialog.h"
#include "ui/session/dialogs/sessionpasswordrequestdialog.h"
#include "ui/start/join/joinsessionpanel.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace {

void run() {
    // The temporary home is declared first, so it is destroyed last, after the window and
    // controller pointers below have gone out of scope.
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    window->show();

    // objectCast gives a null pointer when the panel is not a JoinSessionPanel, and the
    // waiting-presenter picture is then skipped.
    auto join = window->getPanel(Panel::PanelID::JoinSession).objectCast<JoinSessionPanel>();
    if (join) {
        // The panel is switched to its Connecting page before the controller starts waiting for
        // the presenter, so the picture shows both together.
        join->setWidgetState(JoinSessionPanel::Connecting, true);
        controller->startWaitingPresenter();
        // Running the event loop for 500 ms lets the new state be laid out and painted before the
        // window is saved.
        drivershell::runEventsFor(500);
        drivershell::save(*window, "/tmp/pandello-join-waiting-presenter.png");
        // Waiting is stopped and the panel set back to its JoinSession state before the later
        // windows are drawn.
        controller->stopWaitingPresenter();
        join->setWidgetState(JoinSessionPanel::JoinSession, false);
    }

    controller->showConnectionSplash();
    drivershell::runEventsFor(300);
    // The splash may be null; the save is then skipped, but hideConnectionSplash still runs.
    if (QSharedPointer<PresenterSwitchProgressDialog> splash = controller->getConnectionSplash())
        drivershell::save(*splash, "/tmp/pandello-presenter-switch-splash.png");
    controller->hideConnectionSplash();

    // The organizer (1) presenting, Bo allowed to organize, Chiara not.
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    // Each entry is made from an id and a name, with its presenter and canOrganizer flags set
    // before it is added to the same shared manager that list refers to.
    const auto add = [](int id, const QString& name, bool presenter, bool organizer) {
        auto entry = QSharedPointer<ParticipantInfo>::create(id, name);
        entry->presenter = presenter;
        entry->canOrganizer = organizer;
        ParticipantsManager::participantsManager.addParticipant(entry);
    };
    add(1, QStringLiteral("Org"), true, true);
    add(2, QStringLiteral("Bo Lindqvist"), false, true);
    add(3, QStringLiteral("Chiara"), false, false);
    // Dana is a second participant with canOrganizer set, beside Bo.
    add(4, QStringLiteral("Dana"), false, true);
    OrganizerSwitchRequestDialog::Actions actions;
    // Only ownId is set on the default actions; id 1 is the presenting organizer, so this first
    // dialog is seen as Org.
    actions.ownId = 1;
    {
        // Each dialog lives in its own block, so it is destroyed before the participant list is
        // cleared and refilled.
        OrganizerSwitchRequestDialog organizer(actions, nullptr);
        drivershell::showAndSave(organizer, "/tmp/pandello-organizer-leave.png");
    }
    // Clearing the shared manager leaves only the two entries added next for the second dialog.
    list.clear();
    add(1, QStringLiteral("Ann Presenter"), true, true);
    add(2, QStringLiteral("Bo Lindqvist"), false, true);
    // With ownId 2 the dialog is seen as Bo, while Ann (id 1) presents.
    actions.ownId = 2;
    {
        OrganizerSwitchRequestDialog organizer(actions, nullptr);
        // Selecting the first row makes the picture show a chosen entry.
        organizer.participantList()->setCurrentRow(0);
        drivershell::showAndSave(organizer, "/tmp/pandello-organizer-leave-switch.png");
    }
    // The list is emptied again, so no participants are left in the shared manager after this
    // step.
    list.clear();

    {
        RemoteControlRequestDialog remote(QStringLiteral("Bo Lindqvist"), nullptr);
        drivershell::showAndSave(remote, "/tmp/pandello-remote-control-request.png");
    }
    {
        BecomePresenterRequestDialog become(true);
        drivershell::showAndSave(become, "/tmp/pandello-become-presenter-request.png");
    }
    {
        SessionPasswordRequestDialog password(QStringLiteral("123-456-789"), nullptr);
        drivershell::showAndSave(password, "/tmp/pandello-session-password.png");
    }

    // The local shared pointers are released before the Delete calls, so no references are still
    // held here when they run.
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

// This namespace-scope object is built during static initialisation and hands DriverStep the
// step's name and run.
DriverStep step("91-app-session-windows", run);

} // namespace
