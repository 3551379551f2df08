#pragma once

#include <cstdint>

// Calendar value and the process clocks.
class DateTime {
public:
    // Wall-clock time since the epoch in milliseconds (signed 64-bit). It jumps when the system
    // time is set, so it is for dates and stamps only.
    static int64_t currentTimeMillis();
    // Wall-clock time since the epoch in nanoseconds, at microsecond resolution.
    static int64_t currentTimeNanos();
    // Milliseconds on a clock that only moves forward and never jumps with the system time; its
    // origin is arbitrary. Every duration, deadline and time-out is measured on it.
    static int64_t monotonicMillis();
};
