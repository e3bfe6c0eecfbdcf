#pragma once

#include "SdlHandles.h"

namespace host::sdl {

/// The first haptic device that can rumble, if there is one.
class Vibrator {
public:
    Vibrator();

    /// False without a device.
    bool start();
    void stop();

private:
    HapticPtr m_device;
};

} // namespace host::sdl
