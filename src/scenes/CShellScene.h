#pragma once

#include "CScene.h"

/// The main menu, and all that opens over it. It ends with NODE_RESULT_OK when a match has been set up, or
/// with kQuit. During a career it starts with the career's menu open.
class CShellScene final : public CScene {
public:
    static constexpr NodeResult kQuit = 3;

    enum State : StateId {
        kMainMenu = 1,
        kAbout = 2,
        kHelpMenu = 3,
        kRulesHelp = 4,
        kCareerHelp = 5,
        kRankingsHelp = 6,
        kControlsHelp = 7,
        kGameTypesHelp = 8,
        kChipsHelp = 9,
        kOptions = 12,
        kSingleMatch = 13,
        kCareer = 14,
        kResetQuestion = 15,
        kQuitQuestion = 16,
    };

    using CScene::CScene;

    Result init() override;

private:
    Result createStateNode(std::unique_ptr<CNode>& node, StateId state) override;
    void onStateDone(StateId state, CNode& child) override;

    std::unique_ptr<CNode> makeMainMenu() const;
    std::unique_ptr<CNode> makeHelpPage(StateId state) const;
    void openFromMainMenu(ResourceId item);
    void openHelpPage(ResourceId title);
    void resetCareer();
};
