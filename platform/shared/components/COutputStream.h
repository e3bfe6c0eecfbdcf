#pragma once

#include "CStream.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

/// Writes numbers and bytes. The error flag tells how the latest write went.
class COutputStream : public CStream {
public:
    /// Writing no bytes does nothing, and leaves the error flag as it was.
    void write(std::span<const uint8_t> bytes) {
        if (!bytes.empty())
            setError(!writeToSink(bytes));
    }

    void writeU8(uint8_t value) { writeNumber(value, getByteOrder()); }
    void writeS8(int8_t value) { writeNumber(value, getByteOrder()); }
    void writeU16(uint16_t value) { writeNumber(value, getByteOrder()); }
    void writeS16(int16_t value) { writeNumber(value, getByteOrder()); }
    void writeU32(uint32_t value) { writeNumber(value, getByteOrder()); }
    void writeS32(int32_t value) { writeNumber(value, getByteOrder()); }
    void writeU64(uint64_t value) { writeNumber(value, getByteOrder()); }
    void writeS64(int64_t value) { writeNumber(value, getByteOrder()); }

protected:
    using CStream::CStream;

    /// Whether all the bytes were taken.
    virtual bool writeToSink(std::span<const uint8_t> bytes) = 0;

    template <typename Number>
    void writeNumber(Number value, ByteOrder order) {
        auto bytes = std::bit_cast<std::array<uint8_t, sizeof(Number)>>(value);
        convert(bytes, order);
        write(bytes);
    }
};
