/*
 * Plays a two-handed poker match as a state machine: step() looks at m_state, hands it to the part
 * for the hand's start, a street or the hand's end, and does one piece of work. A state that works
 * sets its own successor, while a waiting state stays put until the caller sets the next one.
 * Within a street, turns pass through the engine's shared betting status until a seat has no
 * allowed action left, and the bets then go to the pot. A fold or a comparison of hands decides
 * who is paid. Both seats must be filled, computer first, before anything here looks up a player.
 */
#include "Dealer.h"

#include "Debug.h"
#include "PokerEngine.h"
#include "PokerText.h"

#include <algorithm>

namespace {

// These indices match the order in which takeNextSeat() hands out the seats. findSeat() relies on
// them and does not look at the type stored in a seat.
constexpr size_t kComputerSeat = 0;
constexpr size_t kHumanSeat = 1;

/// One of the four betting rounds, with the deal that comes before it.
struct Street {
    const char* name;
    const char* dealMessage;
    int cardsDealt;
    // NoMatch in the pre-flop row can never match, because step() sends that state to
    // stepHandStart() and not to stepStreet().
    DealerState deal;
    DealerState beginBetting;
    DealerState runBetting;
};

// The hole cards have states of their own, so that the first street deals nothing.
constexpr std::array<Street, 4> kStreets = {{
    {"pre-flop", "", 0, DealerState::NoMatch, DealerState::BeginPreFlopBetting,
     DealerState::RunPreFlopBetting},
    {"flop", "dealing flop cards...", kFlopCardCount, DealerState::DealFlop, DealerState::BeginFlopBetting,
     DealerState::RunFlopBetting},
    {"turn", "dealing turn card...", 1, DealerState::DealTurn, DealerState::BeginTurnBetting,
     DealerState::RunTurnBetting},
    {"river", "dealing river card...", 1, DealerState::DealRiver, DealerState::BeginRiverBetting,
     DealerState::RunRiverBetting},
}};

// The accepted numbers are -1, 10 to 22 and 24 to 48. The gap at 23 is rejected, whereas Unused
// (18) passes and then does nothing in stepHandStart().
bool isHandled(DealerState state) {
    return state == DealerState::NoMatch ||
           (state >= DealerState::InitGame && state <= DealerState::HoleCardsDealt) ||
           (state >= DealerState::BeginPreFlopBetting && state <= DealerState::EndGame);
}

// Multiplies before dividing, since an integer division of a fraction below kCertainty would give
// 0. The result is rounded down.
int32_t toPercent(int32_t fraction) {
    return fraction * 100 / HandEvaluator::kCertainty;
}

/// How often the hand is ahead, plus the chance that it improves when it is not.
int32_t estimateEffectiveStrength(CardSpan cards) {
    const int32_t strength = toPercent(HandEvaluator::getHandStrength(cards));
    const int32_t potential = toPercent(HandEvaluator::getDrawPotential(cards));
    // The potential counts only for the share of cases in which the hand is behind. With strength
    // 60 and potential 25 this gives 60 + 25 * 40 / 100 = 70, so two inputs from 0 to 100 cannot
    // push the result past 100.
    return strength + potential * (100 - strength) / 100;
}

/// Two hopeless hands have even chances.
int32_t getWinPercentage(int32_t strength, int32_t otherStrength) {
    const int32_t sum = strength + otherStrength;
    // Strengths of 60 and 20 give 75. The test also keeps a sum of 0 out of the division.
    return sum > 0 ? strength * 100 / sum : 50;
}

// The shortfall is what this seat would still have to pay to match the other. awardPot() hands
// that amount back to the opponent if this seat wins. A seat with nothing to call records 0.
void recordUnmatchedBlind(PokerPlayer& seat) {
    seat.setShortfall(std::max(0, seat.getAmountToCall()));
}

void logHand(const PokerPlayer& seat, const char* verdict, HandValue value) {
    debugPrint("%s has %s hand %s", seat.getName(), verdict, HandEvaluator::describe(value).c_str());
}

} // namespace

Dealer::Dealer(PokerEngine& engine) : m_engine(engine), m_seats{PokerPlayer(engine), PokerPlayer(engine)} {}

// Only the count of seats is cleared. The PokerPlayer objects keep their contents until
// addPlayer() or addPlayerCopy() fills them again.
void Dealer::reset() {
    m_engine.table.reset();
    m_numPlayers = 0;
    m_state = DealerState::NoMatch;
    m_actionOn = SeatPosition::None;
    m_handNumber = 0;
    m_elapsed = 0;
    m_lastCollected = kAmountNone;
    m_handWinner = PlayerType::None;
    m_matchWinner = PlayerType::None;
}

void Dealer::addElapsedTime(int32_t milliseconds) {
    // The sum is formed unsigned because signed overflow is undefined. After about 24.8 days of
    // milliseconds the value wraps round to negative numbers instead.
    m_elapsed = static_cast<int32_t>(static_cast<uint32_t>(m_elapsed) + static_cast<uint32_t>(milliseconds));
}

// The seats

void Dealer::addPlayer(std::string_view name, PlayerType type, int32_t bankroll) {
    takeNextSeat(bankroll).init(name, type, bankroll);
}

void Dealer::addPlayerCopy(const PokerPlayer& player) {
    takeNextSeat(player.getBankroll()) = player;
}

// The game type must be set before players are added, and no match may be running. The first call
// gives seat 0 and the second seat 1; there is no third seat to give.
PokerPlayer& Dealer::takeNextSeat(int32_t bankroll) {
    debugAssert(m_engine.structure.getGameType() != GameType::Unknown);
    debugAssert(m_state == DealerState::NoMatch);
    debugAssert(m_numPlayers < kSeatCount);
    debugAssert(bankroll >= m_engine.structure.getBuyIn());
    return m_seats[m_numPlayers++];
}

size_t Dealer::findSeat(PlayerType type) const {
    debugAssert(m_numPlayers == kSeatCount);
    return type == PlayerType::Computer ? kComputerSeat : kHumanSeat;
}

size_t Dealer::findSeat(SeatPosition position) const {
    debugAssert(position == SeatPosition::Button || position == SeatPosition::NonButton);
    // Compares two truths: whether the computer has the button, and whether the button is wanted.
    // If both are true or both false, the seat is the computer's. Only the computer's flag is
    // read, so the result is right only while exactly one seat holds the button.
    return getComputer().hasButton() == (position == SeatPosition::Button) ? kComputerSeat : kHumanSeat;
}

void Dealer::setActionOn(SeatPosition position) {
    debugAssert(position == SeatPosition::Button || position == SeatPosition::NonButton ||
                position == SeatPosition::None);
    m_actionOn = position;
}

HandStatus Dealer::getHandStatus() const {
    // A fold is tested before an all-in because it ends the hand even when the other seat is
    // all-in. In the other order getNextState() would lead to a showdown against a folded hand.
    if (getComputer().isFolded() || getHuman().isFolded())
        return HandStatus::Folded;
    if (getComputer().isAllIn() || getHuman().isAllIn())
        return HandStatus::AllIn;
    return HandStatus::Active;
}

// The states

void Dealer::step() {
    // The ranges below depend on the numeric order of DealerState. NoMatch, being -1, falls into
    // the first range and is ignored there.
    if (!isHandled(m_state))
        debugPrint("Dealer: invalid/unhandled game state: ");
    else if (m_state < DealerState::BeginPreFlopBetting)
        stepHandStart();
    else if (m_state < DealerState::Showdown)
        stepStreet();
    else
        stepHandEnd();
}

void Dealer::runState(DealerState state) {
    setState(state);
    step();
}

/// Nearly every state that does work is followed by the one with the next number.
void Dealer::advance() {
    // DealFlop (27) becomes FlopDealt (28), for example. Renumbering DealerState or inserting a
    // state between a working state and its successor would break this.
    m_state = static_cast<DealerState>(toInt(m_state) + 1);
}

void Dealer::stepHandStart() {
    switch (m_state) {
    case DealerState::InitGame:
        initGame();
        break;
    case DealerState::StartHand:
        startHand();
        break;
    case DealerState::PostSmallBlind:
        getPlayerAtPosition(SeatPosition::Button).paySmallBlind();
        break;
    case DealerState::PostBigBlind:
        getPlayerAtPosition(SeatPosition::NonButton).payBigBlind();
        break;
    case DealerState::DealFirstHoleCards:
        debugPrint("dealing first hole card to each player...");
        dealHoleCards();
        break;
    case DealerState::DealSecondHoleCards:
        debugPrint("dealing second hole card to each player...");
        dealHoleCards();
        // The odds can be worked out only now, as computeOdds() expects both seats to hold two
        // cards.
        computeOdds(true);
        break;
    default:
        // Waiting states end up here. Returning, rather than breaking, keeps them from reaching
        // advance() and being skipped.
        return;
    }
    advance();
}

// A waiting state such as FlopDealt matches no row and is left alone. The returns matter because
// the handlers change m_state: without them, openBetting() would move on to the running state and
// the next test would take a turn in the same step.
void Dealer::stepStreet() {
    for (const Street& street : kStreets) {
        if (m_state == street.deal)
            return dealBoard(street.dealMessage, street.cardsDealt);
        if (m_state == street.beginBetting)
            return openBetting(street.name);
        if (m_state == street.runBetting)
            return runBetting(street.name);
    }
}

void Dealer::stepHandEnd() {
    if (m_state == DealerState::Showdown) {
        showDown();
        const bool boardComplete = m_engine.table.getNumCards() == kBoardCardCount;
        // An all-in can bring the showdown before the board is complete. With three cards on the
        // table, the next state is then DealTurn instead of CardsShown.
        m_state = boardComplete ? DealerState::CardsShown : getNextDealState();
    } else if (m_state == DealerState::AwardPot) {
        settleHand();
        // The hand is settled first, so that its results are recorded before the career is saved.
        // Outside a career nothing is saved, and that does not count as a failure.
        const bool saveFailed = m_engine.structure.isCareerActive() && !m_engine.structure.saveCareer();
        m_state = saveFailed ? DealerState::SaveFailed : DealerState::HandSettled;
    } else if (m_state == DealerState::EndGame) {
        endGame();
        m_state = DealerState::GameEnded;
    }
}

DealerState Dealer::getStateAfterDeal() const {
    // A big blind that is all-in for the full amount still leaves the button to call or fold. With
    // a big blind of 20, a stack of 15 leads to the showdown, but a stack of exactly 20 leads to
    // the betting.
    const bool nothingToBetOn = getPlayerAtPosition(SeatPosition::Button).isAllIn() || isBigBlindShort();
    return nothingToBetOn ? DealerState::Showdown : DealerState::BeginPreFlopBetting;
}

DealerState Dealer::getNextState(DealerState state) const {
    const HandStatus status = getHandStatus();
    if (status == HandStatus::Folded)
        return DealerState::AwardPot;
    return status == HandStatus::AllIn ? DealerState::Showdown : state;
}

DealerState Dealer::getNextDealState() const {
    // dealHoleCards() serves both seats in one call, so one seat's count is enough to tell that no
    // cards are out.
    if (getPlayerAtPosition(SeatPosition::NonButton).getHoleCardCount() == 0)
        return DealerState::DealFirstHoleCards;
    switch (m_engine.table.getNumCards()) {
    case 0:
        return DealerState::DealFlop;
    case kFlopCardCount:
        return DealerState::DealTurn;
    case kTurnCardCount:
        return DealerState::DealRiver;
    default:
        return DealerState::AwardPot;
    }
}

// The deal

void Dealer::initGame() {
    debugAssert(m_engine.structure.getGameType() != GameType::Unknown);
    m_handNumber = 0;
    m_matchWinner = PlayerType::None;
    // startHand() flips both flags before the first hand, so the seat given the button here plays
    // hand 1 without it. The two flags must be opposites, which moveButton() asserts.
    getComputer().setButton(m_engine.structure.hasComputerButtonFirst());
    getHuman().setButton(!m_engine.structure.hasComputerButtonFirst());
    // The opponent model and the tilt last for a whole match: they are cleared here and not in
    // startHand().
    m_engine.aiPlayer.resetOpponentModel();
    m_engine.aiPlayer.resetTilt();
}

void Dealer::startHand() {
    // This also clears the pot that splitPot() left standing.
    m_engine.table.reset();
    ++m_handNumber;
    m_handWinner = PlayerType::None;
    moveButton();
    debugPrint("Hand #%d", m_handNumber);
    for (PokerPlayer& seat : m_seats)
        seat.newHand();
    m_engine.frontEnd.beginOpponentHand(getComputer().getBankroll());
    m_engine.deck.shuffle();
    m_engine.deck.dump();
}

void Dealer::moveButton() {
    debugAssert(getComputer().hasButton() != getHuman().hasButton());
    // Flipping both flags keeps a single button only if there was exactly one before.
    for (PokerPlayer& seat : m_seats)
        seat.setButton(!seat.hasButton());
}

bool Dealer::isBigBlindShort() const {
    const PokerPlayer& bigBlind = getPlayerAtPosition(SeatPosition::NonButton);
    return bigBlind.isAllIn() && bigBlind.getAccumulatedBet() < m_engine.structure.getBigBlind();
}

// Must run before collectBets() and the award, which read the shortfalls. If the blinds are 10 and
// 20 and the big blind is all-in for 15, the button is 5 behind, and that is recorded although the
// button is not all-in.
void Dealer::settleBlindAllIns() {
    PokerPlayer& button = getPlayerAtPosition(SeatPosition::Button);
    PokerPlayer& bigBlind = getPlayerAtPosition(SeatPosition::NonButton);
    if (button.isAllIn()) {
        button.logMessage("is all-in after small blind!");
        recordUnmatchedBlind(button);
    }
    if (bigBlind.isAllIn()) {
        bigBlind.logMessage("is all-in after big blind!");
        recordUnmatchedBlind(bigBlind);
    }
    // A short big blind can still exceed the small one, and the button gets no turn in which to match it.
    if (isBigBlindShort())
        recordUnmatchedBlind(button);
}

void Dealer::dealHoleCards() {
    // The non-button seat is served first, as the dealer gets the last card in heads-up play.
    for (const SeatPosition position : {SeatPosition::NonButton, SeatPosition::Button})
        getPlayerAtPosition(position).addHoleCard(m_engine.deck.deal());
}

void Dealer::dealBoard(const char* message, int cardCount) {
    debugPrint("%s", message);
    for (int i = 0; i < cardCount; ++i)
        m_engine.table.addCard(m_engine.deck.deal());
    // Needs the new cards on the table, since it counts them there. The front end thus has the new
    // chances before it hears of the deal.
    computeOdds(false);
    m_engine.frontEnd.postOpponentEvent(OpponentEvent::BoardCardDealt);
    advance();
}

// Each seat's strength is estimated from its own cards and the board, without looking at the
// other's. The win chances are therefore the two strengths set in proportion, not an exact count
// of outcomes.
void Dealer::computeOdds(bool preflop, int boardCount) {
    if (boardCount < 1)
        boardCount = m_engine.table.getNumCards();
    for (PokerPlayer& seat : m_seats) {
        debugAssert(seat.getHoleCardCount() == kHoleCardCount);
        if (preflop) {
            const CardSpan hole = seat.getHoleCards();
            seat.setPreflopStrength(HandEvaluator::getPreflopStrength(hole[0], hole[1]));
            // Removes the value left from an earlier board, which does not apply to the new cards.
            seat.setEffectiveStrength(PokerPlayer::kUnknownStrength);
        } else {
            seat.setEffectiveStrength(estimateEffectiveStrength(seat.getCardsWithBoard(boardCount)));
        }
    }

    PokerPlayer& computer = getComputer();
    PokerPlayer& human = getHuman();
    computer.setWinPercentage(getWinPercentage(computer.getStrength(!preflop), human.getStrength(!preflop)));
    // Taken as the remainder so that the two chances add up to 100 despite rounding. Strengths of
    // 70 for the computer and 35 for the human give 66 and 34.
    human.setWinPercentage(100 - computer.getWinPercentage());
    // This is the human's own strength, 35 in that example, and not the share of 34.
    m_engine.frontEnd.setOdds(human.getStrength(!preflop));
    m_engine.frontEnd.setHumanWinChance(human.getWinPercentage());
    m_engine.frontEnd.setOpponentWinChance(computer.getWinPercentage());
}

// The betting

void Dealer::openBetting(const char* street) {
    if (m_state == DealerState::BeginPreFlopBetting) {
        debugPrint("initializing %s betting round, first action to dealer", street);
        // Comes before countRaise() because it resets the betting state, in which the raise is
        // counted.
        beginBettingRound(SeatPosition::Button);
        m_engine.betting.countRaise(); // The big blind.
    } else {
        debugPrint("initializing %s betting round, first action to non-dealer", street);
        beginBettingRound(SeatPosition::NonButton);
    }
    advance();
}

void Dealer::runBetting(const char* street) {
    // Takes a single step of the turn-taking, so the dealer stays in this state over many calls
    // until the round is over.
    stepBetting();
    if (m_engine.betting.getRoundFinished() != BetStatus::RoundOver)
        return;
    debugPrint("ending %s betting round", street);
    collectBets();
    advance();
}

void Dealer::beginBettingRound(SeatPosition first) {
    debugAssert(m_numPlayers == kSeatCount);
    m_engine.frontEnd.pickChipVariants();
    // Before the flop, the blinds stand as the seats' last actions.
    if (first == SeatPosition::NonButton) {
        for (PokerPlayer& seat : m_seats)
            seat.newBet();
    }
    m_lastCollected = kAmountNone;
    m_engine.pendingAction.reset();
    // The first seat must be set, and the betting reset, before beginTurn(), which looks up the
    // acting player and writes into the betting state.
    setActionOn(first);
    m_engine.betting.reset();
    beginTurn();
}

/// Gives the turn to the seat that the action is on. False when the round is over instead.
bool Dealer::beginTurn() {
    const PokerPlayer& other = getOtherPlayer();
    // Passed on before the allowed actions are asked for, as getAllowedActions() takes no
    // arguments and has to work from the engine's state.
    m_engine.betting.setOpponentAction(other.getLastAction(), other.getLastActionAmount());
    const ActionList allowed = m_engine.util.getAllowedActions();
    getActingPlayer().setAllowedActions(allowed);
    // The status is left as it was, so stepBetting() marks the round as over itself.
    if (allowed.empty())
        return false;

    m_engine.betting.setRoundFinished(BetStatus::AwaitingAction);
    if (isHumanToAct())
        m_engine.frontEnd.setAvailableActions(allowed);
    // Runs for both seats, so that the menu is hidden again when the turn goes to the computer.
    m_engine.frontEnd.setMenuShown(isHumanToAct());
    return true;
}

void Dealer::stepBetting() {
    const BetStatus status = m_engine.betting.getRoundFinished();
    debugAssert(m_actionOn != SeatPosition::None);
    debugAssert(status != BetStatus::NoRound);
    if (status == BetStatus::AwaitingAction) {
        getActingPlayer().act();
    } else if (status == BetStatus::ActionApplied) {
        // The switch must come first, because beginTurn() works for whichever seat the action is
        // on.
        switchAction();
        if (!beginTurn()) {
            m_engine.betting.setRoundFinished(BetStatus::RoundOver);
            debugPrint("*** betting round %d is over", toInt(m_engine.betting.getBettingRound()));
        }
    } else if (!awaitsAcknowledgement(status)) {
        debugPrint("invalid betting state: %d", toInt(status));
    }
}

void Dealer::switchAction() {
    // Logged before the change, since both names are looked up through m_actionOn.
    debugPrint("action switching from %s to %s", getActingPlayer().getName(), getOtherPlayer().getName());
    m_actionOn = m_actionOn == SeatPosition::Button ? SeatPosition::NonButton : SeatPosition::Button;
}

void Dealer::collectBets() {
    m_lastCollected = 0;
    // The bets are added up while they still lie in front of the seats; moveBetsToPot() comes
    // after.
    for (const PokerPlayer& seat : m_seats)
        m_lastCollected += seat.getAccumulatedBet() + seat.getShortfall();
    moveBetsToPot();
    m_engine.betting.setRoundFinished(BetStatus::NoRound);
}

void Dealer::moveBetsToPot() {
    for (PokerPlayer& seat : m_seats)
        seat.moveBetToPot();
}

// The end of a hand

void Dealer::showDown() {
    debugPrint("*** Showdown! ***");
    // The showdown can be entered before the hole cards are dealt, and then there is nothing to
    // reveal.
    if (getComputer().getHoleCardCount() == kHoleCardCount) {
        for (const PokerPlayer& seat : m_seats)
            seat.logReveal();
    }
    PokerFrontEnd& frontEnd = m_engine.frontEnd;
    frontEnd.revealOpponentCards();
    frontEnd.postOpponentEvent(OpponentEvent::Showdown);
    frontEnd.setMenuShown(true);
    frontEnd.startShowdownPause(kShowdownPauseMs);
    m_engine.structure.recordShowdown();
}

void Dealer::settleHand() {
    debugPrint("*** Determining Hand Winner ***");
    for (const PokerPlayer& seat : m_seats)
        seat.logHoleCards();
    debugPrint("%s", m_engine.table.toString().c_str());
    // Folds are looked for first because a folded hand may end with an incomplete board, which
    // awardShowdown() does not accept.
    if (!awardFoldWin())
        awardShowdown();
    if (m_handWinner == PlayerType::Human)
        m_engine.frontEnd.playHandWonSound();
}

bool Dealer::awardFoldWin() {
    for (PokerPlayer& seat : m_seats) {
        if (seat.isFolded()) {
            seat.logMessage("folded");
            awardPot(seat.getOpponent(), seat);
            return true;
        }
    }
    return false;
}

void Dealer::awardShowdown() {
    debugAssert(m_engine.table.getNumCards() == kBoardCardCount);
    PokerPlayer& computer = getComputer();
    PokerPlayer& human = getHuman();
    const HandValue computerValue = computer.evaluateHand();
    const HandValue humanValue = human.evaluateHand();
    if (computerValue > humanValue) {
        logHand(computer, "the winning", computerValue);
        logHand(human, "the losing", humanValue);
        awardPot(computer, human);
    } else if (humanValue > computerValue) {
        logHand(human, "winning", humanValue);
        logHand(computer, "losing", computerValue);
        awardPot(human, computer);
    } else {
        splitPot(humanValue);
    }
}

void Dealer::awardPot(PokerPlayer& winner, PokerPlayer& loser) {
    // When a blind all-in skips the betting, collectBets() has not run and the blinds are not yet
    // in the pot.
    moveBetsToPot();
    const int32_t unmatched = winner.getShortfall();
    // The winner cannot win chips that it did not match. From a pot of 26 with a winner's
    // shortfall of 14, the winner gets 12 and the loser gets 14 back.
    const int32_t won = m_engine.table.takePot() - unmatched;
    winner.win(won);
    loser.win(unmatched);
    m_engine.frontEnd.setNetPotWon(won);
    // In a pot matched by two seats, half of the winnings is what the loser put in: 40 of 80. The
    // flag tells whether it was the AI that lost.
    m_engine.aiPlayer.updateTilt(loser.isAI(), won / 2);
    winner.logMessage(formatText("wins $%d", won));
    loser.logMessage(formatText("receives $%d", unmatched));

    m_handWinner = winner.getType();
    if (winner.isHuman()) {
        m_engine.frontEnd.postOpponentEvent(OpponentEvent::HumanWonPot);
        m_engine.structure.recordHandWon(!loser.isFolded());
    } else {
        m_engine.frontEnd.postOpponentEvent(OpponentEvent::OpponentWonPot);
        m_engine.structure.recordHandLost();
        // A fold is recorded in addition to the lost hand, not in place of it.
        if (loser.isFolded())
            m_engine.structure.recordHandFolded();
    }
}

// The pot keeps its amount until the next hand, because the table display works the shares out from it.
void Dealer::splitPot(HandValue value) {
    moveBetsToPot();
    const int32_t largestShortfall = std::max(getComputer().getShortfall(), getHuman().getShortfall());
    for (const PokerPlayer& seat : m_seats)
        logHand(seat, "tying", value);
    for (PokerPlayer& seat : m_seats) {
        // Both shares are worked out from the same pot. The larger shortfall and the flag for the
        // short seat let the unmatched chips go back to the seat that put them in. m_handWinner
        // stays None, so settleHand() plays no sound.
        const int32_t share =
            m_engine.table.getSplitShare(seat.hasButton(), largestShortfall, seat.getShortfall() > 0);
        seat.win(share);
        debugPrint("%s wins $%d", seat.getName(), share);
    }
}

void Dealer::endGame() {
    debugAssert(isAnyoneBusted());
    debugPrint("Game Over");
    // If the computer is not busted, the human is taken to be the loser, so this must not be
    // reached while both still have chips.
    const PokerPlayer& loser = getComputer().isBusted() ? getComputer() : getHuman();
    loser.logMessage("is busted out!");
    loser.getOpponent().logMessage("wins");
    m_matchWinner = loser.getOpponent().getType();
    m_engine.frontEnd.endMatch(m_matchWinner);
}
