#pragma once

#include <cstdint>
#include <span>

/// The order in which a stream keeps the bytes of a number.
enum class ByteOrder {
    LittleEndian, ///< The archive, its records, bitmaps and glyph tables.
    BigEndian,    ///< Sprite resources and network messages.
};

/// What input and output streams share: a byte order and an error flag.
class CStream {
public:
    virtual ~CStream() = default;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    ByteOrder getByteOrder() const { return m_byteOrder; }
    void setByteOrder(ByteOrder order) { m_byteOrder = order; }
    bool hasError() const { return m_error; }

    /// The count must be even.
    static void reverseBytes(std::span<uint8_t> bytes);

protected:
    explicit CStream(ByteOrder order) : m_byteOrder(order) {}

    void setError(bool error) { m_error = error; }
    /// Turns a number's bytes from the processor's order into `order`, or back.
    static void convert(std::span<uint8_t> bytes, ByteOrder order);

private:
    ByteOrder m_byteOrder;
    bool m_error = false;
};
