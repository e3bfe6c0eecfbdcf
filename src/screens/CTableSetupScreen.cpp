/*
 * Lets the player pick a game type and a table, or asks whether to go on with a final that is
 * under way. init suggests a choice, sets up the game with it and builds one of the two pages; the
 * navigators then change type and level and refresh the description. Accepting refuses a locked
 * table, sets the AI difficulty and leads to startMatch, either directly or through the answer
 * about the final. Giving up the final ends the screen without a match.
 */
#include "CTableSetupScreen.h"

#include "CGameApp.h"
#include "CUtility.h"

#include <algorithm>

namespace {

enum WidgetId : uint32_t { kGameTypeNavigator = 1, kTableNavigator = 2 };

constexpr std::array<ResourceId, kLevelCount> kTableNames = {TEXT_TABLE_0, TEXT_TABLE_1, TEXT_TABLE_2,
                                                             TEXT_TABLE_FINAL};
constexpr std::array kAnswers = {TEXT_YES, TEXT_NO};

} // namespace

CTableSetupScreen::CTableSetupScreen(CGameApp& app)
    : CFramedScreen(app), m_structure(app.getGameStructure()) {}

Result CTableSetupScreen::init() {
    suggestTable();
    m_structure.setupGame(m_gameType, m_level, /*rememberOpponent=*/false);

    CPageComposer page = beginPage();
    page.wrapFocus();
    if (isFinalInProgress())
        addFinalQuestion(page);
    else
        addTableChoice(page);
    return page.getResult();
}

/// The final that is under way, or else the best table that the player has reached and can pay for.
void CTableSetupScreen::suggestTable() {
    const CareerRecord& career = m_structure.getCareer();
    if (career.finalProgress != FinalProgress::QuarterFinal) {
        m_level = career.level;
        m_gameType = app().getSaveGameMgr().getCareer().gameType;
        return;
    }
    // The first choice agrees with the index 0 at which addTableChoice opens its navigator.
    m_gameType = kGameTypeChoices.front();
    m_level = career.highestLevel;
    // Steps down until the buy-in can be paid: with a bankroll of 500, buy-ins of 100, 400 and
    // 1000, and table 2 as the highest, it stops at table 1. Table 0 is kept even when it costs
    // too much, so the level never drops below zero.
    while (m_level > 0 && career.bankroll < GameStructure::getBlindLevel(m_gameType, m_level).buyIn)
        --m_level;
}

bool CTableSetupScreen::isFinalInProgress() const {
    const CareerRecord& career = m_structure.getCareer();
    return career.level >= kFinalLevel && career.finalProgress != FinalProgress::QuarterFinal;
}

void CTableSetupScreen::addTableChoice(CPageComposer& page) {
    formatResource(m_bankroll, TEXT_BANKROLL_FORMAT, m_structure.getCareer().bankroll);
    page.addString(m_bankroll.data());
    page.addSpacer();
    page.addNavigator(kGameTypeNavigator, kGameTypeChoiceTexts, 0);
    page.addNavigator(kTableNavigator, kTableNames, m_level);
    page.addSpacer();
    m_stakesLine = page.addText(kNoResource);
    m_buyInLine = page.addText(kNoResource);
    // describeTable writes through both line pointers, so it runs only if the page was built
    // without an error.
    if (page.getResult() == RESULT_OK)
        describeTable();
}

void CTableSetupScreen::addFinalQuestion(CPageComposer& page) {
    page.addText(TEXT_CONTINUE_FINAL_QUESTION);
    page.addSpacer();
    page.addMenu(kAnswers);
    page.addSpacer();
    page.addText(TEXT_GIVE_UP_FINAL_WARNING);
}

void CTableSetupScreen::describeTable() {
    const CareerRecord& career = m_structure.getCareer();
    if (m_level > career.highestLevel) {
        CUtility::loadText(context().resources(), m_stakes, TEXT_TABLE_LOCKED);
        // The blank replaces the buy-in of the table that was described before.
        CUtility::copyText(u" ", m_buyIn);
    } else {
        const BlindLevel stakes = GameStructure::getBlindLevel(m_gameType, m_level);
        writeStakes(stakes);
        formatResource(m_buyIn, TEXT_BUY_IN_FORMAT, stakes.buyIn);
        m_stakesLine->setDimmed(career.bankroll < stakes.buyIn);
        m_buyInLine->setDimmed(career.bankroll < stakes.buyIn);
    }
    m_stakesLine->setText(m_stakes.data());
    m_buyInLine->setText(m_buyIn.data());
}

void CTableSetupScreen::writeStakes(const BlindLevel& stakes) {
    std::array<char16_t, kStakesCapacity> format{};
    CUtility::loadText(context().resources(), format, TEXT_BLINDS_FORMAT);
    // The final is played for tournament chips.
    if (m_structure.isCareerActive() && m_level >= kFinalLevel)
        CUtility::removeChar(format, u'$');

    const int32_t length = formatWideString(m_stakes, format.data(), stakes.smallBlind, stakes.bigBlind);
    // Appends the game type behind the stakes, starting at the length that the formatting returned
    // and limited to the rest of the buffer.
    CUtility::loadText(context().resources(), std::span(m_stakes).subspan(length),
                       getGameTypeText(m_gameType));
}

bool CTableSetupScreen::onValueChanged(CWidget* sender) {
    const auto& navigator = widgetCast<CNavigatorWidget>(sender);
    if (navigator.getId() == kGameTypeNavigator)
        m_gameType = kGameTypeChoices[navigator.getSelectedIndex()];
    else if (navigator.getId() == kTableNavigator)
        m_level = navigator.getSelectedIndex();
    describeTable();
    return true;
}

bool CTableSetupScreen::onAccept(CWidget* sender) {
    // A locked table counts as handled but leaves the screen open. Table 0 needs no unlocking and
    // skips the test.
    if (m_level > 0 && !m_structure.isLevelUnlocked(m_level))
        return true;
    // Tables beyond the last difficulty share it, which keeps the value in range.
    app().getAIPlayer().setDifficulty(std::min(m_level, AIPlayer::kDifficultyCount - 1));

    if (isFinalInProgress()) {
        // Without a sender the answer matches neither choice, and the question stays on the
        // screen.
        answerFinalQuestion(sender ? sender->getId() : kNoResource);
        return true;
    }
    if (m_structure.getCareer().level >= kFinalLevel) {
        // No final is under way at this point, so a new one begins, and its bracket is shuffled
        // and saved before the match starts.
        m_structure.shuffleFinalBracket();
        app().saveCareer();
    }
    startMatch();
    return true;
}

void CTableSetupScreen::answerFinalQuestion(uint32_t answer) {
    if (answer == TEXT_YES)
        startMatch();
    else if (answer == TEXT_NO)
        setResult(m_structure.giveUpFinal() ? kBust : NODE_RESULT_BACK);
}

void CTableSetupScreen::startMatch() {
    // Repeats the set-up from init, because the navigators may have changed type or level since,
    // and this time has the opponent remembered.
    m_structure.setupGame(m_gameType, m_level, /*rememberOpponent=*/true);
    setResult(NODE_RESULT_OK);
}
