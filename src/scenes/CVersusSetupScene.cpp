/*
 * Answers a request for the set-up state with its one screen, titled as a single match; kNoState
 * leaves `node` untouched.
 */
#include "CVersusSetupScene.h"

#include "CVersusSetupScreen.h"

Result CVersusSetupScene::createStateNode(std::unique_ptr<CNode>& node, StateId state) {
    if (state == kNoState)
        return RESULT_OK;
    debugAssert(state == kSetup);
    node = makeScreen<CVersusSetupScreen>(ScreenFrame::form(TEXT_SINGLE_MATCH_TITLE));
    return RESULT_OK;
}
