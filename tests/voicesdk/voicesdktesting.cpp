/*
 * Records the library's callbacks for tests. recordingCallbacks fills the callback table with
 * lambdas that turn their arguments into strings and append a VoiceEvent to the VoiceRecorder
 * singleton; the two voice-data callbacks instead copy sample blocks into the VoiceTaps singleton,
 * keyed by handler and direction. Each singleton guards its data with a mutex and notifies a
 * condition variable after every add, so tests block in waitFor or waitForBlocks with a timeout
 * instead of sleeping. VoiceLibraryTest initialises the library with this table in SetUp and
 * destroys it in TearDown. Its helpers connect handlers, look up channels and release
 * library-allocated text through ts3client_freeMemory.
 */
#include "tests/voicesdk/voicesdktesting.h"

#include <cstdio>
#include <cstdlib>

// Slot, then the arguments joined by commas; for example, slot 3 with arguments "1" and "0" gives
// "3:1,0".
std::string VoiceEvent::text() const {
    std::string s = std::to_string(slot) + ":";
    for (size_t i = 0; i < args.size(); ++i)
        s += (i ? "," : "") + args[i];
    return s;
}

VoiceRecorder& VoiceRecorder::instance() {
    static VoiceRecorder recorder;
    return recorder;
}

void VoiceRecorder::add(VoiceEvent event) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(std::move(event));
    }
    // Notified after the lock is released, so woken waiters do not block at once on a mutex that
    // is still held.
    added_.notify_all();
}

std::vector<VoiceEvent> VoiceRecorder::events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so callers can iterate it without holding the lock while callbacks keep
    // adding.
    return events_;
}

std::vector<VoiceEvent> VoiceRecorder::events(int slot, uint64 handler) const {
    std::vector<VoiceEvent> out;
    for (const VoiceEvent& e : events())
        if (e.slot == slot && e.handler == handler)
            out.push_back(e);
    return out;
}

// The predicate scans every event recorded so far, including those from before the call, so an
// event that has already arrived satisfies it at once. It returns false on timeout. `match` runs
// with the mutex held, so it must not call events() or count() on this recorder.
bool VoiceRecorder::waitFor(const std::function<bool(const VoiceEvent&)>& match, int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    return added_.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        for (const VoiceEvent& e : events_)
            if (match(e))
                return true;
        return false;
    });
}

// A prefix match: an event with arguments {"4","0"} matches {"4"}, and an empty prefix matches any
// event of that slot and handler.
bool VoiceRecorder::waitFor(int slot, uint64 handler, const std::vector<std::string>& argsPrefix, int ms) {
    return waitFor(
        [&](const VoiceEvent& e) {
            if (e.slot != slot || e.handler != handler || e.args.size() < argsPrefix.size())
                return false;
            for (size_t i = 0; i < argsPrefix.size(); ++i)
                if (e.args[i] != argsPrefix[i])
                    return false;
            return true;
        },
        ms);
}

void VoiceRecorder::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.clear();
}

size_t VoiceRecorder::count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_.size();
}

namespace {

// A null string becomes "(null)", so the event can still be stored.
std::string arg(const char* text) { return text ? text : "(null)"; }
// Numbers go through to_string. For a const char* argument, both overloads match exactly and the
// non-template one above is preferred.
template <class T> std::string arg(T value) { return std::to_string(value); }

template <class... A> void record(int slot, uint64 handler, A... args) {
    VoiceEvent e;
    e.slot = slot;
    e.handler = handler;
    e.args = {arg(args)...};
    // The calling thread is kept, so tests can tell which thread delivered an event.
    e.thread = std::this_thread::get_id();
    VoiceRecorder::instance().add(std::move(e));
}

} // namespace

PvsdkCallbacks recordingCallbacks() {
    // Value-initialised, so any slot not filled below stays null.
    PvsdkCallbacks cb{};
    cb.onConnectStatusChangeEvent = [](uint64 h, int s, unsigned e) { record(kStatus, h, s, e); };
    cb.onNewChannelEvent = [](uint64 h, uint64 c, uint64 p) { record(kNewChannel, h, c, p); };
    cb.onNewChannelCreatedEvent = [](uint64 h, uint64 c, uint64 p, anyID i, const char* n, const char* u) {
        record(kChannelCreated, h, c, p, i, n, u);
    };
    cb.onDelChannelEvent = [](uint64 h, uint64 c, anyID i, const char* n, const char* u) {
        record(kChannelDeleted, h, c, i, n, u);
    };
    cb.onUpdateChannelEvent = [](uint64 h, uint64 c) { record(kChannelUpdated, h, c); };
    cb.onUpdateChannelEditedEvent = [](uint64 h, uint64 c, anyID i, const char* n, const char* u) {
        record(kChannelEdited, h, c, i, n, u);
    };
    cb.onUpdateClientEvent = [](uint64 h, anyID c) { record(kClientUpdated, h, c); };
    cb.onClientMoveEvent = [](uint64 h, anyID c, uint64 o, uint64 n, int v, const char* m) {
        record(kClientMove, h, c, o, n, v, m);
    };
    cb.onClientMoveTimeoutEvent = [](uint64 h, anyID c, uint64 o, uint64 n, int v, const char* m) {
        record(kClientTimeout, h, c, o, n, v, m);
    };
    cb.onClientMoveMovedEvent = [](uint64 h, anyID c, uint64 o, uint64 n, int v, anyID i, const char* name,
                                   const char* u, const char* m) { record(kClientMoved, h, c, o, n, v, i, name, u, m); };
    cb.onClientKickFromChannelEvent = [](uint64 h, anyID c, uint64 o, uint64 n, int v, anyID i, const char* name,
                                         const char* u, const char* m) {
        record(kKickChannel, h, c, o, n, v, i, name, u, m);
    };
    cb.onClientKickFromServerEvent = [](uint64 h, anyID c, uint64 o, uint64 n, int v, anyID i, const char* name,
                                        const char* u, const char* m) {
        record(kKickServer, h, c, o, n, v, i, name, u, m);
    };
    cb.onServerErrorEvent = [](uint64 h, const char* m, unsigned e, const char* r, const char* x) {
        // The error code is stored before the message, unlike the callback's parameter order.
        record(kServerError, h, e, m, r, x);
    };
    cb.onServerStopEvent = [](uint64 h, const char* m) { record(kServerStop, h, m); };
    cb.onTalkStatusChangeEvent = [](uint64 h, int s, int w, anyID c) { record(kTalkStatus, h, s, w, c); };
    cb.onPlaybackShutdownCompleteEvent = [](uint64 h) { record(kPlaybackShutdown, h); };
    // Device-list changes and log lines carry no handler, so they are recorded under handler 0.
    cb.onSoundDeviceListChangedEvent = [](const char* m, int p) { record(kDeviceListChanged, 0, m, p); };
    // The playback mix and the captured voice are only copied into the taps, never edited.
    cb.onEditMixedPlaybackVoiceDataEvent = [](uint64 h, short* s, int n, int c, const unsigned int*, unsigned int*) {
        VoiceTaps::instance().add(h, true, s, n, c);
    };
    cb.onEditCapturedVoiceDataEvent = [](uint64 h, short* s, int n, int c, int*) {
        VoiceTaps::instance().add(h, false, s, n, c);
    };
    cb.onUserLoggingMessageEvent = [](const char* m, int level, const char* channel, uint64 id, const char* time,
                                      const char* complete) { record(kLogLine, 0, m, level, channel, id, time, complete); };
    return cb;
}

VoiceTaps& VoiceTaps::instance() {
    static VoiceTaps taps;
    return taps;
}

void VoiceTaps::add(uint64 handler, bool playback, const short* samples, int sampleCount, int channels) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Store& store = stores_[{handler, playback}];
        // Stores sampleCount × channels interleaved values; `channels` is overwritten by each
        // block, so it reflects the last one.
        store.samples.insert(store.samples.end(), samples, samples + sampleCount * channels);
        ++store.blocks;
        store.channels = channels;
    }
    added_.notify_all();
}

std::vector<short> VoiceTaps::samples(uint64 handler, bool playback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = stores_.find({handler, playback});
    return it == stores_.end() ? std::vector<short>() : it->second.samples;
}

size_t VoiceTaps::blocks(uint64 handler, bool playback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = stores_.find({handler, playback});
    return it == stores_.end() ? 0 : it->second.blocks;
}

VoiceTaps::Count VoiceTaps::count(uint64 handler, bool playback) const {
    std::lock_guard<std::mutex> guard(mutex_);
    const auto it = stores_.find({handler, playback});
    // Size and block count are read under one lock, so they describe the same moment.
    return it == stores_.end() ? Count{} : Count{it->second.samples.size(), it->second.blocks};
}

int VoiceTaps::channels(uint64 handler, bool playback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = stores_.find({handler, playback});
    return it == stores_.end() ? 0 : it->second.channels;
}

bool VoiceTaps::waitForBlocks(uint64 handler, bool playback, size_t count, int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The target is counted from the blocks present when the call starts, so this waits for
    // `count` more blocks rather than a total. operator[] creates an empty store when none exists
    // yet, so waiting before the first block starts from 0.
    const size_t target = stores_[{handler, playback}].blocks + count;
    return added_.wait_for(lock, std::chrono::milliseconds(ms),
                           [&] { return stores_[{handler, playback}].blocks >= target; });
}

void VoiceTaps::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    stores_.clear();
}

// Reads the library's sound-state text, finds `key` and parses the digits that follow it; for
// example, "dropped=3" with key "dropped=" gives 3. Returns ~0 when the call fails or the key is
// absent.
uint64_t soundStateNumber(uint64 handler, const std::string& key) {
    char* text = nullptr;
    if (pvsdk_test_soundState(handler, &text) != PVSDK_OK)
        return ~0ull;
    const std::string s = text;
    ts3client_freeMemory(text);
    const size_t at = s.find(key);
    return at == std::string::npos ? ~0ull : std::stoull(s.substr(at + key.size()));
}

// The list ends at a null pointer; each string is freed through takeText, then the list itself.
std::vector<std::string> takeTexts(char** list) {
    std::vector<std::string> out;
    for (char** p = list; p && *p; ++p)
        out.push_back(VoiceLibraryTest::takeText(*p));
    ts3client_freeMemory(list);
    return out;
}

std::vector<std::string> deviceList(bool playback, const char* mode) {
    char*** list = nullptr;
    const unsigned code =
        playback ? ts3client_getPlaybackDeviceList(mode, &list) : ts3client_getCaptureDeviceList(mode, &list);
    EXPECT_EQ(code, 0u) << errorText(code);
    std::vector<std::string> out;
    // Each entry is a null-terminated list of at least two strings, joined as "first=second"; both
    // strings, the entry and then the outer list are freed.
    for (char*** p = list; p && *p; ++p) {
        out.push_back(VoiceLibraryTest::takeText((*p)[0]) + "=" + VoiceLibraryTest::takeText((*p)[1]));
        ts3client_freeMemory(*p);
    }
    ts3client_freeMemory(list);
    return out;
}

std::string errorText(unsigned code) {
    char* text = nullptr;
    // Returns "?" when the library has no message for the code.
    if (ts3client_getErrorMessage(code, &text) != PVSDK_OK)
        return "?";
    std::string s = text;
    ts3client_freeMemory(text);
    return s;
}

// The recorder, the taps and the recorded test calls are cleared before init, so nothing from an
// earlier test leaks in. `initialised` is set only when the init assertion passes, because ASSERT
// returns early.
void VoiceLibraryTest::SetUp() {
    recorder.clear();
    VoiceTaps::instance().clear();
    pvsdk_test_clearCalls();
    const PvsdkCallbacks callbacks = recordingCallbacks();
    ASSERT_EQ(ts3client_initClientLib(&callbacks, nullptr, PVSDK_LOG_CONSOLE | PVSDK_LOG_USERLOGGING, "log",
                                      PVSDK_RESOURCES),
              0u);
    initialised = true;
}

void VoiceLibraryTest::TearDown() {
    // Dumps the events before destroying the library, and destroys it only if SetUp initialised
    // it.
    dumpEventsOnFailure();
    if (initialised) {
        EXPECT_EQ(ts3client_destroyClientLib(), 0u);
    }
}

std::string VoiceLibraryTest::takeText(char* text) {
    // A null pointer gives an empty string, and is still passed to freeMemory.
    std::string s = text ? text : "";
    ts3client_freeMemory(text);
    return s;
}

std::string VoiceLibraryTest::identity() {
    char* text = nullptr;
    EXPECT_EQ(ts3client_createIdentity(&text), 0u);
    return take(text);
}

// Returns 0 when the start fails or status "4" does not arrive within waitFor's default timeout.
uint64 VoiceLibraryTest::connect(LoopbackVoiceServer& server, const std::string& nickname,
                                 const std::string& password) {
    uint64 handler = 0;
    EXPECT_EQ(ts3client_spawnNewServerConnectionHandler(0, &handler), 0u);
    const unsigned code = ts3client_startConnection(handler, identity().c_str(), "127.0.0.1", server.port(),
                                                    nickname.c_str(), nullptr, "", password.c_str());
    EXPECT_EQ(code, 0u);
    if (code || !recorder.waitFor(kStatus, handler, {"4"})) {
        ADD_FAILURE() << "no connection for " << nickname;
        return 0;
    }
    return handler;
}

uint64 VoiceLibraryTest::channelOf(uint64 handler, const std::string& name) {
    std::string copy = name;
    std::string end;
    // The name array handed to the library ends with an empty string and then a null pointer; the
    // result is 0 when the lookup fails.
    char* path[] = {copy.data(), end.data(), nullptr};
    uint64 id = 0;
    return ts3client_getChannelIDFromChannelNames(handler, path, &id) == 0 ? id : 0;
}

anyID VoiceLibraryTest::ownId(uint64 handler) {
    anyID id = 0;
    EXPECT_EQ(ts3client_getClientID(handler, &id), 0u);
    return id;
}

unsigned VoiceLibraryTest::createChannel(uint64 handler, const std::string& name, const std::string& password,
                                         int maxClients) {
    // All five setters run, because every array element is evaluated. The first nonzero code is
    // returned, and the creation is flushed only when every step returned 0.
    const unsigned steps[] = {
        ts3client_setChannelVariableAsString(handler, 0, PVSDK_CHANNEL_NAME, name.c_str()),
        ts3client_setChannelVariableAsString(handler, 0, PVSDK_CHANNEL_PASSWORD, password.c_str()),
        ts3client_setChannelVariableAsInt(handler, 0, PVSDK_CHANNEL_CODEC, 2),
        ts3client_setChannelVariableAsInt(handler, 0, PVSDK_CHANNEL_CODEC_QUALITY, 7),
        ts3client_setChannelVariableAsInt(handler, 0, PVSDK_CHANNEL_MAXCLIENTS, maxClients),
    };
    for (unsigned code : steps)
        if (code)
            return code;
    return ts3client_flushChannelCreation(handler, 0);
}

void VoiceLibraryTest::dumpEventsOnFailure() const {
    if (!HasFailure())
        return;
    // Log lines are skipped, which keeps the failure dump to the callback events.
    for (const VoiceEvent& e : recorder.events())
        if (e.slot != kLogLine)
            std::fprintf(stderr, "  event h=%llu %s\n", e.handler, e.text().c_str());
}
