#pragma once

#include "CRootNode.h"
#include "MenuPlayer.h"

#include <gmock/gmock.h>

#include <memory>

/// The real game with one screen of the test's on top, which stays there whatever its result.
class ScreenFixture : public testing::Test {
protected:
    /// The columns and rows that differ between two frames, or from black.
    struct Extent {
        int left = INT32_MAX;
        int top = INT32_MAX;
        int right = 0; ///< The first column past it.
        int bottom = 0;

        bool operator==(const Extent&) const = default;
    };

    ScreenFixture() {
        m_game.runFrame();
        app().getResMgr().selectLanguage(0);
    }

    CGameApp& app() const { return m_game.getApp(); }
    CareerRecord& career() const { return app().getGameStructure().getCareer(); }

    template <typename Screen, typename... Params>
    std::unique_ptr<Screen> make(const Params&... params) const {
        auto screen = std::make_unique<Screen>(app());
        screen->setParams(params...);
        return screen;
    }

    /// Starts the screen in place of the last one, and draws it without any time passing.
    template <typename Screen>
    Screen& show(std::unique_ptr<Screen> screen) {
        Screen& shown = *screen;
        auto stage = std::make_unique<Stage>(app().getTouchRegionMgr());
        Stage& stageInUse = *stage;
        app().getRootNode().removeAll();
        app().getRootNode().pushNode(kOnlyState, std::move(stage));
        const Result started = stageInUse.pushNode(kOnlyState, std::move(screen));
        debugAssert(started == RESULT_OK);
        m_game.runFrame(0);
        return shown;
    }

    const host::scripted::Frame& getFrame() const { return m_handset.display.lastFrame; }

    Extent findChanges(const host::scripted::Frame* before = nullptr) const {
        Extent extent;
        for (int y = 0; y < getFrame().mode.size.height; ++y) {
            for (int x = 0; x < getFrame().mode.size.width; ++x) {
                if (getFrame().getPixel(x, y) != (before ? before->getPixel(x, y) : 0))
                    extent = {std::min(extent.left, x), std::min(extent.top, y),
                              std::max(extent.right, x + 1), y + 1};
            }
        }
        return extent;
    }

    GameHandset m_handset;
    GameDriver m_game{m_handset};
    MenuPlayer m_menus{m_game};

private:
    static constexpr StateId kOnlyState = 100;

    class Stage final : public CStateMachineNode {
    public:
        using CStateMachineNode::CStateMachineNode;

    private:
        Result createStateNode(std::unique_ptr<CNode>& /*node*/, StateId /*state*/) override {
            return RESULT_NOT_FOUND;
        }
        void onStateDone(StateId /*state*/, CNode& /*child*/) override {}
    };
};
