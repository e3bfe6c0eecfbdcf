#pragma once

#include "CScene.h"

/// The splash: the game's title card and its sound, for two seconds at most.
class CIntroScene final : public CScene {
public:
    enum State : StateId { kTitleCard = 1 };

    using CScene::CScene;

    Result init() override { return startWith(kTitleCard); }
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;

private:
    Result createStateNode(std::unique_ptr<CNode>& node, StateId state) override;
    void onStateDone(StateId /*state*/, CNode& child) override { endLike(child); }

    /// There is one for each shape of screen.
    ResourceId getTitleCard() const;
};
