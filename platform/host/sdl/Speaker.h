#pragma once

#include "Mixer.h"

#include <SDL.h>

namespace host::sdl {

/// The default audio device, fed by a mixer. It must outlive its streams.
class Speaker {
public:
    /// Sound libraries complain on standard error when they find no device; `quiet` keeps that from the user.
    explicit Speaker(bool quiet);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Null when there is no device.
    std::unique_ptr<SoundStream> openStream(std::function<void()> onDone);

private:
    Mixer m_mixer;
    SDL_AudioDeviceID m_device = 0;
};

} // namespace host::sdl
