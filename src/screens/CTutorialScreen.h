#pragma once

#include "CNoticeScreen.h"

/// Shows the tutorial page that is pending, which there must be, and has it recorded as seen. It brings its
/// own title, and as a box it is just as tall as the page needs.
class CTutorialScreen final : public CNoticeScreen {
public:
    using CNoticeScreen::CNoticeScreen;

    Result init() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;

private:
    void fitBoxToText();

    ResourceId m_body = kNoResource;
};
