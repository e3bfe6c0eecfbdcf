#pragma once

#include "Project.h"

#include <map>
#include <set>

namespace pack {

/// The characters that the game's font can show, and how many pixels each moves the pen.
using Advances = std::map<char32_t, int>;

/// Draws the glyph table and both glyph sheets as font.toml describes them. They cover Latin-1, and those of
/// `characters` that there is a shape for and that the game can look up.
Advances packFont(Project& project, std::set<char32_t> characters);

} // namespace pack
