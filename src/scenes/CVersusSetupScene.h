#pragma once

#include "CScene.h"

/// Sets a single match up. It ends with NODE_RESULT_OK when the match is to start.
class CVersusSetupScene final : public CScene {
public:
    enum State : StateId { kSetup = 1 };

    using CScene::CScene;

    Result init() override { return startWith(kSetup); }

private:
    Result createStateNode(std::unique_ptr<CNode>& node, StateId state) override;
    void onStateDone(StateId /*state*/, CNode& child) override { endLike(child); }
};
