#include "CContainerWidget.h"

namespace {

bool isEligible(const CWidget& child) {
    return !child.isEmbedded() && child.isVisibleAndEnabled();
}

CWidget* neighbour(const CWidget& child, FocusDirection direction) {
    return direction == FocusDirection::Forward ? child.getNextSibling() : child.getPrevSibling();
}

CWidget* eligibleFrom(CWidget* child, FocusDirection direction) {
    while (child && !isEligible(*child))
        child = neighbour(*child, direction);
    return child;
}

} // namespace

void CContainerWidget::setMargins(int horizontal, int vertical) {
    m_horizontalMargin = horizontal;
    m_verticalMargin = vertical;
    requestLayout();
}

void CContainerWidget::setGrowToContent(bool width, bool height) {
    m_growWidth = width;
    m_growHeight = height;
    requestLayout();
}

void CContainerWidget::setFocusedChild(CWidget* child) {
    if (m_focusedChild) {
        m_focusedChild->setSelected(false);
        m_focusedChild = nullptr;
    }
    if (child && child->isVisibleAndEnabled() && child->isFocusable()) {
        m_focusedChild = child;
        if (isFocused())
            child->setSelected(true);
    }
    requestRedraw();
}

bool CContainerWidget::moveFocus(FocusDirection direction) {
    CWidget* child = direction == FocusDirection::Forward ? getFirstChild() : getLastChild();
    if (m_focusedChild)
        child = neighbour(*m_focusedChild, direction);
    for (; child; child = neighbour(*child, direction)) {
        if (isEligible(*child) && child->isFocusable()) {
            setFocusedChild(child);
            return true;
        }
    }
    return false;
}

CWidget* CContainerWidget::firstEligibleChild() const {
    return eligibleFrom(getFirstChild(), FocusDirection::Forward);
}

CWidget* CContainerWidget::lastEligibleChild() const {
    return eligibleFrom(getLastChild(), FocusDirection::Backward);
}

bool CContainerWidget::keyPress(KeyCode key, intptr_t arg) {
    if (!m_focusedChild || !m_focusedChild->isVisibleAndEnabled() || !m_focusedChild->keyPress(key, arg))
        return false;
    requestRedraw();
    return true;
}

void CContainerWidget::setFocused(bool on) {
    CWidget::setFocused(on);
    for (CWidget& child : children())
        child.setFocused(on && &child == m_focusedChild);
}

void CContainerWidget::setActive(bool on) {
    CWidget::setActive(on);
    for (CWidget& child : children())
        child.setActive(on && &child == m_focusedChild);
}

bool CContainerWidget::update(int elapsedMs) {
    bool changed = false;
    for (CWidget& child : children())
        changed |= child.updateIfVisible(elapsedMs);
    return changed;
}

void CContainerWidget::draw() {
    drawBackground();
    for (CWidget& child : children()) {
        if (!child.isEmbedded())
            child.repaint();
    }
}

void CContainerWidget::onChildLeaving(const CWidget& child) {
    if (&child == m_focusedChild)
        m_focusedChild = nullptr;
}

bool CContainerWidget::showChildIn(CWidget& child, const CRect& rect) {
    child.setVisible(!rect.isEmpty());
    if (child.isVisible())
        child.setRect(rect);
    return child.isVisible();
}

void CContainerWidget::settleChildren() {
    for (CWidget& child : children()) {
        child.requestLayout();
        child.validateLayout();
        child.setSelected(false);
    }
    if (!m_focusedChild)
        moveFocus(FocusDirection::Forward);
    else if (isFocused())
        m_focusedChild->setSelected(true);
}
