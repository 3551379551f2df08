// The sound backend. It offers no sound mode yet: devices come with the voice itself.
#include "voicesdk/soundbackend.h"

namespace {

unsigned int modeCount() { return 0; }
const char* modeName(unsigned int) { return nullptr; }

const PvsdkSoundBackend backend = {PVSDK_SOUND_BACKEND_VERSION, modeCount, modeName};

} // namespace

extern "C" __attribute__((visibility("default"))) const PvsdkSoundBackend* pvsdk_sound_backend(void) {
    return &backend;
}
