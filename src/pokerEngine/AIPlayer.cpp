/*
 * Plays the computer's seat and keeps its temper between hands. For a turn, act compares the
 * seat's strength with a running guess at the human's, takes a row of weights by mood and style,
 * draws an action, corrects it by the price of a call, then carries it out and shows it through
 * the front end. After a hand, updateTilt turns losses and streaks into a tilt level, which the
 * front end stores; full tilt overrides the mood in later turns.
 */
#include "AIPlayer.h"

#include "CRandGen.h"
#include "Debug.h"
#include "PokerEngine.h"

#include <algorithm>

namespace {

// The style picks the weights within a row of kBehaviour, so it must be 0 to 2; the archetype is
// only passed on in OpponentInfo.
struct Personality {
    int32_t style;
    int32_t archetype;
};

constexpr std::array<Personality, kOpponentCount> kPersonalities = {
    {{1, 3}, {2, 1}, {1, 4}, {0, 5}, {2, 2}, {0, 0}}};

// The first opponent's resources; the others' follow in order.
constexpr uint32_t kFirstAnimationId = 0x030001E5;
// By the bits in ResourceKinds.h, both names are strings in the bank of the current language.
constexpr uint32_t kFirstPanelNameId = 0x21FF01C1;
constexpr uint32_t kFirstCaptionNameId = 0x21FF01BB;

// Strengths, in percent.
constexpr int32_t kAssumedPreflopStrength = 25;
constexpr int32_t kAssumedLaterStrength = 45;
constexpr int32_t kPlayableStrength = 40;
constexpr int32_t kStrongStrength = 75;
constexpr int32_t kPremiumStrength = 90;

// A call needs this strength, and up to as much again by the share of the bankroll that it takes.
constexpr int32_t kCallingStrength = 30;
/// A stack of fewer big bets is not worth protecting.
constexpr int32_t kProtectedStackBets = 7;
/// Pot odds below this many 1024ths are too good to fold to.
constexpr int32_t kCheapCallOdds = 19;

// A stack of at most this many big blinds and pots is short, and now and then goes for the maximum.
constexpr int32_t kShortStackBlinds = 10;
constexpr int32_t kShortStackPots = 4;
constexpr int32_t kShoveChance = 10;
constexpr int32_t kFewestBlindsBet = 2;
constexpr int32_t kMostBlindsBet = 4;

// Streaks in hands, and pots in percent of the bankroll at the start of the hand.
constexpr int32_t kCalmingStreak = 4;
constexpr int32_t kCalmingPot = 65;
constexpr int32_t kTiltingStreak = 5;
constexpr int32_t kTiltingPot = 60;

// Guards the lookups in kPersonalities. The two named entrants must not get here at all; other
// numbers outside the range just give false.
bool isOpponent(int32_t number) {
    debugAssert(number != kPlayerEntrant && number != kGuestEntrant);
    return number >= 0 && number < kOpponentCount;
}

bool contains(ActionList actions, ActionCode action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

} // namespace

// clang-format off
const AIPlayer::BehaviourTable AIPlayer::kBehaviour = {{
    // {call, check, fold} in each of the three styles
    {{{20,  0,  0}, {20,  0,  0}, {10,  0,  0}}}, // Ahead
    {{{60, 40, 30}, {65, 20, 10}, {75, 20, 10}}}, // Behind
    {{{90, 60, 10}, {90, 40, 10}, {90, 40, 10}}}, // OnTilt
}};

// Rows are indexed by Setback and columns by difficulty, so a new setback needs its row at the
// matching place.
const AIPlayer::TiltTable AIPlayer::kTiltSteps = {{
    // At each of the three difficulties
    { 25, 15, 10}, // LostHand
    { 28, 18, 12}, // StrongHandUnpaid
    { 35, 25, 18}, // LostLargePot
    { 60, 40, 30}, // LosingStreak
    { 80, 50, 40}, // LostWithMonster
    {100, 70, 60}, // Rivered
}};
// clang-format on

AIPlayer::AIPlayer(PokerEngine& engine) : m_engine(engine) {
    resetBehaviour();
    resetOpponentModel();
}

// A number that is no opponent is stored all the same, but leaves the previous style in force.
void AIPlayer::setOpponent(int32_t opponent) {
    if (isOpponent(opponent))
        m_style = kPersonalities[opponent].style;
    m_opponent = opponent;
}

OpponentInfo AIPlayer::getOpponentInfo(int32_t opponent) {
    if (!isOpponent(opponent))
        return {};
    return {.archetype = kPersonalities[opponent].archetype,
            .variant = 0,
            .animationId = kFirstAnimationId + opponent,
            .panelNameId = kFirstPanelNameId + opponent,
            .captionNameId = kFirstCaptionNameId + opponent};
}

void AIPlayer::setDifficulty(int32_t difficulty) {
    debugAssert(difficulty >= 0 && difficulty < kDifficultyCount);
    m_difficulty = difficulty;
}

// Decisions read this copy, not the constant table.
void AIPlayer::resetBehaviour() {
    m_behaviour = kBehaviour;
}

void AIPlayer::resetOpponentModel() {
    m_assumedPreflop = kAssumedPreflopStrength;
    m_assumedLater = kAssumedLaterStrength;
}

// Moves each guess halfway to the human's actual strength: a guess of 25 and a strength of 61 give
// 43. An older hand thus loses half its weight with each update.
void AIPlayer::updateOpponentModel() {
    const PokerPlayer& human = m_engine.dealer.getHuman();
    m_assumedPreflop = (m_assumedPreflop + human.getPreflopStrength()) >> 1;
    m_assumedLater = (m_assumedLater + human.getEffectiveStrength()) >> 1;
}

// Choosing an action

ActionCode AIPlayer::chooseAction(bool afterFlop, ActionList allowed) {
    const int32_t strength = m_engine.dealer.getComputer().getStrength(afterFlop);
    const int32_t assumed = getAssumedStrength(afterFlop);
    if (strength == PokerPlayer::kUnknownStrength)
        return ActionCode::None;
    debugPrint("AI has hand strength %d + and assumes opponent has %d", strength, assumed);

    // A tie counts as behind. Full tilt overrides either mood.
    Mood mood = strength > assumed ? Mood::Ahead : Mood::Behind;
    if (isOnTilt())
        mood = Mood::OnTilt;
    ActionCode choice = drawAction(m_behaviour[toInt(mood)][m_style], allowed);

    // The draw knows nothing of the price, so a call is checked here; a raise is not.
    if (choice == ActionCode::Call && isCallTooDear(strength))
        choice = ActionCode::Fold;
    if (choice != ActionCode::Fold)
        return choice;
    // A check costs nothing, so it replaces any fold.
    if (contains(allowed, ActionCode::Check))
        return ActionCode::Check;
    // A last chance for a drawn fold and for a call refused above: very good pot odds still make
    // it a call.
    return isCallCheap(strength) ? ActionCode::Call : ActionCode::Fold;
}

// Splits one draw into a fold part, a passive part and a rest for betting or raising. With {60,
// 40, 30} against a bet, a draw below 30 folds, 30 to 89 calls and 90 or more raises; when it may
// bet, 30 to 69 checks and 70 or more bets.
ActionCode AIPlayer::drawAction(const Weights& weights, ActionList allowed) {
    const bool canCheck = contains(allowed, ActionCode::Check);
    const bool canBet = contains(allowed, ActionCode::Bet);
    const bool canRaise = contains(allowed, ActionCode::Raise);
    // Declining the big blind's option to raise weighs as a call does, although it is a check.
    const int32_t passiveWeight = canBet ? weights.check : weights.call;

    const int32_t draw = m_engine.random.nextInt(100);
    if (draw < weights.fold)
        return ActionCode::Fold;
    // When it can neither bet nor raise, the rest of the range goes to the passive action too.
    if (draw < weights.fold + passiveWeight || (!canBet && !canRaise))
        return canCheck ? ActionCode::Check : ActionCode::Call;
    return canBet ? ActionCode::Bet : ActionCode::Raise;
}

// On tilt it protects its stack only on the river.
bool AIPlayer::isCallTooDear(int32_t strength) const {
    const PokerPlayer& seat = m_engine.dealer.getComputer();
    const int32_t toCall = seat.getAmountToCall();
    // This also keeps an empty bankroll from the division below, as long as the big bet is above
    // 0.
    if (toCall <= 0 || seat.getBankroll() < kProtectedStackBets * m_engine.structure.getBigBet())
        return false;
    if (isOnTilt() && m_engine.betting.getBettingRound() != BettingRound::River)
        return false;
    const int32_t percentOfStack = toCall * 100 / seat.getBankroll();
    // A call for half the stack needs a strength of 30 + 50 * 30 / 100 = 45, one for all of it 60.
    return strength < kCallingStrength + percentOfStack * kCallingStrength / 100;
}

bool AIPlayer::isCallCheap(int32_t strength) const {
    const int32_t toCall = m_engine.dealer.getComputer().getAmountToCall();
    const int32_t potAfterCall = m_engine.table.getPotWithBets() + toCall;
    // The fraction is multiplied out, so no division rounds it. With 1000 in the pot and a
    // certainty of 1024, 18 to call is cheap (18432 < 19342) and 19 is not (19456 > 19361).
    return strength > kPlayableStrength && toCall * HandEvaluator::kCertainty < kCheapCallOdds * potAfterCall;
}

ActionCode AIPlayer::chooseActionLogged(ActionList allowed) {
    const ActionCode choice =
        chooseAction(m_engine.betting.getBettingRound() != BettingRound::PreFlop, allowed);
    debugPrint("AI selected %s", PokerUtil::getActionName(choice));
    return choice;
}

// Choosing an amount

// It sizes its bets by its hole cards alone, in every round.
int32_t AIPlayer::chooseAmount(int32_t minimum, int32_t maximum) {
    const int32_t strength = m_engine.dealer.getComputer().getPreflopStrength();
    const int32_t pot = m_engine.table.getPotWithBets();
    // The drawn amount is lifted to at least a quarter of the pot, to half of it above strength
    // 75, and to all of it above 90.
    int32_t least = pot / 4;
    if (strength > kPremiumStrength)
        least = pot;
    else if (strength > kStrongStrength)
        least = pot / 2;

    int32_t amount = std::max(drawAmount(maximum), least);
    // Rounded down before the limits apply, so that a maximum which is no multiple of the step can
    // still be bet in full.
    amount -= amount % m_engine.betting.getAmountStep();
    return std::max(minimum, std::min(maximum, amount));
}

int32_t AIPlayer::drawAmount(int32_t maximum) {
    const int32_t bankroll = m_engine.dealer.getComputer().getBankroll();
    const int32_t bigBlind = m_engine.structure.getBigBlind();
    // Both limits must hold: with a big blind of 20 and 60 in the pot, the stack may be at most
    // 200 and at most 240.
    const bool isShort = bankroll <= kShortStackBlinds * bigBlind &&
                         bankroll <= kShortStackPots * m_engine.table.getPotWithBets();
    if (isShort && m_engine.random.nextInt(100) < kShoveChance)
        return maximum;
    return bigBlind * m_engine.random.nextRange(kFewestBlindsBet, kMostBlindsBet);
}

int32_t AIPlayer::chooseBetAmount() {
    const int32_t amount = chooseAmount(m_engine.betting.getBetUnit(), m_engine.betting.getMaxBet());
    // When the limits cross, chooseAmount lets the minimum win, so a bet unit above the bankroll
    // has to be cut down here.
    return std::min(amount, m_engine.dealer.getComputer().getBankroll());
}

int32_t AIPlayer::chooseRaiseAmount() {
    return chooseAmount(m_engine.betting.getMinRaise(), m_engine.betting.getMaxRaise());
}

// Acting

void AIPlayer::act(ActionList allowed) {
    PokerPlayer& seat = m_engine.dealer.getComputer();
    PlayerAction& pending = m_engine.pendingAction;
    const ActionCode choice = chooseActionLogged(allowed);
    // Set before the seat acts, because announce reads the action and the amount from here.
    pending.setAction(choice);
    switch (choice) {
    case ActionCode::Fold:
        seat.fold();
        announce(BetStatus::ComputerFolded, OpponentEvent::OpponentFolds);
        break;
    case ActionCode::Check:
        seat.check();
        announce(BetStatus::ComputerChecked, OpponentEvent::OpponentChecks);
        break;
    case ActionCode::Call:
        seat.call();
        announce(BetStatus::ComputerCalled, OpponentEvent::OpponentCallsOrBets);
        break;
    case ActionCode::Bet:
        pending.setAmount(chooseBetAmount());
        seat.bet();
        announce(BetStatus::ComputerBet, OpponentEvent::OpponentCallsOrBets);
        break;
    case ActionCode::Raise:
        pending.setAmount(chooseRaiseAmount());
        seat.raise();
        announce(BetStatus::ComputerRaised, OpponentEvent::OpponentRaises);
        break;
    // ActionCode::None arrives here when the seat's strength is unknown.
    default:
        debugFail();
    }
    // Has to wait until announce has read the action and the amount.
    pending.reset();
}

/// Has the game show the pending action.
void AIPlayer::announce(BetStatus status, OpponentEvent event) {
    PokerFrontEnd& frontEnd = m_engine.frontEnd;
    const ActionCode action = m_engine.pendingAction.getAction();
    m_engine.betting.setRoundFinished(status);
    frontEnd.postOpponentEvent(event);
    // For a fold, check or call, act sets no amount itself; a negative one is shown as 0.
    frontEnd.showOpponentAction(action, std::max(0, m_engine.pendingAction.getAmount()));
    if (action == ActionCode::Fold)
        frontEnd.collectOpponentWager();
    else if (action != ActionCode::Check)
        frontEnd.placeOpponentWager(action == ActionCode::Call);
}

// Tilt

void AIPlayer::resetTilt() {
    // Only the streaks are cleared; the tilt level in the front end stays.
    m_humanWinStreak = 0;
    m_computerWinStreak = 0;
}

bool AIPlayer::isOnTilt() const {
    // Only the full level counts; a partial one does not change how it plays.
    return m_engine.frontEnd.getTilt() == kFullTilt;
}

void AIPlayer::updateTilt(bool humanWon, int32_t amount) {
    // Comes first, because the judgements below read the streaks with this hand included.
    countStreaks(humanWon);
    // This applies although the human folded, and such a win then cannot calm the computer.
    if (wasStrongHandUnpaid())
        raiseTilt(Setback::StrongHandUnpaid);
    else if (humanWon)
        raiseTilt(judgeLoss(amount));
    else if (isOnTilt() && (m_computerWinStreak >= kCalmingStreak || amount >= getShareOfStack(kCalmingPot)))
        m_engine.frontEnd.resetTilt();
}

void AIPlayer::countStreaks(bool humanWon) {
    if (humanWon) {
        m_computerWinStreak = 0;
        // At full tilt the human's streak stands still, so these hands do not add to a later
        // LosingStreak.
        if (!isOnTilt())
            ++m_humanWinStreak;
    } else {
        m_humanWinStreak = 0;
        ++m_computerWinStreak;
    }
}

// Measured by the bankroll at the start of the hand: 60 percent of 1500 is 900.
int32_t AIPlayer::getShareOfStack(int32_t percent) const {
    return m_engine.frontEnd.getOpponentBankrollAtHandStart() * percent / 100;
}

bool AIPlayer::wasStrongHandUnpaid() const {
    const PokerPlayer& seat = m_engine.dealer.getComputer();
    return !seat.isFolded() && seat.getOpponent().isFolded() && m_engine.table.getNumCards() > 0 &&
           seat.getEffectiveStrength() > kStrongStrength;
}

/// Whether a hand that led on the turn is still strong, and yet behind, on the river.
bool AIPlayer::wasRivered() {
    Dealer& dealer = m_engine.dealer;
    if (dealer.getHandStatus() == HandStatus::Folded || m_engine.table.getNumCards() != kBoardCardCount)
        return false;
    const PokerPlayer& seat = dealer.getComputer();
    const PokerPlayer& human = dealer.getHuman();

    // The strengths are worked out again for the given number of board cards, so those of the turn
    // must be read before the second call. That call comes last and leaves the strengths for the
    // full board behind.
    dealer.computeOdds(false, kTurnCardCount);
    const bool ledOnTurn = seat.getEffectiveStrength() > human.getEffectiveStrength();
    dealer.computeOdds(false, kBoardCardCount);
    return ledOnTurn && seat.getEffectiveStrength() > kStrongStrength &&
           seat.getEffectiveStrength() < human.getEffectiveStrength();
}

/// The worst thing about a lost hand. A losing streak that has stung once starts again from nothing.
AIPlayer::Setback AIPlayer::judgeLoss(int32_t amount) {
    const PokerPlayer& seat = m_engine.dealer.getComputer();
    // The tests run from the worst setback to the mildest, and the first match decides.
    if (wasRivered())
        return Setback::Rivered;
    if (!seat.isFolded() && getHandClass(seat.evaluateHand()) >= HandClass::FullHouse)
        return Setback::LostWithMonster;
    // If a worse setback returns first, the streak is kept and can still sting after the next
    // loss.
    if (m_humanWinStreak >= kTiltingStreak) {
        m_humanWinStreak = 0;
        return Setback::LosingStreak;
    }
    // A hand it folded does not count as a large pot, whatever the amount.
    if (!seat.isFolded() && amount >= getShareOfStack(kTiltingPot))
        return Setback::LostLargePot;
    return Setback::LostHand;
}

void AIPlayer::raiseTilt(Setback setback) {
    // LostLargePot at difficulty 1 adds 25, Rivered at difficulty 0 adds 100.
    m_engine.frontEnd.setTilt(m_engine.frontEnd.getTilt() + kTiltSteps[toInt(setback)][m_difficulty]);
}
