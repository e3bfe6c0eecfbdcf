#pragma once

#include "CGameDisplayElement.h"

/// The dealer button, beside the player who holds it. It is shown with the menu.
class CGameDisplayElementDealerButton final : public CMenuFollower {
public:
    using CMenuFollower::CMenuFollower;

    void draw() override;
};
