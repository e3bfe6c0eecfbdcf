#pragma once

#include "CScene.h"

/// The last scene. It shows nothing, and ends on its first update.
class CDestroyScene final : public CScene {
public:
    using CScene::CScene;

    Result init() override { return startWith(kNoState); }

private:
    Result createStateNode(std::unique_ptr<CNode>& /*node*/, StateId state) override {
        debugAssert(state == kNoState);
        setResult(NODE_RESULT_OK);
        return RESULT_OK;
    }
    void onStateDone(StateId state, CNode& /*child*/) override { debugAssert(state == kNoState); }
};
