#pragma once

#include "Project.h"

namespace pack {

/// Adds everything made from the folder opponents/: the portraits, the parts, the sprite table, the
/// archetypes and the animation machines.
void packOpponents(Project& project);

} // namespace pack
