#pragma once

#include "Project.h"

namespace pack {

inline constexpr const char* kImagesFile = "images.toml";

/// Adds the pictures and the recoloured aliases that images.toml lists. The top of that file explains it.
void packImages(Project& project);

} // namespace pack
