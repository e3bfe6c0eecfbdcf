#pragma once

#include "CRandGen.h"
#include "PokerEngine.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Reads cards such as "As Kd 2c".
std::vector<CardIndex> parseCards(std::string_view text);

/// An action for whichever seat is to act.
struct Move {
    ActionCode action;
    int32_t amount = 0;
};

inline constexpr Move kFold{ActionCode::Fold};
inline constexpr Move kCheck{ActionCode::Check};
inline constexpr Move kCall{ActionCode::Call};

constexpr Move bet(int32_t amount) {
    return {ActionCode::Bet, amount};
}

constexpr Move raiseTo(int32_t amount) {
    return {ActionCode::Raise, amount};
}

/// A game with no screen: it moves the dealer on at once wherever the real one would show something, and
/// keeps what the engine tells it.
class HeadlessGame : public PokerFrontEnd {
public:
    explicit HeadlessGame(uint32_t seed = 1) { random.seed(seed); }

    /// Seats both players for the match that has been set up. The human has the button in the first hand.
    void seatPlayers();
    void startMatch(GameType type, int32_t level = 0);
    /// Moves chips from one seat to the other until that one has this many.
    void leaveStack(PokerPlayer& seat, int32_t chips);

    /// Starts a hand and plays up to the first turn. Cards that are given replace the shuffled ones.
    void deal(std::string_view humanCards = {}, std::string_view computerCards = {},
              std::string_view board = {});
    /// Makes the moves in turn, for either seat.
    void play(std::initializer_list<Move> moves);
    /// Lets the computer decide for itself.
    void playComputer();
    /// Plays on until a seat is to act or the hand is settled.
    void advance();
    bool isHandOver() const;

    /// Plays a match that one all-in decides, and books it.
    void playMatch(bool humanWins);

    void setAvailableActions(std::span<const ActionCode> actions) override;
    void setMenuShown(bool isShown) override { menuShown = isShown; }
    void pickChipVariants() override { ++bettingRounds; }
    void setOdds(int32_t percent) override { odds = percent; }
    void setHumanWinChance(int32_t percent) override { humanWinChance = percent; }
    void setOpponentWinChance(int32_t percent) override { opponentWinChance = percent; }
    int32_t getTilt() const override { return tilt; }
    void setTilt(int32_t value) override;
    void resetTilt() override { tilt = 0; }
    void showOpponentAction(ActionCode action, int32_t amount) override;
    void placeOpponentWager(bool isCall) override { shown.emplace_back(isCall ? "chips call" : "chips bet"); }
    void collectOpponentWager() override { shown.emplace_back("chips collected"); }
    void revealOpponentCards() override { shown.emplace_back("cards"); }
    void startShowdownPause(int32_t durationMs) override { showdownPause = durationMs; }
    void setNetPotWon(int32_t amount) override { netPotWon = amount; }
    void queueSignatureChip(SignatureChip chip) override { queuedChips.push_back(chip); }
    void endMatch(PlayerType winner) override { matchWinner = winner; }
    void beginOpponentHand(int32_t bankroll) override;
    int32_t getOpponentBankrollAtHandStart() const override { return m_opponentBankroll; }
    void postOpponentEvent(OpponentEvent event) override { events.push_back(event); }
    void playHandWonSound() override { ++handWonSounds; }
    std::u16string getDefaultPlayerName() override { return u"The Newcomer"; }
    bool saveCareer(const CareerRecord& record) override;
    void saveCareerGameType(GameType type) override { saved.gameType = type; }

    CRandGen random;
    PokerEngine engine{random, *this};
    Dealer& dealer = engine.dealer;
    GameStructure& structure = engine.structure;
    CareerRecord& career = structure.getCareer();

    // Of the current hand.
    std::vector<OpponentEvent> events;
    std::vector<std::string> shown; ///< What the opponent was seen to do.
    int bettingRounds = 0;

    std::vector<ActionCode> menu;
    bool menuShown = false;
    int32_t odds = 0;
    int32_t humanWinChance = 0;
    int32_t opponentWinChance = 0;
    int32_t tilt = 0;
    int32_t showdownPause = 0;
    int32_t netPotWon = 0;
    int handWonSounds = 0;
    std::vector<SignatureChip> queuedChips;
    PlayerType matchWinner = PlayerType::None;
    CareerRecord saved;
    bool savingWorks = true;

private:
    DealerState getStateAfterShowing() const;

    int32_t m_opponentBankroll = 0;
};
