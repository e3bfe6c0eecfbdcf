#pragma once

#include <SDL.h>

#include <memory>

/// Owners for SDL's objects.
namespace host::sdl {

struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Haptic* haptic) const { SDL_HapticClose(haptic); }
};

using WindowPtr = std::unique_ptr<SDL_Window, Deleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter>;
using HapticPtr = std::unique_ptr<SDL_Haptic, Deleter>;

} // namespace host::sdl
