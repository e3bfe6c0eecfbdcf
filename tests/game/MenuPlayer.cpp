/*
 * Plays the game through its menus by keys or by taps, as m_input says. The small steps press,
 * focus, choose and turn what is on the screen, and the larger ones string them together, checking
 * for the screen or text that should follow. A larger step that answers false leaves the game on
 * whatever screen it had reached.
 */
#include "MenuPlayer.h"

#include "CBracketScreen.h"
#include "CCareerSetupScreen.h"
#include "CGameResultScreen.h"
#include "CGameScene.h"
#include "CGameScreen.h"
#include "CImageScreen.h"
#include "CSignatureNotifyScreen.h"
#include "CTavMovieScreen.h"
#include "CTextScreen.h"
#include "CUtility.h"
#include "GameTypeChoices.h"
#include "PlatformTime.h"

namespace {

constexpr uint32_t kPatienceMs = 10 * 1000;
constexpr uint32_t kMatchPatienceMs = 24 * 60 * 60 * 1000;
/// More than any screen has items, or any navigator options.
constexpr int kMaxSteps = 12;

// The navigators of the two set-up screens.
constexpr size_t kOpponentNavigator = 0;
// These are positions among the navigators that findAll() gives on the current screen, so the game
// type is second on one screen and first on the other.
constexpr size_t kSingleGameTypeNavigator = 1;
constexpr size_t kCareerGameTypeNavigator = 0;
constexpr size_t kTableNavigator = 1;

} // namespace

void MenuPlayer::tap(const CRect& area) {
    game().tap(area.x + area.width / 2, area.y + area.height / 2);
}

bool MenuPlayer::tapRegionOf(KeyCode key) {
    for (const CTouchRegion* region : game().getApp().getTouchRegionMgr().getRegions()) {
        const bool isKey = region->getType() == TOUCH_KEY || region->getType() == TOUCH_ARROW;
        if (isKey && region->isEnabled() && region->getKeyCode() == key && !region->getRect().isEmpty()) {
            tap(CRect(region->getRect()));
            return true;
        }
    }
    return false;
}

// By touch, a screen without a right soft key is confirmed by a tap in its middle.
void MenuPlayer::confirm() {
    if (m_input == Input::Keys)
        game().pressKey(KEY_SELECT);
    else if (!tapRegionOf(KEY_SOFT_RIGHT))
        tap(CUtility::getScreenRect());
}

void MenuPlayer::back() {
    if (m_input == Input::Keys)
        game().pressKey(KEY_BACK);
    else if (!tapRegionOf(KEY_SOFT_LEFT))
        tapRegionOf(KEY_BACK);
}

// Does nothing if the widget has the focus already. KEY_DOWN walks the focus on, so the target has
// to come within 12 presses.
bool MenuPlayer::focus(CWidget& widget) {
    for (int step = 0; step < kMaxSteps && !widget.isFocused(); ++step) {
        if (m_input == Input::Keys)
            game().pressKey(KEY_DOWN);
        else
            tap(widget.getRect());
    }
    return widget.isFocused();
}

bool MenuPlayer::choose(const std::string& item) {
    for (CTextWidget* row : findAll<CTextWidget>()) {
        if (!row->isFocusable() || toUtf8(row->getText()) != item)
            continue;
        if (!focus(*row))
            return false;
        if (m_input == Input::Keys)
            game().pressKey(KEY_SELECT);
        else
            tap(row->getRect());
        return true;
    }
    return false;
}

bool MenuPlayer::turn(size_t navigator, SlideDirection direction) {
    const std::vector<CNavigatorWidget*> navigators = findAll<CNavigatorWidget>();
    if (navigator >= navigators.size() || !focus(*navigators[navigator]))
        return false;
    // Neither the key nor the arrow region names a navigator; it is the focus gained above that
    // picks the one to turn.
    const KeyCode key = direction == SlideDirection::ToNext ? KEY_RIGHT : KEY_LEFT;
    if (m_input == Input::Keys)
        game().pressKey(key);
    else if (!tapRegionOf(key))
        return false;
    // The option is settled only when the slide has ended, and turnTo() looks at it next.
    waitUntil([&] { return navigators[navigator]->getSlideDirection() == SlideDirection::None; });
    game().runFrame();
    return true;
}

bool MenuPlayer::turnTo(size_t navigator, ResourceId option) {
    for (int step = 0; step < kMaxSteps && !shows(option); ++step)
        turn(navigator, SlideDirection::ToNext);
    return shows(option);
}

bool MenuPlayer::waitUntil(const std::function<bool()>& isDone) {
    // The condition is asked again after the loop, so it must not change anything.
    for (uint32_t waitedMs = 0; waitedMs < kPatienceMs && !isDone(); waitedMs += GameDriver::kFrameMs)
        game().runFrame();
    return isDone();
}

bool MenuPlayer::passOpening(int language, bool withSound) {
    if (!waitFor<CMenuScreen>())
        return false;
    // With a single language there is none to choose, so the sound question comes first.
    const CResMgr& resources = game().getApp().getResMgr();
    if (resources.getLanguageCount() > 1 && !choose(toUtf8(resources.getLanguageName(language))))
        return false;
    if (!choose(withSound ? TEXT_YES : TEXT_NO) || !waitFor<CTavMovieScreen>())
        return false;
    confirm();
    if (!waitFor<CImageScreen>())
        return false;
    confirm();
    return waitFor<CWidgetScreen>();
}

bool MenuPlayer::startUp(int language, bool withSound) {
    if (!passOpening(language, withSound))
        return false;
    for (int notice = 0; notice < kMaxSteps && isOn<CTextScreen>(); ++notice)
        confirm();
    return shows(TEXT_MENU_QUIT);
}

bool MenuPlayer::openMainMenu() {
    if (isOn<CCareerSetupScreen>())
        back();
    return shows(TEXT_MENU_QUIT);
}

bool MenuPlayer::startSingleMatch(GameType type, int32_t opponent) {
    if (!openMainMenu() || !choose(TEXT_MENU_SINGLE_MATCH) ||
        !turnTo(kOpponentNavigator, AIPlayer::getOpponentInfo(opponent).captionNameId) ||
        !turnTo(kSingleGameTypeNavigator, getGameTypeText(type)))
        return false;
    confirm();
    return waitFor<CGameScreen>();
}

bool MenuPlayer::startCareerMatch(GameType type, int32_t level) {
    if ((!isOn<CCareerSetupScreen>() && !choose(TEXT_MENU_CAREER)) || !choose(TEXT_CAREER_PLAY))
        return false;
    // If a Yes is on offer it is taken, and type and level go unused. Otherwise choose() has
    // pressed nothing, and the set-up screen is filled in, where kSuggestedLevel leaves the table
    // as it stands.
    if (!choose(TEXT_YES)) {
        if (!turnTo(kCareerGameTypeNavigator, getGameTypeText(type)) ||
            (level != kSuggestedLevel && !turnTo(kTableNavigator, TEXT_TABLE_0 + level)))
            return false;
        confirm();
    }
    if (isOn<CBracketScreen>())
        confirm();
    return waitFor<CGameScreen>();
}

bool MenuPlayer::quit() {
    return openMainMenu() && choose(TEXT_MENU_QUIT) && choose(TEXT_YES) && game().hasQuit();
}

bool MenuPlayer::playMatch(TablePlayer& player, uint32_t frameMs) {
    const uint32_t start = platformGetTickCount();
    // Screens over the table are confirmed away, while the player acts on the table itself. It
    // fails if the match scene goes before the results show, or after a day of game time.
    while (!isOn<CGameResultScreen>()) {
        if (!game().findActive<CGameScene>() || platformGetTickCount() - start > kMatchPatienceMs)
            return false;
        if (isOn<CGameScreen>())
            player.step(frameMs);
        else
            confirm();
    }
    return true;
}

bool MenuPlayer::leaveResults() {
    while (isOn<CGameResultScreen>() || isOn<CSignatureNotifyScreen>() || isOn<CBracketScreen>())
        confirm();
    // Either the match scene is gone, or the match goes on and the table has to come back.
    return !game().findActive<CGameScene>() || waitFor<CGameScreen>();
}

bool MenuPlayer::abandonMatch() {
    back();
    return choose(TEXT_PAUSE_QUIT_MATCH) && choose(TEXT_YES) && !game().findActive<CGameScene>();
}
