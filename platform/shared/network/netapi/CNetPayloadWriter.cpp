/*
 * Appends fields to the stream while m_size grows by each field's width. The methods end in count,
 * which returns the writer for chaining.
 */
#include "CNetPayloadWriter.h"

#include "Utf8.h"

CNetPayloadWriter& CNetPayloadWriter::u8(size_t value) {
    // The mark sticks: 256 sets it here and no later field clears it, so one check after the last
    // field is enough.
    m_overflowed |= value > UINT8_MAX;
    m_stream.writeU8(static_cast<uint8_t>(value));
    return count(sizeof(uint8_t));
}

CNetPayloadWriter& CNetPayloadWriter::u16(size_t value) {
    m_overflowed |= value > UINT16_MAX;
    m_stream.writeU16(static_cast<uint16_t>(value));
    return count(sizeof(uint16_t));
}

CNetPayloadWriter& CNetPayloadWriter::u32(uint32_t value) {
    m_stream.writeU32(value);
    return count(sizeof value);
}

CNetPayloadWriter& CNetPayloadWriter::bytes(std::span<const uint8_t> data) {
    m_stream.write(data);
    return count(data.size());
}

CNetPayloadWriter& CNetPayloadWriter::string(std::u16string_view text) {
    // The prefix counts UTF-8 bytes, not UTF-16 units.
    const size_t size = utf8EncodedSize(text);
    u16(size);
    m_stream.writeText(size, text);
    return count(size);
}

CNetPayloadWriter& CNetPayloadWriter::count(size_t size) {
    m_size += size;
    return *this;
}
