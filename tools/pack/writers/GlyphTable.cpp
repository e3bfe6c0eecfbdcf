/*
 * Serialises a font's glyph table as a 12-byte header, 12 bytes for each glyph and 4 for each
 * blank. Two glyphs and one blank make 40 bytes.
 */
#include "GlyphTable.h"

#include <algorithm>

namespace pack {

Bytes encodeGlyphTable(GlyphTable table) {
    constexpr int kVersion = 1;
    constexpr int kSpare = 0;
    // Sorts the function's own copy, so the caller's order stays. Blanks are written in the order
    // given.
    std::sort(table.glyphs.begin(), table.glyphs.end(),
              [](const Glyph& a, const Glyph& b) { return a.code < b.code; });

    ByteWriter out;
    out.u8(kVersion).zeros(4).u8(table.lineGap).u8(table.spacing).u8(table.height);
    out.u16(table.glyphs.size()).u16(table.blanks.size());
    for (const Glyph& glyph : table.glyphs) {
        out.u16(glyph.code).u16(glyph.sheetX).u16(glyph.sheetY).u8(glyph.width).u8(glyph.height);
        out.u8(glyph.offsetX).u8(glyph.offsetY).u8(glyph.advance).u8(kSpare);
    }
    for (const Blank& blank : table.blanks)
        out.u16(blank.code).u8(kSpare).u8(blank.advance);
    return out.take();
}

} // namespace pack
