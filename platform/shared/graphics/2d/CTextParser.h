#pragma once

#include "CClass.h"
#include "CFont.h"
#include "CVector.h"
#include "Result.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Breaks a text into lines that fit a width. Set the font, the text and the width, then call wrap().
///
/// A line ends at a newline, else at the last space within reach, else in the middle of a word. The font and
/// the text are borrowed.
class CTextParser : public CClass {
public:
    static constexpr ClassId kClassId = hashString("CTextParser");
    /// Lines are held as 16-bit positions, so what lies beyond is left out.
    static constexpr size_t kMaxTextLength = UINT16_MAX;

    CTextParser() : CClass(kClassId) {}

    void setFont(const CFont* font) { m_font = font; }
    /// The text ends at its first zero unit, if it has one. Forgets the lines of the previous text.
    void setText(std::u16string_view text);
    void setWidth(int width) { m_width = width; }

    /// Works all lines out anew. Stops early at a character wider than the width, and drops the empty lines
    /// at the text's end. If a line cannot be stored, those before it remain.
    Result wrap();
    /// Forgets the lines.
    void reset();

    int getLineCount() const;
    /// In units of the text; 0 for a line that does not exist.
    int getLineStart(int line) const { return getLine(line).start; }
    int getLineLength(int line) const { return getLine(line).length; }
    std::u16string_view getLineText(int line) const;

private:
    struct Line {
        uint16_t start = 0;
        uint16_t length = 0;
    };

    Line getLine(int line) const;
    Result addLine(size_t start, size_t length);
    CharClass getClassAt(size_t position) const;
    /// The length of the line that starts at `start`, where `fit` units fit the width.
    size_t findBreak(size_t start, size_t fit) const;

    const CFont* m_font = nullptr;
    std::u16string_view m_text;
    int m_width = 0;
    CVector<Line> m_lines;
};
