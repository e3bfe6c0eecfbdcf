#pragma once

#include "CClass.h"
#include "CRect.h"

#include <cstdint>
#include <string_view>

/// What a UTF-16 unit means to line breaking.
enum class CharClass { Other = 0, End = 1, Space = 2, Tab = 3, Newline = 4 };

/// Measures and draws single lines of text. All sizes are in pixels.
class CFont : public CClass {
public:
    /// Where drawText puts the text in its rectangle. On each axis the lowest flag that is set wins; with
    /// none the position given is used.
    static constexpr uint32_t kAlignNone = 0;
    static constexpr uint32_t kAlignLeft = 0x02;
    static constexpr uint32_t kAlignCenter = 0x04;
    static constexpr uint32_t kAlignRight = 0x08;
    static constexpr uint32_t kAlignTop = 0x10;
    static constexpr uint32_t kAlignMiddle = 0x20;
    static constexpr uint32_t kAlignBottom = 0x40;
    /// Asks a font that would fill in behind its characters not to.
    static constexpr uint32_t kNoFill = 0x01;

    /// As a maximum width; any negative one means the same.
    static constexpr int kNoLimit = -1;

    /// Two ARGB colours, for the kinds of font that are not coloured by their glyphs.
    struct Colors {
        uint32_t first = 0xFF000000;
        uint32_t second = 0xFFFFFFFF;
    };

    /// The distance from one line's top to the next line's.
    virtual int getLineHeight() const = 0;
    /// The height of the glyphs, without the gap between lines.
    virtual int getHeight() const = 0;

    /// The width of as many leading units of `text` as fit in `maxWidth`; `fitted`, if given, receives their
    /// number.
    virtual int measureText(std::u16string_view text, int maxWidth, int* fitted) const = 0;
    /// The width of the whole text.
    int getTextWidth(std::u16string_view text) const { return measureText(text, kNoLimit, nullptr); }

    /// How far the unit moves the pen, without the spacing between characters; 0 if the font lacks it.
    virtual int getAdvance(char16_t code) const = 0;

    /// Draws `text`, clipped to `rect`, with its top-left corner at (`x`, `y`) or where `alignment` says.
    virtual void drawText(std::u16string_view text, const CRect& rect, int x, int y,
                          uint32_t alignment) const = 0;

    void setColors(uint32_t first, uint32_t second) { m_colors = {first, second}; }
    Colors getColors() const { return m_colors; }

    static constexpr CharClass getCharClass(char16_t code) {
        switch (code) {
        case u'\0':
            return CharClass::End;
        case u' ':
            return CharClass::Space;
        case u'\t':
            return CharClass::Tab;
        case u'\n':
            return CharClass::Newline;
        default:
            return CharClass::Other;
        }
    }

protected:
    explicit CFont(ClassId classId) : CClass(classId) {}

private:
    Colors m_colors;
};
