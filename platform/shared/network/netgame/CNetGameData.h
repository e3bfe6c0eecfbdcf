#pragma once

#include "CNetData.h"

#include <array>
#include <cstdint>

struct CNetGameEntry {
    uint32_t firstValue = 0;
    bool flag = false;
    uint8_t kind = 0; ///< 0 to 3.
    uint32_t secondValue = 0;
    std::array<CNetBlob, 2> blocks;
};

/// A response of the game service. Beside each field stand the responses that fill it in.
struct CNetGameData : CNetData {
    uint8_t firstByte = 0;            ///< 0x80
    uint8_t secondByte = 0;           ///< 0x80
    uint32_t value = 0;               ///< 0x80
    CNetBlob block;                   ///< 0x80
    bool flag = false;                ///< 0x83
    HeapArray<CNetGameEntry> entries; ///< 0x87
    uint8_t status = 0;               ///< 0x88, 0x89: 1 to 3, or 0 for one that is not known
    std::array<CNetBlob, 2> blocks;   ///< 0x88, 0x89
};
