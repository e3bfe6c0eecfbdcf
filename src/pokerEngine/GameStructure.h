#pragma once

#include "CareerRecord.h"
#include "PokerCodes.h"

#include <cstdint>
#include <string>
#include <string_view>

class AIPlayer;
class CRandGen;
class Dealer;
class PokerFrontEnd;

struct BlindLevel {
    int32_t smallBlind = kAmountInvalid;
    int32_t bigBlind = kAmountInvalid;
    int32_t buyIn = kAmountInvalid;
};

/// Says what is being played, and keeps the player's career.
class GameStructure {
public:
    GameStructure(const Dealer& dealer, AIPlayer& aiPlayer, CRandGen& random, PokerFrontEnd& frontEnd);

    // The match

    /// Sets the stakes. In a career it also records the choice and picks the opponent; an opponent that is
    /// remembered is not drawn for the next table match.
    void setupGame(GameType type, int32_t level, bool rememberOpponent);
    static BlindLevel getBlindLevel(GameType type, int32_t level);

    GameType getGameType() const { return m_gameType; }
    const char* getGameName() const;
    int32_t getSmallBlind() const { return m_stakes.smallBlind; }
    int32_t getBigBlind() const { return m_stakes.bigBlind; }
    int32_t getBuyIn() const { return m_stakes.buyIn; }
    int32_t getSmallBet() const { return m_smallBet; }
    int32_t getBigBet() const { return m_bigBet; }
    /// In one betting round; or kAmountNoLimit.
    int32_t getMaxRaises() const { return m_maxRaises; }

    /// Who holds the button as the match starts. It moves before the first hand.
    bool hasComputerButtonFirst() const { return m_computerButtonFirst; }
    void setComputerButtonFirst(bool first) { m_computerButtonFirst = first; }

    std::string toString() const;
    void logSummary() const;

    // The career

    bool isCareerActive() const { return m_careerActive; }
    void setCareerActive(bool active) { m_careerActive = active; }
    /// Whether the match belongs to the final tournament, which is played for chips and not for money.
    bool isCareerFinal() const { return m_careerActive && m_career.level >= kFinalLevel; }

    CareerRecord& getCareer() { return m_career; }
    const CareerRecord& getCareer() const { return m_career; }
    /// Writes the record to the saved game; false when that fails.
    bool saveCareer();

    /// Empty when no name has been set.
    std::u16string_view getPlayerName() const { return m_career.getPlayerName(); }
    /// An empty name stands for the default one.
    void setPlayerName(std::u16string_view name = {});

    /// Whether the level has been reached and the bankroll covers its buy-in.
    bool isLevelUnlocked(int32_t level) const;
    void addToBankroll(int32_t amount);

    /// Whether the last career match left too little to play on, so that the bankroll was replaced.
    bool isBust() const { return m_bust; }
    void clearBust() { m_bust = false; }

    // These count only in a career.
    void recordHandWon(bool atShowdown);
    void recordHandLost();
    void recordHandFolded();
    void recordShowdown();
    /// Earns a chip at the table, unless it is held already: it is announced during play, or after the
    /// match when this hand ends it. True when the chip is new.
    bool earnChipAtTable(SignatureChip chip);

    /// Books the match that the dealer has ended. A single match changes nothing.
    void endMatch();

    /// Draws the tournament, with the results of all the matches that the player has no part in.
    void shuffleFinalBracket();
    /// What the tournament pays to a player whose last match was in this round.
    static int32_t getFinalPrize(FinalProgress round, bool won);
    /// Forfeits the tournament in progress with its buy-in, draws a new one and saves. True when that
    /// left too little to play on, so that the bankroll was replaced.
    bool giveUpFinal();

    // The tutorial

    /// The page that waits to be shown.
    TutorialPage getTutorialPage() const { return m_tutorialPage; }
    /// Asks for a page, unless it has been seen. None dismisses the pending page for good, and saves.
    void setTutorialPage(TutorialPage page);

private:
    void setupCareerMatch(GameType type, int32_t level, bool rememberOpponent);
    int32_t drawTableOpponent(int32_t level);

    bool markChipEarned(SignatureChip chip);
    void earnChip(SignatureChip chip);
    void bookTableMatch(bool won);
    void bookFinalMatch(bool won);
    void bookFinalWon();
    void countMatch(bool won);
    bool applyBustRule();

    const Dealer& m_dealer;
    AIPlayer& m_aiPlayer;
    CRandGen& m_random;
    PokerFrontEnd& m_frontEnd;

    GameType m_gameType = GameType::Unknown;
    BlindLevel m_stakes;
    int32_t m_smallBet = kAmountInvalid;
    int32_t m_bigBet = kAmountInvalid;
    int32_t m_maxRaises = kAmountInvalid;
    bool m_computerButtonFirst = false;

    CareerRecord m_career;
    bool m_careerActive = false;
    bool m_bust = false;
    TutorialPage m_tutorialPage = TutorialPage::None;
};
