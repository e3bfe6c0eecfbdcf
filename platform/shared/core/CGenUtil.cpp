#include "CGenUtil.h"

#include "Debug.h"

#include <algorithm>
#include <optional>
#include <zlib.h>

namespace CGenUtil {
namespace {

std::optional<uint32_t> hexDigitValue(char character) {
    if (isDigit(character))
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return std::nullopt;
}

} // namespace

uint32_t parseHex(std::string_view text) {
    uint32_t value = 0;
    for (const char character : text) {
        const auto digit = hexDigitValue(character);
        if (!digit)
            break;
        value = value << 4 | *digit;
    }
    return value;
}

uint32_t divideInPlace(uint32_t& value, uint32_t divisor) {
    debugAssert(divisor != 0);
    const uint32_t remainder = value % divisor;
    value /= divisor;
    return remainder;
}

int32_t binarySearch(std::span<const int32_t> values, int32_t key) {
    const auto found = std::lower_bound(values.begin(), values.end(), key);
    return found != values.end() && *found == key ? static_cast<int32_t>(found - values.begin()) : -1;
}

void clipSpan(int start, int length, int16_t& position, int16_t& size) {
    const int end = start + length;
    if (position >= end || start >= position + size) {
        size = 0;
        return;
    }
    const int clippedStart = std::max<int>(position, start);
    const int clippedSize = std::min(position + size, end) - clippedStart;
    const bool turnedInsideOut = (size > 0 && clippedSize < 0) || (size < 0 && clippedSize > 0);
    position = static_cast<int16_t>(clippedStart);
    size = static_cast<int16_t>(turnedInsideOut ? 0 : clippedSize);
}

bool decompress(std::span<const uint8_t> packed, std::span<uint8_t> destination) {
    debugAssert(destination.data() != nullptr);
    if (packed.empty())
        return true;
    uLongf unpackedSize = destination.size();
    return uncompress(destination.data(), &unpackedSize, packed.data(), packed.size()) == Z_OK &&
           unpackedSize == destination.size();
}

} // namespace CGenUtil
