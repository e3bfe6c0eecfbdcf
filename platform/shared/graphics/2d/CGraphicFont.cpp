/*
 * Loads a table of glyphs and advance-only entries, then measures and draws text by looking up
 * each unit in it. load reads the header and both sections in stream order and sets the metrics
 * last, so they exist only beside complete tables. Measuring and drawing need those metrics, and
 * drawing needs a sheet from setImage as well. drawText first turns the alignment into a starting
 * point, then moves a pen from character to character.
 */
#include "CGraphicFont.h"

#include "CArrayInputStream.h"
#include "Debug.h"

#include <algorithm>
#include <utility>

namespace {

using Glyph = CGraphicFont::Glyph;
using AdvanceEntry = CGraphicFont::AdvanceEntry;

/// A table has a header and two sections: the glyphs, then the advance-only entries.
enum class TableVersion : uint8_t {
    CodesInRecords = 1, ///< Each record starts with its code.
    CodesAsText = 2,    ///< A string of the codes comes before each section's records.
};

constexpr int kUnusedHeaderBytes = 2;
constexpr int kSpareBytes = 1;

void readRecord(CArrayInputStream& stream, Glyph& glyph) {
    glyph.sheetX = stream.readS16();
    glyph.sheetY = stream.readS16();
    glyph.width = stream.readS8();
    glyph.height = stream.readS8();
    glyph.offsetX = stream.readS8();
    glyph.offsetY = stream.readS8();
    glyph.advance = stream.readS8();
    stream.skip(kSpareBytes);
}

void readRecord(CArrayInputStream& stream, AdvanceEntry& entry) {
    stream.skip(kSpareBytes);
    entry.advance = stream.readS8();
}

/// False when memory runs out.
template <typename Entry>
bool readSection(CArrayInputStream& stream, TableVersion version, int count, HeapArray<Entry>& entries) {
    // An empty section ends before anything is read, so in a CodesAsText table it must not have a
    // string of codes either.
    if (count <= 0)
        return true;
    if (!entries.allocate(count))
        return false;

    HeapArray<char16_t> codes;
    if (version == TableVersion::CodesAsText) {
        if (!codes.allocate(count + 1))
            return false;
        debugAssert(std::cmp_greater_equal(stream.readString(codes), count));
    }
    for (int i = 0; i < count; ++i) {
        // The code has to be read before the rest of the record, because in a CodesInRecords table
        // it stands in front. The cast turns codes from 0x8000 up negative, and the lookups then
        // never match them.
        entries[i].code = codes.empty() ? stream.readS16() : static_cast<int16_t>(codes[i]);
        readRecord(stream, entries[i]);
    }
    return true;
}

} // namespace

void CGraphicFont::setImage(const CImage* sheet) {
    debugAssert(sheet != nullptr);
    m_sheet = sheet;
}

bool CGraphicFont::load(std::span<const uint8_t> bytes) {
    freeTables();
    CArrayInputStream stream(bytes);
    const auto version = static_cast<TableVersion>(stream.readU8());
    debugAssert(version == TableVersion::CodesInRecords || version == TableVersion::CodesAsText);
    debugAssert(stream.readU16() == 0);
    stream.skip(kUnusedHeaderBytes);
    // Braced initialisers run from left to right, so the fields of Metrics must stay in the order
    // in which their bytes stand in the table.
    const Metrics metrics{
        .lineGap = stream.readS8(), .spacing = stream.readS8(), .glyphHeight = stream.readS8()};
    const int glyphCount = stream.readS16();
    const int advanceEntryCount = stream.readS16();

    if (!readSection(stream, version, glyphCount, m_glyphs) ||
        !readSection(stream, version, advanceEntryCount, m_advanceEntries)) {
        // The first section may already be filled when the second fails, so both are dropped.
        freeTables();
        return false;
    }
    debugAssert(!stream.hasError());
    m_metrics = metrics;
    return true;
}

void CGraphicFont::freeTables() {
    m_metrics.reset();
    m_glyphs.clear();
    m_advanceEntries.clear();
}

int CGraphicFont::getLineHeight() const {
    return getMetrics().glyphHeight + getMetrics().lineGap;
}

int CGraphicFont::getHeight() const {
    return getMetrics().glyphHeight;
}

int CGraphicFont::measureText(std::u16string_view text, int maxWidth, int* fitted) const {
    const int spacing = int{getMetrics().spacing};
    int width = 0;
    int count = 0;
    for (const char16_t code : text) {
        const int advance = getAdvance(code);
        const int step = advance + spacing;
        // A character has to fit both with its spacing and without it, so a negative spacing
        // cannot carry an advance past the limit. With an advance of 6 and a spacing of 1, a limit
        // of 14 takes two characters and 13 takes one.
        if (maxWidth >= 0 && width + std::max(advance, step) > maxWidth)
            break;
        width += step;
        ++count;
    }
    if (fitted)
        *fitted = count;
    // The spacing after the last character is not part of the width: two steps of 7 with a spacing
    // of 1 measure 13.
    return count > 0 ? width - spacing : 0;
}

int CGraphicFont::getAdvance(char16_t code) const {
    // An advance-only entry wins over a glyph with the same code. drawText looks in the same
    // order, so such a glyph is never drawn.
    if (const AdvanceEntry* entry = findAdvanceEntry(code))
        return entry->advance;
    const Glyph* glyph = findGlyph(code);
    return glyph ? glyph->advance : 0;
}

void CGraphicFont::drawText(std::u16string_view text, const CRect& rect, int x, int y,
                            uint32_t alignment) const {
    debugAssert(m_sheet != nullptr);
    const int spacing = int{getMetrics().spacing};
    const int top = alignY(rect, y, alignment);
    int pen = alignX(text, rect, x, alignment);

    for (const char16_t code : text) {
        if (const AdvanceEntry* entry = findAdvanceEntry(code)) {
            pen += entry->advance + spacing;
        } else if (const Glyph* glyph = findGlyph(code)) {
            // The offsets shift only the picture, while the pen moves on by the advance. The
            // rectangle serves as the clip.
            m_sheet->draw(rect, pen + glyph->offsetX, top + glyph->offsetY, glyph->width, glyph->height,
                          glyph->sheetX, glyph->sheetY);
            pen += glyph->advance + spacing;
        }
    }
}

const Glyph* CGraphicFont::findGlyph(char16_t code) const {
    // This binary search relies on the table being in ascending order of signed code, which load
    // does not check. Comparing as int keeps a unit such as 0x8041 positive, so it cannot match a
    // negative code.
    const Glyph* glyph = std::partition_point(m_glyphs.begin(), m_glyphs.end(),
                                              [code](const Glyph& other) { return other.code < int{code}; });
    return glyph != m_glyphs.end() && glyph->code == int{code} ? glyph : nullptr;
}

const AdvanceEntry* CGraphicFont::findAdvanceEntry(char16_t code) const {
    const AdvanceEntry* entry =
        std::find_if(m_advanceEntries.begin(), m_advanceEntries.end(),
                     [code](const AdvanceEntry& other) { return other.code == int{code}; });
    return entry != m_advanceEntries.end() ? entry : nullptr;
}

const CGraphicFont::Metrics& CGraphicFont::getMetrics() const {
    debugAssert(m_metrics.has_value());
    return *m_metrics;
}

int CGraphicFont::alignX(std::u16string_view text, const CRect& rect, int x, uint32_t alignment) const {
    if (alignment & kAlignLeft)
        return rect.x;
    // Both halves are rounded down separately: in a rectangle at 10 that is 101 wide, a text of 30
    // starts at 10 + 50 - 15 = 45.
    if (alignment & kAlignCenter)
        return rect.x + (rect.width >> 1) - (getTextWidth(text) >> 1);
    if (alignment & kAlignRight)
        return rect.x + rect.width - getTextWidth(text);
    return x;
}

int CGraphicFont::alignY(const CRect& rect, int y, uint32_t alignment) const {
    if (alignment & kAlignTop)
        return rect.y;
    // The line height counts here, gap included: with a height of 40 and lines of 12, the text
    // starts 14 below the top.
    if (alignment & kAlignMiddle)
        return rect.y + (rect.height >> 1) - (getLineHeight() >> 1);
    if (alignment & kAlignBottom)
        return rect.y + rect.height - getLineHeight();
    return y;
}
