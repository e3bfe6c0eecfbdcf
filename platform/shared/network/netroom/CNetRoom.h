#pragma once

#include "CNetRoomData.h"
#include "CNetService.h"

/// The room service. What its messages and their fields mean is the server's affair, so its requests go by
/// their identifiers, and those by what they carry; docs/network.md has their layouts.
class CNetRoom final : public CNetService<CNetRoomData> {
public:
    // A Message names both a request and its response. kFlagsMessage and kNumbersRequest take any answer.
    static constexpr MessageId kEntriesMessage = 'u';      ///< Answered by a number and entries.
    static constexpr MessageId kFlagsMessage = 'v';        ///< Answered by a number, a byte and a flag.
    static constexpr MessageId kNamedEntriesMessage = 'w'; ///< Answered by named entries.
    static constexpr MessageId kFlagMessage = 'x';         ///< Answered by a flag.
    static constexpr MessageId kNumbersResponse = 'y';     ///< Two numbers.
    static constexpr MessageId kNumbersRequest = 0x84;     ///< Three numbers.

    Result request0x75(uint32_t a, uint32_t b, bool flag);

    Result request0x76(uint32_t a, uint32_t b, bool flagA, bool flagB, bool flagC);
    Result request0x76WithoutFlag(uint32_t a, uint32_t b, bool flagA, bool flagB);
    Result request0x76WithFlag(uint32_t a, uint32_t b, bool flagA, bool flagB);

    Result request0x77(uint32_t a);
    Result request0x78(uint32_t a, uint32_t b);

    /// The message has no place for flags, so all three send the same bytes.
    Result request0x84(uint32_t a, uint32_t b, uint32_t c);
    Result request0x84WithoutFlag(uint32_t a, uint32_t b, uint32_t c, bool flagA, bool flagB);
    Result request0x84WithFlag(uint32_t a, uint32_t b, uint32_t c, bool flagA, bool flagB);

private:
    Result parseFields(CNetRoomData& data, CArrayInputStream& stream) const override;
};
