/*
 * Sets the stakes of a match and books its result in the player's career record. setupGame() has
 * to come first: in a career it stores the level and game type in the record, and endMatch()
 * relies on both, and on the buy-in, to book the result. During play the recording methods update
 * counts and streaks, and new chips go either straight to the front end or to a pending list in
 * the record. When a match ends, the money is booked first, then the match is counted, and the
 * bust rule comes last. These bookings stay in memory until saveCareer() writes them.
 */
#include "GameStructure.h"

#include "AIPlayer.h"
#include "CRandGen.h"
#include "Dealer.h"
#include "Debug.h"
#include "PokerFrontEnd.h"
#include "PokerText.h"
#include "TournamentDraw.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

/// The same in every game type.
constexpr std::array<BlindLevel, kLevelCount> kBlindLevels = {{
    {20, 40, 1500},
    {40, 80, 3000},
    {50, 100, 5000},
    {100, 200, 10000},
}};

constexpr int32_t kLimitMaxRaises = 4;

constexpr int32_t kFirstPrize = 50000;
constexpr std::array<int32_t, kFinalRoundCount> kLosersPrizes = {0, 10000, 20000};

// What the signature chips take.
constexpr int32_t kSecondTable = 1;
constexpr int32_t kThirdTable = 2;
constexpr int32_t kHandStreakForChip = 5;
constexpr int32_t kMatchStreakForChip = 8;
constexpr int32_t kFinalsForChip = 15;
constexpr int32_t kBankrollForChip = 1'000'000;

/// Who may sit at one of the career's tables.
std::vector<int32_t> getTableOpponents(int32_t level) {
    if (level == kThirdTable)
        return {4, 5, 0, 1};
    if (level == kSecondTable)
        return {3, 4, 5};
    return {2, 3, 4};
}

/// A loaded career may hold any count, so that sums stop at the largest value and never wrap.
void increase(int32_t& value, int32_t amount = 1) {
    // The sum is formed in 64 bits because it could overflow 32 bits before the clamp sees it. A
    // negative amount is held at the lower limit in the same way.
    value = static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + amount, INT32_MIN, INT32_MAX));
}

} // namespace

GameStructure::GameStructure(const Dealer& dealer, AIPlayer& aiPlayer, CRandGen& random,
                             PokerFrontEnd& frontEnd)
    : m_dealer(dealer), m_aiPlayer(aiPlayer), m_random(random), m_frontEnd(frontEnd) {
    m_career.bankroll = kStartingBankroll;
    m_career.lastTableOpponent = kNoOpponent;
}

void GameStructure::setupGame(GameType type, int32_t level, bool rememberOpponent) {
    m_gameType = type;
    if (type == GameType::Unknown) {
        m_stakes = {};
        m_smallBet = m_bigBet = m_maxRaises = kAmountInvalid;
        return;
    }

    m_stakes = getBlindLevel(type, level);
    const bool isLimit = type == GameType::Limit;
    // Limit bets start from the big blind and the other types from the small one: level 1 gives
    // bets of 80 and 160 in limit, but 40 and 80 otherwise.
    m_smallBet = isLimit ? m_stakes.bigBlind : m_stakes.smallBlind;
    m_bigBet = 2 * m_smallBet;
    m_maxRaises = isLimit ? kLimitMaxRaises : kAmountNoLimit;
    if (m_careerActive)
        setupCareerMatch(type, level, rememberOpponent);
}

void GameStructure::setupCareerMatch(GameType type, int32_t level, bool rememberOpponent) {
    // Chips still pending from the match before are dropped here, so they have to be announced
    // before the next setup.
    m_career.pendingChipCount = 0;
    m_career.level = level;
    m_career.gameType = type;
    if (level == kFinalLevel) {
        // The opponent is in the seat after the first one of the current round. Nothing is drawn
        // here, and rememberOpponent has no effect.
        m_aiPlayer.setOpponent(m_career.bracket[getFirstBracketSeat(m_career.finalProgress) + 1]);
        m_frontEnd.saveCareerGameType(type);
        return;
    }
    m_aiPlayer.setOpponent(drawTableOpponent(level));
    if (rememberOpponent)
        m_career.lastTableOpponent = m_aiPlayer.getOpponent();
}

int32_t GameStructure::drawTableOpponent(int32_t level) {
    std::vector<int32_t> candidates = getTableOpponents(level);
    // Each list has at least three different entries, so one removal still leaves nextInt() a
    // choice: at the second table, a last opponent of 4 leaves 3 and 5.
    std::erase(candidates, m_career.lastTableOpponent);
    return candidates[m_random.nextInt(static_cast<int32_t>(candidates.size()))];
}

BlindLevel GameStructure::getBlindLevel(GameType type, int32_t level) {
    debugAssert(isPlayable(type));
    debugAssert(level >= 0 && level < kLevelCount);
    return kBlindLevels[level];
}

const char* GameStructure::getGameName() const {
    // In the order of GameType, whose value is the index. The isPlayable() test keeps Unknown from
    // being used as one.
    constexpr std::array<const char*, kGameTypeCount> kNames = {"Holdem Limit", "Holdem No Limit",
                                                                "Holdem Pot Limit"};
    return isPlayable(m_gameType) ? kNames[toInt(m_gameType)] : "Unknown";
}

std::string GameStructure::toString() const {
    return formatText(
        "gameName=%s gameType=%d smallBet=%d bigBet=%d smallBlind=%d bigBlind=%d buyIn=%d maxRaises=%s",
        getGameName(), toInt(m_gameType), m_smallBet, m_bigBet, getSmallBlind(), getBigBlind(), getBuyIn(),
        PokerUtil::getMaxRaisesText(m_maxRaises).c_str());
}

void GameStructure::logSummary() const {
    debugPrint("%s %d %d buy-in= %d, max raises = %s", getGameName(), m_smallBet, m_bigBet, getBuyIn(),
               PokerUtil::getMaxRaisesText(m_maxRaises).c_str());
}

bool GameStructure::saveCareer() {
    return m_frontEnd.saveCareer(m_career);
}

void GameStructure::setPlayerName(std::u16string_view name) {
    if (name.empty())
        m_career.setPlayerName(m_frontEnd.getDefaultPlayerName());
    else
        m_career.setPlayerName(name);
}

bool GameStructure::isLevelUnlocked(int32_t level) const {
    return level <= m_career.highestLevel &&
           m_career.bankroll >= getBlindLevel(m_career.gameType, level).buyIn;
}

void GameStructure::addToBankroll(int32_t amount) {
    increase(m_career.bankroll, amount);
    if (m_career.bankroll >= kBankrollForChip)
        earnChip(SignatureChip::Millionaire);
}

void GameStructure::recordHandWon(bool atShowdown) {
    if (!m_careerActive)
        return;
    increase(m_career.handsWon);
    increase(m_career.handsWonInARow);
    increase(m_career.handsPlayed);
    if (atShowdown)
        increase(m_career.showdownsWon);
    // The streak runs on past five, and earnChipAtTable() turns down the repeats.
    if (m_career.handsWonInARow >= kHandStreakForChip)
        earnChipAtTable(SignatureChip::FiveHandsInARow);
}

void GameStructure::recordHandLost() {
    if (!m_careerActive)
        return;
    m_career.handsWonInARow = 0;
    increase(m_career.handsLost);
    increase(m_career.handsPlayed);
}

void GameStructure::recordHandFolded() {
    // Leaves the streak and the number of hands played alone; recordHandLost() is what changes
    // those.
    if (m_careerActive)
        increase(m_career.handsFolded);
}

void GameStructure::recordShowdown() {
    if (m_careerActive)
        increase(m_career.showdowns);
}

/// False when the chip is held already.
bool GameStructure::markChipEarned(SignatureChip chip) {
    if (m_career.hasChip(chip))
        return false;
    m_career.chipEarned[toInt(chip)] = 1;
    return true;
}

void GameStructure::earnChip(SignatureChip chip) {
    if (markChipEarned(chip))
        m_career.addPendingChip(chip);
}

bool GameStructure::earnChipAtTable(SignatureChip chip) {
    // The career is tested first because markChipEarned() writes to the record at once, which must
    // not happen in a single match.
    if (!m_careerActive || !markChipEarned(chip))
        return false;
    if (m_dealer.isAnyoneBusted())
        m_career.addPendingChip(chip);
    else
        m_frontEnd.queueSignatureChip(chip);
    return true;
}

void GameStructure::endMatch() {
    if (!m_careerActive)
        return;
    const bool won = m_dealer.getMatchWinner() == PlayerType::Human;
    // Has to precede the booking, which moves finalProgress on or sets it back to the
    // quarter-final.
    m_career.lastFinalProgress = m_career.finalProgress;
    if (m_career.level == kFinalLevel)
        bookFinalMatch(won);
    else
        bookTableMatch(won);
    // Taken between the booking and the bust rule, so that it sees what the match left and not a
    // replacement bankroll.
    m_career.bestBankroll = std::max(m_career.bestBankroll, m_career.bankroll);
    countMatch(won);
    m_bust = applyBustRule();
}

void GameStructure::bookTableMatch(bool won) {
    if (won) {
        if (m_career.level == kSecondTable)
            earnChip(SignatureChip::SecondTableWon);
        if (m_career.level == kThirdTable)
            earnChip(SignatureChip::ThirdTableWon);
        // Winning a lower table again must not lock the higher levels: a win at level 0 with
        // highestLevel at 2 leaves it at 2.
        m_career.highestLevel = std::max(m_career.highestLevel, m_career.level + 1);
    }
    addToBankroll(won ? getBuyIn() : -getBuyIn());
    m_career.finalProgress = FinalProgress::QuarterFinal;
}

// The buy-in is paid once, when the player's tournament ends.
void GameStructure::bookFinalMatch(bool won) {
    const FinalProgress round = m_career.finalProgress;
    // A round won on the way only moves the player on. No money changes hands and finalsPlayed
    // stays as it is, though countMatch() still counts the match.
    if (won && round != FinalProgress::Final) {
        m_career.finalProgress = static_cast<FinalProgress>(toInt(round) + 1);
        return;
    }

    increase(m_career.finalsPlayed);
    if (won)
        bookFinalWon();
    else if (round == FinalProgress::SemiFinal)
        increase(m_career.semiFinalsLost);
    else if (round == FinalProgress::Final)
        increase(m_career.secondPlaces);
    // With a buy-in of 10000, winning the final brings 40000 net and losing it 10000; a lost
    // semi-final comes out even, and a lost quarter-final costs 10000.
    addToBankroll(getFinalPrize(round, won) - getBuyIn());
    m_career.finalProgress = FinalProgress::QuarterFinal;
}

void GameStructure::bookFinalWon() {
    auto& byType = m_career.finalsWonByType;
    earnChip(SignatureChip::FinalWon);
    increase(m_career.finalsWon);
    increase(byType[toInt(m_career.gameType)]);
    // Relies on the increase above. The chip is due once no type is left at zero, so wins of 2, 0
    // and 1 are not enough.
    if (std::find(byType.begin(), byType.end(), 0) == byType.end())
        earnChip(SignatureChip::FinalWonInEveryType);
    if (m_career.finalsWon == kFinalsForChip)
        earnChip(SignatureChip::FifteenFinalsWon);
}

void GameStructure::countMatch(bool won) {
    if (!won) {
        m_career.matchesWonInARow = 0;
        increase(m_career.matchesLost);
        return;
    }
    increase(m_career.matchesWon);
    increase(m_career.matchesWonInARow);
    if (m_career.matchesWonInARow == kMatchStreakForChip)
        earnChip(SignatureChip::EightMatchesInARow);
}

/// Replaces a bankroll that is too small for the cheapest table; true when it did.
bool GameStructure::applyBustRule() {
    // The cheapest table costs 1500, so a bankroll of 1499 is replaced and one of exactly 1500 is
    // kept.
    if (m_career.bankroll >= getBlindLevel(m_career.gameType, 0).buyIn)
        return false;
    increase(m_career.busts);
    m_career.bankroll = kStartingBankroll;
    return true;
}

void GameStructure::shuffleFinalBracket() {
    drawTournament(m_career, m_random);
}

int32_t GameStructure::getFinalPrize(FinalProgress round, bool won) {
    if (won)
        return round == FinalProgress::Final ? kFirstPrize : 0;
    return kLosersPrizes[toInt(round)];
}

bool GameStructure::giveUpFinal() {
    // The buy-in comes from the current stakes, so the tournament has to be the game that was last
    // set up. The outcome of the bust rule goes to the caller alone, and m_bust is not touched.
    increase(m_career.bankroll, -getBuyIn());
    const bool bust = applyBustRule();
    m_career.finalProgress = FinalProgress::QuarterFinal;
    shuffleFinalBracket();
    // Comes last so that the saved record holds the new bankroll, the reset round and the new draw
    // together.
    saveCareer();
    return bust;
}

void GameStructure::setTutorialPage(TutorialPage page) {
    // Also catches None while no page is pending, which would otherwise serve as an index into
    // tutorialSeen below.
    if (page == m_tutorialPage)
        return;
    if (page == TutorialPage::None) {
        m_career.tutorialSeen[toInt(m_tutorialPage)] = 1;
        saveCareer();
        m_tutorialPage = page;
    } else if (m_career.tutorialSeen[toInt(page)] == 0) {
        // Replaces a page that is still pending. That page is not marked as seen, so it can be
        // asked for again.
        m_tutorialPage = page;
    }
}
