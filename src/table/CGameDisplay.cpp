/*
 * Runs the poker table: the course of a hand as it is shown, the sliding action menu, the path of
 * the human's choice and the order of drawing. An update passes through stages, and the intro, the
 * end of a showdown pause or the end of the match can cut it short. The menu mode decides which
 * elements are active, and updating and drawing walk that same list. A choice made in the menu
 * first moves chips, then hides the menu, and only then becomes the player's action; a fold skips
 * the wait.
 */
#include "CGameDisplay.h"

#include "CFlow.h"
#include "CGameApp.h"
#include "CHandResult.h"
#include "CTableBackdrop.h"
#include "CUtility.h"
#include "ICCore.h"
#include "ICMediaPlayer.h"
#include "ST_Presenter.h"

#include <algorithm>

namespace {

// Both delays count from the start of the hand, so the second blind is down a second before the
// cards are dealt.
constexpr int kSecondBlindDelayMs = 1000;
constexpr int kDealDelayMs = 2000;

// The player must already hold both cards.
HoleCards getHoleCards(const PokerPlayer& player) {
    debugAssert(player.getHoleCardCount() == kHoleCardCount);
    return {player.getHoleCards()[0], player.getHoleCards()[1]};
}

/// In these animations the figure's hands reach over its chips.
bool reachesOverWager(const ST_Presenter& figure) {
    constexpr int kFirstArmMovement = 3;
    constexpr int kLastArmMovement = 8;
    return figure.getAnimation() >= kFirstArmMovement && figure.getAnimation() <= kLastArmMovement;
}

} // namespace

CGameDisplay::CGameDisplay(CGameApp& app) : m_app(app), m_painter(app) {}

// The course of a match

void CGameDisplay::startMatch() {
    // The flag keeps update and draw from starting the match again; whichever comes first does it.
    m_matchStarted = true;
    m_matchOver = false;
    m_peekPending = false;
    m_chipCount = 0;
    clearHandEnd();
    // The last match may have been given up while a choice was on its way.
    m_actionMenu.clearChoice();
    setMode(MenuMode::Hidden);
    collectWagers();
    pickChipVariants();
    addTouchRegions();
}

// With the intro back at its first phase, update runs nothing but the intro until that has ended.
void CGameDisplay::resetTable() {
    m_intro.setPhase(CGameDisplayIntro::Phase::NamesEntering);
    clearTable();
}

void CGameDisplay::clearTable() {
    m_handCards.hide();
    m_info.setCardsRevealed(false);
    m_tableCards.clear();
    m_tableHoleCards.setDealPhase(DealPhase::Waiting);
    m_opponentWager.clear();
    m_humanWager.clear();
    m_bubble.clear();
}

void CGameDisplay::startHand() {
    startHand(getHoleCards(m_app.getDealer().getHuman()), getHoleCards(m_app.getDealer().getComputer()));
}

// The button posts its blind at once and the other player's follows after the countdown. The table
// is cleared first, as the wagers of the last hand would otherwise still be there.
void CGameDisplay::startHand(const HoleCards& human, const HoleCards& computer) {
    clearTable();
    m_handCards.setCards(human);
    m_info.setCards(human, computer);
    m_pot.startSlideIn();
    m_dealDelay.start(kDealDelayMs);
    m_blindCountdown = kSecondBlindDelayMs;

    postBlind(m_humanHasButton ? PlayerType::Human : PlayerType::Computer);
    // When the computer has the button, posting its blind already puts the figure into the initial
    // state; otherwise it is sent to rest here.
    if (m_humanHasButton)
        m_app.getFlow().setState(CFlow::kRestState);
    m_app.getDealer().settleBlindAllIns();
}

// Shows the blind only: the chips start to move, and the opponent's figure enters the state in
// which it posts.
void CGameDisplay::postBlind(PlayerType player) {
    getWager(player).startMove(WagerMove::Place);
    if (player == PlayerType::Computer)
        m_app.getFlow().reset();
}

// The flop empties the board first, while turn and river add to it, so they must come in that
// order.
void CGameDisplay::dealFlop(CardIndex first, CardIndex second, CardIndex third) {
    m_tableCards.clear();
    m_tableCards.addCards(std::array{first, second, third});
    m_tableCards.setPhase(BoardPhase::FlopSlidingIn);
}

void CGameDisplay::dealTurn(CardIndex card) {
    m_tableCards.addCards(std::array{card});
    m_tableCards.setPhase(BoardPhase::TurnSlidingIn);
}

void CGameDisplay::dealRiver(CardIndex card) {
    m_tableCards.addCards(std::array{card});
    m_tableCards.setPhase(BoardPhase::RiverSlidingIn);
}

void CGameDisplay::collectWagers() {
    m_humanWager.startMove(WagerMove::Collect);
    m_opponentWager.startMove(WagerMove::Collect);
}

// Reached from the select key and from the touch region, which covers the whole screen; the check
// makes presses during play harmless to the hand.
void CGameDisplay::onContinue() {
    if (!isHandSettled())
        return;
    m_continuePressed = true;
    setMode(MenuMode::Hidden);
}

void CGameDisplay::clearHandEnd() {
    m_continuePressed = false;
    m_showdownCountdown = 0;
}

void CGameDisplay::endMatch(PlayerType /*winner*/) {
    m_matchOver = true;
    removeTouchRegions();
}

void CGameDisplay::queueChip(SignatureChip chip) {
    // A chip that finds the queue full is dropped.
    if (m_chipCount < m_chipQueue.size())
        m_chipQueue[m_chipCount++] = chip;
}

SignatureChip CGameDisplay::takeQueuedChip() {
    // The chip queued last comes out first: after A and B, B is taken, then A.
    return hasQueuedChip() ? m_chipQueue[--m_chipCount] : SignatureChip::None;
}

// The menu

void CGameDisplay::setMode(MenuMode mode) {
    // Callers ask for Shown or Hidden, and the slides come in between. Shown asked of a hidden
    // menu gives Appearing; asked again, it ends the slide and gives Shown. Hidden works the same
    // way through Disappearing.
    if (mode == m_mode)
        return;
    invalidate();
    // Finishes what the old elements were doing and empties the active list, which
    // activateElements then fills from the start.
    finishAllTransitions();

    const MenuMode previous = m_mode;
    if (mode == MenuMode::Shown)
        m_mode = previous == MenuMode::Hidden ? MenuMode::Appearing : mode;
    else if (mode == MenuMode::Hidden)
        m_mode = previous == MenuMode::Shown ? MenuMode::Disappearing : mode;
    // Only the step into a slide starts its clock; the step out of it does not.
    if (isSliding(m_mode) && m_mode != previous)
        m_menuSlide.start(kMenuSlideMs);
    if (previous == MenuMode::Appearing && m_mode == MenuMode::Shown)
        m_app.getGameStructure().setTutorialPage(TutorialPage::ActionMenu);

    // Takes the mode asked for, while the elements below are told the mode reached, which may be a
    // slide.
    activateElements(mode);
    for (CGameDisplayElement* element : getActiveElements())
        element->setMode(m_mode);
}

/// During a slide the elements of both modes are active, which leaves no room for the pause icon.
void CGameDisplay::activateElements(MenuMode target) {
    // The order counts: elements are updated in it, most are drawn in it, and the last ones are
    // the first to be dropped when the list is full.
    activate({&m_opponentBankroll, &m_tableCards, &m_humanWager, &m_opponentWager, &m_pot, &m_tableHoleCards,
              &m_dealerButton, &m_bubble});
    if (target == MenuMode::Shown) {
        activate({&m_info, &m_oddsIndicator});
        if (isSliding(m_mode))
            activate({&m_handCards, &m_tiltMeter});
        activate({&m_actionMenu});
    } else if (target == MenuMode::Hidden) {
        activate({&m_handCards, &m_tiltMeter});
        if (isSliding(m_mode))
            activate({&m_info, &m_oddsIndicator, &m_actionMenu});
    }
    activate({&m_menuPause});
}

void CGameDisplay::activate(std::initializer_list<CGameDisplayElement*> elements) {
    for (CGameDisplayElement* element : elements) {
        if (m_activeCount < m_active.size())
            m_active[m_activeCount++] = element;
    }
}

// Compares addresses, so it asks for this very element and not for one like it.
bool CGameDisplay::isActive(const CGameDisplayElement& element) const {
    return std::ranges::count(getActiveElements(), &element) != 0;
}

void CGameDisplay::finishAllTransitions() {
    for (CGameDisplayElement* element : getActiveElements())
        element->finishTransition();
    m_activeCount = 0;
}

void CGameDisplay::hideMenuWhileKeyHeld(bool held) {
    // A held key hides the menu once, until endPeek clears the flag. A choice on its way is left
    // alone, because deliverChoice hides the menu itself and endPeek would bring it back.
    if (!held || m_peekPending || m_mode != MenuMode::Shown || m_actionMenu.hasChoice())
        return;
    m_peekPending = true;
    setMode(MenuMode::Hidden);
}

// False outside a betting round, before the hole cards are dealt, and when the human has no chips
// left in an all-in hand.
bool CGameDisplay::canAct() const {
    if (m_app.getBettingState().getBettingRound() == BettingRound::None || !m_tableHoleCards.isDealt())
        return false;
    const Dealer& dealer = m_app.getDealer();
    const bool hasNothingToBet =
        dealer.getHandStatus() == HandStatus::AllIn && dealer.isHumanToAct() && dealer.getHuman().isBusted();
    return !hasNothingToBet;
}

void CGameDisplay::addTouchRegions() {
    if (!m_app.isTouchEnabled())
        return;
    CTouchRegionMgr& regions = m_app.getTouchRegionMgr();
    // Made once and then kept, so a second call does not stack another region on the screen. Its
    // callback holds a pointer to this object, so the region must not outlive it.
    if (!m_continueRegion) {
        m_continueRegion = regions.addRegion(TOUCH_CALLBACK, KEY_SELECT);
        m_continueRegion->setCallback([this] { onContinue(); });
        m_continueRegion->setRectFrom(CUtility::getScreenRect());
    }
    regions.enableTypes(TOUCH_CALLBACK);
    m_actionMenu.createRegions();
    m_menuPause.createRegion();
}

void CGameDisplay::removeTouchRegions() {
    m_continueRegion.reset();
    m_actionMenu.removeRegions();
    m_menuPause.removeRegion();
}

// What the table shows

void CGameDisplay::setHumanHasButton(bool hasButton) {
    m_humanHasButton = hasButton;
    m_dealerButton.setMode(m_mode);
}

void CGameDisplay::setHumanName(std::u16string_view name) {
    m_info.setHumanName(name.empty() ? m_painter.getText(TEXT_DEFAULT_PLAYER_NAME) : name);
}

// With five variants the draw gives 0 to 3 and the result 1 to 4. Two entries may get the same
// one.
void CGameDisplay::pickChipVariants() {
    // Variant 0 is kept for the opponent's bankroll.
    for (int& variant : m_chipVariants)
        variant = 1 + m_app.getRandGen().nextInt(CTablePainter::kChipVariantCount - 1);
}

bool CGameDisplay::blindsShown() const {
    // The countdown reaches 0 when the second blind is posted. After that either the opponent's
    // chips are in view or the dealer has moved on to the betting; the comparison relies on the
    // order of the DealerState values.
    return m_blindCountdown == 0 &&
           (m_opponentWager.isVisible() || m_app.getDealer().getState() >= DealerState::BeginPreFlopBetting);
}

// A failed save counts as settled, so the player can still continue, but isResultShown leaves it
// out.
bool CGameDisplay::isHandSettled() const {
    const DealerState state = m_app.getDealer().getState();
    return state == DealerState::HandSettled || state == DealerState::SaveFailed;
}

bool CGameDisplay::isResultShown() const {
    return !isShowdownPaused() && m_app.getDealer().getState() == DealerState::HandSettled;
}

bool CGameDisplay::isPotSplit() const {
    // A winner of None is read as a split pot only once the hand is settled.
    return isHandSettled() && m_app.getDealer().getHandWinner() == PlayerType::None;
}

// Asked for at each draw of the figure, so the opponent follows the shift from frame to frame.
int CGameDisplay::getOpponentX() const {
    return m_painter.getWord(LayoutWord::OpponentRestX) +
           getShift(m_painter.getWord(LayoutWord::OpponentShift));
}

// Updating

void CGameDisplay::update(int elapsedMs) {
    if (!m_matchStarted)
        startMatch();
    followScreen();
    // While the intro runs, neither the second blind nor the deal comes closer, as their
    // countdowns are further down.
    if (runIntro(elapsedMs))
        return;
    endPeek();
    awardRoyalFlush();
    // Only the frame in which the pause ends stops here; during the pause the rest still runs.
    if (runShowdownPause(elapsedMs))
        return;
    // Advanced before endMenuSlide looks at it, so a slide that ends in this frame is also closed
    // in it.
    m_menuSlide.advance(elapsedMs);
    postSecondBlind(elapsedMs);
    if (isSelectPressed())
        onContinue();
    if (holdMatchEnd())
        return;
    endMenuSlide();
    if (m_dealDelay.advance(elapsedMs))
        m_tableHoleCards.setDealPhase(DealPhase::FirstCard);
    updateElements(elapsedMs);
    // Comes last, so a choice made by the elements just now is handled in the same frame.
    deliverChoice();
}

bool CGameDisplay::isSelectPressed() const {
    return m_app.getKeyMgr().wasPressed(LOGICAL_KEY_SELECT);
}

void CGameDisplay::followScreen() {
    // The layout words may change when the screen turns, so the offset is set again in every
    // frame.
    m_app.getPresenter().setOffset(m_painter.getWord(LayoutWord::OpponentOriginX),
                                   m_painter.getWord(LayoutWord::OpponentOriginY));
    if (m_continueRegion)
        m_continueRegion->setRectFrom(CUtility::getScreenRect());
}

bool CGameDisplay::runIntro(int elapsedMs) {
    if (!m_intro.isRunning())
        return false;
    m_intro.update(elapsedMs);
    return true;
}

void CGameDisplay::endPeek() {
    // The menu has to be fully hidden first: a short tap of the key still lets the slide out
    // finish before the menu returns.
    if (!m_peekPending || m_mode != MenuMode::Hidden || m_app.getKeyMgr().isHeld(LOGICAL_KEY_0))
        return;
    m_peekPending = false;
    setMode(MenuMode::Shown);
}

/// Not before the result that names the flush is up: its notice would come over a hand still being shown.
void CGameDisplay::awardRoyalFlush() {
    // This runs in every frame, but the career is saved only when earnChipAtTable reports that the
    // chip was earned.
    if (isResultShown() && CHandResult(m_app).isHumanRoyalFlush() &&
        m_app.getGameStructure().earnChipAtTable(SignatureChip::RoyalFlush))
        m_app.saveCareer();
}

/// True in the frame in which the pause ends.
bool CGameDisplay::runShowdownPause(int elapsedMs) {
    if (!countDown(m_showdownCountdown, elapsedMs))
        return false;
    // After an all-in the dealer does not wait: it may still be dealing, or have paid the pot out already.
    Dealer& dealer = m_app.getDealer();
    // Only a dealer that stands at CardsShown is moved on.
    if (dealer.getState() == DealerState::CardsShown)
        dealer.setState(dealer.getNextDealState());
    return true;
}

void CGameDisplay::postSecondBlind(int elapsedMs) {
    if (!countDown(m_blindCountdown, elapsedMs))
        return;
    requestTutorialPage();
    // The player without the button; startHand has posted for the other.
    postBlind(m_humanHasButton ? PlayerType::Computer : PlayerType::Human);
}

// Full tilt takes precedence over the count of hands. In the very first hand, with none played
// yet, no page is asked for here.
void CGameDisplay::requestTutorialPage() {
    GameStructure& structure = m_app.getGameStructure();
    const int32_t handsPlayed = structure.getCareer().handsPlayed;
    if (getTilt() == kFullTilt)
        structure.setTutorialPage(TutorialPage::Tilt);
    else if (handsPlayed > 0)
        structure.setTutorialPage(handsPlayed == 1 ? TutorialPage::SecondHand : TutorialPage::LaterHands);
}

bool CGameDisplay::holdMatchEnd() {
    if (!m_matchOver)
        return false;
    // Asked for in every frame: a hidden menu begins to appear in the first and is shown in the
    // second, without waiting for the slide's time.
    setMode(MenuMode::Shown);
    if (isSelectPressed()) {
        setMode(MenuMode::Hidden);
        // Lets the next update go past this stage again.
        clearMatchOver();
    }
    return true;
}

void CGameDisplay::endMenuSlide() {
    // The mode stays at the slide until its clock has run out; this is what then moves it on to
    // Shown or Hidden.
    if (!isSliding(m_mode) || m_menuSlide.isActive())
        return;
    const bool hasAppeared = m_mode == MenuMode::Appearing;
    if (hasAppeared)
        announceTurn();
    setMode(hasAppeared ? MenuMode::Shown : MenuMode::Hidden);
}

void CGameDisplay::announceTurn() {
    constexpr int32_t kVibrationMs = 500;
    constexpr uint8_t kTopPriority = 0;
    const COptionsMgr& options = m_app.getOptionsMgr();
    if (!canAct())
        return;
    if (options.isSoundOn())
        m_app.playSound(SOUND_YOUR_TURN);
    // Vibration has two causes: its own option, or sound being on where ICCore allows the two
    // together.
    if ((options.isSoundOn() && ICCore::getInstance()->allowsSoundWithVibration()) || options.isVibrationOn())
        ICMediaPlayer::getInstance()->vibrate(kVibrationMs, kTopPriority);
}

void CGameDisplay::updateElements(int elapsedMs) {
    // Noted before input is handled, so that only a choice made in this frame counts, and its
    // chips are set moving once.
    const bool hadChoice = m_actionMenu.hasChoice();
    const auto humanActed = [&] { return !hadChoice && m_actionMenu.hasChoice(); };
    if (m_app.isTouchEnabled())
        m_actionMenu.handleTouch();
    m_actionMenu.handleQuickKeys();
    // When touch or a quick key has already chosen, the elements miss this update, so the menu
    // does not act on the same input as well.
    if (!humanActed()) {
        for (CGameDisplayElement* element : getActiveElements())
            element->update(elapsedMs);
    }
    if (humanActed())
        moveChosenChips();
}

void CGameDisplay::moveChosenChips() {
    const ActionCode choice = m_actionMenu.getChosenCode();
    // Folding and checking put no chips in. The second argument sets a call apart from a bet or a
    // raise.
    if (choice != ActionCode::Fold && choice != ActionCode::Check)
        m_humanWager.startMove(WagerMove::PlaceByChoice, choice == ActionCode::Call);
}

/// A fold reaches the dealer at once; anything else when the chips have moved and the menu has gone.
void CGameDisplay::deliverChoice() {
    const ActionCode choice = m_actionMenu.getChosenCode();
    if (!m_actionMenu.hasChoice())
        return;
    // Takes several frames: the chips come to rest, the menu is told to hide, its slide ends, and
    // only then does the code below run. The choice stays in the menu meanwhile.
    if (choice != ActionCode::Fold && m_mode != MenuMode::Hidden) {
        if (m_mode == MenuMode::Shown && !m_humanWager.isMoving())
            setMode(MenuMode::Hidden);
        return;
    }

    PlayerAction& action = m_app.getPlayerAction();
    action.setAction(choice);
    // A fold and a check leave the action's amount as it was.
    if (choice == ActionCode::Call)
        action.setAmount(m_app.getBettingState().getBetUnit());
    else if (choice == ActionCode::Bet || choice == ActionCode::Raise)
        action.setAmount(m_actionMenu.getDial().getAmount());
    // Without this the same choice would be delivered again in the next frame.
    m_actionMenu.clearChoice();
}

// Drawing

void CGameDisplay::drawTablePanel() const {
    // Must be called before draw, which clears the flag.
    if (m_redrawAll)
        CTableBackdrop(m_app, *this).draw();
}

void CGameDisplay::draw() {
    if (!m_matchStarted)
        startMatch();
    // The screen may have turned while the match is paused.
    followScreen();
    // The first frame after a return only draws, and may be the first to show a turn of the screen then.
    if (m_continueRegion && m_continueRegion->getOwner() == m_app.getTouchRegionMgr().getCurrentNode())
        m_actionMenu.placeRegions();
    // Reads and clears the flag in one step; an invalidate during the drawing below then counts
    // for the next frame.
    if (std::exchange(m_redrawAll, false)) {
        for (CGameDisplayElement* element : getActiveElements())
            element->invalidate();
    }
    drawElements();
    m_intro.draw();

    // The caption and the result exclude each other, since no result counts as shown during the
    // pause.
    if (isShowdownPaused())
        drawShowdownCaption();
    else if (isResultShown())
        drawHandResult();
}

void CGameDisplay::drawElements() {
    // Settled once for the whole pass, so the opponent's wager is drawn exactly once: beneath the
    // figure while its arms reach over the chips, otherwise above it with the other elements.
    const bool isWagerBehind = reachesOverWager(m_app.getPresenter());
    // The first pass of the hole cards lies under everything else here; their ordinary draw
    // follows in the loop, above the figure.
    if (isActive(m_tableHoleCards))
        m_tableHoleCards.drawPass(true);
    if (isActive(m_opponentWager) && isWagerBehind)
        m_opponentWager.draw();
    if (isActive(m_tableCards))
        m_tableCards.draw();
    m_app.getFlow().draw();
    for (CGameDisplayElement* element : getActiveElements()) {
        // Leaves out what was already drawn beneath the figure.
        if (element != &m_tableCards && (element != &m_opponentWager || !isWagerBehind))
            element->draw();
    }
}

void CGameDisplay::drawShowdownCaption() const {
    // Measured from the bottom edge: a height of 320, a rise of 60 and a font height of 16 give
    // 268.
    const int y = CUtility::getScreenHeight() - m_painter.getWord(LayoutWord::HandResultRise) +
                  m_painter.getFontHeight() / 2;
    m_painter.drawCentredText(m_painter.getText(TEXT_WINNING_HAND), y, Ink::Plain);
}

void CGameDisplay::drawHandResult() const {
    CHandResult(m_app).draw();
}
