/*
 * Requests items by category and identifier and reads them from the response. requestItems checks
 * the call and keeps the number of items asked for; parseFields later needs that number to read
 * the items response with readItem. Any other response goes to parseBlob.
 */
#include "CNetResource.h"

#include "Debug.h"
#include "NetFields.h"

namespace {

Result readItem(CArrayInputStream& stream, CNetResourceItem& item) {
    item.category = stream.readU8();
    item.id = stream.readU8();
    const size_t size = stream.readU16();
    NetFields::skipReserved(stream);
    return CZoltUtil::readBlob(stream, size, item.data);
}

} // namespace

Result CNetResource::requestItems(uint8_t category, std::span<const uint8_t> ids) {
    if (!canSend())
        return NET_BUSY;
    if (ids.empty())
        return NET_ERROR_ARGUMENT;
    if (ids.size() > kMaxItems)
        return NET_ERROR_DATA;

    debugPrint("Sending resource request for %zu item(s)", ids.size());
    // Set only once the checks have passed, so a rejected call leaves the count that parseFields
    // needs for a request already sent.
    m_requestedCount = ids.size();
    return storeAndSend(kItemsMessage, kItemsMessage, [&](CNetPayloadWriter& out) {
        for (const uint8_t id : ids)
            out.reserved().u8(category).u8(id).u8(id);
    });
}

Result CNetResource::requestReservedItem() {
    return requestItems(CNetResourceItem::kReservedCategory, {&CNetResourceItem::kReservedId, 1});
}

Result CNetResource::parseFields(CNetResourceData& data, CArrayInputStream& stream) const {
    if (data.responseId != kItemsMessage)
        return parseBlob(data, stream);
    return NetFields::readEntries(stream, m_requestedCount, data.items, readItem);
}
