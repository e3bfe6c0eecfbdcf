#pragma once

#include "CScene.h"

#include <vector>

/// Start-up: the language, if there is a choice, then the sound question, the logo movie and the loading
/// screen. Backing out of any of them ends it with NODE_RESULT_BACK.
class CInitScene final : public CScene {
public:
    enum State : StateId { kLanguageMenu = 1, kSoundQuestion = 2, kLogo = 3, kLoading = 4 };

    using CScene::CScene;

    Result init() override;

private:
    Result createStateNode(std::unique_ptr<CNode>& node, StateId state) override;
    void onStateDone(StateId state, CNode& child) override;

    std::unique_ptr<CNode> makeLanguageMenu();
    std::unique_ptr<CNode> makeLoadingScreen() const;
    void chooseSound(bool on);

    std::vector<const char16_t*> m_languageNames;
};
