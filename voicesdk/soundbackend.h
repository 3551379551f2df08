#pragma once

/* The interface between the voice library and its sound backend, libpvsdk_sound.so, which the
   library loads from the "soundbackends" folder below its resources folder. The backend speaks
   to a PulseAudio server (PipeWire's pulse server included) on libpulse's threaded main loop.

   Sound is 16-bit signed native-endian at 48 kHz: capture mono, playback stereo interleaved. */

#ifdef __cplusplus
extern "C" {
#endif

#define PVSDK_SOUND_BACKEND_VERSION 2

/* Directions, as the device-list callback of the voice library numbers them. */
#define PVSDK_SOUND_PLAYBACK 0
#define PVSDK_SOUND_CAPTURE 1

struct PvsdkSoundStream;

struct PvsdkSoundBackend {
    unsigned int version;
    /* The sound modes the backend offers now, and their names. */
    unsigned int (*modeCount)(void);
    const char* (*modeName)(unsigned int index);
    /* Connects to the server within `timeoutMs`; 0 when it answered. `changed` is called, on a
       thread of the backend, with the direction whose device list gained or lost a device. */
    int (*start)(int timeoutMs, void (*changed)(int direction));
    /* Disconnects; every stream is closed before. */
    void (*stop)(void);
    /* The devices of a direction in the server's order, each handed to `add` with its
       description, its name (the id) and whether it is the server's default; 0 on success. */
    int (*listDevices)(int direction, void (*add)(void* context, const char* name, const char* id, int isDefault),
                       void* context);
    /* A stream on the device with this id, or null when it cannot be opened. */
    struct PvsdkSoundStream* (*openStream)(int direction, const char* id);
    void (*closeStream)(struct PvsdkSoundStream* stream);
    /* Capture: takes up to `max` recorded samples; the number taken. */
    unsigned int (*read)(struct PvsdkSoundStream* stream, short* samples, unsigned int max);
    /* Playback: how many stereo frames the server takes now, and writing them; 0 on success. */
    unsigned int (*writable)(struct PvsdkSoundStream* stream);
    int (*write)(struct PvsdkSoundStream* stream, const short* frames, unsigned int count);
    /* Playback: begins playing out what was written; `drained` is 1 once it has played. */
    int (*drain)(struct PvsdkSoundStream* stream);
    int (*drained)(struct PvsdkSoundStream* stream);
};

/* The backend's one exported entry. */
const struct PvsdkSoundBackend* pvsdk_sound_backend(void);
typedef const struct PvsdkSoundBackend* (*PvsdkSoundBackendEntry)(void);

#ifdef __cplusplus
}
#endif
