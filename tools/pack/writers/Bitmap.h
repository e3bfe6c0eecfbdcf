#pragma once

#include "ByteWriter.h"

namespace pack {

/// 0xRRGGBB
using Color = uint32_t;
using Palette = std::vector<Color>;

/// Pixels of this colour are never drawn.
inline constexpr Color kTransparent = 0xFF00FF;
inline constexpr size_t kMaxPaletteSize = 256;

/// A picture as the archive stores it.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// Row by row from the top: colours, or indices into the palette when there is one.
    std::vector<uint32_t> pixels{};
    Palette palette{};

    static Bitmap filled(int width, int height, uint32_t pixel, Palette palette = {});

    bool isPalettized() const { return !palette.empty(); }
    uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    uint32_t at(int x, int y) const { return pixels[y * width + x]; }
    Color colorAt(int x, int y) const { return isPalettized() ? palette[at(x, y)] : at(x, y); }
};

/// A BMP file: 24 bits a pixel without a palette, 4 bits with up to 16 entries, else 8 bits.
Bytes encodeBmp(const Bitmap& bitmap);

/// Four bytes an entry, as in a BMP file. This is also the payload of an image's replacement palette.
Bytes encodePalette(const Palette& palette);

} // namespace pack
