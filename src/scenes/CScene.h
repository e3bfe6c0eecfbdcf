#pragma once

#include "CMenuScreen.h"
#include "CStateMachineNode.h"

#include <memory>
#include <span>

class CGameApp;

/// The base of the game's scenes: words for their transitions, and for the screens that most of them use.
class CScene : public CStateMachineNode {
public:
    explicit CScene(CGameApp& app);

protected:
    /// A scene's `init`: empties the stack and asks for the first state.
    Result startWith(StateId state);

    // These take effect on the next update.
    void open(StateId state) { requestTransition(state, TRANSITION_PUSH); }
    void close() { requestTransition(kNoState, TRANSITION_POP); }
    void replaceWith(StateId state) { requestTransition(state, TRANSITION_REPLACE); }
    void replaceAllWith(StateId state) { requestTransition(state, TRANSITION_CLEAR_PUSH); }

    /// Ends the scene with NODE_RESULT_OK if the child did, and else with NODE_RESULT_BACK.
    void endLike(const CNode& child) { setResult(isAccepted(child) ? NODE_RESULT_OK : NODE_RESULT_BACK); }

    template <typename Screen, typename... Params>
    std::unique_ptr<Screen> makeScreen(const Params&... params) const {
        auto screen = std::make_unique<Screen>(m_app);
        screen->setParams(params...);
        return screen;
    }
    /// The items are not copied.
    std::unique_ptr<CMenuScreen> makeMenu(ResourceId title, std::span<const ResourceId> items,
                                          ResourceId header = kNoResource) const;
    /// A menu of "no" and "yes", in that order.
    std::unique_ptr<CMenuScreen> makeQuestion(ResourceId title, ResourceId header = kNoResource) const;

    static bool isAccepted(const CNode& child) { return child.getResult() == NODE_RESULT_OK; }
    /// The child must be a CMenuScreen. Going back chooses 0.
    static uint32_t getChoice(const CNode& menu) {
        return static_cast<const CMenuScreen&>(menu).getChosenId();
    }
    static bool isAnsweredYes(const CNode& question);

    CGameApp& app() const { return m_app; }

private:
    CGameApp& m_app;
};
