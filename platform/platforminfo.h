#pragma once

namespace platform {

// Facts the program once asked of the operating system's version. Here the answers are a fixed,
// modern version, so every version-gated path takes its newest branch.
class PlatformInfo {
public:
    // Version numbers as the old checks count them: 7 is 10.5, 8 is 10.6, 9 is 10.7, 10 is
    // 10.8, 11 is 10.9.
    static constexpr int MV_10_5 = 7;
    static constexpr int MV_10_6 = 8;
    static constexpr int MV_10_7 = 9;
    static constexpr int MV_10_8 = 10;
    static constexpr int MV_10_9 = 11;

    static int macintoshVersion();
    // The same version as four hexadecimal digits, 0x1090 for 10.9.
    static unsigned systemVersion();
    // True when the version is the given one or newer.
    static bool isAtLeast(int version);
};

}  // namespace platform
