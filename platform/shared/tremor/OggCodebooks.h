#pragma once

#include <cstdint>
#include <span>

/// Whether the codebooks that an Ogg Vorbis file declares are of a size that a real sound has. A few bytes
/// can declare millions of entries, and the decoder allocates for them before it looks any further.
bool hasModestCodebooks(std::span<const uint8_t> ogg);
