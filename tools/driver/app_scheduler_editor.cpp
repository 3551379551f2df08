// Renders the scheduled-session editor of the scheduler panel (10) to a PNG file under /tmp: a
// new session on a 12-hour clock, with a topic typed and the reminder switched on, for an account
// that may use the telephone conference.
#include "app/controller/vesk.h"
#include "config/permissions.h"
#include "scheduler/scheduledsessionedit.h"
#include "scheduler/schedulerpanel.h"
#include "scheduler/schedulerservices.h"
#include "scheduler/schedulersessionslist.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/shell/mainwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

namespace {

void run() {
    QTemporaryDir home;
    const QLocale savedLocale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->installSessionPanelServices();
    controller->setAccount(QStringLiteral("anna.berg@example.org"),
                           QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    std::array<bool, Permissions::FEATURE_COUNT> all;
    all.fill(true);
    controller->getConfigurationManager().setPermissionsForTests(Permissions(all));
    controller->getConfigurationManager().setSchedulerRemindEmail(
        QStringLiteral("anna.berg@example.org"));
    // Nothing goes to a web service.
    SchedulerServices services = SchedulerServices::current();
    services.requestList = [] {};
    services.requestTelcoListOffline = [](int) {};
    services.accountDisplayName = [] { return QStringLiteral("Anna Berg"); };
    SchedulerServices::install(services);

    auto panel = QSharedPointer<SchedulerPanel>::create();
    // Not among the main window's own panels in this program: registered here.
    window->registerPanel(panel);
    window->show();
    panel->showPanel();
    drivershell::runEventsFor(600);
    if (SchedulerSessionsList* list = panel->sessionsList()) {
        list->onLoadingEnd();
        list->createNewReservation();
        ScheduledSessionEdit* edit = list->sessionEdit();
        edit->findChild<QLineEdit*>(QStringLiteral("m_Topic"))
            ->setText(QStringLiteral("Quarterly review"));
        edit->findChild<QCheckBox*>(QStringLiteral("m_RemindMe"))->setChecked(true);
        drivershell::runEventsFor(400);
        drivershell::save(*window, "/tmp/pandello-scheduler-editor.png");
        edit->discardChangesAndClose();
    }

    panel->hidePanel();
    panel.clear();
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
    QLocale::setDefault(savedLocale);
}

DriverStep step("92-app-scheduler-editor", run);

} // namespace
