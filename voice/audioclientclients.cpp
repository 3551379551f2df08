// The voice client's clients of a channel: their lists, kicking them, muting them, and muting the
// own microphone or loudspeaker.
#include "voice/audioclient.h"
#include "voice/audioclientcommon.h"

#include "runtime/log.h"

#include <vector>

namespace tools {
namespace ts3sdk {

namespace {

using namespace audioclient;

// Own-client and client variables by number.
enum : unsigned long {
    // The library's client variable numbers as this file uses them: 7 backs the loudspeaker mute,
    // 10 backs both own-microphone toggles, and 16 is read for the per-client mute query.
    CLIENT_OUTPUTONLY_MUTED = 7,
    CLIENT_INPUT_DEACTIVATED = 10,
    CLIENT_IS_MUTED = 16
};

// A client name back to its id; false for anything but an unsigned decimal 16-bit number.
bool clientIdFromName(const QString& name, unsigned short& id) {
    // The value must parse as base 10 and fit in 16 bits. For example, "12" gives id 12, while
    // "70000" parses but exceeds 0xFFFF and is refused. "0" passes and gives id 0, so callers that
    // need a real client must test for 0 themselves.
    bool ok = false;
    const uint value = name.toUInt(&ok, 10);
    // toUInt accepts a leading plus sign, so "+12" would otherwise yield 12. The explicit check
    // keeps only plain digit strings as client names.
    if (!ok || value > 0xFFFF || name.startsWith(QLatin1Char('+')))
        return false;
    id = static_cast<unsigned short>(value);
    return true;
}

} // namespace

// Expands to a bare if statement, so it is written without a trailing semicolon. It logs with the
// given method name and returns `failure` from the enclosing method. Every use sits first inside
// that method's try block, so no library call is made while disconnected.
#define AUDIOCLIENT_REQUIRE_CONNECTION(name, failure)                                              \
    if (!isConnected()) {                                                                          \
        logCritical("AUDIOClient::" name ": server not connected!");                               \
        return failure;                                                                            \
    }

QList<unsigned short> AUDIOClient::getChannelClientIDsList(unsigned long long channelID) {
    // The lock is recursive because the name-based overloads and clientUnOrMuteAll already hold it
    // when they call this method.
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    QList<unsigned short> result;
    try {
        AUDIOCLIENT_REQUIRE_CONNECTION("getChannelClientIDsList", result)
        anyID* ids = nullptr;
        const unsigned int error =
            plugin()->ts3client_getChannelClientList(serverConnectionHandlerID, channelID, &ids);
        if (error != 0) {
            logCritical("AUDIOClient::getChannelClientIDsList: failed to requst channel list from "
                        "server! error " +
                        sdkError(error));
            return result;
        }
        // A successful call that returns no list gives an empty result, the same as an empty
        // channel or any failure above.
        if (!ids)
            return result;
        // Copying stops at the first 0, so id 0 never appears in the result. The list must be
        // copied before it is freed on the next line.
        for (const anyID* id = ids; *id; ++id)
            result.append(*id);
        plugin()->ts3client_freeMemory(ids);
        return result;
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelClientIDsList");
        return result;
    }
}

// Each id becomes its decimal text, for example 12 becomes "12". clientIdFromName reverses this. A
// failed lookup and an empty channel both yield an empty list.
QStringList AUDIOClient::getChannelClientNamesList(unsigned long long channelID) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    QStringList names;
    try {
        AUDIOCLIENT_REQUIRE_CONNECTION("getChannelClientNamesList", names)
        for (unsigned short id : getChannelClientIDsList(channelID))
            names.append(QString::number(id));
        return names;
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelClientNamesList");
        return names;
    }
}

// Resolves the name to a channel id and hands over to the id overload. That overload takes the
// recursive lock again and repeats the connection check.
QStringList AUDIOClient::getChannelClientNamesList(const QString& channelName) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        AUDIOCLIENT_REQUIRE_CONNECTION("getChannelClientNamesList", QStringList())
        unsigned long long channel = 0;
        if (!getChannelIDFromChannelNames(channelName, channel)) {
            logCritical("AUDIOClient::getChannelClientNamesList: failed to requst channel id from "
                        "server! ");
            return QStringList();
        }
        return getChannelClientNamesList(channel);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelClientNamesList");
        return QStringList();
    }
}

// A name that does not parse as an id ends the call with false before any request is made.
bool AUDIOClient::clientKick(const QString& clientName, const QString& message, bool fromServer) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        AUDIOCLIENT_REQUIRE_CONNECTION("clientKick", false)
        unsigned short id = 0;
        if (!clientIdFromName(clientName, id)) {
            logCritical("AUDIOClient::clientKick: invalid client name!");
            return false;
        }
        return requestClientKick(id, message, fromServer);
    } catch (...) {
        logCritical("Crash in AUDIOClient::clientKick");
        return false;
    }
}

// Returns true only when the chosen request call reports 0. `fromServer` selects between the
// server kick and the channel kick.
bool AUDIOClient::requestClientKick(unsigned short clientID, const QString& message,
                                    bool fromServer) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        AUDIOCLIENT_REQUIRE_CONNECTION("requestClientKick", false)
        const QByteArray reason = message.toUtf8();
        const unsigned int error =
            fromServer ? plugin()->ts3client_requestClientKickFromServer(
                             serverConnectionHandlerID, clientID, reason.constData(), nullptr)
                       : plugin()->ts3client_requestClientKickFromChannel(
                             serverConnectionHandlerID, clientID, reason.constData(), nullptr);
        if (error != 0) {
            logCritical(QStringLiteral("%1 error %2 = %3")
                            .arg(fromServer ? QStringLiteral("AUDIOClient::requestClientKick: "
                                                             "failed to request kick user from "
                                                             "server!")
                                            : QStringLiteral("AUDIOClient::requestClientKick: "
                                                             "failed to request kick user from "
                                                             "channel!"),
                                 QString::number(error), plugin()->getErrorCodeDescription(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::requestClientKick");
        return false;
    }
}

bool AUDIOClient::clientUnOrMuteOne(const QString& clientName, bool mute) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        AUDIOCLIENT_REQUIRE_CONNECTION("clientUnOrMuteOne", false)
        unsigned short id = 0;
        if (!clientIdFromName(clientName, id)) {
            logCritical("AUDIOClient::clientUnOrMuteOne: invalid client name!");
            return false;
        }
        return requestClientUnOrMuteOne(id, mute);
    } catch (...) {
        logCritical("Crash in AUDIOClient::clientUnOrMuteOne");
        return false;
    }
}

bool AUDIOClient::requestClientUnOrMuteOne(unsigned short clientID, bool mute) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        AUDIOCLIENT_REQUIRE_CONNECTION("requestClientUnOrMuteOne", false)
        const anyID ids[2] = {clientID, 0};
        const unsigned int error =
            mute
                ? plugin()->ts3client_requestMuteClients(serverConnectionHandlerID, ids, nullptr)
                : plugin()->ts3client_requestUnmuteClients(serverConnectionHandlerID, ids, nullptr);
        if (error != 0) {
            logCritical(
                QStringLiteral("%1 error %2 = %3")
                    .arg(mute ? QStringLiteral("AUDIOClient::requestClientUnOrMuteOne: failed to "
                                               "request mute one user!")
                              : QStringLiteral("AUDIOClient::requestClientMuteOne: failed to "
                                               "request unmute one user!"),
                         QString::number(error), plugin()->getErrorCodeDescription(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::requestClientUnOrMuteOne");
        return false;
    }
}

// Mutes or unmutes every client in the channel this client is in, through one request.
bool AUDIOClient::clientUnOrMuteAll(bool mute) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        AUDIOCLIENT_REQUIRE_CONNECTION("clientUnOrMuteAll", false)
        const unsigned long long channel = getClientChannelID();
        // A channel id of 0 is treated as "in no channel", and nothing is requested.
        if (channel == 0) {
            logCritical("AUDIOClient::clientUnOrMuteAll: channelID is 0!");
            return false;
        }
        // The own client is among them; the list ends with 0.
        std::vector<anyID> ids;
        // If the id list cannot be read, the vector holds only the terminator, and the request is
        // still sent with it.
        for (unsigned short id : getChannelClientIDsList(channel))
            ids.push_back(id);
        // Appending the 0 terminator last matches the list format used by the single-client
        // request.
        ids.push_back(0);
        const unsigned int error = mute ? plugin()->ts3client_requestMuteClients(
                                              serverConnectionHandlerID, ids.data(), nullptr)
                                        : plugin()->ts3client_requestUnmuteClients(
                                              serverConnectionHandlerID, ids.data(), nullptr);
        if (error != 0) {
            logCritical(QStringLiteral("%1 error %2 = %3")
                            .arg(mute ? QStringLiteral("AUDIOClient::clientMuteAll: failed to "
                                                       "mute all clients! ")
                                      : QStringLiteral("AUDIOClient::clientUnOrMuteAll: failed to "
                                                       "unmute all clients! "),
                                 QString::number(error), plugin()->getErrorCodeDescription(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::clientUnOrMuteAll");
        return false;
    }
}

// Returns true only when the library reports a nonzero flag. A disconnected client, id 0, a read
// error and an exception all return false, so false does not prove the client is unmuted.
bool AUDIOClient::isFlagSetClientIsMuted(unsigned short clientID) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        AUDIOCLIENT_REQUIRE_CONNECTION("isFlagSetClientIsMuted", false)
        if (clientID == 0) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: invalid client id received: 0");
            return false;
        }
        int flag = 0;
        const unsigned int error = plugin()->ts3client_getClientVariableAsInt(
            serverConnectionHandlerID, clientID, CLIENT_IS_MUTED, &flag);
        if (error != 0) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: failed to get flag from server! " +
                        sdkError(error));
            return false;
        }
        return flag != 0;
    } catch (...) {
        logCritical("Crash in AUDIOClient::isFlagSetClientIsMuted");
        return false;
    }
}

bool AUDIOClient::isFlagSetClientIsMuted(const QString& clientName) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        AUDIOCLIENT_REQUIRE_CONNECTION("isFlagSetClientIsMuted", false)
        if (clientName.isEmpty()) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: empty client name received!");
            return false;
        }
        unsigned short id = 0;
        if (!clientIdFromName(clientName, id)) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: unable to get client id from name!");
            return false;
        }
        // "0" parses, so it is refused here rather than reaching the id overload, which would
        // refuse it again with a different message.
        if (id == 0) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: invalid client id from name!");
            return false;
        }
        return isFlagSetClientIsMuted(id);
    } catch (...) {
        logCritical("Crash in AUDIOClient::isFlagSetClientIsMuted");
        return false;
    }
}

// Shared by the three own-client toggles. It sets one variable on this client to 1 or 0, then
// flushes the change. The outcome reaches callers only through the log, since the method returns
// nothing.
void AUDIOClient::setOwnFlag(const char* operation, unsigned long variable, bool on,
                             const QString& setText, const QString& flushText) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (!isConnected()) {
            logCritical(QStringLiteral("AUDIOClient::%1: server not connected!")
                            .arg(QString::fromLatin1(operation)));
            return;
        }
        unsigned int error = plugin()->ts3client_setClientSelfVariableAsInt(
            serverConnectionHandlerID, variable, on ? 1 : 0);
        // A failed set returns before the flush, so no flush is attempted for a value that was
        // never set.
        if (error != 0) {
            logCritical(setText + sdkError(error));
            return;
        }
        // The flush runs after every successful set. A flush error is logged, but the variable set
        // just before it stays set.
        error = plugin()->ts3client_flushClientSelfUpdates(serverConnectionHandlerID);
        if (error != 0)
            logCritical(flushText + sdkError(error));
    } catch (...) {
        logCritical(QStringLiteral("Crash in AUDIOClient::") + operation);
    }
}

// Sets the same variable as unOrMuteCaptureDevice, with the same effect. Only the names and texts
// in the log differ.
void AUDIOClient::clientUnOrMuteMe(bool mute) {
    setOwnFlag("clientUnOrMuteMe", CLIENT_INPUT_DEACTIVATED, mute,
               QStringLiteral("AUDIOClient::clientUnOrMuteMe: Error toggling push-to-talk: "),
               QStringLiteral("AUDIOClient::clientUnOrMuteMe: Error flushing after toggling "
                              "push-to-talk: "));
}

void AUDIOClient::unOrMuteCaptureDevice(bool mute) {
    setOwnFlag("unOrMuteCaptureDevice", CLIENT_INPUT_DEACTIVATED, mute,
               QStringLiteral("AUDIOClient::unOrMuteCaptureDevice: Error toggling push-to-talk: "),
               QStringLiteral("AUDIOClient::unOrMuteCaptureDevice: Error flushing after toggling "
                              "push-to-talk: "));
}

// Mutes or unmutes only this client's own output, through variable 7, while the capture side stays
// as it is.
void AUDIOClient::unOrMutePlayBackDevice(bool mute) {
    setOwnFlag("unOrMutePlayBackDevice", CLIENT_OUTPUTONLY_MUTED, mute,
               QStringLiteral("AUDIOClient::unOrMutePlayBackDevice: Error toggling the playback "
                              "mute: "),
               QStringLiteral("AUDIOClient::unOrMutePlayBackDevice: Error flushing after toggling "
                              "the playback mute: "));
}

#undef AUDIOCLIENT_REQUIRE_CONNECTION

} // namespace ts3sdk
} // namespace tools
