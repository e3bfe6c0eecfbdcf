#pragma once

#include "CScene.h"

/// The options, from the main menu or from a match. It saves them when they are confirmed, and says so if
/// that fails.
class COptionsScene final : public CScene {
public:
    enum State : StateId { kOptions = 1, kNotSaved = 2 };

    using CScene::CScene;

    Result init() override { return startWith(kOptions); }

private:
    Result createStateNode(std::unique_ptr<CNode>& node, StateId state) override;
    void onStateDone(StateId state, CNode& child) override;
};
