/*
 * Splits a text into lines, each kept as a start and a length into the borrowed text, so that text
 * must outlive the parser's use of it. wrap asks the font how many units fit, lets findBreak
 * shorten that to a good break, and continues behind it. A new font or width takes effect only at
 * the next wrap.
 */
#include "CTextParser.h"

#include <algorithm>

void CTextParser::setText(std::u16string_view text) {
    // Without a zero unit find returns the largest size_t, and the limit is taken instead.
    m_text = text.substr(0, std::min(text.find(u'\0'), kMaxTextLength));
    reset();
}

Result CTextParser::wrap() {
    reset();
    if (!m_font || m_width <= 0)
        return RESULT_OK;

    size_t position = 0;
    while (true) {
        const size_t start = m_text.find_first_not_of(u'\n', position);
        if (start == std::u16string_view::npos)
            return RESULT_OK;
        for (; position < start; ++position) {
            // Each further newline gives an empty line, placed at the start of the text that
            // follows: "a\n\nb" makes three lines.
            if (const Result result = addLine(start, 0); result != RESULT_OK)
                return result;
        }

        int fit = 0;
        m_font->measureText(m_text.substr(start), m_width, &fit);
        // A line of no units would not move the position, and the loop could run forever.
        if (fit <= 0)
            return RESULT_OK;
        const size_t length = findBreak(start, fit);
        if (const Result result = addLine(start, length); result != RESULT_OK)
            return result;

        position = start + length;
        // Just one separator is swallowed, so a second space begins the next line.
        if (const CharClass next = getClassAt(position);
            next == CharClass::Newline || next == CharClass::Space)
            ++position;
    }
}

void CTextParser::reset() {
    m_lines.clear();
}

int CTextParser::getLineCount() const {
    return m_lines.getCount();
}

std::u16string_view CTextParser::getLineText(int line) const {
    return m_text.substr(getLineStart(line), getLineLength(line));
}

CTextParser::Line CTextParser::getLine(int line) const {
    return line >= 0 && line < getLineCount() ? m_lines[line] : Line{};
}

Result CTextParser::addLine(size_t start, size_t length) {
    return m_lines.append({static_cast<uint16_t>(start), static_cast<uint16_t>(length)});
}

CharClass CTextParser::getClassAt(size_t position) const {
    return position < m_text.size() ? CFont::getCharClass(m_text[position]) : CharClass::End;
}

size_t CTextParser::findBreak(size_t start, size_t fit) const {
    // For "one two" with a fit of 5 the result is 3. Starting at length 1 keeps every line from
    // being empty.
    size_t best = fit;
    // The unit after the last one that fits counts too: a break there costs no width.
    for (size_t length = 1; length <= fit; ++length) {
        const CharClass next = getClassAt(start + length);
        if (next == CharClass::Newline || next == CharClass::End)
            return length;
        if (next == CharClass::Space)
            best = length;
    }
    return best;
}
