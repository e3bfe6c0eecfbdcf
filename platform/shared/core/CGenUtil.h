#pragma once

#include "FormatArg.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// Small text and number routines, and the printf engine.
namespace CGenUtil {

/// How formatNumber lays a number out; the flags combine.
enum FormatFlag : uint8_t {
    FORMAT_ZERO_PAD = 0x01,
    FORMAT_SIGNED = 0x02,
    FORMAT_PLUS = 0x04,
    FORMAT_SPACE = 0x08,
    FORMAT_LEFT = 0x10,
    FORMAT_ALTERNATE = 0x20,
    FORMAT_UPPER_CASE = 0x40,
};

/// For a width or a precision.
inline constexpr int32_t kUnspecified = -1;

/// Formats like snprintf, with the conversions c, d, i, n, o, p, s, u, U (as s), x and X on 32-bit
/// values. Texts are as wide as the format. A conversion whose argument is missing or of the wrong kind
/// writes nothing. Returns the characters written before the terminator.
int32_t formatV(std::span<char> buffer, std::string_view format, FormatArgs arguments);
int32_t formatVWide(std::span<char16_t> buffer, std::u16string_view format, FormatArgs arguments);

/// Writes as much of one number as fits, with no terminator, and returns where it ends; null for a base
/// outside 2 to 36.
char* formatNumber(std::span<char> out, int32_t value, int32_t base, int32_t width, int32_t precision,
                   uint8_t flags);
char16_t* formatNumberWide(std::span<char16_t> out, int32_t value, int32_t base, int32_t width,
                           int32_t precision, uint8_t flags);

constexpr bool isDigit(int32_t character) {
    return character >= '0' && character <= '9';
}

/// The value of the leading decimal digits, which are taken off the text. It wraps on overflow.
template <typename Char>
constexpr int32_t parseDecimal(std::basic_string_view<Char>& text) {
    uint32_t value = 0;
    for (; !text.empty() && isDigit(text.front()); text.remove_prefix(1))
        value = value * 10 + static_cast<uint32_t>(text.front() - '0');
    return static_cast<int32_t>(value);
}

/// The low 32 bits of the leading hexadecimal digits; 0 when there are none.
uint32_t parseHex(std::string_view text);

/// The characters before the terminator, or `maximum` if that is less.
template <typename Char>
constexpr size_t boundedLength(const Char* text, size_t maximum) {
    size_t length = 0;
    while (length < maximum && text[length] != 0)
        ++length;
    return length;
}

/// Leaves the quotient in `value` and returns the remainder.
uint32_t divideInPlace(uint32_t& value, uint32_t divisor);

/// Where the key stands among ascending values, or -1.
int32_t binarySearch(std::span<const int32_t> values, int32_t key);

/// Clips the span at `position` to the one at `start`. When they share nothing, `size` becomes 0 and
/// `position` stays.
void clipSpan(int start, int length, int16_t& position, int16_t& size);

/// Inflates a zlib stream, which must fill the destination exactly. With no packed bytes there is
/// nothing to do, and that succeeds.
bool decompress(std::span<const uint8_t> packed, std::span<uint8_t> destination);

} // namespace CGenUtil
