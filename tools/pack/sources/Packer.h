#pragma once

#include "Project.h"

namespace pack {

/// Turns all the sources into resources, and gives the archive's bytes. They are of no use if the project has
/// problems afterwards.
Bytes packArchive(Project& project);

} // namespace pack
