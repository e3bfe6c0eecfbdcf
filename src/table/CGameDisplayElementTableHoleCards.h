#pragma once

#include "CGameDisplayElement.h"

#include <array>

/// Which of the four hole cards is in the air. The seat without the button is served first.
enum class DealPhase { Waiting = 0, FirstCard = 1, SecondCard = 2, ThirdCard = 3, FourthCard = 4, Done = 5 };

/// The deal, and both players' cards as they lie face down on the table.
class CGameDisplayElementTableHoleCards final : public CGameDisplayElement {
public:
    using CGameDisplayElement::CGameDisplayElement;

    /// The front pass.
    void draw() override { drawPass(false); }
    /// The back pass draws the cards that lie under the opponent's hands, the front pass all the others.
    void drawPass(bool back) const;
    void update(int elapsedMs) override;

    /// Done also moves the dealer on.
    void setDealPhase(DealPhase phase);
    bool isDealt() const { return m_dealPhase == DealPhase::Done; }

    /// Cards cannot be shown before the deal has begun.
    void setOpponentCardsShown(bool shown) { setShown(m_opponentCards, shown); }
    void setHumanCardsShown(bool shown) { setShown(m_humanCards, shown); }
    bool areOpponentCardsShown() const { return m_opponentCards[0].shown; }

private:
    struct FlyingCard {
        bool shown = false;
        int progress = 0;
    };
    using Hand = std::array<FlyingCard, kHoleCardCount>;
    struct Point {
        int x;
        int y;
    };

    void setShown(Hand& hand, bool shown) const;
    FlyingCard& getCardOf(DealPhase phase);
    void throwCard();
    void endDeal();

    Point getPosition(const FlyingCard& card, Point target) const;
    void drawHumanCard(const FlyingCard& card, LayoutWord targetX) const;
    void drawOpponentCard(const FlyingCard& card, LayoutWord targetX, bool back) const;

    CGameDisplayInterpolation m_deal;
    DealPhase m_dealPhase = DealPhase::Waiting;
    Hand m_humanCards{};
    Hand m_opponentCards{};
};
