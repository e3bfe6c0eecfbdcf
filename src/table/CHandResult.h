#pragma once

#include "CTextLine.h"
#include "Card.h"
#include "ResourceIds.h"

#include <bitset>

class CGameApp;
class Dealer;
class PokerPlayer;

/// How the hand that the dealer has just settled came out, in words and in blinking cards.
class CHandResult {
public:
    /// The winner's hole cards, then the board.
    using CardMask = std::bitset<kMaxHandCards>;

    explicit CHandResult(CGameApp& app);

    void draw() const;

    /// Who has won how much.
    CTextLine getHeadline() const;
    bool isShowdown() const;
    /// Whether the human has won with one, shown or not.
    bool isHumanRoyalFlush() const;
    // These two need a showdown.
    ResourceId getHandName() const;
    CardMask findWinningCards() const;

private:
    /// The human, after a split.
    const PokerPlayer& getWinner() const;
    bool isSplit() const;
    void highlightWinningCards() const;

    CGameApp& m_app;
    const Dealer& m_dealer;
};
