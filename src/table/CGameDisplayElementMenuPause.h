#pragma once

#include "CGameDisplayElement.h"
#include "CTouchRegion.h"

#include <memory>

/// The pause icon over the left soft key, which a tap on it presses.
class CGameDisplayElementMenuPause final : public CGameDisplayElement {
public:
    using CGameDisplayElement::CGameDisplayElement;

    void draw() override;

    void createRegion();
    void removeRegion() { m_region.reset(); }

private:
    std::unique_ptr<CTouchRegion> m_region;
};
