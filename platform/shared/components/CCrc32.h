#pragma once

#include "CSingleton.h"

#include <cstdint>
#include <span>

/// The checksum that guards the saved files: CRC-32/BZIP2.
class CCrc32 : public CSingleton {
public:
    static constexpr ClassId kClassId = hashString("CCrc32");

    /// Made on first use; null when memory is exhausted.
    static CCrc32* getInstance() { return findOrCreate<CCrc32>(); }

    CCrc32() : CSingleton(kClassId) {}

    /// Its table is built by the compiler, so this needs no instance.
    static uint32_t compute(std::span<const uint8_t> bytes);
};
