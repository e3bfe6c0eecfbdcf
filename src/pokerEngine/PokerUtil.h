#pragma once

#include "Card.h"
#include "PokerCodes.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

class BettingState;
class Dealer;
class GameStructure;

/// One of the engine's constant lists of actions; it stays valid for good.
using ActionList = std::span<const ActionCode>;

/// The rule that says which actions are legal, and the printed names of codes and cards.
class PokerUtil {
public:
    PokerUtil(const Dealer& dealer, BettingState& betting, const GameStructure& structure)
        : m_dealer(dealer), m_betting(betting), m_structure(structure) {}

    /// What the player to act may do, the boldest first; empty when the betting round is over.
    /// Ask once a turn: offering the big blind its option uses the option up.
    ActionList getAllowedActions();
    /// What the player to act must add to match the other seat, as far as its bankroll goes.
    int32_t getCallAmount() const;
    /// The ways in which the player to act can choose an amount.
    ActionList getAmountChoices() const;

    static const char* getActionName(ActionCode action);
    static std::string getRoundName(BettingRound round);
    /// An amount or a number of raises, or the name of what stands in for one.
    static std::string getMaxRaisesText(int32_t value);

    /// Such as "Td"; null for an invalid card.
    static const char* getCardText(CardIndex card);
    /// Card::kNone when no card has that text.
    static CardIndex findCard(std::string_view text);
    /// Appends the texts of the valid cards, with one blank between them.
    static void appendCardList(CardSpan cards, std::string& text);
    /// Stops the program unless the card is valid, is not yet present and has room.
    static bool isValidNewCard(CardIndex card, CardSpan present, size_t capacity);
    /// Logs every invalid or repeated card. More cards than `capacity` stop the program.
    static bool validateCards(CardSpan cards, size_t capacity);

private:
    ActionList applyBettingRule(BettingRound round);
    ActionList answerBet() const;
    ActionList answerCall();

    const Dealer& m_dealer;
    BettingState& m_betting;
    const GameStructure& m_structure;
};
