#pragma once

// A recording callback table for the voice library's tests, and a fixture that initialises the
// library around each test and connects handlers to a loopback voice server.

#include "tests/support/voiceserver.h"
#include "voicesdk/pvsdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What every call of the voice library answers when it succeeds.
constexpr unsigned kOk = PVSDK_OK;

// One callback as it arrived: its slot in the table, the handler, the other arguments as texts
// (a null text as "(null)"), and the thread it came on.
struct VoiceEvent {
    int slot = -1;
    uint64 handler = 0;
    std::vector<std::string> args;
    std::thread::id thread;
    std::string text() const;  // "slot:arg,arg,..." for messages
};

// Slots of the callbacks the tests look at.
enum VoiceSlot {
    kStatus = 0,
    kNewChannel = 2,
    kChannelCreated = 3,
    kChannelDeleted = 4,
    kChannelUpdated = 6,
    kChannelEdited = 7,
    kClientUpdated = 8,
    kClientMove = 9,
    kClientTimeout = 11,
    kClientMoved = 12,
    kKickChannel = 13,
    kKickServer = 14,
    kServerError = 19,
    kServerStop = 20,
    kTalkStatus = 22,
    kPlaybackShutdown = 32,
    kDeviceListChanged = 33,
    kLogLine = 40,
};

class VoiceRecorder {
public:
    static VoiceRecorder& instance();
    void add(VoiceEvent event);
    std::vector<VoiceEvent> events() const;
    std::vector<VoiceEvent> events(int slot, uint64 handler) const;
    // Waits until some event matches; false after the time-out.
    bool waitFor(const std::function<bool(const VoiceEvent&)>& match, int ms = 5000);
    bool waitFor(int slot, uint64 handler, const std::vector<std::string>& argsPrefix, int ms = 5000);
    void clear();
    size_t count() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable added_;
    std::vector<VoiceEvent> events_;
};

// The voice taps (slots 36 and 37) arrive a hundred times a second, so they go into a store of
// their own: every sample, per handler and direction.
class VoiceTaps {
public:
    static VoiceTaps& instance();
    void add(uint64 handler, bool playback, const short* samples, int sampleCount, int channels);
    std::vector<short> samples(uint64 handler, bool playback) const;
    size_t blocks(uint64 handler, bool playback) const;
    // Samples and blocks read together, for a tap its thread still adds to.
    struct Count {
        size_t samples = 0;
        size_t blocks = 0;
    };
    Count count(uint64 handler, bool playback) const;
    int channels(uint64 handler, bool playback) const;  // of the last block, 0 before any
    // Waits until `count` blocks more than now have come; false after the time-out.
    bool waitForBlocks(uint64 handler, bool playback, size_t count, int ms = 5000);
    void clear();

private:
    struct Store {
        std::vector<short> samples;
        size_t blocks = 0;
        int channels = 0;
    };
    mutable std::mutex mutex_;
    std::condition_variable added_;
    std::map<std::pair<uint64, bool>, Store> stores_;
};

// Every slot of the table records into VoiceRecorder, the taps into VoiceTaps.
PvsdkCallbacks recordingCallbacks();

class VoiceLibraryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A handler connected to `server` (status 4 reached), or 0 after a failure.
    uint64 connect(LoopbackVoiceServer& server, const std::string& nickname, const std::string& password = "");
    static std::string identity();
    static std::string take(char* text) { return takeText(text); }

public:
    static std::string takeText(char* text);  // copies and frees a library text

protected:
    static uint64 channelOf(uint64 handler, const std::string& name);
    static anyID ownId(uint64 handler);
    // Creates a channel through the variable sets and the flush; answers the flush's code.
    static unsigned createChannel(uint64 handler, const std::string& name, const std::string& password = "",
                                  int maxClients = 0);

    // Lists what arrived, so a failed wait shows what came instead.
    void dumpEventsOnFailure() const;

    VoiceRecorder& recorder = VoiceRecorder::instance();
    bool initialised = false;
};

std::string errorText(unsigned code);
// The texts of a library list, freed; "name=id" per device of a direction, in the library's order.
std::vector<std::string> takeTexts(char** list);
std::vector<std::string> deviceList(bool playback, const char* mode);
// A number from the handler's sound state line ("frames=", "dropped=").
uint64_t soundStateNumber(uint64 handler, const std::string& key);
