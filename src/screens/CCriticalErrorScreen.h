#pragma once

#include "CGenericWidgetScreen.h"
#include "CTextWidget.h"
#include "CTimer.h"

class CGameApp;

/// A text on black that needs nothing from the archive, and that no key dismisses.
class CCriticalErrorScreen final : public CGenericWidgetScreen {
public:
    static constexpr int kNoTimeOut = 0;

    explicit CCriticalErrorScreen(CGameApp& app);

    /// The text is not copied. Without a time-out the screen stays until its scene removes it.
    void setParams(CGraphicFont* font, const char16_t* text, int timeOutMs);

    Result init() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;
    Result update(int elapsedMs) override;

private:
    bool onWidgetEvent(EventId /*id*/, WidgetHandle /*sender*/) override { return false; }

    CTextWidget m_textWidget;
    int m_timeOutMs = kNoTimeOut;
    CTimer m_timer;
};
