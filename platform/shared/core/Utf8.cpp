/*
 * Converts between 16-bit units and modified UTF-8 in spans that the caller supplies. Decoding
 * takes one unit at a time off the front of the bytes through takeUnit, so writing a text and
 * counting its units share one check for malformed input. Encoding builds a Utf8Sequence for each
 * unit, while sizes come from sizeOf alone. The prefixed variants skip or write two bytes and
 * otherwise rely on the same helpers.
 */
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int kTrailBits = 6;
constexpr uint8_t kTrailMask = 0x3F;
constexpr uint8_t kTrailMark = 0x80;

/// The lead byte of a sequence: its fixed high bits, and the bits that carry the unit.
struct Lead {
    uint8_t mark;
    uint8_t mask;
};

/// By the number of bytes that follow.
constexpr std::array<Lead, Utf8Sequence::kMaxSize> kLeads{{{0x00, 0x7F}, {0xC0, 0x1F}, {0xE0, 0x0F}}};

size_t sizeOf(char16_t unit) {
    constexpr char16_t kLastOfOneByte = 0x7F;
    constexpr char16_t kLastOfTwoBytes = 0x7FF;
    if (unit != 0 && unit <= kLastOfOneByte)
        return 1;
    return unit <= kLastOfTwoBytes ? 2 : 3;
}

/// Decodes the unit at the front and takes its bytes off; nothing when they are malformed.
std::optional<char16_t> takeUnit(std::span<const uint8_t>& bytes) {
    const uint8_t first = bytes.front();
    const auto* lead = std::ranges::find_if(kLeads, [first](Lead l) { return (first & ~l.mask) == l.mark; });
    // The place in the table gives the length: E2 matches the third entry, so three bytes. A stray
    // trail byte such as 80, or a lead of F0 and above, matches none.
    const size_t size = lead - kLeads.begin() + 1;
    if (lead == kLeads.end() || size > bytes.size())
        return std::nullopt;

    uint32_t unit = first & lead->mask;
    for (const uint8_t trail : bytes.subspan(1, size - 1)) {
        if ((trail & ~kTrailMask) != kTrailMark)
            return std::nullopt;
        unit = unit << kTrailBits | (trail & kTrailMask);
    }
    // The span moves on only after the whole sequence has passed, so a failed call leaves it as it
    // was.
    bytes = bytes.subspan(size);
    return static_cast<char16_t>(unit);
}

void encodeWhatFits(std::u16string_view units, std::span<uint8_t> out) {
    for (const char16_t unit : units) {
        const Utf8Sequence sequence(unit);
        const auto bytes = sequence.getBytes();
        // Stopping at the first unit that does not fit, even if a later one is shorter, keeps the
        // output an unbroken start of the text.
        if (bytes.size() > out.size())
            return;
        std::ranges::copy(bytes, out.begin());
        out = out.subspan(bytes.size());
    }
}

} // namespace

Utf8Sequence::Utf8Sequence(char16_t unit) : m_size(sizeOf(unit)) {
    uint32_t bits = unit;
    // Fills from the back, six bits at a time, and what remains goes into the lead: 0x20AC gives
    // AC, then 82, then E2.
    for (size_t i = m_size - 1; i > 0; --i) {
        m_bytes[i] = static_cast<uint8_t>(kTrailMark | (bits & kTrailMask));
        bits >>= kTrailBits;
    }
    m_bytes[0] = static_cast<uint8_t>(kLeads[m_size - 1].mark | bits);
}

size_t utf8Decode(std::span<const uint8_t> bytes, std::span<char16_t> out) {
    if (out.empty())
        return 0;
    size_t count = 0;
    while (!bytes.empty() && count < out.size()) {
        const auto unit = takeUnit(bytes);
        if (!unit) {
            out.front() = 0;
            return count;
        }
        out[count++] = *unit;
    }
    // In a full buffer the last unit gives way to the terminator but is still counted: five units
    // into four places return 4, with three left to read.
    out[std::min(count, out.size() - 1)] = 0;
    return count;
}

size_t utf8DecodedLength(std::span<const uint8_t> bytes) {
    size_t count = 0;
    for (; !bytes.empty(); ++count) {
        if (!takeUnit(bytes))
            return 0;
    }
    return count;
}

size_t utf8Encode(std::u16string_view units, std::span<uint8_t> out) {
    if (out.size() < Utf8Sequence::kMaxSize)
        return 0;
    encodeWhatFits(units, out);
    return utf8EncodedSize(units);
}

size_t utf8EncodedSize(std::u16string_view units) {
    size_t size = 0;
    for (const char16_t unit : units)
        size += sizeOf(unit);
    return size;
}

size_t utf8DecodePrefixed(std::span<const uint8_t> bytes, std::span<char16_t> out) {
    return bytes.size() > kUtf8PrefixSize ? utf8Decode(bytes.subspan(kUtf8PrefixSize), out) : 0;
}

size_t utf8DecodedLengthPrefixed(std::span<const uint8_t> bytes) {
    return bytes.size() > kUtf8PrefixSize ? utf8DecodedLength(bytes.subspan(kUtf8PrefixSize)) : 0;
}

size_t utf8EncodePrefixed(std::u16string_view units, std::span<uint8_t> out) {
    if (out.size() <= kUtf8PrefixSize)
        return 0;
    const size_t size = utf8EncodedSize(units);
    // A size of 300 is 0x012C and is stored as 2C 01.
    out[0] = static_cast<uint8_t>(size);
    out[1] = static_cast<uint8_t>(size >> 8);
    encodeWhatFits(units, out.subspan(kUtf8PrefixSize));
    return kUtf8PrefixSize + size;
}

size_t utf8EncodedSizePrefixed(std::u16string_view units) {
    return kUtf8PrefixSize + utf8EncodedSize(units);
}
