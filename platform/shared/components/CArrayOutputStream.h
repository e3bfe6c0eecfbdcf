#pragma once

#include "COutputStream.h"

#include <cstddef>
#include <string_view>

/// Writes into the caller's buffer. A write that fails uses the buffer up, so every later one fails too:
/// build a whole message, then test hasError once.
class CArrayOutputStream final : public COutputStream {
public:
    explicit CArrayOutputStream(ByteOrder order = ByteOrder::LittleEndian) : COutputStream(order) {}
    explicit CArrayOutputStream(std::span<uint8_t> buffer, ByteOrder order = ByteOrder::LittleEndian)
        : COutputStream(order), m_buffer(buffer) {}

    /// Starts on another buffer, with the error flag clear.
    void attach(std::span<uint8_t> buffer);
    /// Forgets the buffer; the error flag stays.
    void reset();

    size_t getPosition() const { return m_position; }
    std::span<const uint8_t> getWritten() const { return m_buffer.first(m_position); }

    /// A text with its byte count in front, which is big-endian in every stream. A text too long for that
    /// count fails.
    void writeString(std::u16string_view text);
    /// The characters of a text that fit whole in `size` bytes, with no count. There must be room for `size`.
    void writeText(size_t size, std::u16string_view text);

private:
    size_t getRoom() const { return m_buffer.size() - m_position; }
    void overflow();
    bool writeToSink(std::span<const uint8_t> bytes) override;

    std::span<uint8_t> m_buffer;
    size_t m_position = 0;
};
