#pragma once

#include "HostSound.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace host::sdl {

/// Adds any number of streams up into one stereo signal. It must outlive them.
class Mixer {
public:
    struct StereoSample {
        int16_t left = 0;
        int16_t right = 0;

        bool operator==(const StereoSample&) const = default;
    };

    std::unique_ptr<SoundStream> openStream(std::function<void()> onDone);

    /// Fills the buffer with what comes next, clipped where it is too loud. May run on any thread.
    void mix(std::span<StereoSample> out);

private:
    class Voice;

    std::mutex m_mutex; ///< Guards the list and every voice in it.
    std::vector<Voice*> m_voices;
};

} // namespace host::sdl
