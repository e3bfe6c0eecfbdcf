#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Text is UTF-16 in memory and modified UTF-8 everywhere else: one to three bytes for each 16-bit unit,
// and U+0000 as C0 80, so that no zero byte stands inside a text.

/// The byte count in front of a length-prefixed text.
inline constexpr size_t kUtf8PrefixSize = 2;

/// Returns the number of units produced, and terminates `out`, over the last unit when it is full.
/// Malformed bytes leave the empty text.
size_t utf8Decode(std::span<const uint8_t> bytes, std::span<char16_t> out);
/// The units that the bytes decode to; 0 when they are malformed.
size_t utf8DecodedLength(std::span<const uint8_t> bytes);

/// Writes the units that fit whole, with no terminator, and returns the size that all of them need.
/// With room for fewer than three bytes it writes nothing and returns 0.
size_t utf8Encode(std::u16string_view units, std::span<uint8_t> out);
size_t utf8EncodedSize(std::u16string_view units);

/// These skip the prefix without reading it.
size_t utf8DecodePrefixed(std::span<const uint8_t> bytes, std::span<char16_t> out);
size_t utf8DecodedLengthPrefixed(std::span<const uint8_t> bytes);

/// Unlike the streams, this puts the prefix's low byte first.
size_t utf8EncodePrefixed(std::u16string_view units, std::span<uint8_t> out);
size_t utf8EncodedSizePrefixed(std::u16string_view units);

/// One unit's encoding.
class Utf8Sequence {
public:
    static constexpr size_t kMaxSize = 3;

    explicit Utf8Sequence(char16_t unit);
    std::span<const uint8_t> getBytes() const { return {m_bytes, m_size}; }

private:
    uint8_t m_bytes[kMaxSize]{};
    size_t m_size;
};
