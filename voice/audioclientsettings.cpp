// The voice client's codec of a channel by quality name, the library's sound preprocessor (echo
// cancelling, noise reduction, voice activation, microphone gain) and the playback volume.
#include "voice/audioclient.h"
#include "voice/audioclientcommon.h"

#include "runtime/log.h"

namespace tools {
namespace ts3sdk {

namespace {

using namespace audioclient;

// Maps the library's codec values 0 to 3 to their names, and anything else to a null QString. It
// is the inverse of setCodec's 3 - index.
QString codecName(int codec) {
    switch (codec) {
    case 0:
        return strCODEC_SPEEX_NARROWBAND;
    case 1:
        return strCODEC_SPEEX_WIDEBAND;
    case 2:
        return strCODEC_SPEEX_ULTRAWIDEBAND;
    case 3:
        return strCODEC_CELT_MONO;
    default:
        return QString();
    }
}

QByteArray onOff(bool on) {
    // The returned array is a temporary; its constData stays valid until the end of the full
    // expression, which covers the whole library call it is passed to.
    return on ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// The capture open's voice-activation text: the integer before the first ".", -30 to 30, or
// "0.0" for anything else.
QString vadText(const QString& vad) {
    // Examples: "12.5" is cut to "12" and returned. "7" has no dot and stays "7". "-45" is out of
    // range, and "abc", "12abc" and "" fail toInt; all three give "0.0".
    const QString cut = vad.section(QLatin1Char('.'), 0, 0);
    bool ok = false;
    const int level = cut.toInt(&ok, 10);
    if (!ok || level < -30 || level > 30)
        return QStringLiteral("0.0");
    return cut;
}

} // namespace

QStringList AUDIOClient::getCodecList() {
    // Position i holds codec 3 - i; the quality bar relies on this order.
    return {strCODEC_CELT_MONO, strCODEC_SPEEX_ULTRAWIDEBAND, strCODEC_SPEEX_WIDEBAND,
            strCODEC_SPEEX_NARROWBAND};
}

QString AUDIOClient::getChannelCodec(unsigned long long channelID) {
    // The mutex is recursive, so getSelectedCodec can call this while already holding it on the
    // same thread.
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelCodec: server not connected!");
            return QString();
        }
        if (channelID == 0) {
            logCritical("AUDIOClient::getChannelCodec: channelID is 0!");
            return QString();
        }
        int codec = -1;
        const unsigned int error = plugin()->ts3client_getChannelVariableAsInt(
            serverConnectionHandlerID, channelID, CHANNEL_CODEC, &codec);
        // Any library error returns a null QString; so does a codec value outside 0 to 3, through
        // codecName.
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::getChannelCodec: Error getting channel "
                                       "codec! error %1")
                            .arg(code(error)));
            return QString();
        }
        return codecName(codec);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelCodec!");
        return QString();
    }
}

QString AUDIOClient::getSelectedCodec() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getSelectedCodec: server not connected!");
            return QString();
        }
        const unsigned long long channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::getSelectedCodec: channelID is 0!");
            return QString();
        }
        // This re-enters operationMutex and repeats the connection check inside getChannelCodec.
        return getChannelCodec(channel);
    } catch (...) {
        logCritical("Crash in  AUDIOClient::getSelectedCodec");
        return QString();
    }
}

bool AUDIOClient::setChannelCodec(unsigned long long channelID, int codec) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::setChannelCodec: server not connected!");
            return false;
        }
        if (channelID == 0) {
            logCritical("AUDIOClient::setChannelCodec: channelID is 0!");
            return false;
        }
        unsigned int error = plugin()->ts3client_setChannelVariableAsInt(
            serverConnectionHandlerID, channelID, CHANNEL_CODEC, codec);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::setChannelCodec: Error setting channel "
                                       "codec! error %1")
                            .arg(code(error)));
            return false;
        }
        // The value is set first and then the channel's updates are flushed. A failed flush
        // returns false even though the set call succeeded.
        error = plugin()->ts3client_flushChannelUpdates(serverConnectionHandlerID, channelID);
        if (error != 0) {
            logCritical("AUDIOClient::setChannelCodec: failed to set flag from server! Error " +
                        sdkError(error));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::setChannelCodec!");
        return false;
    }
}

bool AUDIOClient::setCodec(const QString& codecName) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::setCodec: server not connected!");
            return false;
        }
        if (codecName.isEmpty()) {
            logCritical("AUDIOClient::setCodec: codec name is empty!");
            return false;
        }
        // A name that is none of the four is refused rather than taken as the lowest quality.
        const int codec = getCodecList().indexOf(codecName);
        if (codec < 0) {
            logCritical("AUDIOClient::setCodec: unknown codec name!");
            return false;
        }
        const unsigned long long channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::setCodec: channelID is 0!");
            return false;
        }
        // The list index is turned back into the library's value. For example, ultra-wideband at
        // index 1 gives 3 - 1 = 2, which codecName maps back to the same name.
        return setChannelCodec(channel, 3 - codec);
    } catch (...) {
        logCritical("Crash in AUDIOClient::setCodec");
        return false;
    }
}

void AUDIOClient::initEchocanDenoiseVAD(QString echo, QString denoise, QString vad) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        // This has no connection or initialisation check, unlike the codec functions. The handler
        // is read once and used for all three settings.
        const quint64 handler = serverConnectionHandlerID;
        unsigned int error = plugin()->ts3client_setPreProcessorConfigValue(
            handler, "echo_canceling", onOff(echo != QLatin1String("false")).constData());
        // A failing setting is only logged; the next one is still attempted, and the caller gets
        // no result.
        if (error != 0)
            logCritical(QStringLiteral("AUDIOClient::initEchocanDenoiseVAD: Error setting "
                                       "preprocessor echo_canceling: error %1")
                            .arg(code(error)));
        error = plugin()->ts3client_setPreProcessorConfigValue(
            handler, "denoise", onOff(denoise != QLatin1String("false")).constData());
        if (error != 0)
            logCritical(QStringLiteral("AUDIOClient::initEchocanDenoiseVAD: Error setting "
                                       "preprocessor denoise: error %1")
                            .arg(code(error)));
        // The level is normalised by vadText, so an unusable text sends "0.0" instead of being
        // refused.
        error = plugin()->ts3client_setPreProcessorConfigValue(handler, "voiceactivation_level",
                                                               vadText(vad).toUtf8().constData());
        if (error != 0)
            logCritical(QStringLiteral("AUDIOClient::initEchocanDenoiseVAD: Error setting "
                                       "preprocessor vad: %1")
                            .arg(code(error)));
    } catch (...) {
        logCritical("Crash in AUDIOClient::initEchocanDenoiseVAD");
    }
}

// Each expansion returns a null QString when the loader is missing or no text comes back. The
// library's return code is not checked. The text is copied into a QString before the loader's
// freeMemory releases it.
#define AUDIOCLIENT_PREPROCESSOR_GET(function, key, crash)                                         \
    QString AUDIOClient::function() {                                                              \
        std::lock_guard<std::recursive_mutex> lock(operationMutex);                                \
        try {                                                                                      \
            AUDIOPlugin* loader = plugin();                                                        \
            if (!loader)                                                                           \
                return QString();                                                                  \
            char* text = nullptr;                                                                  \
            loader->ts3client_getPreProcessorConfigValue(serverConnectionHandlerID, key, &text);   \
            if (!text)                                                                             \
                return QString();                                                                  \
            const QString value = QString::fromUtf8(text);                                         \
            loader->ts3client_freeMemory(text);                                                    \
            return value;                                                                          \
        } catch (...) {                                                                            \
            logCritical(crash);                                                                    \
            return QString();                                                                      \
        }                                                                                          \
    }
// Three getters share the macro, differing only in function name, key and crash text.
AUDIOCLIENT_PREPROCESSOR_GET(ts3client_getVADLevel, "voiceactivation_level",
                             "Crash in AUDIOClient::getVADLevel")
AUDIOCLIENT_PREPROCESSOR_GET(ts3client_getEchoCan, "echo_canceling",
                             "Crash in  AUDIOClient::getEchoCan")
AUDIOCLIENT_PREPROCESSOR_GET(ts3client_getDenoise, "denoise", "Crash in AUDIOClient::getDenoise")
#undef AUDIOCLIENT_PREPROCESSOR_GET

void AUDIOClient::ts3client_setVADLevel(QString level) {
    // The empty test runs before the lock is taken. A non-empty level is passed as given, without
    // vadText's range check.
    if (level.isEmpty()) {
        logCritical("Empty strLevel in AUDIOClient::setVADLevel");
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        // Without a loader nothing happens; the library's return code is ignored, as in the two
        // setters below.
        if (AUDIOPlugin* loader = plugin())
            loader->ts3client_setPreProcessorConfigValue(
                serverConnectionHandlerID, "voiceactivation_level", level.toUtf8().constData());
    } catch (...) {
        logCritical("Crash in AUDIOClient::setVADLevel");
    }
}

void AUDIOClient::ts3client_setEchoCan(bool on) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (AUDIOPlugin* loader = plugin())
            loader->ts3client_setPreProcessorConfigValue(serverConnectionHandlerID,
                                                         "echo_canceling", onOff(on).constData());
    } catch (...) {
        logCritical("Crash in AUDIOClient::setEchoCan");
    }
}

void AUDIOClient::ts3client_setDenoise(bool on) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (AUDIOPlugin* loader = plugin())
            loader->ts3client_setPreProcessorConfigValue(serverConnectionHandlerID, "denoise",
                                                         onOff(on).constData());
    } catch (...) {
        logCritical("Crash in AUDIOClient::setDenoise");
    }
}

// The two checks of the microphone and volume operations; false after logging.
#define AUDIOCLIENT_CHECK_READY(name, failure)                                                     \
    if (!isInitialised()) {                                                                        \
        logCritical("AUDIOClient::" name ": library not initialised!");                            \
        return failure;                                                                            \
    }                                                                                              \
    if (!hasServerConnectionHandlerID()) {                                                         \
        logCritical("AUDIOClient::" name ": serverConnectionHandlerID not initialised!");          \
        return failure;                                                                            \
    }

bool AUDIOClient::setMicrophoneConfigValueAsInt(int value) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        // The macro's early return sits inside the try block; lock_guard still releases
        // operationMutex on that path.
        AUDIOCLIENT_CHECK_READY("setMicrophoneConfigValueAsInt", false)
        const unsigned int error = plugin()->ts3client_setPreProcessorConfigValue(
            serverConnectionHandlerID, "agc_level", QByteArray::number(value * 300).constData());
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::setMicrophoneConfigValueAsInt: Error setting "
                                       "agc_level! error %1")
                            .arg(code(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::setMicrophoneConfigValueAsInt");
        return false;
    }
}

bool AUDIOClient::setPlaybackConfigValueAsFloat(float volume) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        AUDIOCLIENT_CHECK_READY("setPlaybackConfigValueAsFloat", false)
        // General notation, six significant digits: -30, -20.1, 0.
        const QByteArray text = QByteArray::number(double(volume), 'g', 6);
        // With the 'g' format, 1.0f is sent as "1".
        const unsigned int error = plugin()->ts3client_setPlaybackConfigValue(
            serverConnectionHandlerID, "volume_modifier", text.constData());
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::setPlaybackConfigValueAsFloat: Error setting "
                                       "volume_modifier! error %1")
                            .arg(code(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::setPlaybackConfigValueAsFloat");
        return false;
    }
}

float AUDIOClient::getPlaybackConfigValueAsFloat() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        AUDIOCLIENT_CHECK_READY("getPlaybackConfigValueAsFloat", 0.0f)
        float value = 0;
        const unsigned int error = plugin()->ts3client_getPlaybackConfigValueAsFloat(
            serverConnectionHandlerID, "volume_modifier", &value);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::getPlaybackConfigValueAsFloat: Error getting "
                                       "volume_modifier! error %1")
                            .arg(code(error)));
            // Every failure returns 0, which callers cannot tell apart from a real modifier of 0.
            return 0;
        }
        return value;
    } catch (...) {
        logCritical("Crash in AUDIOClient::getPlaybackConfigValueAsFloat");
        return 0;
    }
}
#undef AUDIOCLIENT_CHECK_READY

} // namespace ts3sdk
} // namespace tools
