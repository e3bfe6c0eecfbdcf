#pragma once

#include "Project.h"

namespace pack {

inline constexpr const char* kSoundsFile = "sounds.toml";

/// Synthesises the sounds that sounds.toml describes. The top of that file explains it.
void packSounds(Project& project);

} // namespace pack
