// The participant actions written to PNGs under /tmp: the participant menu open for the
// organizer's own row, the presenter's URL push dialog, a viewer's question for a pushed web
// address and for a pushed local path (shown as text, not offered), and the remote keyboard for
// a Windows, a Mac and a Linux presenter; the invitation menu and the join-instructions popup.
#include "app/application/application.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "model/participantsmanager.h"
#include "presenter/colormanager.h"
#include "resources/resources.h"
#include "tests/support/eventloop.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "ui/session/panels/infodialog.h"
#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/session/dialogs/urlpushdialogs.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Prints whether the picture could be written to the path.
void save(const QPixmap& picture, const char* path) {
    std::printf("%s %s\n", picture.save(QLatin1String(path)) ? "wrote" : "could not write", path);
}

// The application's current style sheet is kept and restored at the end, so later steps see it
// unchanged.
void run() {
    Resources::init();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    const QString savedSheet = qApp->styleSheet();
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));

    // Clearing first makes ids 1 to 4 the only entries the panels list.
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    list.clear();
    ColorManager colors;
    const char* names[] = {"Organizer (presenting)", "Ann", "Bo", "Chen"};
    // Only id 1 is presenter and organizer. Id 4 (Chen) is the one entry without URL push. The
    // audio status is 1 for the organizer and 2 for everyone else. Colours come from the same
    // ColorManager the host hands out below, so rows and chat agree.
    for (int i = 0; i < 4; ++i) {
        auto entry = QSharedPointer<ParticipantInfo>::create(i + 1, QString::fromLatin1(names[i]));
        entry->presenter = i == 0;
        entry->organizer = i == 0;
        entry->canUrlPush = i != 3;
        entry->color = colors.assignColor(entry->id);
        entry->audioStatus = i == 0 ? 1 : 2;
        list.addParticipant(entry);
    }
    SessionSettings settings;
    settings.getUserFeatures()->setStatusSignalsEnabled(true);
    settings.getUserFeatures()->setURLPushEnabled(true);
    SessionPanelsHost host;
    // Own id 1 makes the organizer's row the user's own, which is the row the menu is opened for.
    host.ownId = [] { return 1; };
    host.sessionSettings = [&settings] { return &settings; };
    host.isPresenterRole = [] { return true; };
    host.isOrganizer = [] { return true; };
    host.applicationState = [] { return 1; };
    host.colorManager = [&colors] { return &colors; };
    host.participantColor = [&colors](int id) { return colors.getParticipantColor(id); };
    SessionPanelsHost::install(host);

    // The menu beside the organizer's own row, drawn to the right of the panel.
    {
        QWidget window;
        auto* information = new SessionInformationWidget({}, &window);
        information->setSessionID(QStringLiteral("123456789"));
        information->updateParticipantList();
        // This finds the row for id 1, makes it current and updates the menu for it before the
        // menu is taken.
        QTreeWidgetItem* own = information->itemToRenameFound(1);
        information->participantsView()->setCurrentItem(own);
        information->updateMenuItem(own);
        QMenu* menu = information->participantMenu();
        menu->adjustSize();
        // The window is wide enough for the panel, a 10 pixel gap, the menu and 10 more pixels.
        // Its height is the taller of the panel and the menu plus 20.
        window.setFixedSize(information->width() + menu->width() + 20,
                            std::max(information->height(), menu->height() + 20));
        window.show();
        information->show();
        menu->show();
        runEventsFor(200);
        QPixmap shot = window.grab();
        QPainter painter(&shot);
        const QRect cell = information->participantsView()->visualItemRect(own);
        const QPoint row =
            information->participantsView()->viewport()->mapTo(&window, cell.topRight());
        // The menu's top follows the row but stays between 1 and the shot height minus the menu
        // height minus 1. For example, with a shot height of 400, a menu height of 150 and the row
        // at y 300, min(300, 249) gives 249.
        const int top = std::max(1, std::min(row.y(), shot.height() - menu->height() - 1));
        painter.drawPixmap(information->width() + 10, top, menu->grab());
        painter.setPen(Qt::darkGray);
        // The grey line runs from the middle of the row's right edge to 5 pixels below the menu's
        // top.
        painter.drawLine(row + QPoint(2, cell.height() / 2),
                         QPoint(information->width() + 10, top + 5));
        // The painter is ended before the shot is saved, so every drawing is in the picture.
        painter.end();
        menu->hide();
        save(shot, "/tmp/pandello-participant-menu.png");
    }

    {
        PushUrlDialog push(nullptr);
        push.initialize(1);
        // The address field is found by its object name m_leditUrl.
        push.findChild<QLineEdit*>(QStringLiteral("m_leditUrl"))
            ->setText(QStringLiteral("www.pandello.example/agenda"));
        push.show();
        runEventsFor(200);
        drivershell::save(push, "/tmp/pandello-url-push.png");
    }
    const struct {
        const char* address;
        const char* path;
    } pushed[] = {
        {"https://www.pandello.example/agenda?day=2", "/tmp/pandello-url-push-open.png"},
        {"file:///etc/<b>passwd</b>", "/tmp/pandello-url-push-open-refused.png"},
    };
    for (const auto& p : pushed) {
        // Each question is a top-level dialog without a parent, shown and saved for one address
        // and then closed.
        auto* question = new UrlPushOpenDialog();
        question->setUrl(QString::fromLatin1(p.address));
        question->show();
        runEventsFor(200);
        drivershell::save(*question, p.path);
        question->close();
    }

    {
        // One keyboard widget serves all three pictures. Only the remote platform letter changes
        // between them, with a 150 wait after each change.
        RemoteKeyboardWidget keyboard(nullptr, nullptr);
        keyboard.show();
        const struct {
            const char* platform;
            const char* path;
        } platforms[] = {{"w", "/tmp/pandello-remote-keyboard-w.png"},
                         {"m", "/tmp/pandello-remote-keyboard-m.png"},
                         {"l", "/tmp/pandello-remote-keyboard-l.png"}};
        for (const auto& p : platforms) {
            keyboard.setRemotePlatform(QLatin1String(p.platform));
            runEventsFor(150);
            drivershell::save(keyboard, p.path);
        }
    }

    // The invitation menu and the join-instructions popup, as their (hidden) buttons would show
    // them.
    {
        // The window sits at 300, 300 and the menu pops up at 320, 320 on screen, just inside it.
        QWidget window;
        auto* information = new SessionInformationWidget({}, &window);
        window.move(300, 300);
        window.resize(information->size());
        window.show();
        information->show();
        QMenu* menu = information->invitationMenu();
        menu->popup(QPoint(320, 320));
        runEventsFor(200);
        drivershell::save(*menu, "/tmp/pandello-invitation-menu.png");
        menu->hide();
        // onBtnInfo opens the join-instructions dialog that infoDialog returns. It is saved and
        // then hidden.
        information->onBtnInfo();
        runEventsFor(200);
        drivershell::save(*information->infoDialog(), "/tmp/pandello-join-instructions.png");
        information->infoDialog()->hide();
    }

    // The participant list is emptied and the host removed, so steps run after this one start
    // without these participants or callbacks.
    list.clear();
    SessionPanelsHost::install({});
    qApp->setStyleSheet(savedSheet);
}

// The step is registered as "93-participant-actions".
DriverStep step("93-participant-actions", run);

} // namespace
