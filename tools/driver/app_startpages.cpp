// Renders the start-session panel's pages to PNG files under /tmp, with the panel registered in
// the program's main window as the tests have it: the instant-sessions page with two profiles
// and three of today's sessions, and the loading, starting, set-password, viewing-direction and
// both sign-in-failed pages.
#include "app/application/application.h"
#include "app/controller/vesk.h"
#include "config/profile.h"
#include "model/reservationdata.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/tools.h"
#include "ui/start/startsession/sstodaywidget.h"
#include "ui/start/startsession/startsessionpanel.h"

#include <QTemporaryDir>

namespace {

// One of today's sessions at that local time, in this machine's zone.
XMLItem* todaySession(const char* key, int hour, int minute, const char* topic) {
    // The record is used only to derive the time fields; the caller receives the new item and
    // appends it to a list item's subItems.
    ReservationData record;
    // Today's date at the given clock time, in local time, for example 14:00 today.
    const QDateTime local(QDate::currentDate(), QTime(hour, minute));
    // The same date and clock fields are labelled UTC without conversion, so 14:00 local stays
    // 14:00 in startLocal whatever the zone.
    record.startLocal = QDateTime(local.date(), local.time(), Qt::UTC);
    record.utcDelay = Tools::createUTCdelayString(local);
    record.timeZone = Tools::getLocalTimeZoneFromOS();
    // This is the real instant: in a zone two hours ahead of UTC, 14:00 local becomes 12:00,
    // written below as yyyyMMdd120000 (UTC+00:00).
    const QDateTime utc = local.toUTC();
    auto* entry = new XMLItem("session");
    entry->addSubItem("key", key);
    // Each temporary byte array lives until the end of its full expression, so the pointer from
    // constData stays valid for the duration of addSubItem.
    entry->addSubItem("topic", Text::encode(QString::fromUtf8(topic)).toLatin1().constData());
    entry->addSubItem("organizer", Text::encode(QStringLiteral("Anna Berg")).toLatin1().constData());
    // The local start text is made by the record from the fields filled above.
    entry->addSubItem("start_local_time", record.makeTimeString());
    entry->addSubItem(
        "start_time",
        (utc.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(" (UTC+00:00)"))
            .toLatin1()
            .constData());
    return entry;
}

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    // The services are installed before the panel is registered and the profiles are created.
    controller->installSessionPanelServices();
    controller->setDisplayName(QStringLiteral("Anna Berg"));
    QSharedPointer<StartSessionPanel> start = Application::registerStartSessionPanel(*window);
    ConfigurationManager& store = controller->getConfigurationManager();
    // A standard profile and a second one with id 17 give the page its two profiles.
    store.createNewProfile(Profile::getStandardName(), true);
    Profile workshop;
    workshop.setID(17);
    workshop.setName(QStringLiteral("Customer workshop"));
    store.insertProfile(workshop);
    window->show();

    // The lambda captures start and window by reference, sets the page, waits 400 ms and saves the
    // window.
    const auto render = [&](int state, const char* path) {
        start->setWidgetState(state, true);
        drivershell::runEventsFor(400);
        drivershell::save(*window, path);
    };
    start->enableStartButton();
    start->setWidgetState(StartSessionPanel::InstantSessions, true);
    drivershell::runEventsFor(200);
    // If the panel has no instant-sessions page, it is drawn without today's sessions.
    if (StartSessionInstantSessionsWidget* page = start->instantSessionsPage()) {
        XMLItem reply("xml");
        // The reply is built in the shape the today strip reads from the web service, and its
        // error code is given as shown.
        reply.addSubItem("err_code", "-1");
        auto* list = new XMLItem("list");
        // The sessions are appended out of time order (14:00, 9:30, 16:15).
        list->subItems.append(todaySession("123456789", 14, 0, "Quarterly review"));
        list->subItems.append(todaySession("234567891", 9, 30, "Team standup"));
        list->subItems.append(todaySession("345678912", 16, 15, "Release planning"));
        reply.subItems.append(list);
        // Clearing first leaves only these three sessions in the list.
        page->clearSessionsList();
        // The reply is passed directly to the strip's response handler, with 0 and no third
        // argument.
        page->todayStrip()->onCommThreadResponse(0, reply, nullptr);
    }
    // InstantSessions is set again through render, so the fed sessions get 400 ms to be drawn
    // before the picture.
    render(StartSessionPanel::InstantSessions, "/tmp/pandello-start-instant.png");
    render(StartSessionPanel::Loading, "/tmp/pandello-start-loading.png");
    render(StartSessionPanel::Starting, "/tmp/pandello-start-starting.png");
    render(StartSessionPanel::SetPassword, "/tmp/pandello-start-set-password.png");
    render(StartSessionPanel::ViewingDirection, "/tmp/pandello-start-viewing-direction.png");
    render(StartSessionPanel::AuthenticationFailedPassword,
           "/tmp/pandello-start-signin-password.png");
    render(StartSessionPanel::AuthenticationFailedUserName,
           "/tmp/pandello-start-signin-username.png");
    // The panel is hidden before the pointers are released.
    start->hidePanel();

    // The panel is released before the controller and the window, and the singletons are deleted
    // last.
    start.clear();
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("91-app-start-pages", run);

} // namespace
