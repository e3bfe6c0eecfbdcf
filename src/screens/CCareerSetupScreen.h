#pragma once

#include "CFramedScreen.h"

#include <array>

/// The career's menu, under the bankroll.
class CCareerSetupScreen final : public CFramedScreen {
public:
    // It ends with one of these, or with NODE_RESULT_BACK.
    static constexpr NodeResult kShowStatistics = 3;
    static constexpr NodeResult kShowChips = 4;
    static constexpr NodeResult kChooseTable = 5;

    using CFramedScreen::CFramedScreen;

    Result init() override;
    void exit() override;
    bool draw() override;

private:
    static constexpr size_t kBankrollCapacity = 32;

    bool onAccept(CWidget* sender) override;
    void showBankroll();

    CTextWidget* m_bankrollLine = nullptr;
    std::array<char16_t, kBankrollCapacity> m_bankroll{};
};
