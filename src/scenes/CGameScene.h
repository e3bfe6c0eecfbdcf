#pragma once

#include "CScene.h"

/// One match or, in the final, a run of them: the opponent is loaded, the table is played with the pause menu
/// and the notices over it, and the result follows. The match must have been set up in the game structure.
///
/// It ends with NODE_RESULT_OK after the last result, or with NODE_RESULT_BACK when the player leaves early.
class CGameScene final : public CScene {
public:
    enum State : StateId {
        kLoading = 3,
        kTable = 4,
        kPauseMenu = 5,
        kChipAtTable = 6,
        kTutorial = 7,
        kOptions = 8,
        kHelp = 9,
        kLeaveQuestion = 10,
        kHandNotSaved = 11,
        kMatchNotSaved = 14,
        kResult = 15,
        kBracket = 16,
        kChipAfterMatch = 17,
    };

    using CScene::CScene;

    Result init() override { return startWith(kLoading); }
    Result update(int elapsedMs) override;

private:
    Result createStateNode(std::unique_ptr<CNode>& node, StateId state) override;
    void onStateDone(StateId state, CNode& child) override;

    std::unique_ptr<CNode> makeNode(StateId state);
    std::unique_ptr<CNode> startLoadingOpponent();
    template <typename Notice>
    std::unique_ptr<CNode> makeNoticeAtTable(ResourceId title) const;

    void onLoadingDone(const CNode& screen);
    void onTableDone(NodeResult result);
    void onPauseMenuDone(const CNode& menu);
    void onMatchOver();
    void showResult();
    void onResultDone();
    /// Announces the next chip, shows the way on through the final, or else ends the scene.
    void goOnAfterResult();
    void startNextRound();

    /// Whether the player has won, and the career stands between two rounds of the final.
    bool hasWonThroughToNextRound() const;

    bool m_animationLoaded = false;
};
