#pragma once

#include "Entry.h"

namespace pack {

/// Adds the manifest's languages, and the font that their texts need.
void packTextsAndFont(Project& project, const Entry& manifest);

} // namespace pack
