/*
 * Encodes a picture as a BMP file in memory. The pixel rows and the palette are laid out first,
 * because the headers in front of them state their sizes. The size of the palette alone picks the
 * pixel depth, which the rows and the info header both take from one function.
 */
#include "Bitmap.h"

namespace pack {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr size_t kMaxNibblePaletteSize = 16;

int bitsPerPixel(const Bitmap& bitmap) {
    if (!bitmap.isPalettized())
        return 24;
    return bitmap.palette.size() <= kMaxNibblePaletteSize ? 4 : 8;
}

void writeRow(ByteWriter& out, const Bitmap& bitmap, int y) {
    const int depth = bitsPerPixel(bitmap);
    for (int x = 0; x < bitmap.width; x += depth == 4 ? 2 : 1) {
        const uint32_t pixel = bitmap.at(x, y);
        // Little-endian order puts blue first: 0xFF8000 becomes 00 80 FF.
        if (depth == 24)
            out.u16(pixel).u8(pixel >> 16);
        else if (depth == 8)
            out.u8(pixel);
        else
            out.u8(pixel << 4 | (x + 1 < bitmap.width ? bitmap.at(x + 1, y) : 0));
    }
    // Pads the row to four bytes, which works because `out` holds nothing but padded rows. Three
    // 24-bit pixels take 9 bytes and get 3 zeros.
    while (out.size() % 4 != 0)
        out.u8(0);
}

} // namespace

Bitmap Bitmap::filled(int width, int height, uint32_t pixel, Palette palette) {
    return {width, height, std::vector<uint32_t>(width * height, pixel), std::move(palette)};
}

Bytes encodeBmp(const Bitmap& bitmap) {
    ByteWriter rows;
    // A positive height in the header means that the bottom row comes first.
    for (int y = bitmap.height - 1; y >= 0; --y)
        writeRow(rows, bitmap, y);
    const Bytes palette = encodePalette(bitmap.palette);
    const size_t rowsOffset = kFileHeaderSize + kInfoHeaderSize + palette.size();

    constexpr int kPlanes = 1;
    constexpr int kUncompressed = 0;
    constexpr int kPixelsPerMetre = 2835;
    constexpr int kAllColorsImportant = 0;
    ByteWriter out;
    out.padded("BM", 2).u32(rowsOffset + rows.size()).zeros(4).u32(rowsOffset);
    out.u32(kInfoHeaderSize).u32(bitmap.width).u32(bitmap.height).u16(kPlanes).u16(bitsPerPixel(bitmap));
    out.u32(kUncompressed).u32(rows.size()).u32(kPixelsPerMetre).u32(kPixelsPerMetre);
    out.u32(bitmap.palette.size()).u32(kAllColorsImportant);
    return out.bytes(palette).bytes(rows.take()).take();
}

Bytes encodePalette(const Palette& palette) {
    ByteWriter out;
    for (const Color color : palette)
        out.u32(color);
    return out.take();
}

} // namespace pack
