// Renders the session's participants as the controller keeps them: the participant rows in the
// colours the organizer handed out (one changed by its owner's request), the presenter choice and
// the chat's recipients after a rename, to /tmp/pandello-session-participants.png.
#include "app/participantmessages.h"
#include "model/participantsmanager.h"
#include "presenter/colormanager.h"
#include "tests/support/eventloop.h"
#include "tools/driver/driverstep.h"
#include "ui/session/chatwidget.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/session/sessioninformationwidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QWidget>

#include <cstdio>

namespace {

void run() {
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    list.clear();
    ColorManager colors;
    const QStringList names = {QStringLiteral("Organizer (presenting)"), QStringLiteral("Ann"),
                               QStringLiteral("Bo"), QStringLiteral("Chen"),
                               QStringLiteral("Dara")};
    for (int i = 0; i < names.size(); ++i) {
        auto entry = QSharedPointer<ParticipantInfo>::create(i + 1, names[i]);
        entry->presenter = i == 0;
        entry->organizer = i == 0;
        entry->color = colors.assignColor(entry->id);
        entry->canChat = true;
        list.addParticipant(entry);
    }
    // Bo asked for a colour of its own, as a colour request carries it.
    int id = 0;
    QColor asked;
    const QByteArray request = ParticipantMessages::colorPayload(3, QColor(0x8E, 0x24, 0xAA));
    ParticipantMessages::readColor(reinterpret_cast<const unsigned char*>(request.constData()),
                                   request.size(), id, asked);
    colors.setParticipantColor(id, asked);
    list.getParticipantById(id)->color = asked;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Participants"));
    auto* layout = new QHBoxLayout(&window);
    auto* information = new SessionInformationWidget(&window);
    SessionPanelsHost host;
    host.ownId = [] { return 1; };
    host.participantColor = [&colors](int participant) { return colors.getParticipantColor(participant); };
    SessionPanelsHost::install(host);
    auto* chat = new ChatWidget(nullptr, &window);
    for (IPanelWidget* widget : {static_cast<IPanelWidget*>(information),
                                 static_cast<IPanelWidget*>(chat)}) {
        widget->setMinimumWidth(260);
        widget->setCurrentHeight(200);
        widget->show();
        layout->addWidget(widget);
    }
    information->refreshParticipantsList();
    information->updateSwitchPresenterName();
    chat->updateParticipantList();
    // Dara renamed itself; its entry in the chat follows.
    list.setNameById(5, QStringLiteral("Dara, on the train; muted"));
    chat->renameParticipant(5, QStringLiteral("Dara, on the train; muted"));
    information->refreshParticipantsList();
    chat->recipients()->setCurrentIndex(chat->recipients()->findData(5));
    window.resize(700, 220);
    window.show();
    runEventsFor(200);
    const char* path = "/tmp/pandello-session-participants.png";
    const bool saved = window.grab().save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
    list.clear();
    SessionPanelsHost::install({});
}

DriverStep step("92-session-participants", run);

} // namespace
