#pragma once

#include "CGameDisplayElement.h"

/// How rattled the opponent is, from green to red. A rise blinks at the old value and then climbs to the new
/// one. The meter fades out as the menu comes.
class CGameDisplayElementTiltMeter final : public CMenuFollower {
public:
    using CMenuFollower::CMenuFollower;

    void draw() override;
    void update(int elapsedMs) override;

    /// Held to 0 to kFullTilt.
    void setValue(int value);
    /// Empties the meter at once. It ends the blink of a rise too: one that the last hand of a match has left
    /// waiting behind its result would otherwise blink over the next match's empty meter.
    void reset();
    int getValue() const { return m_value; }
    int getShownValue() const;

private:
    bool isBlinkedOff(int shownValue) const;
    void colourBar(int value) const;

    int m_value = 0;
    int m_previous = 0;
    int m_blendMs = 0;
    int m_highlightMs = 0;
};
