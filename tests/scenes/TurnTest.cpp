#include "CActionMenuView.h"
#include "CGameDisplay.h"
#include "CGameScreen.h"
#include "CMenuScreen.h"
#include "CUtility.h"
#include "SceneFixture.h"

#include <algorithm>
#include <functional>

namespace {

/// Portrait and landscape, and every other shape that the layout table knows.
constexpr host::Size kTurns[] = {{320, 240}, {240, 320}, {400, 240}, {240, 298}, {320, 240}, {240, 300}};

constexpr int kPauseIconX = 1;

class TurnAtTable : public SceneFixture {
protected:
    void SetUp() override {
        prepareCareer([](CareerRecord&) {});
        launch(Input::Stylus);
        ASSERT_TRUE(m_menus->startUp() && m_menus->startCareerMatch(GameType::NoLimit));
    }

    bool waitForMyTurn() {
        TablePlayer player(*m_game, Input::Stylus);
        for (int frame = 0; frame < kPatienceFrames && !player.isMyTurn(); ++frame) {
            if (player.isAskedToContinue())
                player.pressContinue();
            else
                m_game->runFrame();
        }
        return player.isMyTurn();
    }

    void openAmountLines() {
        TablePlayer player(*m_game, Input::Stylus);
        const std::span<const ResourceId> lines = app().getGameDisplay().getActionMenu().getItems();
        if (std::ranges::find(lines, TEXT_ACTION_AMOUNT) == lines.end()) {
            ASSERT_TRUE(player.chooseLine(TEXT_ACTION_BET) || player.chooseLine(TEXT_ACTION_RAISE));
        }
    }

    /// Where the table draws what the stylus can touch: the whole table, the pause icon, and each line of the
    /// action menu with the amount and the arrows that it may have.
    std::vector<CRect> getDrawnControls() {
        const CSoftwareImage* icon = app().getResMgr().pinImage(IMAGE_PAUSE_ICON);
        const int screenHeight = CUtility::getScreenHeight();
        std::vector<CRect> controls = {
            CUtility::getScreenRect(),
            {kPauseIconX, screenHeight - icon->getHeight(), icon->getWidth(), icon->getHeight()}};
        const CGameDisplayElementActionMenu& menu = app().getGameDisplay().getActionMenu();
        const CActionMenuView& view = menu.getView();
        for (int line = 0; line < std::ssize(menu.getItems()); ++line) {
            for (const CRect& control : {view.getLineRect(line), view.getAmountRect(line),
                                         view.getLeftArrowRect(line), view.getRightArrowRect(line)})
                controls.push_back(control);
        }
        return controls;
    }

    void expectRegionsOnControls(const std::string& when) {
        ASSERT_TRUE(m_menus->isOn<CGameScreen>()) << when;
        const std::vector<CRect> controls = getDrawnControls();
        int enabled = 0;
        for (const CTouchRegion* region : app().getTouchRegionMgr().getRegions()) {
            if (!region->isEnabled())
                continue;
            ++enabled;
            const CRect& rect = region->getRect();
            EXPECT_TRUE(std::ranges::find(controls, rect) != controls.end())
                << when << ": a region at " << rect.x << "," << rect.y << " " << rect.width << "x"
                << rect.height;
        }
        // The table, the pause icon, and at least two lines of actions.
        EXPECT_GE(enabled, 4) << when;
    }

    static constexpr int kPatienceFrames = 2000;
};

TEST_F(TurnAtTable, ActionsAndPauseFollowTheScreenFromTheFirstFrameAfterATurn) {
    struct Case {
        std::string name;
        std::function<void(host::Size)> turn;
        /// A match is paused while the game is in the background.
        bool pauses;
    };
    const Case cases[] = {
        {"turned", [&](host::Size shape) { m_game->resizeScreen(shape); }, false},
        // The handset learns of a turn made in the background only on its return, and the first frame after
        // that only draws.
        {"turned while away",
         [&](host::Size shape) {
             m_game->deactivate();
             m_game->resizeScreen(shape);
             m_game->runFrame();
             m_game->activate();
         },
         true},
    };
    for (const Case& turn : cases) {
        for (const bool amountLines : {false, true}) {
            for (const host::Size shape : kTurns) {
                const std::string when = turn.name + (amountLines ? " with the amount lines to " : " to ") +
                                         std::to_string(shape.width) + "x" + std::to_string(shape.height);
                ASSERT_TRUE(waitForMyTurn()) << when;
                if (amountLines)
                    openAmountLines();
                turn.turn(shape);
                m_game->runFrame();
                expectRegionsOnControls(when);
                if (turn.pauses) {
                    ASSERT_TRUE(m_menus->waitFor<CMenuScreen>() && m_menus->choose(TEXT_PAUSE_RESUME))
                        << when;
                }
            }
        }
    }
}

} // namespace
