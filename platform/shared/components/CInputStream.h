#pragma once

#include "CStream.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

/// Reads numbers and bytes. The first read that cannot be satisfied sets the error flag for good, and it
/// and all later reads yield zeros: read a whole record, then test hasError once.
class CInputStream : public CStream {
public:
    size_t getSize() const { return m_size; }

    /// The bytes left; 0 after an error.
    size_t available() const { return hasError() ? 0 : m_size - m_position; }
    size_t getPosition() const { return m_position; }

    void skip(size_t count);
    void read(std::span<uint8_t> destination);

    uint8_t readU8() { return readNumber<uint8_t>(getByteOrder()); }
    int8_t readS8() { return readNumber<int8_t>(getByteOrder()); }
    uint16_t readU16() { return readNumber<uint16_t>(getByteOrder()); }
    int16_t readS16() { return readNumber<int16_t>(getByteOrder()); }
    uint32_t readU32() { return readNumber<uint32_t>(getByteOrder()); }
    int32_t readS32() { return readNumber<int32_t>(getByteOrder()); }
    uint64_t readU64() { return readNumber<uint64_t>(getByteOrder()); }
    int64_t readS64() { return readNumber<int64_t>(getByteOrder()); }

protected:
    using CStream::CStream;

    /// Starts over on a source of this size.
    void restart(size_t size);

    /// Both are asked only for bytes that are available, and before the position moves.
    virtual bool skipInSource(size_t count) = 0;
    virtual bool readFromSource(std::span<uint8_t> destination) = 0;

    template <typename Number>
    Number readNumber(ByteOrder order) {
        std::array<uint8_t, sizeof(Number)> bytes{};
        read(bytes);
        convert(bytes, order);
        return std::bit_cast<Number>(bytes);
    }

private:
    size_t m_size = 0;
    size_t m_position = 0;
};
