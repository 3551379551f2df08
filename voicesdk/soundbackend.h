#pragma once

/* The interface between the voice library and its sound backend, libpvsdk_sound.so, which the
   library loads from the "soundbackends" folder below its resources folder. */

#ifdef __cplusplus
extern "C" {
#endif

#define PVSDK_SOUND_BACKEND_VERSION 1

struct PvsdkSoundBackend {
    unsigned int version;
    /* The sound modes the backend offers now, and their names. */
    unsigned int (*modeCount)(void);
    const char* (*modeName)(unsigned int index);
};

/* The backend's one exported entry. */
const struct PvsdkSoundBackend* pvsdk_sound_backend(void);
typedef const struct PvsdkSoundBackend* (*PvsdkSoundBackendEntry)(void);

#ifdef __cplusplus
}
#endif
