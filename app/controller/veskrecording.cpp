// Recording the session: where the file goes, starting and stopping the recorder, and the notices
// that tell the other participants (and each newcomer) that the session is being recorded.
#include "app/controller/vesk.h"
#include "model/participantsmanager.h"
#include "runtime/log.h"
#include "session/sessioncommands.h"

namespace {
const QString kSavedRecordingLocation = QStringLiteral("SAVED_REC_LOCATION");
} // namespace

bool Vesk::isRecording() {
    const int state = sessionRecorder.getState();
    return state == SessionRecorder::Started || state == SessionRecorder::Recording ||
           state == SessionRecorder::Resumed;
}

void Vesk::startRecorder(const QString& folder) {
    // Whatever the outcome (started, refused, chooser cancelled), the tray's entry shows it.
    struct TrayFollows {
        TrayManager& tray;
        ~TrayFollows() { tray.updateRecordingState(); }
    } follows{trayManager};
    if (!folder.isEmpty()) {
        sessionRecorder.setFolder(folder);
    } else if (sessionRecorder.getFolder().isEmpty()) {
        QString chosen = getDefaultRecorderFolder();
        getNewRecorderFolder(chosen);
        if (chosen.isEmpty())
            return;
        sessionRecorder.setFolder(chosen);
    }
    // Told only once the file exists: a recorder that refuses its folder has recorded nothing,
    // and the others would otherwise see a recording notice for it.
    if (!sessionRecorder.start()) {
        logWarning(QStringLiteral("Vesk::startRecorder: the recorder did not start in %1")
                       .arg(sessionRecorder.getFolder()));
        return;
    }
    sendRecordingStartedNotificationToAll();
}

void Vesk::stopRecorder() {
    recordingAnnounced = false;
    sessionRecorder.stop(false);
    trayManager.updateRecordingState();
}

void Vesk::doRecording() {
    if (isRecording()) {
        stopRecorder();
        return;
    }
    startRecorder(configurationManager.getAppSettingString(kSavedRecordingLocation, QString(),
                                                           QString()));
}

void Vesk::toggleRecordingFromTray() {
    if (isRecording()) {
        stopRecorder();
        return;
    }
    const QString folder = configurationManager.getRecorderFolder();
    if (folder.isEmpty()) {
        // An empty folder would open the chooser, which this entry never does.
        logWarning("Vesk::toggleRecordingFromTray: no recorder folder configured");
        trayManager.updateRecordingState();
        return;
    }
    startRecorder(folder);
}

void Vesk::sendRecordingStartedNotificationToAll() {
    const int own = sessionCommunicator.partyId;
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    const int count = list.getParticipantsCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ParticipantInfo> participant = list.getParticipant(i);
        if (participant && participant->id != own)
            sendModuleMessage(MM_RECORDING_STARTED, participant->id, nullptr, 0);
    }
    recordingAnnounced = true;
}

void Vesk::notifyNewcomerThatRecordingIsInProgress(int id) {
    sendModuleMessage(MM_RECORDING_IN_PROGRESS, id, nullptr, 0);
}

void Vesk::onRecordingStartedNotification(int senderId, const unsigned char*, int) {
    // The list's names belong to the GUI thread: the sender is looked up there.
    QMetaObject::invokeMethod(
        this,
        [this, senderId] {
            const QSharedPointer<ParticipantInfo> sender =
                ParticipantsManager::participantsManager.getParticipantById(senderId);
            if (!sender) {
                logDebug(QStringLiteral("Vesk::onRecordingStartedNotification: unknown sender %1")
                             .arg(senderId));
                return;
            }
            QString text = tr("<participant name> is recording the session");
            text.replace(QStringLiteral("<participant name>"), sender->name);
            trayManager.showNotificator(text);
        },
        Qt::AutoConnection);
}

void Vesk::onRecordingInProgressNotification(int, const unsigned char*, int) {
    // Arrives on a network thread: translated when shown, on the GUI thread.
    trayManager.showNotificator([] { return tr("This session is being recorded"); });
}
