#pragma once

#include "ST_Array.h"

#include <cstdint>

/// Bits, all clear at first, in an array of 32-bit words: bit 0 is the lowest of the first word.
class ST_BitSet : public ST_Array<uint32_t> {
public:
    ST_BitSet() = default;
    explicit ST_BitSet(int bitCount) : ST_Array((bitCount + kWordBits - 1) / kWordBits) {}

    bool testBit(int bit) const { return (*this)[getWordIndex(bit)] & getMask(bit); }

    void setBit(int bit, bool value) {
        uint32_t& word = (*this)[getWordIndex(bit)];
        word = value ? word | getMask(bit) : word & ~getMask(bit);
    }

private:
    static constexpr int kWordBits = 32;

    /// Rounds down, so that a negative bit has no word.
    static int getWordIndex(int bit) { return bit >> 5; }
    static uint32_t getMask(int bit) { return 1U << (bit & (kWordBits - 1)); }
};
