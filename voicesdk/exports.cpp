// The functions the program calls, on top of the connection handlers.
#include "voicesdk/connection.h"
#include "voicesdk/library.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace pvsdk;

namespace {

// Runs the entry hook for the named call before any argument is checked. A nonzero code from the
// hook ends the calling function at once with that code.
#define PVSDK_ENTER(name)                                  \
    if (const unsigned injected_ = pvsdk::enter(name))    \
        return injected_;

// Declared ahead because setSetting, defined further down, must hand new settings to the sound
// session.
void refreshSound(Connection& c);

// Reads the flag under the library mutex and then releases it. A true answer can therefore go
// stale if the library is destroyed right after.
bool initialised() {
    std::lock_guard<std::mutex> lock(library().mutex);
    return library().initialised;
}

// The connection of a handler for a call; `established` asks for a finished log-in too.
unsigned find(uint64 handler, std::shared_ptr<Connection>& out, bool established) {
    if (!initialised())
        return PVSDK_ERR_NOT_INITIALISED;
    // A connection that was destroyed has already been erased from the library's map, so its
    // handler resolves to null here.
    out = connection(handler);
    if (!out)
        return PVSDK_ERR_INVALID_HANDLER;
    if (established) {
        std::lock_guard<std::mutex> lock(out->mutex);
        if (!out->established())
            return PVSDK_ERR_NOT_CONNECTED;
    }
    return PVSDK_OK;
}

// Declares a shared_ptr named c in the caller's scope and returns find's error code from the
// caller. Callers must not declare their own c.
#define PVSDK_CONNECTION(handler, established)                      \
    std::shared_ptr<Connection> c;                                   \
    if (const unsigned code_ = find(handler, c, established))       \
        return code_;

// Reports a null copy as out of memory. On success the caller owns *result.
unsigned giveText(const std::string& text, char** result) {
    *result = copyText(text);
    return *result ? PVSDK_OK : PVSDK_ERR_OUT_OF_MEMORY;
}

const char* nonNull(const char* text) { return text ? text : ""; }

// The literal 5 in identitySecret is this prefix's length, so changing the prefix means changing
// those counts too.
const char* const kIdentityPrefix = "PVID1";

// The secret of an identity text, or empty when it is not one of ours.
std::string identitySecret(const char* identity) {
    // Needs the prefix followed by exactly 2 * kDigestSize characters. Any other length, or a null
    // pointer, yields an empty secret, and startConnection refuses an empty secret.
    if (!identity || std::strncmp(identity, kIdentityPrefix, 5) != 0 || std::strlen(identity) != 5 + 2 * kDigestSize)
        return {};
    std::string secret;
    // The length check leaves an even number of characters after the prefix. Stepping by two
    // therefore lands exactly on the terminator, and p[1] is never past it.
    for (const char* p = identity + 5; *p; p += 2) {
        // Accepts only lowercase hex digits, so an uppercase "AB" makes the whole identity
        // invalid.
        auto nibble = [](char ch) {
            if (ch >= '0' && ch <= '9')
                return ch - '0';
            if (ch >= 'a' && ch <= 'f')
                return ch - 'a' + 10;
            return -1;
        };
        const int hi = nibble(p[0]);
        const int lo = nibble(p[1]);
        if (hi < 0 || lo < 0)
            return {};
        // The pair "3f" gives 3 << 4 | 15 = 63, one byte of the secret.
        secret.push_back(static_cast<char>(hi << 4 | lo));
    }
    return secret;
}

// Returns a pointer into the channel map. It stays usable only while the caller holds the
// connection mutex and the map is not changed.
const ChannelRecord* findChannel(const Connection& c, uint64 id) {
    auto it = c.channels.find(id);
    return it == c.channels.end() ? nullptr : &it->second;
}

std::string channelName(const ChannelRecord& channel) {
    // A channel with no name property reads as an empty name.
    auto it = channel.props.texts.find(PVSDK_CHANNEL_NAME);
    return it == channel.props.texts.end() ? std::string() : it->second;
}

// Another channel under the same parent already carries the name.
bool nameTaken(const Connection& c, uint64 parent, const std::string& name, uint64 except) {
    for (const auto& [id, channel] : c.channels)
        if (id != except && channel.parent == parent && channelName(channel) == name)
            return true;
    return false;
}

// Both validates a value and serves as a probe for whether a flag is a known integer channel
// variable. Any flag not listed gives PVSDK_ERR_INVALID_VARIABLE.
unsigned checkChannelInt(unsigned long flag, int value) {
    switch (flag) {
    case PVSDK_CHANNEL_CODEC:
        return value >= 0 && value <= 3 ? PVSDK_OK : PVSDK_ERR_INVALID_VALUE;
    case PVSDK_CHANNEL_CODEC_QUALITY:
        return value >= 0 && value <= 10 ? PVSDK_OK : PVSDK_ERR_INVALID_VALUE;
    case PVSDK_CHANNEL_MAXCLIENTS:
    case PVSDK_CHANNEL_MAXFAMILYCLIENTS:
        // Zero is accepted for both limits.
        return value >= 0 ? PVSDK_OK : PVSDK_ERR_INVALID_VALUE;
    case PVSDK_CHANNEL_FLAG_PERMANENT:
    case PVSDK_CHANNEL_FLAG_SEMI_PERMANENT:
    case PVSDK_CHANNEL_FLAG_DEFAULT:
        return value == 0 || value == 1 ? PVSDK_OK : PVSDK_ERR_INVALID_VALUE;
    // The password flag is known but cannot be set as an integer. Its distinct code lets the
    // getter still read it.
    case PVSDK_CHANNEL_FLAG_PASSWORD:
        return PVSDK_ERR_READ_ONLY;
    default:
        return PVSDK_ERR_INVALID_VARIABLE;
    }
}

// These four flags are the client's own switches. They are kept locally in ownVariables and drive
// the sound settings.
bool isOwnSwitch(unsigned long flag) {
    return flag == PVSDK_CLIENT_OUTPUT_MUTED || flag == PVSDK_CLIENT_OUTPUTONLY_MUTED ||
           flag == PVSDK_CLIENT_OUTPUT_HARDWARE || flag == PVSDK_CLIENT_INPUT_DEACTIVATED;
}

// The draft a channel set goes into: the creation record for channel 0, else the channel's edits.
unsigned draftOf(Connection& c, uint64 channel, ChannelDraft*& draft) {
    if (channel == 0) {
        draft = &c.creation;
        return PVSDK_OK;
    }
    if (!findChannel(c, channel))
        return PVSDK_ERR_INVALID_CHANNEL;
    // On the first set for a channel, operator[] creates an empty draft. Later sets accumulate
    // into it until flushChannelUpdates takes it.
    draft = &c.edits[channel];
    return PVSDK_OK;
}

// The ids array ends at a 0 entry. Mute state lives only in this connection's muted set; nothing
// is sent to the server.
unsigned muteClients(const char* name, uint64 handler, const anyID* ids, bool mute) {
    PVSDK_ENTER(name);
    if (!ids)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    std::vector<anyID> changed;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        size_t count = 0;
        // Every id is checked before any is changed, so one unknown id leaves the muted set
        // exactly as it was.
        for (; ids[count] != 0; ++count)
            if (!c->clients.count(ids[count]))
                return PVSDK_ERR_INVALID_CLIENT;
        for (size_t i = 0; i < count; ++i) {
            // Only ids whose state flips are reported. An id listed twice, such as {5, 5, 0} when
            // muting, is inserted on the first pass; on the second, was already equals mute, so it
            // is reported once.
            const bool was = c->muted.count(ids[i]) > 0;
            if (was != mute)
                changed.push_back(ids[i]);
            if (mute)
                c->muted.insert(ids[i]);
            else
                c->muted.erase(ids[i]);
        }
    }
    // The callbacks are emitted after the mutex is released. The lambda captures its own copy of
    // the changed ids.
    emit([handler, changed](const PvsdkCallbacks& cb) {
        if (cb.onUpdateClientEvent)
            for (anyID id : changed)
                cb.onUpdateClientEvent(handler, id);
    });
    return PVSDK_OK;
}

// Preprocessor and playback settings, checked and kept per handler.
struct Setting {
    const char* key;
    bool boolean;
    double low;
    double high;
    const char* initial;
};

// agc_level's initial value of 30000 corresponds to a capture gain of 1.0 in refreshSound.
const Setting kPreProcessor[] = {
    {"echo_canceling", true, 0, 0, "false"},
    {"denoise", true, 0, 0, "false"},
    {"voiceactivation_level", false, -30, 30, "-20"},
    {"agc_level", false, 0, 30000, "30000"},
};
const Setting kPlayback[] = {{"volume_modifier", false, -30, 0, "0"}};

// A null key matches no entry, so the caller reports an unknown variable.
template <size_t N> const Setting* findSetting(const Setting (&table)[N], const char* key) {
    for (const Setting& s : table)
        if (key && std::strcmp(s.key, key) == 0)
            return &s;
    return nullptr;
}

// For voiceactivation_level, "-20" and "30" pass. "31" is out of range, "12abc" leaves text
// unparsed, and "" parses nothing (end equals value), so all three are refused.
bool validSetting(const Setting& s, const char* value) {
    if (!value)
        return false;
    if (s.boolean)
        return std::strcmp(value, "true") == 0 || std::strcmp(value, "false") == 0;
    char* end = nullptr;
    const double v = std::strtod(value, &end);
    return end != value && *end == '\0' && v >= s.low && v <= s.high;
}

// The value is stored as the caller's text, such as "-20.0", keyed by the table's own key string.
template <size_t N>
unsigned setSetting(const char* name, const Setting (&table)[N], uint64 handler, const char* key,
                           const char* value) {
    PVSDK_ENTER(name);
    PVSDK_CONNECTION(handler, false);
    const Setting* s = findSetting(table, key);
    if (!s)
        return PVSDK_ERR_INVALID_VARIABLE;
    if (!validSetting(*s, value))
        return PVSDK_ERR_INVALID_VALUE;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        c->settings[s->key] = value;
    }
    // Called after the lock is released because refreshSound takes the same std::mutex, which
    // cannot be locked twice by one thread.
    refreshSound(*c);
    return PVSDK_OK;
}

// Returns the stored text when there is one, otherwise the table's initial text. Nothing is stored
// by reading.
template <size_t N>
unsigned getSetting(const char* name, const Setting (&table)[N], uint64 handler, const char* key,
                           std::string& value) {
    PVSDK_ENTER(name);
    PVSDK_CONNECTION(handler, false);
    const Setting* s = findSetting(table, key);
    if (!s)
        return PVSDK_ERR_INVALID_VARIABLE;
    std::lock_guard<std::mutex> lock(c->mutex);
    auto it = c->settings.find(s->key);
    value = it == c->settings.end() ? s->initial : it->second;
    return PVSDK_OK;
}

// fromServer selects between a kick from the server and a kick from the channel. Both paths check
// that the client is known locally first.
unsigned kick(const char* name, uint64 handler, anyID clientID, const char* reason, const char* returnCode,
                     bool fromServer) {
    PVSDK_ENTER(name);
    PVSDK_CONNECTION(handler, true);
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        if (!c->clients.count(clientID))
            return PVSDK_ERR_INVALID_CLIENT;
    }
    // Sent after the lock is released. The client could leave in between, so the server decides
    // the final outcome.
    return c->send(Kick{clientID, fromServer, nonNull(reason), nonNull(returnCode)});
}

// Each mode name is copied on its own, and the copies are gathered into one list.
unsigned modeList(const char* name, char*** result) {
    PVSDK_ENTER(name);
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    if (!initialised())
        return PVSDK_ERR_NOT_INITIALISED;
    std::vector<char*> texts;
    for (const std::string& mode : soundModes())
        texts.push_back(copyText(mode));
    *result = copyList(texts.data(), texts.size());
    return *result ? PVSDK_OK : PVSDK_ERR_OUT_OF_MEMORY;
}

unsigned defaultMode(const char* name, char** result) {
    PVSDK_ENTER(name);
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    if (!initialised())
        return PVSDK_ERR_NOT_INITIALISED;
    std::string mode;
    // An empty mode id asks resolveMode for the default mode. Failing that, no mode is available
    // at all.
    if (!resolveMode("", mode))
        return PVSDK_ERR_NO_SOUND_MODE;
    return giveText(mode, result);
}

// A (name, id) pair as the callers free it: the two texts and the pair, each on its own.
char** pairOf(const SoundDevice& device) {
    // The name comes first and the id second, in every pair handed out here.
    char* texts[2] = {copyText(device.name), copyText(device.id)};
    return copyList(texts, 2);
}

// The checks a device query begins with; `mode` receives the mode it names ("" the default).
template <class T> unsigned beginDeviceQuery(const char* name, T* result, const char* modeId, std::string& mode) {
    PVSDK_ENTER(name);
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    if (!initialised())
        return PVSDK_ERR_NOT_INITIALISED;
    // Ends every device query without a usable mode as PVSDK_ERR_NO_SOUND_MODE. Otherwise mode
    // holds the resolved name for the listing that follows.
    return resolveMode(modeId, mode) ? PVSDK_OK : PVSDK_ERR_NO_SOUND_MODE;
}

// Builds a list of pairs, one per device the resolved mode currently offers in that direction.
unsigned deviceList(const char* name, const char* modeId, Direction direction, char**** result) {
    std::string mode;
    if (const unsigned code = beginDeviceQuery(name, result, modeId, mode))
        return code;
    std::vector<char**> pairs;
    for (const SoundDevice& device : soundDevices(mode, direction))
        pairs.push_back(pairOf(device));
    *result = copyList(pairs.data(), pairs.size());
    return *result ? PVSDK_OK : PVSDK_ERR_OUT_OF_MEMORY;
}

unsigned defaultDeviceOf(const char* name, const char* modeId, Direction direction, char*** result) {
    std::string mode;
    if (const unsigned code = beginDeviceQuery(name, result, modeId, mode))
        return code;
    SoundDevice device;
    // A mode may have no default device for a direction. That case is reported separately from a
    // missing mode.
    if (!defaultDevice(mode, direction, device))
        return PVSDK_ERR_NO_SUCH_DEVICE;
    *result = pairOf(device);
    return *result ? PVSDK_OK : PVSDK_ERR_OUT_OF_MEMORY;
}

// Stored texts passed validSetting when set, so strtod reads the whole number. Callers hold the
// connection mutex.
double settingNumber(const Connection& c, const char* key, double fallback) {
    auto it = c.settings.find(key);
    return it == c.settings.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

bool ownSwitch(const Connection& c, unsigned long flag) {
    auto it = c.ownVariables.find(static_cast<uint32_t>(flag));
    // Any nonzero stored value counts as on. An unset switch counts as off.
    return it != c.ownVariables.end() && it->second != 0;
}

// Hands the handler's settings and own switches to its sound clock.
void refreshSound(Connection& c) {
    SoundSettings settings;
    uint16_t own = 0;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        // Scales the level into a gain: 30000 gives 1.0 and 15000 gives 0.5.
        settings.captureGain = settingNumber(c, "agc_level", 30000) / 30000.0;
        // Lowers the level by 40: the initial -20 gives a gate of -60 dBFS, and 30 gives -10.
        settings.gateDbfs = settingNumber(c, "voiceactivation_level", -20) - 40.0;
        // Converts decibels to a linear factor: 0 gives 1.0, and -6 gives about 0.501.
        settings.playbackGain = std::pow(10.0, settingNumber(c, "volume_modifier", 0) / 20.0);
        settings.inputDeactivated = ownSwitch(c, PVSDK_CLIENT_INPUT_DEACTIVATED);
        // Either output-muting flag silences playback.
        settings.outputMuted = ownSwitch(c, PVSDK_CLIENT_OUTPUT_MUTED) || ownSwitch(c, PVSDK_CLIENT_OUTPUTONLY_MUTED);
        own = c.clientId;
    }
    // The session is updated after the connection lock is released, from the snapshot taken under
    // it.
    c.sound.setSettings(settings);
    c.sound.setOwnClient(own);
}

// The device id must be in the current listing for the resolved mode. Settings are pushed before
// opening, so the device starts with the handler's present values.
unsigned openDevice(const char* name, uint64 handler, const char* modeId, const char* id, Direction direction) {
    PVSDK_ENTER(name);
    if (!id)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, false);
    std::string mode;
    if (!resolveMode(modeId, mode))
        return PVSDK_ERR_NO_SOUND_MODE;
    const std::vector<SoundDevice> devices = soundDevices(mode, direction);
    // An id that was listed earlier but has since gone away is refused here, before the sound
    // session is asked to open it.
    if (std::none_of(devices.begin(), devices.end(), [&](const SoundDevice& d) { return d.id == id; }))
        return PVSDK_ERR_NO_SUCH_DEVICE;
    refreshSound(*c);
    const bool opened =
        direction == Direction::Playback ? c->sound.openPlayback(mode, id) : c->sound.openCapture(mode, id);
    if (!opened) {
        // A refusal is logged against the handler as a warning. Success is logged only at debug
        // level.
        log(LogLevel_WARNING, std::string("the sound server refused the device ") + id, handler);
        return PVSDK_ERR_DEVICE_FAILED;
    }
    log(LogLevel_DEBUG, std::string(direction == Direction::Playback ? "playback" : "capture") + " device " + mode +
                            ":" + id + " opened", handler);
    return PVSDK_OK;
}

// The open device of a direction: its name as it is listed now (a device that went away keeps
// its id as its name) and whether it is the default, or with `mode` set, its mode.
unsigned current(const char* name, uint64 handler, Direction direction, char** result, int* isDefault, bool mode) {
    PVSDK_ENTER(name);
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, false);
    std::string openMode, id;
    // Fails with no device open for this direction, before any name or mode is looked up.
    if (!c->sound.current(direction, openMode, id))
        return PVSDK_ERR_NO_DEVICE_OPEN;
    if (mode)
        return giveText(openMode, result);
    std::string shown = id;
    // Scans the mode's present listing for the open id. If nothing matches, the id itself stays as
    // the shown name.
    for (const SoundDevice& device : soundDevices(openMode, direction))
        if (device.id == id) {
            shown = device.name;
            break;
        }
    // isDefault may be null. It becomes 1 only when the mode has a default device and that
    // device's id equals the open id.
    if (isDefault) {
        SoundDevice fallback;
        *isDefault = defaultDevice(openMode, direction, fallback) && fallback.id == id ? 1 : 0;
    }
    return giveText(shown, result);
}

} // namespace

extern "C" {

unsigned int ts3client_freeMemory(void* pointer) {
    // Pairs with the std::malloc family, so it suits only memory from the C allocator. std::free
    // ignores a null pointer.
    std::free(pointer);
    return PVSDK_OK;
}

// The second and fourth arguments are ignored. All library state is reset under the lock, and
// initialised is set last, so find() refuses every handler until setup is complete.
unsigned int ts3client_initClientLib(const PvsdkCallbacks* callbacks, const void*, int logTypes, const char*,
                                     const char* resourcesFolder) {
    PVSDK_ENTER("initClientLib");
    if (!callbacks)
        return PVSDK_ERR_INVALID_PARAMETER;
    Library& lib = library();
    std::string backendNote;
    {
        std::lock_guard<std::mutex> lock(lib.mutex);
        if (lib.initialised)
            return PVSDK_ERR_ALREADY_INITIALISED;
        lib.callbacks = *callbacks;
        lib.logTypes = logTypes;
        lib.verbosity = LogLevel_INFO;
        // Handlers are numbered from 1 after each initialisation.
        lib.nextHandler = 1;
        resetNullDevices();
        // The dispatcher runs first: a server's device changes may come as soon as it answers.
        lib.dispatcher.start();
        // Loading the backend yields a note, which is logged once the lock is released.
        backendNote = loadSoundBackend(nonNull(resourcesFolder));
        lib.initialised = true;
    }
    log(LogLevel_INFO, "Pandello voice library 1.0.0 initialised; " + backendNote);
    return PVSDK_OK;
}

// Marks the library uninitialised and takes every connection out under the lock, so new calls fail
// from then on. The connections are aborted without the lock held. The dispatcher is stopped only
// after that, and the callbacks are cleared last.
unsigned int ts3client_destroyClientLib(void) {
    PVSDK_ENTER("destroyClientLib");
    Library& lib = library();
    if (lib.dispatcher.onThisThread())
        return PVSDK_ERR_CALLBACK_THREAD;  // it would have to join the thread it runs on
    std::map<uint64_t, std::shared_ptr<Connection>> connections;
    {
        std::lock_guard<std::mutex> lock(lib.mutex);
        if (!lib.initialised)
            return PVSDK_ERR_NOT_INITIALISED;
        lib.initialised = false;
        connections.swap(lib.connections);
    }
    // Aborting happens outside the library mutex, since the aborts may need to run or wait on
    // other threads.
    for (auto& [handler, c] : connections)
        c->abort();
    // Dropping the map releases the library's references. Calls still holding a connection keep it
    // alive until they return.
    connections.clear();
    lib.dispatcher.stop();
    std::lock_guard<std::mutex> lock(lib.mutex);
    lib.callbacks = PvsdkCallbacks{};
    unloadSoundBackend();
    return PVSDK_OK;
}

unsigned int ts3client_getClientLibVersion(char** result) {
    // Needs no initialisation; only the hook and the result pointer are checked.
    PVSDK_ENTER("getClientLibVersion");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    return giveText("1.0.0 [Pandello voice library]", result);
}

unsigned int ts3client_createIdentity(char** result) {
    PVSDK_ENTER("createIdentity");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    if (!initialised())
        return PVSDK_ERR_NOT_INITIALISED;
    // Builds the prefix plus a hex text of kDigestSize random bytes. startConnection parses this
    // text through identitySecret.
    return giveText(kIdentityPrefix + hex(randomBytes(kDigestSize)), result);
}

unsigned int ts3client_getErrorMessage(unsigned int errorCode, char** error) {
    PVSDK_ENTER("getErrorMessage");
    if (!error)
        return PVSDK_ERR_INVALID_PARAMETER;
    // The table is indexed by error code. Slot 1 holds null, so code 1 reads "unknown error 1", as
    // does any code of PVSDK_ERR_LAST or above.
    static const char* const texts[PVSDK_ERR_LAST] = {
        "ok",
        nullptr,
        "function not implemented",
        "invalid parameter",
        "library not initialised",
        "library already initialised",
        "unknown connection handler",
        "not connected",
        "connection already running",
        "could not connect to the server",
        "connection to the server lost",
        "the server refused the log-in",
        "wrong server password",
        "kicked from the server",
        "the server stopped",
        "malformed message from the server",
        "unknown channel",
        "channel name is empty",
        "channel name is already in use",
        "wrong channel password",
        "channel is full",
        "channel still has clients",
        "unknown client",
        "permission denied",
        "unknown variable",
        "variable cannot be set",
        "value out of range",
        "no sound mode available",
        "no sound device open",
        "not allowed from inside a callback",
        "out of memory",
        "the default channel cannot be deleted",
        "unknown sound device",
        "the sound server could not open the device",
    };
    const char* text = errorCode < PVSDK_ERR_LAST ? texts[errorCode] : nullptr;
    return giveText(text ? text : "unknown error " + std::to_string(errorCode), error);
}

// The int argument is ignored. Ids come from a counter under the library mutex, so two spawns
// never share a handler.
unsigned int ts3client_spawnNewServerConnectionHandler(int, uint64* result) {
    PVSDK_ENTER("spawnNewServerConnectionHandler");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    Library& lib = library();
    std::lock_guard<std::mutex> lock(lib.mutex);
    if (!lib.initialised)
        return PVSDK_ERR_NOT_INITIALISED;
    const uint64_t id = lib.nextHandler++;
    lib.connections[id] = std::make_shared<Connection>(id);
    *result = id;
    return PVSDK_OK;
}

unsigned int ts3client_destroyServerConnectionHandler(uint64 handler) {
    PVSDK_ENTER("destroyServerConnectionHandler");
    std::shared_ptr<Connection> c;
    {
        Library& lib = library();
        std::lock_guard<std::mutex> lock(lib.mutex);
        if (!lib.initialised)
            return PVSDK_ERR_NOT_INITIALISED;
        auto it = lib.connections.find(handler);
        if (it == lib.connections.end())
            return PVSDK_ERR_INVALID_HANDLER;
        c = it->second;
        // The handler is erased under the lock, so no later find() can reach it. Aborting happens
        // after the lock is released.
        lib.connections.erase(it);
    }
    c->abort();
    return PVSDK_OK;
}

unsigned int ts3client_startConnection(uint64 handler, const char* identity, const char* ip, unsigned int port,
                                       const char* nickname, const char** defaultChannelArray,
                                       const char* defaultChannelPassword, const char* serverPassword) {
    PVSDK_ENTER("startConnection");
    // The handler is resolved before the arguments are checked, so an unknown handler is reported
    // even when the arguments are also bad.
    PVSDK_CONNECTION(handler, false);
    StartParams params;
    params.identitySecret = identitySecret(identity);
    // Besides a valid identity, requires a non-empty address, a port in 1..65535, and a nickname
    // of 1 to 255 bytes.
    if (params.identitySecret.empty() || !ip || !*ip || port == 0 || port > 65535 || !nickname || !*nickname ||
        std::strlen(nickname) > 255)
        return PVSDK_ERR_INVALID_PARAMETER;
    params.host = ip;
    params.port = port;
    params.nickname = nickname;
    // Only the first element of the default channel array is used. A null or empty array leaves
    // the channel name unset.
    if (defaultChannelArray && defaultChannelArray[0])
        params.channelName = defaultChannelArray[0];
    params.channelPassword = nonNull(defaultChannelPassword);
    params.serverPassword = nonNull(serverPassword);
    // A false result from start() means the connection is already running.
    if (!c->start(std::move(params)))
        return PVSDK_ERR_ALREADY_CONNECTED;
    log(LogLevel_INFO, std::string("connecting to ") + ip + ":" + std::to_string(port), handler);
    return PVSDK_OK;
}

unsigned int ts3client_stopConnection(uint64 handler, const char* quitMessage) {
    PVSDK_ENTER("stopConnection");
    PVSDK_CONNECTION(handler, false);
    bool running;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        // Reads the status before stopping. The stop itself is requested even when nothing runs,
        // and in that case the call reports not connected.
        running = c->status != PVSDK_STATUS_DISCONNECTED;
    }
    c->stop(nonNull(quitMessage));
    return running ? PVSDK_OK : PVSDK_ERR_NOT_CONNECTED;
}

unsigned int ts3client_getConnectionStatus(uint64 handler, int* result) {
    PVSDK_ENTER("getConnectionStatus");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, false);
    std::lock_guard<std::mutex> lock(c->mutex);
    *result = c->status >= PVSDK_STATUS_CONNECTED ? 1 : 0;
    return PVSDK_OK;
}

unsigned int ts3client_getClientID(uint64 handler, anyID* result) {
    PVSDK_ENTER("getClientID");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    std::lock_guard<std::mutex> lock(c->mutex);
    *result = answerZero("getClientID") ? 0 : c->clientId;
    return PVSDK_OK;
}

unsigned int ts3client_getServerVariableAsString(uint64 handler, unsigned long flag, char** result) {
    PVSDK_ENTER("getServerVariableAsString");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    std::lock_guard<std::mutex> lock(c->mutex);
    // Only the server name and the welcome message are known. Any other flag is unknown.
    if (flag == PVSDK_SERVER_NAME)
        return giveText(c->serverName, result);
    if (flag == PVSDK_SERVER_WELCOMEMESSAGE)
        return giveText(c->welcome, result);
    return PVSDK_ERR_INVALID_VARIABLE;
}

unsigned int ts3client_getChannelIDFromChannelNames(uint64 handler, char** channelNameArray, uint64* result) {
    PVSDK_ENTER("getChannelIDFromChannelNames");
    if (!channelNameArray || !result || !channelNameArray[0] || !*channelNameArray[0])
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    std::lock_guard<std::mutex> lock(c->mutex);
    uint64_t parent = 0;
    // The path ends at an empty name or a null pointer.
    for (size_t i = 0; channelNameArray[i] && *channelNameArray[i]; ++i) {
        uint64_t found = 0;
        // When two children share a name, the last one the iteration meets wins.
        for (const auto& [id, channel] : c->channels)
            if (channel.parent == parent && channelName(channel) == channelNameArray[i])
                found = id;
        if (!found)
            return PVSDK_ERR_INVALID_CHANNEL;
        parent = found;
    }
    *result = answerZero("getChannelIDFromChannelNames") ? 0 : parent;
    return PVSDK_OK;
}

unsigned int ts3client_getChannelVariableAsInt(uint64 handler, uint64 channelID, unsigned long flag, int* result) {
    PVSDK_ENTER("getChannelVariableAsInt");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    std::lock_guard<std::mutex> lock(c->mutex);
    const ChannelRecord* channel = findChannel(*c, channelID);
    if (!channel)
        return PVSDK_ERR_INVALID_CHANNEL;
    // Probes with value 0 only to learn whether the flag is known. The password flag gives
    // read-only rather than unknown, so it can still be read here.
    const unsigned check = checkChannelInt(flag, 0);
    if (check == PVSDK_ERR_INVALID_VARIABLE)
        return check;
    // A known flag with no stored value reads as 0.
    auto it = channel->props.ints.find(static_cast<uint32_t>(flag));
    *result = it == channel->props.ints.end() ? 0 : static_cast<int>(it->second);
    return PVSDK_OK;
}

unsigned int ts3client_getChannelVariableAsString(uint64 handler, uint64 channelID, unsigned long flag,
                                                  char** result) {
    PVSDK_ENTER("getChannelVariableAsString");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    std::lock_guard<std::mutex> lock(c->mutex);
    const ChannelRecord* channel = findChannel(*c, channelID);
    if (!channel)
        return PVSDK_ERR_INVALID_CHANNEL;
    // Any flag above the password flag is unknown, which relies on the order of the channel flag
    // values.
    if (flag > PVSDK_CHANNEL_PASSWORD)
        return PVSDK_ERR_INVALID_VARIABLE;
    // The password never comes back: the server keeps only its digest.
    auto it = channel->props.texts.find(static_cast<uint32_t>(flag));
    return giveText(it == channel->props.texts.end() ? std::string() : it->second, result);
}

unsigned int ts3client_setChannelVariableAsInt(uint64 handler, uint64 channelID, unsigned long flag, int value) {
    PVSDK_ENTER("setChannelVariableAsInt");
    PVSDK_CONNECTION(handler, true);
    // Validated before the lock is taken. Channel 0 writes into the creation record, and any other
    // id must name a known channel.
    if (const unsigned check = checkChannelInt(flag, value))
        return check;
    std::lock_guard<std::mutex> lock(c->mutex);
    ChannelDraft* draft = nullptr;
    if (const unsigned code = draftOf(*c, channelID, draft))
        return code;
    draft->props.ints[static_cast<uint32_t>(flag)] = value;
    return PVSDK_OK;
}

unsigned int ts3client_setChannelVariableAsString(uint64 handler, uint64 channelID, unsigned long flag,
                                                  const char* value) {
    PVSDK_ENTER("setChannelVariableAsString");
    if (!value)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    if (flag > PVSDK_CHANNEL_PASSWORD)
        return PVSDK_ERR_INVALID_VARIABLE;
    // Text values longer than 8192 bytes are refused.
    if (std::strlen(value) > 8192)
        return PVSDK_ERR_INVALID_VALUE;
    std::lock_guard<std::mutex> lock(c->mutex);
    ChannelDraft* draft = nullptr;
    if (const unsigned code = draftOf(*c, channelID, draft))
        return code;
    // The password is kept apart from the other texts, and passwordSet records that it was given.
    if (flag == PVSDK_CHANNEL_PASSWORD) {
        draft->passwordSet = true;
        draft->password = value;
    } else {
        draft->props.texts[static_cast<uint32_t>(flag)] = value;
    }
    return PVSDK_OK;
}

unsigned int ts3client_flushChannelCreation(uint64 handler, uint64 channelParentID) {
    PVSDK_ENTER("flushChannelCreation");
    PVSDK_CONNECTION(handler, true);
    CreateChannel create;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        // The record is moved out and replaced before any check. A refused creation therefore
        // loses every value set for it, and the next creation starts empty.
        ChannelDraft draft = std::move(c->creation);
        c->creation = ChannelDraft();  // a refused record does not leak into the next creation
        // Parent 0 creates at the top level. Any other parent must be a known channel.
        if (channelParentID != 0 && !findChannel(*c, channelParentID))
            return PVSDK_ERR_INVALID_CHANNEL;
        // operator[] on the moved-out draft yields an empty name when none was set, which is then
        // refused.
        const std::string name = draft.props.texts[PVSDK_CHANNEL_NAME];
        if (name.empty())
            return PVSDK_ERR_CHANNEL_NAME_EMPTY;
        // Passes 0 as the channel to skip, because the new channel has no id yet.
        if (nameTaken(*c, channelParentID, name, 0))
            return PVSDK_ERR_CHANNEL_NAME_IN_USE;
        create.parent = channelParentID;
        create.props = std::move(draft.props);
        create.passwordDigest = passwordDigest(draft.password);
    }
    // Sent after the lock is released. The checks above are local, and the server can still
    // refuse.
    return c->send(create);
}

unsigned int ts3client_flushChannelUpdates(uint64 handler, uint64 channelID) {
    PVSDK_ENTER("flushChannelUpdates");
    PVSDK_CONNECTION(handler, true);
    EditChannel edit;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        const ChannelRecord* channel = findChannel(*c, channelID);
        if (!channel)
            return PVSDK_ERR_INVALID_CHANNEL;
        auto it = c->edits.find(channelID);
        if (it == c->edits.end())
            return PVSDK_OK;  // nothing was set
        // The draft is taken out before the name checks, so a refused update discards every
        // pending edit for that channel.
        ChannelDraft draft = std::move(it->second);
        c->edits.erase(it);
        auto name = draft.props.texts.find(PVSDK_CHANNEL_NAME);
        // The name is checked only when it was among the edits. It must be non-empty and unique
        // among the channel's siblings.
        if (name != draft.props.texts.end()) {
            if (name->second.empty())
                return PVSDK_ERR_CHANNEL_NAME_EMPTY;
            if (nameTaken(*c, channel->parent, name->second, channelID))
                return PVSDK_ERR_CHANNEL_NAME_IN_USE;
        }
        edit.id = channelID;
        edit.props = std::move(draft.props);
        // passwordSet tells the receiver whether the digest is meant to replace the password at
        // all.
        edit.passwordSet = draft.passwordSet;
        edit.passwordDigest = passwordDigest(draft.password);
    }
    return c->send(edit);
}

unsigned int ts3client_getChannelList(uint64 handler, uint64** result) {
    PVSDK_ENTER("getChannelList");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    std::vector<uint64> ids;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        // The ids are copied under the lock, and the list is built after it is released.
        for (const auto& entry : c->channels)
            ids.push_back(entry.first);
    }
    *result = copyList(ids.data(), ids.size());
    return *result ? PVSDK_OK : PVSDK_ERR_OUT_OF_MEMORY;
}

unsigned int ts3client_getChannelClientList(uint64 handler, uint64 channelID, anyID** result) {
    PVSDK_ENTER("getChannelClientList");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    std::vector<anyID> ids;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        if (!findChannel(*c, channelID))
            return PVSDK_ERR_INVALID_CHANNEL;
        // Scans every known client for those whose channel matches.
        for (const auto& [id, client] : c->clients)
            if (client.channel == channelID)
                ids.push_back(id);
    }
    *result = copyList(ids.data(), ids.size());
    return *result ? PVSDK_OK : PVSDK_ERR_OUT_OF_MEMORY;
}

unsigned int ts3client_getChannelOfClient(uint64 handler, anyID clientID, uint64* result) {
    PVSDK_ENTER("getChannelOfClient");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    std::lock_guard<std::mutex> lock(c->mutex);
    auto it = c->clients.find(clientID);
    if (it == c->clients.end())
        return PVSDK_ERR_INVALID_CLIENT;
    *result = answerZero("getChannelOfClient") ? 0 : it->second.channel;
    return PVSDK_OK;
}

unsigned int ts3client_requestChannelDelete(uint64 handler, uint64 channelID, int force, const char* returnCode) {
    PVSDK_ENTER("requestChannelDelete");
    PVSDK_CONNECTION(handler, true);
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        // Only local knowledge of the channel is checked. force is reduced to a boolean and sent
        // along.
        if (!findChannel(*c, channelID))
            return PVSDK_ERR_INVALID_CHANNEL;
    }
    return c->send(DeleteChannel{channelID, force != 0, nonNull(returnCode)});
}

unsigned int ts3client_requestClientMove(uint64 handler, anyID clientID, uint64 newChannelID, const char* password,
                                         const char* returnCode) {
    PVSDK_ENTER("requestClientMove");
    PVSDK_CONNECTION(handler, true);
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        if (!c->clients.count(clientID))
            return PVSDK_ERR_INVALID_CLIENT;
        if (!findChannel(*c, newChannelID))
            return PVSDK_ERR_INVALID_CHANNEL;
    }
    // A null password is treated as an empty one, and only its digest is sent.
    return c->send(MoveClient{clientID, newChannelID, passwordDigest(nonNull(password)), nonNull(returnCode)});
}


unsigned int ts3client_requestClientKickFromChannel(uint64 handler, anyID clientID, const char* kickReason,
                                                    const char* returnCode) {
    return kick("requestClientKickFromChannel", handler, clientID, kickReason, returnCode, false);
}

unsigned int ts3client_requestClientKickFromServer(uint64 handler, anyID clientID, const char* kickReason,
                                                   const char* returnCode) {
    return kick("requestClientKickFromServer", handler, clientID, kickReason, returnCode, true);
}

// The third argument is ignored, and the mute state stays local, as described in muteClients.
unsigned int ts3client_requestMuteClients(uint64 handler, const anyID* clientIDArray, const char*) {
    return muteClients("requestMuteClients", handler, clientIDArray, true);
}

unsigned int ts3client_requestUnmuteClients(uint64 handler, const anyID* clientIDArray, const char*) {
    return muteClients("requestUnmuteClients", handler, clientIDArray, false);
}

unsigned int ts3client_getClientVariableAsInt(uint64 handler, anyID clientID, unsigned long flag, int* result) {
    PVSDK_ENTER("getClientVariableAsInt");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, true);
    std::lock_guard<std::mutex> lock(c->mutex);
    auto it = c->clients.find(clientID);
    if (it == c->clients.end())
        return PVSDK_ERR_INVALID_CLIENT;
    // The mute state comes from the local muted set. Talking always reads as 0.
    if (flag == PVSDK_CLIENT_IS_MUTED) {
        *result = c->muted.count(clientID) ? 1 : 0;
    } else if (flag == PVSDK_CLIENT_FLAG_TALKING) {
        *result = 0;
    } else if (isOwnSwitch(flag)) {
        // For the client itself, the local switch values are returned. Other clients' values come
        // from the variables the server reported for them.
        if (clientID == c->clientId) {
            auto own = c->ownVariables.find(static_cast<uint32_t>(flag));
            *result = own == c->ownVariables.end() ? 0 : own->second;
        } else {
            auto var = it->second.vars.ints.find(static_cast<uint32_t>(flag));
            *result = var == it->second.vars.ints.end() ? 0 : static_cast<int>(var->second);
        }
    } else {
        return PVSDK_ERR_INVALID_VARIABLE;
    }
    return PVSDK_OK;
}

unsigned int ts3client_getClientSelfVariableAsInt(uint64 handler, unsigned long flag, int* result) {
    PVSDK_ENTER("getClientSelfVariableAsInt");
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    // Does not need a finished log-in, so the switches can be read before connecting.
    PVSDK_CONNECTION(handler, false);
    if (flag == PVSDK_CLIENT_FLAG_TALKING) {
        *result = 0;
        return PVSDK_OK;
    }
    if (!isOwnSwitch(flag))
        return PVSDK_ERR_INVALID_VARIABLE;
    std::lock_guard<std::mutex> lock(c->mutex);
    auto it = c->ownVariables.find(static_cast<uint32_t>(flag));
    *result = it == c->ownVariables.end() ? 0 : it->second;
    return PVSDK_OK;
}

unsigned int ts3client_setClientSelfVariableAsInt(uint64 handler, unsigned long flag, int value) {
    PVSDK_ENTER("setClientSelfVariableAsInt");
    PVSDK_CONNECTION(handler, false);
    // Talking and muted are known flags but cannot be set. Other non-switch flags are unknown.
    if (!isOwnSwitch(flag))
        return flag == PVSDK_CLIENT_FLAG_TALKING || flag == PVSDK_CLIENT_IS_MUTED ? PVSDK_ERR_READ_ONLY
                                                                                  : PVSDK_ERR_INVALID_VARIABLE;
    if (value != 0 && value != 1)
        return PVSDK_ERR_INVALID_VALUE;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        // Only 0 and 1 reach this store.
        c->ownVariables[static_cast<uint32_t>(flag)] = value;  // acts at once; the flush only publishes
    }
    // The change is pushed to the sound session at once, after the lock is released.
    refreshSound(*c);
    return PVSDK_OK;
}

unsigned int ts3client_flushClientSelfUpdates(uint64 handler) {
    PVSDK_ENTER("flushClientSelfUpdates");
    PVSDK_CONNECTION(handler, true);
    SelfUpdate update;
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        // Takes a snapshot of every switch under the lock and sends it without the lock.
        for (const auto& [flag, value] : c->ownVariables)
            update.vars.ints[flag] = value;
    }
    const unsigned code = c->send(update);
    // Values are recorded as published only when the send succeeds. A switch changed between the
    // snapshot and this point stays unpublished at its new value.
    if (code == PVSDK_OK) {
        std::lock_guard<std::mutex> lock(c->mutex);
        for (const auto& [flag, value] : update.vars.ints)
            c->publishedVariables[flag] = static_cast<int>(value);
    }
    return code;
}

#ifdef PVSDK_TEST_HOOKS
// Reports both the local and the last published value of a switch. Each reads as 0 when absent.
unsigned int pvsdk_test_ownVariable(uint64 handler, unsigned long flag, int* current, int* published) {
    if (!current || !published)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, false);
    std::lock_guard<std::mutex> lock(c->mutex);
    auto now = c->ownVariables.find(static_cast<uint32_t>(flag));
    auto sent = c->publishedVariables.find(static_cast<uint32_t>(flag));
    *current = now == c->ownVariables.end() ? 0 : now->second;
    *published = sent == c->publishedVariables.end() ? 0 : sent->second;
    return PVSDK_OK;
}
#endif

// Sound devices.

unsigned int ts3client_getPlaybackModeList(char*** result) { return modeList("getPlaybackModeList", result); }
unsigned int ts3client_getCaptureModeList(char*** result) { return modeList("getCaptureModeList", result); }
unsigned int ts3client_getDefaultPlayBackMode(char** result) { return defaultMode("getDefaultPlayBackMode", result); }
unsigned int ts3client_getDefaultCaptureMode(char** result) { return defaultMode("getDefaultCaptureMode", result); }
unsigned int ts3client_getPlaybackDeviceList(const char* mode, char**** result) {
    return deviceList("getPlaybackDeviceList", mode, Direction::Playback, result);
}
unsigned int ts3client_getCaptureDeviceList(const char* mode, char**** result) {
    return deviceList("getCaptureDeviceList", mode, Direction::Capture, result);
}
unsigned int ts3client_getDefaultPlaybackDevice(const char* mode, char*** result) {
    return defaultDeviceOf("getDefaultPlaybackDevice", mode, Direction::Playback, result);
}
unsigned int ts3client_getDefaultCaptureDevice(const char* mode, char*** result) {
    return defaultDeviceOf("getDefaultCaptureDevice", mode, Direction::Capture, result);
}
unsigned int ts3client_openPlaybackDevice(uint64 handler, const char* mode, const char* id) {
    return openDevice("openPlaybackDevice", handler, mode, id, Direction::Playback);
}
unsigned int ts3client_openCaptureDevice(uint64 handler, const char* mode, const char* id) {
    return openDevice("openCaptureDevice", handler, mode, id, Direction::Capture);
}
unsigned int ts3client_getCurrentPlaybackDeviceName(uint64 handler, char** result, int* isDefault) {
    return current("getCurrentPlaybackDeviceName", handler, Direction::Playback, result, isDefault, false);
}
unsigned int ts3client_getCurrentCaptureDeviceName(uint64 handler, char** result, int* isDefault) {
    return current("getCurrentCaptureDeviceName", handler, Direction::Capture, result, isDefault, false);
}
unsigned int ts3client_getCurrentPlayBackMode(uint64 handler, char** result) {
    return current("getCurrentPlayBackMode", handler, Direction::Playback, result, nullptr, true);
}
unsigned int ts3client_getCurrentCaptureMode(uint64 handler, char** result) {
    return current("getCurrentCaptureMode", handler, Direction::Capture, result, nullptr, true);
}
unsigned int ts3client_initiateGracefulPlaybackShutdown(uint64 handler) {
    PVSDK_ENTER("initiateGracefulPlaybackShutdown");
    PVSDK_CONNECTION(handler, false);
    // Each of these fails with no device open when the session reports nothing to act on.
    return c->sound.beginPlaybackShutdown() ? PVSDK_OK : PVSDK_ERR_NO_DEVICE_OPEN;
}
unsigned int ts3client_closePlaybackDevice(uint64 handler) {
    PVSDK_ENTER("closePlaybackDevice");
    PVSDK_CONNECTION(handler, false);
    return c->sound.closePlayback() ? PVSDK_OK : PVSDK_ERR_NO_DEVICE_OPEN;
}
unsigned int ts3client_closeCaptureDevice(uint64 handler) {
    PVSDK_ENTER("closeCaptureDevice");
    PVSDK_CONNECTION(handler, false);
    return c->sound.closeCapture() ? PVSDK_OK : PVSDK_ERR_NO_DEVICE_OPEN;
}
unsigned int ts3client_activateCaptureDevice(uint64 handler) {
    PVSDK_ENTER("activateCaptureDevice");
    PVSDK_CONNECTION(handler, false);
    // Settings are pushed before capture starts, so the first captured audio uses the current gain
    // and gate.
    refreshSound(*c);
    return c->sound.activateCapture() ? PVSDK_OK : PVSDK_ERR_NO_DEVICE_OPEN;
}

#ifdef PVSDK_TEST_HOOKS
// Sets a flag shared by every sound session, not one per handler.
void pvsdk_test_holdShutdownReport(int hold) { SoundSession::holdShutdownReports = hold != 0; }

unsigned int pvsdk_test_changeNullDevice(int playOrCap, const char* id, const char* name) {
    // 0 selects playback and 1 selects capture. Any other value, or a null id, is refused. A null
    // name becomes an empty one.
    if (!id || (playOrCap != 0 && playOrCap != 1))
        return PVSDK_ERR_INVALID_PARAMETER;
    return changeNullDevice(playOrCap == 0 ? Direction::Playback : Direction::Capture, id, nonNull(name))
               ? PVSDK_OK
               : PVSDK_ERR_INVALID_VALUE;
}

unsigned int pvsdk_test_appendNullDevice(int playOrCap, const char* id, const char* name) {
    if (!id || !name || (playOrCap != 0 && playOrCap != 1))
        return PVSDK_ERR_INVALID_PARAMETER;
    appendNullDevice(playOrCap == 0 ? Direction::Playback : Direction::Capture, id, name);
    return PVSDK_OK;
}

unsigned int pvsdk_test_feedCapture(uint64 handler, const short* samples, unsigned int count) {
    // A null sample pointer is allowed only together with a count of 0.
    if (!samples && count)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, false);
    c->sound.feedCapture(samples, count);
    return PVSDK_OK;
}

unsigned int pvsdk_test_soundState(uint64 handler, char** result) {
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    PVSDK_CONNECTION(handler, false);
    return giveText(c->sound.describe(), result);
}
#endif

// Preprocessor and playback settings.

unsigned int ts3client_setPreProcessorConfigValue(uint64 handler, const char* ident, const char* value) {
    return setSetting("setPreProcessorConfigValue", kPreProcessor, handler, ident, value);
}

unsigned int ts3client_getPreProcessorConfigValue(uint64 handler, const char* ident, char** result) {
    // A null result is refused before the entry hook runs, since getSetting is never reached.
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    std::string value;
    if (const unsigned code = getSetting("getPreProcessorConfigValue", kPreProcessor, handler, ident, value))
        return code;
    return giveText(value, result);
}

unsigned int ts3client_setPlaybackConfigValue(uint64 handler, const char* ident, const char* value) {
    return setSetting("setPlaybackConfigValue", kPlayback, handler, ident, value);
}

unsigned int ts3client_getPlaybackConfigValueAsFloat(uint64 handler, const char* ident, float* result) {
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    std::string value;
    if (const unsigned code = getSetting("getPlaybackConfigValueAsFloat", kPlayback, handler, ident, value))
        return code;
    *result = std::strtof(value.c_str(), nullptr);
    return PVSDK_OK;
}

} // extern "C"
