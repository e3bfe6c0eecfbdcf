#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The game's random generator, MT19937. Ranges are reduced by a plain remainder.
class CRandGen {
public:
    /// Seeds from the clock.
    CRandGen();

    void seed(uint32_t value);

    uint32_t next();
    /// A value in [0, count); `count` must not be 0.
    int32_t nextInt(int32_t count);
    /// A value in [low, high].
    int32_t nextRange(int32_t low, int32_t high);

private:
    static constexpr size_t kStateSize = 624;

    void regenerate();

    std::array<uint32_t, kStateSize> m_state{};
    size_t m_index = kStateSize;
};
