#include "CNavigatorWidget.h"

#include "CGraphicFont.h"
#include "CWidgetContext.h"
#include "WidgetImages.h"

#include <algorithm>
#include <iterator>

void CNavigatorWidget::setLeftArrowImage(const CImage* image) {
    m_leftArrow = image;
    requestLayout();
}

void CNavigatorWidget::setRightArrowImage(const CImage* image) {
    m_rightArrow = image;
    requestLayout();
}

void CNavigatorWidget::setOptionCount(int count) {
    m_optionCount = count;
    requestLayout();
}

void CNavigatorWidget::setOptionTexts(std::span<const char16_t* const> texts) {
    m_optionTexts = texts;
    showSelectedOption();
}

void CNavigatorWidget::setSelectedIndex(int index) {
    m_selectedIndex = std::min(std::max(index, 0), m_optionCount - 1);
    showSelectedOption();
}

void CNavigatorWidget::showSelectedOption() {
    if (m_selectedIndex >= 0 && m_selectedIndex < std::ssize(m_optionTexts))
        setText(m_optionTexts[static_cast<size_t>(m_selectedIndex)]);
    requestLayout();
}

int CNavigatorWidget::getNeighbourIndex(SlideDirection direction) const {
    if (direction == SlideDirection::ToPrevious)
        return (m_selectedIndex > 0 ? m_selectedIndex : m_optionCount) - 1;
    if (direction == SlideDirection::ToNext)
        return m_selectedIndex + 1 < m_optionCount ? m_selectedIndex + 1 : 0;
    return m_selectedIndex;
}

void CNavigatorWidget::change(SlideDirection direction) {
    setSelectedIndex(getNeighbourIndex(direction));
    report(WIDGET_EVENT_VALUE_CHANGED, m_selectedIndex, this);
}

bool CNavigatorWidget::keyPress(KeyCode key, intptr_t /*arg*/) {
    if ((key != KEY_LEFT && key != KEY_RIGHT) || !hasChoice())
        return false;
    const SlideDirection direction = key == KEY_LEFT ? SlideDirection::ToPrevious : SlideDirection::ToNext;
    if (!m_slideEnabled) {
        change(direction);
    } else if (m_slideDirection == SlideDirection::None) {
        m_slideDirection = direction;
        m_slideElapsedMs = 0;
    }
    return true;
}

bool CNavigatorWidget::update(int elapsedMs) {
    if (!m_slideEnabled || m_slideDirection == SlideDirection::None || !hasChoice())
        return false;
    m_slideElapsedMs = std::min(m_slideElapsedMs + elapsedMs, kSlideMs);
    if (m_slideElapsedMs == kSlideMs) {
        change(m_slideDirection);
        m_slideDirection = SlideDirection::None;
    }
    return true;
}

void CNavigatorWidget::setFocused(bool on) {
    CCaptionedWidget::setFocused(on);
    // The next draw places the regions that go with the new state.
    placeTouchRegion(m_textRegion, {});
    placeTouchRegion(m_leftRegion, {});
    placeTouchRegion(m_rightRegion, {});
}

/// A navigator that is a member of its screen is constructed while another node is current, which would
/// then own its regions.
void CNavigatorWidget::onAddedToParent() {
    m_textRegion = context().addTouchRegion(TOUCH_WIDGET, KEY_SELECT, this);
    m_leftRegion = context().addTouchRegion(TOUCH_ARROW, KEY_LEFT, this);
    m_rightRegion = context().addTouchRegion(TOUCH_ARROW, KEY_RIGHT, this);
}

void CNavigatorWidget::layout() {
    getTextWidget().setHorizontalAlignment(ALIGN_CENTRE);
    const int textHeight = measureCaption(widthOf(m_leftArrow), widthOf(m_rightArrow));
    const int arrowHeight = std::max(heightOf(m_leftArrow), heightOf(m_rightArrow));
    const int height = std::max(textHeight, arrowHeight);
    placeCaption(rect().y + ((height - textHeight) >> 1), textHeight);
    m_arrowOffsetY = context().word(LayoutWord::NavigatorArrowY) + ((height - arrowHeight) >> 1);
    setPreferredSize(WIDGET_SIZE_FILL, height);
}

void CNavigatorWidget::draw() {
    drawBackground();
    if (!isFocused())
        placeTouchRegion(m_textRegion, getTextWidget().getRect());
    else if (hasChoice())
        drawArrows();
    getTextWidget().repaint();
}

void CNavigatorWidget::drawArrows() {
    const CFont* font = context().font();
    const int textWidth = font && getText() ? font->getTextWidth(getText()) : 0;
    const int inset = ((rect().width - textWidth) >> 1) - context().word(LayoutWord::NavigatorArrowGap);
    const int y = rect().y + m_arrowOffsetY - getScrollOffset();
    const auto show = [&](const CImage* arrow, const std::unique_ptr<CTouchRegion>& region, int x) {
        drawImage(arrow, rect(), x, y);
        placeTouchRegion(region, {x, y, widthOf(arrow), rect().height});
    };
    show(m_leftArrow, m_leftRegion, rect().x + inset - widthOf(m_leftArrow));
    show(m_rightArrow, m_rightRegion, rect().getRight() - inset);
}
