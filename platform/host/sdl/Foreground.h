#pragma once

#include <SDL.h>

namespace host::sdl {

/// Brings the window before the user, also when it is minimised or on another workspace. The window manager
/// has the last word, and is never waited for.
void bringToForeground(SDL_Window& window);

} // namespace host::sdl
