/*
 * Paths are converted one code point at a time. fromNativePath decodes with the strict readUtf8
 * and turns each byte that it refuses into the unit 0xDC00 plus that byte; toNativePath recognises
 * such units and writes the byte back. The round trip depends on readUtf8 refusing whatever
 * appendUtf8 would spell differently, and encoded surrogates as well.
 */
#include "NativePath.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace host::posix {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPair = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The lowest code point that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, kFirstPair};
constexpr int kBitsPerTail = 6;
constexpr char32_t kTailBits = 0x3F;
constexpr char32_t kTailMark = 0x80;

// The subtraction is unsigned, so a unit below `first` wraps to a huge number and one comparison
// checks both ends.
bool isSurrogate(char32_t unit, char32_t first) {
    return unit - first < kSurrogateCount;
}

// Bytes below 0x80 always decode as themselves, so only 0xDC80 to 0xDCFF can stand for a byte.
bool isEscapedByte(char32_t unit) {
    return unit >= kLowSurrogate + kTailMark && unit <= kLowSurrogate + UINT8_MAX;
}

// Ends at 1 at the latest, as no point is below 0. For example, 0x20AC is below 0x10000 but not
// below 0x800, so it takes 3 bytes.
size_t getLength(char32_t point) {
    size_t length = kFirstOfLength.size();
    while (point < kFirstOfLength[length - 1])
        --length;
    return length;
}

void appendUtf8(std::string& out, char32_t point) {
    const size_t length = getLength(point);
    // The low byte gets as many leading ones as there are bytes, and the cast drops the rest:
    // 0xFF00 >> 3 is 0x1FE0, which leaves 0xE0. So 0x20AC becomes E2 82 AC.
    const char32_t leadMark = length == 1 ? 0 : 0xFF00U >> length;
    size_t shift = (length - 1) * kBitsPerTail;
    out += static_cast<char>(leadMark | point >> shift);
    while (shift > 0) {
        shift -= kBitsPerTail;
        out += static_cast<char>(kTailMark | (point >> shift & kTailBits));
    }
}

/// The code point at the start of the bytes, if they spell one in its shortest form.
std::optional<char32_t> readUtf8(std::string_view bytes) {
    // The caller must pass at least one byte.
    const auto lead = static_cast<uint8_t>(bytes.front());
    const size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one marks a tail byte without its lead; the other two cases are a lead that
    // UTF-8 does not have and a character cut off by the end.
    if (length == 1 || length > kFirstOfLength.size() || length > bytes.size())
        return std::nullopt;
    char32_t point = lead & (UINT8_MAX >> length);
    for (const char tail : bytes.substr(1, length - 1)) {
        if (std::countl_one(static_cast<uint8_t>(tail)) != 1)
            return std::nullopt;
        point = point << kBitsPerTail | (static_cast<uint8_t>(tail) & kTailBits);
    }
    // C0 AF would give 0x2F, which needs only one byte. Accepting it would lose the original
    // spelling on the way back.
    if (getLength(point) != length || point > kLastCodePoint || isSurrogate(point, kHighSurrogate) ||
        isSurrogate(point, kLowSurrogate))
        return std::nullopt;
    return point;
}

void appendUtf16(std::u16string& out, char32_t point) {
    if (point < kFirstPair) {
        out += static_cast<char16_t>(point);
        return;
    }
    // 0x1F600 is 0xF600 past the first pair, which splits into 0x3D and 0x200 and gives D83D DE00.
    out += static_cast<char16_t>(kHighSurrogate + (point - kFirstPair) / kSurrogateCount);
    out += static_cast<char16_t>(kLowSurrogate + (point - kFirstPair) % kSurrogateCount);
}

} // namespace

std::string toNativePath(std::u16string_view path) {
    std::string native;
    for (size_t i = 0; i < path.size(); ++i) {
        const char32_t unit = path[i];
        // Pairs are tried first, because the second half of a real pair may also lie in the range
        // of the escaped bytes.
        if (isSurrogate(unit, kHighSurrogate) && i + 1 < path.size() &&
            isSurrogate(path[i + 1], kLowSurrogate))
            appendUtf8(native,
                       kFirstPair + (unit - kHighSurrogate) * kSurrogateCount + (path[++i] - kLowSurrogate));
        else if (isEscapedByte(unit))
            native += static_cast<char>(unit - kLowSurrogate);
        else
            appendUtf8(native, unit);
    }
    return native;
}

std::u16string fromNativePath(std::string_view path) {
    std::u16string units;
    while (!path.empty()) {
        const std::optional<char32_t> point = readUtf8(path);
        // A refused E9 becomes 0xDCE9. Only that one byte is then removed, since the next may
        // start a valid character.
        appendUtf16(units, point.value_or(kLowSurrogate + static_cast<uint8_t>(path.front())));
        path.remove_prefix(point ? getLength(*point) : 1);
    }
    return units;
}

} // namespace host::posix
