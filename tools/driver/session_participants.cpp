// The session information panel as the two sides see it, written to PNGs under /tmp: the
// presenter's (id, password, countdown, five participants with moods, audio states and the
// remote-control mark, the presenter combo's pop-up list open in a second picture) and a
// viewer's (only the session id row). The chat's recipients after a rename complete the first
// picture, as the controller keeps the names in step.
#include "app/application/application.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "config/viewerfeatures.h"
#include "model/participantsmanager.h"
#include "presenter/colormanager.h"
#include "resources/resources.h"
#include "tests/support/eventloop.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "ui/session/panels/chatwidget.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/qcustomcombobox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

void report(bool saved, const char* path) {
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

struct Person {
    const char* name;
    int mood;
    int audio;
    bool controls;
};

void run() {
    Resources::init();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    const QString savedSheet = qApp->styleSheet();
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));

    ParticipantsManager& list = ParticipantsManager::participantsManager;
    list.clear();
    ColorManager colors;
    const Person people[] = {{"Organizer (presenting)", 0, 3, false},
                             {"Ann", 1, 1, false},
                             {"Bo", 7, 2, true},
                             {"Chen", 3, 4, false},
                             {"Dara", 9, 0, false}};
    for (int i = 0; i < 5; ++i) {
        auto entry = QSharedPointer<ParticipantInfo>::create(i + 1, QString::fromUtf8(people[i].name));
        entry->presenter = i == 0;
        entry->organizer = i == 0;
        entry->canPresenter = true;
        entry->canRemoteControl = true;
        entry->canChat = true;
        entry->color = colors.assignColor(entry->id);
        entry->emotionStatus = people[i].mood;
        entry->audioStatus = people[i].audio;
        entry->remoteControlStatus = people[i].controls;
        list.addParticipant(entry);
    }

    SessionSettings settings;
    settings.getUserFeatures()->setSwitchPresenterEnabled(true);
    settings.getUserFeatures()->setRemoteControlEnabled(true);
    settings.getViewerFeatures()->setParticipantListIsAllowed(true);
    bool presenter = true;
    // The tray's "Switch Presenter" menu as the tray fills it for this list.
    QMenu trayMenu;
    for (int i = 1; i < 5; ++i) {
        QAction* action = trayMenu.addAction(list.getParticipant(i)->name);
        action->setData(list.getParticipant(i)->id);
    }
    SessionPanelsHost host;
    host.ownId = [&presenter] { return presenter ? 1 : 3; };
    host.sessionSettings = [&settings] { return &settings; };
    host.isPresenterRole = [&presenter] { return presenter; };
    host.isViewerRole = [&presenter] { return !presenter; };
    host.isOrganizer = [&presenter] { return presenter; };
    host.applicationState = [&presenter] { return presenter ? 1 : 2; };
    host.colorManager = [&colors] { return &colors; };
    host.participantColor = [&colors](int id) { return colors.getParticipantColor(id); };
    host.partnerBaseAddress = [] { return QStringLiteral("http://www.pandello.example/join"); };
    host.switchPresenterMenu = [&trayMenu] {
        auto* menu = new QMenu;
        menu->addActions(trayMenu.actions());
        return menu;
    };
    SessionPanelsHost::install(host);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Participant List"));
    auto* layout = new QHBoxLayout(&window);
    auto* information = new SessionInformationWidget({}, &window);
    // The window takes the panels' own fixed sizes, so neither is cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* chat = new ChatWidget(nullptr, &window);
    chat->setCurrentHeight(300);
    layout->addWidget(information, 0, Qt::AlignTop);
    layout->addWidget(chat, 0, Qt::AlignTop);
    information->show();
    chat->show();
    information->setSessionID(QStringLiteral("123456789"));
    information->setSessionPassword(QStringLiteral("tulip-42"));
    information->updateParticipantList();
    // The tray's once-a-second check, 299 seconds before the session expires.
    information->onCheckExpiredTime(299);
    chat->updateParticipantList();
    // Dara renamed itself; the list and the chat follow.
    list.setNameById(5, QStringLiteral("Dara, on the train"));
    information->displayRenamedParticipantName(5, QStringLiteral("Dara, on the train"));
    chat->renameParticipant(5, QStringLiteral("Dara, on the train"));
    trayMenu.actions().last()->setText(QStringLiteral("Dara, on the train"));
    window.show();
    window.adjustSize();
    runEventsFor(300);
    drivershell::save(window, "/tmp/pandello-session-participants.png");

    // The presenter combo pressed: its pop-up lists the tray's candidates.
    information->onComboSwitchPresenterClicked();
    information->presenterCombo()->showPopup();
    runEventsFor(300);
    {
        QPixmap shot = window.grab();
        QListWidget* popup = information->presenterCombo()->listWidget();
        if (popup && popup->isVisible()) {
            QPainter painter(&shot);
            painter.drawPixmap(information->presenterCombo()->mapTo(&window,
                                   QPoint(0, information->presenterCombo()->height())),
                               popup->window()->grab());
        }
        report(shot.save(QStringLiteral("/tmp/pandello-session-participants-combo.png")),
               "/tmp/pandello-session-participants-combo.png");
    }
    information->presenterCombo()->hidePopup();

    // A viewer of the same session: the id row only, no countdown.
    presenter = false;
    information->setSessionPassword(QStringLiteral("tulip-42"));
    information->updateParticipantList();
    information->onCheckExpiredTime(120);
    runEventsFor(300);
    drivershell::save(*information, "/tmp/pandello-session-participants-viewer.png");

    list.clear();
    SessionPanelsHost::install({});
    qApp->setStyleSheet(savedSheet);
}

DriverStep step("92-session-participants", run);

} // namespace
