#pragma once

#include "CNetData.h"

#include <array>
#include <cstdint>

struct CNetStatEntry {
    uint32_t value = 0;
    bool flag = false;
    std::array<CNetBlob, 2> blocks;
};

/// A response of the statistics service. Beside each field stand the responses that fill it in.
struct CNetStatData : CNetData {
    CNetBlob block;                   ///< 0x70
    bool flag = false;                ///< 0x71
    uint32_t value = 0;               ///< 0x72, 0x85
    HeapArray<CNetStatEntry> entries; ///< 0x85
};
