/*
 * Wraps a text to the widget's width and draws the lines in view. A new font or text sets
 * m_wrappedWidth to 0, which makes the next layout wrap again; draw then relies on the parser's
 * lines and on m_lineCount from that layout. Focused or dimmed text is drawn through ScopedInk,
 * which swaps the font's glyph sheet for a recoloured one and puts it back afterwards.
 */
#include "CTextWidget.h"

#include "CGraphicFont.h"
#include "CPalettizedImage.h"
#include "CUtility.h"
#include "CWidgetContext.h"
#include "PlatformTime.h"
#include "WidgetImages.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::u16string_view kEllipsis = u"...";

struct Rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

/// The two palette entries of a glyph sheet that give text its colour.
struct Ink {
    Rgb body;
    Rgb edge;
};

constexpr int kBodyEntry = 1;
constexpr int kEdgeEntry = 2;
constexpr Ink kPlainInk{{255, 255, 255}, {165, 142, 121}};
constexpr Ink kPaleBlinkInk{{255, 254, 254}, {255, 141, 120}};
constexpr Ink kGoldBlinkInk{{255, 189, 0}, {255, 131, 0}};
constexpr Rgb kDimmedBody{170, 170, 170};
/// The bit of the millisecond clock that switches between the two blinking inks.
constexpr uint32_t kBlinkBit = 0x200;

Ink inkFor(bool focused, bool dimmed) {
    Ink ink = kPlainInk;
    // The tested bit flips every 512 milliseconds, so a full blink takes 1024.
    if (focused)
        ink = (platformGetTickCount() & kBlinkBit) != 0 ? kPaleBlinkInk : kGoldBlinkInk;
    // Only the body turns grey, so text that is both focused and dimmed still blinks at its edge.
    if (dimmed)
        ink.body = kDimmedBody;
    return ink;
}

/// While it lives, the font draws from the spare glyph sheet in another ink.
class ScopedInk {
public:
    // The font's own sheet is noted before use() replaces it. Without a spare sheet nothing is
    // changed, and the text keeps its usual look.
    ScopedInk(CWidgetContext& context, CGraphicFont& font, const Ink& ink)
        : m_font(font), m_usualSheet(font.getImage()),
          m_spareSheet(CPalettizedImage::from(context.image(ALIAS_FONT_1_SHEET))) {
        use(m_spareSheet, ink);
    }
    // Returns the spare sheet to the plain ink as well, so the next user does not find a blinking
    // or dimmed palette.
    ~ScopedInk() { use(m_usualSheet, kPlainInk); }
    ScopedInk(const ScopedInk&) = delete;
    ScopedInk& operator=(const ScopedInk&) = delete;

private:
    void use(const CImage* sheet, const Ink& ink) {
        if (!m_spareSheet)
            return;
        m_spareSheet->setPaletteEntry(kBodyEntry, ink.body.red, ink.body.green, ink.body.blue);
        m_spareSheet->setPaletteEntry(kEdgeEntry, ink.edge.red, ink.edge.green, ink.edge.blue);
        m_font.setImage(sheet);
    }

    CGraphicFont& m_font;
    const CImage* m_usualSheet;
    CPalettizedImage* m_spareSheet;
};

} // namespace

void CTextWidget::setFont(CGraphicFont* font) {
    m_font = font;
    m_wrappedWidth = 0;
    requestLayout();
}

void CTextWidget::setText(const char16_t* text) {
    // Only the pointer is kept, so the text must stay alive while the widget uses it.
    m_text = text;
    m_wrappedWidth = 0;
    requestLayout();
}

void CTextWidget::setMinLines(int lines) {
    m_minLines = lines;
    requestLayout();
}

void CTextWidget::setMaxLines(int lines) {
    m_maxLines = lines;
    requestLayout();
}

void CTextWidget::addTouchZone() {
    if (!m_touchRegion)
        m_touchRegion = context().addTouchRegion(TOUCH_WIDGET, KEY_SELECT, this);
}

bool CTextWidget::update(int /*elapsedMs*/) {
    requestRedraw();
    return true;
}

void CTextWidget::wrapText() {
    m_parser.setFont(m_font);
    m_parser.setText(m_text ? m_text : u"");
    m_parser.setWidth(rect().width);
    m_parser.wrap();
    m_wrappedWidth = rect().width;
}

void CTextWidget::layout() {
    // Zero means not wrapped yet, so a widget of width 0 is wrapped again at each layout.
    if (m_wrappedWidth == 0 || m_wrappedWidth != rect().width)
        wrapText();
    // The upper limit is applied last and wins: one line with a minimum of 3 and a maximum of 2
    // counts as 2. A maximum of 0 sets no limit.
    m_lineCount = std::max(m_parser.getLineCount(), m_minLines);
    if (m_maxLines > 0)
        m_lineCount = std::min(m_lineCount, m_maxLines);

    int height = m_font ? m_font->getHeight() * m_lineCount : 0;
    // A title takes its height from the bar image instead of its lines, and its text goes to a
    // fixed height on the screen.
    if (m_titleStyle) {
        height = heightOf(context().image(IMAGE_TITLE_BAR));
        overrideRect({rect().x, context().word(LayoutWord::TitleTextY), rect().width, rect().height});
    }
    height += m_extraHeight;
    // The negative offset pushes the text down to the bottom of the minimum height: a height of 20
    // with a minimum of 30 gives -10, so the first line starts 10 lower.
    if (height < m_minHeight)
        setScrollOffset(height - m_minHeight);
    setPreferredSize(WIDGET_SIZE_FILL, std::max(height, m_minHeight));
}

void CTextWidget::draw() {
    drawBackground();
    if (m_titleStyle)
        drawTitleBar();
    if (isFocused() && m_scrollArrows)
        drawFocusRules();
    // drawLines divides by the font's height, so it must be above zero.
    if (!m_font || !m_text || m_font->getHeight() <= 0)
        return;
    // Declared out here so that the ink lasts until drawLines is done; text in its normal state
    // skips the swap.
    std::optional<ScopedInk> ink;
    if (isFocused() || m_dimmed)
        ink.emplace(context(), *m_font, inkFor(isFocused(), m_dimmed));
    drawLines();
}

void CTextWidget::drawTitleBar() const {
    const CRect screen = CUtility::getScreenRect();
    const CImage* bar = context().image(IMAGE_TITLE_BAR);
    drawImage(bar, screen, (screen.width - widthOf(bar)) >> 1, context().word(LayoutWord::TitleBarY));
}

void CTextWidget::drawFocusRules() const {
    const CImage* rule = context().image(IMAGE_FOCUS_RULE);
    const int x = rect().x + ((rect().width - widthOf(rule)) >> 1);
    const int drop = m_minHeight == 0 ? context().word(LayoutWord::FocusRuleDrop) : 0;
    const int centreY = rect().y + rect().height / 2 + drop;
    // Half the distance goes to each side: with a centre of 100 and a distance of 30 the rules lie
    // at 85 and 115.
    const int reach = context().word(LayoutWord::FocusRuleDistance) >> 1;
    // The rules lie just outside a single line, so they are not clipped to the widget.
    for (const int y : {centreY - reach, centreY + reach})
        drawImage(rule, CUtility::getScreenRect(), x, y);
}

void CTextWidget::drawLines() {
    const int first = std::max(0, getScrollOffset() / m_font->getHeight());
    const int end = std::min(m_lineCount, first + rect().height / m_font->getHeight() + 1);
    for (int line = first; line < end; ++line) {
        if (m_parser.getLineLength(line) > 0)
            drawLine(line);
    }
}

void CTextWidget::drawLine(int line) {
    // With a maximum of 3 and five wrapped lines, the line with index 2 gets the ellipsis.
    const bool cutShort = line + 1 == m_maxLines && m_parser.getLineCount() > m_maxLines;
    const int ellipsisWidth = cutShort ? m_font->getTextWidth(kEllipsis) : 0;
    const std::u16string_view text = m_parser.getLineText(line);
    int fitted = 0;
    // The room for the ellipsis is set aside before measuring, so the shortened text and the dots
    // fit the width together and are aligned as one.
    const int width = m_font->measureText(text, std::max(0, rect().width - ellipsisWidth), &fitted);
    const int x = alignedX(width + ellipsisWidth);
    const int top = rect().y - getScrollOffset() + line * m_font->getHeight();

    placeTouchRegion(m_touchRegion, {x, top, width, rect().height});
    if (top < rect().y || top + m_font->getHeight() > rect().getBottom())
        return;
    drawText(*m_font, text.substr(0, static_cast<size_t>(fitted)), x, top);
    if (cutShort)
        drawText(*m_font, kEllipsis, x + width, top);
}
