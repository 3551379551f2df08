// The controller's share of the participants list: the own entry, colours, statuses and names,
// sent one participant at a time and applied when they come from whom they concern.
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"

#include <QMenu>

#include "app/sessionevents/participantmessages.h"
#include "model/participantsmanager.h"
#include "presenter/viewerclicksthread.h"
#include "runtime/log.h"
#include "session/sessioncommands.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/session/panels/chatwidget.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"
#include "whiteboard/ui/highlighttoolbar.h"

#include <QMetaObject>

#include <cstdint>
#include <limits>

namespace {

// Every function in this file reads and writes this one static list, so a change made through any
// of them is seen by the others and by the views that get notified.
ParticipantsManager& participants() {
    return ParticipantsManager::participantsManager;
}

// Nothing happens while no chat panel exists; otherwise the chat rebuilds its participant list, so
// a changed colour or entry shows among its recipients.
void rebuildChatRecipients() {
    if (const QSharedPointer<Panel> chat = veskpanels::panelOf(Panel::PanelID::Chat))
        chat->onUpdateParticipantList();
}

// Clamps a 64-bit event length to what an int parser accepts: 12 stays 12, while 5000000000
// becomes 2147483647 instead of wrapping to a wrong or negative size.
int cappedLength(quint64 length) {
    return length > quint64(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                             : int(length);
}

} // namespace

// Hands the array's bytes and size to sendModuleMessage unchanged, so every sender below can build
// its payload as a QByteArray.
void Vesk::sendModule(unsigned char code, int recipient, const QByteArray& bytes) {
    sendModuleMessage(code, recipient, reinterpret_cast<const unsigned char*>(bytes.constData()),
                      bytes.size());
}

// Ensures this client's own entry is in the list. An existing entry only gets its presenter and
// organizer flags refreshed and keeps its name and colour. A missing one is created from the
// current screen name with a newly assigned colour, which the chat also takes as its own colour.
void Vesk::createAndSetUserInfo() {
    const int ownId = sessionCommunicator.partyId.load();
    const bool ownOrganizer = sessionCommunicator.organizer.load();
    ParticipantsManager& list = participants();
    bool listed = false;
    const int count = list.getParticipantsCount();
    // The loop stops at the first entry with the own id, so only that entry is updated.
    for (int i = 0; i < count && !listed; ++i) {
        const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i);
        if (entry && entry->id == ownId) {
            entry->presenter = presenting.load();
            entry->organizer = ownOrganizer;
            listed = true;
        }
    }
    // Only a newly created entry gets a colour here; a present one keeps whatever colour it
    // already has.
    if (!listed) {
        auto own = QSharedPointer<ParticipantInfo>::create(ownId, getCurrentScreenName());
        own->presenter = presenting.load();
        own->organizer = ownOrganizer;
        own->color = colorManager.assignColor(ownId);
        list.addParticipant(own);
        if (auto* chat = veskpanels::widgetOf<ChatWidget>(Panel::PanelID::Chat))
            chat->updateChatColor(own->color);
    }
    // Views are only told of the change while the main window exists.
    if (MainWindow::exists())
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
}

// Sends participant id's colour to each listed participant except organizers and this client.
// Example: list {1 (organizer, self), 2, 3}, id 2, includeSubject false, so only 3 receives it;
// with includeSubject true, 2 and 3 do.
void Vesk::sendParticipantColorToAll(int id, const QColor& color, bool includeSubject) {
    const int ownId = sessionCommunicator.partyId.load();
    ParticipantsManager& list = participants();
    const int count = list.getParticipantsCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i);
        // The organizer (this participant) holds the colours already.
        if (!entry || entry->organizer || entry->id == ownId)
            continue;
        if (entry->id == id && !includeSubject)
            continue;
        // One message per recipient, each carrying the same id and colour.
        sendParticipantColor(entry->id, id, color);
    }
}

void Vesk::sendParticipantColor(int recipient, int id, const QColor& color) {
    sendModule(MM_PARTICIPANT_COLOR, recipient, ParticipantMessages::colorPayload(id, color));
}

// Only the organizer answers; for anyone else this does nothing. The receiver gets one message per
// listed entry, its own entry and the organizer's included, with the colour from colorManager
// rather than the entry's field.
void Vesk::onResendColourSettings(int receiverId) {
    if (!sessionCommunicator.organizer.load())
        return;
    ParticipantsManager& list = participants();
    const int count = list.getParticipantsCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i);
        if (entry)
            sendParticipantColor(receiverId, entry->id, colorManager.getParticipantColor(entry->id));
    }
}

// The chat's recipients are rebuilt before the colour is sent on, and the chat's own colour
// changes only when id is this client.
void Vesk::updateParticipantColor(const QColor& color, int id) {
    const int ownId = sessionCommunicator.partyId.load();
    rebuildChatRecipients();
    if (id == ownId)
        if (auto* chat = veskpanels::widgetOf<ChatWidget>(Panel::PanelID::Chat))
            chat->updateChatColor(color);
    // The organizer sends the colour to everyone, the subject included, since it decides colours
    // itself; everyone else only sends a request.
    if (sessionCommunicator.organizer.load())
        sendParticipantColorToAll(id, color, true);
    else
        // Anybody else may only ask for its own colour.
        sendColorToOrganizer(color);
}

// The payload always carries this client's own id, which is what onNewParticipantColorSend
// requires before it passes the request on.
void Vesk::sendColorToOrganizer(const QColor& color) {
    sendModule(MM_NEW_PARTICIPANT_COLOR, sessionCommunicator.organizerId.load(),
               ParticipantMessages::colorPayload(sessionCommunicator.partyId.load(), color));
}

QColor Vesk::getNewViewerDefaultColor(int id) {
    return colorManager.getParticipantColor(id);
}

// The event's first value holds a pointer to the copied bytes and its second the length, which is
// capped before parsing.
void Vesk::onNewParticipantColor(quint64 payload, quint64 length) {
    // The copy belongs to the event that carried it.
    const auto* data = reinterpret_cast<const unsigned char*>(uintptr_t(payload));
    int id = 0;
    QColor color;
    // An unreadable payload leaves no trace beyond the log line; no list entry or colour changes.
    if (!ParticipantMessages::readColor(data, cappedLength(length), id, color)) {
        logError(QStringLiteral("Vesk::onNewParticipantColor: dropped a colour request of %1 bytes")
                     .arg(length));
        return;
    }
    // A request that reaches a client no longer organizer is refused here, on the GUI thread, even
    // though the session thread let it through.
    if (!sessionCommunicator.organizer.load()) {
        logError(QStringLiteral("Vesk::onNewParticipantColor: not the organizer, request of "
                                "participant %1 dropped")
                     .arg(id));
        return;
    }
    // The colour manager is updated even when no list entry exists for id, so a later resend still
    // carries the colour.
    if (const QSharedPointer<ParticipantInfo> entry = participants().getParticipantById(id))
        entry->color = color;
    colorManager.setParticipantColor(id, color);
    if (auto* information =
            veskpanels::widgetOf<SessionInformationWidget>(Panel::PanelID::SessionInformation))
        information->updateParticipantColor(id, color);
    rebuildChatRecipients();
    // The asker is left out, because it sent this colour itself.
    sendParticipantColorToAll(id, color, false);
}

// The status is sent as text built by ParticipantMessages; change is passed through to the
// recipient unchanged.
void Vesk::sendEmotionStatusToSelectedParticipant(int recipient, int id, int status, bool change) {
    sendModule(MM_EMOTION_STATUS_SEND, recipient,
               ParticipantMessages::statusText(id, status, change));
}

void Vesk::sendAudioStatusToSelectedParticipant(int recipient, int id, int status, bool change) {
    sendModule(MM_AUDIO_STATUS_SEND, recipient, ParticipantMessages::statusText(id, status, change));
}

void Vesk::sendRenameToSelectedParticipant(int recipient, int id, QString name, bool change) {
    sendModule(MM_PARTICIPANT_RENAMED, recipient, ParticipantMessages::renameText(id, change, name));
    // Only while presenting is the pointer worker told of the new name, and only if the control
    // channel has one.
    if (presenting.load())
        if (const QSharedPointer<ViewerClicksThread> pointers =
                providerCommunicator.controlChannel().pointerWorker())
            pointers->onViewerNameChanged(id, name);
}

void Vesk::sendRemoteStatusToSelectedParticipant(int recipient, int id, bool start) {
    sendModule(MM_REMOTE_CONTROL_SET_ICON, recipient,
               ParticipantMessages::remoteStatusText(id, start));
}

namespace {

// A status applies to the participant that sent it, and nobody else.
bool statusTarget(const QString& text, int senderId, const char* what, int& id, int& status) {
    // Whatever parseStatus leaves in id is what the sender check below compares.
    ParticipantMessages::parseStatus(text, id, status);
    // Example: a status naming participant 5 that arrives from participant 7 is logged and
    // refused.
    if (id != senderId) {
        logError(QStringLiteral("Vesk::%1: status for participant %2 from participant %3 "
                                "dropped")
                     .arg(QLatin1String(what))
                     .arg(id)
                     .arg(senderId));
        return false;
    }
    // A status from a participant missing from the list is refused without a log line.
    return participants().getParticipantById(id) != nullptr;
}

} // namespace

// Returns false, and leaves the list untouched, when statusTarget refuses the text.
bool Vesk::updateEmotionStatusInParticipantsList(const QString& text, int senderId) {
    int id = 0;
    int status = 0;
    if (!statusTarget(text, senderId, "updateEmotionStatusInParticipantsList", id, status))
        return false;
    participants().setEmotionStatusById(id, status);
    return true;
}

bool Vesk::updateAudioStatusInParticipantsList(const QString& text, int senderId) {
    int id = 0;
    int status = 0;
    if (!statusTarget(text, senderId, "updateAudioStatusInParticipantsList", id, status))
        return false;
    participants().setAudioStatusById(id, status);
    return true;
}

// change is reset before parsing, so a caller sees false on every refusal that happens before
// parsing succeeds.
bool Vesk::applyParticipantRename(const QString& text, int senderId, bool& change) {
    int id = 0;
    QString name;
    change = false;
    if (!ParticipantMessages::parseRename(text, id, change, name)) {
        logError(QStringLiteral("Vesk::applyParticipantRename: malformed rename from participant "
                                "%1 dropped")
                     .arg(senderId));
        return false;
    }
    // Everybody renames itself; the organizer may rename anyone.
    if (id != senderId && senderId != sessionCommunicator.organizerId.load()) {
        logError(QStringLiteral("Vesk::applyParticipantRename: rename of participant %1 from "
                                "participant %2 dropped")
                     .arg(id)
                     .arg(senderId));
        return false;
    }
    const QSharedPointer<ParticipantInfo> entry = participants().getParticipantById(id);
    if (!entry)
        return false;
    // The old name is copied before setNameById, because the file transfer list is renamed by
    // matching the old name.
    const QString oldName = entry->name;
    participants().setNameById(id, name);
    renameInChatParticipantsList(id, name);
    renameInFileTransferParticipantsList(oldName, name);
    renameInWhiteboardParticipantsList(entry);
    if (auto* information =
            veskpanels::widgetOf<SessionInformationWidget>(Panel::PanelID::SessionInformation)) {
        information->displayRenamedParticipantName(id, name);
        // The renamed participant may be the one holding remote control, so the displayed holder
        // name is refreshed from the list.
        if (information->isRemoteControlActive())
            if (const QSharedPointer<ParticipantInfo> holder =
                    participants().getParticipantRemoteControl())
                information->setRemoteControlName(holder->name);
    }
    // Only a rename of this client changes its own screen name.
    if (id == sessionCommunicator.partyId.load())
        renameDisplayName(getCurrentScreenName(), name);
    return true;
}

void Vesk::renameInChatParticipantsList(int id, QString name) {
    if (auto* chat = veskpanels::widgetOf<ChatWidget>(Panel::PanelID::Chat))
        chat->renameParticipant(id, name);
}

void Vesk::renameInWhiteboardParticipantsList(QSharedPointer<ParticipantInfo> participant) {
    if (auto* toolbar = veskpanels::widgetOf<HighlightToolbar>(Panel::PanelID::Whiteboard))
        toolbar->renameParticipant(std::move(participant));
}

// Renames only while the current screen name still equals oldName; the check and the assignment
// share one lock so the comparison and the change cannot be split by another writer. Example:
// oldName "A" with the stored name "B" changes nothing.
void Vesk::renameDisplayName(QString oldName, QString newName) {
    {
        std::lock_guard<std::mutex> hold(sessionTextMutex);
        if (sessionScreenName != oldName)
            return;
        sessionScreenName = newName;
    }
    // The communicators are updated after the lock is released.
    sessionCommunicator.screenName = newName;
    // The viewer communicator takes the name only while viewing.
    if (viewing.load())
        viewerCommunicator.setScreenName(newName);
}

// The session information list and the tray's switch-presenter menu are emptied first, so no entry
// of the ended session stays selectable there.
void Vesk::onClearParticipantsList() {
    if (auto* information =
            veskpanels::widgetOf<SessionInformationWidget>(Panel::PanelID::SessionInformation))
        information->clearParticipantsList();
    if (QMenu* menu = trayManager.switchPresenterMenu())
        menu->clear();
    // The session's list is empty by now: the views that name participants (the chat's
    // recipients among them) must not go on naming those of the session that ended.
    if (MainWindow::exists())
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
}
