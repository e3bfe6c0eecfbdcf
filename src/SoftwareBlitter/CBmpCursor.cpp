/*
 * Turns a position in a bitmap into a colour or a palette index. Every pixel read passes through
 * getRowToRead(), which checks the column, while getRow() checks the row.
 */
#include "CBmpCursor.h"

#include "Debug.h"

namespace {

constexpr size_t kDirectPixelSize = 3;

uint32_t readRgb(std::span<const uint8_t> color) {
    // The file stores blue first: the bytes 10 20 30 in hex give 0x302010.
    return CBmpFile::getRed(color) << 16 | CBmpFile::getGreen(color) << 8 | CBmpFile::getBlue(color);
}

} // namespace

void CBmpCursor::moveTo(int x, int y) {
    // One past the end is allowed because readIndices() also steps after the last pixel it reads.
    debugAssert(x >= 0 && x <= m_file->getWidth() && y >= 0 && y <= m_file->getHeight());
    m_x = x;
    m_y = y;
}

uint32_t CBmpCursor::readPixel() const {
    const std::span<const uint8_t> palette = m_file->getPalette();
    if (palette.empty()) {
        debugAssert(m_file->getHeader().bitsPerPixel == 24);
        return readRgb(getRowToRead().subspan(m_x * kDirectPixelSize));
    }
    const size_t index = readIndex();
    debugAssert(index < palette.size() / CBmpFile::kPaletteEntrySize);
    const auto entry = palette.subspan(index * CBmpFile::kPaletteEntrySize, CBmpFile::kPaletteEntrySize);
    return uint32_t{entry.back()} << 24 | readRgb(entry);
}

int CBmpCursor::readIndex() const {
    const std::span<const uint8_t> row = getRowToRead();
    if (m_file->getPalette().empty())
        return kNoIndex;
    switch (m_file->getHeader().bitsPerPixel) {
    case 4:
        // Two pixels share a byte, the left one in the high half: 0xA3 gives 10 at column 0 and 3
        // at column 1.
        return m_x % 2 == 0 ? row[m_x / 2] >> 4 : row[m_x / 2] & 0xF;
    case 8:
        return row[m_x];
    default:
        debugFail();
    }
}

void CBmpCursor::readRowIndices(std::span<uint8_t> out) const {
    readIndices(out, 1, 0);
}

void CBmpCursor::readColumnIndices(std::span<uint8_t> out) const {
    readIndices(out, 0, 1);
}

std::span<const uint8_t> CBmpCursor::getRowToRead() const {
    debugAssert(m_x < m_file->getWidth());
    return m_file->getRow(m_y);
}

void CBmpCursor::readIndices(std::span<uint8_t> out, int stepX, int stepY) const {
    // Steps a copy, so the caller's cursor stays where it is.
    CBmpCursor cursor = *this;
    for (uint8_t& index : out) {
        // Without a palette, kNoIndex becomes 0xFF here.
        index = static_cast<uint8_t>(cursor.readIndex());
        cursor.moveTo(cursor.m_x + stepX, cursor.m_y + stepY);
    }
}
