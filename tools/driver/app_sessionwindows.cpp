// The windows of joining and leaving, with the program's style, rendered to PNG files under
// /tmp: the join panel's connecting page waiting for the presenter, the presenter-switch splash
// and the organizer's leave question with two participants to choose from.
#include "app/vesk.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/session/organizerswitchrequestdialog.h"
#include "ui/session/presenterswitchprogressdialog.h"
#include "ui/start/joinsessionpanel.h"

#include <QTemporaryDir>

namespace {

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    window->show();

    auto join = window->getPanel(Panel::PanelID::JoinSession).objectCast<JoinSessionPanel>();
    if (join) {
        join->setWidgetState(JoinSessionPanel::Connecting, true);
        controller->startWaitingPresenter();
        drivershell::runEventsFor(500);
        drivershell::save(*window, "/tmp/pandello-join-waiting-presenter.png");
        controller->stopWaitingPresenter();
        join->setWidgetState(JoinSessionPanel::JoinSession, false);
    }

    controller->showConnectionSplash();
    drivershell::runEventsFor(300);
    if (QSharedPointer<PresenterSwitchProgressDialog> splash = controller->getConnectionSplash())
        drivershell::save(*splash, "/tmp/pandello-presenter-switch-splash.png");
    controller->hideConnectionSplash();

    OrganizerSwitchRequestDialog organizer(
        OrganizerSwitchRequestDialog::Actions(),
        {{2, QStringLiteral("Bo Lindqvist")}, {3, QStringLiteral("Chiara")}}, nullptr);
    organizer.show();
    drivershell::runEventsFor(300);
    drivershell::save(organizer, "/tmp/pandello-organizer-leave.png");
    organizer.reject();

    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("91-app-session-windows", run);

} // namespace
