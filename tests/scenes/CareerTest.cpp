/*
 * Takes the career through the real screens, from the menus over the tables to the end of the
 * final. A test prepares a saved record or launches with none, walks the menus, plays matches to a
 * given outcome, and then compares the rows on screen, the career in memory and the one read back
 * from storage. Results and chip notices have to be dismissed in order before the next screen can
 * be read. Bankroll figures follow from the buy-ins and prizes, so they depend on the matches
 * played before.
 */
#include "CBracketScreen.h"
#include "CCareerSetupScreen.h"
#include "CGameResultScreen.h"
#include "CGameScreen.h"
#include "CSignatureNotifyScreen.h"
#include "CTableSetupScreen.h"
#include "CTutorialScreen.h"
#include "SceneFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

class Career : public SceneFixture {
protected:
    void openTableChoice() {
        // Each step is tried only when the one before it worked.
        ASSERT_TRUE(m_menus->startUp() && m_menus->choose(TEXT_MENU_CAREER) &&
                    m_menus->choose(TEXT_CAREER_PLAY));
    }

    /// Dismisses the result, and answers the chips that are announced after it.
    std::vector<SignatureChip> collectChips() {
        std::vector<SignatureChip> chips;
        // The first confirm dismisses the result, and the later ones dismiss a chip notice each.
        // Chips are told apart by the names on screen, so the text numbers must run in the order
        // of the chips.
        for (m_menus->confirm(); m_menus->isOn<CSignatureNotifyScreen>(); m_menus->confirm()) {
            for (int32_t chip = 0; chip < kSignatureChipCount; ++chip) {
                if (m_menus->shows(TEXT_CHIP_NAME_0 + chip))
                    chips.push_back(static_cast<SignatureChip>(chip));
            }
        }
        return chips;
    }

    // The level is not chosen here but checked: the table that is offered must be the expected
    // one, with the computer's difficulty to match.
    void winTable(int32_t level, int32_t bankrollAfter) {
        ASSERT_TRUE(m_menus->startCareerMatch(GameType::NoLimit));
        EXPECT_EQ(career().level, level);
        EXPECT_EQ(app().getAIPlayer().getDifficulty(), level);
        ASSERT_TRUE(play(Outcome::Win));
        EXPECT_EQ(readSavedCareer().bankroll, bankrollAfter);
    }
};

TEST_F(Career, GoesThroughTheThreeTablesAndTheFinalToTheTrophy) {
    launch();
    ASSERT_TRUE(m_menus->startUp());
    // From 4500 the tables add 1500, 3000 and 5000, which gives 6000, 9000 and 14000.
    winTable(0, 6000);
    EXPECT_THAT(m_menus->getRows(), Contains(HasSubstr("$1500 goes into your bankroll")));
    // The chips do not matter here, but the result must be dismissed before the bankroll row can
    // be seen.
    collectChips();
    EXPECT_THAT(m_menus->getRows(), Contains("Bankroll: $6000"));
    winTable(1, 9000);
    EXPECT_THAT(collectChips(), Contains(SignatureChip::SecondTableWon));
    winTable(2, 14000);
    EXPECT_THAT(collectChips(), Contains(SignatureChip::ThirdTableWon));
    EXPECT_EQ(readSavedCareer().pendingChipCount, 0);

    ASSERT_TRUE(m_menus->startCareerMatch(GameType::NoLimit));
    for (const FinalProgress round : {FinalProgress::QuarterFinal, FinalProgress::SemiFinal}) {
        // The human has the first seat of the round, and the opponent is the one in the next seat.
        EXPECT_EQ(app().getAIPlayer().getOpponent(), career().bracket[getFirstBracketSeat(round) + 1]);
        ASSERT_TRUE(play(Outcome::Win));
        EXPECT_TRUE(m_menus->shows(TEXT_QUARTER_FINAL_WON + toInt(round)));
        collectChips();
        ASSERT_TRUE(m_menus->isOn<CBracketScreen>());
        // The next round is already on file while the bracket is shown, so leaving here would not
        // lose the win.
        EXPECT_EQ(toInt(readSavedCareer().finalProgress), toInt(round) + 1);
        ASSERT_TRUE(m_menus->leaveResults());
    }
    ASSERT_TRUE(play(Outcome::Win));
    EXPECT_THAT(m_menus->getRows(), Contains("Prize money: $50000\nYou are the No Limit champion!"));
    EXPECT_THAT(collectChips(), Contains(SignatureChip::FinalWon));

    // A new launch, so that the statistics must survive on file. Three tables and three rounds
    // make six wins, and 14000 less the buy-in of 10000 plus the prize of 50000 makes 54000.
    launch();
    ASSERT_TRUE(m_menus->startUp() && m_menus->choose(TEXT_MENU_CAREER) &&
                m_menus->choose(TEXT_CAREER_STATISTICS));
    EXPECT_THAT(m_menus->getRows(),
                IsSupersetOf({"Player", "Won: 6", "Lost: 0", "Champion: 1", "Best bankroll: $54000"}));
}

TEST_F(Career, ABustIsToldWithTheResultAndRestoresTheBankroll) {
    // Losing the first table's buy-in of 1500 leaves 500, too little for another match.
    prepareCareer([](CareerRecord& record) { record.bankroll = 2000; });
    ASSERT_TRUE(m_menus->startUp() && m_menus->startCareerMatch(GameType::NoLimit) && play(Outcome::Lose));
    EXPECT_THAT(m_menus->getRows(), Contains(HasSubstr(m_menus->getText(TEXT_BUST_AFTER_TABLE))));
    // The bankroll is already restored while the result still tells of the bust.
    EXPECT_FALSE(app().getGameStructure().isBust());
    ASSERT_TRUE(m_menus->leaveResults());
    EXPECT_THAT(m_menus->getRows(), Contains("Bankroll: $4500"));
    EXPECT_EQ(readSavedCareer().busts, 1);
}

TEST_F(Career, AFinalIsTakenUpWhereItWasLeftAndEndsWithALoss) {
    prepareFinal(FinalProgress::Final, 12000);
    // Limit is asked for, but the final that was left decides the type. Losing its last round
    // still brings 12000 up to 22000.
    ASSERT_TRUE(m_menus->startUp() && m_menus->startCareerMatch(GameType::Limit));
    EXPECT_EQ(app().getGameStructure().getGameType(), GameType::PotLimit);
    EXPECT_EQ(app().getAIPlayer().getOpponent(), career().bracket.back());
    ASSERT_TRUE(play(Outcome::Lose) && m_menus->leaveResults());
    EXPECT_THAT(m_menus->getRows(), Contains("Bankroll: $22000"));
}

TEST_F(Career, GivingAFinalUpCostsItsBuyInOnce) {
    // The buy-in is 10000. From 11000 only 1000 would remain, which is a bust and brings back the
    // starting bankroll.
    for (const auto& [before, after] : {std::pair{30000, 20000}, {11000, kStartingBankroll}}) {
        prepareFinal(FinalProgress::SemiFinal, before);
        openTableChoice();
        m_game->pressKey(KEY_DOWN);
        // Several keys arrive in one frame, and the buy-in must still be taken only once.
        pressInOneFrame({KEY_SOFT_RIGHT, KEY_SELECT, KEY_BACK});

        const bool isBust = after == kStartingBankroll;
        EXPECT_EQ(m_menus->shows(TEXT_BUST_BODY), isBust);
        if (isBust)
            m_menus->confirm();
        ASSERT_TRUE(m_menus->isOn<CCareerSetupScreen>());
        EXPECT_THAT(m_menus->getRows(), Contains("Bankroll: $" + std::to_string(after)));
        EXPECT_EQ(readSavedCareer().bankroll, after);
        EXPECT_EQ(readSavedCareer().finalProgress, FinalProgress::QuarterFinal);
    }
}

TEST_F(Career, AResetLeavesANewCareerWithANewBracketInMemoryAndOnFile) {
    prepareFinal(FinalProgress::SemiFinal, 30000);
    // Answering no comes first, to show that asking alone changes nothing.
    ASSERT_TRUE(m_menus->startUp() && m_menus->choose(TEXT_MENU_RESET_CAREER) && m_menus->choose(TEXT_NO));
    EXPECT_EQ(career().bankroll, 30000);

    ASSERT_TRUE(m_menus->choose(TEXT_MENU_RESET_CAREER) && m_menus->choose(TEXT_YES));
    EXPECT_EQ(career().bankroll, kStartingBankroll);
    EXPECT_EQ(career().highestLevel, 0);
    EXPECT_EQ(career().getPlayerName(), u"Player");
    // The first eight seats hold each opponent once, in any order.
    EXPECT_THAT(std::span(career().bracket).first(8), testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_TRUE(readSavedCareer() == career());
}

TEST_F(Career, OnlyATableThatIsReachedAndPaidForCanBeChosen) {
    // The third table is reached, but its buy-in of 5000 is more than the 4500 at hand. The final
    // is not reached at all. Confirming either must leave the player on this screen.
    prepareCareer([](CareerRecord& record) { record.highestLevel = 2; });
    openTableChoice();
    EXPECT_THAT(m_menus->getRows(),
                ElementsAre("Choose a Table", "Bankroll: $4500", "No Limit", "The Brass Lounge",
                            "Blinds $40/$80, No Limit", "Buy-in: $3000"));

    ASSERT_TRUE(m_menus->turnTo(1, TEXT_TABLE_2));
    // The last text on the screen is the buy-in, which is dimmed when it cannot be paid.
    EXPECT_TRUE(m_menus->findAll<CTextWidget>().back()->isDimmed());
    m_menus->confirm();
    ASSERT_TRUE(m_menus->turnTo(1, TEXT_TABLE_FINAL));
    EXPECT_TRUE(m_menus->shows(TEXT_TABLE_LOCKED));
    m_menus->confirm();
    EXPECT_TRUE(m_menus->isOn<CTableSetupScreen>());
}

TEST_F(Career, TheFinalsBlindsAreChipsAndItsBracketIsDrawnAnew) {
    prepareFinal(FinalProgress::QuarterFinal, 10000);
    openTableChoice();
    ASSERT_TRUE(m_menus->turnTo(0, TEXT_LIMIT));
    EXPECT_THAT(m_menus->getRows(), Contains("Blinds 100/200, Limit"));
    // A copy, since confirming draws the bracket anew in the career itself.
    const auto before = career().bracket;
    m_menus->confirm();
    EXPECT_TRUE(m_menus->isOn<CBracketScreen>());
    EXPECT_NE(career().bracket, before);
    EXPECT_TRUE(readSavedCareer() == career());
}

TEST_F(Career, SavesThatFailAreReportedAndPlayGoesOn) {
    prepareCareer([](CareerRecord&) {});
    launch(Input::Stylus);
    ASSERT_TRUE(m_menus->startUp() && m_menus->startCareerMatch(GameType::NoLimit));
    // Storage fails only once the match is under way, so the file keeps the career as it was
    // before.
    m_handset.storage.isReadOnly = true;

    int notices = 0;
    // Play stops at each notice and goes on when it is dismissed, until the result appears.
    for (playUntilInterrupted(Outcome::Win); !m_menus->isOn<CGameResultScreen>();
         playUntilInterrupted(Outcome::Win)) {
        notices += m_menus->shows(TEXT_CAREER_NOT_SAVED_BODY) ? 1 : 0;
        m_menus->confirm();
    }
    // One notice for each hand and one more for the end of the match.
    EXPECT_EQ(notices, app().getDealer().getHandNumber() + 1);
    ASSERT_TRUE(m_menus->leaveResults());
    // The win counts in memory, while the file still has the starting bankroll.
    EXPECT_THAT(m_menus->getRows(), Contains("Bankroll: $6000"));
    EXPECT_EQ(readSavedCareer().bankroll, kStartingBankroll);
}

TEST_F(Career, NoticesOverTheTableIgnoreTheFirstHalfSecondAndComeOnce) {
    // Marks this one page as unseen, so that it comes up at the first turn.
    prepareCareer([](CareerRecord& record) { record.tutorialSeen[toInt(TutorialPage::ActionMenu)] = 0; });
    ASSERT_TRUE(m_menus->startUp() && m_menus->startCareerMatch(GameType::Limit));
    TablePlayer player(*m_game, Input::Keys);
    while (m_menus->isOn<CGameScreen>() && !player.isMyTurn())
        player.step();
    ASSERT_TRUE(m_menus->waitFor<CTutorialScreen>());
    EXPECT_TRUE(m_menus->shows(TEXT_TUTORIAL_ACTION_MENU_BODY));
    EXPECT_THAT(m_menus->surveyShapes("tutorial-at-table"), testing::IsEmpty());
    // Both keys come too early and must leave the notice open. After another 400 ms the half
    // second is over and the same key closes it.
    m_menus->confirm();
    m_menus->back();
    ASSERT_TRUE(m_menus->isOn<CTutorialScreen>());
    m_game->runFor(400);
    m_menus->back();
    EXPECT_TRUE(m_menus->isOn<CGameScreen>());
    EXPECT_EQ(readSavedCareer().tutorialSeen[toInt(TutorialPage::ActionMenu)], 1);

    // The run is held at four, so that the first hand won earns its chip.
    while (m_menus->isOn<CGameScreen>()) {
        // Set again before each step, because a lost hand would end the run.
        career().handsWonInARow = 4;
        player.step(500);
    }
    EXPECT_TRUE(m_menus->isOn<CSignatureNotifyScreen>());
    EXPECT_TRUE(m_menus->shows(TEXT_CHIP_NAME_3));
    EXPECT_THAT(m_menus->surveyShapes("chip-at-table"), testing::IsEmpty());
    // This notice also ignores early keys, so the wait comes before the confirm.
    m_game->runFor(500);
    m_menus->confirm();
    EXPECT_TRUE(m_menus->isOn<CGameScreen>());
}

} // namespace
