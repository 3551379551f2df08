// Participants coming, going and changing roles, on the GUI thread: the list every view reads is
// kept here from the server's notices, and the organizer tells each newcomer what it has to know.
#include "app/sessionevents/participantmessages.h"
#include "app/controller/vesk.h"
#include "model/participantsmanager.h"
#include "runtime/log.h"
#include "runtime/xmlitem.h"
#include "session/sessioncommands.h"
#include "ui/shell/mainwindow.h"

namespace {

ParticipantsManager& participantList() {
    return ParticipantsManager::participantsManager;
}

void notifyListChanged() {
    if (MainWindow::exists())
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
}

} // namespace

void Vesk::onPartyJoined(QSharedPointer<ParticipantInfo> record, bool flag) {
    logInfo(QStringLiteral("Vesk::onPartyJoined: %1 %2").arg(record->id).arg(record->name));
    ParticipantsManager& list = participantList();
    record->organizer = flag;
    const QSharedPointer<ParticipantInfo> present = list.getParticipantById(record->id);
    const bool isNew = !present;
    QSharedPointer<ParticipantInfo> entry = present;
    if (present) {
        // A participant coming back keeps what the session knew of it.
        record->presenter = present->presenter;
        record->organizer = present->organizer || flag;
        record->emotionStatus = present->emotionStatus;
        record->remoteControlStatus = present->remoteControlStatus;
        record->color = present->color;
        record->audioStatus = present->audioStatus;
        record->rejoined = true;
        *present = *record;
    } else {
        entry = QSharedPointer<ParticipantInfo>::create(*record);
        if (!entry->color.isValid())
            entry->color = colorManager.assignColor(entry->id);
        list.addParticipant(entry);
    }
    entry->connected = true;
    sessionCommunicator.setProperty("participantsCount", list.getParticipantsCount());
    const int own = sessionCommunicator.partyId.load();
    if (entry->id != own)
        hideConnectionSplash();
    if (sessionCommunicator.organizer.load() && entry->id != own)
        onViewerJoined(entry, isNew);
    notifyListChanged();
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::onViewerJoined(QSharedPointer<ParticipantInfo> newcomer, bool isNew) {
    const int id = newcomer->id;
    const int own = sessionCommunicator.partyId.load();
    ParticipantsManager& list = participantList();
    const QColor colour = colorManager.assignColor(id);
    newcomer->color = colour;
    sendParticipantColorToAll(id, colour, true);
    for (int i = 0, n = list.getParticipantsCount(); i < n; ++i) {
        const QSharedPointer<ParticipantInfo> other = list.getParticipant(i);
        if (other && other->id != id)
            sendParticipantColor(id, other->id, colorManager.getParticipantColor(other->id));
    }
    const QSharedPointer<ParticipantInfo> self = list.getParticipantById(own);
    sendEmotionStatusToSelectedParticipant(id, own, self ? self->emotionStatus : 0, false);
    sendAudioStatusToSelectedParticipant(id, own, self ? self->audioStatus : 0, false);
    sendRenameToSelectedParticipant(id, own, getCurrentScreenName(), false);
    if (const QSharedPointer<ParticipantInfo> holder = list.getParticipantRemoteControl())
        sendRemoteStatusToSelectedParticipant(id, holder->id, true);
    XMLItem settings;
    {
        std::lock_guard<std::mutex> hold(sessionSettingsMutex);
        settings = sessionSettings.asXmlItem();
    }
    newcomer->sessionSettingsConfirmed = false;
    sendModuleMessage(MM_SESSION_SETTINGS, id, settings);
    startSessionSettingsTimer(settingsFirstIntervalMs);
    if (recordingAnnounced.load() && isNew)
        notifyNewcomerThatRecordingIsInProgress(id);
    if (isNew)
        sendCompanyLogo(id);
}

void Vesk::onPartyLeft(QSharedPointer<ParticipantInfo> record, bool) {
    logInfo(QStringLiteral("Vesk::onPartyLeft: %1 %2").arg(record->id).arg(record->name));
    ParticipantsManager& list = participantList();
    bool presenterLeft = false;
    bool holderLeft = false;
    if (const QSharedPointer<ParticipantInfo> entry = list.getParticipantById(record->id)) {
        presenterLeft = entry->presenter;
        holderLeft = entry->remoteControlStatus;
        entry->connected = false;
        list.removeParticipant(entry);
    }
    endRemoteControlOfGone(record->id, presenterLeft, holderLeft);
    cancelAllFileTransfers(record->id);
    // The one whose request this client accepted is gone before it started this client.
    if (becomingPresenterFor.load() == record->id && !presenting.load())
        giveUpBecomingPresenter("the asker left");
    // The one this client asked left before it answered: nobody will.
    if (participantList().presenterCandidate.id == record->id && !switchPresenterPending.load())
        onBecomePresenterRefused(0);
    // The next viewer is welcomed again.
    if (sessionCommunicator.organizer.load() && list.getParticipantsCount() <= 1)
        welcomeInfo.initialize();
    sessionCommunicator.setProperty("participantsCount", list.getParticipantsCount());
    notifyListChanged();
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::onPartyDisconnected(QSharedPointer<ParticipantInfo> record, bool) {
    logInfo(QStringLiteral("Vesk::onPartyDisconnected: %1 %2").arg(record->id).arg(record->name));
    if (const QSharedPointer<ParticipantInfo> entry = participantList().getParticipantById(record->id))
        entry->connected = false;
    notifyListChanged();
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::onPartyReconnected(QSharedPointer<ParticipantInfo> record, bool) {
    if (const QSharedPointer<ParticipantInfo> entry = participantList().getParticipantById(record->id))
        entry->connected = true;
    notifyListChanged();
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::onPresenterInfo(int id, bool flag) {
    ParticipantsManager& list = participantList();
    if (flag) {
        // The first presenter this program hears of is the one it found on arrival; any other
        // named after it is the role moving on.
        if (namedPresenter > 0 && id != namedPresenter)
            presenterMovedSinceArrival = true;
        namedPresenter = id;
        for (int i = 0, n = list.getParticipantsCount(); i < n; ++i)
            if (const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i))
                entry->presenter = entry->id == id;
        // Control is of the presenter's screen, and the viewer side has let go of its own hold
        // on this notice already: nobody holds control of a new presenter's screen until she
        // gives it. The one grant that stands is what this program gave as it took the role,
        // which every other program hears of after this notice.
        const int granted =
            presenting.load() ? providerCommunicator.controlChannel().getRemoteControlParticipant()
                              : 0;
        const QSharedPointer<ParticipantInfo> self =
            list.getParticipantById(sessionCommunicator.partyId.load());
        const bool heldHere = self && self->remoteControlStatus && self->id != granted;
        const int holder = remoteControlHolder();
        if (holder != 0 && holder != granted) {
            if (heldHere)
                endViewerRemoteControl();
            setRemoteControlHolder(granted);
        }
    }
    if (waitingForPresenter.load())
        stopWaitingPresenter();
    notifyListChanged();
    trayManager.setAppropriateIconAndTooltip(true);
    // A viewer's window names whoever presents now.
    setViewerWindowTitle();
    setViewerWindowVistaPauseText();
}

void Vesk::onOrganizerInfo(int id, bool flag) {
    ParticipantsManager& list = participantList();
    if (flag)
        for (int i = 0, n = list.getParticipantsCount(); i < n; ++i)
            if (const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i))
                entry->organizer = entry->id == id;
    notifyListChanged();
}

void Vesk::onBecomeOrganizer(quint64, quint64) {
    const int own = sessionCommunicator.partyId.load();
    ParticipantsManager& list = participantList();
    for (int i = 0, n = list.getParticipantsCount(); i < n; ++i)
        if (const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i))
            entry->organizer = entry->id == own;
    // The new organizer hands out the colours from now on.
    for (int i = 0, n = list.getParticipantsCount(); i < n; ++i)
        if (const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i)) {
            entry->color = colorManager.assignColor(entry->id);
            sendParticipantColorToAll(entry->id, entry->color, true);
        }
    notifyListChanged();
    trayManager.customizeMenu();
    trayManager.setAppropriateIconAndTooltip(true);
}
