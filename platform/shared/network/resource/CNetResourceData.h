#pragma once

#include "CNetData.h"

#include <cstdint>

struct CNetResourceItem {
    /// The item that CNetResource::requestReservedItem asks for.
    static constexpr uint8_t kReservedCategory = 255;
    static constexpr uint8_t kReservedId = 0;

    bool taken = false; ///< Its data has been handed over.
    uint8_t category = 0;
    uint8_t id = 0;
    CNetBlob data;
};

/// The items that a server sent; none for any other response.
struct CNetResourceData : CNetData {
    static constexpr int32_t kNotFound = -1;

    /// The item's index. A blob receives a copy of the item's data or, with `take`, the data itself. It is
    /// left empty, and the answer is kNotFound, when there is no such item or no memory for the copy.
    int32_t findItem(uint8_t category, uint8_t id, CNetBlob* blob = nullptr, bool take = false);
    /// Whether the reserved item is the only one, and has data.
    bool hasReservedItem() const;

    HeapArray<CNetResourceItem> items;
};
