#pragma once

#include "ST_DataStream.h"
#include "ST_Defines.h"

/// Reads an archetype's frames, animations and characters, none of the characters loaded yet. A negative
/// count, or an index of a frame or a sprite that does not exist, fails an assertion.
ST_Archetype readArchetype(ST_DataStream& stream);
