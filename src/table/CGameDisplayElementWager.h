#pragma once

#include "CGameDisplayElement.h"
#include "PokerCodes.h"

#include <array>

enum class WagerMove {
    Collect = 0,       ///< To the pot.
    Place = 1,         ///< A blind, or a bet of the opponent.
    PlaceByChoice = 2, ///< What the human has chosen in the menu.
    Idle = 3,          ///< Nothing has moved yet.
};

/// The chips that one player has bet in this round, as up to three columns. They show how the betting has
/// climbed and not what it amounts to: each bet or raise lifts the pile one level.
class CGameDisplayElementWager final : public CMenuFollower {
public:
    static constexpr int kMaxLevel = 7;
    static constexpr int kColumnCount = 3;

    CGameDisplayElementWager(CGameApp& app, PlayerType owner) : CMenuFollower(app), m_owner(owner) {}

    void draw() override;
    void update(int elapsedMs) override;

    /// A call rises to the other pile's level, anything else above it. Nothing is placed while columns are
    /// still on their way in.
    void startMove(WagerMove move, bool isCall = false);
    /// Builds the columns of the level: they move in if `animate` is set, and are there at once if not.
    void layoutColumns(bool animate);
    /// Takes the chips off the table at once.
    void clear();
    /// Hides the columns that are moving in, while the opponent's figure has them in its hand.
    void setShown(bool shown);

    WagerMove getMoveMode() const { return m_moveMode; }
    int getLevel() const { return m_level; }
    bool isVisible() const { return m_visible; }
    bool isMoving() const { return m_move.isActive(); }
    /// Whether chips that were placed lie on the table for all to see.
    bool hasArrived() const { return m_visible && m_moveMode == WagerMove::Place && !isMoving(); }

private:
    enum class Height { Low = 0, Medium = 1, High = 2, None = 4 };
    struct Column {
        Height height = Height::None;
        int variant = 0;
    };
    using Columns = std::array<Column, kColumnCount>;

    bool isHuman() const { return m_owner == PlayerType::Human; }
    bool isCollecting() const { return m_moveMode == WagerMove::Collect && isMoving(); }
    bool isBeforeFlop() const;
    bool isGoingAllIn() const;
    int getNextLevel(bool isCall) const;
    std::array<Height, kColumnCount> getWantedHeights() const;
    void collect();
    void place(WagerMove move, bool isCall);
    void stageTargets();
    void commitTargets();

    CRect getRestingRect() const;
    CRect getMovingRect() const;
    void drawColumns(const Columns& columns, const CRect& place) const;

    PlayerType m_owner;
    WagerMove m_moveMode = WagerMove::Idle;
    Columns m_columns{};
    Columns m_targets{}; ///< On their way in.
    int m_level = 0;
    bool m_visible = false;
    CGameDisplayInterpolation m_move;
};
