/*
 * Serves the decoder's file callbacks from a span of bytes: reads copy from the position and
 * advance it, seeks move it, and tell reports it.
 */
#include "OggMemorySource.h"

#include "Debug.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

size_t oggMemoryRead(void* destination, size_t elementSize, size_t count, void* source) {
    auto& [data, position] = *static_cast<OggMemorySource*>(source);
    // Seeking checks no bounds, so the position can be negative or past the end. Without this test
    // the subtraction below would wrap.
    if (position < 0 || position >= std::ssize(data))
        return 0;
    const size_t size = std::min<size_t>(elementSize * count, data.size() - position);
    std::memcpy(destination, &data[position], size);
    // With 10 bytes left, a request for 512 copies 10 and moves to the end.
    position += static_cast<int64_t>(size);
    return size;
}

int oggMemorySeek(void* source, int64_t offset, int origin) {
    auto& [data, position] = *static_cast<OggMemorySource*>(source);
    switch (origin) {
    case SEEK_SET:
        position = offset;
        return 0;
    case SEEK_CUR:
        position += offset;
        return 0;
    case SEEK_END:
        position = std::ssize(data) - offset;
        return 0;
    default:
        debugFail();
    }
}

int oggMemoryClose(void* /*source*/) {
    return 0;
}

long oggMemoryTell(void* source) {
    return static_cast<OggMemorySource*>(source)->position;
}
