#pragma once

#include "CNetData.h"
#include "CNetText.h"

#include <cstdint>

struct CNetRoomEntry {
    uint32_t value = 0;
    uint16_t firstShort = 0;
    uint16_t secondShort = 0;
};

struct CNetRoomNamedEntry {
    uint32_t id = 0;
    CNetText name;
};

/// A response of the room service. Beside each field stand the responses that fill it in.
struct CNetRoomData : CNetData {
    uint32_t value = 0;                         ///< 0x75, 0x76, 0x79
    uint16_t shortValue = 0;                    ///< 0x79
    uint8_t byteValue = 0;                      ///< 0x76
    bool flag = false;                          ///< 0x76, 0x78
    HeapArray<CNetRoomEntry> entries;           ///< 0x75
    HeapArray<CNetRoomNamedEntry> namedEntries; ///< 0x77
};
