#pragma once

#include "CFont.h"
#include "CImage.h"
#include "Memory.h"

#include <cstdint>
#include <optional>
#include <span>

/// A font whose characters are rectangles of a sheet image, described by a glyph table.
///
/// The text's colour is the sheet's: recolour its palette, or swap the sheet, between draws.
class CGraphicFont final : public CFont {
public:
    static constexpr ClassId kClassId = hashString("CGraphicFont");

    /// Codes are signed, so only those below 0x8000 ever match a unit of text.
    struct Glyph {
        int16_t code;
        int16_t sheetX;
        int16_t sheetY;
        int8_t width;
        int8_t height;
        int8_t offsetX;
        int8_t offsetY;
        int8_t advance;
    };

    /// A character that moves the pen and draws nothing, such as the space.
    struct AdvanceEntry {
        int16_t code;
        int8_t advance;
    };

    CGraphicFont() : CFont(kClassId) {}

    /// The sheet is borrowed and must not be null.
    void setImage(const CImage* sheet);
    const CImage* getImage() const { return m_sheet; }

    /// Reads a glyph table, which is not needed afterwards. When memory runs out it fails and leaves the font
    /// empty; a bad table stops the program.
    bool load(std::span<const uint8_t> bytes);
    void freeTables();

    int getLineHeight() const override;
    int getHeight() const override;
    int measureText(std::u16string_view text, int maxWidth, int* fitted) const override;
    int getAdvance(char16_t code) const override;
    void drawText(std::u16string_view text, const CRect& rect, int x, int y,
                  uint32_t alignment) const override;

    /// Null when the table has no such entry.
    const Glyph* findGlyph(char16_t code) const;
    const AdvanceEntry* findAdvanceEntry(char16_t code) const;

private:
    struct Metrics {
        int8_t lineGap;
        int8_t spacing; ///< Added after every character's advance.
        int8_t glyphHeight;
    };

    /// Asserts that a table is loaded.
    const Metrics& getMetrics() const;
    int alignX(std::u16string_view text, const CRect& rect, int x, uint32_t alignment) const;
    int alignY(const CRect& rect, int y, uint32_t alignment) const;

    const CImage* m_sheet = nullptr;
    std::optional<Metrics> m_metrics;
    HeapArray<Glyph> m_glyphs; ///< In ascending order of code.
    HeapArray<AdvanceEntry> m_advanceEntries;
};
