#include "voicesdk/sound.h"

#include "voicesdk/connection.h"
#include "voicesdk/library.h"
#include "voicesdk/soundbackend.h"
#include "voicesdk/voicepacket.h"
#include "voicesdk/testtone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <sstream>

namespace pvsdk {

namespace {

const char* const kNullMode = "null";
const char* const kPulseMode = "pulse";
// How long the library's start waits for a sound server to answer.
constexpr int kBackendStartMs = 2000;

struct Backend {
    void* handle = nullptr;
    const PvsdkSoundBackend* api = nullptr;
    // Set by a later start too, while sound threads read it.
    std::atomic<bool> started{false};
    std::mutex starting;  // one start at a time
};

// Loaded and unloaded only while no library thread runs, so the threads read its handle and api
// without a lock.
Backend backendState;

const PvsdkSoundBackend* startedBackend() { return backendState.started ? backendState.api : nullptr; }

void devicesChanged(int direction);

// Starts the backend unless it runs: a sound server that did not answer in time when the library
// started (a busy machine, a server started later) is asked again whenever the modes are asked
// for, instead of leaving "pulse" out for the library's whole life. A server that is not there
// refuses at once; only one that accepts and stays silent costs the wait.
bool startBackend() {
    Backend& b = backendState;
    if (b.started)
        return true;
    if (!b.api || !modeAllowed(kPulseMode))
        return false;
    std::lock_guard<std::mutex> lock(b.starting);
    if (!b.started && b.api->start(kBackendStartMs, devicesChanged) == 0)
        b.started = true;
    return b.started;
}

void devicesChanged(int direction) {
    emit([direction](const PvsdkCallbacks& cb) {
        if (cb.onSoundDeviceListChangedEvent)
            cb.onSoundDeviceListChangedEvent(kPulseMode, direction);
    });
}

struct NullDevices {
    std::mutex mutex;
    std::vector<SoundDevice> playback;
    std::vector<SoundDevice> capture;
};

NullDevices& nullDevices() {
    static NullDevices devices;
    return devices;
}

std::vector<SoundDevice>& listOf(NullDevices& devices, Direction direction) {
    return direction == Direction::Playback ? devices.playback : devices.capture;
}

int16_t saturate(double v) {
    return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
}

double levelDbfs(const int16_t* samples, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    const double rms = std::sqrt(sum / static_cast<double>(count ? count : 1)) / 32768.0;
    return rms > 0 ? 20.0 * std::log10(rms) : -200.0;
}

constexpr auto kBlock = std::chrono::milliseconds(10);
constexpr auto kTalkHold = std::chrono::milliseconds(200);
// Received sound starts playing once 40 ms are queued, which covers the clocks' drift and the
// loopback's jitter; each time a client's sound runs dry and then goes on, the margin grows by
// 20 ms up to 120 ms, for networks and machines that stall longer. More than 200 ms queued means the
// sender runs ahead, and the oldest goes.
constexpr size_t kJitterMargin = 4 * kBlockSamples;
constexpr size_t kJitterMarginMax = 12 * kBlockSamples;
constexpr size_t kQueueCap = 20 * kBlockSamples;
// Three frames without a packet: the client has stopped talking, not just been delayed.
constexpr auto kPlayOutAfter = std::chrono::milliseconds(60);
// Sound that goes on while its client still counts as talking was late, not over.
constexpr auto kLateWithin = kTalkHold;

void emitTalk(uint64_t handler, int status, uint16_t client) {
    emit([handler, status, client](const PvsdkCallbacks& cb) {
        if (cb.onTalkStatusChangeEvent)
            cb.onTalkStatusChangeEvent(handler, status, 0, client);
    });
}

} // namespace

bool modeAllowed(const std::string& mode) {
    const char* allowed = std::getenv("PVSDK_SOUND_MODES");
    if (!allowed)
        return true;
    std::stringstream list(allowed);
    std::string item;
    while (std::getline(list, item, ','))
        if (item == mode)
            return true;
    return false;
}

std::vector<std::string> soundModes() {
    std::vector<std::string> modes;
    startBackend();
    if (const PvsdkSoundBackend* backend = startedBackend())
        for (unsigned i = 0, n = backend->modeCount(); i < n; ++i)
            if (const char* name = backend->modeName(i))
                modes.emplace_back(name);
    modes.emplace_back(kNullMode);
    modes.erase(std::remove_if(modes.begin(), modes.end(), [](const std::string& m) { return !modeAllowed(m); }),
                modes.end());
    return modes;
}

bool resolveMode(const char* mode, std::string& resolved) {
    const std::vector<std::string> modes = soundModes();
    if (modes.empty())
        return false;
    if (!mode || !*mode) {
        // "pulse" leads the list whenever the backend offers it, so the first mode is the default.
        resolved = modes.front();
        return true;
    }
    if (std::find(modes.begin(), modes.end(), mode) == modes.end())
        return false;
    resolved = mode;
    return true;
}

std::vector<SoundDevice> soundDevices(const std::string& mode, Direction direction) {
    if (mode == kPulseMode) {
        const PvsdkSoundBackend* backend = startedBackend();
        std::vector<SoundDevice> devices;
        auto add = [](void* context, const char* name, const char* id, int isDefault) {
            static_cast<std::vector<SoundDevice>*>(context)->push_back({name, id, isDefault != 0});
        };
        if (!backend || backend->listDevices(static_cast<int>(direction), add, &devices) != 0)
            return {};
        return devices;
    }
    if (mode != kNullMode)
        return {};
    NullDevices& devices = nullDevices();
    std::lock_guard<std::mutex> lock(devices.mutex);
    return listOf(devices, direction);
}

bool defaultDevice(const std::string& mode, Direction direction, SoundDevice& device) {
    // The server's default for pulse. The first null device is the default: "Null output", and
    // "Silence" so that nobody sends a tone without choosing it.
    const std::vector<SoundDevice> devices = soundDevices(mode, direction);
    if (devices.empty())
        return false;
    auto chosen = std::find_if(devices.begin(), devices.end(), [](const SoundDevice& d) { return d.isDefault; });
    device = chosen == devices.end() ? devices.front() : *chosen;
    return true;
}

void resetNullDevices() {
    NullDevices& devices = nullDevices();
    std::lock_guard<std::mutex> lock(devices.mutex);
    devices.playback = {{"Null output", "null_output"}};
    devices.capture = {{"Silence", "silence"}, {"Test tone", "test_tone"}};
}

#ifdef PVSDK_TEST_HOOKS
bool changeNullDevice(Direction direction, const std::string& id, const std::string& name) {
    if (id.empty())
        return false;
    {
        NullDevices& devices = nullDevices();
        std::lock_guard<std::mutex> lock(devices.mutex);
        std::vector<SoundDevice>& list = listOf(devices, direction);
        auto it = std::find_if(list.begin(), list.end(), [&](const SoundDevice& d) { return d.id == id; });
        if (name.empty()) {
            if (it == list.end())
                return false;
            list.erase(it);
        } else {
            if (it != list.end())
                return false;
            list.push_back({name, id});
        }
    }
    const int playOrCap = static_cast<int>(direction);
    emit([playOrCap](const PvsdkCallbacks& cb) {
        if (cb.onSoundDeviceListChangedEvent)
            cb.onSoundDeviceListChangedEvent(kNullMode, playOrCap);
    });
    return true;
}

void appendNullDevice(Direction direction, const std::string& id, const std::string& name) {
    NullDevices& devices = nullDevices();
    std::lock_guard<std::mutex> lock(devices.mutex);
    listOf(devices, direction).push_back({name, id});
}
#endif

std::string loadSoundBackend(const std::string& resourcesFolder) {
    std::string folder = resourcesFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string path = folder + "soundbackends/libpvsdk_sound.so";
    Backend& b = backendState;
    b.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto entry = b.handle ? reinterpret_cast<PvsdkSoundBackendEntry>(dlsym(b.handle, "pvsdk_sound_backend")) : nullptr;
    const PvsdkSoundBackend* api = entry ? entry() : nullptr;
    if (!api || api->version != PVSDK_SOUND_BACKEND_VERSION) {
        unloadSoundBackend();
        return "no sound backend in " + folder + "soundbackends";
    }
    b.api = api;
    if (!modeAllowed(kPulseMode))
        return "sound backend loaded; PVSDK_SOUND_MODES leaves pulse out";
    return startBackend() ? "sound backend loaded; a PulseAudio server answers"
                          : "sound backend loaded; no PulseAudio server answers yet";
}

void unloadSoundBackend() {
    Backend& b = backendState;
    if (b.started)
        b.api->stop();
    if (b.handle)
        dlclose(b.handle);
    b.handle = nullptr;
    b.api = nullptr;
    b.started = false;
}

#ifdef PVSDK_TEST_HOOKS
std::atomic<bool> SoundSession::holdShutdownReports{false};
#endif

SoundSession::SoundSession(uint64_t handler, Connection* owner)
    : handler_(handler), owner_(owner), encoder_(std::make_unique<VoiceEncoder>()) {}

SoundSession::~SoundSession() { stop(); }

void SoundSession::ensureThread() {
    if (!thread_.joinable() && !stopping_)
        thread_ = std::thread([this] { run(); });
}

namespace {

// A backend stream that closes itself with its last owner.
std::shared_ptr<PvsdkSoundStream> openStream(Direction direction, const std::string& id) {
    const PvsdkSoundBackend* backend = startedBackend();
    PvsdkSoundStream* stream = backend ? backend->openStream(static_cast<int>(direction), id.c_str()) : nullptr;
    if (!stream)
        return nullptr;
    return std::shared_ptr<PvsdkSoundStream>(stream, [backend](PvsdkSoundStream* s) { backend->closeStream(s); });
}

} // namespace

bool SoundSession::openPlayback(const std::string& mode, const std::string& id) {
    Stream stream;
    if (mode == kPulseMode && !(stream = openStream(Direction::Playback, id)))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    playbackMode_ = mode;
    playbackId_ = id;
    playbackOpen_ = true;
    shutdownPending_ = draining_ = false;
    stream.swap(playbackStream_);  // the replaced device closes once the clock lets it go
    ensureThread();
    return true;
}

bool SoundSession::openCapture(const std::string& mode, const std::string& id) {
    Stream stream;
    if (mode == kPulseMode && !(stream = openStream(Direction::Capture, id)))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    captureMode_ = mode;
    captureId_ = id;
    captureOpen_ = true;
    captureActive_ = false;
    toneIndex_ = 0;
    frame_.clear();
    recorded_.clear();
    largestBurst_ = 0;
    stream.swap(captureStream_);
    ensureThread();
    return true;
}

bool SoundSession::current(Direction direction, std::string& mode, std::string& id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const bool playback = direction == Direction::Playback;
    if (!(playback ? playbackOpen_ : captureOpen_))
        return false;
    mode = playback ? playbackMode_ : captureMode_;
    id = playback ? playbackId_ : captureId_;
    return true;
}

bool SoundSession::closePlayback() {
    Stream stream;
    std::lock_guard<std::mutex> lock(mutex_);
    const bool was = playbackOpen_;
    playbackOpen_ = false;
    shutdownPending_ = draining_ = false;
    stream.swap(playbackStream_);
    return was;
}

bool SoundSession::closeCapture() {
    Stream stream;
    std::lock_guard<std::mutex> lock(mutex_);
    const bool was = captureOpen_;
    captureOpen_ = false;
    captureActive_ = false;
    stream.swap(captureStream_);
    return was;
}

bool SoundSession::activateCapture() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!captureOpen_)
        return false;
    captureActive_ = true;
    return true;
}

bool SoundSession::beginPlaybackShutdown() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!playbackOpen_)
        return false;
    shutdownPending_ = true;
    return true;
}

void SoundSession::stop() {
    std::thread thread;
    Stream playback, capture;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        playbackOpen_ = captureOpen_ = captureActive_ = false;
        thread.swap(thread_);
        playback.swap(playbackStream_);
        capture.swap(captureStream_);
    }
    wake_.notify_all();
    if (thread.joinable())
        thread.join();
}

#ifdef PVSDK_TEST_HOOKS
void SoundSession::feedCapture(const int16_t* samples, size_t count) {
    std::lock_guard<std::mutex> lock(mutex_);
    fed_.insert(fed_.end(), samples, samples + count);
}
#endif

void SoundSession::setSettings(const SoundSettings& settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_ = settings;
}

void SoundSession::setOwnClient(uint16_t id) {
    std::lock_guard<std::mutex> lock(mutex_);
    ownClient_ = id;
}

#ifdef PVSDK_TEST_HOOKS
std::string SoundSession::describe() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::ostringstream out;
    out << "playback=" << (playbackOpen_ ? playbackMode_ + ":" + playbackId_ : "-")
        << " capture=" << (captureOpen_ ? captureMode_ + ":" + captureId_ : "-")
        << " active=" << (captureActive_ ? 1 : 0) << " frames=" << framesSent_ << " dropped=" << dropped_;
    return out.str();
}
#endif

void SoundSession::run() {
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        next += kBlock;
        if (wake_.wait_until(lock, next, [this] { return stopping_; }))
            break;
        const auto now = std::chrono::steady_clock::now();
        if (now - next > 10 * kBlock)
            next = now;  // after a stall, go on from now instead of bursting blocks to catch up
        lock.unlock();
        std::vector<int16_t> captured = takeCapture();
        for (size_t at = 0; at + kBlockSamples <= captured.size(); at += kBlockSamples)
            captureBlock(captured.data() + at, now);
        playbackTick();
        talkTimeouts(now);
        lock.lock();
    }
}

std::vector<int16_t> SoundSession::takeCapture() {
    std::vector<int16_t> blocks;
    Stream stream;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!captureActive_)
            return blocks;
#ifdef PVSDK_TEST_HOOKS
        if (!fed_.empty()) {
            // What a test feeds comes first, one block a tick, padded with silence.
            blocks.assign(kBlockSamples, 0);
            const size_t n = std::min<size_t>(kBlockSamples, fed_.size());
            std::copy_n(fed_.begin(), n, blocks.begin());
            fed_.erase(fed_.begin(), fed_.begin() + static_cast<long>(n));
            return blocks;
        }
#endif
        if (captureMode_ != kPulseMode) {
            blocks.assign(kBlockSamples, 0);
            if (captureId_ == "test_tone") {
                testTone(blocks.data(), kBlockSamples, toneIndex_);
                toneIndex_ += kBlockSamples;
            }
            return blocks;
        }
        stream = captureStream_;
    }
    // Pulse: what the source recorded since the last tick, handed on one block a tick so that a
    // source that delivers in bursts still makes an even stream; a second block a tick only when
    // more is waiting than the largest burst seen, so a faster source cannot pile up delay.
    int16_t chunk[8 * kBlockSamples];
    const PvsdkSoundBackend* backend = startedBackend();
    std::vector<int16_t> fresh;
    while (unsigned got = backend ? backend->read(stream.get(), chunk, 8 * kBlockSamples) : 0)
        fresh.insert(fresh.end(), chunk, chunk + got);
    std::lock_guard<std::mutex> lock(mutex_);
    if (stream != captureStream_)
        return blocks;  // the device changed meanwhile
    recorded_.insert(recorded_.end(), fresh.begin(), fresh.end());
    largestBurst_ = std::max(largestBurst_, fresh.size());
    size_t take = recorded_.size() >= kBlockSamples ? kBlockSamples : 0;
    if (recorded_.size() >= largestBurst_ + 3 * kBlockSamples)
        take = 2 * kBlockSamples;
    blocks.assign(recorded_.begin(), recorded_.begin() + static_cast<long>(take));
    recorded_.erase(recorded_.begin(), recorded_.begin() + static_cast<long>(take));
    return blocks;
}

void SoundSession::captureBlock(int16_t* block, std::chrono::steady_clock::time_point now) {
    SoundSettings settings;
    uint16_t own = 0;
    bool send = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        settings = settings_;
        own = ownClient_;
    }
    if (settings.captureGain != 1.0)
        for (int i = 0; i < kBlockSamples; ++i)
            block[i] = saturate(block[i] * settings.captureGain);
    const PvsdkCallbacks& cb = library().callbacks;
    if (cb.onEditCapturedVoiceDataEvent) {
        int edited = 0;
        cb.onEditCapturedVoiceDataEvent(handler_, block, kBlockSamples, 1, &edited);
    }
    const bool passes = !settings.inputDeactivated && levelDbfs(block, kBlockSamples) >= settings.gateDbfs;
    int talkChange = -1;
    std::vector<int16_t> full;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (passes) {
            frame_.insert(frame_.end(), block, block + kBlockSamples);
            if (frame_.size() >= 2 * kBlockSamples) {
                full.swap(frame_);
                ++framesSent_;
                send = true;
                lastSent_ = now;
                if (!talking_) {
                    talking_ = true;
                    talkChange = 1;
                }
            }
        }
        if (talking_ && !send && now - lastSent_ >= kTalkHold) {
            talking_ = false;
            talkChange = 0;
        }
    }
    if (!full.empty())
        sendFrame(full.data());
    if (talkChange >= 0)
        emitTalk(handler_, talkChange, own);
}

void SoundSession::sendFrame(const int16_t* frame) {
    int codec = 0;
    int quality = 0;
    if (!owner_ || !owner_->voiceCodec(codec, quality))
        return;  // not in a channel: nobody to talk to
    encoder_->configure(codec, quality);
    const Bytes opus = encoder_->encode(frame);
    if (opus.empty()) {
        log(LogLevel_DEBUG, "a voice frame did not encode", handler_);
        return;
    }
    // The hook gets a copy it may rewrite or replace; whatever it points at is sent at once and
    // neither kept nor freed here.
    Bytes packet = packVoice({sequence_++, static_cast<uint8_t>(encoder_->codec()), opus});
    char* data = packet.data();
    unsigned int size = static_cast<unsigned int>(packet.size());
    const PvsdkCallbacks& cb = library().callbacks;
    if (cb.onCustomPacketEncryptEvent)
        cb.onCustomPacketEncryptEvent(&data, &size);
    if (data && size)
        owner_->send(VoiceSend{Bytes(data, size)});
}

void SoundSession::receive(uint16_t from, const std::string& packet) {
    std::vector<char> buffer(packet.begin(), packet.end());
    char* data = buffer.data();
    unsigned int size = static_cast<unsigned int>(buffer.size());
    const PvsdkCallbacks& cb = library().callbacks;
    if (cb.onCustomPacketDecryptEvent)
        cb.onCustomPacketDecryptEvent(&data, &size);
    const std::optional<VoicePacket> voice = unpackVoice(data, size);
    bool started = false;
    bool decoded = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Remote& remote = remotes_[from];
        if (!remote.decoder) {
            remote.decoder = std::make_unique<VoiceDecoder>();
            remote.margin = kJitterMargin;
        }
        const std::vector<int16_t> pcm = voice ? remote.decoder->decode(voice->opus) : std::vector<int16_t>();
        decoded = !pcm.empty();
        if (decoded) {
            // A graceful shutdown plays out what was queued when it began, and nothing after.
            if (!shutdownPending_)
                remote.queue.insert(remote.queue.end(), pcm.begin(), pcm.end());
            while (remote.queue.size() > kQueueCap)
                remote.queue.pop_front();
            const auto now = std::chrono::steady_clock::now();
            // Sound that ran dry and goes on soon after was late, not over: a larger margin.
            if (remote.ranDry && now - *remote.ranDry < kLateWithin)
                remote.margin = std::min(remote.margin + 2 * kBlockSamples, kJitterMarginMax);
            remote.ranDry.reset();
            remote.lastHeard = now;
            started = !remote.talking;
            remote.talking = true;
        }
    }
    if (!decoded) {
        ++dropped_;
        log(LogLevel_DEBUG, std::string("dropped a voice packet of client ") + std::to_string(from) +
                                (voice ? ": it does not decode" : ": it fails its check"), handler_);
        return;
    }
    if (started)
        emitTalk(handler_, 1, from);
}

void SoundSession::forget(uint16_t client) {
    bool wasTalking = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = remotes_.find(client);
        if (it == remotes_.end())
            return;
        wasTalking = it->second.talking;
        remotes_.erase(it);
    }
    if (wasTalking)
        emitTalk(handler_, 0, client);
}

void SoundSession::talkTimeouts(std::chrono::steady_clock::time_point now) {
    std::vector<uint16_t> quiet;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [id, remote] : remotes_)
            if (remote.talking && now - remote.lastHeard >= kTalkHold) {
                remote.talking = false;
                quiet.push_back(id);
            }
    }
    for (uint16_t id : quiet)
        emitTalk(handler_, 0, id);
}

void SoundSession::mixBlock(int16_t* mix, SoundSettings& settings, bool& shutdownDone) {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(mutex_);
    settings = settings_;
    int sums[kBlockSamples] = {0};
    for (auto& [id, remote] : remotes_) {
        // What waits below the margin still plays once the client has fallen silent, and when a
        // graceful shutdown wants everything played.
        const bool silent = now - remote.lastHeard >= kPlayOutAfter;
        if (remote.queue.empty() ||
            (!remote.playing && remote.queue.size() < remote.margin && !silent && !shutdownPending_))
            continue;
        remote.playing = true;
        const size_t n = std::min<size_t>(kBlockSamples, remote.queue.size());
        for (size_t i = 0; i < n; ++i)
            sums[i] += remote.queue[i];
        remote.queue.erase(remote.queue.begin(), remote.queue.begin() + static_cast<long>(n));
        if (remote.queue.empty()) {
            remote.playing = false;  // ran dry: wait for the margin again
            remote.ranDry = now;
        }
    }
    for (int i = 0; i < kBlockSamples; ++i)
        mix[2 * i] = mix[2 * i + 1] = saturate(sums[i]);
    bool queued = false;
    for (const auto& entry : remotes_)
        queued = queued || !entry.second.queue.empty();
    // A shutdown is complete once the queued sound has played.
    shutdownDone = shutdownPending_ && !queued;
}

void SoundSession::playbackTick() {
    Stream stream;
    bool draining = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!playbackOpen_)
            return;
        stream = playbackStream_;
        draining = draining_;
    }
    const PvsdkSoundBackend* backend = startedBackend();
    if (draining) {
        // Pulse: the report waits until the sink has played what it holds.
        if ((!stream || !backend || backend->drained(stream.get())) && !holdShutdownReports)
            reportShutdown();
        return;
    }
    // A null device takes one block a tick; a sink takes what it asks for, a few blocks at most.
    const size_t blocks = !stream ? 1 : backend ? std::min<size_t>(backend->writable(stream.get()) / kBlockSamples, 6) : 0;
    for (size_t b = 0; b < blocks; ++b) {
        int16_t mix[2 * kBlockSamples];
        SoundSettings settings;
        bool shutdownDone = false;
        mixBlock(mix, settings, shutdownDone);
        if (settings.outputMuted)
            std::fill(std::begin(mix), std::end(mix), 0);
        else if (settings.playbackGain != 1.0)
            for (int16_t& s : mix)
                s = saturate(s * settings.playbackGain);
        const PvsdkCallbacks& cb = library().callbacks;
        if (cb.onEditMixedPlaybackVoiceDataEvent) {
            static const unsigned int speakers[2] = {1, 2};  // front left, front right
            unsigned int fill = 3;
            cb.onEditMixedPlaybackVoiceDataEvent(handler_, mix, kBlockSamples, 2, speakers, &fill);
        }
        if (stream)
            backend->write(stream.get(), mix, kBlockSamples);
        if (shutdownDone) {
            if (stream) {
                std::lock_guard<std::mutex> lock(mutex_);
                draining_ = stream == playbackStream_ && backend->drain(stream.get()) == 0;
                if (draining_)
                    return;
            }
            if (!holdShutdownReports)
                reportShutdown();
            return;
        }
    }
}

void SoundSession::reportShutdown() {
    Stream stream;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!shutdownPending_)
            return;  // closed or reopened meanwhile
        shutdownPending_ = draining_ = false;
        playbackOpen_ = false;
        stream.swap(playbackStream_);
    }
    const uint64_t handler = handler_;
    emit([handler](const PvsdkCallbacks& c) {
        if (c.onPlaybackShutdownCompleteEvent)
            c.onPlaybackShutdownCompleteEvent(handler);
    });
}

} // namespace pvsdk
