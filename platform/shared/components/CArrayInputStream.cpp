#include "CArrayInputStream.h"

#include "Utf8.h"

#include <algorithm>

CArrayInputStream::CArrayInputStream(std::span<const uint8_t> bytes, ByteOrder order) : CInputStream(order) {
    attach(bytes);
}

void CArrayInputStream::attach(std::span<const uint8_t> bytes) {
    m_bytes = bytes;
    restart(bytes.size());
    setError(false);
}

void CArrayInputStream::reset() {
    m_bytes = {};
    restart(0);
}

std::span<const uint8_t> CArrayInputStream::readBytes(size_t count) {
    const size_t start = getPosition();
    skip(count);
    return m_bytes.subspan(start, getPosition() - start);
}

size_t CArrayInputStream::readUtf8(size_t size, std::span<char16_t> out) {
    return out.empty() ? 0 : utf8Decode(readBytes(size), out);
}

size_t CArrayInputStream::readString(std::span<char16_t> out) {
    return readUtf8(readNumber<uint16_t>(ByteOrder::BigEndian), out);
}

bool CArrayInputStream::readFromSource(std::span<uint8_t> destination) {
    std::ranges::copy(m_bytes.subspan(getPosition(), destination.size()), destination.begin());
    return true;
}
