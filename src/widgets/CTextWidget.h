#pragma once

#include "CTextParser.h"
#include "CTouchRegion.h"
#include "CWidget.h"

#include <memory>

class CGraphicFont;

/// Word-wrapped text. With the focus it blinks between two rules; it can also be dimmed, or stand on the
/// title bar. Blinking and dimming borrow the spare glyph sheet, so they suit only the game's own fonts.
class CTextWidget : public CWidget {
public:
    static constexpr ClassId kClassId = hashString("CTextWidget");
    /// For either line limit.
    static constexpr int kNoLimit = -1;

    explicit CTextWidget(CWidgetContext& context) : CWidget(context, kClassId) {}

    void setFont(CGraphicFont* font);
    const char16_t* getText() const { return m_text; }
    /// The text is not copied. After changing it in place, set it again.
    void setText(const char16_t* text);

    void setMinLines(int lines);
    /// The last line allowed ends in an ellipsis when more would follow.
    void setMaxLines(int lines);

    // These take effect at the next layout or draw, and ask for neither.

    void setTitleStyle(bool on) { m_titleStyle = on; }
    /// Whether the focus is marked by a rule above and below.
    void setScrollArrows(bool on) { m_scrollArrows = on; }
    /// Blank pixels under the text.
    void setExtraHeight(int height) { m_extraHeight = height; }
    /// A shorter text is moved down to the bottom of this height.
    void setMinHeight(int height) { m_minHeight = height; }
    bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool on) { m_dimmed = on; }

    /// Lets a tap focus the text and the next select it, if the handset has a stylus.
    void addTouchZone();

    bool update(int elapsedMs) override;

private:
    void layout() override;
    void draw() override;
    void wrapText();
    void drawTitleBar() const;
    void drawFocusRules() const;
    void drawLines();
    void drawLine(int line);

    CGraphicFont* m_font = nullptr;
    const char16_t* m_text = nullptr;
    CTextParser m_parser;
    int m_wrappedWidth = 0; ///< Zero when the text must be wrapped again.
    int m_lineCount = 0;    ///< Within the limits, so not always the parser's.
    int m_minLines = kNoLimit;
    int m_maxLines = kNoLimit;
    int m_extraHeight = 0;
    int m_minHeight = 0;
    bool m_titleStyle = false;
    bool m_scrollArrows = true;
    bool m_dimmed = false;
    std::unique_ptr<CTouchRegion> m_touchRegion;
};
