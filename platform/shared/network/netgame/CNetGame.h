#pragma once

#include "CNetGameData.h"
#include "CNetService.h"

/// The game service. What its messages and their fields mean is the server's affair, so they go by their
/// identifiers; docs/network.md has their layouts.
class CNetGame final : public CNetService<CNetGameData> {
public:
    Result request0x80(uint32_t a, uint32_t b, bool flag, std::span<const uint8_t> data);
    Result request0x83(uint32_t a, uint32_t b);
    Result request0x87(uint32_t a, uint16_t b);
    Result request0x88(uint32_t a, uint32_t b, uint32_t c, std::span<const uint8_t> data1,
                       std::span<const uint8_t> data2);
    Result request0x89(uint32_t a, uint32_t b);

private:
    Result parseFields(CNetGameData& data, CArrayInputStream& stream) const override;
};
