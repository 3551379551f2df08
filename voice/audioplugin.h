#pragma once

// The process's one holder of the voice library: it writes the library and its sound backend out
// of the resources, loads the library at run time (never linked), resolves its functions, wraps
// every call, turns its callbacks into Qt signals and encrypts its custom voice packets.

#include "runtime/array.h"
#include "runtime/log.h"
#include "runtime/xpacketfilterzipaes.h"
#include "voicesdk/pvsdk.h"

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <mutex>
#include <tuple>

Q_DECLARE_METATYPE(QSharedPointer<QByteArray>)

namespace tools {
namespace ts3sdk {

// The callback table handed to the library, one for the process.
extern PvsdkCallbacks clUIFuncs;

// The library's file and its sound backend's, as they are stored in the resources and on disk.
extern const char* const kAudioClientFileName;  // "libpvsdk.so"
extern const char* const kSoundBackendFileName; // "libpvsdk_sound.so"

// Slots of the function table in the order of resolution: the library header's own name list,
// so neither the order nor a name can drift from what the library exports.
#define AUDIOPLUGIN_SLOT(name) slot_##name,
enum SdkSlot : int { PVSDK_FUNCTION_NAMES(AUDIOPLUGIN_SLOT) SDK_FUNCTION_COUNT };
#undef AUDIOPLUGIN_SLOT
static_assert(SDK_FUNCTION_COUNT == PVSDK_FUNCTION_COUNT, "the name list and the count disagree");

// The name (without the "ts3client_" prefix) of every slot.
extern const char* const kSdkFunctionNames[SDK_FUNCTION_COUNT];

// The exported function of a slot: its pointer type, taken from the library's declaration.
template <int Slot> struct SdkFunction;
#define AUDIOPLUGIN_FUNCTION(name)                                                                 \
    template <> struct SdkFunction<slot_##name> { using Type = decltype(&::ts3client_##name); };
PVSDK_FUNCTION_NAMES(AUDIOPLUGIN_FUNCTION)
#undef AUDIOPLUGIN_FUNCTION

// Which names get which wrapper, picked out of the one list by the preprocessor: a name with an
// AUDIOPLUGIN_KIND_ entry is special (no wrapper, or one written out by hand), every other name
// gets the generated one.
#define AUDIOPLUGIN_SECOND(a, b, ...) b
#define AUDIOPLUGIN_PROBE(...) AUDIOPLUGIN_SECOND(__VA_ARGS__, GENERATED, )
#define AUDIOPLUGIN_CAT(a, b) AUDIOPLUGIN_CAT_(a, b)
#define AUDIOPLUGIN_CAT_(a, b) a##b
#define AUDIOPLUGIN_KIND(name) AUDIOPLUGIN_PROBE(AUDIOPLUGIN_KIND_##name)
#define AUDIOPLUGIN_KIND_getClientLibVersionNumber ~, NONE
#define AUDIOPLUGIN_KIND_systemset3DListenerAttributes ~, NONE
#define AUDIOPLUGIN_KIND_set3DWaveAttributes ~, NONE
#define AUDIOPLUGIN_KIND_systemset3DSettings ~, NONE
#define AUDIOPLUGIN_KIND_channelset3DAttributes ~, NONE
#define AUDIOPLUGIN_KIND_initClientLib ~, OWN
#define AUDIOPLUGIN_ON_GENERATED_GENERATED(...) __VA_ARGS__
#define AUDIOPLUGIN_ON_GENERATED_OWN(...)
#define AUDIOPLUGIN_ON_GENERATED_NONE(...)
#define AUDIOPLUGIN_ON_WRAPPER_GENERATED(...) __VA_ARGS__
#define AUDIOPLUGIN_ON_WRAPPER_OWN(...) __VA_ARGS__
#define AUDIOPLUGIN_ON_WRAPPER_NONE(...)
// The arguments, for a name whose wrapper is generated.
#define AUDIOPLUGIN_IF_GENERATED(name, ...)                                                        \
    AUDIOPLUGIN_CAT(AUDIOPLUGIN_ON_GENERATED_, AUDIOPLUGIN_KIND(name))(__VA_ARGS__)
// The arguments, for a name that has a wrapper of either kind (105 of the 110).
#define AUDIOPLUGIN_IF_WRAPPED(name, ...)                                                          \
    AUDIOPLUGIN_CAT(AUDIOPLUGIN_ON_WRAPPER_, AUDIOPLUGIN_KIND(name))(__VA_ARGS__)

class AUDIOPlugin;

// One generated wrapper: called like a member function, with exactly the parameters of its library
// function, and answering the library's code, or 1 when no call was made.
template <int Slot, class F = typename SdkFunction<Slot>::Type> class SdkWrapper;
template <int Slot, class... A> class SdkWrapper<Slot, unsigned int (*)(A...)> {
public:
    using Function = unsigned int (*)(A...);
    explicit SdkWrapper(AUDIOPlugin* plugin) : owner(plugin) {}
    SdkWrapper(const SdkWrapper&) = delete;
    SdkWrapper& operator=(const SdkWrapper&) = delete;
    unsigned int operator()(A... args) const;

private:
    AUDIOPlugin* const owner;
};

class AUDIOPlugin : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Version", "1.0.0")
    Q_PROPERTY(uint libInitStatus READ getLibInitStatus WRITE setLibInitStatus RESET
                   resetLibInitStatus NOTIFY libInitStatusChanged)

public:
    // The library's connection states, as the connect-status callback reports them.
    enum ConnectStatus {
        STATUS_DISCONNECTED = 0,
        STATUS_CONNECTING = 1,
        STATUS_CONNECTED = 2,
        STATUS_CONNECTION_ESTABLISHING = 3,
        STATUS_CONNECTION_ESTABLISHED = 4
    };

    // The object, created on first use.
    static AUDIOPlugin* Instance();
    // Destroys the object (unloading the library); the pointer is cleared first, so a callback
    // still on its way finds no object instead of a dying one.
    static void Delete();
    // The object if it exists; never creates it. The callbacks and hooks run on the library's
    // threads, where a new object (or one being destroyed) must not be made or used.
    static AUDIOPlugin* existingForCallbacks();

    ~AUDIOPlugin() override;

    // Writes the library files into `folder`, loads the library, resolves its functions and fills
    // the callback table; does not initialise the library.
    bool initializePlugin(QString folder);
    bool load(QString folder);
    bool initAllFunctions();
    bool deinitAllFunctions();
    // Destroys an initialised library, unloads it and removes the files and folders it wrote.
    bool unload();
    bool isLoaded();
    bool isInitialised() const { return libInitStatus.load() == 0; }
    bool extractLibraryResource(const QString& destination, const QString& resource);
    void deleteLibraryResource(const QString& path);
    QString getErrorCodeDescription(unsigned int code);

    ConnectStatus getConnectStatus() const {
        return static_cast<ConnectStatus>(_connectStatus.load());
    }
    void setConnectStatus(ConnectStatus status) { _connectStatus.store(status); }
    // The status last reported together with the handler that reported it: true and the status
    // when the last report came from `handler`, false otherwise, so a stale state of an earlier
    // connection never reads as the current one's.
    bool getConnectStatusOf(quint64 handler, ConnectStatus& status) const;
    // Records a report (the connect-status callback does this before it emits).
    void recordConnectStatus(quint64 handler, int status);
    // Forgets the last report; a new handler starts without one.
    void clearConnectStatus();

    uint getLibInitStatus() const { return libInitStatus.load(); }
    void setLibInitStatus(uint status);
    void resetLibInitStatus() { libInitStatus.store(1); }

    // Paths as the last load built them.
    QString libraryPath() const { return _audiolibAudioclientName; }
    QString soundBackendPath() const { return _audiolibSoundbackendName; }
    QString resourcesFolder() const { return _audiolibResourcesFolder; }

    // Test seams: where the library files are read from (the program always uses ":/audio/"),
    // and one resolved function replaced by another of the same type.
    void setResourcePrefixForTesting(const QString& prefix);
    void setFunctionForTesting(int slot, QFunctionPointer function);
    // The replacement buffers of one direction's packet hook, oldest first.
    QList<QSharedPointer<ByteArray>> packetBuffersForTesting(bool encrypt);

    // The wrapper whose library function takes the callback table: it hands over clUIFuncs, a null
    // pointer, the log types, the log folder and the resources folder, and stores the result.
    unsigned int ts3client_initClientLib(int logTypes, const char* logFolder);

#ifndef Q_MOC_RUN
    // The other 104 wrappers, one per name of the list (but the five without one).
#define AUDIOPLUGIN_DECLARE(name)                                                                  \
    AUDIOPLUGIN_IF_GENERATED(name, SdkWrapper<slot_##name> ts3client_##name{this};)
    PVSDK_FUNCTION_NAMES(AUDIOPLUGIN_DECLARE)
#undef AUDIOPLUGIN_DECLARE
#endif

    // Callbacks of the table, called on the library's threads.
    static void ts3client_onConnectStatusChangeEvent_Callback(uint64 serverConnectionHandlerID,
                                                              int newStatus,
                                                              unsigned int errorNumber);
    static void ts3client_onServerProtocolVersionEvent_Callback(uint64 serverConnectionHandlerID,
                                                                int protocolVersion);
    static void ts3client_onNewChannelEvent_Callback(uint64 serverConnectionHandlerID,
                                                     uint64 channelID, uint64 channelParentID);
    static void ts3client_onNewChannelCreatedEvent_Callback(uint64 serverConnectionHandlerID,
                                                            uint64 channelID,
                                                            uint64 channelParentID, anyID invokerID,
                                                            const char* invokerName,
                                                            const char* invokerUniqueIdentifier);
    static void ts3client_onDelChannelEvent_Callback(uint64 serverConnectionHandlerID,
                                                     uint64 channelID, anyID invokerID,
                                                     const char* invokerName,
                                                     const char* invokerUniqueIdentifier);
    static void ts3client_onChannelMoveEvent_Callback(uint64 serverConnectionHandlerID,
                                                      uint64 channelID, uint64 newChannelParentID,
                                                      anyID invokerID, const char* invokerName,
                                                      const char* invokerUniqueIdentifier);
    static void ts3client_onUpdateChannelEvent_Callback(uint64 serverConnectionHandlerID,
                                                        uint64 channelID);
    static void ts3client_onUpdateChannelEditedEvent_Callback(uint64 serverConnectionHandlerID,
                                                              uint64 channelID, anyID invokerID,
                                                              const char* invokerName,
                                                              const char* invokerUniqueIdentifier);
    static void ts3client_onUpdateClientEvent_Callback(uint64 serverConnectionHandlerID,
                                                       anyID clientID);
    static void ts3client_onClientMoveEvent_Callback(uint64 serverConnectionHandlerID,
                                                     anyID clientID, uint64 oldChannelID,
                                                     uint64 newChannelID, int visibility,
                                                     const char* moveMessage);
    static void ts3client_onClientMoveSubscriptionEvent_Callback(uint64 serverConnectionHandlerID,
                                                                 anyID clientID,
                                                                 uint64 oldChannelID,
                                                                 uint64 newChannelID,
                                                                 int visibility);
    static void ts3client_onClientMoveTimeoutEvent_Callback(uint64 serverConnectionHandlerID,
                                                            anyID clientID, uint64 oldChannelID,
                                                            uint64 newChannelID, int visibility,
                                                            const char* timeoutMessage);
    static void ts3client_onClientMoveMovedEvent_Callback(uint64 serverConnectionHandlerID,
                                                          anyID clientID, uint64 oldChannelID,
                                                          uint64 newChannelID, int visibility,
                                                          anyID moverID, const char* moverName,
                                                          const char* moverUniqueIdentifier,
                                                          const char* moveMessage);
    static void ts3client_onClientKickFromChannelEvent_Callback(
        uint64 serverConnectionHandlerID, anyID clientID, uint64 oldChannelID, uint64 newChannelID,
        int visibility, anyID kickerID, const char* kickerName, const char* kickerUniqueIdentifier,
        const char* kickMessage);
    static void ts3client_onClientKickFromServerEvent_Callback(
        uint64 serverConnectionHandlerID, anyID clientID, uint64 oldChannelID, uint64 newChannelID,
        int visibility, anyID kickerID, const char* kickerName, const char* kickerUniqueIdentifier,
        const char* kickMessage);
    static void ts3client_onClientIDsEvent_Callback(uint64 serverConnectionHandlerID,
                                                    const char* uniqueClientIdentifier,
                                                    anyID clientID, const char* clientName);
    static void ts3client_onClientIDsFinishedEvent_Callback(uint64 serverConnectionHandlerID);
    static void ts3client_onServerEditedEvent_Callback(uint64 serverConnectionHandlerID,
                                                       anyID editerID, const char* editerName,
                                                       const char* editerUniqueIdentifier);
    static void ts3client_onServerUpdatedEvent_Callback(uint64 serverConnectionHandlerID);
    static void ts3client_onServerErrorEvent_Callback(uint64 serverConnectionHandlerID,
                                                      const char* errorMessage, unsigned int error,
                                                      const char* returnCode,
                                                      const char* extraMessage);
    static void ts3client_onServerStopEvent_Callback(uint64 serverConnectionHandlerID,
                                                     const char* shutdownMessage);
    static void ts3client_onTextMessageEvent_Callback(uint64 serverConnectionHandlerID,
                                                      anyID targetMode, anyID toID, anyID fromID,
                                                      const char* fromName,
                                                      const char* fromUniqueIdentifier,
                                                      const char* message);
    static void ts3client_onTalkStatusChangeEvent_Callback(uint64 serverConnectionHandlerID,
                                                           int status, int isReceivedWhisper,
                                                           anyID clientID);
    static void ts3client_onIgnoredWhisperEvent_Callback(uint64 serverConnectionHandlerID,
                                                         anyID clientID);
    static void ts3client_onConnectionInfoEvent_Callback(uint64 serverConnectionHandlerID,
                                                         anyID clientID);
    static void ts3client_onServerConnectionInfoEvent_Callback(uint64 serverConnectionHandlerID);
    static void ts3client_onChannelSubscribeEvent_Callback(uint64 serverConnectionHandlerID,
                                                           uint64 channelID);
    static void
    ts3client_onChannelSubscribeFinishedEvent_Callback(uint64 serverConnectionHandlerID);
    static void ts3client_onChannelUnsubscribeEvent_Callback(uint64 serverConnectionHandlerID,
                                                             uint64 channelID);
    static void
    ts3client_onChannelUnsubscribeFinishedEvent_Callback(uint64 serverConnectionHandlerID);
    static void ts3client_onChannelDescriptionUpdateEvent_Callback(uint64 serverConnectionHandlerID,
                                                                   uint64 channelID);
    static void ts3client_onChannelPasswordChangedEvent_Callback(uint64 serverConnectionHandlerID,
                                                                 uint64 channelID);
    static void
    ts3client_onPlaybackShutdownCompleteEvent_Callback(uint64 serverConnectionHandlerID);
    static void ts3client_onSoundDeviceListChangedEvent_Callback(const char* modeID, int playOrCap);
    static void ts3client_onEditMixedPlaybackVoiceDataEvent_Callback(
        uint64 serverConnectionHandlerID, short* samples, int sampleCount, int channels,
        const unsigned int* channelSpeakerArray, unsigned int* channelFillMask);
    static void ts3client_onEditCapturedVoiceDataEvent_Callback(uint64 serverConnectionHandlerID,
                                                                short* samples, int sampleCount,
                                                                int channels, int* edited);
    static void ts3client_onUserLoggingMessageEvent_Callback(const char* logMessage, int logLevel,
                                                             const char* logChannel, uint64 logID,
                                                             const char* logTime,
                                                             const char* completeLogString);
    static void ts3client_onCustomPacketEncryptEvent_Callback(char** dataToSend,
                                                              unsigned int* sizeOfData);
    static void ts3client_onCustomPacketDecryptEvent_Callback(char** dataReceived,
                                                              unsigned int* dataReceivedSize);

signals:
    void libInitStatusChanged(uint libInitStatus);
    void audioplugin_onConnectStatusChangeEvent_Callback(quint64 serverConnectionHandlerID,
                                                         int newStatus, uint errorNumber);
    void audioplugin_onNewChannelEvent_Callback(quint64 serverConnectionHandlerID,
                                                quint64 channelID, quint64 channelParentID);
    void audioplugin_onNewChannelCreatedEvent_Callback(quint64 serverConnectionHandlerID,
                                                       quint64 channelID, quint64 channelParentID,
                                                       quint16 invokerID, QString invokerName,
                                                       QString invokerUniqueIdentifier);
    void audioplugin_onDelChannelEvent_Callback(quint64 serverConnectionHandlerID,
                                                quint64 channelID, quint16 invokerID,
                                                QString invokerName,
                                                QString invokerUniqueIdentifier);
    void audioplugin_onChannelMoveEvent_Callback(quint64 serverConnectionHandlerID,
                                                 quint64 channelID, quint64 newChannelParentID,
                                                 quint16 invokerID, QString invokerName,
                                                 QString invokerUniqueIdentifier);
    void audioplugin_onUpdateChannelEvent_Callback(quint64 serverConnectionHandlerID,
                                                   quint64 channelID);
    void audioplugin_onUpdateChannelEditedEvent_Callback(quint64 serverConnectionHandlerID,
                                                         quint64 channelID, quint16 invokerID,
                                                         QString invokerName,
                                                         QString invokerUniqueIdentifier);
    void audioplugin_onClientMoveEvent_Callback(quint64 serverConnectionHandlerID, quint16 clientID,
                                                quint64 oldChannelID, quint64 newChannelID,
                                                int visibility, QString moveMessage);
    void audioplugin_onClientMoveMovedEvent_Callback(quint64 serverConnectionHandlerID,
                                                     quint16 clientID, quint64 oldChannelID,
                                                     quint64 newChannelID, int visibility,
                                                     quint16 moverID, QString moverName,
                                                     QString moverUniqueIdentifier,
                                                     QString moveMessage);
    void audioplugin_onClientKickFromChannelEvent_Callback(quint64 serverConnectionHandlerID,
                                                           quint16 clientID, quint64 oldChannelID,
                                                           quint64 newChannelID, int visibility,
                                                           quint16 kickerID, QString kickerName,
                                                           QString kickerUniqueIdentifier,
                                                           QString kickMessage);
    void audioplugin_onClientKickFromServerEvent_Callback(quint64 serverConnectionHandlerID,
                                                          quint16 clientID, quint64 oldChannelID,
                                                          quint64 newChannelID, int visibility,
                                                          quint16 kickerID, QString kickerName,
                                                          QString kickerUniqueIdentifier,
                                                          QString kickMessage);
    void audioplugin_onServerStopEvent_Callback(quint64 serverConnectionHandlerID,
                                                QString shutdownMessage);
    void audioplugin_onTalkStatusChangeEvent_Callback(quint64 serverConnectionHandlerID, int status,
                                                      int isReceivedWhisper, quint16 clientID);
    void audioplugin_onSoundDeviceListChangedEvent_Callback(int playOrCap);
    void audioplugin_onPlaybackShutdownCompleteEvent_Callback();
    void audioplugincap_signal(QSharedPointer<QByteArray> AudioBufferCap, int sampleCount,
                               int channels);
    void audiopluginspk_signal(QSharedPointer<QByteArray> AudioBufferSpk, int sampleCount,
                               int channels);

private:
    explicit AUDIOPlugin(QObject* parent = nullptr);
    template <int, class> friend class SdkWrapper;

    void setResourcePaths();
    // The common pattern of every generated wrapper, with the departures of a few.
    template <int Slot, class... A> unsigned int call(A... args);
    template <int Slot> typename SdkFunction<Slot>::Type function() const {
        return reinterpret_cast<typename SdkFunction<Slot>::Type>(
            functions[Slot].load(std::memory_order_acquire));
    }
    static void logWrapperCrash(int slot);
    // A new pair of packet filters keyed from the server password.
    void rebuildPacketFilters(const char* serverPassword);
    // Removes what `load` wrote: the files, the backend folder and the audio folder if left empty.
    void removeLibraryFiles();
    bool makePrivateFolder(const QString& path);
    bool extracted(const QString& destination, const QString& resource);

    static std::atomic<AUDIOPlugin*> singleton;

    QLibrary _audioLib;
    QString _audiolibResourcePrefix;
    // Standard locks rather than Qt's: the thread checker sees these.
    std::recursive_mutex callMutex;
    QString _audiolibAudioclientName;
    QString _audiolibAudioclientResource;
    QString _audiolibSoundbackendName;
    QString _audiolibSoundbackendResource;
    QString _audiolibResourcesFolder;
    QSharedPointer<XPacketFilterZipAes> decryptFilter;
    QSharedPointer<XPacketFilterZipAes> encryptFilter;
    std::mutex decryptMutex;
    std::mutex encryptMutex;
    QList<QSharedPointer<ByteArray>> decryptBuffers;
    QList<QSharedPointer<ByteArray>> encryptBuffers;
    std::atomic<uint> libInitStatus{1};
    std::atomic<int> _connectStatus{STATUS_DISCONNECTED};
    // The handler of the last recorded status, with the status, under their own lock.
    mutable std::mutex connectStatusMutex;
    quint64 connectStatusHandler = ~quint64(0);
    int connectStatusOfHandler = STATUS_DISCONNECTED;
    std::atomic<QFunctionPointer> functions[SDK_FUNCTION_COUNT];
    // Mirrors whether _audioLib holds the library, for the wrappers that take no lock.
    std::atomic<bool> loaded{false};
    // Whether the last load began writing files, which unload then removes.
    bool filesWritten = false;
};

template <int Slot, class... A> unsigned int AUDIOPlugin::call(A... args) {
    // Three wrappers never wait for the call lock: freeing what the library handed out, closing
    // playback and asking for an error text go on while another call is stuck inside.
    constexpr bool locked =
        Slot != slot_freeMemory && Slot != slot_closePlaybackDevice && Slot != slot_getErrorMessage;
    std::unique_lock<std::recursive_mutex> lock(callMutex, std::defer_lock);
    if constexpr (locked)
        lock.lock();
    if constexpr (Slot == slot_stopConnection)
        logDebug("AUDIOPlugin::stopConnection");
    unsigned int result = 1;
    try {
        const auto sdk = function<Slot>();
        if (isLoaded() && sdk) {
            if constexpr (Slot == slot_startConnection)
                rebuildPacketFilters(std::get<sizeof...(A) - 1>(std::tie(args...)));
            result = sdk(args...);
        }
    } catch (...) {
        logWrapperCrash(Slot);
        result = 1;
    }
    if constexpr (Slot == slot_destroyClientLib)
        libInitStatus.store(1);
    return result;
}

template <int Slot, class... A>
inline unsigned int SdkWrapper<Slot, unsigned int (*)(A...)>::operator()(A... args) const {
    return owner->template call<Slot>(args...);
}

} // namespace ts3sdk
} // namespace tools
