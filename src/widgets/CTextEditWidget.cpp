/*
 * Edits one line of text with a keypad. keyPress sends digits to typeDigitKey, which either
 * inserts a character or replaces the one before the cursor, and handles the other keys itself.
 * While a tap is pending, m_tapKey and m_tapIndex remember the choice so far; endTap settles it,
 * by another key, a cursor move or the timer running out in update. The text, its length and the
 * cursor change together, with zeros kept behind the text.
 */
#include "CTextEditWidget.h"

#include "CDrawUtil.h"
#include "CFont.h"
#include "CGenUtil.h"
#include "CUtility.h"

#include <algorithm>
#include <cstdlib>

namespace {

// choicesOf takes the digit off by position, so each entry must end in its digit and may not be
// empty.
constexpr std::array<std::u16string_view, 10> kLatinKeys = {
    u"0", u".,-'@:!?/1", u"abc2", u"def3", u"ghi4", u"jkl5", u"mno6", u"pqrs7", u"tuv8", u"wxyz9"};

constexpr int kFrameThickness = 2;
constexpr int kPaddingX = 5;
constexpr int kPaddingY = 4;

/// The key tables hold no capitals and nothing beyond ASCII.
char16_t toUpperCase(char16_t character) {
    return character >= u'a' && character <= u'z' ? static_cast<char16_t>(character - u'a' + u'A')
                                                  : character;
}

} // namespace

CTextEditWidget::CTextEditWidget(CWidgetContext& context) : CWidget(context, kClassId) {
    resetKeyTable();
}

void CTextEditWidget::setCase(bool upper, bool locked) {
    m_upperCase = upper;
    m_caseLocked = locked;
}

// Text that is already longer is not cut; the limit counts from the next insertion or setText.
void CTextEditWidget::setMaxLength(int length) {
    debugAssert(length > 0 && length <= kMaxLength);
    m_maxLength = length;
}

void CTextEditWidget::setFont(CFont* font) {
    m_font = font;
    m_lineHeight = font ? font->getHeight() : 0;
    requestLayout();
}

void CTextEditWidget::setKeyTable(KeyTable table) {
    debugAssert(table == KeyTable::Latin);
    m_keyCharacters = kLatinKeys;
}

void CTextEditWidget::setText(const char16_t* text) {
    // Built aside, because the text may be this widget's own.
    decltype(m_text) copy{};
    // A null text gets length 0, so nothing is read from it.
    const size_t length = text ? CGenUtil::boundedLength(text, static_cast<size_t>(m_maxLength - 1)) : 0;
    std::copy_n(text, length, copy.begin());
    m_text = copy;
    m_length = m_cursor = static_cast<int>(length);
    endTap();
}

void CTextEditWidget::copyText(std::span<char16_t> destination) const {
    CUtility::copyText(text(), destination);
}

Result CTextEditWidget::getTextAsInteger(int32_t& value) const {
    std::array<char, kMaxLength + 1> narrow{};
    CUtility::wideToAscii(text(), narrow);
    // strtoll stops at its own limits and the clamp narrows the result further: 99999999999
    // becomes 2147483647. An empty text still sets the value, to 0, along with the error.
    value = static_cast<int32_t>(
        std::clamp<long long>(std::strtoll(narrow.data(), nullptr, 10), INT32_MIN, INT32_MAX));
    return m_length == 0 ? RESULT_BAD_ARGUMENT : RESULT_OK;
}

void CTextEditWidget::setCursor(int position) {
    if (position >= 0 && position <= m_length)
        m_cursor = position;
    endTap();
}

bool CTextEditWidget::insertChar(char16_t character) {
    if (m_length >= m_maxLength) {
        // typeDigitKey has already noted the key. Without ending the tap here, a second press
        // would replace the last character although the first press added none.
        endTap();
        return false;
    }
    // The range takes in the free place behind the text. With "abd" and the cursor at 2, the d
    // moves to index 3, and replaceChar then fills index 2, just before the advanced cursor.
    std::shift_right(m_text.begin() + m_cursor, m_text.begin() + m_length + 1, 1);
    ++m_length;
    ++m_cursor;
    return replaceChar(character);
}

bool CTextEditWidget::replaceChar(char16_t character) {
    if (m_cursor == 0)
        return false;
    m_text[static_cast<size_t>(m_cursor - 1)] = character;
    afterTyping();
    return true;
}

void CTextEditWidget::afterTyping() {
    // Each typed character opens a new kTapMs in which its key can change it. In the digits mode
    // there is nothing to choose, so it settles at once.
    if (usesMultiTap()) {
        m_tapTimer.start(kTapMs, false);
        requestRedraw();
    } else {
        endTap();
    }
}

bool CTextEditWidget::deleteBeforeCursor() {
    if (m_cursor == 0)
        return false;
    --m_cursor;
    // Shifting the whole rest of the array, not just the text, brings a zero in behind the last
    // character.
    std::shift_left(m_text.begin() + m_cursor, m_text.end(), 1);
    --m_length;
    endTap();
    return true;
}

void CTextEditWidget::endTap() {
    m_tapTimer.stop();
    m_tapKey = kNoKey;
    requestRedraw();
}

bool CTextEditWidget::keyPress(KeyCode key, intptr_t /*arg*/) {
    if (m_mode == InputMode::Off)
        return false;
    // Digits come first because they alone may carry on a pending tap.
    if (CGenUtil::isDigit(key)) {
        typeDigitKey(key - KEY_0);
        return true;
    }
    switch (key) {
    case KEY_BACK:
        // With the cursor at the start the back key is reported as unused.
        return deleteBeforeCursor();
    case KEY_LEFT:
    case KEY_RIGHT:
        // At either end setCursor ignores the new position, but the key still counts as used.
        setCursor(m_cursor + (key == KEY_LEFT ? -1 : 1));
        return true;
    case KEY_POUND:
        // insertChar starts the tap timer for the space too, so endTap has to follow it. In the
        // digits mode the key is taken but types nothing.
        if (usesMultiTap())
            insertChar(u' ');
        endTap();
        return true;
    case KEY_STAR:
        if (!m_caseLocked)
            m_upperCase = !m_upperCase;
        endTap();
        return true;
    default:
        endTap();
        return false;
    }
}

void CTextEditWidget::typeDigitKey(int digit) {
    const std::u16string_view choices = choicesOf(digit);
    if (choices.empty()) {
        endTap();
        return;
    }
    const bool repeated = usesMultiTap() && digit == m_tapKey;
    // Must be set before the character goes in, because afterTyping or a full text may clear it
    // again.
    m_tapKey = digit;
    // With letters and digits, the 2 key gives a, b, c and 2, and a fifth quick press returns to
    // a.
    m_tapIndex = repeated ? (m_tapIndex + 1) % choices.size() : 0;
    const char16_t character = m_upperCase ? toUpperCase(choices[m_tapIndex]) : choices[m_tapIndex];
    if (repeated)
        replaceChar(character);
    else
        insertChar(character);
}

std::u16string_view CTextEditWidget::choicesOf(int digit) const {
    const std::u16string_view all = m_keyCharacters[static_cast<size_t>(digit)];
    switch (m_mode) {
    case InputMode::LettersAndDigits:
        return all;
    case InputMode::Digits:
        return all.substr(all.size() - 1);
    case InputMode::Letters:
        // The 0 key carries only its digit, so nothing is left here, and typeDigitKey then just
        // ends the tap.
        return all.substr(0, all.size() - 1);
    default:
        debugFail();
    }
}

bool CTextEditWidget::update(int elapsedMs) {
    if (m_tapTimer.update(elapsedMs) > 0)
        endTap();
    return isTapPending();
}

void CTextEditWidget::layout() {
    const int screenWidth = CUtility::getScreenWidth();
    // The field takes the middle half of the screen whatever width it was given: on a screen 240
    // wide it starts at 60 and is 120 wide.
    overrideRect({screenWidth / 4, rect().y, screenWidth / 2, rect().height});
    setPreferredSize(WIDGET_SIZE_FILL, m_lineHeight + 2 * kPaddingY);
}

void CTextEditWidget::draw() {
    drawBackground();
    const CRect frame{rect().x, rect().y - getScrollOffset(), rect().width, getPreferredHeight()};
    CDrawUtil::drawFrame(rect(), frame, isFocused() ? getColours().focus : getColours().inner,
                         kFrameThickness);
    if (m_font)
        drawContents(*m_font);
}

// A text 150 wide in an area of 100 shifts left by 50 when the cursor is at its end, but only by
// 30 when the cursor stands 30 in, which keeps it at the left edge.
void CTextEditWidget::drawContents(CFont& font) const {
    const std::u16string_view beforeCursor = text().substr(0, static_cast<size_t>(m_cursor));
    const int textWidth = font.getTextWidth(text());
    const int cursorOffset = font.getTextWidth(beforeCursor);
    const CRect area = clipped(
        {rect().x + kPaddingX, rect().y + kPaddingY, rect().width - 2 * kPaddingX, m_lineHeight}, rect());

    // A long text shows its end, unless that would push the cursor out on the left.
    const int x = area.x - std::clamp(textWidth - area.width, 0, std::max(0, cursorOffset));
    const int y = area.y - getScrollOffset();
    // Only the text follows the scroll offset; the highlight and the caret keep to the unscrolled line.
    const int markY = rect().y + kPaddingY;
    const int cursorX = x + cursorOffset;

    if (isFocused() && isTapPending()) {
        // There is a character to take, because a tap only starts after one was typed, and moving
        // the cursor or deleting ends it.
        const std::u16string_view pending = beforeCursor.substr(beforeCursor.size() - 1);
        const int width = font.getTextWidth(pending);
        const CRect highlight = clipped({cursorX - width, markY, width, m_lineHeight}, rect());
        fillClipped(highlight, getColours().inner);
        drawText(font, text(), area, x, y, getColours().primary);
        // The pending character is drawn a second time, over its highlight and in other colours.
        // The caret is left out until the tap ends.
        font.setColors(getColours().inner, getColours().secondary);
        font.drawText(pending, highlight, cursorX - width, markY, CFont::kNoFill);
        return;
    }
    drawText(font, text(), area, x, y, getColours().primary);
    if (isFocused())
        fillClipped({cursorX - 1, markY, 1, m_lineHeight}, getColours().inner);
}
