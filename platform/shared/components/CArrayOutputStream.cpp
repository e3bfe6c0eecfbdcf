#include "CArrayOutputStream.h"

#include "Utf8.h"

#include <algorithm>

void CArrayOutputStream::attach(std::span<uint8_t> buffer) {
    m_buffer = buffer;
    m_position = 0;
    setError(false);
}

void CArrayOutputStream::reset() {
    m_buffer = {};
    m_position = 0;
}

void CArrayOutputStream::writeString(std::u16string_view text) {
    const size_t size = utf8EncodedSize(text);
    if (size > UINT16_MAX)
        return overflow();
    writeNumber(static_cast<uint16_t>(size), ByteOrder::BigEndian);
    writeText(size, text);
}

void CArrayOutputStream::writeText(size_t size, std::u16string_view text) {
    if (size > getRoom())
        return overflow();
    for (const char16_t unit : text) {
        const Utf8Sequence sequence(unit);
        if (sequence.getBytes().size() > size)
            return;
        write(sequence.getBytes());
        size -= sequence.getBytes().size();
    }
}

void CArrayOutputStream::overflow() {
    m_position = m_buffer.size();
    setError(true);
}

bool CArrayOutputStream::writeToSink(std::span<const uint8_t> bytes) {
    const size_t count = std::min(bytes.size(), getRoom());
    std::copy_n(bytes.begin(), count, m_buffer.data() + m_position);
    m_position += count;
    return count == bytes.size();
}
