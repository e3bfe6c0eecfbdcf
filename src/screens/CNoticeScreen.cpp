/*
 * Holds back widget events until a countdown run by update reaches zero, and gives derived screens
 * a page to start from, with the touch zone already added.
 */
#include "CNoticeScreen.h"

#include "ScreenEvents.h"

#include <algorithm>

bool CNoticeScreen::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    if (m_lockOutMs > 0 && isWidgetEvent(id))
        return false;
    return CFramedScreen::handleEvent(id, p1, p2);
}

Result CNoticeScreen::update(int elapsedMs) {
    // Clamped at zero: 30 ms left and a frame of 50 ms end the lock-out.
    m_lockOutMs = std::max(0, m_lockOutMs - elapsedMs);
    return CFramedScreen::update(elapsedMs);
}

CPageComposer CNoticeScreen::beginNotice() {
    CPageComposer page = beginPage();
    page.wrapFocus();
    page.dockSpacer(word(LayoutWord::SpacerHeight));
    addTouchZone();
    return page;
}
