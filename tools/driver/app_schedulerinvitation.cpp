// A scheduled session's invitation, as the scheduler panel's list (10) makes it in the program's
// main window: its menu as a PNG, the invitation text, the e-mail address handed to the mail
// program and the calendar file, all under /tmp. Nothing is handed to a mail or calendar program.
#include "app/controller/vesk.h"
#include "config/permissions.h"
#include "model/reservationdata.h"
#include "model/texttemplates.h"
#include "scheduler/schedulerpanel.h"
#include "scheduler/schedulerservices.h"
#include "scheduler/schedulersessionslist.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/tools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

namespace {

// The file is truncated first, so an earlier run's content is replaced. Writing counts as done
// only when every byte went out.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(bytes) == bytes.size();
    std::printf("%s %s\n", written ? "wrote" : "could not write", qPrintable(path));
}

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->installSessionPanelServices();
    controller->setAccount(QStringLiteral("anna.berg@example.org"),
                           QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    std::array<bool, Permissions::FEATURE_COUNT> all;
    all.fill(true);
    controller->getConfigurationManager().setPermissionsForTests(Permissions(all));
    TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("en"));
    SchedulerServices services = SchedulerServices::current();
    services.requestList = [] {};
    services.requestTelcoListOffline = [](int) {};
    SchedulerServices::install(services);

    QList<QUrl> opened;
    // URLs are recorded instead of opened, and true is returned as if the opening worked. The
    // mailto URL is picked out of them below.
    Tools::setUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    QTemporaryDir calendar;
    // The calendar file is written into this temporary folder and copied to /tmp further down.
    Tools::setCalendarFolder(calendar.path());

    auto panel = QSharedPointer<SchedulerPanel>::create();
    window->registerPanel(panel);
    window->show();
    panel->showPanel();
    drivershell::runEventsFor(400);
    SchedulerSessionsList* list = panel->sessionsList();
    if (!list)
        return;

    // A weekly session of this machine's zone, next week at 10:30, with a password.
    auto* record = new ReservationData;
    record->key = QStringLiteral("733190045");
    // The space and ampersand show how the password comes out in the invitation text and in the
    // mailto URL.
    record->password = QStringLiteral("tea & cake");
    record->topic = QStringLiteral("Team weekly");
    record->organizer = QStringLiteral("Anna Berg");
    const QDateTime start(QDate::currentDate().addDays(7), QTime(10, 30));
    record->startLocal = QDateTime(start.date(), start.time(), Qt::UTC);
    // startUtc holds the real UTC instant. For example, 10:30 on a UTC+01:00 machine gives 09:30.
    record->startUtc = QDateTime(start.toUTC().date(), start.toUTC().time(), Qt::UTC);
    record->utcDelay = Tools::createUTCdelayString(start);
    record->timeZone = Tools::getLocalTimeZoneFromOS();
    record->duration = 60;
    record->recurrence = 2;
    // addListItem returns the row index, and that row is made current. The two button slots below
    // take no record.
    list->tree()->setCurrentItem(list->tree()->topLevelItem(list->addListItem(record)));

    drivershell::saveMenu(list->invitationMenu(), "/tmp/pandello-scheduler-invitation-menu.png");
    writeFile(QStringLiteral("/tmp/pandello-scheduler-invitation.txt"),
              list->prepareEmailInfo(record, true).toUtf8());
    list->onBtnEmailInvitation();
    list->onBtnAddToCalendar();
    // Only mailto URLs are written. If there are several, each overwrites the same file and the
    // last one wins.
    for (const QUrl& url : opened) {
        if (url.scheme() == QLatin1String("mailto"))
            writeFile(QStringLiteral("/tmp/pandello-scheduler-invitation-mailto.txt"),
                      url.toEncoded() + '\n');
    }
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(QStringLiteral("/tmp/pandello-scheduler-invitation.ics"));
    const bool copied = QFile::copy(QDir(calendar.path()).filePath(QStringLiteral("Session.ics")),
                                    QStringLiteral("/tmp/pandello-scheduler-invitation.ics"));
    std::printf("%s /tmp/pandello-scheduler-invitation.ics\n", copied ? "wrote" : "could not write");

    // Both hooks are reset before teardown, so they do not outlive `opened` and `calendar`, which
    // the lambda and the path refer to.
    Tools::setCalendarFolder({});
    Tools::setUrlOpener({});
    panel->hidePanel();
    panel.clear();
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("93-app-scheduler-invitation", run);

} // namespace
