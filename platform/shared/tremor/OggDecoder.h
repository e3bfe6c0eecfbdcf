#pragma once

#include "Memory.h"

#include <cstdint>
#include <span>

/// Decodes a whole mono Ogg Vorbis sound to 16-bit PCM. Anything else, or a damaged stream, fails and leaves
/// `pcm` as it was.
[[nodiscard]] bool decodeOggToPcm(std::span<const uint8_t> ogg, ByteArray& pcm);
