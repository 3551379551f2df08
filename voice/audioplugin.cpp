/*
 * Loads a voice client shared library and its sound backend, which are carried as Qt resources. It
 * copies both into private folders, checks each copy against its resource by size and SHA-256,
 * loads the client library and resolves its exported functions into a slot table. On
 * initialisation it hands the library a table of static callbacks. One process-wide instance,
 * reached through an atomic pointer, receives those callbacks; they log each event and re-emit
 * most of them as Qt signals. Voice packets pass through a pair of filters keyed from the server
 * password. The call order is initializePlugin (load, then resolve), then ts3client_initClientLib;
 * unload undoes all of it and removes the files that were written.
 */
#include "voice/audioplugin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {
namespace ts3sdk {

// Callback table whose address ts3client_initClientLib passes to the library. It has static
// storage, so the address stays valid for the whole program; initializePlugin fills it only after
// every function has resolved.
PvsdkCallbacks clUIFuncs;

// The same bare names serve as the resource suffixes in setResourcePaths and as the file names on
// disk in load.
const char* const kAudioClientFileName = "libpvsdk.so";
const char* const kSoundBackendFileName = "libpvsdk_sound.so";

// PVSDK_FUNCTION_NAMES applies this macro to each function name, turning it into a string literal
// plus a comma. The array therefore has one name per slot, in slot order. The names lack the
// "ts3client_" prefix, which initAllFunctions adds before resolving.
#define AUDIOPLUGIN_NAME(name) #name,
const char* const kSdkFunctionNames[SDK_FUNCTION_COUNT] = {PVSDK_FUNCTION_NAMES(AUDIOPLUGIN_NAME)};
#undef AUDIOPLUGIN_NAME

// Published with release in Instance and read with acquire in existingForCallbacks, so a callback
// on a library thread sees a fully constructed object or null.
std::atomic<AUDIOPlugin*> AUDIOPlugin::singleton{nullptr};

namespace {

// Default prefix; setResourcePrefixForTesting can replace it.
const char* const kResourcePrefix = ":/audio/";
// Subfolder of the load folder that receives the sound backend.
const char* const kBackendFolder = "soundbackends";
// Block size for both digestOf and extractLibraryResource; both keep the block on the stack.
const int kCopyBlock = 4096;
// Cap on each list of kept packet buffers; the constructor also reserves this many slots in each
// list.
const int kKeptBuffers = 1024;
// Any method number the filter does not know compresses nothing.
const int kNoCompression = -1;
// No voice packet is larger than a datagram; a compressed payload that unpacks to more is not
// one, and is not kept (a peer could otherwise make us hold 1024 inflated payloads).
const int kLargestPacket = 65535;

// A null pointer gives an empty string, so the callbacks can pass the library's texts straight
// through.
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}
QString latin1(const char* text) {
    return QString::fromLatin1(text);
}
// Null texts of a few lines are written as a dash.
QString dashed(const char* text) {
    return text ? QString::fromUtf8(text) : QStringLiteral("-");
}
// The callbacks cast anyID and unsigned values to quint64 to pick this overload; plain int values
// such as statuses take the other one.
QString number(quint64 value) {
    return QString::number(value);
}
QString number(int value) {
    return QString::number(value);
}

// Every callback line begins with this and the callback's name without its "ts3client_".
QString prefix(const char* callback) {
    // For example, "onNewChannelEvent_Callback" gives
    // "AUDIOPlugin::[audio]client_onNewChannelEvent_Callback".
    return QStringLiteral("AUDIOPlugin::[audio]client_") + QLatin1String(callback);
}

// Logs at debug level as the prefix, ": " and the text.
void entry(const char* callback, const QString& text) {
    logDebug(prefix(callback) + QStringLiteral(": ") + text);
}

// The common steps of a callback that hands its event on: the loader must exist (and, when
// `initialised` is asked for, the library be initialised), and nothing thrown reaches the library.
template <class Emit>
void deliver(const QString& prefixText, bool initialised, Emit emitSignal,
             const char* crash = "Crash in ") {
    try {
        // Looks up the instance and never creates one, so an event that arrives after Delete is
        // logged and dropped.
        AUDIOPlugin* plugin = AUDIOPlugin::existingForCallbacks();
        if (!plugin || (initialised && !plugin->isInitialised())) {
            logCritical(prefixText + QStringLiteral(": library not initialised!"));
            return;
        }
        emitSignal(plugin);
    } catch (...) {
        // The default text is "Crash in "; two callbacks pass a lowercase variant.
        logCritical(QLatin1String(crash) + prefixText);
    }
}

// SHA-256 of everything the device has left to read, in blocks; empty on a read error.
QByteArray digestOf(QIODevice& device, qint64* size) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char block[kCopyBlock];
    qint64 total = 0;
    for (;;) {
        const qint64 n = device.read(block, sizeof block);
        // A SHA-256 result is never empty, so an empty array marks a read error without ambiguity.
        if (n < 0)
            return QByteArray();
        // A read of zero bytes marks the end of the device.
        if (n == 0)
            break;
        hash.addData(block, static_cast<int>(n));
        total += n;
    }
    // The size is written only on success, which is why sameAsResource starts its two sizes at
    // different values.
    if (size)
        *size = total;
    return hash.result();
}

// Whether the file at `path` is a regular file (not a link) of ours whose bytes are the resource's.
bool sameAsResource(const QString& path, const QString& resource) {
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    // lstat does not follow links, so a symlink fails S_ISREG. A file owned by another user is
    // refused too.
    if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    QFile disk(path);
    QFile source(resource);
    if (!disk.open(QIODevice::ReadOnly) || !source.open(QIODevice::ReadOnly))
        return false;
    // The sizes start unequal (-1 and -2). If the resource read fails, its size stays -2, the disk
    // size is set, and the comparison fails even though the disk digest is not empty.
    qint64 diskSize = -1;
    qint64 sourceSize = -2;
    const QByteArray diskDigest = digestOf(disk, &diskSize);
    const QByteArray sourceDigest = digestOf(source, &sourceSize);
    return !diskDigest.isEmpty() && diskSize == sourceSize && diskDigest == sourceDigest;
}

// Writes the whole buffer. write may accept fewer bytes than asked, so the loop advances by what
// was written. An interrupted call (EINTR) is retried; any other failure, or a write of zero
// bytes, returns false.
bool writeAll(int fd, const char* data, qint64 length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(length));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        length -= n;
    }
    return true;
}

} // namespace

// Unlike Instance, this never creates the object; callbacks use it so that an event arriving after
// Delete finds null.
AUDIOPlugin* AUDIOPlugin::existingForCallbacks() {
    return singleton.load(std::memory_order_acquire);
}

AUDIOPlugin::AUDIOPlugin(QObject* parent)
    : QObject(parent), _audiolibResourcePrefix(QLatin1String(kResourcePrefix)) {
    // Registers the type name so that signals carrying QSharedPointer<QByteArray>, such as the
    // sample signals, can cross a queued connection.
    qRegisterMetaType<QSharedPointer<QByteArray>>("QSharedPointer<QByteArray>");
    decryptBuffers.reserve(kKeptBuffers);
    encryptBuffers.reserve(kKeptBuffers);
    // Every function slot starts null, so no wrapper can reach a library that has not been loaded.
    deinitAllFunctions();
    // Bare names until load sets full paths; filesWritten stays false meanwhile, so
    // removeLibraryFiles never deletes these relative names.
    _audiolibAudioclientName = QLatin1String(kAudioClientFileName);
    _audiolibSoundbackendName = QLatin1String(kSoundBackendFileName);
    setResourcePaths();
}

// unload also calls destroyClientLib on a loaded library and deletes the extracted files.
AUDIOPlugin::~AUDIOPlugin() {
    unload();
}

AUDIOPlugin* AUDIOPlugin::Instance() {
    // Fast path: an existing instance is returned without locking.
    AUDIOPlugin* plugin = singleton.load(std::memory_order_acquire);
    if (plugin)
        return plugin;
    try {
        plugin = new AUDIOPlugin();
    } catch (...) {
        singleton.store(nullptr);
        logFatal("Crash in AUDIOPlugin::Instance, possible memmory allocation error!");
    }
    singleton.store(plugin, std::memory_order_release);
    return plugin;
}

void AUDIOPlugin::Delete() {
    try {
        // Cleared before the object goes: a callback that comes meanwhile finds nothing to use.
        delete singleton.exchange(nullptr);
    } catch (...) {
        logFatal("Crash in AUDIOPlugin::Delete!");
    }
}

// For example, the prefix ":/audio/" gives ":/audio/libpvsdk.so" and ":/audio/libpvsdk_sound.so".
void AUDIOPlugin::setResourcePaths() {
    _audiolibAudioclientResource = _audiolibResourcePrefix + QLatin1String(kAudioClientFileName);
    _audiolibSoundbackendResource = _audiolibResourcePrefix + QLatin1String(kSoundBackendFileName);
}

void AUDIOPlugin::setResourcePrefixForTesting(const QString& prefix) {
    std::lock_guard<std::recursive_mutex> lock(callMutex);
    _audiolibResourcePrefix = prefix;
    // The resource paths are derived from the prefix, so they must be rebuilt whenever the prefix
    // changes.
    setResourcePaths();
}

void AUDIOPlugin::setFunctionForTesting(int slot, QFunctionPointer function) {
    std::lock_guard<std::recursive_mutex> lock(callMutex);
    // A slot number out of range is ignored.
    if (slot >= 0 && slot < SDK_FUNCTION_COUNT)
        functions[slot].store(function, std::memory_order_release);
}

QList<QSharedPointer<ByteArray>> AUDIOPlugin::packetBuffersForTesting(bool encrypt) {
    // Returns a copy of the list, taken under the same mutex the packet callbacks hold.
    std::lock_guard<std::mutex> lock(encrypt ? encryptMutex : decryptMutex);
    return encrypt ? encryptBuffers : decryptBuffers;
}

// The status is stored before the signal, so a slot that reads libInitStatus sees the new value.
void AUDIOPlugin::setLibInitStatus(uint status) {
    libInitStatus.store(status);
    emit libInitStatusChanged(status);
}

bool AUDIOPlugin::initializePlugin(QString folder) {
    // The mutex is recursive because load, initAllFunctions and unload each lock it again inside
    // this call.
    std::lock_guard<std::recursive_mutex> lock(callMutex);
    try {
        if (!load(folder))
            return false;
        // If any function fails to resolve, unload drops the library and the files it wrote, so no
        // half-resolved table remains.
        if (!initAllFunctions()) {
            unload();
            return false;
        }
        // Reset first so that any member not assigned below is null; the library reads this table
        // once ts3client_initClientLib hands it over.
        clUIFuncs = PvsdkCallbacks{};
        clUIFuncs.onConnectStatusChangeEvent = &ts3client_onConnectStatusChangeEvent_Callback;
        clUIFuncs.onServerProtocolVersionEvent = &ts3client_onServerProtocolVersionEvent_Callback;
        clUIFuncs.onNewChannelEvent = &ts3client_onNewChannelEvent_Callback;
        clUIFuncs.onNewChannelCreatedEvent = &ts3client_onNewChannelCreatedEvent_Callback;
        clUIFuncs.onDelChannelEvent = &ts3client_onDelChannelEvent_Callback;
        clUIFuncs.onChannelMoveEvent = &ts3client_onChannelMoveEvent_Callback;
        clUIFuncs.onUpdateChannelEvent = &ts3client_onUpdateChannelEvent_Callback;
        clUIFuncs.onUpdateChannelEditedEvent = &ts3client_onUpdateChannelEditedEvent_Callback;
        clUIFuncs.onUpdateClientEvent = &ts3client_onUpdateClientEvent_Callback;
        clUIFuncs.onClientMoveEvent = &ts3client_onClientMoveEvent_Callback;
        clUIFuncs.onClientMoveSubscriptionEvent = &ts3client_onClientMoveSubscriptionEvent_Callback;
        clUIFuncs.onClientMoveTimeoutEvent = &ts3client_onClientMoveTimeoutEvent_Callback;
        clUIFuncs.onClientMoveMovedEvent = &ts3client_onClientMoveMovedEvent_Callback;
        clUIFuncs.onClientKickFromChannelEvent = &ts3client_onClientKickFromChannelEvent_Callback;
        clUIFuncs.onClientKickFromServerEvent = &ts3client_onClientKickFromServerEvent_Callback;
        clUIFuncs.onClientIDsEvent = &ts3client_onClientIDsEvent_Callback;
        clUIFuncs.onClientIDsFinishedEvent = &ts3client_onClientIDsFinishedEvent_Callback;
        clUIFuncs.onServerEditedEvent = &ts3client_onServerEditedEvent_Callback;
        clUIFuncs.onServerUpdatedEvent = &ts3client_onServerUpdatedEvent_Callback;
        clUIFuncs.onServerErrorEvent = &ts3client_onServerErrorEvent_Callback;
        clUIFuncs.onServerStopEvent = &ts3client_onServerStopEvent_Callback;
        clUIFuncs.onTextMessageEvent = &ts3client_onTextMessageEvent_Callback;
        clUIFuncs.onTalkStatusChangeEvent = &ts3client_onTalkStatusChangeEvent_Callback;
        clUIFuncs.onIgnoredWhisperEvent = &ts3client_onIgnoredWhisperEvent_Callback;
        clUIFuncs.onConnectionInfoEvent = &ts3client_onConnectionInfoEvent_Callback;
        clUIFuncs.onServerConnectionInfoEvent = &ts3client_onServerConnectionInfoEvent_Callback;
        clUIFuncs.onChannelSubscribeEvent = &ts3client_onChannelSubscribeEvent_Callback;
        clUIFuncs.onChannelSubscribeFinishedEvent =
            &ts3client_onChannelSubscribeFinishedEvent_Callback;
        clUIFuncs.onChannelUnsubscribeEvent = &ts3client_onChannelUnsubscribeEvent_Callback;
        clUIFuncs.onChannelUnsubscribeFinishedEvent =
            &ts3client_onChannelUnsubscribeFinishedEvent_Callback;
        clUIFuncs.onChannelDescriptionUpdateEvent =
            &ts3client_onChannelDescriptionUpdateEvent_Callback;
        clUIFuncs.onChannelPasswordChangedEvent = &ts3client_onChannelPasswordChangedEvent_Callback;
        clUIFuncs.onPlaybackShutdownCompleteEvent =
            &ts3client_onPlaybackShutdownCompleteEvent_Callback;
        clUIFuncs.onSoundDeviceListChangedEvent = &ts3client_onSoundDeviceListChangedEvent_Callback;
        clUIFuncs.onEditMixedPlaybackVoiceDataEvent =
            &ts3client_onEditMixedPlaybackVoiceDataEvent_Callback;
        clUIFuncs.onEditCapturedVoiceDataEvent = &ts3client_onEditCapturedVoiceDataEvent_Callback;
        clUIFuncs.onUserLoggingMessageEvent = &ts3client_onUserLoggingMessageEvent_Callback;
        clUIFuncs.onCustomPacketEncryptEvent = &ts3client_onCustomPacketEncryptEvent_Callback;
        clUIFuncs.onCustomPacketDecryptEvent = &ts3client_onCustomPacketDecryptEvent_Callback;
        return true;
    } catch (...) {
        logCritical(QStringLiteral("Crash in AUDIOPlugin::initializePlugin %1").arg(folder));
        return false;
    }
}

bool AUDIOPlugin::makePrivateFolder(const QString& path) {
    // Missing folders are made one by one, each 0700 from its birth.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString walked;
    for (const QString& part : parts) {
        walked += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(walked);
        struct stat info {};
        // stat follows links, so an existing component only has to resolve to a directory; a file
        // there fails the whole call.
        if (::stat(name.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return false;
            continue;
        }
        // EEXIST is tolerated when the folder appears between the stat and the mkdir; the final
        // check below still vets it.
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    // The folder itself, made now or found: a folder of ours that nobody else can enter.
    const QByteArray name = QFile::encodeName(clean);
    struct stat info {};
    // The final folder must resolve to a directory owned by the effective user.
    if (::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    // Only the permission bits are compared. A folder at 0755, for example, is changed to 0700,
    // and the call returns false if chmod fails.
    return (info.st_mode & 07777) == 0700 || ::chmod(name.constData(), 0700) == 0;
}

bool AUDIOPlugin::load(QString folder) {
    std::lock_guard<std::recursive_mutex> lock(callMutex);
    try {
        // Whatever the last load wrote goes first, at the paths it wrote it to.
        unload();

        const QChar separator = QDir::separator();
        // Both slash kinds are mapped to the platform separator; on a platform whose separator is
        // '/', backslashes become slashes.
        folder.replace(QLatin1Char('/'), separator);
        folder.replace(QLatin1Char('\\'), separator);
        const QString backendFolder = folder + separator + QLatin1String(kBackendFolder);
        // Kept with a trailing separator, because ts3client_initClientLib passes it as the
        // resources folder and removeLibraryFiles appends the backend folder name to it.
        _audiolibResourcesFolder = folder + separator;
        _audiolibAudioclientName = folder + separator + QLatin1String(kAudioClientFileName);
        _audiolibSoundbackendName =
            backendFolder + separator + QLatin1String(kSoundBackendFileName);

        // The library folder must exist and be private before anything is written into it.
        if (!makePrivateFolder(folder))
            return false;
        // Set before the first write, so that a failure partway still has its files removed by the
        // next unload.
        filesWritten = true;
        if (!extractLibraryResource(_audiolibAudioclientName, _audiolibAudioclientResource))
            return false;
        // The backend folder is made inside the library folder, after the client library has been
        // written.
        if (!makePrivateFolder(backendFolder))
            return false;
        if (!extractLibraryResource(_audiolibSoundbackendName, _audiolibSoundbackendResource))
            return false;
        // Only the bytes we carry are ever loaded.
        if (!sameAsResource(_audiolibAudioclientName, _audiolibAudioclientResource) ||
            !sameAsResource(_audiolibSoundbackendName, _audiolibSoundbackendResource))
            return false;

        try {
            // Only the client library is loaded here; the backend is loaded by the library itself
            // from the resources folder.
            _audioLib.setFileName(_audiolibAudioclientName);
            const bool ok = _audioLib.load();
            // loaded mirrors the result of QLibrary::load; the wrappers and unload test it.
            loaded.store(ok);
            return ok;
        } catch (...) {
            logCritical(
                QStringLiteral("Crash in AUDIOPlugin::load file %1").arg(_audiolibAudioclientName));
            return false;
        }
    } catch (...) {
        logCritical(QStringLiteral("Crash in AUDIOPlugin::load %1").arg(folder));
        return false;
    }
}

bool AUDIOPlugin::extractLibraryResource(const QString& destination, const QString& resource) {
    if (destination.isEmpty() || resource.isEmpty()) {
        logWarning("AUDIOPlugin::extractLibraryResource: Empty file name provided!");
        return false;
    }
    try {
        QFile source(resource);
        // A resource that is missing, unreadable or empty is never extracted.
        if (!source.open(QIODevice::ReadOnly) || source.size() <= 0)
            return false;
        // Written under a fresh private name beside the destination and renamed over it, so a
        // file or link already there is replaced, never written through or reused.
        const QFileInfo info(destination);
        // For example, the destination /d/libpvsdk.so gives the template /d/.libpvsdk.so.XXXXXX;
        // mkstemp replaces the Xs with a unique suffix and creates the file exclusively.
        QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") +
                                                 info.fileName() + QStringLiteral(".XXXXXX"));
        const int fd = ::mkstemp(temporary.data());
        if (fd < 0)
            return false;
        // The copy is readable and writable by its owner only.
        bool ok = ::fchmod(fd, 0600) == 0;
        qint64 total = 0;
        char block[kCopyBlock];
        while (ok) {
            const qint64 n = source.read(block, sizeof block);
            // A read error fails the copy; a read of zero bytes ends it.
            if (n < 0)
                ok = false;
            if (n <= 0)
                break;
            ok = writeAll(fd, block, n);
            total += n;
        }
        // A short read that reached end early is caught by checking the total against the resource
        // size.
        ok = ok && total == source.size();
        // An error from close fails the copy, because close can report a write that did not
        // complete.
        if (::close(fd) != 0)
            ok = false;
        // rename replaces whatever sits at the destination in one step, including a link, without
        // following it.
        if (ok && ::rename(temporary.constData(), QFile::encodeName(destination).constData()) != 0)
            ok = false;
        // On any failure the temporary file is removed, and the destination is left as it was.
        if (!ok)
            ::unlink(temporary.constData());
        return ok;
    } catch (...) {
        logCritical(
            QStringLiteral("Crash in AUDIOPlugin::extractLibraryResources %1").arg(destination));
        return false;
    }
}

void AUDIOPlugin::deleteLibraryResource(const QString& path) {
    if (path.isEmpty())
        return;
    try {
        const QFileInfo info(path);
        // exists() follows links and reports false for a dangling one, so isSymLink is checked as
        // well; the link itself is removed.
        if (info.exists() || info.isSymLink())
            QFile::remove(path);
    } catch (...) {
        logCritical(QStringLiteral("Crash in AUDIOPlugin::deleteLibraryResource %1").arg(path));
    }
}

void AUDIOPlugin::removeLibraryFiles() {
    // Before any load there is nothing of ours on disk, and the paths are bare names.
    if (!filesWritten)
        return;
    // Cleared first, so a second call does nothing.
    filesWritten = false;
    deleteLibraryResource(_audiolibAudioclientName);
    deleteLibraryResource(_audiolibSoundbackendName);
    // Each folder only when it is left empty, and never one above the audio folder.
    QDir().rmdir(_audiolibResourcesFolder + QLatin1String(kBackendFolder));
    QDir().rmdir(_audiolibResourcesFolder);
}

bool AUDIOPlugin::initAllFunctions() {
    std::lock_guard<std::recursive_mutex> lock(callMutex);
    try {
        for (int k = 0; k < SDK_FUNCTION_COUNT; ++k) {
            // The slot is cleared before resolving, so a pointer from an earlier library never
            // survives a failed lookup.
            functions[k].store(nullptr);
            const QString name = QLatin1String(kSdkFunctionNames[k]);
            QFunctionPointer resolved = nullptr;
            bool crashed = false;
            try {
                // The library exports each name with the "ts3client_" prefix; the table holds the
                // names without it.
                resolved = _audioLib.resolve(
                    (QByteArrayLiteral("ts3client_") + kSdkFunctionNames[k]).constData());
            } catch (...) {
                crashed = true;
            }
            // A slot is set only if resolve returned a pointer and did not throw.
            if (resolved && !crashed) {
                functions[k].store(resolved, std::memory_order_release);
                continue;
            }
            if (crashed)
                logCritical(
                    QStringLiteral(
                        "Crash in AUDIOPlugin::initAllFunctions resolve [audio]client_%1 %2")
                        .arg(name, _audiolibAudioclientName));
            else
                logCritical(QStringLiteral(
                                "AUDIOPlugin::initAllFunctions: %1: can not get mandatory function "
                                "->\"[audio]client_%2\".")
                                .arg(_audiolibAudioclientName, name));
            // The slots after the failing one are cleared; the ones before it stay set until the
            // caller unloads, as initializePlugin does.
            for (int later = k + 1; later < SDK_FUNCTION_COUNT; ++later)
                functions[later].store(nullptr);
            // The first missing function stops the whole resolution.
            return false;
        }
        return true;
    } catch (...) {
        logCritical(QStringLiteral("Crash in AUDIOPlugin::initAllFunctions %1")
                        .arg(_audiolibAudioclientName));
        return false;
    }
}

bool AUDIOPlugin::deinitAllFunctions() {
    std::lock_guard<std::recursive_mutex> lock(callMutex);
    // Each slot is cleared with release ordering, which pairs with the acquire loads in the
    // function wrappers.
    for (auto& function : functions)
        function.store(nullptr, std::memory_order_release);
    // Always returns true.
    return true;
}

bool AUDIOPlugin::unload() {
    std::lock_guard<std::recursive_mutex> lock(callMutex);
    bool result = true;
    try {
        // Only a loaded library is torn down. destroyClientLib runs while the library is still
        // mapped, before any pointer is cleared.
        if (isLoaded()) {
            if (function<slot_destroyClientLib>()) {
                try {
                    ts3client_destroyClientLib();
                } catch (...) {
                    logCritical(
                        QStringLiteral(
                            "Crash in AUDIOPlugin::unload fp[audio]client_destroyClientLib %1")
                            .arg(_audiolibAudioclientName));
                    // A throw from destroyClientLib is the only thing that makes unload return
                    // false; the unload still goes on.
                    result = false;
                }
            }
            // Pointers are cleared and loaded is reset before the library is unmapped, so no
            // wrapper can jump into unmapped code.
            deinitAllFunctions();
            loaded.store(false);
            _audioLib.unload();
        }
    } catch (...) {
        logCritical(QStringLiteral("Crash in AUDIOPlugin::unload _audioLib.unload %1")
                        .arg(_audiolibAudioclientName));
    }
    // Cleared again unconditionally, so slots set for testing are emptied even when no library was
    // loaded.
    deinitAllFunctions();
    // Any value other than 0 means not initialised to getErrorCodeDescription, which only proceeds
    // at 0.
    libInitStatus.store(1);
    try {
        // The files are removed even when no library was loaded; removeLibraryFiles itself decides
        // whether there is anything to remove.
        removeLibraryFiles();
    } catch (...) {
        logCritical(QStringLiteral("Crash in AUDIOPlugin::unload deleteLibraryResource %1")
                        .arg(_audiolibAudioclientName));
    }
    return result;
}

bool AUDIOPlugin::isLoaded() {
    try {
        return loaded.load(std::memory_order_acquire);
    } catch (...) {
        logCritical(
            QStringLiteral("Crash in AUDIOPlugin::isLoaded %1").arg(_audiolibAudioclientName));
        return false;
    }
}

bool AUDIOPlugin::getConnectStatusOf(quint64 handler, ConnectStatus& status) const {
    std::lock_guard<std::mutex> lock(connectStatusMutex);
    // The status is reported only for the handler that was recorded last; any other handler gets
    // false and status is left untouched.
    if (connectStatusHandler != handler)
        return false;
    status = static_cast<ConnectStatus>(connectStatusOfHandler);
    return true;
}

void AUDIOPlugin::recordConnectStatus(quint64 handler, int status) {
    // Handler and status change together under one mutex, so a reader never pairs one handler with
    // another's status.
    std::lock_guard<std::mutex> lock(connectStatusMutex);
    connectStatusHandler = handler;
    connectStatusOfHandler = status;
    _connectStatus.store(status);
}

void AUDIOPlugin::clearConnectStatus() {
    std::lock_guard<std::mutex> lock(connectStatusMutex);
    // All ones as the handler, so a later getConnectStatusOf matches only if asked for that same
    // value.
    connectStatusHandler = ~quint64(0);
    connectStatusOfHandler = STATUS_DISCONNECTED;
    _connectStatus.store(STATUS_DISCONNECTED);
}

QString AUDIOPlugin::getErrorCodeDescription(unsigned int code) {
    QString description;
    try {
        // Requires status 0, which is only stored from a successful ts3client_initClientLib.
        if (libInitStatus.load() != 0) {
            logCritical("AUDIOPlugin::getErrorCode: library not initialised!");
            return QString();
        }
        char* text = nullptr;
        // On success the library fills text; it is handed back to ts3client_freeMemory rather than
        // freed here.
        const unsigned int result = ts3client_getErrorMessage(code, &text);
        if (result != 0) {
            logCritical(
                QStringLiteral(
                    "AUDIOPlugin::getErrorCodeDescription: Error querying clientlib error: %1")
                    .arg(result));
            return QString();
        }
        // A null text leaves the description empty even when the call succeeded.
        if (text) {
            description = QString::fromUtf8(text);
            logDebug(QStringLiteral("AUDIOPlugin::getErrorCodeDescription: error %1 is: %2")
                         .arg(QString::number(code), description));
            ts3client_freeMemory(text);
        }
        return description;
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::getErrorCode");
        return description;
    }
}

void AUDIOPlugin::logWrapperCrash(int slot) {
    // Picks the crash message for a wrapper slot; the slot also indexes kSdkFunctionNames, so it
    // must lie within the table.
    switch (slot) {
    case slot_closePlaybackDevice:
    case slot_requestServerConnectionInfo:
    case slot_setClientSelfVariableAsInt:
    case slot_getChannelVariableAsInt:
    case slot_requestServerVariables:
        logCritical(QStringLiteral("Crash in  AUDIOPlugin::") +
                    QLatin1String(kSdkFunctionNames[slot]));
        return;
    case slot_startVoiceRecording:
        logCritical("AUDIOPlugin::startVoiceRecording");
        return;
    case slot_requestMuteClients:
        logCritical("Crash in AUDIOPlugin::requestMuteClient");
        return;
    default:
        logCritical(QStringLiteral("Crash in AUDIOPlugin::") +
                    QLatin1String(kSdkFunctionNames[slot]));
    }
}

unsigned int AUDIOPlugin::ts3client_initClientLib(int logTypes, const char* logFolder) {
    std::lock_guard<std::recursive_mutex> lock(callMutex);
    // Stays 1 when the library is not loaded or the function is missing; in that case
    // libInitStatus is not touched and no signal is emitted.
    unsigned int result = 1;
    try {
        const auto sdk = function<slot_initClientLib>();
        if (isLoaded() && sdk) {
            // The UTF-8 copy lives until after the call, so the pointer passed to the library
            // stays valid throughout.
            const QByteArray resources = _audiolibResourcesFolder.toUtf8();
            // Passes the callback table filled by initializePlugin; the second argument is null.
            const unsigned int code =
                sdk(&clUIFuncs, nullptr, logTypes, logFolder, resources.constData());
            libInitStatus.store(code);
            emit libInitStatusChanged(code);
            result = code;
        }
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::initClientLib");
        result = 1;
    }
    return result;
}

// ---- Voice packet encryption ----

void AUDIOPlugin::rebuildPacketFilters(const char* serverPassword) {
    // Builds a new pair of packet filters from the server password, one for sending and one for
    // receiving, and swaps them in. A null password is treated as empty.
    try {
        const int length = serverPassword ? static_cast<int>(std::strlen(serverPassword)) : 0;
        ByteArray secret;
        // The password's bytes, without the terminating zero.
        secret.setCount(length);
        if (length > 0)
            std::memcpy(secret.items, serverPassword, static_cast<size_t>(length));
        // The password as lowercase hex text; for example, "ab" gives "6162". Both the raw bytes
        // and the hex feed makeChannelKey.
        QByteArray hexText =
            QByteArray::fromRawData(serverPassword ? serverPassword : "", length).toHex();
        String hex(hexText.constData(), hexText.size());
        ByteArray key = XPacketFilterZipAes::makeChannelKey(secret, hex);

        // Captures the key by reference, so both filters are keyed from the same bytes; it is
        // called twice, below.
        const auto make = [&key]() {
            auto filter = QSharedPointer<XPacketFilterZipAes>::create();
            // zlib at level 0 never makes a packet shorter, so its output would never be kept: no
            // compression step at all gives the same bytes on the wire without setting up a
            // deflate stream for every packet.
            filter->setCompressionMethod(kNoCompression);
            filter->aes.makeKey(key.items, key.getCount(), 16, nullptr);
            filter->enabled = true;
            return filter;
        };
        // Both made before either is swapped in: no packet ever meets a missing filter midway.
        QSharedPointer<XPacketFilterZipAes> decrypt = make();
        QSharedPointer<XPacketFilterZipAes> encrypt = make();
        {
            // Each swap happens under the mutex its callback holds. The local pointers then hold
            // the old filters, which are released when they go out of scope, outside the lock.
            std::lock_guard<std::mutex> hold(decryptMutex);
            decryptFilter.swap(decrypt);
        }
        {
            std::lock_guard<std::mutex> hold(encryptMutex);
            encryptFilter.swap(encrypt);
        }

        // The key lives on in the two filters only.
        if (secret.items)
            explicit_bzero(secret.items, static_cast<size_t>(secret.capacity));
        if (hex.data)
            explicit_bzero(hex.data, static_cast<size_t>(hex.capacity));
        if (!hexText.isEmpty())
            explicit_bzero(hexText.data(), static_cast<size_t>(hexText.size()));
        if (key.items)
            explicit_bzero(key.items, static_cast<size_t>(key.capacity));
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::startConnection making the voice packet key!");
    }
}

void AUDIOPlugin::ts3client_onCustomPacketEncryptEvent_Callback(char** dataToSend,
                                                                unsigned int* sizeOfData) {
    // Sizes above INT_MAX are refused because the length is cast to int below; a null or empty
    // packet is left as it is.
    if (!sizeOfData || *sizeOfData == 0 || *sizeOfData > INT_MAX || !dataToSend || !*dataToSend)
        return;
    try {
        AUDIOPlugin* plugin = existingForCallbacks();
        if (!plugin)
            return;
        // Held for the whole call, so the filter and the kept-buffer list cannot change underneath
        // it.
        std::lock_guard<std::mutex> lock(plugin->encryptMutex);
        const QSharedPointer<XPacketFilterZipAes> filter = plugin->encryptFilter;
        if (!filter)
            return;
        ByteArray output;
        try {
            const int length = static_cast<int>(*sizeOfData);
            auto* data = reinterpret_cast<unsigned char*>(*dataToSend);
            // encode returns the filter byte that goes in front of its output.
            const int filterByte = filter->encode(data, length, output);
            const int count = output.getCount();
            // With no output, the packet goes out unchanged.
            if (count <= 0)
                return;
            // The filter byte plus the output fits in the library's buffer only when count <
            // length. For example, length 100 and count 60 write 61 bytes in place.
            if (count < length) {
                data[0] = static_cast<unsigned char>(filterByte);
                std::memcpy(data + 1, output.items, static_cast<size_t>(count));
                *sizeOfData = static_cast<unsigned int>(count + 1);
                return;
            }
            // Otherwise a new buffer of count + 1 bytes is built; length 100 and count 116, for
            // example, give 117 bytes.
            auto buffer = QSharedPointer<ByteArray>::create();
            buffer->reallocate(count + 1);
            buffer->setCount(count + 1);
            buffer->items[0] = static_cast<unsigned char>(filterByte);
            std::memcpy(buffer->items + 1, output.items, static_cast<size_t>(count));
            // Kept before the library is pointed at it.
            plugin->encryptBuffers.append(buffer);
            // With the cap at 1024, the 1025th append drops the oldest buffer, so each pointer
            // handed out stays valid across the next 1023 enlarged packets.
            if (plugin->encryptBuffers.size() > kKeptBuffers)
                plugin->encryptBuffers.removeFirst();
            *dataToSend = reinterpret_cast<char*>(buffer->items);
            *sizeOfData = static_cast<unsigned int>(buffer->getCount());
        } catch (...) {
            logCritical("Crash in AUDIOPlugin::onCustomPacketEncryptEvent_Callback processing!");
        }
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::onCustomPacketEncryptEvent_Callback!");
    }
}

void AUDIOPlugin::ts3client_onCustomPacketDecryptEvent_Callback(char** dataReceived,
                                                                unsigned int* dataReceivedSize) {
    if (!dataReceivedSize || *dataReceivedSize == 0 || *dataReceivedSize > INT_MAX ||
        !dataReceived || !*dataReceived)
        return;
    try {
        auto* data = reinterpret_cast<unsigned char*>(*dataReceived);
        // The first byte is the filter byte written by the encrypt callback; the rest is the
        // payload.
        const int filterByte = data[0];
        AUDIOPlugin* plugin = existingForCallbacks();
        if (!plugin)
            return;
        // The same lock covers the filter copy, the decode and the buffer list.
        std::lock_guard<std::mutex> lock(plugin->decryptMutex);
        const QSharedPointer<XPacketFilterZipAes> filter = plugin->decryptFilter;
        if (!filter)
            return;
        ByteArray output;
        try {
            const int length = static_cast<int>(*dataReceivedSize);
            // A payload that does not decode reaches the library as it came; its own check drops
            // it.
            if (!filter->decode(data + 1, length - 1, output, filterByte))
                return;
            const int count = output.getCount();
            if (count <= 0 || count > kLargestPacket)
                return;
            // Output no longer than the packet overwrites it in place, dropping the filter byte.
            // For example, a 61-byte packet that decodes to 60 bytes shrinks to 60.
            if (count <= length) {
                std::memcpy(data, output.items, static_cast<size_t>(count));
                *dataReceivedSize = static_cast<unsigned int>(count);
                return;
            }
            // Larger output is moved into a shared buffer without copying, then kept under the
            // same cap as the encrypt side.
            auto buffer = QSharedPointer<ByteArray>::create(std::move(output));
            plugin->decryptBuffers.append(buffer);
            if (plugin->decryptBuffers.size() > kKeptBuffers)
                plugin->decryptBuffers.removeFirst();
            *dataReceived = reinterpret_cast<char*>(buffer->items);
            *dataReceivedSize = static_cast<unsigned int>(buffer->getCount());
        } catch (...) {
            logCritical("Crash in AUDIOPlugin::onCustomPacketDecryptEvent_Callback processing!");
        }
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::onCustomPacketDecryptEvent_Callback!");
    }
}

// ---- Callbacks ----

void AUDIOPlugin::ts3client_onConnectStatusChangeEvent_Callback(uint64 serverConnectionHandlerID,
                                                                int newStatus,
                                                                unsigned int errorNumber) {
    const char* name = "onConnectStatusChangeEvent_Callback";
    // Logging has its own try, so a failure while building the line never stops the event from
    // being delivered.
    try {
        entry(name, QStringLiteral("serverConnectionHandlerID: %1  newStatus: %2 errorNumber: %3")
                        .arg(number(serverConnectionHandlerID), number(newStatus),
                             number(quint64(errorNumber))));
    } catch (...) {
    }
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        // The status is recorded before the signal, so a slot that calls getConnectStatusOf sees
        // the new status.
        plugin->recordConnectStatus(serverConnectionHandlerID, newStatus);
        emit plugin->audioplugin_onConnectStatusChangeEvent_Callback(serverConnectionHandlerID,
                                                                     newStatus, errorNumber);
    });
}

// Logged only; no signal is emitted for this event.
void AUDIOPlugin::ts3client_onServerProtocolVersionEvent_Callback(uint64, int protocolVersion) {
    try {
        entry("onServerProtocolVersionEvent_Callback",
              QStringLiteral("protocolVersion %1").arg(protocolVersion));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onNewChannelEvent_Callback(uint64 serverConnectionHandlerID,
                                                       uint64 channelID, uint64 channelParentID) {
    const char* name = "onNewChannelEvent_Callback";
    try {
        entry(name,
              QStringLiteral("serverConnectionHandlerID: %1 channelID: %2 channelParentID: %3")
                  .arg(number(serverConnectionHandlerID), number(channelID),
                       number(channelParentID)));
    } catch (...) {
    }
    // Delivered only when the library is initialised, as with every deliver call here that passes
    // true.
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onNewChannelEvent_Callback(serverConnectionHandlerID, channelID,
                                                            channelParentID);
    });
}

void AUDIOPlugin::ts3client_onNewChannelCreatedEvent_Callback(
    uint64 serverConnectionHandlerID, uint64 channelID, uint64 channelParentID, anyID invokerID,
    const char* invokerName, const char* invokerUniqueIdentifier) {
    const char* name = "onNewChannelCreatedEvent_Callback";
    try {
        entry(name,
              QStringLiteral(
                  "serverConnectionHandlerID: %1 channelID: %2 channelParentID: %3 invokerID: %4 "
                  "invokerName: %5 invokerUniqueIdentifier: %6")
                  .arg(number(serverConnectionHandlerID), number(channelID),
                       number(channelParentID), number(quint64(invokerID)), latin1(invokerName),
                       latin1(invokerUniqueIdentifier)));
    } catch (...) {
    }
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        // The texts are converted to QString here, before the signal, because the library's
        // pointers need not outlive the callback.
        emit plugin->audioplugin_onNewChannelCreatedEvent_Callback(
            serverConnectionHandlerID, channelID, channelParentID, invokerID, utf8(invokerName),
            utf8(invokerUniqueIdentifier));
    });
}

void AUDIOPlugin::ts3client_onDelChannelEvent_Callback(uint64 serverConnectionHandlerID,
                                                       uint64 channelID, anyID invokerID,
                                                       const char* invokerName,
                                                       const char* invokerUniqueIdentifier) {
    const char* name = "onDelChannelEvent_Callback";
    try {
        entry(name, QStringLiteral(
                        "serverConnectionHandlerID: %1 channelID: %2 invokerID: %3 invokerName: %4 "
                        "invokerUniqueIdentifier: %5")
                        .arg(number(serverConnectionHandlerID), number(channelID),
                             number(quint64(invokerID)), latin1(invokerName),
                             latin1(invokerUniqueIdentifier)));
    } catch (...) {
    }
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onDelChannelEvent_Callback(serverConnectionHandlerID, channelID,
                                                            invokerID, utf8(invokerName),
                                                            utf8(invokerUniqueIdentifier));
    });
}

void AUDIOPlugin::ts3client_onChannelMoveEvent_Callback(uint64 serverConnectionHandlerID,
                                                        uint64 channelID, uint64 newChannelParentID,
                                                        anyID invokerID, const char* invokerName,
                                                        const char* invokerUniqueIdentifier) {
    const char* name = "onChannelMoveEvent_Callback";
    try {
        entry(name,
              QStringLiteral("channelID: %1 newChannelParentID: %2 invokerID: %3 invokerName: %4 "
                             "invokerUniqueIdentifier: %5")
                  .arg(number(channelID), number(newChannelParentID), number(quint64(invokerID)),
                       utf8(invokerName), utf8(invokerUniqueIdentifier)));
    } catch (...) {
    }
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onChannelMoveEvent_Callback(
            serverConnectionHandlerID, channelID, newChannelParentID, invokerID, utf8(invokerName),
            utf8(invokerUniqueIdentifier));
    });
}

void AUDIOPlugin::ts3client_onUpdateChannelEvent_Callback(uint64 serverConnectionHandlerID,
                                                          uint64 channelID) {
    const char* name = "onUpdateChannelEvent_Callback";
    try {
        // Only the channel is logged; the handler is passed on in the signal.
        entry(name, QStringLiteral("channelID ") + number(channelID));
    } catch (...) {
    }
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onUpdateChannelEvent_Callback(serverConnectionHandlerID,
                                                               channelID);
    });
}

void AUDIOPlugin::ts3client_onUpdateChannelEditedEvent_Callback(
    uint64 serverConnectionHandlerID, uint64 channelID, anyID invokerID, const char* invokerName,
    const char* invokerUniqueIdentifier) {
    const char* name = "onUpdateChannelEditedEvent_Callback";
    try {
        entry(name, QStringLiteral(
                        "channelID: %1 invokerID: %2 invokerName: %3 invokerUniqueIdentifier: %4")
                        .arg(number(channelID), number(quint64(invokerID)), latin1(invokerName),
                             latin1(invokerUniqueIdentifier)));
    } catch (...) {
    }
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onUpdateChannelEditedEvent_Callback(
            serverConnectionHandlerID, channelID, invokerID, utf8(invokerName),
            utf8(invokerUniqueIdentifier));
    });
}

// Logged only, like the other events below that take no deliver step.
void AUDIOPlugin::ts3client_onUpdateClientEvent_Callback(uint64, anyID clientID) {
    try {
        entry("onUpdateClientEvent_Callback",
              QStringLiteral("clientID %1").arg(number(quint64(clientID))));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onClientMoveEvent_Callback(uint64 serverConnectionHandlerID,
                                                       anyID clientID, uint64 oldChannelID,
                                                       uint64 newChannelID, int visibility,
                                                       const char* moveMessage) {
    const char* name = "onClientMoveEvent_Callback";
    try {
        entry(name,
              QStringLiteral(
                  "clientID: %1 oldChannelID: %2 newChannelID: %3 visibility: %4 moveMessage: %5")
                  .arg(number(quint64(clientID)), number(oldChannelID), number(newChannelID),
                       number(visibility), utf8(moveMessage)));
    } catch (...) {
    }
    // A null moveMessage reaches the signal as an empty string.
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onClientMoveEvent_Callback(serverConnectionHandlerID, clientID,
                                                            oldChannelID, newChannelID, visibility,
                                                            utf8(moveMessage));
    });
}

void AUDIOPlugin::ts3client_onClientMoveSubscriptionEvent_Callback(uint64, anyID clientID,
                                                                   uint64 oldChannelID,
                                                                   uint64 newChannelID,
                                                                   int visibility) {
    try {
        entry("onClientMoveSubscriptionEvent_Callback",
              QStringLiteral("clientID: %1 oldChannelID: %2 newChannelID: %3 visibility: %4")
                  .arg(number(quint64(clientID)), number(oldChannelID), number(newChannelID),
                       number(visibility)));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onClientMoveTimeoutEvent_Callback(uint64, anyID clientID,
                                                              uint64 oldChannelID,
                                                              uint64 newChannelID, int visibility,
                                                              const char* timeoutMessage) {
    try {
        entry(
            "onClientMoveTimeoutEvent_Callback",
            QStringLiteral(
                "clientID: %1 oldChannelID: %2 newChannelID: %3 visibility: %4 timeoutMessage: %5")
                .arg(number(quint64(clientID)), number(oldChannelID), number(newChannelID),
                     number(visibility), utf8(timeoutMessage)));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onClientMoveMovedEvent_Callback(uint64 serverConnectionHandlerID,
                                                            anyID clientID, uint64 oldChannelID,
                                                            uint64 newChannelID, int visibility,
                                                            anyID moverID, const char* moverName,
                                                            const char* moverUniqueIdentifier,
                                                            const char* moveMessage) {
    const char* name = "onClientMoveMovedEvent_Callback";
    try {
        entry(name, QStringLiteral(
                        "clientID: %1 oldChannelID: %2 newChannelID: %3 visibility: %4 moverID: %5 "
                        "moverName: %6 moverUniqueIdentifier: %7 moveMessage: %8")
                        .arg(number(quint64(clientID)), number(oldChannelID), number(newChannelID),
                             number(visibility), number(quint64(moverID)), utf8(moverName),
                             utf8(moverUniqueIdentifier), utf8(moveMessage)));
    } catch (...) {
    }
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onClientMoveMovedEvent_Callback(
            serverConnectionHandlerID, clientID, oldChannelID, newChannelID, visibility, moverID,
            utf8(moverName), utf8(moverUniqueIdentifier), utf8(moveMessage));
    });
}

namespace {

// Builds the line shared by both kick callbacks; all texts are read as UTF-8.
QString kickLine(anyID clientID, uint64 oldChannelID, uint64 newChannelID, int visibility,
                 anyID kickerID, const char* kickerName, const char* kickerUniqueIdentifier,
                 const char* kickMessage) {
    return QStringLiteral(
               "clientID: %1 oldChannelID: %2 newChannelID: %3 visibility: %4 kickerID: %5 "
               "kickerName: %6 kickerUniqueIdentifier: %7 kickMessage: %8")
        .arg(number(quint64(clientID)), number(oldChannelID), number(newChannelID),
             number(visibility), number(quint64(kickerID)), utf8(kickerName),
             utf8(kickerUniqueIdentifier), utf8(kickMessage));
}

} // namespace

void AUDIOPlugin::ts3client_onClientKickFromChannelEvent_Callback(
    uint64 serverConnectionHandlerID, anyID clientID, uint64 oldChannelID, uint64 newChannelID,
    int visibility, anyID kickerID, const char* kickerName, const char* kickerUniqueIdentifier,
    const char* kickMessage) {
    const char* name = "onClientKickFromChannelEvent_Callback";
    try {
        entry(name, kickLine(clientID, oldChannelID, newChannelID, visibility, kickerID, kickerName,
                             kickerUniqueIdentifier, kickMessage));
    } catch (...) {
    }
    // Passes the lowercase crash text.
    deliver(
        prefix(name), true,
        [&](AUDIOPlugin* plugin) {
            emit plugin->audioplugin_onClientKickFromChannelEvent_Callback(
                serverConnectionHandlerID, clientID, oldChannelID, newChannelID, visibility,
                kickerID, utf8(kickerName), utf8(kickerUniqueIdentifier), utf8(kickMessage));
        },
        "crash in ");
}

void AUDIOPlugin::ts3client_onClientKickFromServerEvent_Callback(
    uint64 serverConnectionHandlerID, anyID clientID, uint64 oldChannelID, uint64 newChannelID,
    int visibility, anyID kickerID, const char* kickerName, const char* kickerUniqueIdentifier,
    const char* kickMessage) {
    const char* name = "onClientKickFromServerEvent_Callback";
    try {
        entry(name, kickLine(clientID, oldChannelID, newChannelID, visibility, kickerID, kickerName,
                             kickerUniqueIdentifier, kickMessage));
    } catch (...) {
    }
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onClientKickFromServerEvent_Callback(
            serverConnectionHandlerID, clientID, oldChannelID, newChannelID, visibility, kickerID,
            utf8(kickerName), utf8(kickerUniqueIdentifier), utf8(kickMessage));
    });
}

void AUDIOPlugin::ts3client_onClientIDsEvent_Callback(uint64, const char* uniqueClientIdentifier,
                                                      anyID clientID, const char* clientName) {
    try {
        entry("onClientIDsEvent_Callback",
              QStringLiteral("clientID: %1 uniqueClientIdentifier: %2 clientName: %3")
                  .arg(number(quint64(clientID)), utf8(uniqueClientIdentifier), utf8(clientName)));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onClientIDsFinishedEvent_Callback(uint64) {
    try {
        entry("onClientIDsFinishedEvent_Callback", QStringLiteral("received!"));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onServerEditedEvent_Callback(uint64, anyID editerID,
                                                         const char* editerName,
                                                         const char* editerUniqueIdentifier) {
    try {
        entry("onServerEditedEvent_Callback",
              QStringLiteral("editerID: %1 editerName: %2 editerUniqueIdentifier: %3")
                  .arg(number(quint64(editerID)), utf8(editerName), utf8(editerUniqueIdentifier)));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onServerUpdatedEvent_Callback(uint64) {
    try {
        entry("onServerUpdatedEvent_Callback", QStringLiteral("received!"));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onServerErrorEvent_Callback(uint64, const char* errorMessage,
                                                        unsigned int error, const char* returnCode,
                                                        const char* extraMessage) {
    try {
        // Server errors are logged as critical, with null texts shown as a dash; nothing is
        // emitted.
        logCritical(
            QStringLiteral("AUDIOPlugin::onServerErrorEvent: id: %1 errormsg: %2 returncode: %3 "
                           "extraMessage: %4")
                .arg(number(quint64(error)), dashed(errorMessage), dashed(returnCode),
                     dashed(extraMessage)));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onServerStopEvent_Callback(uint64 serverConnectionHandlerID,
                                                       const char* shutdownMessage) {
    const char* name = "onServerStopEvent_Callback";
    try {
        // Logged as critical rather than debug, with a dash for a null message.
        logCritical(prefix(name) + QStringLiteral(": received! shutdownMessage: ") +
                    dashed(shutdownMessage));
    } catch (...) {
    }
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onServerStopEvent_Callback(serverConnectionHandlerID,
                                                            utf8(shutdownMessage));
    });
}

void AUDIOPlugin::ts3client_onTextMessageEvent_Callback(uint64, anyID targetMode, anyID toID,
                                                        anyID fromID, const char* fromName,
                                                        const char* fromUniqueIdentifier,
                                                        const char* message) {
    try {
        entry("onTextMessageEvent_Callback",
              QStringLiteral("targetMode: %1 toID: %2 fromID: %3 fromName: %4 "
                             "fromUniqueIdentifier: %5 message: %6")
                  .arg(number(quint64(targetMode)), number(quint64(toID)), number(quint64(fromID)),
                       dashed(fromName), dashed(fromUniqueIdentifier), dashed(message)));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onTalkStatusChangeEvent_Callback(uint64 serverConnectionHandlerID,
                                                             int status, int isReceivedWhisper,
                                                             anyID clientID) {
    const char* name = "onTalkStatusChangeEvent_Callback";
    try {
        entry(name, QStringLiteral("status; %1 isReceivedWhisper: %2 clientID: %3")
                        .arg(number(status), number(isReceivedWhisper), number(quint64(clientID))));
    } catch (...) {
    }
    deliver(prefix(name), true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onTalkStatusChangeEvent_Callback(serverConnectionHandlerID, status,
                                                                  isReceivedWhisper, clientID);
    });
}

void AUDIOPlugin::ts3client_onIgnoredWhisperEvent_Callback(uint64, anyID clientID) {
    try {
        entry("onIgnoredWhisperEvent_Callback",
              QStringLiteral("clientID %1").arg(number(quint64(clientID))));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onConnectionInfoEvent_Callback(uint64, anyID clientID) {
    try {
        entry("onConnectionInfoEvent_Callback",
              QStringLiteral("clientID %1").arg(number(quint64(clientID))));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onServerConnectionInfoEvent_Callback(uint64) {
    try {
        entry("onServerConnectionInfoEvent_Callback", QStringLiteral("received!"));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onChannelSubscribeEvent_Callback(uint64, uint64 channelID) {
    try {
        entry("onChannelSubscribeEvent_Callback",
              QStringLiteral("channelID %1").arg(number(channelID)));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onChannelSubscribeFinishedEvent_Callback(uint64) {
    try {
        entry("onChannelSubscribeFinishedEvent_Callback", QStringLiteral("received!"));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onChannelUnsubscribeEvent_Callback(uint64, uint64 channelID) {
    try {
        entry("onChannelUnsubscribeEvent_Callback",
              QStringLiteral("channelID %1").arg(number(channelID)));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onChannelUnsubscribeFinishedEvent_Callback(uint64) {
    try {
        entry("onChannelUnsubscribeFinishedEvent_Callback", QStringLiteral("received!"));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onChannelDescriptionUpdateEvent_Callback(uint64, uint64 channelID) {
    try {
        entry("onChannelDescriptionUpdateEvent_Callback",
              QStringLiteral("channelID %1").arg(number(channelID)));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onChannelPasswordChangedEvent_Callback(uint64, uint64 channelID) {
    try {
        entry("onChannelPasswordChangedEvent_Callback",
              QStringLiteral("channelID %1").arg(number(channelID)));
    } catch (...) {
    }
}

void AUDIOPlugin::ts3client_onPlaybackShutdownCompleteEvent_Callback(uint64) {
    const char* name = "onPlaybackShutdownCompleteEvent_Callback";
    try {
        entry(name, QStringLiteral("received!"));
    } catch (...) {
    }
    // Passes false, so the signal goes out whenever the instance exists, initialised or not.
    deliver(prefix(name), false, [](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onPlaybackShutdownCompleteEvent_Callback();
    });
}

void AUDIOPlugin::ts3client_onSoundDeviceListChangedEvent_Callback(const char*, int playOrCap) {
    // Sends only the play-or-capture flag, with no log entry of its own. The device text is
    // ignored, and the crash text is lowercase.
    deliver(
        prefix("onSoundDeviceListChangedEvent_Callback"), false,
        [&](AUDIOPlugin* plugin) {
            emit plugin->audioplugin_onSoundDeviceListChangedEvent_Callback(playOrCap);
        },
        "crash in ");
}

namespace {

// A fresh copy of one audio buffer: sample count x channels 16-bit samples.
QSharedPointer<QByteArray> copyOfSamples(const short* samples, int sampleCount, int channels) {
    auto buffer = QSharedPointer<QByteArray>(new QByteArray());
    // Computed in 64 bits so the product cannot overflow int. For example, 480 samples x 2
    // channels x 2 bytes gives 1920 bytes.
    const qint64 bytes = qint64(sampleCount) * qint64(channels) * 2;
    // A null pointer, or a size that is zero, negative or above INT_MAX, leaves the buffer empty;
    // it is still returned.
    if (samples && bytes > 0 && bytes <= INT_MAX)
        buffer->append(reinterpret_cast<const char*>(samples), static_cast<int>(bytes));
    return buffer;
}

} // namespace

void AUDIOPlugin::ts3client_onEditMixedPlaybackVoiceDataEvent_Callback(
    uint64, short* samples, int sampleCount, int channels, const unsigned int*, unsigned int*) {
    try {
        // The samples are copied before the instance check, so receivers get their own bytes,
        // independent of the library's buffer. The samples themselves are never edited.
        const QSharedPointer<QByteArray> buffer = copyOfSamples(samples, sampleCount, channels);
        AUDIOPlugin* plugin = existingForCallbacks();
        if (!plugin) {
            logCritical("AUDIOPlugin::[audio]client_onEditMixedPlaybackVoiceDataEvent_Callback: "
                        "library not "
                        "initialised!");
            return;
        }
        // The raw count and channel values go with the copy, even when the copy came out empty.
        emit plugin->audiopluginspk_signal(buffer, sampleCount, channels);
    } catch (...) {
        logCritical(
            "Crash in AUDIOPlugin::[audio]client_onEditMixedPlaybackVoiceDataEvent_Callback");
    }
}

void AUDIOPlugin::ts3client_onEditCapturedVoiceDataEvent_Callback(uint64, short* samples,
                                                                  int sampleCount, int channels,
                                                                  int*) {
    try {
        // The same copy-then-emit order as the playback callback.
        const QSharedPointer<QByteArray> buffer = copyOfSamples(samples, sampleCount, channels);
        AUDIOPlugin* plugin = existingForCallbacks();
        if (!plugin) {
            logCritical(
                "AUDIOPlugin::[audio]ts3client_onEditCapturedVoiceDataEvent_Callback: library not "
                "initialised!");
            return;
        }
        emit plugin->audioplugincap_signal(buffer, sampleCount, channels);
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::[audio]ts3client_onEditCapturedVoiceDataEvent_Callback");
    }
}

void AUDIOPlugin::ts3client_onUserLoggingMessageEvent_Callback(const char* logMessage, int logLevel,
                                                               const char* logChannel, uint64 logID,
                                                               const char* logTime,
                                                               const char* completeLogString) {
    // Nothing thrown may reach the library's thread; a line that cannot be logged is lost.
    try {
        // Levels outside the known set are written as warnings named LogLevel_UNKNOWN.
        const char* levelName = "LogLevel_UNKNOWN";
        void (*write)(const QString&) = &logWarning;
        switch (logLevel) {
        case LogLevel_CRITICAL:
            levelName = "LogLevel_CRITICAL";
            write = &logCritical;
            break;
        // Errors go to the critical log, like critical messages.
        case LogLevel_ERROR:
            levelName = "LogLevel_ERROR";
            write = &logCritical;
            break;
        case LogLevel_WARNING:
            levelName = "LogLevel_WARNING";
            write = &logWarning;
            break;
        // Debug, info and devel messages all go to the debug log.
        case LogLevel_DEBUG:
            levelName = "LogLevel_DEBUG";
            write = &logDebug;
            break;
        case LogLevel_INFO:
            levelName = "LogLevel_INFO";
            write = &logDebug;
            break;
        case LogLevel_DEVEL:
            levelName = "LogLevel_DEVEL";
            write = &logDebug;
            break;
        default:
            break;
        }
        // Every field is written, with a dash for each null text.
        write(QStringLiteral("onUserLoggingMessageEvent: ID ") + number(logID) +
              QStringLiteral(" level ") + QLatin1String(levelName) +
              QStringLiteral(" logmessage ") + dashed(logMessage) + QStringLiteral(" logChannel ") +
              dashed(logChannel) + QStringLiteral(" logTime ") + dashed(logTime) +
              QStringLiteral(" completeLogString ") + dashed(completeLogString));
    } catch (...) {
    }
}

} // namespace ts3sdk
} // namespace tools
