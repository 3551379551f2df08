// Renders the join pages to PNG files under /tmp: the join form as the program shows it, the
// form with its error line, and the waiting lounge of a scheduled session with its conference-call
// information.
#include "app/controller/vesk.h"
#include "model/telcolist.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/start/startpanelshost.h"
#include "ui/start/join/waitingloungedialog.h"

#include <QTemporaryDir>

namespace {

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    // Installs the session panel services and creates the session dialogs on the controller before
    // the window is shown, so the join panel and the lounge below are built on a ready controller.
    controller->installSessionPanelServices();
    controller->createSessionDialogs();
    window->show();

    // objectCast yields null when the panel is missing or is not a JoinSessionPanel, and then both
    // join pictures are skipped.
    auto join = window->getPanel(Panel::PanelID::JoinSession).objectCast<JoinSessionPanel>();
    if (join) {
        // The join button is enabled before the panel is shown, so the picture shows it usable and
        // not greyed out.
        join->enableJoinButton();
        window->showJoinSessionPanel();
        drivershell::runEventsFor(300);
        if (JoinSessionWidget* form = join->joinForm()) {
            // The field is looked up by its object name. If it is renamed, the lookup gives null
            // and the form is saved without an id typed in.
            if (auto* id = form->findChild<SessionIdLineEdit*>(QStringLiteral("m_editSessionId")))
                id->setSessionId(QStringLiteral("123456789"));
            drivershell::runEventsFor(300);
            drivershell::save(*window, "/tmp/pandello-join-form.png");
            // The error text goes through JoinSessionWidget's translation context, so a translated
            // build shows it in the window's language.
            form->setShowErrorMessage(true, JoinSessionWidget::tr("Session has been locked."));
            drivershell::runEventsFor(300);
            drivershell::save(*window, "/tmp/pandello-join-form-error.png");
        }
        join->hidePanel();
    }

    // The lounge comes from the controller and may be absent; then no lounge picture is made and
    // nothing is cleared.
    if (QSharedPointer<WaitingLoungeDialog> lounge = controller->getWaitingLoungeDialog()) {
        XMLItem dialIn("xml");
        dialIn.addSubItem("reason", "Success");
        // Each row's three columns go into the abb, name and num sub-items, in that order.
        auto* list = new XMLItem("telco_list");
        const char* rows[][3] = {{"DE", "Germany", "+49 30 2555 7123"},
                                 {"CH", "Switzerland", "+41 44 580 1234"},
                                 {"US", "United States", "+1 415 555 0137"}};
        for (const auto& row : rows) {
            auto* entry = new XMLItem("entry");
            entry->addSubItem("abb", row[0]);
            entry->addSubItem("name", row[1]);
            entry->addSubItem("num", row[2]);
            list->subItems.append(entry);
        }
        dialIn.subItems.append(list);
        // The topic and organizer are passed through Text::encode before they are put into the
        // attribute values; the other attributes are written literally.
        lounge->setSessionInfo(
            QStringLiteral("<session topic=\"%1\" organizer=\"%2\" duration=\"90\" "
                           "start_local_time=\"20261214153000 (UTC+01:00)_Berlin+01:00\" "
                           "key=\"123456789\" include_call_info=\"yes\" "
                           "use_external_call_info=\"no\"/>")
                .arg(Text::encode(QStringLiteral("Quarterly review")),
                     Text::encode(QStringLiteral("Anna Berg"))));
        lounge->update();
        // The dial-in reply is handed over as if the communicator thread had answered. It comes
        // after the session info, which asks for call information.
        lounge->onCommThreadResponse(62, dialIn);
        lounge->show();
        drivershell::runEventsFor(400);
        drivershell::save(*lounge, "/tmp/pandello-waiting-lounge.png");
        lounge->hide();
        // The process-wide TelcoList is emptied after the picture, so later steps do not find
        // lists left over from this one.
        TelcoList::Instance()->clearTelcoLists();
    }

    // Both shared pointers are released before the singletons are deleted.
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("91-app-join-pages", run);

} // namespace
