#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace pack {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Lays out fields, little-endian unless told otherwise. A value wider than its field is cut to its low
/// bytes, so negative numbers come out in two's complement.
class ByteWriter {
public:
    ByteWriter() = default;
    explicit ByteWriter(std::endian order) : m_order(order) {}

    ByteWriter& u8(int64_t value) { return put(value, 1); }
    ByteWriter& u16(int64_t value) { return put(value, 2); }
    ByteWriter& u32(int64_t value) { return put(value, 4); }

    ByteWriter& bytes(ByteSpan data) {
        for (const uint8_t byte : data)
            m_bytes.push_back(byte);
        return *this;
    }

    /// Writes exactly `width` bytes: the text, then zeros.
    ByteWriter& padded(std::string_view text, size_t width) {
        for (size_t i = 0; i < width; ++i)
            u8(i < text.size() ? text[i] : 0);
        return *this;
    }

    ByteWriter& zeros(size_t count) { return padded({}, count); }

    size_t size() const { return m_bytes.size(); }
    Bytes take() { return std::exchange(m_bytes, {}); }

private:
    ByteWriter& put(int64_t value, int width) {
        for (int i = 0; i < width; ++i) {
            const int byte = m_order == std::endian::little ? i : width - 1 - i;
            m_bytes.push_back(static_cast<uint8_t>(value >> (8 * byte)));
        }
        return *this;
    }

    std::endian m_order = std::endian::little;
    Bytes m_bytes;
};

} // namespace pack
