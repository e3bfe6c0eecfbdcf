#pragma once

#include "ByteWriter.h"

namespace pack {

/// The only rate at which the game plays sound.
inline constexpr int kSampleRate = 8000;

/// An Ogg Vorbis file of samples from -1 to 1, interleaved when there are several channels. The same samples
/// always give the same bytes. Empty when the encoder has no mode for that many channels.
Bytes encodeOggVorbis(std::span<const float> samples, int channels = 1);

} // namespace pack
