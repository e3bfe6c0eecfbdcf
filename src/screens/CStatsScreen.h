#pragma once

#include "CFramedScreen.h"

/// The career in numbers. It brings its own title.
class CStatsScreen final : public CFramedScreen {
public:
    using CFramedScreen::CFramedScreen;

    Result init() override;

private:
    void addRow(CPageComposer& page, ResourceId label, int32_t value, const char16_t* unit = u"") const;
};
