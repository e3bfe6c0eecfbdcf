#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class CBmpCursor;

/// The file and information headers of a BMP file, and where they put its palette.
struct BmpHeader {
    uint32_t fileSize = 0;
    uint32_t pixelOffset = 0;
    uint32_t infoSize = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitsPerPixel = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    int32_t horizontalResolution = 0;
    int32_t verticalResolution = 0;
    int32_t colorsUsed = 0;
    int32_t colorsImportant = 0;

    // Wide enough that no header can make them overflow.
    int64_t paletteOffset = 0;
    int64_t paletteBytes = 0;
};

/// Reads an uncompressed, bottom-up BMP file in place: the bytes must outlive it. Pixels are read through a
/// CBmpCursor, at 4 or 8 bits with a palette or at 24 bits without.
class CBmpFile {
public:
    /// Blue, green, red and a reserved byte.
    static constexpr size_t kPaletteEntrySize = 4;
    /// Drawing works in signed 16-bit coordinates.
    static constexpr int kMaxSide = INT16_MAX;

    /// Asserts that the header is valid and that the rows and the palette lie within `data`.
    explicit CBmpFile(std::span<const uint8_t> data);

    /// False unless `data` starts with whole headers that give its exact size.
    static bool parseHeader(std::span<const uint8_t> data, BmpHeader& header);

    const BmpHeader& getHeader() const { return m_header; }
    int getWidth() const { return m_header.width; }
    int getHeight() const { return m_header.height; }

    /// Empty when the bitmap has none.
    std::span<const uint8_t> getPalette() const { return m_palette; }
    /// Reads colours through the caller's palette from now on.
    void setPalette(std::span<const uint8_t> palette) { m_palette = palette; }

    /// Row `y`, counted from the top, with its padding.
    std::span<const uint8_t> getRow(int y) const;
    CBmpCursor getCursor(int x, int y) const;

    /// The channels of a palette entry or of a 24-bit pixel.
    static uint8_t getRed(std::span<const uint8_t> color) { return color[2]; }
    static uint8_t getGreen(std::span<const uint8_t> color) { return color[1]; }
    static uint8_t getBlue(std::span<const uint8_t> color) { return color[0]; }

private:
    BmpHeader m_header;
    size_t m_stride = 0;
    std::span<const uint8_t> m_rows; ///< The bottom row first.
    std::span<const uint8_t> m_palette;
};
