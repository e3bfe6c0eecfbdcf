#pragma once

#include "CGameDisplayElement.h"
#include "CardList.h"

/// How far the dealing of the community cards has come.
enum class BoardPhase {
    Empty = 0,
    FlopSlidingIn = 1,
    FlopStacked = 2, ///< A halt that only setPhase reaches.
    FlopSpreading = 3,
    FlopHalfSpread = 4, ///< Likewise.
    FlopSpreadingOn = 5,
    FlopFaceDown = 6,
    FlopOneTurned = 7,
    FlopTwoTurned = 8,
    FlopAtRest = 9,
    TurnSlidingIn = 10,
    TurnFaceDown = 11,
    TurnAtRest = 12,
    RiverSlidingIn = 13,
    RiverFaceDown = 14,
    RiverAtRest = 15,
};

/// The community cards: they slide in face down from the left and are turned over one by one.
class CGameDisplayElementTableCards final : public CMenuFollower {
public:
    using CMenuFollower::CMenuFollower;

    void draw() override;
    void drawCard(int index, bool highlight) const;
    void update(int elapsedMs) override;

    void clear();
    void addCards(CardSpan cards);
    void setPhase(BoardPhase phase);

    int getCount() const { return m_cards.size(); }
    bool isFaceDown(int index) const;
    bool isAtRest() const;

private:
    int getCardX(int index) const;

    CardList<kBoardCardCount> m_cards;
    BoardPhase m_phase = BoardPhase::Empty;
    CGameDisplayInterpolation m_step;
};
