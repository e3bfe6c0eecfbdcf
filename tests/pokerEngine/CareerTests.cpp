/*
 * Checks what matches, hands and finals do to a career: bankroll, counters, chips, the bracket of
 * the final and the tutorial pages seen. The fixture switches the career on and draws a bracket.
 * playAt then sets up a table and lets HeadlessGame settle the match in one hand, so a test can
 * read the result from career, or from saved where the write itself matters. The tests at the end
 * change single words of a serialized record to probe isValid.
 */
#include "HeadlessGame.h"

#include <gmock/gmock.h>

#include <cstring>
#include <random>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SignatureChip;

class Career : public testing::Test, public HeadlessGame {
protected:
    Career() {
        structure.setCareerActive(true);
        structure.shuffleFinalBracket();
    }

    /// Plays a match, and gives what it added to the bankroll.
    int32_t playAt(int32_t level, bool humanWins, GameType type = GameType::NoLimit) {
        // Read before setupGame, so the gain covers what setup and the end of the match do
        // together: a win at level 0 takes 4500 to 6000 and gives 1500.
        const int32_t before = career.bankroll;
        structure.setupGame(type, level, true);
        playMatch(humanWins);
        EXPECT_TRUE(career.isValid());
        return career.bankroll - before;
    }

    /// In the order they were earned.
    std::vector<SignatureChip> takePendingChips() {
        std::vector<SignatureChip> chips;
        // takePendingChip gives the newest chip first and None once the queue is empty; inserting
        // at the front restores the order of earning.
        for (SignatureChip chip = career.takePendingChip(); chip != None; chip = career.takePendingChip())
            chips.insert(chips.begin(), chip);
        return chips;
    }
};

TEST_F(Career, ClimbsTheTablesAndWinsTheFinal) {
    EXPECT_FALSE(structure.isLevelUnlocked(1));
    EXPECT_EQ(playAt(0, true), 1500);
    EXPECT_THAT(takePendingChips(), IsEmpty());
    EXPECT_TRUE(structure.isLevelUnlocked(1));
    EXPECT_EQ(playAt(1, true), 3000);
    EXPECT_THAT(takePendingChips(), ElementsAre(SecondTableWon));
    EXPECT_EQ(playAt(2, true), 5000);
    EXPECT_THAT(takePendingChips(), ElementsAre(ThirdTableWon));
    EXPECT_TRUE(structure.isLevelUnlocked(kFinalLevel));

    // The bankroll has gone 4500, 6000, 9000, 14000. This loss brings it to 9000, under the 10000
    // that the final costs, and the next win to 12000, while bestBankroll keeps 14000.
    EXPECT_EQ(playAt(2, false), -5000);
    EXPECT_FALSE(structure.isLevelUnlocked(kFinalLevel)) << "reached, but too dear";
    EXPECT_EQ(playAt(1, true), 3000);
    EXPECT_THAT(takePendingChips(), IsEmpty());
    EXPECT_EQ(career.bestBankroll, 14000);

    // The player's opponents sit in seats 1, 9 and 13, one for each round. Only the last of the
    // three wins moves the bankroll.
    for (const int seat : {1, 9, 13}) {
        EXPECT_EQ(playAt(kFinalLevel, true, GameType::PotLimit), seat == 13 ? 40000 : 0);
        EXPECT_EQ(engine.aiPlayer.getOpponent(), career.bracket[seat]);
    }
    EXPECT_TRUE(structure.isCareerFinal());
    EXPECT_THAT(takePendingChips(), ElementsAre(FinalWon));
    EXPECT_THAT(career.finalsWonByType, ElementsAre(0, 0, 1));
    EXPECT_EQ(std::pair(career.lastFinalProgress, career.finalProgress),
              std::pair(FinalProgress::Final, FinalProgress::QuarterFinal));
    EXPECT_EQ(std::tuple(career.matchesWon, career.matchesLost, career.matchesWonInARow, career.finalsPlayed),
              std::tuple(7, 1, 4, 1));
}

TEST_F(Career, TheFinalPaysByTheRoundLost) {
    // Enough for three finals, which leave 40000, 40000 and 50000. Losing the first round costs
    // the whole buy-in, losing the second gives it back, and losing the last brings 10000 on top.
    career.bankroll = 50000;
    std::vector<int32_t> gains;
    for (int wins = 0; wins < kFinalRoundCount; ++wins) {
        for (int round = 0; round < wins; ++round)
            playAt(kFinalLevel, true);
        gains.push_back(playAt(kFinalLevel, false));
    }
    EXPECT_THAT(gains, ElementsAre(-10000, 0, 10000));
    EXPECT_EQ(std::tuple(career.finalsPlayed, career.semiFinalsLost, career.secondPlaces, career.finalsWon),
              std::tuple(3, 1, 1, 0));
}

TEST_F(Career, ALongRunEarnsEveryChipOnce) {
    std::vector<std::pair<int32_t, SignatureChip>> earned; // With the matches won by then.
    for (int match = 0; match < 78; ++match) {
        // The type changes after three matches, that is after one whole final, so matches 1 to 9
        // win a final in each of the three types.
        playAt(kFinalLevel, true, static_cast<GameType>(match / kFinalRoundCount % kGameTypeCount));
        for (const SignatureChip chip : takePendingChips())
            earned.emplace_back(career.matchesWon, chip);
    }
    using testing::Pair;
    // One match is one hand here, so five hands in a row come with match 5. A final adds 40000:
    // after 25 of them, at match 75, the bankroll is 4500 + 1000000. The last three matches show
    // that a further final earns nothing new.
    EXPECT_THAT(earned,
                ElementsAre(Pair(3, FinalWon), Pair(5, FiveHandsInARow), Pair(8, EightMatchesInARow),
                            Pair(9, FinalWonInEveryType), Pair(45, FifteenFinalsWon), Pair(75, Millionaire)));
    EXPECT_THAT(queuedChips, IsEmpty());
}

TEST_F(Career, ABustStartsTheBankrollAgain) {
    career.bankroll = 3000;
    playAt(0, false);
    EXPECT_FALSE(structure.isBust());
    playAt(0, false);
    EXPECT_TRUE(structure.isBust());
    EXPECT_EQ(std::pair(career.bankroll, career.busts), std::pair(4500, 1));
    playAt(0, true);
    EXPECT_FALSE(structure.isBust());
}

TEST_F(Career, GivingUpTheFinalCostsItsBuyIn) {
    career.bankroll = 21000;
    // The first surrender leaves 21000 - 10000 = 11000. The second would leave 1000, less than the
    // 1500 of the cheapest table, so it counts as a bust and the bankroll restarts at 4500.
    for (const int32_t left : {11000, 4500}) {
        playAt(kFinalLevel, true);
        const auto bracket = career.bracket;
        EXPECT_EQ(structure.giveUpFinal(), left == 4500);
        EXPECT_EQ(std::pair(saved.bankroll, saved.finalProgress),
                  std::pair(left, FinalProgress::QuarterFinal));
        EXPECT_NE(saved.bracket, bracket);
    }
    EXPECT_EQ(career.busts, 1);
}

TEST_F(Career, ASingleMatchChangesNothing) {
    structure.setCareerActive(false);
    const CareerRecord before = career;
    playAt(1, true);
    playAt(2, false);
    EXPECT_FALSE(structure.earnChipAtTable(RoyalFlush));
    EXPECT_EQ(career, before);
    EXPECT_EQ(saved, CareerRecord());
}

TEST_F(Career, CountsAndSavesEveryHand) {
    startMatch(GameType::Limit);
    deal();
    play({kFold});
    deal("As Ah", "7c 2d", "Td Jd Qd Kd Ad"); // A tie counts only as a showdown.
    play({kCall, kCheck, kCheck, kCheck, kCheck, kCheck, kCheck, kCheck});
    deal("As Ah", "7c 2d", "Kd 9s 5h 4c Jd");
    play({kCall, kCheck, kCheck, kCheck, kCheck, kCheck, kCheck, kCheck});
    // The showdown above was win 1, so the fifth in a row is win 5, and the sixth must not queue
    // the chip again. The button alternates, so at times the human has to call before the computer
    // can fold.
    for (int win = 2; win <= 6; ++win) {
        deal();
        if (dealer.isHumanToAct())
            play({kCall});
        play({kFold});
        EXPECT_EQ(queuedChips, std::vector(win >= 5 ? 1 : 0, FiveHandsInARow));
    }
    // Eight hands were dealt, but the tie is missing from handsPlayed: 6 won and 1 folded make 7.
    EXPECT_EQ(std::tuple(saved.handsPlayed, saved.handsWon, saved.handsLost, saved.handsFolded,
                         saved.showdowns, saved.showdownsWon, saved.pendingChipCount),
              std::tuple(7, 6, 1, 1, 2, 1, 0));

    savingWorks = false;
    deal();
    play({kFold});
    EXPECT_EQ(dealer.getState(), DealerState::SaveFailed);
}

TEST_F(Career, CountsAtTheirLimitStayValid) {
    career.bankroll = career.matchesWon = career.handsPlayed = INT32_MAX;
    // The count is raised without filling the entries, so they read as SecondTableWon; a
    // Millionaire among them would mean that the full queue had been written to.
    career.pendingChipCount = kSignatureChipCount;
    structure.addToBankroll(1);
    EXPECT_TRUE(career.hasChip(Millionaire));
    EXPECT_THAT(takePendingChips(), testing::Each(SecondTableWon)) << "a full queue takes no more";
    EXPECT_EQ(playAt(0, true), 0);
}

TEST_F(Career, EachTableHasItsOpponentsAndNoneTwiceRunning) {
    const std::array<std::set<int32_t>, 3> regulars = {{{2, 3, 4}, {3, 4, 5}, {0, 1, 4, 5}}};
    for (int32_t level = 0; level < kFinalLevel; ++level) {
        std::set<int32_t> met;
        for (int match = 0; match < 50; ++match) {
            const int32_t last = career.lastTableOpponent;
            structure.setupGame(GameType::Limit, level, false);
            // Setup with false leaves the last opponent alone; setup with true records a new one,
            // which must differ.
            EXPECT_EQ(career.lastTableOpponent, last);
            structure.setupGame(GameType::Limit, level, true);
            EXPECT_NE(engine.aiPlayer.getOpponent(), last);
            met.insert(career.lastTableOpponent);
        }
        EXPECT_EQ(met, regulars[level]);
    }

    structure.setupGame(GameType::PotLimit, kFinalLevel, true);
    EXPECT_EQ(std::pair(saved.gameType, saved.level), std::pair(GameType::PotLimit, 0));
}

TEST_F(Career, EveryBracketIsATournament) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
        random.seed(seed);
        structure.shuffleFinalBracket();
        const auto& seats = career.bracket;
        EXPECT_THAT(std::set(seats.begin(), seats.begin() + 8), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
        EXPECT_THAT((std::array{seats[0], seats[8], seats[12]}), testing::Each(kPlayerEntrant));
        // Seats 0 to 7 open the bracket, and the winner of seats 2m and 2m + 1 moves to seat 8 +
        // m: seats 10 and 11 meet in match 5, whose winner takes seat 13.
        for (size_t match = 0; match < 6; ++match) {
            EXPECT_THAT(seats[8 + match], testing::AnyOf(seats[2 * match], seats[2 * match + 1]));
            EXPECT_NE(seats[8 + match], kGuestEntrant);
        }
        EXPECT_TRUE(career.isValid());

        // The guest's seat, seven swaps, three matches and then the guest's name.
        std::mt19937 twister(seed);
        EXPECT_EQ(seats[4 + twister() % 4], kGuestEntrant);
        // Of the six matches, two are the player's and one is the guest's. Those are settled
        // without a draw, which leaves three; with the seven swaps that makes ten numbers to skip.
        twister.discard(7 + 3);
        const auto guest = static_cast<uint32_t>(twister() % 5);
        EXPECT_EQ(std::pair(career.guestPanelNameId, career.guestCaptionNameId),
                  std::pair(0x21FF01C7 + guest, 0x21FF01CC + guest));
    }
}

TEST_F(Career, TheBracketFollowsFromTheSeed) {
    random.seed(1);
    structure.shuffleFinalBracket();
    // The player, 6, meets 4, then 0, then 2. A change in the number or order of the draws can
    // change this row.
    EXPECT_THAT(career.bracket, ElementsAre(6, 4, 1, 0, 2, 7, 5, 3, 6, 0, 2, 5, 6, 2));
}

TEST_F(Career, ATutorialPageIsShownOnce) {
    structure.setTutorialPage(TutorialPage::LaterHands);
    EXPECT_EQ(structure.getTutorialPage(), TutorialPage::LaterHands);
    structure.setTutorialPage(TutorialPage::None);
    EXPECT_THAT(saved.tutorialSeen, ElementsAre(0, 0, 1, 0));
    structure.setTutorialPage(TutorialPage::None);
    structure.setTutorialPage(TutorialPage::LaterHands);
    EXPECT_EQ(structure.getTutorialPage(), TutorialPage::None);
}

TEST_F(Career, NamesAreCutToTenCharacters) {
    EXPECT_TRUE(structure.getPlayerName().empty());
    structure.setPlayerName();
    EXPECT_TRUE(structure.getPlayerName() == u"The Newcom");
    structure.setPlayerName(u"Zo\u00EB");
    EXPECT_TRUE(structure.getPlayerName() == u"Zo\u00EB");
}

CareerRecord withWord(size_t offset, int32_t value,
                      const CareerRecord& record = CareerRecord::makeDefault()) {
    CareerRecord::Bytes bytes = record.toBytes();
    std::memcpy(&bytes[offset], &value, sizeof value);
    return CareerRecord::fromBytes(bytes);
}

TEST(CareerRecord, TheDefaultHasABankrollAndAGameType) {
    EXPECT_EQ(CareerRecord::makeDefault(), withWord(24, 4500, withWord(28, 1, withWord(116, 4500, {}))));
    EXPECT_TRUE(CareerRecord::makeDefault().isValid());
}

TEST(CareerRecord, AValueOutOfRangeMakesItInvalid) {
    const struct {
        size_t offset;
        int32_t highest;
    } fields[] = {
        {28, 2},  {32, 3},  {36, 3},  {40, 2},           {44, 2},           {124, 7}, {128, 5}, {152, 7},
        {160, 5}, {176, 5}, {188, 8}, {180, 0x21FF01CB}, {184, 0x21FF01D0}, {212, 8}, {248, 9},
    };
    // With a pending count of 1 the first queue entry, at offset 212, is in use, so its range can
    // be tried too.
    const CareerRecord oneChipPending = withWord(248, 1);
    for (const auto& field : fields) {
        EXPECT_TRUE(withWord(field.offset, field.highest, oneChipPending).isValid()) << field.offset;
        EXPECT_FALSE(withWord(field.offset, field.highest + 1, oneChipPending).isValid()) << field.offset;
        EXPECT_FALSE(withWord(field.offset, -1, oneChipPending).isValid()) << field.offset;
    }
    for (size_t offset = 24; offset < 124; offset += 4)
        EXPECT_FALSE(withWord(offset, -1).isValid()) << offset;
    // Offset 188 takes values up to 8, yet not the player's own number, a gap the table above
    // cannot express.
    EXPECT_FALSE(withWord(188, kPlayerEntrant).isValid());

    CareerRecord unterminated = CareerRecord::makeDefault();
    // Filling the whole array leaves no terminator, which isValid requires.
    unterminated.playerName.fill(u'x');
    EXPECT_FALSE(unterminated.isValid());
}

} // namespace
