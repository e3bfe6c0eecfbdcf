/*
 * Looks up the received tables by id through findTable, a linear search in which the first of two
 * equal ids wins. The spans view the tables' own arrays, so they must not outlive them.
 */
#include "CNetHighscoreData.h"

#include <algorithm>

int32_t CNetHighscoreData::getTableId(int32_t index) const {
    return index >= 0 && index < getTableCount() ? tables[index].id : kNotFound;
}

int32_t CNetHighscoreData::findTable(uint8_t tableId) const {
    const Table* table = std::ranges::find(tables, tableId, &Table::id);
    return table == tables.end() ? kNotFound : static_cast<int32_t>(table - tables.begin());
}

int32_t CNetHighscoreData::getValidCount(uint8_t tableId) const {
    if (findTable(tableId) == kNotFound)
        return kNotFound;
    const auto scores = getScores(tableId);
    // The first sentinel ends the entries. Table 5 marks empty slots with INT32_MIN, so scores 90,
    // 70, INT32_MIN give 2; a full table gives its whole size.
    const int32_t sentinel = usesMinSentinel(tableId) ? INT32_MIN : INT32_MAX;
    return static_cast<int32_t>(std::ranges::find(scores, sentinel) - scores.begin());
}

std::span<const int32_t> CNetHighscoreData::getScores(uint8_t tableId) const {
    const int32_t index = findTable(tableId);
    if (index == kNotFound)
        return {};
    return tables[index].scores;
}

std::span<const CNetText> CNetHighscoreData::getNames(uint8_t tableId) const {
    const int32_t index = findTable(tableId);
    if (index == kNotFound)
        return {};
    return tables[index].names;
}
