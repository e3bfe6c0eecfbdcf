#include "CPageWidget.h"

#include "CUtility.h"
#include "CWidgetContext.h"

#include <algorithm>

namespace {

constexpr int kSmallestEdgeStep = 5;

bool isDirection(int value) {
    return value == SCROLL_UP || value == SCROLL_DOWN;
}

/// Whether the page shows only a part of a child that it could show whole.
bool isCutOff(CWidget& child, int pageHeight) {
    return child.getPreferredHeight() > child.getRect().height && child.getPreferredHeight() < pageHeight;
}

} // namespace

void CPageWidget::removeItem(CWidget* child) {
    if (child && child == getFocusedChild() && !scroll(SCROLL_DOWN))
        scroll(SCROLL_UP);
    removeChild(child);
    for (int key = 0; CWidget & remaining : children())
        remaining.setOrderKey(key++);
    requestLayout();
}

void CPageWidget::setStepFactor(int factor) {
    m_stepFactor = factor;
    requestLayout();
}

void CPageWidget::setDragStep(int pixels) {
    m_stepFactor = 0;
    m_step = pixels;
}

void CPageWidget::addDragTouchZone() {
    if (!m_dragRegion)
        m_dragRegion = context().addTouchRegion(TOUCH_DRAG, KEY_NONE, this);
    placeTouchRegion(m_dragRegion, CUtility::getScreenRect());
}

void CPageWidget::layout() {
    CVerticalContainerWidget::layout();
    if (m_stepFactor > 0)
        m_step = fractionOf(rect().height, m_stepFactor);
    // The screen may have turned.
    placeTouchRegion(m_dragRegion, CUtility::getScreenRect());
}

bool CPageWidget::keyPress(KeyCode key, intptr_t arg) {
    if (!CVerticalContainerWidget::keyPress(key, arg) && !useKey(key))
        return false;
    requestRedraw();
    return true;
}

bool CPageWidget::useKey(KeyCode key) {
    if (key == KEY_UP || key == KEY_DOWN)
        return scroll(key == KEY_UP ? SCROLL_UP : SCROLL_DOWN);
    if (isSelectKey(key)) {
        const CWidget* child = getFocusedChild();
        report(WIDGET_EVENT_ACCEPT, key,
               child && child->isVisibleAndEnabled() && child->isActive() ? child : this);
        return true;
    }
    if (isBackKey(key)) {
        report(WIDGET_EVENT_BACK, key, this);
        return true;
    }
    return false;
}

bool CPageWidget::scroll(ScrollDirection direction) {
    if (!isDirection(direction))
        return false;
    const bool focusMoved = moveFocus(focusDirectionOf(direction));
    const int amount = focusMoved ? amountToReveal(*getFocusedChild()) : m_step;
    const bool viewMoved = amount > 0 && moveView(direction, adjustForCutEdge(direction, amount));
    if (focusMoved || viewMoved)
        return true;
    if (m_wrap)
        wrapAround(direction);
    return m_wrap;
}

int CPageWidget::amountToReveal(CWidget& child) const {
    return isCutOff(child, rect().height) ? m_step - child.getRect().height : 0;
}

int CPageWidget::adjustForCutEdge(ScrollDirection direction, int amount) const {
    CWidget* leaving = direction == SCROLL_UP ? lastEligibleChild() : firstEligibleChild();
    if (!leaving || !isCutOff(*leaving, rect().height))
        return amount;
    return std::max(kSmallestEdgeStep, m_step - leaving->getRect().height);
}

bool CPageWidget::moveView(ScrollDirection direction, int amount) {
    const int wanted = direction == SCROLL_UP ? getScrollOffset() - amount
                                              : std::min(scrollRange(), getScrollOffset() + amount);
    return moveViewTo(std::max(0, wanted));
}

bool CPageWidget::moveViewTo(int offset) {
    if (offset == getScrollOffset())
        return false;
    setScrollOffset(offset);
    requestLayout();
    return true;
}

void CPageWidget::wrapAround(ScrollDirection direction) {
    if (direction == SCROLL_DOWN)
        moveViewTo(0);
    else if (scrollRange() >= 0)
        moveViewTo(scrollRange());
    // Only a child in view can take the focus, so the other end has to be laid out first.
    validateLayout();
    setFocusedChild(nullptr);
    moveFocus(focusDirectionOf(direction));
}

bool CPageWidget::requestScroll(int direction, int amount) {
    if (isDirection(direction) && moveView(static_cast<ScrollDirection>(direction), amount)) {
        validateLayout();
        return true;
    }
    CVerticalContainerWidget::requestScroll(direction, amount);
    return false;
}

void CPageWidget::scrollByDrag(DragDirection direction, int distance) {
    const bool towardsEnd = direction == DragDirection::TowardsEnd;
    moveView(towardsEnd ? SCROLL_DOWN : SCROLL_UP, distance);

    // The next move is measured from here, so that the page keeps pace with the stylus.
    if (m_dragStart)
        m_dragStart->y = static_cast<int16_t>(m_dragStart->y + (towardsEnd ? -distance : distance));
}
