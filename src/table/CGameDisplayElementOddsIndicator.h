#pragma once

#include "CGameDisplayElement.h"

/// The strength of the human's hand, as a bar of four segments. It comes with the menu, until the showdown.
class CGameDisplayElementOddsIndicator final : public CMenuFollower {
public:
    using CMenuFollower::CMenuFollower;

    void draw() override;
    void setMode(MenuMode mode) override;

    void setValue(int percent);
    int getValue() const { return m_value; }

private:
    bool isHandDecided() const;
    void drawSegments(int x, int y) const;

    int m_value = 0;
};
