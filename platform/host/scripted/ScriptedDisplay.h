#pragma once

#include "HostScreen.h"

#include <cstdint>
#include <vector>

namespace host::scripted {

/// A copy of what a screen or a back buffer shows.
struct Frame {
    ScreenMode mode;
    std::vector<uint8_t> bytes;

    /// As 0xRRGGBB, narrow channels scaled to the full range. The position must lie in the frame.
    uint32_t getPixel(int32_t x, int32_t y) const;
};

/// A screen in memory.
struct Display {
    ScreenMode mode;
    bool failsToOpen = false;

    Frame lastFrame; ///< Has no bytes before the first is presented.
    int frameCount = 0;
};

} // namespace host::scripted
