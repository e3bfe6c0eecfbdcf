#pragma once

#include "Entry.h"

namespace pack {

/// Adds the languages that the manifest lists, and the font that their texts need.
void packTextsAndFont(Project& project, const Entry& languageList);

} // namespace pack
