#pragma once

#include "runtime/string.h"

// Facts about the machine and the user the process runs for, and constants of the platform the
// build is made for. Static members only; no state.
class RuntimeProperties {
public:
    static constexpr const char OS_TYPE[] = "Unix";
    // The build's target architecture, fixed at compile time.
    static const char OS_ARCH[];
    static constexpr const char LINE_SEPARATOR[] = "\n";
    static constexpr const char LIB_PREFIX[] = "lib";
    static constexpr const char LIB_SUFFIX[] = ".so";

    // System name and release as uname reports them; empty when the call fails.
    static String getOSName();
    static String getOSVersion();
    // The byte order of the build's processor.
    static bool isCPUBigEndian();
    static String getCPUEndian();
    // Login name and home folder of the real user; "?" when the password database has no entry.
    static String getUserName();
    static String getUserHome();
    // The current working folder; empty when it cannot be read or is longer than 1023 bytes.
    static String getUserDir();
    // Always empty on this platform.
    static String getCPUIsalist();
    // The local offset from Greenwich time now, as "GMT+01:00", "GMT-05:00" or "GMT+00:00".
    static String getUserTimezone();
};
