#include "TablePlayer.h"

#include "CGameDisplay.h"
#include "CGameScreen.h"
#include "CUtility.h"

#include <algorithm>
#include <cstdlib>
#include <random>

using enum TablePlayer::Action;

TablePlayer::Move TablePlayer::checkOrCall(CGameApp& /*app*/) {
    return {CheckOrCall};
}

TablePlayer::Move TablePlayer::shove(CGameApp& /*app*/) {
    return {Maximum};
}

TablePlayer::Move TablePlayer::playByTheOdds(CGameApp& app) {
    const PokerPlayer& human = app.getDealer().getHuman();
    const int32_t strength = human.getStrength(app.getTable().getNumCards() > 0);
    if (strength >= 92)
        return {Maximum};
    if (strength >= 70)
        return {BetOrRaise, (strength - 70) / 4};
    const bool isCheap = human.getAmountToCall() <= app.getGameStructure().getSmallBlind();
    return {isCheap || strength >= 55 ? CheckOrCall : Fold};
}

TablePlayer::Strategy TablePlayer::playAtRandom(uint32_t seed) {
    return [random = std::mt19937(seed)](CGameApp&) mutable {
        constexpr Action kActions[] = {Fold,       CheckOrCall, CheckOrCall, CheckOrCall,
                                       BetOrRaise, BetOrRaise,  Maximum};
        return Move{kActions[random() % std::size(kActions)], static_cast<int>(random() % 4)};
    };
}

const CGameDisplayElementActionMenu& TablePlayer::getMenu() const {
    return m_game.getApp().getGameDisplay().getActionMenu();
}

bool TablePlayer::isMyTurn() const {
    const CGameScreen* table = m_game.findActive<CGameScreen>();
    const bool isTutorialComing = m_game.getApp().getGameStructure().getTutorialPage() != TutorialPage::None;
    return table && table->getResult() == NODE_RESULT_RUNNING && !isTutorialComing && getMenu().isOpen();
}

bool TablePlayer::isAskedToContinue() const {
    CGameApp& app = m_game.getApp();
    return app.getDealer().getState() == DealerState::HandSettled &&
           !app.getGameDisplay().isShowdownPaused() && !app.getGameDisplay().isContinuePressed();
}

void TablePlayer::step(uint32_t frameMs) {
    if (isMyTurn())
        play(m_strategy(m_game.getApp()));
    else if (isAskedToContinue())
        pressContinue();
    else
        m_game.runFrame(frameMs);
}

void TablePlayer::play(Move move) {
    // A move that was cut short may have left the lines of the amount open.
    chooseLine(TEXT_ACTION_BACK);
    if (move.action == Fold && chooseLine(TEXT_ACTION_FOLD))
        return;
    if (move.action >= BetOrRaise && (chooseLine(TEXT_ACTION_BET) || chooseLine(TEXT_ACTION_RAISE))) {
        if (move.action == BetOrRaise) {
            turnAmount(move.steps);
            chooseLine(TEXT_ACTION_AMOUNT);
        }
        chooseLine(TEXT_POT);
        chooseLine(TEXT_ACTION_ALL_IN);
        return;
    }
    for (const ResourceId line : {TEXT_ACTION_CHECK, TEXT_ACTION_CALL, TEXT_ACTION_ALL_IN})
        chooseLine(line);
}

bool TablePlayer::chooseLine(ResourceId text) {
    const std::span<const ResourceId> items = getMenu().getItems();
    const auto line = static_cast<int>(std::ranges::find(items, text) - items.begin());
    if (!isMyTurn() || line == std::ssize(items))
        return false;
    if (m_input == Input::Stylus) {
        tap(getMenu().getView().getLineRect(line));
        return true;
    }
    while (isMyTurn() && getMenu().getSelected() != line)
        m_game.pressKey(line < getMenu().getSelected() ? KEY_UP : KEY_DOWN);
    m_game.pressKey(KEY_SELECT);
    return true;
}

void TablePlayer::turnAmount(int steps) {
    const CActionMenuView& view = getMenu().getView();
    const int line = getMenu().getSelected();
    for (int step = 0;
         step < std::abs(steps) && isMyTurn() && getMenu().getItems()[line] == TEXT_ACTION_AMOUNT; ++step) {
        if (m_input == Input::Stylus)
            tap(steps > 0 ? view.getRightArrowRect(line) : view.getLeftArrowRect(line));
        else
            m_game.pressKey(steps > 0 ? KEY_RIGHT : KEY_LEFT);
    }
}

void TablePlayer::pressContinue() {
    if (m_input == Input::Stylus)
        tap(CUtility::getScreenRect());
    else
        m_game.pressKey(KEY_SELECT);
}

void TablePlayer::tap(const CRect& rect) {
    m_game.tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
}
