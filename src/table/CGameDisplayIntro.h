#pragma once

#include "CTablePainter.h"

/// The banner that opens a match: the two names slide in from opposite sides, hold, and slide out again.
class CGameDisplayIntro {
public:
    enum class Phase { NamesEntering = 0, VersusAppearing = 1, Holding = 2, Leaving = 3, Over = 4 };

    explicit CGameDisplayIntro(CGameApp& app) : m_app(app), m_painter(app) {}

    /// Over starts the first hand.
    void setPhase(Phase phase);
    void update(int elapsedMs);
    void draw() const;

    bool isRunning() const { return m_phase != Phase::Over; }

private:
    enum class Direction { Leftwards, Rightwards };

    void drawName(std::u16string_view name, int y, Direction direction) const;
    int getAlpha(Phase entry) const;

    CGameApp& m_app;
    CTablePainter m_painter;
    Phase m_phase = Phase::Over;
    int m_remainingMs = 0;
};
