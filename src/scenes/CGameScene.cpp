/*
 * Plays a match as a stack of states with the table near the bottom and menus and notices pushed
 * over it. Each state that ends comes to onStateDone, which picks the next one. After the match
 * the path runs through the career save, the result, any chip notices and, between rounds of the
 * final, the bracket, which leads back to loading for the next opponent. The career record and the
 * dealer's winner decide the path, and are read afresh at each step.
 */
#include "CGameScene.h"

#include "CBracketScreen.h"
#include "CFlow.h"
#include "CGameApp.h"
#include "CGameDisplay.h"
#include "CGameResultScreen.h"
#include "CGameScreen.h"
#include "COptionsScene.h"
#include "CResLoadScreen.h"
#include "CSignatureNotifyScreen.h"
#include "CTextScreen.h"
#include "CTutorialScreen.h"
#include "ST_Home.h"

#include <array>

namespace {

// The menu does not copy its items, so they need static storage. The same ids are the choices that
// onPauseMenuDone switches on.
constexpr std::array kPauseItems = {TEXT_PAUSE_RESUME, TEXT_PAUSE_HELP, TEXT_MENU_OPTIONS,
                                    TEXT_PAUSE_QUIT_MATCH};
constexpr int kLockOutMs = 500;

constexpr std::string_view kNoOpponentSentence =
    "KELM2 cannot go on: the opponent could not be loaded, because kelm2.big is damaged.";

} // namespace

Result CGameScene::update(int elapsedMs) {
    // A screen that has ended gets the input of one more frame. The table, which polls the keys, must not act
    // on those presses as well when it comes out from beneath in that same frame.
    if (getTop() && getTop()->getResult() != NODE_RESULT_RUNNING && getTopState() != kTable)
        app().getKeyMgr().endFrame();
    return CScene::update(elapsedMs);
}

Result CGameScene::createStateNode(std::unique_ptr<CNode>& node, StateId state) {
    node = makeNode(state);
    return RESULT_OK;
}

std::unique_ptr<CNode> CGameScene::makeNode(StateId state) {
    switch (state) {
    case kLoading:
        return startLoadingOpponent();
    case kTable:
        return std::make_unique<CGameScreen>(app());
    case kPauseMenu:
        app().silence();
        return makeMenu(TEXT_PAUSE_TITLE, kPauseItems);
    case kChipAtTable:
        return makeNoticeAtTable<CSignatureNotifyScreen>(TEXT_NEW_CHIP_TITLE);
    case kTutorial:
        return makeNoticeAtTable<CTutorialScreen>(kNoResource);
    case kOptions:
        return std::make_unique<COptionsScene>(app());
    case kHelp:
        return makeScreen<CTextScreen>(ScreenFrame::form(TEXT_MATCH_HELP_TITLE), TEXT_HELP_CONTROLS_BODY);
    case kLeaveQuestion:
        return makeQuestion(TEXT_QUIT_MATCH_QUESTION);
    // Both notices show the same text. They are separate states because onStateDone goes back to
    // the table after one and on to the result after the other.
    case kHandNotSaved:
    case kMatchNotSaved:
        return makeScreen<CTextScreen>(ScreenFrame::box(TEXT_CAREER_NOT_SAVED_TITLE),
                                       TEXT_CAREER_NOT_SAVED_BODY);
    case kResult:
        return makeScreen<CGameResultScreen>(ScreenFrame::page());
    case kBracket:
        return makeScreen<CBracketScreen>(ScreenFrame::page());
    case kChipAfterMatch:
        return makeScreen<CSignatureNotifyScreen>(ScreenFrame::page(TEXT_NEW_CHIP_TITLE));
    default:
        debugAssert(state <= kChipAfterMatch);
        return nullptr;
    }
}

// Loads the animation here and now, but only keeps whether that worked. The loading screen is
// shown in either case, and onLoadingDone looks at the flag when the screen has ended.
std::unique_ptr<CNode> CGameScene::startLoadingOpponent() {
    const OpponentInfo opponent = AIPlayer::getOpponentInfo(app().getAIPlayer().getOpponent());
    app().getSpriteHome().loadArchetypeCharacter(opponent.archetype, opponent.variant);
    m_animationLoaded = app().getFlow().load(opponent.animationId);
    return std::make_unique<CResLoadScreen>(app());
}

template <typename Notice>
std::unique_ptr<CNode> CGameScene::makeNoticeAtTable(ResourceId title) const {
    auto notice = makeScreen<Notice>(ScreenFrame::box(title));
    notice->setLockOut(kLockOutMs);
    return notice;
}

void CGameScene::onStateDone(StateId state, CNode& child) {
    switch (state) {
    case kLoading:
        return onLoadingDone(child);
    case kTable:
        return onTableDone(child.getResult());
    case kPauseMenu:
        return onPauseMenuDone(child);
    case kLeaveQuestion:
        // Answering no, or backing out, uncovers the pause menu from which the question was
        // opened.
        return isAnsweredYes(child) ? setResult(NODE_RESULT_BACK) : close();
    case kHandNotSaved:
        // The hand counts as settled although the save failed. The state is set before the notice
        // closes, so that it is in place when the table comes out from beneath.
        app().getDealer().setState(DealerState::HandSettled);
        return close();
    case kMatchNotSaved:
        return showResult();
    case kResult:
        return onResultDone();
    // Saves after each chip notice. goOnAfterResult then opens this state again for as long as
    // chips are pending.
    case kChipAfterMatch:
        app().saveCareer();
        return goOnAfterResult();
    // The child's result is not looked at, so backing out of the bracket also starts the next
    // round.
    case kBracket:
        return startNextRound();
    default:
        return close();
    }
}

// Backing out of the loading opens the pause menu over it, from where the match can be left. The
// match needs both the screen's own loading and the animation, and a failure of either ends the
// program with an error.
void CGameScene::onLoadingDone(const CNode& screen) {
    if (!isAccepted(screen))
        open(kPauseMenu);
    else if (static_cast<const CResLoadScreen&>(screen).hasFailed() || !m_animationLoaded)
        app().quitWithError(kNoOpponentSentence);
    else
        replaceWith(kTable);
}

void CGameScene::onTableDone(NodeResult result) {
    switch (result) {
    case CGameScreen::kMatchOver:
        return onMatchOver();
    case CGameScreen::kPaused:
        return open(kPauseMenu);
    case CGameScreen::kChipWaiting:
        return open(kChipAtTable);
    case CGameScreen::kTutorialWaiting:
        return open(kTutorial);
    case CGameScreen::kSaveFailed:
        return open(kHandNotSaved);
    default:
        debugFail();
    }
}

void CGameScene::onPauseMenuDone(const CNode& menu) {
    // Backing out of the menu counts as choosing to resume.
    switch (isAccepted(menu) ? getChoice(menu) : TEXT_PAUSE_RESUME) {
    case TEXT_PAUSE_RESUME:
        return close();
    case TEXT_PAUSE_HELP:
        return open(kHelp);
    case TEXT_MENU_OPTIONS:
        return open(kOptions);
    case TEXT_PAUSE_QUIT_MATCH:
        return open(kLeaveQuestion);
    default:
        debugFail();
    }
}

// Only a career match is saved. If that fails, the notice comes first and its end leads to
// showResult, so the result is shown either way.
void CGameScene::onMatchOver() {
    if (app().getGameStructure().isCareerActive()) {
        app().getGameDisplay().clearMatchOver();
        if (!app().saveCareer())
            return open(kMatchNotSaved);
    }
    showResult();
}

// Between two rounds of the final the result is pushed over what is there, and the stack is only
// cleared when startNextRound asks for the loading. Otherwise the table is dropped at once.
void CGameScene::showResult() {
    if (hasWonThroughToNextRound())
        open(kResult);
    else
        replaceAllWith(kResult);
}

void CGameScene::onResultDone() {
    const GameStructure& structure = app().getGameStructure();
    if (!structure.isCareerActive())
        return setResult(NODE_RESULT_OK);
    // With a chip pending no save is needed here, since the end of its notice saves the career.
    if (structure.getCareer().pendingChipCount == 0 && hasWonThroughToNextRound())
        app().saveCareer();
    goOnAfterResult();
}

// Pending chips come first, so the bracket is shown only after the last of them has been
// announced.
void CGameScene::goOnAfterResult() {
    if (app().getGameStructure().getCareer().pendingChipCount > 0)
        replaceWith(kChipAfterMatch);
    else if (hasWonThroughToNextRound())
        replaceWith(kBracket);
    else
        setResult(NODE_RESULT_OK);
}

void CGameScene::startNextRound() {
    GameStructure& structure = app().getGameStructure();
    // The game must be set up before the loading state is made, because startLoadingOpponent asks
    // for the opponent of the current match.
    structure.setupGame(structure.getGameType(), structure.getCareer().level, /*rememberOpponent=*/true);
    replaceAllWith(kLoading);
}

// A win with lastFinalProgress at Final gives false, as no round follows it, and the scene then
// ends after the result and any chips.
bool CGameScene::hasWonThroughToNextRound() const {
    const CareerRecord& career = app().getGameStructure().getCareer();
    return career.level >= kFinalLevel && career.lastFinalProgress != FinalProgress::Final &&
           app().getDealer().getMatchWinner() == PlayerType::Human;
}
