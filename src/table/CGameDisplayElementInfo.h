#pragma once

#include "CGameDisplayElement.h"
#include "CGameDisplayElementPlayerHandCards.h"
#include "PokerCodes.h"

/// The players' panel, which comes with the menu: each player's name, stack and cards, and who has won.
class CGameDisplayElementInfo final : public CMenuFollower {
public:
    using CMenuFollower::CMenuFollower;

    void draw() override;
    /// Makes one of the winner's cards blink.
    void drawHighlight(bool winnerIsHuman, int index) const;
    void update(int elapsedMs) override;

    /// The opponent's cards are face down again afterwards.
    void setCards(const HoleCards& human, const HoleCards& opponent);
    void setCardsRevealed(bool revealed);
    void setHumanName(std::u16string_view name);
    void setOpponentNameId(ResourceId text);
    /// In percent. They are kept, and not drawn.
    void setHumanWinChance(int percent);
    void setOpponentWinChance(int percent);

    bool areCardsRevealed() const { return m_revealed; }
    ResourceId getOpponentNameId() const { return m_opponentNameId; }
    int getHumanWinChance() const { return m_human.winChance; }
    int getOpponentWinChance() const { return m_opponent.winChance; }
    /// The stacks follow the chips on the screen, which may be ahead of the engine or behind it.
    int32_t getHumanStack() const { return m_human.stack; }
    int32_t getOpponentStack() const { return m_opponent.stack; }

private:
    struct Seat {
        HoleCards cards = kNoHoleCards;
        int32_t stack = 0;
        int winChance = 0;
    };
    struct RowLayout;
    static const RowLayout kHumanRow;
    static const RowLayout kOpponentRow;

    int32_t getShownStack(PlayerType player) const;
    void showStack(Seat& seat, int32_t stack);
    bool wearsBadge(PlayerType player) const;
    int getX(LayoutWord word) const { return getWord(LayoutWord::PanelX) + getWord(word); }
    int getY(LayoutWord word) const { return getWord(LayoutWord::PanelY) + getWord(word); }
    int getCardX(int index) const;
    void drawPlate(const RowLayout& row) const;
    void drawCards(const RowLayout& row, const HoleCards& cards, bool faceUp) const;
    void drawCaptions(const RowLayout& row, std::u16string_view name, int32_t stack) const;

    Seat m_human;
    Seat m_opponent;
    CTextLine m_humanName;
    ResourceId m_opponentNameId = TEXT_OPPONENT_SHORT_NAME_0;
    bool m_revealed = false;
};
