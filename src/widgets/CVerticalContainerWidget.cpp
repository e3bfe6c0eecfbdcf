/*
 * Lays out the stack in up to three passes over the children: one measures and decides on the
 * scroll bar, one places, and one places again if the scroll offset had to be pulled back. The
 * measuring pass sets m_scrollBarShown, by which the next narrows the items and draw paints the
 * bar. The flag may be true only while m_scrollBar is set, as the bar is then used unchecked.
 */
#include "CVerticalContainerWidget.h"

#include "CSliderWidget.h"

#include <algorithm>

namespace {

// Below the item keys, so insertItem never shifts the bar.
constexpr int kScrollBarKey = 0;
constexpr int kFirstItemKey = 1;

} // namespace

void CVerticalContainerWidget::setScrollBar(CSliderWidget* bar) {
    if (bar == m_scrollBar)
        return;
    m_scrollBar = bar;
    if (bar) {
        // Keeps the stacking loop from treating the bar as an item, and releaseChild from deleting
        // it.
        bar->setEmbedded(true);
        addChild(bar, kScrollBarKey);
    } else {
        m_scrollBarShown = false;
    }
    requestLayout();
}

void CVerticalContainerWidget::onChildLeaving(const CWidget& child) {
    CContainerWidget::onChildLeaving(child);
    if (&child == m_scrollBar) {
        m_scrollBar = nullptr;
        m_scrollBarShown = false;
    }
}

// Positions count keys, not surviving items, as the count never falls. With keys 1, 2 and 3,
// position 1 moves 2 and 3 to 3 and 4 and gives the new item 2.
void CVerticalContainerWidget::insertItem(CWidget* item, int position) {
    debugAssert(position >= 0 && position <= m_itemCount);
    const int key = kFirstItemKey + position;
    for (CWidget& child : children()) {
        if (child.getOrderKey() >= key)
            child.setOrderKey(child.getOrderKey() + 1);
    }
    addChild(item, key);
    ++m_itemCount;
    requestLayout();
}

int CVerticalContainerWidget::scrollRange() {
    return getPreferredHeight() - rect().height;
}

void CVerticalContainerWidget::layout() {
    // The first pass finds out whether the children fit, and so how wide and where the second puts them.
    m_scrollBarShown = false;
    const int measured = stackChildren(0, true);
    const int alignmentOffset =
        m_scrollBarShown ? 0 : alignInSpan(0, rect().height, measured, getVerticalAlignment());
    const int total = stackChildren(alignmentOffset, false);

    // A view that has grown would otherwise be left scrolled past the end.
    if (const int limit = std::max(0, total - rect().height); getScrollOffset() > limit) {
        // For a total of 140 in a height of 100 the limit is 40. The items still stand by the old
        // offset, so they are stacked again.
        setScrollOffset(limit);
        stackChildren(alignmentOffset, false);
    }
    settleChildren();
    if (m_scrollBarShown)
        placeScrollBar();
    setPreferredSize(WIDGET_SIZE_FILL, total);
}

/// Answers the height taken. Stops as soon as it turns out that the scroll bar is needed.
int CVerticalContainerWidget::stackChildren(int alignmentOffset, bool mayShowScrollBar) {
    const CRect inner = insetRect(rect(), getHorizontalMargin(), getVerticalMargin());
    const CRect view = insetRect(inner, 0, alignmentOffset, 0, 0);
    const int width = std::max(0, inner.width - (m_scrollBarShown ? m_scrollBar->getThickness() : 0));

    int stacked = 0;
    const auto total = [&] { return alignmentOffset + 2 * getVerticalMargin() + stacked; };
    for (CWidget& child : children()) {
        if (child.isEmbedded())
            continue;
        const int remaining = std::max(0, view.height - stacked);
        // An item needs its width and the room left before it can tell its height. A negative
        // answer, such as WIDGET_SIZE_FILL, takes all that room.
        child.setRect({inner.x, inner.y, width, remaining});
        const int height = child.getPreferredHeight() >= 0 ? child.getPreferredHeight() : remaining;
        const int top = view.y + stacked - getScrollOffset();
        const CRect shown = clipped(CRect{inner.x, top, width, height}, view);
        // An item whose top is at 0, in a view that starts at 10, is shown from 10 and scrolled by
        // 10.
        if (showChildIn(child, shown))
            child.setScrollOffset(std::max(0, shown.y - top));
        stacked += height;

        if (m_scrollBar && !m_scrollBarShown && total() > rect().height) {
            debugAssert(mayShowScrollBar);
            m_scrollBarShown = true;
            break;
        }
    }
    return total();
}

void CVerticalContainerWidget::placeScrollBar() {
    const int thickness = m_scrollBar->getThickness();
    m_scrollBar->setVisible(true);
    m_scrollBar->setRect(
        insetRect(rect(), rect().width - thickness, getVerticalMargin(), 0, getVerticalMargin()));
    m_scrollBar->setColours(getColours());
    m_scrollBar->setSelectable(false);
    m_scrollBar->validateLayout();
}

void CVerticalContainerWidget::draw() {
    CContainerWidget::draw();
    if (m_scrollBarShown) {
        // Read at each draw, so the bar follows the current offset.
        m_scrollBar->setValues(getScrollOffset(), scrollRange(), rect().height);
        m_scrollBar->repaint();
    }
}
