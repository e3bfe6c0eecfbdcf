/*
 * Swaps a number's bytes when the stream's order differs from the processor's.
 */
#include "CStream.h"

#include "Debug.h"

#include <algorithm>
#include <bit>

void CStream::reverseBytes(std::span<uint8_t> bytes) {
    debugAssert(bytes.size() % 2 == 0);
    std::ranges::reverse(bytes);
}

void CStream::convert(std::span<uint8_t> bytes, ByteOrder order) {
    constexpr ByteOrder kNative =
        std::endian::native == std::endian::little ? ByteOrder::LittleEndian : ByteOrder::BigEndian;
    // A single byte has no order, and would trip the even-count check in reverseBytes.
    if (order != kNative && bytes.size() > 1)
        reverseBytes(bytes);
}
