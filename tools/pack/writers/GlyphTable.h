#pragma once

#include "ByteWriter.h"

namespace pack {

/// A character's rectangle on the glyph sheet, and where it goes relative to the pen and the top of the line.
struct Glyph {
    char16_t code = 0;
    int sheetX = 0;
    int sheetY = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    int advance = 0;
};

/// A character that only moves the pen, such as the space.
struct Blank {
    char16_t code = 0;
    int advance = 0;
};

struct GlyphTable {
    int height = 0;
    int lineGap = 0;
    int spacing = 0; ///< added after every character's advance
    std::vector<Glyph> glyphs{};
    std::vector<Blank> blanks{};
};

/// The table in version 1 of its format, its glyphs sorted by code as the game's search needs them.
Bytes encodeGlyphTable(GlyphTable table);

} // namespace pack
