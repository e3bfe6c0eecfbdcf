#pragma once

#include "CFramedScreen.h"

/// A screen that comes up unasked, and that a tap anywhere dismisses. It can ignore the player for a moment,
/// so that a key meant for the table does not dismiss it unread.
class CNoticeScreen : public CFramedScreen {
public:
    using CFramedScreen::CFramedScreen;

    void setLockOut(int durationMs) { m_lockOutMs = durationMs; }

    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;
    Result update(int elapsedMs) override;

protected:
    CPageComposer beginNotice();

private:
    int m_lockOutMs = 0;
};
