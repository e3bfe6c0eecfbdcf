#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// Bytes in memory that the decoder reads like a file, through the four callbacks below.
struct OggMemorySource {
    std::span<const uint8_t> data;
    int64_t position = 0; ///< May lie outside the data, where nothing can be read.
};

/// Answers bytes, not elements; the decoder's elements are single bytes.
size_t oggMemoryRead(void* destination, size_t elementSize, size_t count, void* source);
/// From SEEK_END the offset counts backwards.
int oggMemorySeek(void* source, int64_t offset, int origin);
int oggMemoryClose(void* source);
long oggMemoryTell(void* source);
