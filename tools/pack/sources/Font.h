#pragma once

#include "Entry.h"

#include <map>
#include <set>
#include <string>

namespace pack {

/// The characters that the game's font can show, and how many pixels each moves the pen.
using Advances = std::map<char32_t, int>;

/// Draws the glyph table and both glyph sheets from the typeface that `settings` names. They cover Latin-1
/// and those of `characters` that the typeface has and the game can look up.
Advances packFont(Project& project, const Entry& settings, std::set<char32_t> characters);

} // namespace pack
