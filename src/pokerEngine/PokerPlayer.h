#pragma once

#include "CardList.h"
#include "HandValue.h"
#include "OpponentEvent.h"
#include "PokerCodes.h"

#include <cstdint>
#include <string>
#include <string_view>

struct PokerEngine;

/// One seat: its chips, its cards and the actions that it can take.
///
/// Chips go from the bankroll to the bet, and from the bet to the pot. What a seat lacks for a call is its
/// shortfall, and the other seat gets that much back however the hand ends.
class PokerPlayer {
public:
    static constexpr size_t kMaxNameLength = 31;
    /// Stands for a percentage that has not been computed.
    static constexpr int32_t kUnknownStrength = -1;

    explicit PokerPlayer(PokerEngine& engine) : m_engine(&engine) {}

    void init(std::string_view name, PlayerType type, int32_t bankroll);
    void newHand();
    /// Starts a betting round.
    void newBet();

    const char* getName() const { return m_name.c_str(); }
    PlayerType getType() const { return m_type; }
    bool isHuman() const { return m_type == PlayerType::Human; }
    bool isAI() const { return m_type == PlayerType::Computer; }
    PokerPlayer& getOpponent() const;

    bool hasButton() const { return m_hasButton; }
    void setButton(bool hasButton) { m_hasButton = hasButton; }
    bool isFolded() const { return m_folded; }
    bool isAllIn() const { return m_allIn; }
    bool isBusted() const { return m_bankroll <= 0; }

    // Cards

    void addHoleCard(CardIndex card) { m_holeCards.add(card); }
    int getHoleCardCount() const { return m_holeCards.size(); }
    CardSpan getHoleCards() const { return m_holeCards; }
    /// The hole cards, then the first `boardCount` community cards.
    CardList<kMaxHandCards> getCardsWithBoard(int boardCount) const;
    /// With all the community cards dealt so far.
    HandValue evaluateHand() const;

    // The percentages of Dealer::computeOdds()

    int32_t getPreflopStrength() const { return m_preflopStrength; }
    void setPreflopStrength(int32_t percent) { m_preflopStrength = percent; }
    int32_t getEffectiveStrength() const { return m_effectiveStrength; }
    void setEffectiveStrength(int32_t percent) { m_effectiveStrength = percent; }
    int32_t getStrength(bool afterFlop) const { return afterFlop ? m_effectiveStrength : m_preflopStrength; }
    int32_t getWinPercentage() const { return m_winPercentage; }
    void setWinPercentage(int32_t percent) { m_winPercentage = percent; }

    // Chips

    int32_t getBankroll() const { return m_bankroll; }
    /// What the seat has put in during this betting round.
    int32_t getAccumulatedBet() const { return m_bet; }
    /// By how much the other seat's bet exceeds this one's, whether or not the bankroll covers it.
    int32_t getAmountToCall() const { return getOpponent().m_bet - m_bet; }
    int32_t getShortfall() const { return m_shortfall; }
    void setShortfall(int32_t shortfall) { m_shortfall = shortfall; }
    /// Whether the largest bet allowed to the player to act would take this seat's whole bankroll.
    bool isMaxBetAllIn() const;

    /// Adds to the bet as much of `amount` as the bankroll covers, and gives that much.
    int32_t commitChips(int32_t amount, bool isCall);
    void pay(int32_t amount);
    void win(int32_t amount);
    void moveBetToPot();

    // Actions

    ActionCode getLastAction() const { return m_lastAction; }
    int32_t getLastActionAmount() const { return m_lastActionAmount; }
    void setLastAction(ActionCode action, int32_t amount);
    ActionList getAllowedActions() const { return m_allowedActions; }
    /// The list is not copied.
    void setAllowedActions(ActionList actions) { m_allowedActions = actions; }

    /// Each does nothing on the seat that does not owe that blind.
    void paySmallBlind();
    void payBigBlind();
    void fold();
    void check();
    void call();
    /// Bets the pending action's amount.
    void bet();
    /// Raises to the pending action's amount, or as near as the bankroll goes.
    void raise();
    /// The seat's turn. The computer decides at once; the human acts when the pending action is complete.
    void act();

    // The log

    /// The text with the seat's name, bet and bankroll.
    void logMessage(const std::string& text) const;
    /// The text with the seat's name alone.
    void logText(const std::string& text) const;
    void logHoleCards() const;
    void logReveal() const;
    void logIfAllIn() const;
    std::string toString() const;

private:
    void applyPendingAction();
    void announce(OpponentEvent humanEvent) const;
    void noteAllIn() const;
    std::string describeHoleCards() const;
    const char* getLogPrefix() const { return m_hasButton ? "D->" : "-->"; }

    PokerEngine* m_engine; ///< Never null; a pointer so that a seat can be assigned.
    std::string m_name;
    PlayerType m_type = PlayerType::None;
    int32_t m_bankroll = 0;
    int32_t m_bet = 0;
    int32_t m_shortfall = 0;
    CardList<kHoleCardCount> m_holeCards;
    bool m_hasButton = false;
    bool m_folded = false;
    bool m_allIn = false;
    ActionCode m_lastAction = ActionCode::NotActed;
    int32_t m_lastActionAmount = 0;
    ActionList m_allowedActions;
    int32_t m_preflopStrength = kUnknownStrength;
    int32_t m_effectiveStrength = kUnknownStrength;
    int32_t m_winPercentage = kUnknownStrength;
};
