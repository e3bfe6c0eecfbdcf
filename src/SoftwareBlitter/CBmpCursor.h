#pragma once

#include "CBmpFile.h"

#include <cstdint>
#include <span>

/// A position in a bitmap, with rows counted from the top. It may rest one past the last column or row, but
/// not be read there; moving further, or reading what is not in the file, fails an assertion.
class CBmpCursor {
public:
    /// What a bitmap without a palette has for an index; as a byte it is 0xFF.
    static constexpr int kNoIndex = -1;

    CBmpCursor(const CBmpFile& file, int x, int y) : m_file(&file) { moveTo(x, y); }

    int getX() const { return m_x; }
    int getY() const { return m_y; }

    void moveTo(int x, int y);
    void stepRight(int columns = 1) { moveTo(m_x + columns, m_y); }
    void stepDown(int rows = 1) { moveTo(m_x, m_y + rows); }

    /// 0xRRGGBB, below the reserved byte of the palette entry if the colour comes from one.
    uint32_t readPixel() const;
    int readIndex() const;
    /// Fills `out` with the indices from here rightwards.
    void readRowIndices(std::span<uint8_t> out) const;
    /// Fills `out` with the indices from here downwards.
    void readColumnIndices(std::span<uint8_t> out) const;

    bool equals(const CBmpCursor& other) const { return *this == other; }
    bool operator==(const CBmpCursor&) const = default;

private:
    /// The cursor's row, after checking that it stands on a pixel.
    std::span<const uint8_t> getRowToRead() const;
    void readIndices(std::span<uint8_t> out, int stepX, int stepY) const;

    const CBmpFile* m_file;
    int m_x = 0;
    int m_y = 0;
};
