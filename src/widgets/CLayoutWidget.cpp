#include "CLayoutWidget.h"

#include "CSoftkeyWidget.h"

namespace {

CWidget* findByKey(CWidget* from, CWidget* (CWidget::*step)() const, int key) {
    while (from && from->getOrderKey() != key)
        from = (from->*step)();
    return from;
}

} // namespace

void CLayoutWidget::addChildAt(CWidget* child, DockPosition position) {
    debugAssert(position >= DOCK_TOP && position <= DOCK_BOTTOM);
    if (position == DOCK_BELOW_TOP || position == DOCK_BODY)
        removeChild(findChildByKey(position));
    addChild(child, position);
    requestLayout();
}

CWidget* CLayoutWidget::findChildByKey(int key) const {
    return findByKey(getFirstChild(), &CWidget::getNextSibling, key);
}

CWidget* CLayoutWidget::findNextSiblingByKey(const CWidget& widget, int key) {
    return findByKey(widget.getNextSibling(), &CWidget::getNextSibling, key);
}

CWidget* CLayoutWidget::findPrevSiblingByKey(const CWidget& widget, int key) {
    return findByKey(widget.getPrevSibling(), &CWidget::getPrevSibling, key);
}

bool CLayoutWidget::handleEvent(WidgetEvent type, int a, intptr_t b) {
    if (type == WIDGET_EVENT_ACCEPT && a == KEY_SOFT_RIGHT && !(m_softkeys && m_softkeys->hasRightLabel()))
        return false;
    if (type == WIDGET_EVENT_BACK && a == KEY_SOFT_LEFT && !(m_softkeys && m_softkeys->hasLeftLabel()))
        return false;
    return CContainerWidget::handleEvent(type, a, b);
}

bool CLayoutWidget::keyPress(KeyCode key, intptr_t arg) {
    if (!useKey(key, arg))
        return false;
    requestRedraw();
    return true;
}

bool CLayoutWidget::useKey(KeyCode key, intptr_t arg) {
    CWidget* belowTop = findChildByKey(DOCK_BELOW_TOP);
    if (belowTop && belowTop->isVisibleAndEnabled() && !belowTop->isFocusable() &&
        belowTop->keyPress(key, arg))
        return true;
    if (CContainerWidget::keyPress(key, arg))
        return true;
    if (key == KEY_UP || key == KEY_DOWN)
        return moveFocus(key == KEY_UP ? FocusDirection::Backward : FocusDirection::Forward);
    if (!isSelectKey(key) && !isBackKey(key))
        return false;
    report(isSelectKey(key) ? WIDGET_EVENT_ACCEPT : WIDGET_EVENT_BACK, key, getFocusedChild());
    return true;
}

void CLayoutWidget::layout() {
    CRect area = insetRect(rect(), getHorizontalMargin(), getVerticalMargin());
    for (const DockPosition position : {DOCK_TOP, DOCK_BELOW_TOP, DOCK_BOTTOM, DOCK_BODY}) {
        for (CWidget& child : children()) {
            if (child.getOrderKey() == position && !child.isEmbedded())
                dock(child, position, area);
        }
    }
    settleChildren();
    setPreferredSize(WIDGET_SIZE_FILL, WIDGET_SIZE_FILL);
}

void CLayoutWidget::dock(CWidget& child, DockPosition position, CRect& area) const {
    const CRect room = insetRect(area, getHorizontalMargin(), 0);
    int height = room.height;
    if (position != DOCK_BODY) {
        child.setRect(room);
        if (child.getPreferredHeight() >= 0)
            height = child.getPreferredHeight();
    }
    const bool fromBottom = position == DOCK_BOTTOM;
    const CRect wanted{room.x, fromBottom ? room.getBottom() - height : room.y, room.width, height};
    showChildIn(child, clipped(wanted, area));
    area = fromBottom ? insetRect(area, 0, 0, 0, height) : insetRect(area, 0, height, 0, 0);
}
