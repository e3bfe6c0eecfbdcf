#pragma once

#include "CNetResourceData.h"
#include "CNetService.h"

/// Downloads items: blocks of bytes that go by a category and an identifier.
class CNetResource final : public CNetService<CNetResourceData> {
public:
    /// The identifier of both the request and its response.
    static constexpr MessageId kItemsMessage = 1;
    static constexpr size_t kMaxItems = UINT8_MAX;

    Result requestItems(uint8_t category, std::span<const uint8_t> ids);
    Result requestReservedItem();

private:
    Result parseFields(CNetResourceData& data, CArrayInputStream& stream) const override;

    size_t m_requestedCount = 0; ///< The response does not repeat it.
};
