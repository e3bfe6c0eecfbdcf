#pragma once

#include "CGameDisplayElement.h"

#include <array>

using HoleCards = std::array<CardIndex, kHoleCardCount>;
inline constexpr HoleCards kNoHoleCards = {Card::kNone, Card::kNone};

/// The human's two cards, enlarged, at the bottom of the screen. They sink out of sight as the menu comes,
/// since the players' panel shows them then; so MenuMode::Shown hides them.
class CGameDisplayElementPlayerHandCards final : public CMenuFollower {
public:
    using CMenuFollower::CMenuFollower;

    void draw() override;
    void setMode(MenuMode mode) override;

    void setCards(const HoleCards& cards);
    void hide() { setMode(MenuMode::Shown); }
    void slideIntoView();

private:
    void drawGlyphs(CardIndex card, int x, int top) const;

    HoleCards m_cards = kNoHoleCards;
};
