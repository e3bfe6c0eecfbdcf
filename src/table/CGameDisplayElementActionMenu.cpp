/*
 * Offers the human the actions that the dealer allows and records the one chosen. The lines come
 * in two levels: the main actions, then, for a bet or raise outside limit games, the amount. Keys
 * act on the selected line during update, while a tap is only noted and acted on by handleTouch.
 * Both end in choose, and the choice then stands until clearChoice; meanwhile isOpen is false, so
 * no further input is taken. The amount lives in m_dial, from which getChosenCost works out the
 * chips to pay.
 */
#include "CGameDisplayElementActionMenu.h"

#include "CGameApp.h"
#include "CGameDisplay.h"

#include <algorithm>

using enum ActionCode;

void CGameDisplayElementActionMenu::draw() {
    // takeDirty comes first, so the mark is used up even while the menu is hidden; setMode marks
    // it again when the menu returns.
    if (takeDirty() && getState() != MenuMode::Hidden && getDisplay().canAct())
        m_view.draw(getAlpha());
}

void CGameDisplayElementActionMenu::update(int elapsedMs) {
    CMenuFollower::update(elapsedMs);
    m_view.cycleHighlight(elapsedMs);
    if (isOpen())
        handleKeys(elapsedMs);
}

void CGameDisplayElementActionMenu::setMode(MenuMode mode) {
    CMenuFollower::setMode(mode);
    // A choice that still stands keeps its lines and selection when the menu slides back in.
    if ((mode == MenuMode::Appearing || mode == MenuMode::Shown) && !hasChoice()) {
        buildItems(false);
        selectDefaultLine();
    }
}

// The gate for keys, quick keys and taps alike: the dealer must be waiting for the human, no
// action may be under way, and the menu must have finished its slide.
bool CGameDisplayElementActionMenu::isOpen() const {
    const bool isDealerWaiting = isBetting(getDealer().getState()) && getDealer().isHumanToAct() &&
                                 getApp().getBettingState().getRoundFinished() == BetStatus::AwaitingAction &&
                                 getApp().getPlayerAction().getState() == PlayerAction::State::Empty;
    return isDealerWaiting && !hasChoice() && getDisplay().getMode() == MenuMode::Shown &&
           getDisplay().canAct();
}

// The lines

void CGameDisplayElementActionMenu::setAvailableActions(std::span<const ActionCode> actions) {
    m_allowed.assign(actions.begin(), actions.end());
}

void CGameDisplayElementActionMenu::setBetLimits(int32_t amount, int32_t minimum, int32_t maximum,
                                                 int32_t step) {
    m_dial.set(amount, minimum, maximum, step);
}

bool CGameDisplayElementActionMenu::isAllowed(ActionCode action) const {
    return std::ranges::find(m_allowed, action) != m_allowed.end();
}

ResourceId CGameDisplayElementActionMenu::getItem(int line) const {
    // A line out of range reads as blank, so callers may ask for any line, even of an empty menu.
    return line >= 0 && line < std::ssize(getItems()) ? m_items[line] : kBlankLine;
}

void CGameDisplayElementActionMenu::clearItems() {
    m_itemCount = 0;
    invalidate();
}

void CGameDisplayElementActionMenu::addItem(ResourceId text) {
    debugAssert(m_itemCount < m_items.size());
    m_items[m_itemCount++] = text;
}

void CGameDisplayElementActionMenu::buildItems(bool subMenu) {
    if (!getDisplay().canAct())
        return;
    if (subMenu)
        buildAmountItems();
    else
        buildMainItems();
}

/// A call that takes more than the human has is offered as all-in, where the raise would be.
void CGameDisplayElementActionMenu::buildMainItems() {
    debugAssert(!m_allowed.empty());
    const PokerPlayer& human = getDealer().getHuman();
    // With 500 to call, a bankroll of 300, and only Call and Fold allowed, the lines are all-in,
    // blank, fold. The blank holds the place of the call, so the fold stays on the third line.
    const bool canCover = human.getAmountToCall() <= human.getBankroll();
    m_pendingCode = NotActed;

    clearItems();
    if (isAllowed(Raise) || (!canCover && !isAllowed(Bet)))
        addItem(canCover ? TEXT_ACTION_RAISE : TEXT_ACTION_ALL_IN);
    if (isAllowed(Bet))
        addItem(TEXT_ACTION_BET);
    if (isAllowed(Call))
        addItem(canCover ? TEXT_ACTION_CALL : kBlankLine);
    if (isAllowed(Check))
        addItem(TEXT_ACTION_CHECK);
    if (isAllowed(Fold))
        addItem(TEXT_ACTION_FOLD);
}

void CGameDisplayElementActionMenu::buildAmountItems() {
    const BettingState& betting = getApp().getBettingState();
    const GameStructure& structure = getApp().getGameStructure();
    const bool isPotLimit = structure.getGameType() == GameType::PotLimit;
    // Before any betting round the dial is left alone, so limits given through setBetLimits stay
    // in force.
    if (betting.getBettingRound() == BettingRound::None)
        return setAmountItems(isPotLimit ? TEXT_POT : TEXT_ACTION_ALL_IN, TEXT_ACTION_AMOUNT);

    const bool isBet = m_pendingCode == Bet;
    const int32_t minimum = isBet ? betting.getBetUnit() : betting.getMinRaise();
    const int32_t maximum = isBet ? betting.getMaxBet() : betting.getMaxRaise();
    // Amounts count what the human has already put in. With a bankroll of 300 and 100 bet, the
    // stack is 400: a raise between 200 and 1000 starts the dial at 200 and ends it at 400.
    const int32_t stack = getDealer().getHuman().getBankroll() + getDealer().getHuman().getAccumulatedBet();
    m_dial.set(std::min(minimum, stack), minimum, std::min(maximum, stack),
               isBet ? structure.getSmallBlind() : betting.getAmountStep());

    // A stack below the minimum leaves no amount to pick, only all-in. The pot is named only where
    // it is the tighter bound; otherwise the top line takes the whole stack.
    if (minimum > stack)
        setAmountItems(TEXT_ACTION_ALL_IN, kBlankLine);
    else
        setAmountItems(isPotLimit && maximum < stack ? TEXT_POT : TEXT_ACTION_ALL_IN, TEXT_ACTION_AMOUNT);
}

void CGameDisplayElementActionMenu::setAmountItems(ResourceId maximumLine, ResourceId amountLine) {
    clearItems();
    addItem(maximumLine);
    addItem(amountLine);
    addItem(TEXT_ACTION_BACK);
}

/// The middle line, unless it is blank or a fold.
void CGameDisplayElementActionMenu::selectDefaultLine() {
    const bool isCallOrFold =
        m_itemCount == 2 && getItem(0) == TEXT_ACTION_CALL && getItem(1) == TEXT_ACTION_FOLD;
    m_selected = getItem(1) == kBlankLine || isCallOrFold ? 0 : 1;
}

// The keys

void CGameDisplayElementActionMenu::handleQuickKeys() {
    const CKeyMgr& keys = getApp().getKeyMgr();
    if (!isOpen())
        return;
    // These keys go by the allowed actions, not the lines, so they also work among the amount
    // lines. They set the choice directly, without running the callback.
    if (keys.wasPressed(LOGICAL_KEY_1) && (isAllowed(Check) || isAllowed(Call)))
        m_chosenCode = m_pendingCode = isAllowed(Check) ? Check : Call;
    else if (keys.wasPressed(LOGICAL_KEY_3) && isAllowed(Fold))
        m_chosenCode = m_pendingCode = Fold;
}

void CGameDisplayElementActionMenu::handleKeys(int elapsedMs) {
    const CKeyMgr& keys = getApp().getKeyMgr();
    if (keys.wasPressed(LOGICAL_KEY_UP))
        moveSelection(-1);
    if (keys.wasPressed(LOGICAL_KEY_DOWN))
        moveSelection(1);
    // A stylus that slides off an arrow never releases its key, which would then repeat for ever.
    if (getItem(m_selected) == TEXT_ACTION_AMOUNT)
        m_dial.update(keys, elapsedMs, !getApp().isTouchEnabled());
    // Select comes last, so it takes the line and amount as this step's other keys have left them.
    if (keys.wasPressed(LOGICAL_KEY_SELECT))
        chooseSelectedLine();
    invalidate();
}

void CGameDisplayElementActionMenu::moveSelection(int direction) {
    for (int line = m_selected + direction; line >= 0 && line < kMaxLines; line += direction) {
        if (getItem(line) != kBlankLine) {
            m_selected = line;
            return;
        }
    }
}

// The choice

void CGameDisplayElementActionMenu::chooseSelectedLine() {
    switch (getItem(m_selected)) {
    case TEXT_ACTION_ALL_IN:
    case TEXT_POT:
        return chooseMaximum();
    case TEXT_ACTION_BET:
        return chooseBetOrRaise(Bet);
    case TEXT_ACTION_RAISE:
        return chooseBetOrRaise(Raise);
    case TEXT_ACTION_CALL:
        return choose(Call);
    case TEXT_ACTION_CHECK:
        return choose(Check);
    case TEXT_ACTION_FOLD:
        return choose(Fold);
    case TEXT_ACTION_AMOUNT:
        if (isInSubMenu())
            choose(m_pendingCode);
        return;
    case TEXT_ACTION_BACK:
        buildItems(false);
        return selectDefaultLine();
    default:
        return;
    }
}

void CGameDisplayElementActionMenu::chooseMaximum() {
    // Among the amount lines this bets or raises the dial's maximum. Among the main lines all-in
    // stands for a call beyond the bankroll, so it is recorded as Call.
    if (isInSubMenu()) {
        m_dial.setAmount(m_dial.getMaximum());
        choose(m_pendingCode);
    } else if (isAllowed(Call)) {
        m_dial.setAmount(getDealer().getHuman().getBankroll());
        choose(Call);
    }
}

void CGameDisplayElementActionMenu::chooseBetOrRaise(ActionCode action) {
    // A limit game leaves no amount to pick, so the action is chosen at once.
    if (m_limitGame) {
        const BettingState& betting = getApp().getBettingState();
        m_dial.setAmount(action == Bet ? std::min(betting.getMaxBet(), getDealer().getHuman().getBankroll())
                                       : betting.getMaxRaise());
        choose(action);
    } else {
        // The pending code must be set before the lines are built, since buildAmountItems reads it
        // to tell a bet's limits from a raise's.
        m_pendingCode = action;
        buildItems(true);
        selectDefaultLine();
    }
}

void CGameDisplayElementActionMenu::choose(ActionCode action) {
    // The choice is recorded first, so that the callback can already read it.
    m_chosenCode = action;
    if (m_callback)
        m_callback();
}

int32_t CGameDisplayElementActionMenu::getChosenCost() const {
    if (m_chosenCode != Call && m_chosenCode != Bet && m_chosenCode != Raise)
        return 0;
    const PokerPlayer& human = getDealer().getHuman();
    // The dial holds a total, so 400 with 100 already bet costs 300. The cap turns a call beyond
    // the bankroll into all-in.
    const int32_t cost =
        m_chosenCode == Call ? human.getAmountToCall() : m_dial.getAmount() - human.getAccumulatedBet();
    return std::min(cost, human.getBankroll());
}

void CGameDisplayElementActionMenu::clearChoice() {
    m_chosenCode = m_pendingCode = NotActed;
    // A tap noted before must not pick a line in the next turn.
    m_touched = false;
}

// The stylus

void CGameDisplayElementActionMenu::createRegions() {
    CTouchRegionMgr& regions = getApp().getTouchRegionMgr();
    // The left arrow stands for the whole set, so a second call adds nothing, and handleTouch
    // places regions only while it exists.
    if (m_leftArrowRegion)
        return;
    for (int line = 0; line < kMaxLines; ++line) {
        m_itemRegions[line] = regions.addRegion(TOUCH_CALLBACK);
        m_itemRegions[line]->setCallback([this, line] { onItemTouched(line); });
    }
    m_leftArrowRegion = regions.addRegion(TOUCH_ARROW, KEY_LEFT);
    m_rightArrowRegion = regions.addRegion(TOUCH_ARROW, KEY_RIGHT);
}

void CGameDisplayElementActionMenu::removeRegions() {
    m_itemRegions = {};
    m_leftArrowRegion.reset();
    m_rightArrowRegion.reset();
}

void CGameDisplayElementActionMenu::onItemTouched(int line) {
    if (!isOpen() || getItem(line) == kBlankLine)
        return;
    // Only noted here; handleTouch makes the choice later, outside the region's callback.
    m_selected = line;
    m_touched = true;
}

void CGameDisplayElementActionMenu::handleTouch() {
    // The tap is forgotten even if the menu has closed since, so it cannot fire when the menu next
    // opens.
    if (std::exchange(m_touched, false) && isOpen())
        chooseSelectedLine();
    if (m_leftArrowRegion)
        placeRegions();
}

/// Also done in draw(), but only while the table has the stylus: draw runs too while another screen lies over
/// the table.
void CGameDisplayElementActionMenu::placeRegions() {
    const auto place = [open = isOpen()](CTouchRegion& region, const CRect& rect, bool isWanted) {
        region.setRectFrom(rect);
        region.setEnabled(open && isWanted);
    };
    // Every region under the stylus is told of a tap, so the amount's own must keep clear of the arrows.
    for (int line = 0; line < kMaxLines; ++line) {
        const bool isAmount = getItem(line) == TEXT_ACTION_AMOUNT;
        // Blank lines keep enabled regions too; onItemTouched turns their taps away.
        place(*m_itemRegions[line], isAmount ? m_view.getAmountRect(line) : m_view.getLineRect(line), true);
    }
    // Only a drawn arrow takes the stylus, but one that its step has taken to the bound stays enabled while
    // its key is down, so that lifting the stylus releases the key.
    const CKeyMgr& keys = getApp().getKeyMgr();
    // Off the amount line both arrows are disabled, even with a key held.
    const bool hasArrows = getItem(m_selected) == TEXT_ACTION_AMOUNT;
    place(*m_leftArrowRegion, m_view.getLeftArrowRect(m_selected),
          hasArrows && (m_dial.canLower() || keys.isHeld(LOGICAL_KEY_LEFT)));
    place(*m_rightArrowRegion, m_view.getRightArrowRect(m_selected),
          hasArrows && (m_dial.canRaise() || keys.isHeld(LOGICAL_KEY_RIGHT)));
}
