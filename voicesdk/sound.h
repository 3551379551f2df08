#pragma once

// Sound modes and devices, and the per-handler sound clock that drives capture and playback.
//
// Mode "null" belongs to the library and is always offered (unless PVSDK_SOUND_MODES leaves it
// out); the backend adds "pulse" while a PulseAudio server answers. Null devices never touch
// hardware: capture makes silence or the test tone, playback mixes and drops, each on a steady
// 10 ms clock, so tests are deterministic. Pulse devices run on the same clock, which takes what
// the source recorded and gives the sink what it asks for, so neither side drifts.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct PvsdkSoundStream;

namespace pvsdk {

class Connection;
class VoiceEncoder;
class VoiceDecoder;

struct SoundDevice {
    std::string name;
    std::string id;
    bool isDefault = false;
};

enum class Direction { Playback = 0, Capture = 1 };

// Whether PVSDK_SOUND_MODES (a comma-separated list) lets the mode be offered.
bool modeAllowed(const std::string& mode);
// The modes offered now, in order, "pulse" first when it is offered.
std::vector<std::string> soundModes();
// "" means the default mode; false when the mode is not offered.
bool resolveMode(const char* mode, std::string& resolved);
std::vector<SoundDevice> soundDevices(const std::string& mode, Direction direction);
// The mode's default device; false when it has none.
bool defaultDevice(const std::string& mode, Direction direction, SoundDevice& device);
// Back to the built-in null devices (library start).
void resetNullDevices();
#ifdef PVSDK_TEST_HOOKS
// Adds (or, with an empty name, removes) a null device; false when nothing changed.
bool changeNullDevice(Direction direction, const std::string& id, const std::string& name);
// Appends a null device as given, even with an empty or repeated id (tests of the callers' lists).
void appendNullDevice(Direction direction, const std::string& id, const std::string& name);
#endif
// Loads the sound backend below the resources folder and, when allowed, connects it; a line for
// the log. Unloading stops it; no handler may have a device open by then.
std::string loadSoundBackend(const std::string& resourcesFolder);
void unloadSoundBackend();

// What the sound clock reads of its handler each block.
struct SoundSettings {
    double captureGain = 1.0;     // agc_level / 30000
    double gateDbfs = -60.0;      // voiceactivation_level - 40
    double playbackGain = 1.0;    // volume_modifier in dB
    bool inputDeactivated = false;
    bool outputMuted = false;
};

class SoundSession {
public:
    // The owner sends the voice packets and tells the channel's codec.
    SoundSession(uint64_t handler, Connection* owner);
    ~SoundSession();
    SoundSession(const SoundSession&) = delete;
    SoundSession& operator=(const SoundSession&) = delete;

    // Each opens (or replaces) the direction's device and starts the clock when needed; false
    // when the device could not be opened, which leaves the direction closed.
    bool openPlayback(const std::string& mode, const std::string& id);
    bool openCapture(const std::string& mode, const std::string& id);
    // The open device of a direction; false when none is open.
    bool current(Direction direction, std::string& mode, std::string& id) const;
    bool closePlayback();
    bool closeCapture();
    bool activateCapture();
    bool beginPlaybackShutdown();  // false when no playback device is open
    // Joins the clock's thread; nothing is called afterwards.
    void stop();

#ifdef PVSDK_TEST_HOOKS
    // Samples the capture takes before its device's own sound.
    void feedCapture(const int16_t* samples, size_t count);
#endif
    // A voice packet of another client, as the server relayed it.
    void receive(uint16_t from, const std::string& packet);
    // A client left: its decoder and queued sound go.
    void forget(uint16_t client);
    // Settings, refreshed by the exported setters; the clock reads them under its lock.
    void setSettings(const SoundSettings& settings);
    void setOwnClient(uint16_t id);
#ifdef PVSDK_TEST_HOOKS
    std::string describe() const;

    // While set, a finished graceful shutdown is not reported.
    static std::atomic<bool> holdShutdownReports;
#else
    static constexpr bool holdShutdownReports = false;
#endif

private:
    using Stream = std::shared_ptr<PvsdkSoundStream>;
    void run();
    // The blocks captured since the last tick, one after another.
    std::vector<int16_t> takeCapture();
    void captureBlock(int16_t* block, std::chrono::steady_clock::time_point now);
    void playbackTick();
    // Mixes one block; `shutdownDone` when a graceful shutdown has nothing left to play.
    void mixBlock(int16_t* mix, SoundSettings& settings, bool& shutdownDone);
    void reportShutdown();
    void sendFrame(const int16_t* frame);  // on the clock's thread only
    void talkTimeouts(std::chrono::steady_clock::time_point now);
    void ensureThread();  // caller holds mutex_

    const uint64_t handler_;
    Connection* const owner_;
    std::unique_ptr<VoiceEncoder> encoder_;  // the clock's thread only
    uint16_t sequence_ = 0;
    std::atomic<uint64_t> dropped_{0};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool stopping_ = false;
    std::string playbackMode_, playbackId_, captureMode_, captureId_;
    bool playbackOpen_ = false;
    bool captureOpen_ = false;
    bool captureActive_ = false;
    bool shutdownPending_ = false;
    bool draining_ = false;  // pulse: the sink plays out what it holds
    Stream playbackStream_, captureStream_;  // pulse devices
    std::deque<int16_t> recorded_;           // pulse capture not handed on yet
    size_t largestBurst_ = 0;                // samples, the most a source handed over at once
    uint64_t toneIndex_ = 0;
#ifdef PVSDK_TEST_HOOKS
    std::deque<int16_t> fed_;
#endif
    SoundSettings settings_;
    uint16_t ownClient_ = 0;
    // Capture blocks that passed the gate, waiting for their 20 ms frame.
    std::vector<int16_t> frame_;
    bool talking_ = false;
    std::chrono::steady_clock::time_point lastSent_;
    uint64_t framesSent_ = 0;
    // Received voice, per remote client.
    struct Remote {
        std::unique_ptr<VoiceDecoder> decoder;
        std::deque<int16_t> queue;
        bool playing = false;  // filled up to the jitter margin once
        size_t margin = 0;     // samples queued before playing starts, set when the client is first heard
        std::optional<std::chrono::steady_clock::time_point> ranDry;  // when its sound last ran out
        bool talking = false;
        std::chrono::steady_clock::time_point lastHeard;
    };
    std::map<uint16_t, Remote> remotes_;
};

} // namespace pvsdk
