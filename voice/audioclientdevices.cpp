// The voice client's sound devices: one selected device per direction, the library's lists and
// look-ups, and opening and closing the devices on the voice-server connection. Playback and
// capture are twins; a Direction holds what differs between them.
#include "voice/audioclient.h"
#include "voice/audioclientcommon.h"

#include "runtime/log.h"

#include <chrono>
#include <functional>

namespace tools {
namespace ts3sdk {

namespace {

using namespace audioclient;

// Own-client variables of the playback open.
enum : unsigned long { CLIENT_OUTPUT_HARDWARE = 9, CLIENT_OUTPUT_MUTED = 6 };

// Column indices into each two-element entry that takePair yields: element 0 is the device's
// display name and element 1 its identifier, the text handed back to the library when opening. The
// list builders and look-ups below pick columns only through these two constants.
constexpr int kNameColumn = 0;
constexpr int kIdColumn = 1;

// A device pair or list from the library, copied and released.
QStringList takePair(char** pair) {
    // Stays empty when the library gave no pair; initialiseDefaultDevice and defaultDescriptor
    // treat any size other than 2 as a failure.
    QStringList result;
    if (!pair)
        return result;
    // Both strings are copied into QString before their buffers are handed back to the library, so
    // the result does not depend on library memory.
    result << QString::fromUtf8(pair[0]) << QString::fromUtf8(pair[1]);
    // Each element is released on its own, then the outer array, which goes last because the
    // elements are read through it.
    plugin()->ts3client_freeMemory(pair[0]);
    plugin()->ts3client_freeMemory(pair[1]);
    plugin()->ts3client_freeMemory(pair);
    return result;
}

// Walks a null-terminated array of pairs, converting and releasing each through takePair, then
// releases the array itself. For a list of three devices the result holds three two-element string
// lists in library order.
QList<QStringList> takeDeviceList(char*** list) {
    QList<QStringList> result;
    if (!list)
        return result;
    // The loop stops at the first null entry, so the terminator is neither converted nor released.
    for (char*** entry = list; *entry; ++entry)
        result << takePair(*entry);
    plugin()->ts3client_freeMemory(list);
    return result;
}

// Same pattern for a null-terminated array of single strings: each string is copied and released
// inside the loop, then the array is released.
QStringList takeModeList(char** list) {
    QStringList result;
    if (!list)
        return result;
    for (char** entry = list; *entry; ++entry) {
        result << QString::fromUtf8(*entry);
        plugin()->ts3client_freeMemory(*entry);
    }
    plugin()->ts3client_freeMemory(list);
    return result;
}

} // namespace

// Bundles the per-direction library calls so that one code path serves both playback and capture.
// Each std::function wraps the matching library getter and returns its error code, with 0 meaning
// success.
struct AUDIOClient::Direction {
    // Decides which Selection selectionOf returns and which open call openDevice makes.
    bool playback;
    const char* word; // "playback" or "capture", in log texts
    // The mode and device getters fill library-owned buffers; the code in this file releases them
    // with ts3client_freeMemory, directly or through the take helpers.
    std::function<unsigned int(char**)> defaultMode;
    std::function<unsigned int(char***)> modeList;
    std::function<unsigned int(const char*, char***)> defaultDevice;
    std::function<unsigned int(const char*, char****)> deviceList;
};

// Built once on first use as a function-local static and returned by reference, so every caller
// shares one instance. The lambdas call plugin() each time they run, not when the static is built.
const AUDIOClient::Direction& AUDIOClient::playbackDirection() {
    static const Direction d{
        true,
        "playback",
        [](char** r) { return plugin()->ts3client_getDefaultPlayBackMode(r); },
        [](char*** r) { return plugin()->ts3client_getPlaybackModeList(r); },
        [](const char* m, char*** r) { return plugin()->ts3client_getDefaultPlaybackDevice(m, r); },
        [](const char* m, char**** r) { return plugin()->ts3client_getPlaybackDeviceList(m, r); }};
    return d;
}

// Capture twin of playbackDirection, with the same one-time construction.
const AUDIOClient::Direction& AUDIOClient::captureDirection() {
    static const Direction d{
        false,
        "capture",
        [](char** r) { return plugin()->ts3client_getDefaultCaptureMode(r); },
        [](char*** r) { return plugin()->ts3client_getCaptureModeList(r); },
        [](const char* m, char*** r) { return plugin()->ts3client_getDefaultCaptureDevice(m, r); },
        [](const char* m, char**** r) { return plugin()->ts3client_getCaptureDeviceList(m, r); }};
    return d;
}

AUDIOClient::Selection& AUDIOClient::selectionOf(const Direction& d) {
    // Chosen by the playback flag alone; the word and the calls play no part.
    return d.playback ? playbackSelection : captureSelection;
}

// Frees each kept mode buffer and nulls it. The pointer is nulled even when no plugin instance is
// reachable, so a second call frees nothing twice.
void AUDIOClient::releaseModeIds() {
    for (Selection* s : {&playbackSelection, &captureSelection}) {
        if (s->modeId && plugin())
            plugin()->ts3client_freeMemory(s->modeId);
        s->modeId = nullptr;
    }
}

// Steps shared by both selections: the default mode, kept, and its text when the list has it.
bool AUDIOClient::selectMode(const Direction& d, const QString& prefix) {
    // Fails before any library query; the caller adds no log line of its own.
    if (!isConnected()) {
        logCritical(prefix + ": server not connected!");
        return false;
    }
    char* mode = nullptr;
    // On success, mode points at a library buffer that the selection keeps until the next
    // selectMode for this direction or releaseModeIds.
    unsigned int error = d.defaultMode(&mode);
    if (error != 0) {
        logCritical(prefix + QStringLiteral(": Error getting default %1 mode! error %2")
                                 .arg(QString::fromLatin1(d.word), code(error)));
        return false;
    }
    Selection& s = selectionOf(d);
    // The previous kept mode is released before it is replaced, so repeated selections do not pile
    // up old buffers.
    if (s.modeId)
        plugin()->ts3client_freeMemory(s.modeId);
    s.modeId = mode;
    char** modes = nullptr;
    // A failure here is logged but still returns true: the default mode is already kept, and only
    // the readable mode text stays as it was.
    error = d.modeList(&modes);
    if (error != 0) {
        logCritical(prefix + QStringLiteral(": Error getting default %1 mode list! error %2")
                                 .arg(QString::fromLatin1(d.word), code(error)));
        return true;
    }
    // The kept buffer is compared as text with each list entry. A null mode turns into an empty
    // string, which the isEmpty check never matches, so s.mode then keeps its old value.
    const QString kept = QString::fromUtf8(mode ? mode : "");
    // takeModeList converts and releases the whole list before the loop starts, so breaking out
    // early leaves nothing to release.
    for (const QString& entry : takeModeList(modes)) {
        if (!entry.isEmpty() && entry == kept) {
            s.mode = entry;
            break;
        }
    }
    return true;
}

// Mode first, then the default device for that kept mode. Name and descriptor are stored together,
// and only when both steps succeed.
bool AUDIOClient::initialiseDefaultDevice(const Direction& d) {
    const QString prefix = d.playback ? QStringLiteral("AUDIOClient::initiateDefaultDevicePlayBack")
                                      : QStringLiteral("AUDIOClient::initiateDefaultDeviceCapture");
    // The mutex is recursive so that wrappers which already hold it, such as
    // closeCustomDevicePlayBack calling closeDefaultDevicePlayBack, can lock it again on the same
    // thread.
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (!selectMode(d, prefix))
            return false;
        Selection& s = selectionOf(d);
        char** pair = nullptr;
        // selectMode must have run first because s.modeId, set there, is the mode argument of this
        // query.
        const unsigned int error = d.defaultDevice(s.modeId, &pair);
        if (error != 0) {
            logCritical(prefix + QStringLiteral(": Error getting default %1 device! error %2")
                                     .arg(QString::fromLatin1(d.word), code(error)));
            return false;
        }
        const QStringList device = takePair(pair);
        // A null pair gives an empty list; the selection then keeps its earlier name and
        // descriptor, although its mode may already have changed.
        if (device.size() != 2)
            return false;
        s.name = device[kNameColumn];
        s.descriptor = device[kIdColumn];
        return true;
    } catch (...) {
        logCritical(d.playback ? "Crash in AUDIOClient::initialiseDefaultDevicePlayBack!"
                               : "Crash in AUDIOClient::initialiseDefaultDeviceCapture");
        return false;
    }
}

// Picks the device whose identifier equals id from the full list for the kept mode. Example: with
// the list [("Speakers","a"),("Headset","b")] and id "b", name becomes "Headset", descriptor "b",
// and the result is true. An unknown or empty id returns false, leaving name and descriptor as
// they were, though the mode has been selected again.
bool AUDIOClient::initialiseCustomDevice(const Direction& d, const QString& id) {
    const QString prefix = d.playback
                               ? QStringLiteral("AUDIOClient::initiateCustomDevicePlayBack")
                               : QStringLiteral("AUDIOClient::initialiseCustomDeviceCapture");
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (!selectMode(d, prefix))
            return false;
        Selection& s = selectionOf(d);
        char*** list = nullptr;
        const unsigned int error = d.deviceList(s.modeId, &list);
        if (error != 0) {
            logCritical(prefix + QStringLiteral(": Error getting %1 device list! error %2")
                                     .arg(QString::fromLatin1(d.word), code(error)));
            return false;
        }
        // Every entry is released, also after the match.
        for (const QStringList& device : takeDeviceList(list)) {
            // The empty-id test means an empty argument never matches, not even an entry whose
            // identifier is empty.
            if (!id.isEmpty() && device[kIdColumn] == id) {
                s.name = device[kNameColumn];
                s.descriptor = device[kIdColumn];
                return true;
            }
        }
        return false;
    } catch (...) {
        logCritical(QStringLiteral("Crash in AUDIOClient::initialiseCustomDevice") +
                    (d.playback ? "PlayBack" : "Capture"));
        return false;
    }
}

// The public entry points only bind the shared implementations to a direction; the locking happens
// inside.
bool AUDIOClient::initialiseDefaultDevicePlayBack() {
    return initialiseDefaultDevice(playbackDirection());
}
bool AUDIOClient::initialiseDefaultDeviceCapture() {
    return initialiseDefaultDevice(captureDirection());
}
bool AUDIOClient::initialiseCustomDevicePlayBack(const QString& id) {
    return initialiseCustomDevice(playbackDirection(), id);
}
bool AUDIOClient::initialiseCustomDeviceCapture(const QString& id) {
    return initialiseCustomDevice(captureDirection(), id);
}

// ---- Lists and look-ups ----

QStringList AUDIOClient::deviceColumn(const Direction& d, const char* mode, int column,
                                      const QString& prefix) {
    // One column of the device list for the given mode: kIdColumn gives identifiers and
    // kNameColumn gives names, in library order. An error is logged and yields an empty list,
    // which looks the same as having no devices.
    QStringList result;
    char*** list = nullptr;
    const unsigned int error = d.deviceList(mode, &list);
    if (error != 0) {
        logCritical(prefix + QStringLiteral(": Error getting %1 device list! error %2")
                                 .arg(QString::fromLatin1(d.word), code(error)));
        return result;
    }
    // Every entry holds two elements, since takeDeviceList only passes non-null pairs to takePair,
    // so column 0 or 1 stays in range.
    for (const QStringList& device : takeDeviceList(list))
        result << device[column];
    return result;
}

namespace {
// The lists without an argument use the library's default mode, not the kept one.
QStringList listOfDefaultMode(AUDIOClient* client, const std::function<unsigned int(char**)>& mode,
                              const char* word, const QString& prefix,
                              const std::function<QStringList(const char*)>& list) {
    if (!client->isConnected()) {
        logCritical(prefix + ": server not connected!");
        return {};
    }
    // The default mode is fetched fresh here, handed to list, and then released; the selection's
    // kept mode is neither read nor changed.
    char* text = nullptr;
    const unsigned int error = mode(&text);
    if (error != 0) {
        logCritical(prefix + QStringLiteral(": Error getting default %1 mode! error %2")
                                 .arg(QString::fromLatin1(word), code(error)));
        return {};
    }
    // list must run before the text is released, because it reads that buffer.
    const QStringList result = list(text);
    if (text)
        plugin()->ts3client_freeMemory(text);
    return result;
}
} // namespace

// The lock is taken before listOfDefaultMode, so the connection check and both library calls run
// as one operation.
QStringList AUDIOClient::getDevicePlaybackListDescriptors() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    const QString prefix = QStringLiteral("AUDIOClient::getDevicePlaybackListDescriptor");
    try {
        const Direction& d = playbackDirection();
        // The lambda captures d and prefix by reference; both outlive it, since listOfDefaultMode
        // returns before this function does.
        return listOfDefaultMode(this, d.defaultMode, d.word, prefix, [&](const char* mode) {
            return deviceColumn(d, mode, kIdColumn, prefix);
        });
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDevicePlaybackListDescriptors");
        return {};
    }
}

// Capture twin of the playback identifier list, returning names instead of identifiers.
QStringList AUDIOClient::getDeviceCaptureListNames() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    const QString prefix = QStringLiteral("AUDIOClient::getDeviceCaptureListNames");
    try {
        const Direction& d = captureDirection();
        return listOfDefaultMode(this, d.defaultMode, d.word, prefix, [&](const char* mode) {
            return deviceColumn(d, mode, kNameColumn, prefix);
        });
    } catch (...) {
        logCritical("Crash in  AUDIOClient::getDeviceCaptureListNames");
        return {};
    }
}

// Generates four list functions that use the caller's mode instead of the default one. The mode
// goes straight to the library, no connection check is made, and the function name is stringised
// into the log prefix.
#define AUDIOCLIENT_LIST2(function, direction, column)                                             \
    QStringList AUDIOClient::function(char* mode) {                                                \
        std::lock_guard<std::recursive_mutex> lock(operationMutex);                                \
        try {                                                                                      \
            return deviceColumn(direction(), mode, column,                                         \
                                QStringLiteral("AUDIOClient::" #function));                        \
        } catch (...) {                                                                            \
            logCritical("Crash in AUDIOClient::" #function);                                       \
            return {};                                                                             \
        }                                                                                          \
    }
// Identifiers and names for each direction; the third argument picks the column.
AUDIOCLIENT_LIST2(getDevicePlaybackListDescriptors2, playbackDirection, kIdColumn)
AUDIOCLIENT_LIST2(getDevicePlaybackListNames2, playbackDirection, kNameColumn)
AUDIOCLIENT_LIST2(getDeviceCaptureListDescriptors2, captureDirection, kIdColumn)
AUDIOCLIENT_LIST2(getDeviceCaptureListNames2, captureDirection, kNameColumn)
#undef AUDIOCLIENT_LIST2

QString AUDIOClient::lookUp(const Direction& d, const QString& value, int matchColumn,
                            int resultColumn, const QString& prefix) {
    // The list comes from the kept mode of the selection, so the result depends on the last
    // selectMode for this direction. The first entry whose match column equals value wins.
    // Example: with [("Mic","x"),("Mic","y")], looking up the name "Mic" returns "x".
    char*** list = nullptr;
    const unsigned int error = d.deviceList(selectionOf(d).modeId, &list);
    if (error != 0) {
        logCritical(prefix + QStringLiteral(": Error getting %1 device list! error %2")
                                 .arg(QString::fromLatin1(d.word), code(error)));
        return QString();
    }
    for (const QStringList& device : takeDeviceList(list)) {
        // Entries without an identifier are skipped, so they never match, even when value is
        // empty.
        if (device[kIdColumn].isEmpty())
            continue;
        if (device[matchColumn] == value)
            return device[resultColumn];
    }
    // No match and a library error both end in an empty string.
    return QString();
}

// Generates the four look-ups. match and result are column indices, swapped between the
// name-to-identifier and identifier-to-name forms, and crash is the literal logged on an
// exception.
#define AUDIOCLIENT_LOOKUP(function, direction, match, result, crash)                              \
    QString AUDIOClient::function(QString value) {                                                 \
        std::lock_guard<std::recursive_mutex> lock(operationMutex);                                \
        try {                                                                                      \
            return lookUp(direction(), value, match, result,                                       \
                          QStringLiteral("AUDIOClient::" #function));                              \
        } catch (...) {                                                                            \
            logCritical(crash);                                                                    \
            return QString();                                                                      \
        }                                                                                          \
    }
AUDIOCLIENT_LOOKUP(getPlaybackDescriptorFromName, playbackDirection, kNameColumn, kIdColumn,
                   "Crash in AUDIOClient::getPlaybackDescriptorFromName")
AUDIOCLIENT_LOOKUP(getPlaybackNameFromDescriptor, playbackDirection, kIdColumn, kNameColumn,
                   "Crash in AUDIOClient::getPlaybackNameFromDescriptor")
AUDIOCLIENT_LOOKUP(getDeviceCaptureDescriptorFromName, captureDirection, kNameColumn, kIdColumn,
                   "Crash in AUDIOClient::getDeviceCaptureDescriptorFromName")
AUDIOCLIENT_LOOKUP(getDeviceCaptureNameFromDescriptor, captureDirection, kIdColumn, kNameColumn,
                   "Crash in AUDIOClient::getDeviceCaptureNameFromDescriptor!")
#undef AUDIOCLIENT_LOOKUP

QString AUDIOClient::defaultDescriptor(const Direction& d, const QString& prefix) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        char** pair = nullptr;
        // Queried with an empty mode text, not the kept mode; the selection is neither read nor
        // changed, and only the identifier is returned.
        const unsigned int error = d.defaultDevice("", &pair);
        if (error != 0) {
            logCritical(prefix + QStringLiteral(": Error getting default %1 device! error %2")
                                     .arg(QString::fromLatin1(d.word), code(error)));
            return QString();
        }
        const QStringList device = takePair(pair);
        // A null pair gives an empty list and therefore an empty string.
        return device.size() == 2 ? device[kIdColumn] : QString();
    } catch (...) {
        logCritical("Crash in " + prefix);
        return QString();
    }
}

QString AUDIOClient::getDefaultDevicePlayBackDescriptor() {
    return defaultDescriptor(playbackDirection(),
                             QStringLiteral("AUDIOClient::getDefaultDevicePlayBackDescriptor"));
}
QString AUDIOClient::getDefaultDeviceCaptureDescriptor() {
    return defaultDescriptor(captureDirection(),
                             QStringLiteral("AUDIOClient::getDefaultDeviceCaptureDescriptor"));
}

// Each getter copies the member while holding the lock, so a read never overlaps the locked
// writers in this file.
#define AUDIOCLIENT_GETTER(function, member)                                                       \
    QString AUDIOClient::function() {                                                              \
        std::lock_guard<std::recursive_mutex> lock(operationMutex);                                \
        return member;                                                                             \
    }
AUDIOCLIENT_GETTER(getSelectedDevicePlayBackMode, playbackSelection.mode)
AUDIOCLIENT_GETTER(getSelectedDeviceCaptureMode, captureSelection.mode)
AUDIOCLIENT_GETTER(getSelectedDevicePlayBackName, playbackSelection.name)
AUDIOCLIENT_GETTER(getSelectedDeviceCaptureName, captureSelection.name)
AUDIOCLIENT_GETTER(getSelectedDevicePlayBackDescriptor, playbackSelection.descriptor)
AUDIOCLIENT_GETTER(getSelectedDeviceCaptureDescriptor, captureSelection.descriptor)
#undef AUDIOCLIENT_GETTER

void AUDIOClient::clearSelectedDevicePlayBackDescriptor() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    // The descriptor becomes the text NO_DEVICE, not empty, so a later default open passes this
    // text as the device id instead of null.
    playbackSelection.descriptor = QStringLiteral("NO_DEVICE");
}
void AUDIOClient::clearSelectedDeviceCaptureDescriptor() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    captureSelection.descriptor = QStringLiteral("NO_DEVICE");
}

// ---- Opening ----

// The checks and the library's open; `id` null for a default open. Returns 0 when opened, or
// the code that was logged.
unsigned int AUDIOClient::openDevice(const Direction& d, const QString* id, bool custom) {
    // For example, a custom capture open uses the prefix "AUDIOClient::openCustomDeviceCapture".
    const QString prefix =
        QStringLiteral("AUDIOClient::open%1Device%2")
            .arg(custom ? "Custom" : "Default", d.playback ? "PlayBack" : "Capture");
    // Both checks return the code 1; callers only compare the result with 0.
    if (!isConnected()) {
        logCritical(prefix + ": server not connected!");
        return 1;
    }
    if (!hasServerConnectionHandlerID()) {
        logCritical(prefix + ": serverConnectionHandlerID not initialised!");
        return 1;
    }
    const Selection& s = selectionOf(d);
    // An explicit id wins; a default open uses the kept descriptor instead.
    const QString device = id ? *id : s.descriptor;
    unsigned int error = 1;
    // A custom open with an empty id skips the library call and keeps error at 1, so it fails and
    // is logged. A default open with an empty descriptor instead passes null as the device id.
    if (!(custom && device.isEmpty())) {
        // utf8 holds the bytes for the whole library call; deviceId points into it.
        const QByteArray utf8 = device.toUtf8();
        const char* deviceId = device.isEmpty() ? nullptr : utf8.constData();
        // The mode is always the kept buffer of this direction, so the last selectMode for that
        // direction decides which mode is opened.
        error = d.playback ? plugin()->ts3client_openPlaybackDevice(serverConnectionHandlerID,
                                                                    s.modeId, deviceId)
                           : plugin()->ts3client_openCaptureDevice(serverConnectionHandlerID,
                                                                   s.modeId, deviceId);
    }
    if (error != 0) {
        const char* which = d.playback && custom ? "custom" : "default";
        logCritical(prefix +
                    QStringLiteral(": Error opening %1 %2 device! error %3")
                        .arg(QString::fromLatin1(which), QString::fromLatin1(d.word), code(error)));
    }
    return error;
}

// Opens the device, then makes sure the own client's output hardware flag is on and its output
// unmuted. Once the device is open, failures on these flags are only logged.
bool AUDIOClient::openPlayback(const QString* id, bool custom) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (openDevice(playbackDirection(), id, custom) != 0)
            return false;
        // The device is open: from here on the result is true, whatever the flags do.
        const QString prefix =
            QStringLiteral("AUDIOClient::open%1DevicePlayBack").arg(custom ? "Custom" : "Default");
        int value = 0;
        // Each flag is read first and written only when needed: a hardware value of 0 is set to 1.
        unsigned int error = plugin()->ts3client_getClientSelfVariableAsInt(
            serverConnectionHandlerID, CLIENT_OUTPUT_HARDWARE, &value);
        if (error != 0) {
            logCritical(prefix + ": Error getting custom playback hardware status! " +
                        sdkError(error));
            return true;
        }
        if (value == 0) {
            error = plugin()->ts3client_setClientSelfVariableAsInt(serverConnectionHandlerID,
                                                                   CLIENT_OUTPUT_HARDWARE, 1);
            if (error != 0)
                logCritical(prefix + ": Error enabling custom playback hardware status! " +
                            sdkError(error));
        }
        // value is reused here; a failed read of the muted flag also returns true, and no unmute
        // is tried.
        error = plugin()->ts3client_getClientSelfVariableAsInt(serverConnectionHandlerID,
                                                               CLIENT_OUTPUT_MUTED, &value);
        if (error != 0) {
            logCritical(prefix + ": Error getting custom playback output muted status! " +
                        sdkError(error));
            return true;
        }
        // Only the value 1 counts as muted; any other value is left alone.
        if (value == 1) {
            error = plugin()->ts3client_setClientSelfVariableAsInt(serverConnectionHandlerID,
                                                                   CLIENT_OUTPUT_MUTED, 0);
            if (error != 0)
                logCritical(prefix + ": Error unmuting custom playback hardware status! " +
                            sdkError(error));
        }
        return true;
    } catch (...) {
        logCritical(QStringLiteral("Crash in AUDIOClient::open%1DevicePlayBack")
                        .arg(custom ? "Custom" : "Default"));
        return false;
    }
}

// Capture also needs the device activated before the echo, denoise and VAD settings are applied.
// An activation failure returns false without a log line of its own.
bool AUDIOClient::openCapture(const QString* id, bool custom, const QString& echo,
                              const QString& denoise, const QString& vad) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (openDevice(captureDirection(), id, custom) != 0)
            return false;
        if (plugin()->ts3client_activateCaptureDevice(serverConnectionHandlerID) != 0)
            return false;
        // The settings are applied only after both the open and the activation succeed.
        initEchocanDenoiseVAD(echo, denoise, vad);
        return true;
    } catch (...) {
        logCritical(QStringLiteral("Crash in AUDIOClient::open%1DeviceCapture")
                        .arg(custom ? "Custom" : "Default"));
        return false;
    }
}

// A null id means a default open. The custom forms pass the address of the caller's string, which
// stays valid because the call is synchronous.
bool AUDIOClient::openDefaultDevicePlayBack() {
    return openPlayback(nullptr, false);
}
bool AUDIOClient::openCustomDevicePlayBack(const QString& id) {
    return openPlayback(&id, true);
}
bool AUDIOClient::openDefaultDeviceCapture(QString echo, QString denoise, QString vad) {
    return openCapture(nullptr, false, echo, denoise, vad);
}
bool AUDIOClient::openCustomDeviceCapture(const QString& id, QString echo, QString denoise,
                                          QString vad) {
    return openCapture(&id, true, echo, denoise, vad);
}

// ---- Closing ----

bool AUDIOClient::closeDefaultDevicePlayBack() {
    // Requests a graceful playback shutdown, waits up to playbackShutdownLimit for the report that
    // it finished, then closes the device outright. Only a failed shutdown request makes the
    // result false; a timed-out wait does not, and the close is attempted in every case.
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        logDebug("AUDIOClient::closeDefaultDevicePlayBack");
        if (!isInitialised()) {
            logCritical("AUDIOClient::closeDefaultDevicePlayBack: library not initialised!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::closeDefaultDevicePlayBack: serverConnectionHandlerID not "
                        "initialised!");
            return false;
        }
        bool result = true;
        {
            // The flag is cleared before the request, so a report that comes before the wait
            // begins still ends it; the operation lock is never taken by the report.
            std::unique_lock<std::mutex> wait(playbackShutdownMutex);
            playbackShutdownReported = false;
            // Unlocked around the library call, so the shutdown mutex is free while the request
            // runs.
            wait.unlock();
            const unsigned int error =
                plugin()->ts3client_initiateGracefulPlaybackShutdown(serverConnectionHandlerID);
            // Locked again before the flag is read, as wait_until needs the lock held.
            wait.lock();
            if (error != 0) {
                logCritical(QStringLiteral("AUDIOClient::closeDefaultDevicePlayBack: Error closing "
                                           "default playback device! Error %1")
                                .arg(code(error)));
                result = false;
            } else {
                const auto deadline = std::chrono::steady_clock::now() + playbackShutdownLimit;
                // The predicate guards against spurious wake-ups and returns at once if the report
                // came during the request; after a timeout the code still goes on to close.
                playbackShutdownDone.wait_until(wait, deadline,
                                                [this] { return playbackShutdownReported; });
            }
        }
        logDebug("AUDIOClient::closeDefaultDevicePlayBack:[audio]client_closePlaybackDevice");
        // Errors from this close are logged only at debug level and do not change result, which
        // reflects only the shutdown request.
        if (AUDIOPlugin* loader = plugin()) {
            if (loader->isInitialised()) {
                const unsigned int error =
                    loader->ts3client_closePlaybackDevice(serverConnectionHandlerID);
                if (error != 0)
                    logDebug("AUDIOClient::closeDefaultDevicePlayBack:[audio]client_"
                             "closePlaybackDevice: Error closing default playback device! Error: " +
                             sdkError(error));
            } else {
                logDebug("AUDIOClient::closeDefaultDevicePlayBack: library not initialised!");
            }
        }
        return result;
    } catch (...) {
        logCritical("Crash in AUDIOClient::closeDefaultDevicePlayBack");
        return false;
    }
}

// The argument is ignored. The default close takes the recursive lock again, which is why it may
// be locked here first.
bool AUDIOClient::closeCustomDevicePlayBack(const QString&) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    return closeDefaultDevicePlayBack();
}

// Skips the graceful shutdown and the wait and closes at once; here a close error does make the
// result false. The argument is ignored.
bool AUDIOClient::closeCustomDevicePlayBackUngracefully(const QString&) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    const char* prefix = "AUDIOClient::closeCustomDevicePlayBackUngracefully";
    try {
        if (!isInitialised()) {
            logCritical(QString::fromLatin1(prefix) + ": library not initialised!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical(QString::fromLatin1(prefix) +
                        ": serverConnectionHandlerID not initialised!");
            return false;
        }
        const unsigned int error =
            plugin()->ts3client_closePlaybackDevice(serverConnectionHandlerID);
        if (error != 0) {
            logCritical(QString::fromLatin1(prefix) +
                        QStringLiteral(": Error closing default playback device! error %1")
                            .arg(code(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical(QStringLiteral("Crash in ") + prefix);
        return false;
    }
}

// Capture has no graceful step: a single close call whose error code decides the result.
bool AUDIOClient::closeDefaultDeviceCapture() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    const char* prefix = "AUDIOClient::closeDefaultDeviceCapture";
    try {
        if (!isInitialised()) {
            logCritical(QString::fromLatin1(prefix) + ": library not initialised!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical(QString::fromLatin1(prefix) +
                        ": serverConnectionHandlerID not initialised!");
            return false;
        }
        const unsigned int error =
            plugin()->ts3client_closeCaptureDevice(serverConnectionHandlerID);
        if (error != 0) {
            logCritical(
                QString::fromLatin1(prefix) +
                QStringLiteral(": Error closing capture device! error %1").arg(code(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::closeDefaultDeviceCapture!");
        return false;
    }
}

// The argument is ignored; the call delegates to the default capture close under the same
// recursive lock.
bool AUDIOClient::closeCustomDeviceCapture(const QString&) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    return closeDefaultDeviceCapture();
}

} // namespace ts3sdk
} // namespace tools
