/*
 * Passes events, time and painting to the root widget, except that widget events go to the
 * subclass. Without a root, events are unhandled and nothing is drawn.
 */
#include "CGenericWidgetScreen.h"

#include "ScreenEvents.h"

bool CGenericWidgetScreen::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    if (!m_root)
        return false;
    return isWidgetEvent(id) ? onWidgetEvent(id, p2) : m_root->handleOtherEvent(id, p1, p2);
}

Result CGenericWidgetScreen::update(int elapsedMs) {
    if (m_root)
        m_root->update(elapsedMs);
    return RESULT_OK;
}

bool CGenericWidgetScreen::draw() {
    return m_root && m_root->paint();
}
