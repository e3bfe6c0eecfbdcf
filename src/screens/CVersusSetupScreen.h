#pragma once

#include "CFramedScreen.h"
#include "CareerRecord.h"

#include <array>

/// The choice of an opponent and a game type for a single match; more opponents are offered as the career
/// advances. Every change goes straight into the engine, so NODE_RESULT_OK leaves the match ready to start.
class CVersusSetupScreen final : public CFramedScreen {
public:
    using CFramedScreen::CFramedScreen;

    Result init() override;
    void exit() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;
    bool draw() override;

private:
    bool onAccept(CWidget* sender) override;
    bool onValueChanged(CWidget* sender) override;

    void addCarousel(CPageComposer& page);
    void chooseGameType(int index);
    void chooseOpponent(int index);
    void drawPortrait(int index, int alpha) const;

    CSpacerWidget* m_portraitRoom = nullptr;
    CNavigatorWidget* m_carousel = nullptr;
    std::array<ImageRef, kOpponentCount> m_portraits; ///< In the carousel's order.
};
