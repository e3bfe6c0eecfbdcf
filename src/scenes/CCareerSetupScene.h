#pragma once

#include "CScene.h"

/// The career between its matches. It ends with NODE_RESULT_OK when the next one has been set up.
class CCareerSetupScene final : public CScene {
public:
    enum State : StateId {
        kCareerMenu = 1,
        kTableChoice = 2,
        kBracket = 3,
        kBustNotice = 4,
        kStatistics = 5,
        kChips = 6,
    };

    using CScene::CScene;

    Result init() override { return startWith(kCareerMenu); }

private:
    Result createStateNode(std::unique_ptr<CNode>& node, StateId state) override;
    void onStateDone(StateId state, CNode& child) override;

    void onCareerMenuDone(NodeResult result);
    void onTableChoiceDone(NodeResult result);
};
