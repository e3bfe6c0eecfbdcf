/*
 * Composes the closing page of a match: a title, a trophy for a champion, and a story chosen by
 * the kind of match and its outcome. The winner comes from the dealer, and the round and money
 * from the game structure. Telling a story can clear the bust flag, so building the page is not
 * free of side effects.
 */
#include "CGameResultScreen.h"

#include "CGameApp.h"

#include <array>

namespace {

constexpr int kStoryCapacity = 300;
constexpr size_t kAmountLineCapacity = 150;

/// By FinalProgress.
constexpr std::array kRoundWonTexts = {TEXT_QUARTER_FINAL_WON, TEXT_SEMI_FINAL_WON};
// A loss can come in any of three rounds, but the list of wins stops at the semi-final, since
// winning the final is told by the champion texts.
constexpr std::array kRoundLostTexts = {TEXT_QUARTER_FINAL_LOST, TEXT_SEMI_FINAL_LOST, TEXT_FINAL_LOST};
/// By GameType.
constexpr std::array kChampionTexts = {TEXT_CHAMPION_LIMIT, TEXT_CHAMPION_NO_LIMIT, TEXT_CHAMPION_POT_LIMIT};

} // namespace

CGameResultScreen::CGameResultScreen(CGameApp& app)
    : CFramedScreen(app), m_structure(app.getGameStructure()) {}

Result CGameResultScreen::init() {
    const Result result = build();
    // The sound is played even if the page could not be built.
    app().playSound(hasHumanWon() ? SOUND_MATCH_WON : SOUND_MATCH_LOST);
    return result;
}

Result CGameResultScreen::build() {
    const ResourceId title = m_structure.isCareerFinal() ? TEXT_FINAL_RESULT_TITLE : TEXT_MATCH_RESULT_TITLE;
    // The title must be set before beginPage, which reads the frame. The scene's right label and
    // flags are kept, and the left label is dropped.
    setParams({title, kNoResource, getFrame().rightLabel, getFrame().flags});
    CPageComposer page = beginPage(WIDGET_FLAG_CENTRE_Y);
    padTitle();
    if (isChampion())
        page.addImage(IMAGE_TROPHY);

    if (CTextBuf* story = page.addTextBuffer(kStoryCapacity)) {
        // The final is asked about first, so that it gets its own story even while a career counts
        // as active. Without a buffer no story is told and the bust flag stays as it was.
        if (m_structure.isCareerFinal())
            tellFinalMatch(*story);
        else if (m_structure.isCareerActive())
            tellTableMatch(*story);
        else
            tellSingleMatch(*story);
    }
    return page.getResult();
}

bool CGameResultScreen::hasHumanWon() const {
    return app().getDealer().getMatchWinner() == PlayerType::Human;
}

bool CGameResultScreen::isChampion() const {
    // The round just played decides, not the career's current progress.
    return hasHumanWon() && m_structure.isCareerFinal() &&
           m_structure.getCareer().lastFinalProgress == FinalProgress::Final;
}

bool CGameResultScreen::takeBust() {
    const bool bust = m_structure.isBust();
    m_structure.clearBust();
    return bust;
}

void CGameResultScreen::tellSingleMatch(CTextBuf& story) const {
    tell(story, hasHumanWon() ? TEXT_MATCH_WON : TEXT_MATCH_LOST);
}

void CGameResultScreen::tellTableMatch(CTextBuf& story) {
    if (hasHumanWon()) {
        tellAmount(story, TEXT_CAREER_MATCH_WON_FORMAT, m_structure.getBuyIn());
        tell(story, TEXT_MATCH_WON);
    } else {
        tell(story, TEXT_CAREER_MATCH_LOST);
        tell(story, takeBust() ? TEXT_BUST_AFTER_TABLE : TEXT_MATCH_LOST);
    }
}

void CGameResultScreen::tellFinalMatch(CTextBuf& story) {
    const FinalProgress round = m_structure.getCareer().lastFinalProgress;
    // A round won on the way pays nothing yet, so no amount is told. Returning here also keeps the
    // final's index, 2, away from the two-entry list of wins.
    if (hasHumanWon() && !isChampion()) {
        tell(story, kRoundWonTexts[toInt(round)]);
        return;
    }
    tellAmount(story, TEXT_PRIZE_FORMAT, GameStructure::getFinalPrize(round, hasHumanWon()));
    // Losing a quarter-final tells the prize, then the bust if there is one, else the usual text.
    // The order of the tests matters: takeBust clears the flag, so it is asked only after a lost
    // quarter-final.
    if (isChampion())
        tell(story, kChampionTexts[toInt(m_structure.getGameType())]);
    else if (round == FinalProgress::QuarterFinal && takeBust())
        tell(story, TEXT_BUST_AFTER_FINAL);
    else
        tell(story, kRoundLostTexts[toInt(round)]);
}

void CGameResultScreen::tell(CTextBuf& story, ResourceId text) const {
    story.appendText(context().resources(), text);
}

void CGameResultScreen::tellAmount(CTextBuf& story, ResourceId format, int32_t amount) const {
    std::array<char16_t, kAmountLineCapacity> line{};
    formatResource(line, format, amount);
    story.appendWide(line.data());
}
