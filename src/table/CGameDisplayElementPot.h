#pragma once

#include "CGameDisplayElement.h"

/// The size of the pot, with the bets on the table. During a hand it only ever rises, until it is won.
class CGameDisplayElementPot final : public CMenuFollower {
public:
    using CMenuFollower::CMenuFollower;

    void draw() override;
    void update(int elapsedMs) override;

    void setAmount(int32_t amount);
    int32_t getAmount() const { return m_amount; }
    /// Brings the figure in from the left, as a hand starts.
    void startSlideIn();

private:
    int32_t getAmountToShow() const;

    int32_t m_amount = 0;
    CGameDisplayInterpolation m_slideInTimer;
};
