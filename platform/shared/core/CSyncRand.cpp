/*
 * Reads its own copy of the pool as a ring of bits, starting with the lowest bit of each byte.
 * init() must succeed before anything is drawn. Each draw moves the position on and uses up one of
 * the allowed draws, and setPosition() does not give any back.
 */
#include "CSyncRand.h"

#include "Debug.h"

#include <algorithm>

namespace {

constexpr uint32_t kBitsPerByte = 8;
constexpr uint32_t kMaxBitsPerDraw = 32;

} // namespace

bool CSyncRand::init(std::span<const uint8_t> pool, uint32_t bitsPerDraw) {
    const size_t bitCount = pool.size() * kBitsPerByte;
    const bool fits = bitsPerDraw > 0 && bitsPerDraw <= kMaxBitsPerDraw && bitsPerDraw < bitCount;
    if (!fits || bitCount > UINT32_MAX || !m_pool.assign(pool))
        return false;
    m_bitCount = m_drawsLeft = static_cast<uint32_t>(bitCount);
    m_bitsPerDraw = bitsPerDraw;
    m_range = static_cast<uint32_t>(uint64_t{1} << bitsPerDraw);
    m_position = 0;
    return true;
}

void CSyncRand::setPosition(uint32_t bit) {
    debugAssert(bit < m_bitCount);
    m_position = bit;
}

uint32_t CSyncRand::nextBits() {
    debugAssert(m_drawsLeft > 0);
    --m_drawsLeft;

    uint32_t value = 0;
    // Takes bits up to the next byte boundary and places earlier chunks higher. A 10-bit draw from
    // position 6 puts the top two bits of byte 0 above the eight bits of byte 1.
    for (uint32_t wanted = m_bitsPerDraw; wanted > 0;) {
        const uint32_t offset = m_position % kBitsPerByte;
        const uint32_t taken = std::min(wanted, kBitsPerByte - offset);
        const uint32_t chunk = (m_pool[m_position / kBitsPerByte] >> offset) & ((1U << taken) - 1);
        wanted -= taken;
        value |= chunk << wanted;
        m_position = (m_position + taken) % m_bitCount;
    }
    return value;
}

uint16_t CSyncRand::next(uint32_t count) {
    debugAssert(count > 0 && count < m_range);
    // Draws in the last, partial round of `count` values would favour the small ones.
    uint32_t draw = nextBits();
    // With 4 bits and a count of 5, the range of 16 holds 3 full rounds: a draw of 14 gives 4, and
    // 15 is thrown away. Each retry uses up another draw.
    while (draw / count >= m_range / count)
        draw = nextBits();
    return static_cast<uint16_t>(draw % count);
}
