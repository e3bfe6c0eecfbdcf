#pragma once

#include "CNetData.h"
#include "CNetText.h"

#include <cstdint>
#include <span>

/// The high score tables that a server sent; none for any other response.
class CNetHighscoreData : public CNetData {
public:
    static constexpr int32_t kNotFound = -1;

    struct Table {
        uint8_t id = 0;
        HeapArray<int32_t> scores;
        HeapArray<CNetText> names;
    };

    /// Whether the table's empty slots hold the lowest score there is; otherwise they hold the highest.
    static constexpr bool usesMinSentinel(uint8_t tableId) { return tableId <= INT8_MAX; }

    int32_t getTableCount() const { return static_cast<int32_t>(tables.size()); }
    int32_t getTableId(int32_t index) const;
    /// The table's index.
    int32_t findTable(uint8_t tableId) const;

    /// The entries before the first empty slot; kNotFound for an absent table.
    int32_t getValidCount(uint8_t tableId) const;
    /// Both include the empty slots, and are null for an absent table.
    std::span<const int32_t> getScores(uint8_t tableId) const;
    std::span<const CNetText> getNames(uint8_t tableId) const;

    HeapArray<Table> tables;
};
