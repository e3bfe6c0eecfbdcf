#pragma once

#include "Memory.h"

#include <cstdint>
#include <span>

/// Draws numbers from a given pool of bits, so that everyone who holds the pool draws the same ones.
class CSyncRand {
public:
    /// Copies the pool. A draw takes 1 to 32 bits, and fewer than the pool holds.
    bool init(std::span<const uint8_t> pool, uint32_t bitsPerDraw);
    void setPosition(uint32_t bit);

    /// The pool wraps around, and is good for as many draws as it has bits.
    uint32_t nextBits();
    /// An unbiased value in [0, count), for a count below 2 to the bits per draw.
    uint16_t next(uint32_t count);

private:
    ByteArray m_pool;
    uint32_t m_position = 0;
    uint32_t m_bitCount = 0;
    uint32_t m_bitsPerDraw = 0;
    uint32_t m_range = 0; ///< 0 for draws of 32 bits, which only nextBits can serve.
    uint32_t m_drawsLeft = 0;
};
