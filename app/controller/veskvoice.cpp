// The voice conference's side of the controller: the voice client's set-up, the wiring of the
// voice and session information panels, leaving and ending the voice conference under the voice
// lock, the voice credentials, and the audio command, query and response messages.
#include "app/sessionevents/participantmessages.h"
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "model/participantsmanager.h"
#include "net/proxy/applicationthread.h"
#include "runtime/log.h"
#include "session/sessioncommands.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "voice/audioclient.h"
#include "voice/ui/audiosessionpanel.h"

#include <QDialog>
#include <QMetaObject>
#include <QStringList>
#include <QThread>

using tools::ts3sdk::AUDIOClient;

namespace {

constexpr auto kUnique = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);

// The ";"-separated decimal fields of a received text, read within its payload; false when a
// field the caller needs is missing or no number.
bool readFields(const unsigned char* data, int length, int needed, QList<int>& fields) {
    const QStringList parts =
        ParticipantMessages::readUtf16Text(data, length).split(QLatin1Char(';'));
    fields.clear();
    if (parts.size() < needed)
        return false;
    for (int i = 0; i < needed; ++i) {
        bool ok = false;
        fields.append(parts[i].trimmed().toInt(&ok));
        if (!ok)
            return false;
    }
    return true;
}

QByteArray fieldsText(std::initializer_list<int> fields) {
    QStringList parts;
    for (int field : fields)
        parts.append(QString::number(field));
    return ParticipantMessages::utf16Text(parts.join(QLatin1Char(';')));
}

} // namespace

bool Vesk::initializeAudioClientLib() {
    AUDIOClient* client = AUDIOClient::Instance();
    if (!client) {
        logError("Vesk::initializeAudioClientLib: libAudio Instance returned 0, possible memmory "
                 "allocation failure!");
        return false;
    }
    using Keys = ConfigurationManager::ApplicationSettings;
    const QString stored = configurationManager.getAppSettingString(
        Keys::ITEM_AUDIO_CLIENT_IDENTITY, QString(), Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    bool ok = false;
    const QString identity =
        client->Initialise(stored, configurationManager.getAudioDir(), ok);
    if (!ok) {
        logError("Vesk::initializeAudioClientLib: libAudio Initialise returned false, audio "
                 "client library initialisation failure!");
        return false;
    }
    if (identity != stored)
        configurationManager.setAppSetting(Keys::ITEM_AUDIO_CLIENT_IDENTITY, identity,
                                           Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    if (client->getClientLibVersion().isEmpty()) {
        logError("Vesk::initializeAudioClientLib: libAudio getClientLibVersion returned invalid "
                 "library version");
        return true;
    }
    // The voice client emits from the library's threads: its states and events reach the GUI
    // thread queued, in order; the voice blocks are handled on the library's thread, which waits.
    using A = AUDIOClient;
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    const auto direct = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
    // The end is stamped on the library's thread and handled queued like the other states; wired
    // again, the old stamping connection goes first.
    disconnect(client, &A::ts3client_disconnected, this, nullptr);
    connect(
        client, &A::ts3client_disconnected, this,
        [this] {
            const unsigned started = audioConnectionsStarted.load();
            QMetaObject::invokeMethod(
                this,
                [this, started] {
                    if (started != audioConnectionsStarted.load()) {
                        logDebug("Vesk::onAudioServerDisconnected: the report of a replaced "
                                 "connection, dropped");
                        return;
                    }
                    onAUDIOServerDisconnected();
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(client, &A::ts3client_connecting, this, &Vesk::onAUDIOServerConnecting, queued);
    connect(client, &A::ts3client_connected, this, &Vesk::onAUDIOServerConnected, queued);
    connect(client, &A::ts3client_connection_establishing, this,
            &Vesk::onAUDIOServerConnectionEstablishing, queued);
    connect(client, &A::ts3client_connection_established, this,
            &Vesk::onAUDIOServerConnectionEstablished, queued);
    connect(client, qOverload<QString, QString>(&A::ts3client_onNewChannel_Event), this,
            &Vesk::onAUDIOClientNewChannelEvent, queued);
    connect(client, qOverload<QString, QString, QString>(&A::ts3client_onNewChannelCreated_Event), this,
            &Vesk::onAUDIOClientNewChannelCreatedEvent, queued);
    connect(client, qOverload<QString, QString>(&A::ts3client_onDelChannel_Event), this, &Vesk::onAUDIOClientDelChannelEvent,
            queued);
    connect(client, qOverload<QString, QString, QString>(&A::ts3client_onChannelMove_Event), this, &Vesk::onAUDIOClientChannelMoveEvent,
            queued);
    connect(client, qOverload<QString, QString, QString, bool>(&A::ts3client_onClientMove_Event), this, &Vesk::onAUDIOClientMoveEvent, queued);
    connect(client, qOverload<QString, QString, QString, QString, QString, bool>(&A::ts3client_onClientMoveMoved_Event), this, &Vesk::onAUDIOClientMoveMovedEvent,
            queued);
    connect(client, qOverload<QString, QString, QString, QString, QString, bool>(&A::ts3client_onClientKickFromChannel_Event), this,
            &Vesk::onAUDIOClientKickFromChannelEvent, queued);
    connect(client, qOverload<QString, QString, QString, QString, QString, bool>(&A::ts3client_onClientKickFromServer_Event), this,
            &Vesk::onAUDIOClientKickFromServerEvent, queued);
    connect(client, qOverload<QString, bool, int, bool>(&A::ts3client_onTalkStatusChange_Event), this,
            &Vesk::onAUDIOClientTalkStatusChangeEvent, queued);
    connect(client, qOverload<bool>(&A::ts3client_onUpdateChannel_Event), this,
            &Vesk::onAUDIOClientUpdateChannelEvent, queued);
    connect(client, qOverload<bool>(&A::ts3client_onUpdateChannelEdited_Event), this,
            &Vesk::onAUDIOClientUpdateChannelEditedEvent, queued);
    connect(client, qOverload<QString>(&A::ts3client_onServerStop_Event), this, &Vesk::onAUDIOClientServerStopEvent,
            queued);
    connect(client, &A::ts3client_onSoundDeviceListChanged_Signal, this,
            &Vesk::onAUDIOClientSoundDeviceListChangedEvent, queued);
    connect(client, &A::ts3client_onEditCapturedVoiceDataEvent_Signal, this,
            &Vesk::onAUDIOClientEditCapturedVoiceDataEvent, direct);
    connect(client, &A::ts3client_onEditMixedPlaybackVoiceDataEvent_Signal, this,
            &Vesk::onAUDIOClientEditMixedPlaybackVoiceDataEvent, direct);
    return true;
}

void Vesk::initializeAudioClientUI() {
    using P = AudioSessionPanel;
    if (const QSharedPointer<P> voice = veskpanels::panelOf<P>(Panel::PanelID::VoiceSession)) {
        P* panel = voice.data();
        connect(panel, &P::audioSessionJoin, this, &Vesk::onAudioSessionJoin, kUnique);
        connect(panel, &P::audioMicrofoneUnmuted, this, &Vesk::onAudioMicrofoneUnmuted, kUnique);
        connect(panel, &P::audioMicrofoneMuted, this, &Vesk::onAudioMicrofoneMuted, kUnique);
        connect(panel, &P::audioMicrofoneBanned, this, &Vesk::onAudioMicrofoneBanned, kUnique);
        connect(panel, &P::audioMicrofoneSpeaking, this, &Vesk::onAudioMicrofoneSpeaking, kUnique);
        connect(panel, &P::audioMicrofoneNone, this, &Vesk::onAudioMicrofoneNone, kUnique);
        connect(panel, &P::audioForceExitForAll, this, &Vesk::onAudioForceExitForAll, kUnique);
        connect(panel, &P::audioSessionRemoteQuery, this, &Vesk::onAudioSessionRemoteQuery,
                kUnique);
        connect(panel, &P::audioSessionEnd, this, &Vesk::onAudioSessionEnd, kUnique);
        connect(panel, &P::audioSessionLeave, this, &Vesk::onAudioSessionLeave, kUnique);
        connect(panel, &P::getAudioInitInfo, this, &Vesk::onGetAudioInitInfo, kUnique);
        connect(panel, &P::updateAudioOptions, this, &Vesk::onUpdateAudioOptions, kUnique);
        connect(this, &Vesk::updateAudioWidgetData, panel, &P::onUpdateAudioWidgetData, kUnique);
        connect(this, &Vesk::updateAudioChannelData, panel, &P::onUpdateAudioChannelData, kUnique);
        connect(this, &Vesk::audioSessionRemoteStarted, panel, &P::onAudioSessionRemoteStarted,
                kUnique);
        connect(this, &Vesk::joinAudioSessionModalWindow, panel, &P::onJoinAudioSessionModalWindow,
                kUnique);
        connect(this, &Vesk::joinAudioSessionFromFAQDialog, panel,
                &P::onJoinAudioSessionFromFAQDialog, kUnique);
        connect(this, &Vesk::audioMicrofoneMute, panel, &P::onAudioMicrofoneMute, kUnique);
        connect(this, &Vesk::audioMicrofoneUnmute, panel, &P::onAudioMicrofoneUnmute, kUnique);
        connect(this, &Vesk::audioMicrofoneBan, panel, &P::onAudioMicrofoneBan, kUnique);
        connect(this, &Vesk::audioParticipantUpdate, panel, &P::onAudioParticipantUpdate, kUnique);
        connect(this, &Vesk::soundDeviceListChanged, panel, &P::onSoundDeviceListChanged, kUnique);
        connect(this, &Vesk::audioSessionMaster, panel, &P::onaudioSessionMaster, kUnique);
        connect(this, &Vesk::resetAudioCredentials, panel, &P::onResetAudioCredentials, kUnique);
        connect(panel, &P::getTelcoList, this, &Vesk::onGetTelcoList, kUnique);
        connect(panel, &P::telcoSessionInvite, this, &Vesk::onTelcoSessionInvite, kUnique);
        connect(panel, &P::telcoSessionEnd, this, &Vesk::onTelcoSessionEnd, kUnique);
        connect(this, &Vesk::telcoSessionRemoteStarted, panel, &P::onTelcoSessionRemoteStarted,
                kUnique);
    }
    using S = SessionInformationPanel;
    if (const QSharedPointer<S> info = veskpanels::panelOf<S>(Panel::PanelID::SessionInformation)) {
        S* panel = info.data();
        connect(panel, &S::audioMicrofoneMute, this, &Vesk::onAudioMicrofoneMute, kUnique);
        connect(panel, &S::audioMicrofoneUnmute, this, &Vesk::onAudioMicrofoneUnmute, kUnique);
        connect(panel, &S::audioMicrofoneBan, this, &Vesk::onAudioMicrofoneBan, kUnique);
        connect(panel, &S::joinAudioSessionModalWindow, this, &Vesk::onJoinAudioSessionModalWindow,
                kUnique);
        connect(panel, &S::updateTelcoSessionForNewcomers, this,
                &Vesk::onUpdateTelcoSessionForNewcomers, kUnique);
        connect(panel, &S::audioForcedExit, this, &Vesk::onAudioSessionEnd, kUnique);
        connect(panel, &S::audioSessionRemoteStarted, this, &Vesk::onAudioSessionRemoteStarted,
                kUnique);
        connect(this, &Vesk::audioMicrofoneUnmuted, panel, &S::onAudioMicrofoneUnmuted, kUnique);
        connect(this, &Vesk::audioMicrofoneMuted, panel, &S::onAudioMicrofoneMuted, kUnique);
        connect(this, &Vesk::audioMicrofoneSpeaking, panel, &S::onAudioMicrofoneSpeaking, kUnique);
        connect(this, &Vesk::audioMicrofoneNone, panel, &S::onAudioMicrofoneNone, kUnique);
        connect(this, &Vesk::audioMicrofoneBanned, panel, &S::onAudioMicrofoneBanned, kUnique);
        connect(this, &Vesk::audioForceExitForAll, panel, &S::onAudioForceExitForAll, kUnique);
        connect(this, &Vesk::audioMicrofoneCommand, panel, &S::onAudioMicrofoneCommand, kUnique);
        connect(this, &Vesk::updateAudioOptions, panel, &S::onUpdateAudioOptions, kUnique);
    }
}

void Vesk::initializeAudioMasterRole() {
    const bool master = presenting.load();
    emit audioSessionMaster(master);
    if (master) {
        emit updateActionButtons();
        emit updateAudioOptions();
    }
}

void Vesk::onaudioSessionMaster() {
    initializeAudioMasterRole();
}

void Vesk::announceVoiceRole() {
    initializeAudioMasterRole();
    // The tools of a running call hear only this update; without it each side kept the tools of
    // its old role until the next audio status came in.
    onAudioParticipantUpdate(presenting.load());
}

// The voice lock

bool Vesk::takeVoiceLock(std::function<void()> retry) {
    const Qt::HANDLE self = QThread::currentThreadId();
    if (!onApplicationThread()) {
        voiceMutex.lock();
        voiceLockOwner.store(self);
        return true;
    }
    std::lock_guard<std::mutex> hold(voiceWaitersMutex);
    // The GUI thread may hold it already (a join showing its dialog): trying again would be
    // undefined, and waiting would never end.
    if (voiceLockOwner.load() != self && voiceMutex.try_lock()) {
        voiceLockOwner.store(self);
        return true;
    }
    voiceWaiters.push_back(std::move(retry));
    return false;
}

void Vesk::releaseVoiceLock() {
    std::vector<std::function<void()>> waiting;
    {
        std::lock_guard<std::mutex> hold(voiceWaitersMutex);
        voiceLockOwner.store(nullptr);
        voiceMutex.unlock();
        waiting.swap(voiceWaiters);
    }
    for (std::function<void()>& work : waiting)
        postToGuiThread(std::move(work));
}

// Leaving and ending

void Vesk::onAudioSessionLeave() {
    logInfo(QStringLiteral("-------- LEAVE AUDIO SESSION: %1").arg(sessionCommunicator.getSessionID()));
    exitAudioSession(false);
}

void Vesk::onAudioSessionEnd() {
    logInfo(QStringLiteral("-------- END AUDIO SESSION: %1").arg(sessionCommunicator.getSessionID()));
    exitAudioSession(true);
}

void Vesk::exitAudioSession(bool end) {
    // The client is made on the GUI thread, before the lock is taken: a waiter on another thread
    // never holds the lock while it waits for the GUI thread.
    AUDIOClient* client = nullptr;
    if (onApplicationThread())
        client = AUDIOClient::Instance();
    else
        QMetaObject::invokeMethod(
            this, [] { return AUDIOClient::Instance(); }, Qt::BlockingQueuedConnection, &client);
    if (!takeVoiceLock([this, end] { exitAudioSession(end); })) {
        logDebug(end ? "Vesk::onAudioSessionEnd: waits for the voice lock"
                     : "Vesk::onAudioSessionLeave: waits for the voice lock");
        return;
    }
    struct Release {
        Vesk* controller;
        ~Release() { controller->releaseVoiceLock(); }
    } release{this};
    try {
        if (!client) {
            logWarning("Vesk::audioSessionEnd: libAudio Instance returned 0, possible memmory "
                       "allocation failure!");
            return;
        }
        const QString quit = end ? QStringLiteral("Ending") : QStringLiteral("Leaving");
        // Before "connected" the log-in has not gone out and the library has nothing to stop:
        // it goes on with the log-in, and the connection is ended with this quit once it is
        // reported up. From "connected" on the library sends the quit itself, at once.
        const bool owesQuit = !getAudioServerAddress().isEmpty() && client->isInitialised() &&
                              !client->isConnected();
        resetCredentialsAudio();
        // A channel join still waiting for its moment, or for the server to make its channel,
        // belongs to the connection left here: it must not run on the way out and open the
        // devices of a connection that is gone. The devices open close now, not when the library
        // reports the end: that report may come after the session's clearing, or never.
        onGuiThread([this, end, owed = owesQuit ? quit : QString()] {
            ++audioConnection;
            audioQuitOwed = owed;
            audioChannelAwaited.clear();
            rejectAudioFAQDialog();
            closeAudioDevices(end ? "Vesk::onAudioSessionEnd" : "Vesk::onAudioSessionLeave");
            // Asked on another thread, the connection may have come up (and been reported) while
            // this waited for the GUI thread: its quit is paid now rather than never.
            if (!audioQuitOwed.isEmpty() && AUDIOClient::Instance()->isConnected())
                endAudioConnectionLeftEarly();
        });
        // Returns once the quit is written: the server's answer is awaited by the library's own
        // thread, so a slow or gone server never holds the window.
        if (client->isInitialised() && !client->disconnectServer(quit))
            logWarning("Vesk::audioSessionEnd: Server disconnection error");
        emit audioSessionRemoteStarted(false);
        emit updateActionButtons();
    } catch (...) {
        logCritical(end ? "Crash in Vesk::onAudioSessionEnd" : "Crash in Vesk::onAudioSessionLeave");
    }
}

void Vesk::rejectAudioFAQDialog() {
    if (!audioHelpDialog)
        return;
    const QSharedPointer<QDialog> dialog = audioHelpDialog;
    audioHelpDialog.reset();
    dialog->done(0);
}

// Voice credentials and web-service requests

void Vesk::resetCredentialsAudio() {
    setAudioCredentials(QString(), QString(), 0, 0);
}

void Vesk::setAudioCredentials(const QString& address, const QString& password, int port,
                               int maximum) {
    std::lock_guard<std::mutex> hold(audioCredentialsMutex);
    audioServerAddress = address;
    audioServerPassword = password;
    audioServerPort = port;
    audioMaxClients = maximum;
}

QString Vesk::getAudioServerAddress() const {
    std::lock_guard<std::mutex> hold(audioCredentialsMutex);
    return audioServerAddress;
}

QString Vesk::getAudioServerPassword() const {
    std::lock_guard<std::mutex> hold(audioCredentialsMutex);
    return audioServerPassword;
}

int Vesk::getAudioServerPort() const {
    std::lock_guard<std::mutex> hold(audioCredentialsMutex);
    return audioServerPort;
}

int Vesk::getAudioMaxClients() const {
    std::lock_guard<std::mutex> hold(audioCredentialsMutex);
    return audioMaxClients;
}

void Vesk::onGetAudioInitInfo(int retries) {
    if (const QSharedPointer<CommThread> client = getCommThread())
        client->requestAudioInitInfo(sessionCommunicator.getSessionID(),
                                     sessionCommunicator.partyId.load(), versionText, retries);
}

void Vesk::onGetTelcoList(int retries) {
    if (const QSharedPointer<CommThread> client = getCommThread())
        client->requestTelcoList(sessionCommunicator.getSessionID(),
                                 sessionCommunicator.partyId.load(), retries);
}

void Vesk::askConferenceCredentials() {
    onGetAudioInitInfo(0);
    onGetTelcoList(0);
}

// Relays

void Vesk::relayAudioSessionRemoteStarted(bool started) {
    if (audioHelpDialog)
        return;
    emit audioSessionRemoteStarted(started);
    emit updateActionButtons();
}

void Vesk::onAudioSessionRemoteStarted(bool started) {
    relayAudioSessionRemoteStarted(started);
}

void Vesk::onTimerAudioSessionRemoteStartedTrue() {
    relayAudioSessionRemoteStarted(true);
}

void Vesk::onTimerAudioSessionRemoteStartedFalse() {
    relayAudioSessionRemoteStarted(false);
}

void Vesk::onAudioParticipantUpdate(bool isAudioMaster) {
    logDebug("Vesk::onAudioParticipantUpdate");
    emit audioParticipantUpdate(isAudioMaster);
}

void Vesk::onAudioMicrofoneCommand(int status) {
    logDebug("Vesk::onAudioMicrofoneCommand");
    emit audioMicrofoneCommand(status);
}

void Vesk::onUpdateAudioOptions() {
    emit updateAudioOptions();
}

// The audio messages

void Vesk::sendAudioCommandToSelectedParticipant(int recipient, int id, int command, bool change) {
    sendModule(MM_AUDIO_COMMAND_SEND, recipient, fieldsText({id, command, change ? 1 : 0}));
}

void Vesk::sendAudioRemoteQueryToSelectedParticipant(int recipient, int id, bool flag) {
    sendModule(MM_AUDIO_REMOTE_QUERY_SEND, recipient, fieldsText({id, flag ? 1 : 0}));
}

void Vesk::sendAudioRemoteResponseToSelectedParticipant(int recipient, int id, bool started) {
    sendModule(MM_AUDIO_REMOTE_RESPONSE_SEND, recipient, fieldsText({id, started ? 1 : 0}));
}

void Vesk::onAudioCommandReceived(int senderId, const unsigned char* data, int length) {
    // Only the presenter or the organizer may mute, ban or send somebody out; anybody may mute
    // or unmute himself through his own row of the participant list.
    const QSharedPointer<ParticipantInfo> sender =
        ParticipantsManager::participantsManager.getParticipantById(senderId);
    const bool allowed = sender && (sender->presenter || sender->organizer ||
                                    senderId == sessionCommunicator.organizerId.load() ||
                                    senderId == sessionCommunicator.partyId.load());
    if (!allowed) {
        logError(QStringLiteral("Vesk::onAudioCommandReceived: command from participant %1 "
                                "dropped")
                     .arg(senderId));
        return;
    }
    QList<int> fields;
    if (!readFields(data, length, 2, fields)) {
        logError(QStringLiteral("Vesk::onAudioCommandReceived: malformed command from "
                                "participant %1 dropped")
                     .arg(senderId));
        return;
    }
    onAudioMicrofoneCommand(fields[1]);
}

void Vesk::onAudioRemoteQueryReceived(int senderId, const unsigned char*, int) {
    const QSharedPointer<AudioSessionPanel> voice =
        veskpanels::panelOf<AudioSessionPanel>(Panel::PanelID::VoiceSession);
    if (!voice || !voice->isAudioSessionStarted())
        return;
    // The answer goes to the participant the server named as the asker, whatever the text says.
    const int own = sessionCommunicator.partyId.load();
    const QSharedPointer<ParticipantInfo> self =
        ParticipantsManager::participantsManager.getParticipantById(own);
    sendAudioStatusToSelectedParticipant(senderId, own, self ? self->audioStatus : 0, false);
    sendAudioRemoteResponseToSelectedParticipant(senderId, own, true);
}

void Vesk::onAudioRemoteResponseReceived(int senderId, const unsigned char* data, int length) {
    const QSharedPointer<ParticipantInfo> master =
        ParticipantsManager::participantsManager.getAudioMaster();
    if (!master || master->id != senderId) {
        logError(QStringLiteral("Vesk::onAudioRemoteResponseReceived: response from participant "
                                "%1, who is not the voice master, dropped")
                     .arg(senderId));
        return;
    }
    QList<int> fields;
    if (!readFields(data, length, 2, fields)) {
        logError(QStringLiteral("Vesk::onAudioRemoteResponseReceived: malformed response from "
                                "participant %1 dropped")
                     .arg(senderId));
        return;
    }
    if (fields[1] == 1) {
        relayAudioSessionRemoteStarted(true);
        return;
    }
    emit updateAudioOptions();
    relayAudioSessionRemoteStarted(false);
}
