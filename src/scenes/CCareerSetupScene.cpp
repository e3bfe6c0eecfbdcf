/*
 * Runs the menus between career matches as a stack of screens. The career menu lies at the bottom,
 * and the table choice, statistics and chips open over it and close back to it. A chosen table
 * ends the scene at once, or leads through the bracket first when the career has reached the final
 * level.
 */
#include "CCareerSetupScene.h"

#include "CBracketScreen.h"
#include "CCareerSetupScreen.h"
#include "CGameApp.h"
#include "CSignatureChipScreen.h"
#include "CStatsScreen.h"
#include "CTableSetupScreen.h"
#include "CTextScreen.h"

Result CCareerSetupScene::createStateNode(std::unique_ptr<CNode>& node, StateId state) {
    switch (state) {
    case kNoState:
        break;
    case kCareerMenu:
        node = makeScreen<CCareerSetupScreen>(ScreenFrame::menu(TEXT_CAREER_TITLE));
        break;
    case kTableChoice:
        node = makeScreen<CTableSetupScreen>(ScreenFrame::menu(TEXT_TABLE_CHOICE_TITLE));
        break;
    case kBracket:
        node = makeScreen<CBracketScreen>(ScreenFrame::page());
        break;
    case kBustNotice:
        node = makeScreen<CTextScreen>(ScreenFrame::page(TEXT_BUST_TITLE), TEXT_BUST_BODY);
        break;
    case kStatistics:
        node = makeScreen<CStatsScreen>(ScreenFrame::page());
        break;
    case kChips:
        node = makeScreen<CSignatureChipScreen>(ScreenFrame::page(TEXT_CAREER_SIGNATURE_CHIPS));
        break;
    default:
        debugFail();
    }
    return RESULT_OK;
}

// The last branch serves the statistics, the chips and a bracket that was backed out of, which
// uncovers the table choice again. The bust notice lies over the table choice, so the whole stack
// is replaced to get back to the career menu.
void CCareerSetupScene::onStateDone(StateId state, CNode& child) {
    if (state == kCareerMenu)
        onCareerMenuDone(child.getResult());
    else if (state == kTableChoice)
        onTableChoiceDone(child.getResult());
    else if (state == kBracket && isAccepted(child))
        setResult(NODE_RESULT_OK);
    else if (state == kBustNotice)
        replaceAllWith(kCareerMenu);
    else
        close();
}

void CCareerSetupScene::onCareerMenuDone(NodeResult result) {
    switch (result) {
    case CCareerSetupScreen::kChooseTable:
        return open(kTableChoice);
    case CCareerSetupScreen::kShowStatistics:
        return open(kStatistics);
    case CCareerSetupScreen::kShowChips:
        return open(kChips);
    default:
        return setResult(NODE_RESULT_BACK);
    }
}

// Being bust is tested first, because it is a result of its own and would otherwise count as
// backing out.
void CCareerSetupScene::onTableChoiceDone(NodeResult result) {
    if (result == CTableSetupScreen::kBust)
        open(kBustNotice);
    else if (result != NODE_RESULT_OK)
        close();
    else if (app().getGameStructure().getCareer().level >= kFinalLevel)
        open(kBracket);
    else
        setResult(NODE_RESULT_OK);
}
