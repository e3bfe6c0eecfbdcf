#pragma once

#include "CFramedScreen.h"

/// The game's version and credits.
class CAboutScreen final : public CFramedScreen {
public:
    using CFramedScreen::CFramedScreen;

    Result init() override;
};
