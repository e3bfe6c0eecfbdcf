/*
 * Computes the checksum from the most significant bit down, one byte per step, through 256
 * remainders worked out at compile time.
 */
#include "CCrc32.h"

#include <array>

namespace {

constexpr uint32_t kPolynomial = 0x04C11DB7;
constexpr uint32_t kTopBit = 0x80000000;
constexpr int kTopByteShift = 24;

constexpr auto kTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t remainder = byte << kTopByteShift;
        for (int bit = 0; bit < 8; ++bit)
            remainder = remainder << 1 ^ ((remainder & kTopBit) != 0 ? kPolynomial : 0);
        table[byte] = remainder;
    }
    return table;
}();

} // namespace

uint32_t CCrc32::compute(std::span<const uint8_t> bytes) {
    // Starting from all ones makes leading zero bytes change the result; from 0 they would not.
    uint32_t crc = UINT32_MAX;
    for (const uint8_t byte : bytes)
        crc = kTable[byte ^ crc >> kTopByteShift] ^ crc << 8;
    return ~crc;
}
