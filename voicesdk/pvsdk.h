/*
 * Pandello voice library: the C interface of our own voice client library (libpvsdk.so), the
 * one the voice binding loads at run time. Everything here is plain C so the binding can resolve
 * the functions by name; the library itself is written in C++ and keeps its internals hidden.
 */
#ifndef PVSDK_H
#define PVSDK_H

#ifdef __cplusplus
extern "C" {
#endif

/* Every declared function is exported; everything else in the library stays hidden. */
#if defined(__GNUC__)
#define PVSDK_API __attribute__((visibility("default")))
#else
#define PVSDK_API
#endif

typedef unsigned short anyID;
/* Carries connection handler ids, channel ids, wave handles and log ids across the interface; as
   unsigned long long it holds at least 64 bits on every C compiler, so ids keep their full width
   on both sides. */
typedef unsigned long long uint64;

/* Levels of the library's log lines, most severe first. */
enum LogLevel {
    /* Callbacks receive the level as a plain int, so these numbers are part of the interface
       between library and binding and must keep their values. */
    LogLevel_CRITICAL = 0,
    LogLevel_ERROR = 1,
    LogLevel_WARNING = 2,
    LogLevel_DEBUG = 3,
    LogLevel_INFO = 4,
    LogLevel_DEVEL = 5
};

/* Where log lines go (a mask). The library never writes a log file: the file bit is accepted and
   ignored, so a relative log folder can never land in the working directory. */
enum PvsdkLogType {
    /* Bits are combined with |: PVSDK_LOG_CONSOLE | PVSDK_LOG_USERLOGGING is 6 and sends errors
       and worse to stderr plus every line to the logging callback, while a mask of 1 alone yields
       no output at all. */
    PVSDK_LOG_FILE = 0x01,
    PVSDK_LOG_CONSOLE = 0x02,      /* errors and worse to stderr */
    /* Lines reach onUserLoggingMessageEvent only when that slot is also set in the callback table,
       since unset slots are never called. */
    PVSDK_LOG_USERLOGGING = 0x04   /* every line to the logging callback */
};

/* States of a connection as the connect-status callback reports them. */
enum PvsdkConnectStatus {
    /* Reported through onConnectStatusChangeEvent's int newStatus and read back through
       getConnectionStatus's int result, so the numbers are shared with the binding. */
    PVSDK_STATUS_DISCONNECTED = 0,
    PVSDK_STATUS_CONNECTING = 1,
    PVSDK_STATUS_CONNECTED = 2,
    /* ESTABLISHING and ESTABLISHED are numbered after CONNECTED, so a status of
       PVSDK_STATUS_CONNECTED or more covers the three connected stages. */
    PVSDK_STATUS_ESTABLISHING = 3,
    PVSDK_STATUS_ESTABLISHED = 4
};

/* Result codes. 0 is success; no code is 1, which the binding keeps for "no call was made". */
enum PvsdkError {
    /* Every exported function returns its result code as unsigned int, with the answer itself
       written through an out-parameter. */
    PVSDK_OK = 0,
    /* Numbering starts at 2 because 1 is left free, so a caller's marker of 1 can never clash with
       a real code. */
    PVSDK_ERR_NOT_IMPLEMENTED = 2,
    PVSDK_ERR_INVALID_PARAMETER = 3,
    PVSDK_ERR_NOT_INITIALISED = 4,
    PVSDK_ERR_ALREADY_INITIALISED = 5,
    PVSDK_ERR_INVALID_HANDLER = 6,
    PVSDK_ERR_NOT_CONNECTED = 7,
    PVSDK_ERR_ALREADY_CONNECTED = 8,
    PVSDK_ERR_CONNECTION_FAILED = 9,
    PVSDK_ERR_CONNECTION_LOST = 10,
    PVSDK_ERR_LOGIN_REFUSED = 11,
    PVSDK_ERR_BAD_SERVER_PASSWORD = 12,
    PVSDK_ERR_KICKED = 13,
    PVSDK_ERR_SERVER_STOPPED = 14,
    PVSDK_ERR_PROTOCOL = 15,
    PVSDK_ERR_INVALID_CHANNEL = 16,
    PVSDK_ERR_CHANNEL_NAME_EMPTY = 17,
    PVSDK_ERR_CHANNEL_NAME_IN_USE = 18,
    PVSDK_ERR_BAD_CHANNEL_PASSWORD = 19,
    PVSDK_ERR_CHANNEL_FULL = 20,
    PVSDK_ERR_CHANNEL_NOT_EMPTY = 21,
    PVSDK_ERR_INVALID_CLIENT = 22,
    PVSDK_ERR_PERMISSION = 23,
    PVSDK_ERR_INVALID_VARIABLE = 24,
    PVSDK_ERR_READ_ONLY = 25,
    PVSDK_ERR_INVALID_VALUE = 26,
    PVSDK_ERR_NO_SOUND_MODE = 27,
    PVSDK_ERR_NO_DEVICE_OPEN = 28,
    PVSDK_ERR_CALLBACK_THREAD = 29,
    PVSDK_ERR_OUT_OF_MEMORY = 30,
    PVSDK_ERR_CHANNEL_IS_DEFAULT = 31,
    PVSDK_ERR_NO_SUCH_DEVICE = 32,
    PVSDK_ERR_DEVICE_FAILED = 33,
    /* One past the highest real code (PVSDK_ERR_DEVICE_FAILED, 33), so real codes are 0 and 2 to
       33, and a table indexed by code needs PVSDK_ERR_LAST entries. */
    PVSDK_ERR_LAST = 34
};

/* Channel variables. Variable 3 (the password) can be set but always reads empty; 12 tells
   whether a password is set. Codec 0 to 3, quality 0 to 10. */
enum PvsdkChannelVariable {
    /* Passed as the unsigned long flag of the channel getters and setters; 8 is skipped, so the
       values are identifiers and cannot be walked as a dense range. */
    PVSDK_CHANNEL_NAME = 0,
    PVSDK_CHANNEL_TOPIC = 1,
    PVSDK_CHANNEL_DESCRIPTION = 2,
    PVSDK_CHANNEL_PASSWORD = 3,
    /* The ranges for codec and quality apply to the int setter; a value such as codec 4 or quality
       11 lies outside them. */
    PVSDK_CHANNEL_CODEC = 4,
    PVSDK_CHANNEL_CODEC_QUALITY = 5,
    PVSDK_CHANNEL_MAXCLIENTS = 6,
    PVSDK_CHANNEL_MAXFAMILYCLIENTS = 7,
    PVSDK_CHANNEL_FLAG_PERMANENT = 9,
    PVSDK_CHANNEL_FLAG_SEMI_PERMANENT = 10,
    PVSDK_CHANNEL_FLAG_DEFAULT = 11,
    /* The only way to tell whether a channel has a password, because reading
       PVSDK_CHANNEL_PASSWORD gives an empty string either way. */
    PVSDK_CHANNEL_FLAG_PASSWORD = 12
};

/* Client variables. 6, 7, 9 and 10 are the own client's switches, acting when set and published
   by flushClientSelfUpdates; 16 tells whether this client muted that one. */
enum PvsdkClientVariable {
    /* Used as the flag of the other-client getters and of the own-client functions; the gaps at 2,
       3, 5, 8 and 11 to 15 rule out looping over a contiguous range. */
    PVSDK_CLIENT_UNIQUE_IDENTIFIER = 0,
    PVSDK_CLIENT_NICKNAME = 1,
    PVSDK_CLIENT_FLAG_TALKING = 4,
    /* Because a set switch is in force before it is published, the value in force and the one
       published can differ until the flush; pvsdk_test_ownVariable reads both. */
    PVSDK_CLIENT_OUTPUT_MUTED = 6,
    PVSDK_CLIENT_OUTPUTONLY_MUTED = 7,
    PVSDK_CLIENT_OUTPUT_HARDWARE = 9,
    PVSDK_CLIENT_INPUT_DEACTIVATED = 10,
    PVSDK_CLIENT_IS_MUTED = 16
};

/* Server variables: 0 the server's name, 2 its welcome text. */
enum PvsdkServerVariable {
    /* Only 0 and 2 are named; the server getters take these as their unsigned long flag. */
    PVSDK_SERVER_NAME = 0,
    PVSDK_SERVER_WELCOMEMESSAGE = 2
};

/* Why a client moved, as the move callbacks tell it: visibility of the client afterwards. */
enum PvsdkVisibility { PVSDK_ENTER_VISIBILITY = 0, PVSDK_RETAIN_VISIBILITY = 1, PVSDK_LEAVE_VISIBILITY = 2 };

/* The event-callback table, 43 slots in this order; the library calls a slot only when it is
   set. Slots 34, 35, 38 and 39 are reserved and never called. */
struct PvsdkCallbacks {
    /* Slot 0. The struct layout is the contract: each member sits at a zero-based slot index
       (reserved34 is the 35th member), so adding, dropping or reordering a member moves every
       later slot as the library sees it. */
    void (*onConnectStatusChangeEvent)(uint64 handler, int newStatus, unsigned int errorNumber);
    void (*onServerProtocolVersionEvent)(uint64 handler, int protocolVersion);
    /* handler is a uint64 of the kind spawnNewServerConnectionHandler writes, so a single callback
       table can serve events of several connections told apart by it. */
    void (*onNewChannelEvent)(uint64 handler, uint64 channelID, uint64 channelParentID);
    void (*onNewChannelCreatedEvent)(uint64 handler, uint64 channelID, uint64 channelParentID, anyID invokerID,
                                     const char* invokerName, const char* invokerUniqueIdentifier);
    void (*onDelChannelEvent)(uint64 handler, uint64 channelID, anyID invokerID, const char* invokerName,
                              const char* invokerUniqueIdentifier);
    void (*onChannelMoveEvent)(uint64 handler, uint64 channelID, uint64 newChannelParentID, anyID invokerID,
                               const char* invokerName, const char* invokerUniqueIdentifier);
    void (*onUpdateChannelEvent)(uint64 handler, uint64 channelID);
    void (*onUpdateChannelEditedEvent)(uint64 handler, uint64 channelID, anyID invokerID, const char* invokerName,
                                       const char* invokerUniqueIdentifier);
    void (*onUpdateClientEvent)(uint64 handler, anyID clientID);
    /* visibility carries a PvsdkVisibility value as a plain int, and moveMessage is const text the
       callback only reads. */
    void (*onClientMoveEvent)(uint64 handler, anyID clientID, uint64 oldChannelID, uint64 newChannelID,
                              int visibility, const char* moveMessage);
    void (*onClientMoveSubscriptionEvent)(uint64 handler, anyID clientID, uint64 oldChannelID, uint64 newChannelID,
                                          int visibility);
    void (*onClientMoveTimeoutEvent)(uint64 handler, anyID clientID, uint64 oldChannelID, uint64 newChannelID,
                                     int visibility, const char* timeoutMessage);
    /* The mover's id, name and unique identifier arrive together, next to the same old and new
       channel ids and visibility the plain move event has. */
    void (*onClientMoveMovedEvent)(uint64 handler, anyID clientID, uint64 oldChannelID, uint64 newChannelID,
                                   int visibility, anyID moverID, const char* moverName,
                                   const char* moverUniqueIdentifier, const char* moveMessage);
    void (*onClientKickFromChannelEvent)(uint64 handler, anyID clientID, uint64 oldChannelID, uint64 newChannelID,
                                         int visibility, anyID kickerID, const char* kickerName,
                                         const char* kickerUniqueIdentifier, const char* kickMessage);
    void (*onClientKickFromServerEvent)(uint64 handler, anyID clientID, uint64 oldChannelID, uint64 newChannelID,
                                        int visibility, anyID kickerID, const char* kickerName,
                                        const char* kickerUniqueIdentifier, const char* kickMessage);
    /* Answers are keyed by the unique identifier string plus anyID; onClientIDsFinishedEvent
       carries no client at all. */
    void (*onClientIDsEvent)(uint64 handler, const char* uniqueClientIdentifier, anyID clientID,
                             const char* clientName);
    void (*onClientIDsFinishedEvent)(uint64 handler);
    void (*onServerEditedEvent)(uint64 handler, anyID editerID, const char* editerName,
                                const char* editerUniqueIdentifier);
    void (*onServerUpdatedEvent)(uint64 handler);
    /* The error comes both as text and as an unsigned int code, and returnCode is a string of the
       same type the request functions take as their last argument. */
    void (*onServerErrorEvent)(uint64 handler, const char* errorMessage, unsigned int error,
                               const char* returnCode, const char* extraMessage);
    void (*onServerStopEvent)(uint64 handler, const char* shutdownMessage);
    /* targetMode, toID and fromID are all anyID, 16-bit wide, even though channel text messages
       are sent with a uint64 channel id. */
    void (*onTextMessageEvent)(uint64 handler, anyID targetMode, anyID toID, anyID fromID, const char* fromName,
                               const char* fromUniqueIdentifier, const char* message);
    void (*onTalkStatusChangeEvent)(uint64 handler, int status, int isReceivedWhisper, anyID clientID);
    void (*onIgnoredWhisperEvent)(uint64 handler, anyID clientID);
    void (*onConnectionInfoEvent)(uint64 handler, anyID clientID);
    void (*onServerConnectionInfoEvent)(uint64 handler);
    void (*onChannelSubscribeEvent)(uint64 handler, uint64 channelID);
    void (*onChannelSubscribeFinishedEvent)(uint64 handler);
    void (*onChannelUnsubscribeEvent)(uint64 handler, uint64 channelID);
    void (*onChannelUnsubscribeFinishedEvent)(uint64 handler);
    void (*onChannelDescriptionUpdateEvent)(uint64 handler, uint64 channelID);
    void (*onChannelPasswordChangedEvent)(uint64 handler, uint64 channelID);
    void (*onPlaybackShutdownCompleteEvent)(uint64 handler);
    /* Unlike the other events it takes no handler: the device lists are library-wide, like the
       device-list functions, which also take no handler. */
    void (*onSoundDeviceListChangedEvent)(const char* modeID, int playOrCap);
    /* Reserved slots hold the positions of the members after them, so they stay declared even
       though nothing calls them. */
    void (*reserved34)(void);
    void (*reserved35)(void);
    /* samples is writable, so the callback edits the mixed sound in place; channelSpeakerArray is
       read-only input and channelFillMask is written back through its pointer. */
    void (*onEditMixedPlaybackVoiceDataEvent)(uint64 handler, short* samples, int sampleCount, int channels,
                                              const unsigned int* channelSpeakerArray,
                                              unsigned int* channelFillMask);
    /* The callback edits samples in place and answers through *edited. */
    void (*onEditCapturedVoiceDataEvent)(uint64 handler, short* samples, int sampleCount, int channels,
                                         int* edited);
    void (*reserved38)(void);
    void (*reserved39)(void);
    /* Carries no handler, so it serves the whole library; logLevel is a LogLevel value passed as
       int and logID a uint64 like the one logMessage takes. */
    void (*onUserLoggingMessageEvent)(const char* logMessage, int logLevel, const char* logChannel, uint64 logID,
                                      const char* logTime, const char* completeLogString);
    /* Both the data pointer and its size are passed by address, so the callback can swap in
       another buffer and length; these two are slots 41 and 42, the last of the table. */
    void (*onCustomPacketEncryptEvent)(char** dataToSend, unsigned int* sizeOfData);
    void (*onCustomPacketDecryptEvent)(char** dataReceived, unsigned int* dataReceivedSize);
};

/* The 110 exported functions, in the order the binding resolves them. */
#define PVSDK_FUNCTION_NAMES(X)                                                                         \
    X(freeMemory) X(initClientLib) X(destroyClientLib) X(getClientLibVersion) X(getClientLibVersionNumber)  \
    X(spawnNewServerConnectionHandler) X(destroyServerConnectionHandler) X(createIdentity)                \
    X(getPlaybackDeviceList) X(getPlaybackModeList) X(getCaptureDeviceList) X(getCaptureModeList)         \
    X(getDefaultPlaybackDevice) X(getDefaultPlayBackMode) X(getDefaultCaptureDevice)                      \
    X(getDefaultCaptureMode) X(openPlaybackDevice) X(openCaptureDevice) X(getCurrentPlaybackDeviceName)   \
    X(getCurrentPlayBackMode) X(getCurrentCaptureDeviceName) X(getCurrentCaptureMode)                     \
    X(initiateGracefulPlaybackShutdown) X(closePlaybackDevice) X(closeCaptureDevice)                      \
    X(activateCaptureDevice) X(playWaveFile) X(playWaveFileHandle) X(pauseWaveFileHandle)                 \
    X(closeWaveFileHandle) X(registerCustomDevice) X(unregisterCustomDevice) X(processCustomCaptureData)  \
    X(acquireCustomPlaybackData) X(setLocalTestMode) X(startVoiceRecording) X(stopVoiceRecording)         \
    X(allowWhispersFrom) X(removeFromAllowedWhispersFrom) X(systemset3DListenerAttributes)                \
    X(set3DWaveAttributes) X(systemset3DSettings) X(channelset3DAttributes)                               \
    X(getPreProcessorInfoValueFloat) X(getPreProcessorConfigValue) X(setPreProcessorConfigValue)          \
    X(getEncodeConfigValue) X(getPlaybackConfigValueAsFloat) X(setPlaybackConfigValue)                    \
    X(setClientVolumeModifier) X(logMessage) X(setLogVerbosity) X(getErrorMessage) X(startConnection)     \
    X(stopConnection) X(requestClientMove) X(requestClientVariables) X(requestClientKickFromChannel)      \
    X(requestClientKickFromServer) X(requestChannelDelete) X(requestChannelMove)                          \
    X(requestSendPrivateTextMsg) X(requestSendChannelTextMsg) X(requestSendServerTextMsg)                 \
    X(requestConnectionInfo) X(requestClientSetWhisperList) X(requestChannelSubscribe)                    \
    X(requestChannelSubscribeAll) X(requestChannelUnsubscribe) X(requestChannelUnsubscribeAll)            \
    X(requestChannelDescription) X(requestMuteClients) X(requestUnmuteClients) X(requestClientIDs)        \
    X(getClientID) X(getConnectionStatus) X(getConnectionVariableAsUInt64)                                \
    X(getConnectionVariableAsDouble) X(getConnectionVariableAsString) X(cleanUpConnectionInfo)            \
    X(requestServerConnectionInfo) X(getServerConnectionVariableAsUInt64)                                 \
    X(getServerConnectionVariableAsFloat) X(getClientSelfVariableAsInt) X(getClientSelfVariableAsString)  \
    X(setClientSelfVariableAsInt) X(setClientSelfVariableAsString) X(flushClientSelfUpdates)              \
    X(getClientVariableAsInt) X(getClientVariableAsUInt64) X(getClientVariableAsString) X(getClientList)  \
    X(getChannelOfClient) X(getChannelVariableAsInt) X(getChannelVariableAsUInt64)                        \
    X(getChannelVariableAsString) X(getChannelIDFromChannelNames) X(setChannelVariableAsInt)              \
    X(setChannelVariableAsUInt64) X(setChannelVariableAsString) X(flushChannelUpdates)                    \
    X(flushChannelCreation) X(getChannelList) X(getChannelClientList) X(getParentChannelOfChannel)        \
    X(getServerConnectionHandlerList) X(getServerVariableAsInt) X(getServerVariableAsUInt64)              \
    X(getServerVariableAsString) X(requestServerVariables)

/* Must equal the number of X entries in PVSDK_FUNCTION_NAMES, since nothing derives it; the test
   hooks appear in neither, so adding an export means updating the list and this count together. */
#define PVSDK_FUNCTION_COUNT 110

/* Library */
PVSDK_API unsigned int ts3client_freeMemory(void* pointer);
/* callbacks is only read, and the table passed must follow PvsdkCallbacks slot for slot; logTypes
   is a PvsdkLogType mask, and logFolder is still taken although the file bit writes nothing. */
PVSDK_API unsigned int ts3client_initClientLib(const struct PvsdkCallbacks* callbacks, const void* reserved, int logTypes,
                                     const char* logFolder, const char* resourcesFolder);
PVSDK_API unsigned int ts3client_destroyClientLib(void);
/* The version comes back as a string through result, while getClientLibVersionNumber gives it as a
   uint64; both return only a code. */
PVSDK_API unsigned int ts3client_getClientLibVersion(char** result);
PVSDK_API unsigned int ts3client_getClientLibVersionNumber(uint64* result);
/* Writes a newly made identity string to *result; startConnection takes an identity as a string of
   this kind. */
PVSDK_API unsigned int ts3client_createIdentity(char** result);
/* Turns a result code into text through *error; the code parameter is unsigned int, matching what
   every function returns. */
PVSDK_API unsigned int ts3client_getErrorMessage(unsigned int errorCode, char** error);
/* Unlike most calls here it takes the LogLevel enum itself rather than an int. */
PVSDK_API unsigned int ts3client_setLogVerbosity(enum LogLevel logVerbosity);
/* logID is a uint64 like the one onUserLoggingMessageEvent receives, and channel is a free string
   like that callback's logChannel. */
PVSDK_API unsigned int ts3client_logMessage(const char* logMessage, enum LogLevel severity, const char* channel,
                                  uint64 logID);

/* Connection handlers */
PVSDK_API unsigned int ts3client_spawnNewServerConnectionHandler(int port, uint64* result);
/* Takes the id that spawnNewServerConnectionHandler wrote to its result. */
PVSDK_API unsigned int ts3client_destroyServerConnectionHandler(uint64 handler);
/* The array comes back with no length argument, so its end must be recognisable from its contents. */
PVSDK_API unsigned int ts3client_getServerConnectionHandlerList(uint64** result);

/* Sound devices */
PVSDK_API unsigned int ts3client_getPlaybackModeList(char*** result);
/* char*** yields an array of strings; the modeID parameters of the device functions take one such
   string. */
PVSDK_API unsigned int ts3client_getCaptureModeList(char*** result);
/* One level deeper than the mode list: an array whose entries are themselves string arrays, one
   per device. */
PVSDK_API unsigned int ts3client_getPlaybackDeviceList(const char* modeID, char**** result);
PVSDK_API unsigned int ts3client_getCaptureDeviceList(const char* modeID, char**** result);
PVSDK_API unsigned int ts3client_getDefaultPlayBackMode(char** result);
PVSDK_API unsigned int ts3client_getDefaultCaptureMode(char** result);
/* A single string array, the same shape as one entry of getPlaybackDeviceList's result. */
PVSDK_API unsigned int ts3client_getDefaultPlaybackDevice(const char* modeID, char*** result);
PVSDK_API unsigned int ts3client_getDefaultCaptureDevice(const char* modeID, char*** result);
/* Devices are opened per handler, so each connection can play and capture on its own devices;
   modeID chooses the sound mode the device belongs to. */
PVSDK_API unsigned int ts3client_openPlaybackDevice(uint64 handler, const char* modeID, const char* playbackDevice);
PVSDK_API unsigned int ts3client_openCaptureDevice(uint64 handler, const char* modeID, const char* captureDevice);
/* isDefault is written next to the name, letting a caller tell a device opened as the default
   apart from one named explicitly. */
PVSDK_API unsigned int ts3client_getCurrentPlaybackDeviceName(uint64 handler, char** result, int* isDefault);
PVSDK_API unsigned int ts3client_getCurrentCaptureDeviceName(uint64 handler, char** result, int* isDefault);
PVSDK_API unsigned int ts3client_getCurrentPlayBackMode(uint64 handler, char** result);
PVSDK_API unsigned int ts3client_getCurrentCaptureMode(uint64 handler, char** result);
/* Starts a shutdown whose completion is reported later; pvsdk_test_holdShutdownReport exists to
   delay that report in tests. */
PVSDK_API unsigned int ts3client_initiateGracefulPlaybackShutdown(uint64 handler);
PVSDK_API unsigned int ts3client_closePlaybackDevice(uint64 handler);
PVSDK_API unsigned int ts3client_closeCaptureDevice(uint64 handler);
PVSDK_API unsigned int ts3client_activateCaptureDevice(uint64 handler);
PVSDK_API unsigned int ts3client_setLocalTestMode(uint64 handler, int status);

/* Custom devices */
PVSDK_API unsigned int ts3client_registerCustomDevice(const char* deviceID, const char* deviceDisplayName, int capFrequency,
                                            int capChannels, int playFrequency, int playChannels);
/* deviceID names the same string registerCustomDevice took as its first argument. */
PVSDK_API unsigned int ts3client_unregisterCustomDevice(const char* deviceID);
/* Sound is pushed in as short samples, a caller-owned buffer the library only reads, at the
   capture frequency and channel count the registration declared. */
PVSDK_API unsigned int ts3client_processCustomCaptureData(const char* deviceName, const short* buffer, int samples);
/* The reverse direction of processCustomCaptureData: the caller owns buffer and gives its size in
   samples, and the library fills it. */
PVSDK_API unsigned int ts3client_acquireCustomPlaybackData(const char* deviceName, short* buffer, int samples);

/* Wave files */
PVSDK_API unsigned int ts3client_playWaveFile(uint64 handler, const char* path);
/* loop is an int switch, and *waveHandle receives the id that pauseWaveFileHandle,
   closeWaveFileHandle and set3DWaveAttributes take afterwards. */
PVSDK_API unsigned int ts3client_playWaveFileHandle(uint64 handler, const char* path, int loop, uint64* waveHandle);
/* pause is an int switch, so this one call both pauses and resumes a handle. */
PVSDK_API unsigned int ts3client_pauseWaveFileHandle(uint64 handler, uint64 waveHandle, int pause);
PVSDK_API unsigned int ts3client_closeWaveFileHandle(uint64 handler, uint64 waveHandle);

/* Recording and whispers */
PVSDK_API unsigned int ts3client_startVoiceRecording(uint64 handler);
PVSDK_API unsigned int ts3client_stopVoiceRecording(uint64 handler);
/* Whisper permissions are kept per handler and keyed by client id; removeFromAllowedWhispersFrom
   takes the same pair back out. */
PVSDK_API unsigned int ts3client_allowWhispersFrom(uint64 handler, anyID clientID);
PVSDK_API unsigned int ts3client_removeFromAllowedWhispersFrom(uint64 handler, anyID clientID);
/* Neither target array has a length argument, so each must mark its own end; returnCode tags the
   request like the other request functions. */
PVSDK_API unsigned int ts3client_requestClientSetWhisperList(uint64 handler, anyID clientID, const uint64* targetChannelIDArray,
                                                   const anyID* targetClientIDArray, const char* returnCode);

/* 3D sound: positions are three floats each (x, y, z). */
PVSDK_API unsigned int ts3client_systemset3DListenerAttributes(uint64 handler, const float* position, const float* forward,
                                                     const float* up);
/* Needs a handle from playWaveFileHandle; playWaveFile hands out none, so sound started that way
   cannot be positioned here. */
PVSDK_API unsigned int ts3client_set3DWaveAttributes(uint64 handler, uint64 waveHandle, const float* position);
/* Two plain floats that apply to a handler's whole 3D scene rather than to any single source. */
PVSDK_API unsigned int ts3client_systemset3DSettings(uint64 handler, float distanceFactor, float rolloffScale);
/* Despite its name it takes a clientID, positioning one client of the handler. */
PVSDK_API unsigned int ts3client_channelset3DAttributes(uint64 handler, anyID clientID, const float* position);

/* Pre-processing and playback */
PVSDK_API unsigned int ts3client_getPreProcessorInfoValueFloat(uint64 handler, const char* ident, float* result);
/* Config values travel as strings in both directions, so numbers are formatted and parsed by the
   caller. */
PVSDK_API unsigned int ts3client_getPreProcessorConfigValue(uint64 handler, const char* ident, char** result);
PVSDK_API unsigned int ts3client_setPreProcessorConfigValue(uint64 handler, const char* ident, const char* value);
PVSDK_API unsigned int ts3client_getEncodeConfigValue(uint64 handler, const char* ident, char** result);
/* Playback config is read as a float but written as a string through setPlaybackConfigValue. */
PVSDK_API unsigned int ts3client_getPlaybackConfigValueAsFloat(uint64 handler, const char* ident, float* result);
PVSDK_API unsigned int ts3client_setPlaybackConfigValue(uint64 handler, const char* ident, const char* value);
PVSDK_API unsigned int ts3client_setClientVolumeModifier(uint64 handler, anyID clientID, float value);

/* Connection */
PVSDK_API unsigned int ts3client_startConnection(uint64 handler, const char* identity, const char* ip, unsigned int port,
                                       const char* nickname, const char** defaultChannelArray,
                                       const char* defaultChannelPassword, const char* serverPassword);
PVSDK_API unsigned int ts3client_stopConnection(uint64 handler, const char* quitMessage);
/* *result receives a PvsdkConnectStatus value as an int. */
PVSDK_API unsigned int ts3client_getConnectionStatus(uint64 handler, int* result);
PVSDK_API unsigned int ts3client_getClientID(uint64 handler, anyID* result);
/* Connection info is keyed by handler and clientID here, in cleanUpConnectionInfo and in the
   getConnectionVariable functions alike. */
PVSDK_API unsigned int ts3client_requestConnectionInfo(uint64 handler, anyID clientID, const char* returnCode);
PVSDK_API unsigned int ts3client_cleanUpConnectionInfo(uint64 handler, anyID clientID);
PVSDK_API unsigned int ts3client_requestServerConnectionInfo(uint64 handler, const char* returnCode);
/* flag is unsigned long, the type every variable getter and setter uses for its variable number. */
PVSDK_API unsigned int ts3client_getConnectionVariableAsUInt64(uint64 handler, anyID clientID, unsigned long flag,
                                                     uint64* result);
PVSDK_API unsigned int ts3client_getConnectionVariableAsDouble(uint64 handler, anyID clientID, unsigned long flag,
                                                     double* result);
PVSDK_API unsigned int ts3client_getConnectionVariableAsString(uint64 handler, anyID clientID, unsigned long flag,
                                                     char** result);
/* Server-wide connection figures take no clientID and come as uint64 or float, not as double. */
PVSDK_API unsigned int ts3client_getServerConnectionVariableAsUInt64(uint64 handler, unsigned long flag, uint64* result);
PVSDK_API unsigned int ts3client_getServerConnectionVariableAsFloat(uint64 handler, unsigned long flag, float* result);

/* Client requests */
PVSDK_API unsigned int ts3client_requestClientMove(uint64 handler, anyID clientID, uint64 newChannelID, const char* password,
                                         const char* returnCode);
PVSDK_API unsigned int ts3client_requestClientVariables(uint64 handler, anyID clientID, const char* returnCode);
PVSDK_API unsigned int ts3client_requestClientKickFromChannel(uint64 handler, anyID clientID, const char* kickReason,
                                                    const char* returnCode);
PVSDK_API unsigned int ts3client_requestClientKickFromServer(uint64 handler, anyID clientID, const char* kickReason,
                                                   const char* returnCode);
/* clientIDArray has no count, so its length must be marked inside the array; requestUnmuteClients
   takes the same shape. */
PVSDK_API unsigned int ts3client_requestMuteClients(uint64 handler, const anyID* clientIDArray, const char* returnCode);
PVSDK_API unsigned int ts3client_requestUnmuteClients(uint64 handler, const anyID* clientIDArray, const char* returnCode);
/* Looks clients up by their unique identifier string rather than by anyID. */
PVSDK_API unsigned int ts3client_requestClientIDs(uint64 handler, const char* clientUniqueIdentifier, const char* returnCode);

/* Channel requests */
PVSDK_API unsigned int ts3client_requestChannelDelete(uint64 handler, uint64 channelID, int force, const char* returnCode);
/* newChannelOrder is a uint64 like the channel ids, given next to the new parent id. */
PVSDK_API unsigned int ts3client_requestChannelMove(uint64 handler, uint64 channelID, uint64 newChannelParentID,
                                          uint64 newChannelOrder, const char* returnCode);
/* Subscribing takes an id array while unsubscribing takes one channel id per call; the All
   variants take neither. */
PVSDK_API unsigned int ts3client_requestChannelSubscribe(uint64 handler, const uint64* channelIDArray, const char* returnCode);
PVSDK_API unsigned int ts3client_requestChannelSubscribeAll(uint64 handler, const char* returnCode);
PVSDK_API unsigned int ts3client_requestChannelUnsubscribe(uint64 handler, uint64 channelID, const char* returnCode);
PVSDK_API unsigned int ts3client_requestChannelUnsubscribeAll(uint64 handler, const char* returnCode);
/* onChannelDescriptionUpdateEvent carries the same handler and channelID pair. */
PVSDK_API unsigned int ts3client_requestChannelDescription(uint64 handler, uint64 channelID, const char* returnCode);

/* Text messages */
PVSDK_API unsigned int ts3client_requestSendPrivateTextMsg(uint64 handler, const char* message, anyID targetClientID,
                                                 const char* returnCode);
/* The target is a uint64 channel id, while private messages target an anyID client. */
PVSDK_API unsigned int ts3client_requestSendChannelTextMsg(uint64 handler, const char* message, uint64 targetChannelID,
                                                 const char* returnCode);
PVSDK_API unsigned int ts3client_requestSendServerTextMsg(uint64 handler, const char* message, const char* returnCode);

/* Own client */
PVSDK_API unsigned int ts3client_getClientSelfVariableAsInt(uint64 handler, unsigned long flag, int* result);
/* Own-client getters take no clientID; the flag is a PvsdkClientVariable. */
PVSDK_API unsigned int ts3client_getClientSelfVariableAsString(uint64 handler, unsigned long flag, char** result);
/* Several sets can be made before one flushClientSelfUpdates, which publishes them together. */
PVSDK_API unsigned int ts3client_setClientSelfVariableAsInt(uint64 handler, unsigned long flag, int value);
PVSDK_API unsigned int ts3client_setClientSelfVariableAsString(uint64 handler, unsigned long flag, const char* value);
PVSDK_API unsigned int ts3client_flushClientSelfUpdates(uint64 handler);

/* Other clients */
PVSDK_API unsigned int ts3client_getClientVariableAsInt(uint64 handler, anyID clientID, unsigned long flag, int* result);
PVSDK_API unsigned int ts3client_getClientVariableAsUInt64(uint64 handler, anyID clientID, unsigned long flag,
                                                 uint64* result);
PVSDK_API unsigned int ts3client_getClientVariableAsString(uint64 handler, anyID clientID, unsigned long flag, char** result);
/* Comes back without a length, like the other list calls. */
PVSDK_API unsigned int ts3client_getClientList(uint64 handler, anyID** result);
/* Writes the client's channel id to *result as a uint64. */
PVSDK_API unsigned int ts3client_getChannelOfClient(uint64 handler, anyID clientID, uint64* result);

/* Channels */
PVSDK_API unsigned int ts3client_getChannelVariableAsInt(uint64 handler, uint64 channelID, unsigned long flag, int* result);
PVSDK_API unsigned int ts3client_getChannelVariableAsUInt64(uint64 handler, uint64 channelID, unsigned long flag,
                                                  uint64* result);
PVSDK_API unsigned int ts3client_getChannelVariableAsString(uint64 handler, uint64 channelID, unsigned long flag,
                                                  char** result);
/* Setters mirror the getters' three types, int, uint64 and string, each keyed by a
   PvsdkChannelVariable flag. */
PVSDK_API unsigned int ts3client_setChannelVariableAsInt(uint64 handler, uint64 channelID, unsigned long flag, int value);
PVSDK_API unsigned int ts3client_setChannelVariableAsUInt64(uint64 handler, uint64 channelID, unsigned long flag,
                                                  uint64 value);
PVSDK_API unsigned int ts3client_setChannelVariableAsString(uint64 handler, uint64 channelID, unsigned long flag,
                                                  const char* value);
/* channelNameArray is a list of names with no count, resolved to a single channel id written to
   *result. */
PVSDK_API unsigned int ts3client_getChannelIDFromChannelNames(uint64 handler, char** channelNameArray, uint64* result);
/* Takes the channel's own id, naming an existing channel whose pending changes go out. */
PVSDK_API unsigned int ts3client_flushChannelUpdates(uint64 handler, uint64 channelID);
/* Takes a parent channel id, not a channel's own id as flushChannelUpdates does. */
PVSDK_API unsigned int ts3client_flushChannelCreation(uint64 handler, uint64 channelParentID);
/* Both channel lists come back without a length, like getClientList. */
PVSDK_API unsigned int ts3client_getChannelList(uint64 handler, uint64** result);
PVSDK_API unsigned int ts3client_getChannelClientList(uint64 handler, uint64 channelID, anyID** result);
/* *result gets the parent's id, the same kind of uint64 that flushChannelCreation and
   requestChannelMove take as a parent. */
PVSDK_API unsigned int ts3client_getParentChannelOfChannel(uint64 handler, uint64 channelID, uint64* result);

/* Server */
PVSDK_API unsigned int ts3client_getServerVariableAsInt(uint64 handler, unsigned long flag, int* result);
PVSDK_API unsigned int ts3client_getServerVariableAsUInt64(uint64 handler, unsigned long flag, uint64* result);
PVSDK_API unsigned int ts3client_getServerVariableAsString(uint64 handler, unsigned long flag, char** result);
/* Takes no returnCode, unlike every other request function here. */
PVSDK_API unsigned int ts3client_requestServerVariables(uint64 handler);

#ifdef PVSDK_TEST_HOOKS
/* Test hooks, in the tests' build of the library only; the binding never resolves them. */
/* The next call of the named function (without its prefix) fails with the code, doing nothing. */
PVSDK_API void pvsdk_test_failNext(const char* function, unsigned int code);
/* The next successful call of the named look-up answers id 0. */
PVSDK_API void pvsdk_test_answerZeroNext(const char* function);
/* A handler's own variable: the value in force and the value last published to the server. */
PVSDK_API unsigned int pvsdk_test_ownVariable(uint64 handler, unsigned long flag, int* current, int* published);
/* The exported calls made since the last clear, one name a line (without the prefix), in order;
   freeMemory is not listed. The text is freed with freeMemory. */
PVSDK_API unsigned int pvsdk_test_calls(char** result);
/* Empties the list pvsdk_test_calls reports, so a test clears it right before the calls it means
   to check. */
PVSDK_API void pvsdk_test_clearCalls(void);
/* While set, graceful playback shutdowns complete but their report waits until it is cleared. */
PVSDK_API void pvsdk_test_holdShutdownReport(int hold);
/* Adds a null device (playOrCap 0 playback, 1 capture) or, with a null name, removes it. */
PVSDK_API unsigned int pvsdk_test_changeNullDevice(int playOrCap, const char* id, const char* name);
/* Appends a null device as given, even with an empty or repeated id; no change is reported. */
PVSDK_API unsigned int pvsdk_test_appendNullDevice(int playOrCap, const char* id, const char* name);
/* Queues mono 48 kHz samples that the handler's capture device takes before its own sound. */
PVSDK_API unsigned int pvsdk_test_feedCapture(uint64 handler, const short* samples, unsigned int count);
/* The handler's open devices, frames sent and packets dropped, as one text line freed with freeMemory. */
PVSDK_API unsigned int pvsdk_test_soundState(uint64 handler, char** result);
#endif

#ifdef __cplusplus
}
#endif

#endif
