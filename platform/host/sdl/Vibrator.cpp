#include "Vibrator.h"

namespace host::sdl {
namespace {

constexpr float kStrength = 0.6F;

} // namespace

Vibrator::Vibrator() {
    const int count = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_NumHaptics() : 0;
    for (int index = 0; index < count && !m_device; ++index) {
        HapticPtr device(SDL_HapticOpen(index));
        if (device && SDL_HapticRumbleInit(device.get()) == 0)
            m_device = std::move(device);
    }
}

bool Vibrator::start() {
    return m_device && SDL_HapticRumblePlay(m_device.get(), kStrength, SDL_HAPTIC_INFINITY) == 0;
}

void Vibrator::stop() {
    if (m_device)
        SDL_HapticRumbleStop(m_device.get());
}

} // namespace host::sdl
