/*
 * Answers with the fixed version 10.9, so isAtLeast holds for each declared version constant.
 */
#include "platform/platforminfo.h"

namespace platform {

int PlatformInfo::macintoshVersion() {
    return MV_10_9;
}

unsigned PlatformInfo::systemVersion() {
    return 0x1090;
}

bool PlatformInfo::isAtLeast(int version) {
    return macintoshVersion() >= version;
}

}  // namespace platform
