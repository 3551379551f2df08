// The controller's voice connection: the join request, the voice client's connection states with
// the session's channel and the devices, the help dialog after a failure, the voice client's
// channel, client and talk events, the microphone relays between the voice panel and the session
// information panel, the voice for the session recorder, the telephone update for newcomers and
// the query for a running conference; also the desktop web link and the main window's handle.
#include "app/sessionevents/customevent.h"
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "app/controller/veskvoicepanel.h"
#include "model/participantsmanager.h"
#include "net/proxy/applicationthread.h"
#include "runtime/log.h"
#include "runtime/md5.h"
#include "runtime/sessiontools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "voice/audioclient.h"
#include "voice/ui/audiofaqdialog.h"
#include "voice/ui/audiosessionpanel.h"
#include "voice/ui/voiceservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

using tools::ts3sdk::AUDIOClient;

namespace {

using veskpanels::voicePanel;

using Keys = ConfigurationManager::ApplicationSettings;

// Looks the text up under the "Vesk" context, the same context the QT_TRANSLATE_NOOP marks below
// use, so the constants keep source text and are translated only when they are shown.
QString trVesk(const char* text) {
    return QCoreApplication::translate("Vesk", text);
}

// Only marked for extraction: the pointer holds the untranslated text and trVesk translates it at
// use. Shown by the join path on an empty address or a refused connect, and by a disconnect this
// participant did not ask for.
const char* kUnableToConnect = QT_TRANSLATE_NOOP("Vesk", "Unable to connect to the Audio Server.");
const char* kConnecting = QT_TRANSLATE_NOOP("Vesk", "Connecting to the Audio Server ...");
const char* kServerStopped = QT_TRANSLATE_NOOP("Vesk", "Audio Server was shutdown!");

// Equal texts, compared in a time that does not depend on where they differ.
bool sameDigest(const QByteArray& a, const QByteArray& b) {
    // Texts of different lengths return at once; only texts of equal length go through the loop,
    // which always runs over every byte.
    if (a.size() != b.size())
        return false;
    // Every byte pair is XORed and ORed into one accumulator rather than stopping at the first
    // mismatch: equal pairs such as 'a'^'a' add 0, and any differing pair sets a bit that stays
    // set to the end.
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// Renders a flag for the event logs as the words "true" or "false".
QString yesNo(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Joining

void Vesk::onAudioSessionJoin(QString address, QString password, int port, int maximum) {
    // A non-empty stored audio server address means a connection is made or under way, so a second
    // join returns before the lock or the library is touched; audioConnectionLeft reads the same
    // address as "left" when it is empty.
    if (!getAudioServerAddress().isEmpty()) {
        logDebug("Vesk::onAudioSessionJoin, already connected to audio session... return");
        return;
    }
    logInfo(
        QStringLiteral("-------- JOIN AUDIO SESSION: %1").arg(sessionCommunicator.getSessionID()));
    // A join that meets the lock held (a leave or end under way) is dropped, not repeated.
    if (!takeVoiceLock([] {})) {
        logDebug("Vesk::onAudioSessionJoin: the voice lock is held, join dropped");
        return;
    }
    // Stays false when the join throws; joinAudioServer makes it true only for the failures the
    // user is helped with.
    bool helpWanted = false;
    // Any exception from the join is caught and logged here, so execution still reaches the lock
    // release below and the lock is never left held by a failed join.
    try {
        helpWanted = joinAudioServer(address, password, port, maximum);
    } catch (...) {
        logCritical("Crash in Vesk::onAudioSessionJoin");
    }
    releaseVoiceLock();
    // The help dialog runs its own loop: shown after the lock is free, a leave or end asked from
    // inside it runs at once and closes it.
    if (helpWanted)
        QMetaObject::invokeMethod(this, &Vesk::showAudioHelpDialog, Qt::QueuedConnection);
}

// Returns whether the help dialog should follow: true for an empty address and for a refused
// connectServer, false for success and for the silent returns (no voice panel, no library
// instance, client not ready).
bool Vesk::joinAudioServer(const QString& address, const QString& password, int port, int maximum) {
    if (!voicePanel())
        return false;
    // An empty address never reaches the library and is not counted in audioConnectionsStarted.
    if (address.isEmpty()) {
        logError("Vesk::audioSessionJoin: Null or Empty AUDIO Server Name");
        trayManager.showNotificator(trVesk(kUnableToConnect));
        return true;
    }
    AUDIOClient* client = AUDIOClient::Instance();
    if (!client) {
        logWarning("Vesk::audioSessionJoin: libAudio Instance returned 0, possible memmory "
                   "allocation failure!");
        return false;
    }
    logDebug("libAudio->connectServer");
    // Kept for onAUDIOServerConnectionEstablished, which passes it to createChannel as the
    // channel's client limit.
    audioChannelMaximum = maximum;
    // The received password is an MD5 digest; the plain password sent to the server is the saved
    // one only when its digest matches, otherwise an empty string is sent.
    const QString plain = CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(password);
    // The nickname is the participant id in decimal, e.g. party id 42 gives "42".
    const QString nickname = QString::number(sessionCommunicator.partyId.load());
    if (!VoiceServices::readyClient("Vesk"))
        return false;
    // Left empty on purpose for the server connect; the channel's own password is given later to
    // createChannel and channelJoin from getCurrentSessionPassword.
    QString channelPassword;
    // Counted before the library starts it: an end the new connection reports at once is its own.
    ++audioConnectionsStarted;
    // On success the address is saved to the settings and the credentials are stored for
    // onTimerAudioSessionJoin to replay; any quit owed by an earlier connection is dropped, since
    // it does not belong to this one.
    if (client->connectServer(address, nickname, plain, channelPassword, unsigned(port))) {
        configurationManager.setAppSetting(Keys::ITEM_AUDIO_SERVER_ADDRESS, address,
                                           Keys::GROUP_AUDIO_CONFIG_SETTINGS);
        setAudioCredentials(address, password, port, maximum);
        audioQuitOwed.clear();
        return false;
    }
    logError(QStringLiteral("Vesk::audioSessionJoin: Server connection error: %1").arg(address));
    trayManager.showNotificator(trVesk(kUnableToConnect));
    // After a refused connect the credentials are reset, and true asks the caller for the help
    // dialog.
    resetCredentialsAudio();
    return true;
}

// Hashes the saved audio server password with MD5 and compares the hex text with the received
// digest through sameDigest; returns the saved plain password on a match and an empty string
// otherwise, including when nothing is saved.
QString Vesk::CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(QString received) {
    const QString candidate = configurationManager.getAudioServerPassword();
    if (!candidate.isEmpty()) {
        const QByteArray bytes = candidate.toUtf8();
        const String digest = MD5::calculate(
            reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), true);
        // The received text is taken as Latin-1 bytes and the digest through its C string, so both
        // sides are compared byte for byte.
        if (sameDigest(QByteArray(digest.c_str()), received.toLatin1()))
            return candidate;
    }
    logWarning("Vesk::audioSessionJoin: Audio Server Password not corresponding to the saved one!");
    return QString();
}

// A timed retry replays the stored credentials through the full join path, so the
// already-connected check and the voice lock apply to it as to a first join.
void Vesk::onTimerAudioSessionJoin() {
    onAudioSessionJoin(getAudioServerAddress(), getAudioServerPassword(), getAudioServerPort(),
                       getAudioMaxClients());
}

// Only emits the signal; whoever listens decides how the retry is made.
void Vesk::onTimerAudioSessionJoinFromFAQDialog() {
    emit joinAudioSessionFromFAQDialog();
}

// Any dialog from before is rejected first; audioHelpDialog holds the new one so that
// rejectAudioFAQDialog can reach it while MessagePrompt::run is still blocking in its loop.
void Vesk::showAudioHelpDialog() {
    rejectAudioFAQDialog();
    const QSharedPointer<AudioFAQDialog> dialog = QSharedPointer<AudioFAQDialog>::create(nullptr);
    audioHelpDialog = dialog;
    // Only an accepted dialog schedules a retry, after audioRetryDelayMs, through the signal of
    // onTimerAudioSessionJoinFromFAQDialog; a rejected one ends here.
    if (MessagePrompt::run(*dialog) == QDialog::Accepted)
        QTimer::singleShot(audioRetryDelayMs, this, &Vesk::onTimerAudioSessionJoinFromFAQDialog);
}

// Lets tests shorten the wait before the channel join and the wait before a retry from the help
// dialog.
void Vesk::setAudioDelaysForTests(int joinChannelMs, int retryMs) {
    audioChannelJoinDelayMs = joinChannelMs;
    audioRetryDelayMs = retryMs;
}

// The voice client's connection states

void Vesk::onAUDIOServerConnecting() {
    // Only a tray notice and icon refresh; no connection state changes here.
    logDebug("Vesk::onAudioServerConnecting");
    try {
        if (!voicePanel())
            return;
        trayManager.showNotificator(trVesk(kConnecting));
        trayManager.setAppropriateIconAndTooltip(true);
    } catch (...) {
        logCritical("Crash in Vesk::onAUDIOServerConnecting");
    }
}

// Ignored when there is no panel or the participant has already left, so the panel stays where the
// leave put it; otherwise the tools page is shown and participants are told with the current
// presenting flag.
void Vesk::onAUDIOServerConnected() {
    logDebug("Vesk::onAudioServerConnected");
    try {
        const QSharedPointer<AudioSessionPanel> voice = voicePanel();
        if (!voice || audioConnectionLeft())
            return;
        voice->setWidgetState(AudioSessionPanel::AudioTools, true);
        trayManager.setAppropriateIconAndTooltip(true);
        logDebug("Vesk::onAudioParticipantUpdate");
        emit audioParticipantUpdate(presenting.load());
    } catch (...) {
        logCritical("Crash in Vesk::onAudioServerConnected");
    }
}

// Device initialisation step: a connection already left pays its owed quit instead of choosing
// devices.
void Vesk::onAUDIOServerConnectionEstablishing() {
    logDebug("Vesk::onAudioServerConnectionEstablishing");
    try {
        if (!AUDIOClient::Instance()) {
            logCritical("AUDIOProto::onServerConnected: libAudio Instance returned 0, possible "
                        "memmory allocation failure!");
            return;
        }
        if (audioConnectionLeft()) {
            endAudioConnectionLeftEarly();
            return;
        }
        AUDIOClient* client = VoiceServices::readyClient("Vesk");
        if (!client)
            return;
        // Tries the stored custom device first; if that fails, the default, and only when the
        // default succeeds is the library's selected descriptor stored. Example: a stored capture
        // device that is gone fails, the default opens, and its descriptor is saved for next time.
        // A custom success leaves the setting untouched; a double failure stores nothing.
        const auto choose = [this, client](const QString& key,
                                           bool (AUDIOClient::*custom)(const QString&),
                                           bool (AUDIOClient::*fallback)(),
                                           QString (AUDIOClient::*selected)()) {
            if ((client->*custom)(storedAudioDevice(key)) || !(client->*fallback)())
                return;
            const QString chosen = (client->*selected)();
            if (!chosen.isEmpty())
                configurationManager.setAppSetting(key, VoiceServices::descriptorToStore(chosen),
                                                   Keys::GROUP_AUDIO_CONFIG_SETTINGS);
        };
        choose(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, &AUDIOClient::initialiseCustomDevicePlayBack,
               &AUDIOClient::initialiseDefaultDevicePlayBack,
               &AUDIOClient::getSelectedDevicePlayBackDescriptor);
        choose(Keys::ITEM_AUDIO_DEVICE_CAPTURE, &AUDIOClient::initialiseCustomDeviceCapture,
               &AUDIOClient::initialiseDefaultDeviceCapture,
               &AUDIOClient::getSelectedDeviceCaptureDescriptor);
    } catch (...) {
        logCritical("Crash in Vesk::onAUDIOServerConnectionEstablishing");
    }
}

// Reads the stored descriptor with an empty default and converts it back through
// descriptorFromStore; an empty result is what joinAudioChannel takes as "open the default
// device".
QString Vesk::storedAudioDevice(const QString& key) {
    return VoiceServices::descriptorFromStore(configurationManager.getAppSettingString(
        key, QString(), Keys::GROUP_AUDIO_CONFIG_SETTINGS));
}

void Vesk::onAUDIOServerConnectionEstablished() {
    logDebug("Vesk::onAudioServerConnectionEstablished");
    try {
        if (!AUDIOClient::Instance()) {
            logCritical("AUDIOProto::onServerConnectionEstablished: libAudio Instance returned 0, "
                        "possible memmory allocation failure!");
            return;
        }
        // audioConnection is a generation counter, raised on each establish and each disconnect,
        // so a pending channel-join timer from an earlier connection sees a different number and
        // does nothing.
        ++audioConnection;
        // Reported after this participant left: the library had established the connection
        // before the leave reached it. No channel and no device for it.
        if (audioConnectionLeft()) {
            logDebug("Vesk::onAudioServerConnectionEstablished: the voice conference was left");
            endAudioConnectionLeftEarly();
            return;
        }
        AUDIOClient* client = VoiceServices::readyClient("Vesk");
        if (!client) {
            // Even without a ready client the widget data is refreshed, so the panel does not keep
            // stale values.
            emit updateAudioWidgetData();
            return;
        }
        // The channel name comes from the session key, so the channel is looked up and created
        // under that name.
        const QString channel = SessionTools::getSysKey(getCurrentSessionKey());
        // A channel still awaited from an earlier connection is forgotten before this one starts.
        audioChannelAwaited.clear();
        bool created = false;
        // Only a channel not yet listed is created; an existing one is joined directly after the
        // delay with created left false.
        if (!client->getChannelListAsString().contains(channel)) {
            // Default level 8; example: a stored 20 or 0 becomes 8, while 1 to 14 pass through to
            // the codec and fine-tune lookups.
            int quality = configurationManager.getAppSettingInt(Keys::ITEM_AUDIO_QUALITY_LEVEL, 8,
                                                                Keys::GROUP_AUDIO_CONFIG_SETTINGS);
            // Read as the VoIP tools read it: a level outside the bar counts as the default.
            if (quality < 1 || quality > 14)
                quality = 8;
            if (!client->createChannel(channel, QString(), QString(), getCurrentSessionPassword(),
                                       AUDIOClient::getCodecFromQualityBarValue(quality),
                                       AUDIOClient::getFinetuneFromQualityBarValue(quality),
                                       audioChannelMaximum))
                logError("Vesk::onAudioServerConnectionEstablishing: room not created!");
            else
                created = true;
        }
        // The server needs a moment before the new channel can be joined; the GUI thread is not
        // held meanwhile, and a connection lost in between opens no device. A channel created
        // just now that the server has not confirmed by then (a busy server may take seconds) is
        // joined when its creation is heard of.
        const int connection = audioConnection;
        QTimer::singleShot(audioChannelJoinDelayMs, this, [this, connection, channel, created] {
            // A disconnect or newer establish in between has raised the counter, so this timer
            // opens nothing.
            if (connection != audioConnection)
                return;
            AUDIOClient* client = AUDIOClient::Instance();
            // A channel created here but not yet listed is left awaited, and
            // onAUDIOClientNewChannelCreatedEvent joins it; a channel that existed, or whose
            // creation failed, is joined directly.
            if (created && client && !client->getChannelListAsString().contains(channel)) {
                audioChannelAwaited = channel;
                return;
            }
            joinAudioChannel(channel);
        });
    } catch (...) {
        logCritical("Crash in Vesk::onAUDIOServerConnectionEstablished");
    }
}

// Joins the channel with the session password, then opens playback and capture from the stored
// descriptors or the defaults; a failed channel join is logged and the devices are still opened.
void Vesk::joinAudioChannel(const QString& channel) {
    try {
        AUDIOClient* client = AUDIOClient::Instance();
        if (!client)
            return;
        if (!client->channelJoin(channel, getCurrentSessionPassword()))
            logError("Vesk::onAudioServerConnectionEstablishing: room not created!");
        const QString playback = storedAudioDevice(Keys::ITEM_AUDIO_DEVICE_PLAYBACK);
        const bool playbackOpen = playback.isEmpty() ? client->openDefaultDevicePlayBack()
                                                     : client->openCustomDevicePlayBack(playback);
        // ORed so a later failed open does not clear a device still marked open; only
        // closeAudioDevices clears these flags.
        audioPlaybackOpen = audioPlaybackOpen || playbackOpen;
        if (!playbackOpen)
            logError("Vesk::onAudioServerConnectionEstablished: Playback device open error");
        const QString capture = storedAudioDevice(Keys::ITEM_AUDIO_DEVICE_CAPTURE);
        const auto setting = [this](const QString& key, const char* fallback) {
            return configurationManager.getAppSettingString(key, QString::fromLatin1(fallback),
                                                            Keys::GROUP_AUDIO_CONFIG_SETTINGS);
        };
        // The library takes these settings as text: voice activation level "-20.0", echo
        // cancelling and denoising "true" unless stored otherwise.
        const QString vad = setting(Keys::ITEM_AUDIO_VAD_LEVEL, "-20.0");
        const QString echo = setting(Keys::ITEM_AUDIO_ECHOCAN, "true");
        const QString denoise = setting(Keys::ITEM_AUDIO_DENOISE, "true");
        const bool captureOpen = capture.isEmpty()
                                     ? client->openDefaultDeviceCapture(echo, denoise, vad)
                                     : client->openCustomDeviceCapture(capture, echo, denoise, vad);
        audioCaptureOpen = audioCaptureOpen || captureOpen;
        if (!captureOpen)
            logError("Vesk::onAudioServerConnectionEstablished: Capture device open error");
        // Emitted whether or not the devices opened, so the panel always reflects the result.
        emit updateAudioWidgetData();
    } catch (...) {
        logCritical("Crash in Vesk::onAUDIOServerConnectionEstablished");
    }
}

void Vesk::onAUDIOServerDisconnected() {
    logDebug("Vesk::onAudioServerDisconnected");
    // The counter is raised before the panel check, so a pending channel-join timer is cancelled
    // even when there is no panel; the owed quit and the awaited channel end with the connection
    // too.
    ++audioConnection;
    audioQuitOwed.clear();
    audioChannelAwaited.clear();
    const QSharedPointer<AudioSessionPanel> voice = voicePanel();
    if (!voice)
        return;
    try {
        // Whatever the panel shows: the session's clearing may have put it back on its join page
        // before the library's report of the end came in, and a microphone must not stay open.
        if (audioPlaybackOpen || audioCaptureOpen) {
            if (!AUDIOClient::Instance())
                logCritical("AUDIOProto::onServerDisconnected: libAudio Instance returned 0, "
                            "possible memmory allocation failure!");
            else
                closeAudioDevices("Vesk::onAudioServerDisconnected");
        }
        voice->setWidgetState(AudioSessionPanel::JoinState, true);
        // A stored address means the end came without a leave: notice, credentials reset and the
        // help dialog; after a leave only the action buttons are refreshed.
        if (!getAudioServerAddress().isEmpty()) {
            // Lost without this participant leaving.
            trayManager.showNotificator(trVesk(kUnableToConnect));
            rejectAudioFAQDialog();
            resetCredentialsAudio();
            // Queued so the dialog's own loop starts after this handler has returned.
            QMetaObject::invokeMethod(this, &Vesk::showAudioHelpDialog, Qt::QueuedConnection);
        } else {
            emit updateActionButtons();
        }
        trayManager.setAppropriateIconAndTooltip(true);
    } catch (...) {
        logCritical("Crash in Vesk::onAUDIOServerDisconnected");
    }
}

// Returns at once when neither direction is marked open, so it can be called after every end
// without a library call.
void Vesk::closeAudioDevices(const char* who) {
    if (!audioPlaybackOpen && !audioCaptureOpen)
        return;
    AUDIOClient* client = VoiceServices::readyClient("Vesk");
    if (!client)
        return;
    // Each direction once: a close of a device that is no longer open fails in the library.
    if (std::exchange(audioPlaybackOpen, false) &&
        !client->closeCustomDevicePlayBack(storedAudioDevice(Keys::ITEM_AUDIO_DEVICE_PLAYBACK)))
        logError(QStringLiteral("%1: Playback device close error").arg(QLatin1String(who)));
    if (std::exchange(audioCaptureOpen, false) &&
        !client->closeCustomDeviceCapture(storedAudioDevice(Keys::ITEM_AUDIO_DEVICE_CAPTURE)))
        logError(QStringLiteral("%1: Capture device close error").arg(QLatin1String(who)));
}

// Left means no stored audio server address.
bool Vesk::audioConnectionLeft() const {
    return getAudioServerAddress().isEmpty();
}

// The owed quit message is taken and cleared in one step, so it is sent once even when both the
// establishing and the established reports reach this method; an empty message means nothing is
// owed.
void Vesk::endAudioConnectionLeftEarly() {
    // Owed by a leave before "connected", when the library had no log-in to follow with a quit;
    // paid as soon as the library reports the server has taken this participant in.
    const QString quit = std::exchange(audioQuitOwed, QString());
    if (quit.isEmpty())
        return;
    logInfo("Vesk: the voice connection left while it was being made is ended now");
    AUDIOClient* client = AUDIOClient::Instance();
    // The disconnect is sent only to an initialised client; without one the owed quit is still
    // cleared.
    if (client && client->isInitialised() && !client->disconnectServer(quit))
        logWarning("Vesk::audioSessionEnd: Server disconnection error");
}

// The voice client's events

void Vesk::onAUDIOClientNewChannelEvent(QString channelName, QString channelParentName) {
    // Only logged; no state depends on this event.
    logDebug(
        QStringLiteral("Vesk::onAudioClientNewChannelEvent channelName: %1 channelParentName: %2")
            .arg(channelName, channelParentName));
}

void Vesk::onAUDIOClientNewChannelCreatedEvent(QString channelName, QString channelParentName,
                                               QString invokerName) {
    logDebug(QStringLiteral("Vesk::onAudioClientNewChannelCreatedEvent channelName: %1 "
                            "channelParentName: %2 invokerName: %3")
                 .arg(channelName, channelParentName, invokerName));
    // Only the channel awaited after the join delay is joined, and it is cleared first so a
    // repeated creation event does not join twice; other creations are only logged.
    if (!audioChannelAwaited.isEmpty() && channelName == audioChannelAwaited) {
        audioChannelAwaited.clear();
        joinAudioChannel(channelName);
    }
}

void Vesk::onAUDIOClientDelChannelEvent(QString channelName, QString invokerName) {
    // Only logged.
    logDebug(QStringLiteral("Vesk::onAudioClientDelChannelEvent channelName: %1 invokerName: %2")
                 .arg(channelName, invokerName));
}

void Vesk::onAUDIOClientChannelMoveEvent(QString channelName, QString newChannelParentName,
                                         QString invokerName) {
    logDebug(QStringLiteral("Vesk::onAudioClientChannelMoveEvent channelName: %1 "
                            "newChannelParentName: %2 invokerName: %3")
                 .arg(channelName, newChannelParentName, invokerName));
}

void Vesk::onAUDIOClientMoveEvent(QString clientName, QString oldChannelName,
                                  QString newChannelName, bool localClient) {
    logDebug(QStringLiteral("Vesk::onAudioClientMoveEvent clientName: %1 oldChannelName: %2 "
                            "newChannelName: %3 localClient: %4")
                 .arg(clientName, oldChannelName, newChannelName, yesNo(localClient)));
}

void Vesk::onAUDIOClientMoveMovedEvent(QString clientName, QString oldChannelName,
                                       QString newChannelName, QString moverName,
                                       QString moveMessage, bool localClient) {
    logDebug(QStringLiteral("Vesk::onAudioClientMoveMovedEvent clientName: %1 oldChannelName: %2 "
                            "newChannelName: %3 moverName: %4 moveMessage: %5 localClient: %6")
                 .arg(clientName, oldChannelName, newChannelName, moverName, moveMessage,
                      yesNo(localClient)));
}

void Vesk::onAUDIOClientKickFromChannelEvent(QString clientName, QString oldChannelName,
                                             QString newChannelName, QString moverName,
                                             QString moveMessage, bool localClient) {
    logDebug(QStringLiteral("Vesk::onAudioClientKickFromChannelEvent clientName: %1 "
                            "oldChannelName: %2 newChannelName: %3 moverName: %4 moveMessage: %5 "
                            "localClient: %6")
                 .arg(clientName, oldChannelName, newChannelName, moverName, moveMessage,
                      localClient ? QStringLiteral("true") : QStringLiteral("false ")));
    // A kick from the channel ends the voice session only when it names this participant.
    endAudioSessionWhenKicked(localClient);
}

void Vesk::onAUDIOClientKickFromServerEvent(QString clientName, QString oldChannelName,
                                            QString newChannelName, QString moverName,
                                            QString moveMessage, bool localClient) {
    logDebug(QStringLiteral("Vesk::onAudioClientKickFromServerEvent clientName: %1 "
                            "oldChannelName: %2 newChannelName: %3 moverName: %4 moveMessage: %5 "
                            "localClient: %6")
                 .arg(clientName, oldChannelName, newChannelName, moverName, moveMessage,
                      yesNo(localClient)));
    endAudioSessionWhenKicked(localClient);
}

// Kicks of other clients and calls without a voice panel do nothing; otherwise the session ends as
// if left, then the tray icon is refreshed.
void Vesk::endAudioSessionWhenKicked(bool localClient) {
    if (!localClient || !voicePanel())
        return;
    onAudioSessionEnd();
    trayManager.setAppropriateIconAndTooltip(true);
}

// A server stop ends the session for this participant, whoever it names, as long as a voice panel
// exists.
void Vesk::onAUDIOClientServerStopEvent(QString shutdownMessage) {
    logDebug(QStringLiteral("Vesk::onAudioClientServerStopEvent: shutdownMessage: %1")
                 .arg(shutdownMessage));
    if (!voicePanel())
        return;
    onAudioSessionEnd();
    trayManager.showNotificator(trVesk(kServerStopped));
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::onAUDIOClientTalkStatusChangeEvent(QString clientName, bool talking,
                                              int isReceivedWhisper, bool localClient) {
    logDebug(QStringLiteral("Vesk::onAudioClientTalkStatusChangeEvent: talking: %1 "
                            "isReceivedWhisper: %2 clientName: %3")
                 .arg(talking ? 1 : 0)
                 .arg(isReceivedWhisper)
                 .arg(clientName));
    // Talk events of other clients are only logged.
    if (!localClient)
        return;
    logDebug(
        QStringLiteral("Vesk::onAudioClientTalkStatusChangeEvent clientName %1").arg(clientName));
    const QSharedPointer<ParticipantInfo> self =
        ParticipantsManager::participantsManager.getParticipantById(
            sessionCommunicator.partyId.load());
    // Only audio statuses 1 and 3 emit; example: status 2 returns here, and no speaking signal is
    // sent.
    if (!self || (self->audioStatus != 1 && self->audioStatus != 3))
        return;
    // Starting to talk emits "speaking", stopping emits "unmuted", the same signals the relays
    // below send.
    if (talking)
        emit audioMicrofoneSpeaking();
    else
        emit audioMicrofoneUnmuted();
}

void Vesk::onAUDIOClientUpdateChannelEvent(bool localChannel) {
    logDebug(QStringLiteral("Vesk::onAudioClientUpdateChannelEvent: localChannel: %1")
                 .arg(localChannel ? 1 : 0));
    // Only a change to this participant's own channel refreshes the channel data.
    if (localChannel)
        emit updateAudioChannelData();
}

void Vesk::onAUDIOClientUpdateChannelEditedEvent(bool localChannel) {
    logDebug(QStringLiteral("Vesk::onAudioClientUpdateChannelEditedEvent: localChannel: %1")
                 .arg(localChannel ? 1 : 0));
    // An edited channel is handled as an updated one.
    onAUDIOClientUpdateChannelEvent(localChannel);
}

// The device count is ignored; listeners re-read the list.
void Vesk::onAUDIOClientSoundDeviceListChangedEvent(int) {
    emit soundDeviceListChanged();
}

void Vesk::onAUDIOClientEditCapturedVoiceDataEvent(QSharedPointer<QByteArray> block, int size,
                                                   int channels) {
    const QSharedPointer<ParticipantInfo> self =
        ParticipantsManager::participantsManager.getParticipantById(
            sessionCommunicator.partyId.load());
    // Without this participant's record or a block, nothing reaches the recorder.
    if (!self || !block)
        return;
    const int status = self->audioStatus;
    // For statuses 2 and 4 the recorder gets silence of the same length: a 3840-byte block becomes
    // 3840 zero bytes, with size and channels passed unchanged.
    if (status == 2 || status == 4) {
        // The block is shared with the voice client's other receivers: the silence is a copy.
        block = QSharedPointer<QByteArray>::create(block->size(), '\0');
    }
    sessionCommunicator.onAudioDataCapture(block, size, channels);
}

void Vesk::onAUDIOClientEditMixedPlaybackVoiceDataEvent(QSharedPointer<QByteArray> block, int size,
                                                        int channels) {
    // Mixed playback is passed to the session unchanged, without the status check the capture path
    // makes.
    sessionCommunicator.onAudioDataSpeaker(block, size, channels);
}

// Microphone relays

void Vesk::onAudioMicrofoneUnmuted() {
    // The relays from here down re-emit a signal of the same name and change no state; the
    // past-tense ones are also emitted by the talk-status handler, so their listeners cannot tell
    // the two sources apart.
    emit audioMicrofoneUnmuted();
}

void Vesk::onAudioMicrofoneMuted() {
    emit audioMicrofoneMuted();
}

void Vesk::onAudioMicrofoneBanned() {
    emit audioMicrofoneBanned();
}

void Vesk::onAudioMicrofoneSpeaking() {
    emit audioMicrofoneSpeaking();
}

void Vesk::onAudioMicrofoneNone() {
    emit audioMicrofoneNone();
}

void Vesk::onAudioMicrofoneMute() {
    // The requests to mute, unmute, ban and force an exit are logged before they are relayed.
    logDebug("Vesk::onAudioMicrofoneMute");
    emit audioMicrofoneMute();
}

void Vesk::onAudioMicrofoneUnmute() {
    logDebug("Vesk::onAudioMicrofoneUnmute");
    emit audioMicrofoneUnmute();
}

void Vesk::onAudioMicrofoneBan() {
    logDebug("Vesk::onAudioMicrofoneBan");
    emit audioMicrofoneBan();
}

void Vesk::onAudioForceExitForAll() {
    logDebug("Vesk::onAudioForceExitForAll");
    emit audioForceExitForAll();
}

void Vesk::onJoinAudioSessionModalWindow(bool show) {
    // The show flag is logged as 1 or 0 and passed on unchanged.
    logDebug(QStringLiteral("Vesk::onJoinAudioSessionModalWindow %1").arg(show ? 1 : 0));
    emit joinAudioSessionModalWindow(show);
}

// Telephone newcomers, the running-conference query and the offline dial-in list

void Vesk::onUpdateTelcoSessionForNewcomers() {
    // -1 means no telephone conference starter is known.
    const int starter = telcoStarterId.load();
    // The starter counts as present only when an id is set and the participants manager still
    // finds that participant.
    const bool present =
        starter != -1 &&
        !ParticipantsManager::participantsManager.getParticipantById(starter).isNull();
    const QSharedPointer<AudioSessionPanel> voice = voicePanel();
    if (!voice)
        return;
    // A present starter or a conference started on this panel keeps the telephone timer running.
    if (present || voice->isTelcoStartedHere()) {
        startTelcoTimer();
        return;
    }
    // The starter left: its end notice will never come, so the end is posted here as if it had.
    if (starter != -1)
        postToController(CustomEvent::withPayload(CustomEvent::TELCO_ENDED, nullptr, 0, starter));
}

// The query goes only when an audio master exists, sent to the master's id from this participant's
// id with the flag set.
void Vesk::onAudioSessionRemoteQuery() {
    const QSharedPointer<ParticipantInfo> master =
        ParticipantsManager::participantsManager.getAudioMaster();
    if (master)
        sendAudioRemoteQueryToSelectedParticipant(master->id, sessionCommunicator.partyId.load(),
                                                  true);
}

void Vesk::onGetTelcoListOffline(int retries) {
    // Without a communication thread the request is dropped; the retry count is passed through as
    // given.
    if (const QSharedPointer<CommThread> client = getCommThread())
        client->requestTelcoListOffline(retries);
}

// The desktop

void Vesk::generateUrlOnDesktop() {
    // Writes a desktop link to the sign-up address, named by the translated application name, into
    // the user's desktop folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString path = folder + QLatin1Char('/') +
                         QCoreApplication::translate("QObject", "Pandello+") +
                         QStringLiteral(".desktop");
    // QSaveFile writes to a temporary file and commit replaces the target only if everything
    // succeeded, so a failed write never leaves a partly written link in place of an existing one.
    QSaveFile file(path);
    const QByteArray entry = QStringLiteral("[Desktop Entry]\nType=Link\nName=%1\nURL=%2\n")
                                 .arg(QCoreApplication::translate("QObject", "Pandello+"),
                                      configurationManager.getAddressOfSignUp())
                                 .toUtf8();
    // The byte count is compared so a short write counts as failure; commit is not reached after
    // an earlier failure, and the error text is logged with the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size() || !file.commit())
        logWarning(
            QStringLiteral("Vesk::generateUrlOnDesktop: the link %1 could not be written: %2")
                .arg(path, file.errorString()));
}

WId Vesk::getMainWindowHandle() {
    // Returns 0 when no main window exists, so winId is only asked of an existing window.
    return MainWindow::exists() ? MainWindow::Instance()->winId() : WId(0);
}
