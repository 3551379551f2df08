// The functions the program never calls: each answers "not implemented" and does nothing.
#include "voicesdk/library.h"

extern "C" {

// Every parameter is unnamed and unused. Only the function's name, without the ts3client_ prefix,
// is passed to pvsdk::notImplemented, and its result is returned unchanged. The string must match
// the function's own name when one is added or renamed.
unsigned int ts3client_getClientLibVersionNumber(uint64*) { return pvsdk::notImplemented("getClientLibVersionNumber"); }
unsigned int ts3client_playWaveFile(uint64, const char*) { return pvsdk::notImplemented("playWaveFile"); }
// The uint64 handle pointer is never written, so a caller must not read it after this returns.
unsigned int ts3client_playWaveFileHandle(uint64, const char*, int, uint64*) { return pvsdk::notImplemented("playWaveFileHandle"); }
unsigned int ts3client_pauseWaveFileHandle(uint64, uint64, int) { return pvsdk::notImplemented("pauseWaveFileHandle"); }
unsigned int ts3client_closeWaveFileHandle(uint64, uint64) { return pvsdk::notImplemented("closeWaveFileHandle"); }
// No device is registered, so the custom capture and playback calls below have nothing to act on.
unsigned int ts3client_registerCustomDevice(const char*, const char*, int, int, int, int) { return pvsdk::notImplemented("registerCustomDevice"); }
unsigned int ts3client_unregisterCustomDevice(const char*) { return pvsdk::notImplemented("unregisterCustomDevice"); }
unsigned int ts3client_processCustomCaptureData(const char*, const short*, int) { return pvsdk::notImplemented("processCustomCaptureData"); }
// The short buffer is left untouched; it holds whatever the caller put there before the call.
unsigned int ts3client_acquireCustomPlaybackData(const char*, short*, int) { return pvsdk::notImplemented("acquireCustomPlaybackData"); }
unsigned int ts3client_setLocalTestMode(uint64, int) { return pvsdk::notImplemented("setLocalTestMode"); }
unsigned int ts3client_startVoiceRecording(uint64) { return pvsdk::notImplemented("startVoiceRecording"); }
unsigned int ts3client_stopVoiceRecording(uint64) { return pvsdk::notImplemented("stopVoiceRecording"); }
unsigned int ts3client_allowWhispersFrom(uint64, anyID) { return pvsdk::notImplemented("allowWhispersFrom"); }
unsigned int ts3client_removeFromAllowedWhispersFrom(uint64, anyID) { return pvsdk::notImplemented("removeFromAllowedWhispersFrom"); }
// This and the other 3D functions ignore their float pointers entirely; nothing is read or stored.
unsigned int ts3client_systemset3DListenerAttributes(uint64, const float*, const float*, const float*) { return pvsdk::notImplemented("systemset3DListenerAttributes"); }
unsigned int ts3client_set3DWaveAttributes(uint64, uint64, const float*) { return pvsdk::notImplemented("set3DWaveAttributes"); }
unsigned int ts3client_systemset3DSettings(uint64, float, float) { return pvsdk::notImplemented("systemset3DSettings"); }
#ifndef PVSDK_LEAVE_OUT_ONE_FUNCTION
// When PVSDK_LEAVE_OUT_ONE_FUNCTION is defined at build time, this definition is not compiled at
// all.
unsigned int ts3client_channelset3DAttributes(uint64, anyID, const float*) { return pvsdk::notImplemented("channelset3DAttributes"); }
#endif
unsigned int ts3client_getPreProcessorInfoValueFloat(uint64, const char*, float*) { return pvsdk::notImplemented("getPreProcessorInfoValueFloat"); }
// The char** output is never set, so there is no string for the caller to free.
unsigned int ts3client_getEncodeConfigValue(uint64, const char*, char**) { return pvsdk::notImplemented("getEncodeConfigValue"); }
unsigned int ts3client_setClientVolumeModifier(uint64, anyID, float) { return pvsdk::notImplemented("setClientVolumeModifier"); }
// The message and its channel argument are dropped; nothing is logged.
unsigned int ts3client_logMessage(const char*, enum LogLevel, const char*, uint64) { return pvsdk::notImplemented("logMessage"); }
// The verbosity is not stored anywhere.
unsigned int ts3client_setLogVerbosity(enum LogLevel) { return pvsdk::notImplemented("setLogVerbosity"); }
unsigned int ts3client_requestClientVariables(uint64, anyID, const char*) { return pvsdk::notImplemented("requestClientVariables"); }
unsigned int ts3client_requestChannelMove(uint64, uint64, uint64, uint64, const char*) { return pvsdk::notImplemented("requestChannelMove"); }
// None of the request functions send anything or take a return code string into account.
unsigned int ts3client_requestSendPrivateTextMsg(uint64, const char*, anyID, const char*) { return pvsdk::notImplemented("requestSendPrivateTextMsg"); }
unsigned int ts3client_requestSendChannelTextMsg(uint64, const char*, uint64, const char*) { return pvsdk::notImplemented("requestSendChannelTextMsg"); }
unsigned int ts3client_requestSendServerTextMsg(uint64, const char*, const char*) { return pvsdk::notImplemented("requestSendServerTextMsg"); }
unsigned int ts3client_requestConnectionInfo(uint64, anyID, const char*) { return pvsdk::notImplemented("requestConnectionInfo"); }
unsigned int ts3client_requestClientSetWhisperList(uint64, anyID, const uint64*, const anyID*, const char*) { return pvsdk::notImplemented("requestClientSetWhisperList"); }
unsigned int ts3client_requestChannelSubscribe(uint64, const uint64*, const char*) { return pvsdk::notImplemented("requestChannelSubscribe"); }
unsigned int ts3client_requestChannelSubscribeAll(uint64, const char*) { return pvsdk::notImplemented("requestChannelSubscribeAll"); }
unsigned int ts3client_requestChannelUnsubscribe(uint64, uint64, const char*) { return pvsdk::notImplemented("requestChannelUnsubscribe"); }
unsigned int ts3client_requestChannelUnsubscribeAll(uint64, const char*) { return pvsdk::notImplemented("requestChannelUnsubscribeAll"); }
unsigned int ts3client_requestChannelDescription(uint64, uint64, const char*) { return pvsdk::notImplemented("requestChannelDescription"); }
unsigned int ts3client_requestClientIDs(uint64, const char*, const char*) { return pvsdk::notImplemented("requestClientIDs"); }
// The three connection-variable getters leave their output untouched, including the char** of the
// string form.
unsigned int ts3client_getConnectionVariableAsUInt64(uint64, anyID, unsigned long, uint64*) { return pvsdk::notImplemented("getConnectionVariableAsUInt64"); }
unsigned int ts3client_getConnectionVariableAsDouble(uint64, anyID, unsigned long, double*) { return pvsdk::notImplemented("getConnectionVariableAsDouble"); }
unsigned int ts3client_getConnectionVariableAsString(uint64, anyID, unsigned long, char**) { return pvsdk::notImplemented("getConnectionVariableAsString"); }
// Nothing is allocated by the getters above, so there is nothing here to clean up.
unsigned int ts3client_cleanUpConnectionInfo(uint64, anyID) { return pvsdk::notImplemented("cleanUpConnectionInfo"); }
unsigned int ts3client_requestServerConnectionInfo(uint64, const char*) { return pvsdk::notImplemented("requestServerConnectionInfo"); }
unsigned int ts3client_getServerConnectionVariableAsUInt64(uint64, unsigned long, uint64*) { return pvsdk::notImplemented("getServerConnectionVariableAsUInt64"); }
unsigned int ts3client_getServerConnectionVariableAsFloat(uint64, unsigned long, float*) { return pvsdk::notImplemented("getServerConnectionVariableAsFloat"); }
unsigned int ts3client_getClientSelfVariableAsString(uint64, unsigned long, char**) { return pvsdk::notImplemented("getClientSelfVariableAsString"); }
// The string passed in is not kept.
unsigned int ts3client_setClientSelfVariableAsString(uint64, unsigned long, const char*) { return pvsdk::notImplemented("setClientSelfVariableAsString"); }
unsigned int ts3client_getClientVariableAsUInt64(uint64, anyID, unsigned long, uint64*) { return pvsdk::notImplemented("getClientVariableAsUInt64"); }
unsigned int ts3client_getClientVariableAsString(uint64, anyID, unsigned long, char**) { return pvsdk::notImplemented("getClientVariableAsString"); }
// The anyID** list pointer is not set, so no list exists to free.
unsigned int ts3client_getClientList(uint64, anyID**) { return pvsdk::notImplemented("getClientList"); }
unsigned int ts3client_getChannelVariableAsUInt64(uint64, uint64, unsigned long, uint64*) { return pvsdk::notImplemented("getChannelVariableAsUInt64"); }
// The uint64 value is not stored; a later getChannelVariableAsUInt64 call does not return it
// either.
unsigned int ts3client_setChannelVariableAsUInt64(uint64, uint64, unsigned long, uint64) { return pvsdk::notImplemented("setChannelVariableAsUInt64"); }
unsigned int ts3client_getParentChannelOfChannel(uint64, uint64, uint64*) { return pvsdk::notImplemented("getParentChannelOfChannel"); }
// The uint64** output is left as the caller passed it.
unsigned int ts3client_getServerConnectionHandlerList(uint64**) { return pvsdk::notImplemented("getServerConnectionHandlerList"); }
unsigned int ts3client_getServerVariableAsInt(uint64, unsigned long, int*) { return pvsdk::notImplemented("getServerVariableAsInt"); }
unsigned int ts3client_getServerVariableAsUInt64(uint64, unsigned long, uint64*) { return pvsdk::notImplemented("getServerVariableAsUInt64"); }
// Requests nothing; no server variables arrive afterwards.
unsigned int ts3client_requestServerVariables(uint64) { return pvsdk::notImplemented("requestServerVariables"); }

} // extern "C"
