#pragma once

#include "CInputStream.h"

/// Reads from bytes that the caller keeps alive.
class CArrayInputStream final : public CInputStream {
public:
    explicit CArrayInputStream(ByteOrder order = ByteOrder::LittleEndian) : CInputStream(order) {}
    explicit CArrayInputStream(std::span<const uint8_t> bytes, ByteOrder order = ByteOrder::LittleEndian);

    /// Starts on other bytes, with the error flag clear.
    void attach(std::span<const uint8_t> bytes);
    /// Forgets the bytes; the error flag stays.
    void reset();

    /// The next `count` bytes, without copying them; none when they are not all there.
    std::span<const uint8_t> readBytes(size_t count);

    /// Decodes `size` bytes of text, as utf8Decode does. With no room in `out`, they are left unread.
    size_t readUtf8(size_t size, std::span<char16_t> out);
    /// A text with its byte count in front, which is big-endian in every stream.
    size_t readString(std::span<char16_t> out);

private:
    bool skipInSource(size_t /*count*/) override { return true; }
    bool readFromSource(std::span<uint8_t> destination) override;

    std::span<const uint8_t> m_bytes;
};
