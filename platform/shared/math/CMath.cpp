#include "CMath.h"

#include <array>
#include <bit>

namespace {

constexpr int kSeedBits = 8;
constexpr int kSeedFractionBits = 4;

/// The roots of 0 to 255, with four fraction bits.
constexpr auto kSeeds = [] {
    std::array<uint8_t, 1 << kSeedBits> seeds{};
    uint32_t root = 0;
    for (uint32_t i = 0; i < seeds.size(); ++i) {
        while ((root + 1) * (root + 1) <= i << (2 * kSeedFractionBits))
            ++root;
        seeds[i] = static_cast<uint8_t>(root);
    }
    return seeds;
}();

uint32_t refine(uint32_t root, uint32_t n) {
    return (root + n / root + 1) / 2;
}

} // namespace

int32_t CMath::isqrt(int32_t n) {
    if (n < 0)
        return 0;
    const auto value = static_cast<uint32_t>(n);
    const auto bits = static_cast<int>(std::bit_width(value));
    if (bits <= kSeedBits)
        return kSeeds[value] >> kSeedFractionBits;

    // The top seven or eight bits pick a seed; each Newton step doubles the bits that are right.
    // Under 4^(h+4), h the half shift, start and steps are a range table's: seed[n >> 2h] * 2^h / 16.
    const int halfShift = (bits - kSeedBits + 1) / 2;
    uint32_t root = uint32_t{kSeeds[value >> (2 * halfShift)]} << halfShift >> kSeedFractionBits;
    if (bits <= 2 * kSeedBits)
        root += 1;
    else if (bits <= 3 * kSeedBits)
        root = refine(root, value);
    else
        root = refine(refine(root, value), value);
    return static_cast<int32_t>(root * root > value ? root - 1 : root);
}
