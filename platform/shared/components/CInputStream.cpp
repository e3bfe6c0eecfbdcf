/*
 * Checks each skip and read against the bytes left before asking the source, and moves the
 * position only on success.
 */
#include "CInputStream.h"

#include <algorithm>

void CInputStream::skip(size_t count) {
    if (count == 0)
        return;
    if (count <= available() && skipInSource(count))
        m_position += count;
    else
        setError(true);
}

void CInputStream::read(std::span<uint8_t> destination) {
    if (destination.empty())
        return;
    if (destination.size() <= available() && readFromSource(destination)) {
        m_position += destination.size();
    } else {
        setError(true);
        // A source that failed midway may have filled part of the destination already.
        std::ranges::fill(destination, uint8_t{0});
    }
}

void CInputStream::restart(size_t size) {
    m_size = size;
    m_position = 0;
}
