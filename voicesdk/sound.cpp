#include "voicesdk/sound.h"

#include "voicesdk/connection.h"
#include "voicesdk/library.h"
#include "voicesdk/voicepacket.h"
#include "voicesdk/testtone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace pvsdk {

namespace {

const char* const kNullMode = "null";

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
// loopback's jitter; more than 200 ms queued means the sender runs ahead, and the oldest goes.
constexpr size_t kJitterMargin = 4 * kBlockSamples;
constexpr size_t kQueueCap = 20 * kBlockSamples;

void emitTalk(uint64_t handler, int status, uint16_t client) {
    emit([handler, status, client](const PvsdkCallbacks& cb) {
        if (cb.onTalkStatusChangeEvent)
            cb.onTalkStatusChangeEvent(handler, status, 0, client);
    });
}

} // namespace

std::vector<std::string> soundModes() {
    std::vector<std::string> modes{kNullMode};
    // The backend's modes would follow here; none is offered yet.
    const char* allowed = std::getenv("PVSDK_SOUND_MODES");
    if (!allowed)
        return modes;
    std::vector<std::string> kept;
    std::stringstream list(allowed);
    std::string item;
    std::vector<std::string> wanted;
    while (std::getline(list, item, ','))
        wanted.push_back(item);
    for (const std::string& mode : modes)
        if (std::find(wanted.begin(), wanted.end(), mode) != wanted.end())
            kept.push_back(mode);
    return kept;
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
    if (mode != kNullMode)
        return {};
    NullDevices& devices = nullDevices();
    std::lock_guard<std::mutex> lock(devices.mutex);
    return listOf(devices, direction);
}

bool defaultDevice(const std::string& mode, Direction direction, SoundDevice& device) {
    // The first null device is the default: "Null output", and "Silence" so that nobody sends a
    // tone without choosing it.
    const std::vector<SoundDevice> devices = soundDevices(mode, direction);
    if (devices.empty())
        return false;
    device = devices.front();
    return true;
}

void resetNullDevices() {
    NullDevices& devices = nullDevices();
    std::lock_guard<std::mutex> lock(devices.mutex);
    devices.playback = {{"Null output", "null_output"}};
    devices.capture = {{"Silence", "silence"}, {"Test tone", "test_tone"}};
}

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

std::atomic<bool> SoundSession::holdShutdownReports{false};

SoundSession::SoundSession(uint64_t handler, Connection* owner)
    : handler_(handler), owner_(owner), encoder_(std::make_unique<VoiceEncoder>()) {}

SoundSession::~SoundSession() { stop(); }

void SoundSession::ensureThread() {
    if (!thread_.joinable() && !stopping_)
        thread_ = std::thread([this] { run(); });
}

void SoundSession::openPlayback(const std::string& mode, const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    playbackMode_ = mode;
    playbackId_ = id;
    playbackOpen_ = true;
    shutdownPending_ = false;
    ensureThread();
}

void SoundSession::openCapture(const std::string& mode, const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    captureMode_ = mode;
    captureId_ = id;
    captureOpen_ = true;
    captureActive_ = false;
    toneIndex_ = 0;
    frame_.clear();
    ensureThread();
}

bool SoundSession::closePlayback() {
    std::lock_guard<std::mutex> lock(mutex_);
    const bool was = playbackOpen_;
    playbackOpen_ = false;
    shutdownPending_ = false;
    return was;
}

bool SoundSession::closeCapture() {
    std::lock_guard<std::mutex> lock(mutex_);
    const bool was = captureOpen_;
    captureOpen_ = false;
    captureActive_ = false;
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
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        playbackOpen_ = captureOpen_ = captureActive_ = false;
        thread.swap(thread_);
    }
    wake_.notify_all();
    if (thread.joinable())
        thread.join();
}

void SoundSession::feedCapture(const int16_t* samples, size_t count) {
    std::lock_guard<std::mutex> lock(mutex_);
    fed_.insert(fed_.end(), samples, samples + count);
}

void SoundSession::setSettings(const SoundSettings& settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_ = settings;
}

void SoundSession::setOwnClient(uint16_t id) {
    std::lock_guard<std::mutex> lock(mutex_);
    ownClient_ = id;
}

std::string SoundSession::describe() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::ostringstream out;
    out << "playback=" << (playbackOpen_ ? playbackMode_ + ":" + playbackId_ : "-")
        << " capture=" << (captureOpen_ ? captureMode_ + ":" + captureId_ : "-")
        << " active=" << (captureActive_ ? 1 : 0) << " frames=" << framesSent_ << " dropped=" << dropped_;
    return out.str();
}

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
        captureBlock(now);
        playbackBlock();
        talkTimeouts(now);
        lock.lock();
    }
}

void SoundSession::captureBlock(std::chrono::steady_clock::time_point now) {
    int16_t block[kBlockSamples] = {0};
    SoundSettings settings;
    uint16_t own = 0;
    bool send = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!captureActive_)
            return;
        settings = settings_;
        own = ownClient_;
        if (!fed_.empty()) {
            const size_t n = std::min<size_t>(kBlockSamples, fed_.size());
            std::copy_n(fed_.begin(), n, block);
            fed_.erase(fed_.begin(), fed_.begin() + static_cast<long>(n));
        } else if (captureId_ == "test_tone") {
            testTone(block, kBlockSamples, toneIndex_);
            toneIndex_ += kBlockSamples;
        }
    }
    if (settings.captureGain != 1.0)
        for (int16_t& s : block)
            s = saturate(s * settings.captureGain);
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
        if (!remote.decoder)
            remote.decoder = std::make_unique<VoiceDecoder>();
        const std::vector<int16_t> pcm = voice ? remote.decoder->decode(voice->opus) : std::vector<int16_t>();
        decoded = !pcm.empty();
        if (decoded) {
            remote.queue.insert(remote.queue.end(), pcm.begin(), pcm.end());
            while (remote.queue.size() > kQueueCap)
                remote.queue.pop_front();
            remote.lastHeard = std::chrono::steady_clock::now();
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

void SoundSession::playbackBlock() {
    int16_t mix[2 * kBlockSamples] = {0};
    SoundSettings settings;
    bool reportShutdown = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!playbackOpen_)
            return;
        settings = settings_;
        int sums[kBlockSamples] = {0};
        for (auto& [id, remote] : remotes_) {
            if (!remote.playing && remote.queue.size() < kJitterMargin)
                continue;
            remote.playing = true;
            const size_t n = std::min<size_t>(kBlockSamples, remote.queue.size());
            for (size_t i = 0; i < n; ++i)
                sums[i] += remote.queue[i];
            remote.queue.erase(remote.queue.begin(), remote.queue.begin() + static_cast<long>(n));
            if (remote.queue.empty())
                remote.playing = false;  // ran dry: wait for the margin again
        }
        for (int i = 0; i < kBlockSamples; ++i)
            mix[2 * i] = mix[2 * i + 1] = saturate(sums[i]);
        bool queued = false;
        for (const auto& entry : remotes_)
            queued = queued || !entry.second.queue.empty();
        // A shutdown is complete once the queued sound has played.
        if (shutdownPending_ && !queued && !holdShutdownReports) {
            shutdownPending_ = false;
            playbackOpen_ = false;
            reportShutdown = true;
        }
    }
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
    if (reportShutdown) {
        const uint64_t handler = handler_;
        emit([handler](const PvsdkCallbacks& c) {
            if (c.onPlaybackShutdownCompleteEvent)
                c.onPlaybackShutdownCompleteEvent(handler);
        });
    }
}

} // namespace pvsdk
