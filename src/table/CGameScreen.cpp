/*
 * Plays a match by stepping the dealer and having the display act out what it has done. Once init
 * has seated the players and dealt, each update lets the dealer step if the table is at rest; then
 * moveDealerOn reads the dealer's state, starts what is to be shown and sets the state that
 * follows. A settled hand waits for the player, then leads to the next hand or the end of the
 * match. The owner learns of pauses, chips, tutorial pages and failed saves through results.
 */
#include "CGameScreen.h"

#include "CFlow.h"
#include "CGameApp.h"
#include "CGameDisplay.h"
#include "PlatformTime.h"
#include "ST_Home.h"
#include "ST_Presenter.h"

using enum DealerState;

CGameScreen::CGameScreen(CGameApp& app)
    : CNode(kClassId), m_app(app), m_dealer(app.getDealer()), m_display(app.getGameDisplay()) {}

Result CGameScreen::init() {
    constexpr int kEvenChance = 50;
    const OpponentInfo opponent = AIPlayer::getOpponentInfo(m_app.getAIPlayer().getOpponent());
    m_app.getPresenter().setArchetypeCharacter(opponent.archetype, opponent.variant);
    m_display.startMatch();
    m_app.getRandGen().seed(static_cast<uint32_t>(platformGetUnixTime()));

    // showHand reads the button and a bankroll from the dealer, so the seats must be filled and
    // the hand dealt first. Unlike startNextHand, this leaves out the display's startHand, which
    // the intro calls on reaching Over.
    seatPlayers();
    dealHand();
    m_display.setMode(MenuMode::Hidden);
    m_display.setHumanWinChance(kEvenChance);
    m_display.setOpponentWinChance(kEvenChance);
    showHand();
    m_display.resetTable();
    return RESULT_OK;
}

void CGameScreen::exit() {
    bookDecidedMatch();
    m_app.getPresenter().stopAnimation();
    m_app.getSpriteHome().dumpAllArchetypeCharacters();
    m_display.removeTouchRegions();
}

/// A match is over once its last pot is paid out, even if the player leaves in place of going on.
void CGameScreen::bookDecidedMatch() {
    GameStructure& structure = m_app.getGameStructure();
    // All three must hold: a match outside a career, a hand still being played, or two players who
    // both have chips is left without booking.
    if (!structure.isCareerActive() || !m_display.isHandSettled() || !m_dealer.isAnyoneBusted())
        return;
    m_dealer.runState(EndGame);
    structure.endMatch();
    m_app.saveCareer();
}

void CGameScreen::seatPlayers() {
    const GameStructure& structure = m_app.getGameStructure();
    // This also runs for a rematch, so the old seats are cleared before both players get the full
    // buy-in again.
    m_dealer.reset();
    m_dealer.addPlayer("AI", PlayerType::Computer, structure.getBuyIn());
    m_dealer.addPlayer("EMBER", PlayerType::Human, structure.getBuyIn());
    m_dealer.runState(InitGame);
    m_display.resetTilt();
    m_display.setLimitGame(structure.getGameType() == GameType::Limit);
}

/// The engine does all of this at once, and the display then acts it out.
void CGameScreen::dealHand() {
    m_display.clearHandEnd();
    for (const DealerState state :
         {StartHand, PostSmallBlind, PostBigBlind, DealFirstHoleCards, DealSecondHoleCards})
        m_dealer.runState(state);
}

void CGameScreen::showHand() {
    const GameStructure& structure = m_app.getGameStructure();
    const int32_t smallBet = structure.getSmallBet();
    m_display.setHumanHasButton(m_dealer.getHuman().hasButton());
    m_display.setHumanName(structure.getPlayerName());
    m_display.setOpponentNameId(AIPlayer::getOpponentInfo(m_app.getAIPlayer().getOpponent()).panelNameId);
    m_display.setPot(0);
    m_display.setBetLimits(smallBet, m_dealer.getPlayerAtPosition(SeatPosition::NonButton).getBankroll(),
                           smallBet, smallBet);
}

void CGameScreen::startNextHand() {
    dealHand();
    showHand();
    m_display.startHand();
}

bool CGameScreen::handleEvent(EventId id, uint16_t p1, intptr_t /*p2*/) {
    switch (id) {
    case EVENT_KEY_PRESSED:
        if (!isBackKey(p1))
            return false;
        [[fallthrough]];
    case EVENT_PAUSE:
    case EVENT_SUSPEND:
        setResult(kPaused);
        return true;
    case EVENT_PAINT:
    case EVENT_REFRESH:
    case EVENT_RESUME:
        m_display.invalidate();
        [[fallthrough]];
    case EVENT_REDRAW:
        m_dirty = true;
        return true;
    default:
        return false;
    }
}

Result CGameScreen::update(int elapsedMs) {
    m_dealer.addElapsedTime(elapsedMs);
    if (m_app.getFlow().isAtRest() && m_display.getTableCards().isAtRest())
        m_dealer.step();

    // A tutorial page reports itself but lets the frame run on, while a waiting chip ends it here,
    // before the dealer's state is looked at. With both present, the chip is not reported until
    // the page is gone.
    if (m_app.getGameStructure().getTutorialPage() != TutorialPage::None) {
        setResult(kTutorialWaiting);
    } else if (m_display.hasQueuedChip()) {
        setResult(kChipWaiting);
        return RESULT_OK;
    }
    // Comes before the two updates, so what it starts already gets this frame's time.
    moveDealerOn();
    m_app.getFlow().update(elapsedMs);
    m_display.update(elapsedMs);
    m_dirty = true;
    return RESULT_OK;
}

/// Shows what the dealer has done, in the states in which it waits for that.
void CGameScreen::moveDealerOn() {
    const CardSpan board = m_app.getTable().getCards();
    // A finished round and freshly dealt cards also set a new state, so each is acted out once.
    // HandSettled and SaveFailed are met again in each frame until the player or the owner moves
    // on. On the turn and the river, board.back() is the card just dealt.
    switch (m_dealer.getState()) {
    case PreFlopBettingOver:
        return endBettingRound(DealFlop);
    case FlopBettingOver:
        return endBettingRound(DealTurn);
    case TurnBettingOver:
        return endBettingRound(DealRiver);
    case RiverBettingOver:
        return endBettingRound(Showdown);
    case FlopDealt:
        m_display.dealFlop(board[0], board[1], board[2]);
        return openBettingOrDealOn(BeginFlopBetting);
    case TurnDealt:
        m_display.dealTurn(board.back());
        return openBettingOrDealOn(BeginTurnBetting);
    case RiverDealt:
        m_display.dealRiver(board.back());
        return openBettingOrDealOn(BeginRiverBetting);
    case HandSettled:
        return goOnAfterHand();
    case SaveFailed:
        return setResult(kSaveFailed);
    case GameEnded:
        return endMatch();
    default:
        return acknowledgeOpponent();
    }
}

/// The dealer's next step, which applies the action, waits for the figure to have acted it out.
void CGameScreen::acknowledgeOpponent() {
    // There is no wait here: update lets the dealer step only at rest, and that is what holds the
    // applied action back.
    BettingState& betting = m_app.getBettingState();
    if (isBetting(m_dealer.getState()) && awaitsAcknowledgement(betting.getRoundFinished()))
        betting.setRoundFinished(BetStatus::ActionApplied);
}

void CGameScreen::endBettingRound(DealerState next) {
    const auto hasChips = [&](PlayerType player) {
        return m_display.getWager(player).getMoveMode() != WagerMove::Collect;
    };
    m_dealer.setState(m_dealer.getNextState(next));
    if (hasChips(PlayerType::Human) || hasChips(PlayerType::Computer))
        m_app.playSound(SOUND_CHIPS_COLLECTED);
    m_display.collectWagers();
}

void CGameScreen::openBettingOrDealOn(DealerState betting) {
    // With a player all in there is nothing left to bet, so from FlopDealt the dealer goes
    // straight on to the next deal. getNextDealState is asked while the old state is still set.
    m_dealer.setState(m_dealer.getHandStatus() == HandStatus::AllIn ? m_dealer.getNextDealState() : betting);
}

void CGameScreen::goOnAfterHand() {
    if (!m_display.isContinuePressed())
        return;
    if (!m_dealer.isAnyoneBusted()) {
        startNextHand();
        return;
    }
    // Booked in this same frame, before the display can take another key for the wish to play again.
    m_dealer.runState(EndGame);
    endMatch();
}

void CGameScreen::endMatch() {
    // Reached from GameEnded as well as after a bust. Unless the display says the match is over,
    // it is played again with fresh seats and buy-ins.
    if (m_display.isMatchOver()) {
        m_app.getGameStructure().endMatch();
        setResult(kMatchOver);
        return;
    }
    m_display.addTouchRegions();
    seatPlayers();
    startNextHand();
}

bool CGameScreen::draw() {
    // Clears the request while reading it, so a second call without a new update or event draws
    // nothing.
    if (!std::exchange(m_dirty, false))
        return false;
    m_display.invalidate();
    m_display.drawTablePanel();
    m_display.draw();
    return true;
}
