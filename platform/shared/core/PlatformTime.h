#pragma once

#include "HostClock.h"

#include <cstdint>

/// Milliseconds, wrapping after 2^32: the time base of frames, timers and animations.
inline uint32_t platformGetTickCount() {
    return host::getTickCount();
}

/// Whole seconds since 1970-01-01 00:00:00 UTC.
inline int64_t platformGetUnixTime() {
    return host::getUnixTime();
}
