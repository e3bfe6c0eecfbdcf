#pragma once

#include "CArrayOutputStream.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// Writes a payload's fields, big-endian, and counts their bytes whether or not they fit. So the same code
/// first measures a payload, on no buffer, and then writes it.
class CNetPayloadWriter {
public:
    explicit CNetPayloadWriter(std::span<uint8_t> buffer = {}) : m_stream(buffer, ByteOrder::BigEndian) {}

    size_t getSize() const { return m_size; }
    /// Whether some value was too large for its field.
    bool hasOverflowed() const { return m_overflowed; }

    CNetPayloadWriter& u8(size_t value);
    CNetPayloadWriter& u16(size_t value);
    CNetPayloadWriter& u32(uint32_t value);
    /// A byte, 0 or 1.
    CNetPayloadWriter& flag(bool value) { return u8(value ? 1 : 0); }
    /// A byte that is always 0.
    CNetPayloadWriter& reserved() { return u8(0); }
    CNetPayloadWriter& bytes(std::span<const uint8_t> data);

    // These two have a 16-bit byte count in front.
    CNetPayloadWriter& blob16(std::span<const uint8_t> data) { return u16(data.size()).bytes(data); }
    CNetPayloadWriter& string(std::u16string_view text);

private:
    CNetPayloadWriter& count(size_t size);

    CArrayOutputStream m_stream;
    size_t m_size = 0;
    bool m_overflowed = false;
};
