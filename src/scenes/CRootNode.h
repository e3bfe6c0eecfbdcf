#pragma once

#include "CScene.h"

/// The life of the program: start-up, the splash, a profile on the first run, then the main menu and matches
/// in turn until the player quits. It shows one child at a time.
class CRootNode final : public CScene {
public:
    enum State : StateId {
        kStartUp = 1,
        kSplash = 2,
        kShell = 3,
        kMatch = 4,
        kWelcome = 5,
        kCareerDamaged = 6,
        kProfileNotSaved = 7,
        kClosing = 8,
    };

    using CScene::CScene;

    Result init() override { return startWith(kStartUp); }

private:
    Result createStateNode(std::unique_ptr<CNode>& node, StateId state) override;
    void onStateDone(StateId state, CNode& child) override;

    /// What follows a state that the player has not backed out of.
    State goOnFrom(StateId state);
    /// Starts a career, and answers the notice to show about it.
    State createProfile();
};
