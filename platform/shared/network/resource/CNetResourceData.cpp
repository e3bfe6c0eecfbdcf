/*
 * Looks up received items by category and identifier, handing out their data as a copy or by move.
 */
#include "CNetResourceData.h"

#include <algorithm>
#include <utility>

int32_t CNetResourceData::findItem(uint8_t category, uint8_t id, CNetBlob* blob, bool take) {
    if (blob)
        blob->clear();
    // With duplicates the first match wins.
    CNetResourceItem* item = std::ranges::find_if(
        items, [&](const CNetResourceItem& each) { return each.category == category && each.id == id; });
    if (item == items.end())
        return kNotFound;

    if (blob && take) {
        // The emptied item keeps its place in the list, so indices handed out earlier still hold.
        item->taken = true;
        *blob = std::move(item->data);
    } else if (blob && !blob->assign(item->data)) {
        return kNotFound;
    }
    return static_cast<int32_t>(item - items.begin());
}

bool CNetResourceData::hasReservedItem() const {
    return items.size() == 1 && items[0].category == CNetResourceItem::kReservedCategory &&
           items[0].id == CNetResourceItem::kReservedId && !items[0].data.empty();
}
