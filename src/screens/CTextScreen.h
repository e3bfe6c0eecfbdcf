#pragma once

#include "CFramedScreen.h"

/// A text of the archive, which scrolls if it is long.
class CTextScreen : public CFramedScreen {
public:
    using CFramedScreen::CFramedScreen;

    void setParams(const ScreenFrame& frame, ResourceId body);

    Result init() override;

private:
    ResourceId m_body = kNoResource;
};
