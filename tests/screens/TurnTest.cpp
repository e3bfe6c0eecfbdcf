/*
 * Checks that a screen's touch regions follow when the display changes shape while it is up. For
 * each step of kTurns a screen is shown in the old shape, turned and given one frame, and its
 * enabled regions are then compared with those of the same screen built in the new shape. Each
 * case supplies a function that builds the screen, and keys that bring it to a certain focus or
 * scroll position. The order of the regions counts as well as their type, key and place.
 */
#include "CAboutScreen.h"
#include "CBracketScreen.h"
#include "CCareerSetupScreen.h"
#include "CGameResultScreen.h"
#include "CImageScreen.h"
#include "CMenuScreen.h"
#include "CNetworkAccessScreen.h"
#include "COptionsScreen.h"
#include "CRankingsScreen.h"
#include "CSignatureChipScreen.h"
#include "CSignatureNotifyScreen.h"
#include "CStatsScreen.h"
#include "CTableSetupScreen.h"
#include "CTavMovieScreen.h"
#include "CTextEditScreen.h"
#include "CTextScreen.h"
#include "CTutorialScreen.h"
#include "CVersusSetupScreen.h"
#include "ScreenFixture.h"

#include <functional>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>

namespace {

/// Every shape that the layout table knows, each reached from another class of layout as well as from its
/// own.
constexpr host::Size kTurns[] = {{240, 320}, {320, 240}, {240, 298}, {400, 240}, {240, 300},
                                 {320, 240}, {240, 320}, {240, 400}, {240, 298}, {240, 320}};

// A copy of what matters in a touch region. The turned screen is destroyed before the comparison,
// so pointers to its regions would not do.
struct Region {
    TouchType type;
    KeyCode key;
    CRect rect;

    bool operator==(const Region&) const = default;
};

// GoogleTest finds this by its name and by the namespace of Region, and uses it to print the
// regions when a comparison fails.
void PrintTo(const Region& region, std::ostream* out) {
    *out << "type " << region.type << " key " << region.key << " at " << region.rect.x << "," << region.rect.y
         << " " << region.rect.width << "x" << region.rect.height;
}

class Turns : public ScreenFixture {
protected:
    struct Case {
        std::string name;
        // Called twice for every turn, so it must build a new screen and set up its state again
        // each time.
        std::function<void()> show;
        /// Keys that move the focus or the view before the turn, and again on the screen built afresh.
        std::initializer_list<KeyCode> keys = {};
    };

    std::vector<Region> getEnabledRegions() const {
        std::vector<Region> regions;
        for (const CTouchRegion* region : app().getTouchRegionMgr().getRegions()) {
            if (region->isEnabled())
                regions.push_back({region->getType(), region->getKeyCode(), region->getRect()});
        }
        return regions;
    }

    void showWithKeys(const Case& screen) {
        screen.show();
        m_game.runFrame();
        for (const KeyCode key : screen.keys)
            m_game.pressKey(key);
    }

    /// The regions of a screen that has turned, after one frame, against those of the same screen made in the
    /// new shape.
    void expectRegionsToFollow(const Case& screen) {
        // Starts at 1 because each turn needs a shape to come from: turn 2 shows the screen at
        // 320x240 and turns it to 240x298.
        for (size_t turn = 1; turn < std::size(kTurns); ++turn) {
            m_game.resizeScreen(kTurns[turn - 1]);
            showWithKeys(screen);
            m_game.resizeScreen(kTurns[turn]);
            // A single frame is all the screen gets; regions that settled one frame later would
            // fail.
            m_game.runFrame();
            const std::vector<Region> turned = getEnabledRegions();

            // The display already has the new shape here, so this screen is laid out for it from
            // the start. The same keys put it in the state that the turned one should have kept.
            showWithKeys(screen);
            EXPECT_EQ(turned, getEnabledRegions())
                << screen.name << " turned from " << kTurns[turn - 1].width << "x" << kTurns[turn - 1].height
                << " to " << kTurns[turn].width << "x" << kTurns[turn].height;
        }
    }

    template <typename Screen, typename... Params>
    std::function<void()> shows(const Params&... params) {
        // The parameters are captured by value, since the function runs after temporaries such as
        // the ScreenFrame are gone.
        return [this, params...] { show(make<Screen>(params...)); };
    }
};

TEST_F(Turns, EveryRegionFollowsTheScreenFromTheFirstFrameAfterATurn) {
    static constexpr ResourceId kAnswers[] = {TEXT_NO, TEXT_YES};
    // A span copies no cells, so the array is static and outlasts every screen made from it.
    static constexpr const char16_t* kCells[] = {u"Ada", u"$900", u"Bo", u"$800", u"Cy", u"$700"};
    const auto menu = [this](ResourceId header) {
        return [this, header] {
            auto made = std::make_unique<CMenuScreen>(app());
            made->setTextItems(ScreenFrame::menu(TEXT_HELP_TITLE), header, kAnswers);
            show(std::move(made));
        };
    };
    const auto tutorial = [this] {
        // The pages seen are cleared at each showing, so that the second screen starts from the
        // same record as the first.
        career().tutorialSeen.fill(0);
        app().getGameStructure().setTutorialPage(TutorialPage::ActionMenu);
        show(make<CTutorialScreen>(ScreenFrame::box()));
    };
    const auto chipNotice = [this] {
        // A notice uses up its chip, so each showing has to add another.
        career().addPendingChip(SignatureChip::FinalWonInEveryType);
        show(make<CSignatureNotifyScreen>(ScreenFrame::box(TEXT_NEW_CHIP_TITLE)));
    };

    // Some screens appear twice, at rest and after keys, because a view that has been scrolled
    // must keep its position through the turn as well.
    const Case cases[] = {
        {"menu", menu(kNoResource)},
        {"menu under a header", menu(TEXT_VERSUS)},
        {"menu on its last item", menu(TEXT_HELP_RULES_BODY), {KEY_UP, KEY_UP}},
        {"text", shows<CTextScreen>(ScreenFrame::page(TEXT_BUST_TITLE), TEXT_HELP_RULES_BODY)},
        {"text scrolled",
         shows<CTextScreen>(ScreenFrame::page(TEXT_BUST_TITLE), TEXT_HELP_RULES_BODY),
         {KEY_DOWN, KEY_DOWN, KEY_DOWN}},
        {"message box", shows<CTextScreen>(ScreenFrame::box(TEXT_BUST_TITLE), TEXT_BUST_BODY)},
        {"about", shows<CAboutScreen>(ScreenFrame::page(TEXT_MENU_ABOUT))},
        {"options", shows<COptionsScreen>(ScreenFrame::form()), {KEY_DOWN}},
        {"single match", shows<CVersusSetupScreen>(ScreenFrame::form(TEXT_SINGLE_MATCH_TITLE)), {KEY_DOWN}},
        {"career", shows<CCareerSetupScreen>(ScreenFrame::form()), {KEY_DOWN, KEY_DOWN}},
        {"tables", shows<CTableSetupScreen>(ScreenFrame::form())},
        {"statistics", shows<CStatsScreen>(ScreenFrame::page()), {KEY_DOWN, KEY_DOWN}},
        {"bracket", shows<CBracketScreen>(ScreenFrame::page())},
        {"chips", shows<CSignatureChipScreen>(ScreenFrame::page(TEXT_CAREER_SIGNATURE_CHIPS))},
        {"result", shows<CGameResultScreen>(ScreenFrame::page())},
        {"tutorial", tutorial},
        {"chip notice", chipNotice},
        {"splash", shows<CImageScreen>(0xFF000000, IMAGE_TROPHY, 0, 60 * 1000)},
        {"movie", [this] { show(std::make_unique<CTavMovieScreen>(app())); }},
        {"text entry", shows<CTextEditScreen>(ScreenFrame::menu(), TEXT_ACTION_AMOUNT, 8, InputMode::Digits)},
        {"waiting", shows<CNetworkAccessScreen>(ScreenFrame::form(TEXT_HELP_TITLE), TEXT_VERSUS)},
        {"rankings", shows<CRankingsScreen>(ScreenFrame::page(TEXT_STATS_TITLE), std::span(kCells), 3, 2)},
    };
    for (const Case& screen : cases)
        expectRegionsToFollow(screen);
}

} // namespace
