/*
 * Lays out and draws one row, with a column for the mark on the left and the caption beside it.
 * layout works out the row's height and its centre line, and draw places the mark on that line, so
 * it depends on a layout having run.
 */
#include "CSelectItemWidget.h"

#include "CUtility.h"
#include "CWidgetContext.h"
#include "WidgetImages.h"

#include <algorithm>

void CSelectItemWidget::setCheckedImage(const CImage* image) {
    m_checkedImage = image;
    requestLayout();
}

void CSelectItemWidget::setUncheckedImage(const CImage* image) {
    m_uncheckedImage = image;
    requestLayout();
}

void CSelectItemWidget::setChecked(bool on) {
    m_checked = on;
    requestRedraw();
}

// The region is made once, and its kind follows m_styled at that moment; a later change of style
// does not alter it.
void CSelectItemWidget::addTouchZone() {
    if (!m_touchRegion)
        m_touchRegion = context().addTouchRegion(m_styled ? TOUCH_ITEM : TOUCH_WIDGET, KEY_SELECT, this);
    requestLayout();
}

bool CSelectItemWidget::keyPress(KeyCode key, intptr_t /*arg*/) {
    if (key != KEY_LEFT && key != KEY_RIGHT)
        return false;
    setChecked(key == KEY_RIGHT);
    return true;
}

bool CSelectItemWidget::update(int /*elapsedMs*/) {
    requestRedraw();
    return true;
}

// The wider image sets the column, so the caption stays put when the mark changes.
int CSelectItemWidget::markColumnWidth() const {
    return std::max(widthOf(m_checkedImage), widthOf(m_uncheckedImage));
}

void CSelectItemWidget::layout() {
    CTextWidget& caption = getTextWidget();
    if (m_styled)
        caption.setScrollArrows(false);
    else
        setNoBackgroundFill(true);
    caption.setHorizontalAlignment(getHorizontalAlignment());
    caption.setActivatable(isActivatable());

    const int textHeight = measureCaption(markColumnWidth(), 0);
    const int rowHeight = m_styled ? context().word(LayoutWord::StyledItemHeight)
                                   : std::max({heightOf(m_checkedImage), heightOf(m_uncheckedImage),
                                               textHeight, context().word(LayoutWord::MinRowHeight)});
    // Mark and text share this centre. With the row at 40, a height of 24 and no scrolling it is
    // 52, and a text 16 high starts at 44.
    m_centreY = rect().y + (rowHeight >> 1) - getScrollOffset();
    const int textY = m_centreY - (textHeight >> 1);
    // When the text starts above the row's visible top, the hidden part becomes the caption's own
    // scroll offset: a top of 40 and a text at 34 give 6.
    caption.setScrollOffset(std::max(0, rect().y - textY));
    placeCaption(textY, textHeight);

    placeTouchRegion(m_touchRegion, caption.getRect());
    setPreferredSize(WIDGET_SIZE_FILL, rowHeight);
}

void CSelectItemWidget::draw() {
    drawBackground();
    if (m_styled && isFocused())
        drawHighlight();
    const CImage* mark = m_checked ? m_checkedImage : m_uncheckedImage;
    // Centres the mark in its column: an image 12 wide in a column of 16 starts 2 in.
    drawImage(mark, rect(), rect().x + (markColumnWidth() >> 1) - (widthOf(mark) >> 1),
              m_centreY - (heightOf(mark) >> 1));
    getTextWidget().repaint();
}

void CSelectItemWidget::drawHighlight() const {
    const CImage* bar = context().image(IMAGE_TITLE_BAR);
    const int x = rect().x + ((rect().width - widthOf(bar)) >> 1);
    const int y = rect().y + ((rect().height - heightOf(bar)) >> 1);
    drawImage(bar, CUtility::getScreenRect(), x, y - context().word(LayoutWord::ItemHighlightRise));
}
