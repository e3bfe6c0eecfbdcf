#pragma once

#include "CNetService.h"
#include "CNetStatData.h"

/// The statistics service. What its messages and their fields mean is the server's affair, so its requests
/// go by their identifiers, and those by what they carry; docs/network.md has their layouts.
class CNetStat final : public CNetService<CNetStatData> {
public:
    // A Message names both a request and its response. The answer to kFlagMessage also answers kBytesRequest
    // and kNumbersRequest.
    static constexpr MessageId kBlockMessage = 'p';    ///< A number, answered by a block of bytes.
    static constexpr MessageId kFlagMessage = 'q';     ///< Bytes and a flag, answered by a flag.
    static constexpr MessageId kItemsMessage = 'r';    ///< A number and a text, answered by a number.
    static constexpr MessageId kBareFlagMessage = 's'; ///< A flag alone, answered by nothing.
    static constexpr MessageId kBytesRequest = 't';    ///< A number and bytes.
    static constexpr MessageId kEntriesMessage = 0x85; ///< Four numbers, answered by a number and entries.
    static constexpr MessageId kNumbersRequest = 0x86; ///< A flag and three numbers.
    static constexpr MessageId kEmptyResponse = '0';   ///< Carries nothing.

    Result request0x70(uint32_t a);
    Result request0x71(uint32_t a, uint32_t b, std::span<const uint8_t> data, bool flag);
    /// An empty text and a 0 are left out. The text may take 251 bytes.
    Result request0x72(std::u16string_view text, uint32_t a);
    Result request0x73(bool flag);
    Result request0x74(uint32_t a, std::span<const uint8_t> data);
    /// Only the low two bits of `b` are sent.
    Result request0x85(uint32_t a, uint32_t b, uint16_t c, uint16_t d);
    Result request0x86(uint32_t a, uint32_t b, uint32_t c, bool flag);

private:
    Result parseFields(CNetStatData& data, CArrayInputStream& stream) const override;
};
