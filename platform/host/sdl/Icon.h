#pragma once

#include "SdlHandles.h"

namespace host::sdl {

/// A poker chip with a spade on it. Null when memory is exhausted.
SurfacePtr drawIcon();

} // namespace host::sdl
