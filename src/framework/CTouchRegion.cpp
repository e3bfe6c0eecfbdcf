/*
 * Turns stylus events inside one rectangle into an action that depends on the region's type. Keys
 * go out through the list that the region belongs to, focus and scrolling go to its widget, and a
 * callback runs when the stylus is lifted. A region that has left its list ignores events.
 */
#include "CTouchRegion.h"

#include "CTouchRegionMgr.h"
#include "CTouchTarget.h"

#include <cstdlib>

CTouchRegion::~CTouchRegion() {
    if (m_list)
        m_list->removeRegion(*this);
}

void CTouchRegion::setRect(int x, int y, int width, int height) {
    m_rect = {x, y, width, height};
}

bool CTouchRegion::hitTest(int x, int y) const {
    return x >= m_rect.x && x < m_rect.getRight() && y >= m_rect.y && y < m_rect.getBottom();
}

// Any action may destroy this region, so each is the last thing that its function does.
void CTouchRegion::handleStylusEvent(EventId id, uint16_t /*p1*/, intptr_t p2) {
    const PointerPosition position = PointerPosition::unpack(p2);
    if (!m_list || !hitTest(position.x, position.y))
        return;

    if (id == EVENT_POINTER_DOWN)
        onStylusDown(position);
    else if (id == EVENT_POINTER_MOVE)
        onStylusMove(position);
    else if (id == EVENT_POINTER_UP)
        onStylusUp(position);
}

void CTouchRegion::onStylusDown(PointerPosition position) {
    switch (m_type) {
    case TOUCH_KEY:
    case TOUCH_ARROW:
        m_list->sendKeyDown(m_key, position);
        break;
    case TOUCH_ITEM:
    case TOUCH_WIDGET:
        // Two taps on an unfocused item first focus it, then send the select key.
        if (m_widget->isSelectedByTap())
            m_list->sendKeyDown(KEY_SELECT, position);
        else
            m_widget->focusByTap();
        break;
    case TOUCH_DRAG:
        m_widget->beginDrag(position);
        break;
    case TOUCH_CALLBACK:
        break;
    }
}

void CTouchRegion::onStylusMove(PointerPosition position) {
    if (m_type != TOUCH_DRAG)
        return;
    if (const std::optional<PointerPosition> start = m_widget->getDragStart()) {
        using enum CTouchTarget::DragDirection;
        // The distance runs from the start of the drag, not from the previous move: from y = 100
        // to y = 70 it is 30 towards the end.
        m_widget->scrollByDrag(position.y < start->y ? TowardsEnd : TowardsStart,
                               std::abs(position.y - start->y));
    }
}

void CTouchRegion::onStylusUp(PointerPosition position) {
    switch (m_type) {
    case TOUCH_KEY:
    case TOUCH_ITEM:
    case TOUCH_WIDGET:
    case TOUCH_ARROW:
        m_list->sendKeyUp(m_key, position);
        break;
    case TOUCH_DRAG:
        m_widget->endDrag();
        break;
    case TOUCH_CALLBACK:
        // The callback may destroy this region and `m_callback` with it, so a local copy is what
        // runs. An empty one is skipped.
        if (const Callback survivor = m_callback)
            survivor();
        break;
    }
}
