/*
 * Plays one seat's turns and keeps its chips, flags and log in step. A choice arrives through the
 * engine's shared pending action; act() applies it once it is complete, and the action methods
 * move chips through commitChips(), record what was done and update the betting state. What a seat
 * owes is the difference between the two seats' bets, so both must be current whenever a turn is
 * taken. Bets stay in front of the seats until moveBetToPot() empties them.
 */
#include "PokerPlayer.h"

#include "Debug.h"
#include "PokerEngine.h"
#include "PokerText.h"

#include <algorithm>
#include <utility>

void PokerPlayer::init(std::string_view name, PlayerType type, int32_t bankroll) {
    debugAssert(bankroll > 0);
    m_name = name.substr(0, kMaxNameLength);
    m_hasButton = false;
    m_allowedActions = {};
    m_type = type;
    m_bankroll = bankroll;
    // Comes last because it asserts that the bankroll, set just above, is positive.
    newHand();
}

// Clears what belongs to a single hand. The bankroll, the button and the allowed actions carry
// over.
void PokerPlayer::newHand() {
    debugAssert(m_bankroll > 0);
    debugPrint("new hand");
    m_folded = false;
    m_allIn = false;
    m_shortfall = 0;
    m_bet = 0;
    m_holeCards.clear();
    m_preflopStrength = kUnknownStrength;
    m_effectiveStrength = kUnknownStrength;
    m_winPercentage = kUnknownStrength;
    // Must follow the clearing of the folded and all-in flags, which newBet() asserts are false.
    newBet();
}

// Resets only the last action. The bet is left as it is, since moveBetToPot() is what empties it.
void PokerPlayer::newBet() {
    debugAssert(!m_folded && !m_allIn);
    debugPrint("new bet");
    setLastAction(ActionCode::None, 0);
}

PokerPlayer& PokerPlayer::getOpponent() const {
    return isAI() ? m_engine->dealer.getHuman() : m_engine->dealer.getComputer();
}

CardList<kMaxHandCards> PokerPlayer::getCardsWithBoard(int boardCount) const {
    debugAssert(boardCount >= 0 && boardCount <= m_engine->table.getNumCards());
    CardList<kMaxHandCards> cards;
    cards.add(m_holeCards);
    cards.add(m_engine->table.getCards().first(boardCount));
    return cards;
}

HandValue PokerPlayer::evaluateHand() const {
    return HandEvaluator::evaluate(getCardsWithBoard(m_engine->table.getNumCards()));
}

bool PokerPlayer::isMaxBetAllIn() const {
    return m_engine->betting.getMaxBet() >= m_bankroll;
}

// Caps the amount at the bankroll and marks the seat all in when nothing is left. With a bankroll
// of 30, a call of 50 takes 30 and leaves a shortfall of 20. Blinds and the raising part of a
// raise pass false, so being cut short there records no shortfall.
int32_t PokerPlayer::commitChips(int32_t amount, bool isCall) {
    const int32_t taken = std::min(amount, m_bankroll);
    m_bankroll -= taken;
    m_bet += taken;
    if (isCall) {
        debugAssert(m_shortfall == 0);
        m_shortfall = amount - taken;
    }
    if (m_bankroll <= 0)
        m_allIn = true;
    return taken;
}

void PokerPlayer::pay(int32_t amount) {
    debugAssert(amount >= 0 && amount <= m_bankroll);
    m_bankroll -= amount;
}

// Leaves the all-in flag set even though the bankroll grows again; newHand() clears it.
void PokerPlayer::win(int32_t amount) {
    debugAssert(amount >= 0);
    m_bankroll += amount;
}

// The exchange zeroes the bet as it is added, so a second call adds 0 instead of counting the same
// chips twice.
void PokerPlayer::moveBetToPot() {
    m_engine->table.addToPot(std::exchange(m_bet, 0));
}

// A fold or check must carry kAmountNone, and every other action except None a real amount of 0 or
// more.
void PokerPlayer::setLastAction(ActionCode action, int32_t amount) {
    debugAssert(isSeatAction(action));
    if (action == ActionCode::Fold || action == ActionCode::Check)
        debugAssert(amount == kAmountNone);
    else if (action != ActionCode::None)
        debugAssert(amount >= 0);
    m_lastAction = action;
    m_lastActionAmount = amount;
}

void PokerPlayer::paySmallBlind() {
    if (!m_hasButton)
        return;
    // Records what was paid, not what was due: a seat with 6 chips facing a blind of 10 records 6
    // and is all in.
    setLastAction(ActionCode::SmallBlind, commitChips(m_engine->structure.getSmallBlind(), false));
    logMessage(formatText("paid small blind $%d", m_lastActionAmount));
}

void PokerPlayer::payBigBlind() {
    if (m_hasButton)
        return;
    setLastAction(ActionCode::BigBlind, commitChips(m_engine->structure.getBigBlind(), false));
    logMessage(formatText("paid big blind $%d", m_lastActionAmount));
}

void PokerPlayer::fold() {
    setLastAction(ActionCode::Fold, kAmountNone);
    logMessage("folded");
    m_folded = true;
}

void PokerPlayer::check() {
    setLastAction(ActionCode::Check, kAmountNone);
    logMessage("checked");
}

// The recorded amount is the chips put in, which is less than the amount to call when the bankroll
// runs out.
void PokerPlayer::call() {
    const int32_t toCall = getAmountToCall();
    debugAssert(toCall >= 0);
    setLastAction(ActionCode::Call, commitChips(toCall, true));
    logMessage(formatText("called for $%d", m_lastActionAmount));
    noteAllIn();
}

void PokerPlayer::bet() {
    const int32_t amount = m_engine->pendingAction.getAmount();
    debugAssert(getAmountToCall() == 0);
    debugAssert(amount >= 0 && amount <= m_bankroll);
    // The amount is within the bankroll, so passing true here leaves a shortfall of 0.
    setLastAction(ActionCode::Bet, commitChips(amount, true));
    logMessage(formatText("bet $%d", amount));
    noteAllIn();

    // An opening bet counts towards the number of raises too.
    m_engine->betting.countRaise();
    m_engine->betting.setLastBetSize(amount);
    logMessage(formatText("last bet amount recorded as $%d", amount));
}

// Works in two steps, first matching the other bet and then adding the rest. With 10 already in,
// facing 30 and raising to 70, it calls 20 and then adds 40, and 40 becomes the last bet size.
// With a bankroll of only 50, the second step adds 30 and the seat is all in.
void PokerPlayer::raise() {
    const int32_t total = m_engine->pendingAction.getAmount();
    const int32_t facing = getOpponent().m_bet;
    logMessage(formatText("wants to raise the bet by $%d to $%d", total - facing, total));

    const int32_t toCall = getAmountToCall();
    logMessage(formatText("must first call $%d", toCall));
    debugAssert(toCall >= 0 && toCall <= m_bankroll);
    const int32_t called = commitChips(toCall, true);
    logMessage(formatText("managed to call $%d of total call amount $%d", called, toCall));

    // Reads the bet after the call has been added to it, so the difference is the raise alone.
    const int32_t raisedBy = commitChips(total - m_bet, false);
    debugAssert(m_shortfall == 0);
    setLastAction(ActionCode::Raise, total);
    logMessage(formatText("called $%d and raised the bet by $%d from $%d to $%d", called, raisedBy, facing,
                          std::max(facing, facing + raisedBy)));
    noteAllIn();

    m_engine->betting.countRaise();
    // If this stayed set, PokerUtil::answerCall() would let the big blind raise again after the
    // button merely called its re-raise.
    m_engine->betting.setBigBlindRaiseOption(false);
    m_engine->betting.setLastBetSize(raisedBy);
    logMessage(formatText("last raise by amount recorded as $%d", raisedBy));
}

// A complete pending action is applied whichever seat this is. A human seat without one does
// nothing, so the turn can be tried again later.
void PokerPlayer::act() {
    if (m_engine->pendingAction.getState() == PlayerAction::State::Complete) {
        applyPendingAction();
        // Without the reset the same action would be applied again on the next turn, and
        // setAction() would find the state not Empty.
        m_engine->pendingAction.reset();
    } else if (isAI()) {
        m_engine->aiPlayer.act(m_allowedActions);
    }
}

void PokerPlayer::applyPendingAction() {
    m_engine->betting.setRoundFinished(BetStatus::ActionApplied);
    switch (m_engine->pendingAction.getAction()) {
    case ActionCode::Fold:
        fold();
        break;
    case ActionCode::Check:
        debugAssert(getAmountToCall() == 0);
        check();
        announce(OpponentEvent::HumanChecks);
        break;
    case ActionCode::Call:
        call();
        // The all-in flag is read after the action, because the action is what sets it.
        announce(m_allIn ? OpponentEvent::HumanAllIn : OpponentEvent::HumanCalls);
        break;
    case ActionCode::Bet:
        // The other seat's bet separates the two actions: a bet needs it to be zero, a raise needs
        // it not to be.
        debugAssert(getOpponent().m_bet == 0);
        bet();
        announce(m_allIn ? OpponentEvent::HumanAllIn : OpponentEvent::HumanBets);
        break;
    case ActionCode::Raise:
        debugAssert(getOpponent().m_bet != 0);
        raise();
        announce(m_allIn ? OpponentEvent::HumanAllIn : OpponentEvent::HumanRaises);
        break;
    default:
        debugFail();
    }
}

void PokerPlayer::announce(OpponentEvent humanEvent) const {
    if (isHuman())
        m_engine->frontEnd.postOpponentEvent(humanEvent);
}

void PokerPlayer::noteAllIn() const {
    if (m_allIn)
        logMessage("all in");
}

void PokerPlayer::logMessage(const std::string& text) const {
    // The text goes in as an argument, not as the format, so a percent sign in it is printed as it
    // is.
    debugPrint("%s%s %s, accum $%d, bankroll $%d", getLogPrefix(), getName(), text.c_str(), m_bet,
               m_bankroll);
}

void PokerPlayer::logText(const std::string& text) const {
    debugPrint("%s%s %s", getLogPrefix(), getName(), text.c_str());
}

void PokerPlayer::logHoleCards() const {
    logMessage(describeHoleCards());
}

void PokerPlayer::logReveal() const {
    logText("reveals " + describeHoleCards());
}

void PokerPlayer::logIfAllIn() const {
    if (m_allIn)
        logText("all in");
}

// Needs the full set of hole cards, so the log methods built on it must wait until the deal is
// done. toString() loops over the cards instead and works with none.
std::string PokerPlayer::describeHoleCards() const {
    const CardSpan cards = m_holeCards;
    debugAssert(cards.size() == kHoleCardCount);
    return formatText("[%s] + [%s]", PokerUtil::getCardText(cards[0]), PokerUtil::getCardText(cards[1]));
}

std::string PokerPlayer::toString() const {
    std::string text =
        formatText("player=%s type=%d bankroll=%d accumulatedBet=%d hasButton=%d folded=%d "
                   "shortfall=%d lastAction=%s lastActionAmount=%d holeCards=",
                   getName(), toInt(m_type), m_bankroll, m_bet, toInt(m_hasButton), toInt(m_folded),
                   m_shortfall, PokerUtil::getActionName(m_lastAction), m_lastActionAmount);
    for (const CardIndex card : getHoleCards())
        text += PokerUtil::getCardText(card);
    return text;
}
