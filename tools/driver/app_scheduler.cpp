// Renders the scheduler panel (10) to PNG files under /tmp, registered in the program's main
// window as the tests have it: the list with a running session, one of today, a weekly one and a
// later one; the list empty; the loading notice; and the sign-in error notice.
#include "app/controller/vesk.h"
#include "config/permissions.h"
#include "model/reservationdata.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "scheduler/schedulerpanel.h"
#include "scheduler/schedulerservices.h"
#include "scheduler/schedulersessionslist.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/shell/mainwindow.h"

#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

namespace {

XMLItem* reservation(const char* key, const QDateTime& local, int recurrence, bool active,
                     const char* topic, int duration) {
    ReservationData record;
    record.key = QLatin1String(key);
    // The local wall-clock date and time are stored relabelled as UTC, so no zone conversion
    // shifts them.
    record.startLocal = QDateTime(local.date(), local.time(), Qt::UTC);
    record.utcDelay = QStringLiteral("(UTC+01:00)");
    record.timeZone = QStringLiteral("Europe/Berlin");
    auto* item = new XMLItem("reservation");
    item->addSubItem("active", active ? "yes" : "no");
    item->addSubItem("key", key);
    item->addSubItem("pass", "");
    // Texts travel in the service's text encoding.
    item->addSubItem("topic", Text::encode(QString::fromUtf8(topic)).toLatin1().constData());
    item->addSubItem("organizer", Text::encode(QStringLiteral("Anna Berg")).toLatin1().constData());
    // The time string is built by ReservationData from the record filled above rather than written
    // by hand.
    item->addSubItem("start_local_time", record.makeTimeString());
    // The UTC start taken from the record gets the fixed suffix " (UTC+00:00)".
    item->addSubItem("start_time",
                     String((QString::fromLatin1(record.getUTCstarttime().c_str()) +
                             QStringLiteral(" (UTC+00:00)"))
                                .toLatin1()
                                .constData()));
    // Numbers are sent as decimal text, as every value in the reply is.
    item->addSubItem("duration", String(QByteArray::number(duration).constData()));
    item->addSubItem("recurrence", String(QByteArray::number(recurrence).constData()));
    return item;
}

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->installSessionPanelServices();
    controller->setAccount(QStringLiteral("anna.berg@example.org"),
                           QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    // Every one of the FEATURE_COUNT permissions is set to true, so no feature check hides a part
    // of the panel.
    std::array<bool, Permissions::FEATURE_COUNT> all;
    all.fill(true);
    controller->getConfigurationManager().setPermissionsForTests(Permissions(all));
    // The replies come from here: nothing goes to a web service.
    SchedulerServices services = SchedulerServices::current();
    // Both request hooks become no-ops in a copy of the current services, and the copy is
    // installed. The list then changes only through the replies fed in below.
    services.requestList = [] {};
    services.requestTelcoListOffline = [](int) {};
    SchedulerServices::install(services);

    auto panel = QSharedPointer<SchedulerPanel>::create();
    // Not among the main window's own panels in this program: registered here.
    window->registerPanel(panel);
    window->show();
    panel->showPanel();
    drivershell::runEventsFor(600);
    // The early return and the normal end share this lambda, so both tear down in the same order:
    // the panel is hidden and released before the controller and window, and the singletons are
    // deleted last.
    const auto finish = [&] {
        panel->hidePanel();
        panel.clear();
        controller.clear();
        window.clear();
        MainWindow::Delete();
        Vesk::Delete();
    };
    auto* list = panel->sessionsList();
    if (!list) {
        std::printf("scheduler: the panel shows no session list\n");
        finish();
        return;
    }

    // Times are taken relative to now. The first row started 30 minutes ago and lasts 90, so it is
    // still running from now−30 to now+60 min. The second row starts three hours on, which stays
    // on today's date only if the step runs before 21:00.
    const QDateTime now = QDateTime::currentDateTime();
    XMLItem reply("xml");
    reply.addSubItem("err_code", "-1");
    auto* rows = new XMLItem("list");
    rows->subItems.append(reservation("481516234", now.addSecs(-1800), 0, true,
                                      "Quarterly review with the board", 90));
    rows->subItems.append(reservation("502113977", now.addSecs(3 * 3600), 0, false,
                                      "Support hand-over", 30));
    rows->subItems.append(reservation("733190045", now.addDays(-12), 2, false, "Team weekly", 60));
    rows->subItems.append(reservation("615002871", now.addDays(9), 0, false, "", 45));
    reply.subItems.append(rows);
    // The reply is fed straight in, as if the communicator thread had answered.
    list->onCommThreadResponse(0, reply, nullptr);
    // Whatever row the tree holds at index 2 is selected, so the picture shows a selection.
    list->tree()->setCurrentItem(list->tree()->topLevelItem(2));
    drivershell::runEventsFor(400);
    drivershell::save(*window, "/tmp/pandello-scheduler-list.png");

    // Because requestList is a no-op, no reply follows, and the list stays in its loading state
    // for the picture.
    list->forceGetReservations();
    drivershell::runEventsFor(400);
    drivershell::save(*window, "/tmp/pandello-scheduler-loading.png");

    XMLItem empty("xml");
    empty.addSubItem("err_code", "-1");
    empty.subItems.append(new XMLItem("list"));
    // An empty list element gives the empty-list picture.
    list->onCommThreadResponse(0, empty, nullptr);
    drivershell::runEventsFor(400);
    drivershell::save(*window, "/tmp/pandello-scheduler-empty.png");

    XMLItem refused("xml");
    refused.addSubItem("err_code", "0");
    // This reply has a different err_code and no list element at all; it is drawn as the error
    // picture.
    list->onCommThreadResponse(0, refused, nullptr);
    drivershell::runEventsFor(400);
    drivershell::save(*window, "/tmp/pandello-scheduler-error.png");

    finish();
}

DriverStep step("92-app-scheduler", run);

} // namespace
