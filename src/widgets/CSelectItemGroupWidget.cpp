/*
 * Works a column of select items from the keys. keyPress hands up and down to step, which moves
 * the focus and scrolls, and the select keys to choose, which changes check marks or reports the
 * choice. Lookups by index or by check mark go through itemAfter, which skips embedded children,
 * so their cost grows with the number of items.
 */
#include "CSelectItemGroupWidget.h"

#include "CSelectItemWidget.h"

void CSelectItemGroupWidget::addItem(CSelectItemWidget* item) {
    if (!item)
        return;
    item->setSelectable(true);
    insertItem(item, getItemCount());
}

void CSelectItemGroupWidget::setMode(SelectMode mode) {
    m_mode = mode;
    requestLayout();
}

// Lowering the limit unchecks nothing; choose only looks at it when a further box is about to be
// checked.
void CSelectItemGroupWidget::setMaxChecked(int count) {
    m_maxChecked = count;
    requestLayout();
}

// The cast is unchecked, so a child that is not embedded has to be a CSelectItemWidget.
CSelectItemWidget* CSelectItemGroupWidget::itemAfter(const CWidget* item) const {
    CWidget* child = item ? item->getNextSibling() : getFirstChild();
    while (child && child->isEmbedded())
        child = child->getNextSibling();
    return static_cast<CSelectItemWidget*>(child);
}

CSelectItemWidget* CSelectItemGroupWidget::focusedItem() const {
    return static_cast<CSelectItemWidget*>(getFocusedChild());
}

// Index 2 takes the first item and steps on twice. A negative index or one past the end gives
// null.
CSelectItemWidget* CSelectItemGroupWidget::getItem(int index) const {
    CSelectItemWidget* item = index >= 0 ? itemAfter(nullptr) : nullptr;
    for (; item && index > 0; --index)
        item = itemAfter(item);
    return item;
}

bool CSelectItemGroupWidget::isItemChecked(int index) const {
    const CSelectItemWidget* item = getItem(index);
    return item && item->isChecked();
}

// NOLINTNEXTLINE(readability-make-member-function-const): the items are the group's state.
void CSelectItemGroupWidget::setItemChecked(int index, bool on) {
    if (CSelectItemWidget* item = getItem(index))
        item->setChecked(on);
}

void CSelectItemGroupWidget::setAllChecked(bool on) {
    for (CSelectItemWidget* item = itemAfter(nullptr); item; item = itemAfter(item))
        item->setChecked(on);
}

int CSelectItemGroupWidget::countChecked() const {
    int count = 0;
    for (const CSelectItemWidget* item = nextChecked(nullptr); item; item = nextChecked(item))
        ++count;
    return count;
}

CSelectItemWidget* CSelectItemGroupWidget::nextChecked(const CSelectItemWidget* after) const {
    CSelectItemWidget* item = itemAfter(after);
    while (item && !item->isChecked())
        item = itemAfter(item);
    return item;
}

void CSelectItemGroupWidget::setFocused(bool on) {
    CVerticalContainerWidget::setFocused(on);
    highlightFocusedItem(true);
}

void CSelectItemGroupWidget::highlightFocusedItem(bool on) {
    if (m_mode == SelectMode::Menu && focusedItem())
        focusedItem()->setChecked(on);
}

bool CSelectItemGroupWidget::keyPress(KeyCode key, intptr_t /*arg*/) {
    if (!focusedItem())
        return false;
    bool used = false;
    if (key == KEY_UP || key == KEY_DOWN) {
        // In a menu the check mark is the highlight, so it has to leave the old item before the
        // focus moves.
        highlightFocusedItem(false);
        used = step(key == KEY_UP ? SCROLL_UP : SCROLL_DOWN);
        highlightFocusedItem(true);
    } else if (isSelectKey(key)) {
        choose(*focusedItem(), key);
        used = true;
    }
    if (used)
        requestRedraw();
    return used;
}

// Answers whether the key had an effect. The caller must make sure that a child has the focus,
// since itemBefore is used unchecked.
bool CSelectItemGroupWidget::step(ScrollDirection direction) {
    CWidget* const itemBefore = getFocusedChild();
    const int offsetBefore = getScrollOffset();

    // An item out of view cannot take the focus, so it is scrolled in first.
    if (!moveFocus(focusDirectionOf(direction))) {
        requestScroll(direction, itemBefore->getPreferredHeight());
        moveFocus(focusDirectionOf(direction));
    }
    CWidget& item = *getFocusedChild();
    // An item only partly in view is scrolled by what is missing: 20 high with 12 shown asks for 8
    // more.
    const int shownHeight = item.getRect().height;
    if (shownHeight <= rect().height && shownHeight < item.getPreferredHeight())
        requestScroll(direction, item.getPreferredHeight() - shownHeight);

    if (&item != itemBefore || getScrollOffset() != offsetBefore)
        return true;
    // With wrapping on, the key counts as used even at the end of the column; without it, false
    // lets the caller know that nothing moved.
    if (m_wrap)
        wrapAround(direction);
    return m_wrap;
}

// Scrolls to the far end first, because an item out of view cannot take the focus. The focus is
// then cleared so that the search does not go on from the old item.
void CSelectItemGroupWidget::wrapAround(ScrollDirection direction) {
    if (direction == SCROLL_UP)
        requestScroll(SCROLL_DOWN, getPreferredHeight() - getScrollOffset());
    else
        requestScroll(SCROLL_UP, getScrollOffset());
    setFocusedChild(nullptr);
    moveFocus(focusDirectionOf(direction));
}

void CSelectItemGroupWidget::choose(CSelectItemWidget& item, KeyCode key) {
    switch (m_mode) {
    case SelectMode::Menu:
        report(WIDGET_EVENT_ACCEPT, key, &item);
        break;
    case SelectMode::RadioButton:
        setAllChecked(false);
        item.setChecked(true);
        break;
    case SelectMode::CheckBox:
        // A checked box can always be unchecked. An unchecked one needs room: with a limit of 2
        // and two others checked it stays off. kNoLimit or less lifts the limit.
        item.setChecked(!item.isChecked() && (m_maxChecked <= kNoLimit || countChecked() < m_maxChecked));
        break;
    }
}
