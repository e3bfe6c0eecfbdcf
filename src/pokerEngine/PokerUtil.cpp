/*
 * Decides which actions are legal and turns codes and cards into text. The rule starts from the
 * other seat's last action and then looks at the button, the round, the amount to call and the big
 * blind's option; its answer is one of the constant lists below. An empty list means that the
 * betting round is over. Asking can change the betting state, so the answer should be kept, not
 * asked for again. The text and card checks are static and need no engine.
 */
#include "PokerUtil.h"

#include "BettingState.h"
#include "Dealer.h"
#include "Debug.h"
#include "GameStructure.h"
#include "PokerText.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kRaiseCallFold = {ActionCode::Raise, ActionCode::Call, ActionCode::Fold};
constexpr std::array kRaiseCheckFold = {ActionCode::Raise, ActionCode::Check, ActionCode::Fold};
constexpr std::array kBetCheckFold = {ActionCode::Bet, ActionCode::Check, ActionCode::Fold};
constexpr std::array kCallFold = {ActionCode::Call, ActionCode::Fold};
constexpr std::array kCheckFold = {ActionCode::Check, ActionCode::Fold};
// An empty view, which callers take as the end of the round.
constexpr ActionList kRoundOver;

constexpr std::array kAllInOrAmount = {ActionCode::AllIn, ActionCode::ChooseAmount, ActionCode::Fold};
constexpr std::array kPotOrAmount = {ActionCode::Pot, ActionCode::ChooseAmount, ActionCode::Fold};
constexpr std::array kAmountOnly = {ActionCode::ChooseAmount, ActionCode::Fold};

// Built at compile time, each text with its own terminator, so getCardText() can hand out plain C
// strings without allocating.
constexpr auto kCardTexts = [] {
    std::array<std::array<char, 3>, Card::kCount> texts{};
    for (CardIndex card = 0; card < Card::kCount; ++card)
        texts[card] = {Card::getRankChar(Card::getRank(card)), Card::getSuitChar(Card::getSuit(card)), '\0'};
    return texts;
}();

} // namespace

ActionList PokerUtil::getAllowedActions() {
    const BettingRound round = m_betting.getBettingRound();
    debugAssert(round != BettingRound::None);
    // Evaluated once and kept for both the log and the result, since a second evaluation would
    // find the big blind's option used up.
    const ActionList allowed = applyBettingRule(round);

    const char* name = m_dealer.getActingPlayer().getName();
    debugPrint("action to %s is %s $%s", name, getActionName(m_betting.getOpponentLastAction()),
               getMaxRaisesText(m_betting.getOpponentLastAmount()).c_str());
    debugPrint("%s allowed %s actions:", name, getRoundName(round).c_str());
    for (const ActionCode action : allowed)
        debugPrint("%s", getActionName(action));
    return allowed;
}

ActionList PokerUtil::applyBettingRule(BettingRound round) {
    switch (m_betting.getOpponentLastAction()) {
    case ActionCode::None:
        // The other seat has not acted in this round, so there is no bet to answer.
        return kBetCheckFold;
    case ActionCode::SmallBlind:
    case ActionCode::BigBlind:
    case ActionCode::Bet:
    case ActionCode::Raise:
        return answerBet();
    case ActionCode::Check:
        // After the flop the button acts last, so a check by the other seat still leaves it a
        // turn. Before the flop a check comes from the big blind using its option, and that ends
        // the round.
        if (m_dealer.getActingPlayer().hasButton() && round != BettingRound::PreFlop)
            return kBetCheckFold;
        return kRoundOver;
    case ActionCode::Call:
        return answerCall();
    default:
        return kRoundOver;
    }
}

ActionList PokerUtil::answerBet() const {
    const int32_t toCall = m_dealer.getActingPlayer().getAmountToCall();
    if (m_betting.canRaise(toCall))
        return kRaiseCallFold;
    // The amount can be zero or negative when a blind was paid short: a small blind of 5 against a
    // big blind cut to 3 gives -2, so there is nothing to call and a check is offered.
    return toCall > 0 ? kCallFold : kCheckFold;
}

// A call ends the round, except that the big blind may still raise when the button has only called
// it. That needs the option unused and chips left on both sides.
ActionList PokerUtil::answerCall() {
    const PokerPlayer& actor = m_dealer.getActingPlayer();
    if (actor.hasButton() || !m_betting.hasBigBlindRaiseOption() || actor.isAllIn() ||
        actor.getOpponent().isAllIn())
        return kRoundOver;
    debugPrint("bblind has option to raise after call");
    m_betting.setBigBlindRaiseOption(false);
    return kRaiseCheckFold;
}

int32_t PokerUtil::getCallAmount() const {
    const PokerPlayer& actor = m_dealer.getActingPlayer();
    // Facing 50 more with a bankroll of 30 gives 30, an all-in call.
    return std::min(actor.getAmountToCall(), actor.getBankroll());
}

ActionList PokerUtil::getAmountChoices() const {
    // Tested first, so a pot-limit game offers the pot even where the largest bet would take the
    // whole bankroll.
    if (m_structure.getGameType() == GameType::PotLimit)
        return kPotOrAmount;
    if (m_dealer.getActingPlayer().isMaxBetAllIn())
        return kAllInOrAmount;
    return kAmountOnly;
}

const char* PokerUtil::getActionName(ActionCode action) {
    constexpr std::array kNames = {"SBLIND", "BBLIND", "FOLD", "CHECK", "CALL",
                                   "BET",    "RAISE",  "POT",  "NONE",  "CHOOSE AMT"};
    if (action < ActionCode::SmallBlind || action > ActionCode::ChooseAmount)
        return "NONE";
    // The names follow the order of the codes from SmallBlind on: Fold is 92, and 92 - 90 gives
    // index 2.
    return kNames[toInt(action) - toInt(ActionCode::SmallBlind)];
}

std::string PokerUtil::getRoundName(BettingRound round) {
    switch (round) {
    case BettingRound::None:
        return "br_none";
    case BettingRound::PreFlop:
        return "br_preflop";
    case BettingRound::Flop:
        return "br_flop";
    case BettingRound::Turn:
        return "br_turn";
    case BettingRound::River:
        return "br_river";
    }
    // Reached only by a value that is not an enumerator, which is printed as a number.
    return formatText("br_invalid(%d) ", toInt(round));
}

std::string PokerUtil::getMaxRaisesText(int32_t value) {
    switch (value) {
    case kAmountAllIn:
        return "<all-in>";
    case kAmountNoLimit:
        return "<no limit>";
    case kAmountInvalid:
        return "<invalid value>";
    case kAmountNone:
        return "<no value>";
    default:
        return formatText("%d", value);
    }
}

const char* PokerUtil::getCardText(CardIndex card) {
    return Card::isValid(card) ? kCardTexts[card].data() : nullptr;
}

// Tries each card in turn and needs an exact match, including upper and lower case.
CardIndex PokerUtil::findCard(std::string_view text) {
    for (CardIndex card = 0; card < Card::kCount; ++card) {
        if (text == getCardText(card))
            return card;
    }
    return Card::kNone;
}

void PokerUtil::appendCardList(CardSpan cards, std::string& text) {
    // Empty until a card has been written, so skipped cards leave no stray blank at the start or
    // between texts.
    const char* separator = "";
    for (const CardIndex card : cards) {
        if (!Card::isValid(card))
            continue;
        text.append(separator).append(getCardText(card));
        separator = " ";
    }
}

// The asserts do the checking and the result is true whenever it returns. The size must be below
// the capacity because the new card still has to fit.
bool PokerUtil::isValidNewCard(CardIndex card, CardSpan present, size_t capacity) {
    debugAssert(Card::isValid(card));
    debugAssert(present.size() < capacity);
    debugAssert(std::find(present.begin(), present.end(), card) == present.end());
    return true;
}

// Goes on after a bad card so that the log shows them all. Each card is compared only with those
// after it, so a pair is logged once, but a card present three times is logged three times.
bool PokerUtil::validateCards(CardSpan cards, size_t capacity) {
    debugAssert(cards.size() <= capacity);
    bool valid = true;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!Card::isValid(cards[i])) {
            debugPrint("card out of range %d", cards[i]);
            valid = false;
        }
        for (const CardIndex later : cards.subspan(i + 1)) {
            if (later == cards[i]) {
                debugPrint("duplicate card %d", later);
                valid = false;
            }
        }
    }
    return valid;
}
