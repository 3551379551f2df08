// The sound backend: mode "pulse" on a PulseAudio server (PipeWire's pulse server included),
// driven through libpulse's threaded main loop. Every libpulse call runs under the loop's lock;
// the loop's own thread runs the callbacks.
#include "voicesdk/soundbackend.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Implements the backend table on a PulseAudio server. start makes one threaded main loop and
// context, waits up to the timeout for READY, records the current non-monitor sources and
// subscribes to sink and source events, which feed the changed callback. The caller's threads
// open, poll and close streams under the loop's lock, while the loop's thread puts captured
// samples into each stream's recorded queue, which read empties under that stream's mutex. All
// state sits in one global that stop resets, so start must come before any other call. Each
// PvsdkSoundStream owns one libpulse stream plus its capture queue and pending drain.
struct PvsdkSoundStream {
    // Owned reference: release disconnects and unrefs it, then sets it to null.
    pa_stream* stream = nullptr;
    int direction = PVSDK_SOUND_PLAYBACK;
    std::mutex mutex;              // guards `recorded`
    std::deque<short> recorded;    // capture: filled by the loop's thread
    pa_operation* drain = nullptr;  // playback: a drain under way
    // Set by onDrained and cleared each time drain starts a new drain; read only under the loop's
    // lock.
    bool drained = false;
};

namespace {

// Sample rate of both directions; the byte sizes below are derived from it.
constexpr int kRate = 48000;
// Playback keeps about 60 ms at the server and asks for more every 10 ms; capture hands over
// 10 ms at a time. Short buffers keep the call's delay and the shutdown's wait small.
constexpr uint32_t kPlaybackTarget = kRate * 4 * 60 / 1000;
// A playback frame is two 16-bit samples, 4 bytes, so this is 48000 * 4 * 10 / 1000 = 1920 bytes;
// the target above is 11520 bytes.
constexpr uint32_t kPlaybackRequest = kRate * 4 * 10 / 1000;
// Capture is mono, 2 bytes a frame: 960 bytes, or 480 samples each 10 ms.
constexpr uint32_t kCaptureFragment = kRate * 2 * 10 / 1000;
// Sources with a fixed latency hand over seconds at once; four seconds nobody took are old enough
// to go.
constexpr size_t kRecordedCap = 4 * kRate;

// The single connection state; a null loop means not started, and every entry point checks that
// first.
struct Pulse {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    // The callback given to start, called on the loop's thread with the direction whose list
    // changed.
    void (*changed)(int) = nullptr;
    // Filled by onSourceKnown during start and kept current by onSourceChecked and onSubscription,
    // so a removed source reports capture only if it was counted.
    std::set<uint32_t> sources;  // capture devices (monitors left out), the loop's thread only
};

// Reset to defaults by stop, which leaves loop and context null for the next start.
Pulse pulse;

// Holds the loop's lock for a scope.
struct Locked {
    Locked() { pa_threaded_mainloop_lock(pulse.loop); }
    ~Locked() { pa_threaded_mainloop_unlock(pulse.loop); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

// Wakes every pa_threaded_mainloop_wait; 0 means the waker does not wait for an accept.
void signalLoop() { pa_threaded_mainloop_signal(pulse.loop, 0); }

// Null-checked because stop and a failed start leave context null; a context that left READY also
// counts as gone.
bool contextReady() {
    return pulse.context && pa_context_get_state(pulse.context) == PA_CONTEXT_READY;
}

// Waits, under the lock, until the operation is done or the server is gone.
bool finish(pa_operation* operation) {
    // A null operation means libpulse could not issue the request.
    if (!operation)
        return false;
    // onContextState signals on every state change, so a server that drops mid-request wakes this
    // wait instead of leaving it stuck.
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING && contextReady())
        pa_threaded_mainloop_wait(pulse.loop);
    const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
    // Cancelling keeps a late callback from writing into data the caller passed, such as
    // listDevices' Listing on its stack.
    if (!done)
        pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return done;
}

void onContextState(pa_context*, void*) { signalLoop(); }
void onSuccess(pa_context*, int, void*) { signalLoop(); }

// Answer to the single lookup issued for a new source. Nothing waits on it, so the end-of-list
// call just returns. Monitor sources are skipped, and changed fires only if the index was not yet
// known, so a repeated NEW reports once.
void onSourceChecked(pa_context*, const pa_source_info* info, int eol, void*) {
    if (eol || !info || info->monitor_of_sink != PA_INVALID_INDEX)
        return;
    if (pulse.sources.insert(info->index).second && pulse.changed)
        pulse.changed(PVSDK_SOUND_CAPTURE);
}

// Answer to the full listing in start. It fills the set without calling changed and signals at the
// end so finish can return.
void onSourceKnown(pa_context*, const pa_source_info* info, int eol, void*) {
    if (eol) {
        signalLoop();
        return;
    }
    if (info && info->monitor_of_sink == PA_INVALID_INDEX)
        pulse.sources.insert(info->index);
}

// Sinks and sources that come or go; a monitor source only comes with its sink, which reports.
void onSubscription(pa_context* context, pa_subscription_event_type_t type, uint32_t index, void*) {
    const int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const int kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    // A change event only alters a device's properties, not which devices exist.
    if (kind == PA_SUBSCRIPTION_EVENT_CHANGE)
        return;
    // Sinks are not tracked, so every sink NEW or REMOVE reports playback.
    if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
        if (pulse.changed)
            pulse.changed(PVSDK_SOUND_PLAYBACK);
    } else if (facility == PA_SUBSCRIPTION_EVENT_SOURCE) {
        if (kind == PA_SUBSCRIPTION_EVENT_NEW) {
            // This runs on the loop's thread, so it cannot wait; the operation is unreffed at once
            // and the answer arrives in onSourceChecked.
            if (pa_operation* op = pa_context_get_source_info_by_index(context, index, onSourceChecked, nullptr))
                pa_operation_unref(op);
        } else if (pulse.sources.erase(index) && pulse.changed) {
            pulse.changed(PVSDK_SOUND_CAPTURE);
        }
    }
}

// Reports 1 only while the context is READY, so a lost server takes the mode away.
unsigned int modeCount() {
    if (!pulse.loop)
        return 0;
    Locked lock;
    return contextReady() ? 1 : 0;
}

const char* modeName(unsigned int index) { return index == 0 ? "pulse" : nullptr; }

void stop();

int start(int timeoutMs, void (*changed)(int)) {
    // A second start while started returns 0 and keeps the first changed callback.
    if (pulse.loop)
        return 0;
    pulse.loop = pa_threaded_mainloop_new();
    if (!pulse.loop)
        return -1;
    pulse.changed = changed;
    pa_threaded_mainloop_set_name(pulse.loop, "pvsdk-pulse");
    pulse.context = pa_context_new(pa_threaded_mainloop_get_api(pulse.loop), "Pandello+ voice");
    if (!pulse.context || pa_threaded_mainloop_start(pulse.loop) < 0) {
        // stop frees whatever was made so far and leaves pulse reset, so modeCount answers 0.
        stop();
        return -1;
    }
    bool ready = false;
    {
        Locked lock;
        pa_context_set_state_callback(pulse.context, onContextState, nullptr);
        // Never start a server of our own: with none running the mode is simply not offered.
        if (pa_context_connect(pulse.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            // With timeoutMs 0 or below, the state is checked once and the loop ends.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
            for (;;) {
                const pa_context_state_t state = pa_context_get_state(pulse.context);
                // PA_CONTEXT_IS_GOOD is false for FAILED and TERMINATED, so a refused connection
                // ends the wait at once.
                if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state))
                    break;
                if (std::chrono::steady_clock::now() >= deadline)
                    break;
                // A server that accepts and never answers must not hold the library's start.
                pa_threaded_mainloop_unlock(pulse.loop);
                // Releasing the lock lets the loop's thread carry the connection forward; polling
                // every 5 ms, rather than waiting, lets the deadline end the loop even if the
                // state never changes.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                pa_threaded_mainloop_lock(pulse.loop);
            }
        }
        ready = contextReady();
        if (ready) {
            // Known sources are recorded before events are subscribed, so the set already holds
            // them when the first event arrives.
            finish(pa_context_get_source_info_list(pulse.context, onSourceKnown, nullptr));
            pa_context_set_subscribe_callback(pulse.context, onSubscription, nullptr);
            // Only sink and source events are asked for; onSubscription ignores all other
            // facilities.
            finish(pa_context_subscribe(
                pulse.context, static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE),
                onSuccess, nullptr));
        }
    }
    if (!ready) {
        stop();
        return -1;
    }
    return 0;
}

void stop() {
    if (!pulse.loop)
        return;
    if (pulse.context) {
        {
            Locked lock;
            // Callbacks are cleared before disconnecting so shutdown does not call changed or wake
            // on the context's final states.
            pa_context_set_subscribe_callback(pulse.context, nullptr, nullptr);
            pa_context_set_state_callback(pulse.context, nullptr, nullptr);
            pa_context_disconnect(pulse.context);
        }
    }
    // Called after the lock scope has ended, since this stops the loop's thread.
    pa_threaded_mainloop_stop(pulse.loop);
    if (pulse.context)
        pa_context_unref(pulse.context);
    pa_threaded_mainloop_free(pulse.loop);
    // Clears loop, context, changed and the source set, so a later start begins fresh.
    pulse = Pulse();
}

// Filled by callbacks on the loop's thread; the caller reads it only after finish has returned.
struct Listing {
    std::vector<std::pair<std::string, std::string>> devices;  // description, name
    std::string defaultSink, defaultSource;
};

// A null info leaves both defaults empty but still signals, so finish wakes.
void onServerInfo(pa_context*, const pa_server_info* info, void* data) {
    auto* listing = static_cast<Listing*>(data);
    if (info) {
        listing->defaultSink = info->default_sink_name ? info->default_sink_name : "";
        listing->defaultSource = info->default_source_name ? info->default_source_name : "";
    }
    signalLoop();
}

void onSink(pa_context*, const pa_sink_info* info, int eol, void* data) {
    if (eol) {
        signalLoop();
        return;
    }
    // Description falls back to the name; a device with no name is skipped.
    if (info && info->name)
        static_cast<Listing*>(data)->devices.emplace_back(info->description ? info->description : info->name,
                                                          info->name);
}

void onSource(pa_context*, const pa_source_info* info, int eol, void* data) {
    if (eol) {
        signalLoop();
        return;
    }
    // Monitor sources are left out by the same rule as the tracked source set.
    if (info && info->name && info->monitor_of_sink == PA_INVALID_INDEX)
        static_cast<Listing*>(data)->devices.emplace_back(info->description ? info->description : info->name,
                                                          info->name);
}

int listDevices(int direction, void (*add)(void*, const char*, const char*, int), void* context) {
    if (!pulse.loop || !add)
        return -1;
    Listing listing;
    {
        Locked lock;
        if (!contextReady())
            return -1;
        // Server info comes first for the default names; any failed step fails the whole listing,
        // and add is never called.
        if (!finish(pa_context_get_server_info(pulse.context, onServerInfo, &listing)))
            return -1;
        pa_operation* op = direction == PVSDK_SOUND_PLAYBACK
                               ? pa_context_get_sink_info_list(pulse.context, onSink, &listing)
                               : pa_context_get_source_info_list(pulse.context, onSource, &listing);
        if (!finish(op))
            return -1;
    }
    const std::string& fallback = direction == PVSDK_SOUND_PLAYBACK ? listing.defaultSink : listing.defaultSource;
    // add runs after the lock is released, so the caller's callback does not hold up the loop's
    // thread.
    for (const auto& [name, id] : listing.devices)
        add(context, name.c_str(), id.c_str(), id == fallback ? 1 : 0);
    return 0;
}

void onStreamState(pa_stream*, void*) { signalLoop(); }

// Runs on the loop's thread and empties every readable fragment in one call.
void onRecorded(pa_stream* s, size_t, void* data) {
    auto* stream = static_cast<PvsdkSoundStream*>(data);
    const void* bytes = nullptr;
    size_t size = 0;
    while (pa_stream_readable_size(s) > 0) {
        // A failed peek or an empty buffer ends the call without dropping anything.
        if (pa_stream_peek(s, &bytes, &size) < 0 || size == 0)
            return;
        if (bytes) {  // null with a size is a hole: nothing was recorded there
            const short* samples = static_cast<const short*>(bytes);
            std::lock_guard<std::mutex> lock(stream->mutex);
            // Mono 16-bit data: a 960-byte fragment adds 480 samples.
            stream->recorded.insert(stream->recorded.end(), samples, samples + size / sizeof(short));
            // Caps the queue at 4 * 48000 = 192000 samples, dropping the oldest, so read always
            // gets the newest four seconds.
            while (stream->recorded.size() > kRecordedCap)
                stream->recorded.pop_front();
        }
        // Holes are dropped too; otherwise the next peek would return the same hole.
        pa_stream_drop(s);
    }
}

// The caller holds the loop's lock. Callbacks are cleared first so onRecorded never runs for a
// stream about to be deleted.
void release(PvsdkSoundStream* stream) {
    pa_stream_set_state_callback(stream->stream, nullptr, nullptr);
    pa_stream_set_read_callback(stream->stream, nullptr, nullptr);
    // A pending drain is cancelled so onDrained cannot write into the freed struct.
    if (stream->drain) {
        pa_operation_cancel(stream->drain);
        pa_operation_unref(stream->drain);
        stream->drain = nullptr;
    }
    pa_stream_disconnect(stream->stream);
    pa_stream_unref(stream->stream);
    stream->stream = nullptr;
}

PvsdkSoundStream* openStream(int direction, const char* id) {
    if (!pulse.loop || !id)
        return nullptr;
    auto* stream = new PvsdkSoundStream;
    stream->direction = direction;
    const bool playback = direction == PVSDK_SOUND_PLAYBACK;
    // Two channels for playback, one for capture, matching the header's sound format.
    pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, static_cast<uint8_t>(playback ? 2 : 1)};
    pa_buffer_attr attr;
    // Every field becomes (uint32_t)-1 first, then only the sizes this direction needs are set.
    std::memset(&attr, 0xff, sizeof attr);  // (uint32_t) -1: the server's choice
    if (playback) {
        attr.tlength = kPlaybackTarget;
        attr.minreq = kPlaybackRequest;
    } else {
        attr.fragsize = kCaptureFragment;
    }
    Locked lock;
    // Checked under the lock, and the struct is freed before any libpulse object exists.
    if (!contextReady()) {
        delete stream;
        return nullptr;
    }
    stream->stream = pa_stream_new(pulse.context, playback ? "Voice" : "Microphone", &spec, nullptr);
    if (!stream->stream) {
        delete stream;
        return nullptr;
    }
    pa_stream_set_state_callback(stream->stream, onStreamState, nullptr);
    // PA_STREAM_ADJUST_LATENCY makes the server size its buffers for the tlength or fragsize asked
    // for.
    const auto flags = PA_STREAM_ADJUST_LATENCY;
    int connected;
    if (playback) {
        connected = pa_stream_connect_playback(stream->stream, id, &attr, flags, nullptr, nullptr);
    } else {
        // The read callback is set before connecting so the first fragment is not missed.
        pa_stream_set_read_callback(stream->stream, onRecorded, stream);
        connected = pa_stream_connect_record(stream->stream, id, &attr, flags);
    }
    // Waits only while CREATING; a context that leaves READY ends the wait too.
    if (connected >= 0)
        while (pa_stream_get_state(stream->stream) == PA_STREAM_CREATING && contextReady())
            pa_threaded_mainloop_wait(pulse.loop);
    // Any state but READY fails, including a stream still CREATING after the server went away.
    if (connected < 0 || pa_stream_get_state(stream->stream) != PA_STREAM_READY) {
        // release disconnects and unrefs the stream even when connecting failed.
        release(stream);
        delete stream;
        return nullptr;
    }
    return stream;
}

void closeStream(PvsdkSoundStream* stream) {
    if (!stream)
        return;
    // When the backend is no longer started, only the struct is freed.
    if (pulse.loop) {
        Locked lock;
        release(stream);
    }
    delete stream;
}

// Needs only the stream's mutex, not the loop's lock, so queued samples can still be read after
// the server is gone; max 0 returns 0.
unsigned int read(PvsdkSoundStream* stream, short* samples, unsigned int max) {
    if (!stream || !samples)
        return 0;
    std::lock_guard<std::mutex> lock(stream->mutex);
    const size_t n = std::min<size_t>(max, stream->recorded.size());
    std::copy_n(stream->recorded.begin(), n, samples);
    stream->recorded.erase(stream->recorded.begin(), stream->recorded.begin() + static_cast<long>(n));
    return static_cast<unsigned int>(n);
}

// Converts libpulse's writable bytes to stereo frames: 1920 bytes gives 480. (size_t)-1 is
// libpulse's error value and becomes 0.
unsigned int writable(PvsdkSoundStream* stream) {
    if (!stream || !pulse.loop)
        return 0;
    Locked lock;
    if (!contextReady() || pa_stream_get_state(stream->stream) != PA_STREAM_READY)
        return 0;
    const size_t bytes = pa_stream_writable_size(stream->stream);
    return bytes == static_cast<size_t>(-1) ? 0 : static_cast<unsigned int>(bytes / 4);
}

int write(PvsdkSoundStream* stream, const short* frames, unsigned int count) {
    if (!stream || !frames || !pulse.loop)
        return -1;
    Locked lock;
    if (!contextReady() || pa_stream_get_state(stream->stream) != PA_STREAM_READY)
        return -1;
    // count frames are count * 4 bytes; with a null free callback libpulse copies the data, so the
    // caller's buffer may be reused at once.
    return pa_stream_write(stream->stream, frames, count * 4u, nullptr, 0, PA_SEEK_RELATIVE) < 0 ? -1 : 0;
}

// The success argument is not checked, so a failed drain also counts as drained. The operation
// stays in stream->drain until the next drain or release.
void onDrained(pa_stream*, int, void* data) {
    auto* stream = static_cast<PvsdkSoundStream*>(data);
    stream->drained = true;  // under the loop's lock, as every reader
}

int drain(PvsdkSoundStream* stream) {
    if (!stream || !pulse.loop)
        return -1;
    Locked lock;
    if (!contextReady() || pa_stream_get_state(stream->stream) != PA_STREAM_READY)
        return -1;
    // An earlier drain is cancelled so only the newest one can set drained.
    if (stream->drain) {
        pa_operation_cancel(stream->drain);
        pa_operation_unref(stream->drain);
    }
    stream->drained = false;
    stream->drain = pa_stream_drain(stream->stream, onDrained, stream);
    return stream->drain ? 0 : -1;
}

int drained(PvsdkSoundStream* stream) {
    // Answers 1 with no stream or no started backend, so a caller waiting on it does not hang.
    if (!stream || !pulse.loop)
        return 1;
    Locked lock;
    // A server that went away has nothing left to play.
    return stream->drained || !contextReady() ? 1 : 0;
}

// Positional initialisation: the order must match the fields of PvsdkSoundBackend in the header.
const PvsdkSoundBackend backend = {PVSDK_SOUND_BACKEND_VERSION, modeCount, modeName, start, stop, listDevices,
                                   openStream, closeStream, read, writable, write, drain, drained};

} // namespace

// Default visibility keeps this entry exported for lookup by name after the library is loaded.
extern "C" __attribute__((visibility("default"))) const PvsdkSoundBackend* pvsdk_sound_backend(void) {
    return &backend;
}
