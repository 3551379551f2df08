// The voice client's slots: each turns one raw library event from the loader into the client's
// signal, with channel names for channel ids, decimal texts for client ids and own-client flags.
// They emit on the client that received the event and never create one: a client built on a
// library thread would belong to that thread.
#include "voice/audioclient.h"
#include "voice/audioclientcommon.h"

#include "runtime/log.h"

namespace tools {
namespace ts3sdk {

namespace {

using namespace audioclient;

// The common guard of the mapping slots: false (after the slot's line) when the event comes too
// late, the connection being gone by the time the queued slot runs.
bool connectedFor(AUDIOClient* client, const char* logName) {
    // Either check lets the event through. The event is refused, and the slot's name logged, only
    // when both isConnectedInEventOrder and isConnected report no connection.
    if (client->isConnectedInEventOrder() || client->isConnected())
        return true;
    logCritical(QStringLiteral("%1: server not connected!").arg(QLatin1String(logName)));
    return false;
}

// Channel 0 is no channel at all: the parent of a top-level channel, where a client comes from
// when it enters the server and goes to when it leaves. It has no name to ask for.
QString channelOrNone(AUDIOClient& client, quint64 handler, quint64 channelID) {
    // For channelID 0 this returns a null QString without asking channelNameForEvent, so receivers
    // get a null name for "no channel". Any other id is looked up, and the lookup may also come
    // back empty.
    return channelID == 0 ? QString() : client.channelNameForEvent(handler, channelID);
}

} // namespace

void AUDIOClient::ts3client_onConnectStatusChange_Event(quint64 handler, int newStatus,
                                                        uint errorNumber) {
    try {
        // When the loader is missing or not initialised, the event produces no signal at all, not
        // even a disconnected one.
        AUDIOPlugin* loader = AUDIOPlugin::existingForCallbacks();
        if (!loader || !loader->isInitialised()) {
            logCritical("AUDIOClient::onConnectStatusChange_Event: library not initialised!");
            return;
        }
        {
            std::lock_guard<std::recursive_mutex> lock(operationMutex);
            // The handler comparison is done under operationMutex. The lock ends at the closing
            // brace, so the signals below are emitted without it.
            if (handler != serverConnectionHandlerID) {
                // A state of a connection that has been replaced must not read as the current
                // one's.
                logWarning(QStringLiteral("AUDIOClient::onConnectStatusChange_Event: status %1 of "
                                          "an earlier handler %2 dropped!")
                               .arg(QString::number(newStatus), decimal(handler)));
                return;
            }
        }
        // Indexed by status, 0 to 4, in the same order as the switch cases below.
        static const char* const texts[] = {"STATUS_DISCONNECTED", "STATUS_CONNECTING",
                                            "STATUS_CONNECTED", "STATUS_CONNECTION_ESTABLISHING",
                                            "STATUS_CONNECTION_ESTABLISHED"};
        // With a 32-bit unsigned int, the cast turns a negative newStatus into a huge value (-1
        // becomes 4294967295). The single test status > 4 then rejects negatives and values above
        // 4 alike.
        const unsigned int status = static_cast<unsigned int>(newStatus);
        // The details are built before the range check, so the unknown-status warning also carries
        // the error number and the loader's description of it.
        const QString details =
            QStringLiteral("errorNumber: %1 Description: %2")
                .arg(QString::number(errorNumber), loader->getErrorCodeDescription(errorNumber));
        if (status > 4) {
            logWarning(QStringLiteral(
                           "AUDIOClient::onConnectStatusChange_Event: unknown status received! %1")
                           .arg(details));
            return;
        }
        logWarning(QStringLiteral("AUDIOClient::onConnectStatusChange_Event: %1! %2")
                       .arg(QLatin1String(texts[status]), details));
        // Every status but 0 sets connectedInEventOrder, so connecting (1) already counts. Status
        // 0 also resets ownClientIdInEventOrder to 0. Only status 4 calls ownClientIDForEvent, and
        // its return value is not used here.
        connectedInEventOrder = status != 0;
        if (!connectedInEventOrder)
            ownClientIdInEventOrder = 0;
        else if (status == 4)
            ownClientIDForEvent();
        // After the range check only 0 to 4 remain, so default handles exactly status 4.
        switch (status) {
        case 0:
            emit ts3client_disconnected();
            break;
        case 1:
            emit ts3client_connecting();
            break;
        case 2:
            emit ts3client_connected();
            break;
        case 3:
            emit ts3client_connection_establishing();
            break;
        default:
            emit ts3client_connection_established();
            break;
        }
    } catch (...) {
        logCritical("Crash in AUDIOClient::onConnectStatusChange_Event");
    }
}

void AUDIOClient::ts3client_onNewChannel_Event(quint64 handler, quint64 channelID,
                                               quint64 channelParentID) {
    try {
        if (!connectedFor(this, "AUDIOClient::onNewChannelEvent_Event"))
            return;
        // A channel whose name comes back empty produces no signal. Its parent is looked up only
        // after that, and a parent of 0 goes out as a null name.
        const QString name = channelNameForEvent(handler, channelID);
        if (name.isEmpty())
            return;
        const QString parent = channelOrNone(*this, handler, channelParentID);
        emit ts3client_onNewChannel_Event(name, parent);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onNewChannel_Event");
    }
}

void AUDIOClient::ts3client_onNewChannelCreated_Event(quint64 handler, quint64 channelID,
                                                      quint64 channelParentID, quint16,
                                                      QString invokerName, QString) {
    try {
        if (!connectedFor(this, "AUDIOClient::onNewChannelCreated_Event"))
            return;
        const QString name = channelNameForEvent(handler, channelID);
        if (name.isEmpty())
            return;
        const QString parent = channelOrNone(*this, handler, channelParentID);
        // A null invokerName is replaced by an empty non-null string. An empty non-null name
        // passes unchanged, so receivers never see a null invoker.
        emit ts3client_onNewChannelCreated_Event(
            name, parent, invokerName.isNull() ? QStringLiteral("") : invokerName);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onNewChannelCreated_Event!");
    }
}

void AUDIOClient::ts3client_onDelChannel_Event(quint64 handler, quint64 channelID, quint16,
                                               QString invokerName, QString) {
    try {
        if (!connectedFor(this, "AUDIOClient::onDelChannelEvent_Callback"))
            return;
        // The channel is gone by now: its name is the one read while it existed.
        QString name;
        {
            std::lock_guard<std::recursive_mutex> lock(operationMutex);
            // The cached name is used only for the current handler. take both reads and removes
            // it, so the deleted channel's entry does not stay in channelNames. Otherwise the slot
            // falls back to asking, and an empty answer drops the event.
            if (handler == serverConnectionHandlerID)
                name = channelNames.take(channelID);
        }
        if (name.isEmpty())
            name = channelNameForEvent(handler, channelID);
        if (name.isEmpty())
            return;
        emit ts3client_onDelChannel_Event(name,
                                          invokerName.isNull() ? QStringLiteral("") : invokerName);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onDelChannel_Event");
    }
}

void AUDIOClient::ts3client_onChannelMove_Event(quint64 handler, quint64 channelID,
                                                quint64 newChannelParentID, quint16 invokerID,
                                                QString, QString) {
    try {
        if (!connectedFor(this, "AUDIOClient::onChannelMove_Event"))
            return;
        const QString name = channelNameForEvent(handler, channelID);
        if (name.isEmpty())
            return;
        const QString parent = channelOrNone(*this, handler, newChannelParentID);
        // The invoker id goes out as decimal text; for example, 5 becomes "5".
        emit ts3client_onChannelMove_Event(name, parent, decimal(invokerID));
    } catch (...) {
        logCritical("Crash in AUDIOClient::onChannelMove_Event");
    }
}

void AUDIOClient::rememberChannelName(quint64 handler, quint64 channelID) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    // The name is refreshed only for the current handler and only for an id channelNames already
    // holds. channelNameForEvent is called with its result discarded.
    if (handler == serverConnectionHandlerID && channelNames.contains(channelID))
        channelNameForEvent(handler, channelID);
}

void AUDIOClient::ts3client_onUpdateChannel_Event(quint64 handler, quint64 channelID) {
    try {
        if (!connectedFor(this, "AUDIOClient::onUpdateChannelEvent_Callback"))
            return;
        rememberChannelName(handler, channelID);
        // The flag is true when the updated channel is the one getClientChannelID reports for this
        // client. For example, an update of channel 7 while the client sits in channel 7 emits
        // true.
        emit ts3client_onUpdateChannel_Event(channelID == getClientChannelID());
    } catch (...) {
        logCritical("Crash in AUDIOClient::onUpdateChannel_Event");
    }
}

void AUDIOClient::ts3client_onUpdateChannelEdited_Event(quint64 handler, quint64 channelID, quint16,
                                                        QString, QString) {
    try {
        if (!connectedFor(this, "AUDIOClient::onUpdateChannelEditedEvent_Callback"))
            return;
        rememberChannelName(handler, channelID);
        emit ts3client_onUpdateChannelEdited_Event(channelID == getClientChannelID());
    } catch (...) {
        logCritical("Crash in AUDIOClient::onUpdateChannelEdited_Event");
    }
}

void AUDIOClient::ts3client_onClientMove_Event(quint64 handler, quint16 clientID,
                                               quint64 oldChannelID, quint64 newChannelID, int,
                                               QString) {
    try {
        if (!connectedFor(this, "AUDIOClient::onClientMoveEvent_Callback"))
            return;
        // Both channel ids go through channelOrNone, so entering the server (old 0) or leaving it
        // (new 0) yields a null name instead of dropping the event.
        const QString newName = channelOrNone(*this, handler, newChannelID);
        // local is true when the moving client's id matches ownClientIDForEvent.
        const bool local = clientID == ownClientIDForEvent();
        const QString oldName = channelOrNone(*this, handler, oldChannelID);
        emit ts3client_onClientMove_Event(decimal(clientID), oldName, newName, local);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onClientMove_Event");
    }
}

void AUDIOClient::movedOrKicked(MoveKind kind, quint64 handler, quint16 clientID,
                                quint64 oldChannelID, quint64 newChannelID, quint16 byID,
                                const QString& message) {
    // Both arrays are indexed by the kind's integer value, so their entries must follow the order
    // of MoveKind's values: Moved, KickFromChannel, KickFromServer.
    static const char* const logNames[] = {"AUDIOClient::onClientMoveMovedEvent_Callback",
                                           "AUDIOClient::onClientKickFromChannelEvent_Callback",
                                           "AUDIOClient::onClientKickFromServerEvent_Callback"};
    static const char* const crashTexts[] = {"Crash in AUDIOClient::onClientMoveMoved_Event",
                                             "Crash in AUDIOClient::onClientKickFromChannel_Event",
                                             "Crash in AUDIOClient::onClientKickFromServer_Event"};
    const int index = static_cast<int>(kind);
    try {
        if (!connectedFor(this, logNames[index]))
            return;
        // The new channel is looked up directly, not through channelOrNone, and an empty name
        // drops the event. The old channel may be 0 and then goes out as a null name.
        const QString newName = channelNameForEvent(handler, newChannelID);
        if (newName.isEmpty())
            return;
        const bool local = clientID == ownClientIDForEvent();
        const QString oldName = channelOrNone(*this, handler, oldChannelID);
        // Client and mover or kicker ids go out as decimal text, as in the other slots.
        const QString client = decimal(clientID);
        const QString by = decimal(byID);
        switch (kind) {
        case MoveKind::Moved:
            emit ts3client_onClientMoveMoved_Event(client, oldName, newName, by, message, local);
            break;
        case MoveKind::KickFromChannel:
            emit ts3client_onClientKickFromChannel_Event(client, oldName, newName, by, message,
                                                         local);
            break;
        case MoveKind::KickFromServer:
            emit ts3client_onClientKickFromServer_Event(client, oldName, newName, by, message,
                                                        local);
            break;
        }
    } catch (...) {
        logCritical(crashTexts[index]);
    }
}

void AUDIOClient::ts3client_onClientMoveMoved_Event(quint64 handler, quint16 clientID,
                                                    quint64 oldChannelID, quint64 newChannelID, int,
                                                    quint16 moverID, QString, QString,
                                                    QString moveMessage) {
    // The unnamed int and the two unnamed strings are dropped; only the move message is passed on.
    movedOrKicked(MoveKind::Moved, handler, clientID, oldChannelID, newChannelID, moverID,
                  moveMessage);
}

void AUDIOClient::ts3client_onClientKickFromChannel_Event(quint64 handler, quint16 clientID,
                                                          quint64 oldChannelID,
                                                          quint64 newChannelID, int,
                                                          quint16 kickerID, QString, QString,
                                                          QString kickMessage) {
    movedOrKicked(MoveKind::KickFromChannel, handler, clientID, oldChannelID, newChannelID,
                  kickerID, kickMessage);
}

void AUDIOClient::ts3client_onClientKickFromServer_Event(quint64 handler, quint16 clientID,
                                                         quint64 oldChannelID, quint64 newChannelID,
                                                         int, quint16 kickerID, QString, QString,
                                                         QString kickMessage) {
    movedOrKicked(MoveKind::KickFromServer, handler, clientID, oldChannelID, newChannelID, kickerID,
                  kickMessage);
}

void AUDIOClient::ts3client_onServerStop_Event(quint64, QString shutdownMessage) {
    try {
        if (!connectedFor(this, "AUDIOClient::onServerStopEvent_Callback"))
            return;
        // An empty or null shutdown message is sent as "-", so receivers always get a non-empty
        // text.
        emit ts3client_onServerStop_Event(shutdownMessage.isEmpty() ? QStringLiteral("-")
                                                                    : shutdownMessage);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onServerStop_Event");
    }
}

void AUDIOClient::ts3client_onTalkStatusChange_Event(quint64, int status, int isReceivedWhisper,
                                                     quint16 clientID) {
    try {
        if (!connectedFor(this, "AUDIOClient::onTalkStatusChangeEvent_Callback"))
            return;
        // Status 2 produces no signal. Any other status is sent as talking only when it equals 1,
        // with isReceivedWhisper passed through unchanged.
        if (status == 2)
            return;
        const bool local = clientID == ownClientIDForEvent();
        emit ts3client_onTalkStatusChange_Event(decimal(clientID), status == 1, isReceivedWhisper,
                                                local);
    } catch (...) {
        logCritical("Crash inAUDIOClient::onTalkStatusChange_Event");
    }
}

void AUDIOClient::ts3client_onSoundDeviceListChanged_Event(int playOrCap) {
    try {
        // Unlike the mapping slots, there is no connection check, so device list changes are
        // reported even without a server; playOrCap is passed on as received.
        emit ts3client_onSoundDeviceListChanged_Signal(playOrCap);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onSoundDeviceListChanged_Event");
    }
}

void AUDIOClient::ts3client_onPlaybackShutdownCompleteEvent_Event() {
    logDebug("AUDIOClient::onPlaybackShutdownCompleteEvent_Event");
    {
        // The flag is set under playbackShutdownMutex before notify_all. A waiter that tests it
        // under the same mutex therefore either sees true or is already waiting when notified.
        // Nothing in this code resets the flag.
        std::lock_guard<std::mutex> lock(playbackShutdownMutex);
        playbackShutdownReported = true;
    }
    playbackShutdownDone.notify_all();
}

void AUDIOClient::ts3client_onEditCapturedVoiceData_Event(QSharedPointer<QByteArray> AudioBufferCap,
                                                          int sampleCount, int channels) {
    // This slot has no connection check and no try block. Receivers get copies of the
    // QSharedPointer, which share the one QByteArray rather than copies of the samples.
    emit ts3client_onEditCapturedVoiceDataEvent_Signal(AudioBufferCap, sampleCount, channels);
}

void AUDIOClient::ts3client_onEditMixedPlaybackVoiceData_Event(
    QSharedPointer<QByteArray> AudioBufferSpk, int sampleCount, int channels) {
    emit ts3client_onEditMixedPlaybackVoiceDataEvent_Signal(AudioBufferSpk, sampleCount, channels);
}

} // namespace ts3sdk
} // namespace tools
