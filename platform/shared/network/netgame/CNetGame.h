#pragma once

#include "CNetGameData.h"
#include "CNetService.h"

/// The game service. What its messages and their fields mean is the server's affair, so its requests go by
/// their identifiers, and those by what they carry; docs/network.md has their layouts.
class CNetGame final : public CNetService<CNetGameData> {
public:
    // A Message names both a request and its response.
    static constexpr MessageId kBlockMessage = 0x80; ///< Bytes, answered by two bytes, a number and a block.
    static constexpr MessageId kFlagMessage = 0x83;  ///< Two numbers, answered by a flag.
    static constexpr MessageId kEntriesMessage = 0x87; ///< Answered by entries.
    static constexpr MessageId kBlocksMessage = 0x88;  ///< Two blocks, answered by a status and two blocks.
    static constexpr MessageId kStatusMessage = 0x89;  ///< Two numbers, answered by a status and two blocks.

    Result request0x80(uint32_t a, uint32_t b, bool flag, std::span<const uint8_t> data);
    Result request0x83(uint32_t a, uint32_t b);
    Result request0x87(uint32_t a, uint16_t b);
    Result request0x88(uint32_t a, uint32_t b, uint32_t c, std::span<const uint8_t> data1,
                       std::span<const uint8_t> data2);
    Result request0x89(uint32_t a, uint32_t b);

private:
    Result parseFields(CNetGameData& data, CArrayInputStream& stream) const override;
};
