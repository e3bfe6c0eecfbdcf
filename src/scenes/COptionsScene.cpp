/*
 * Shows the options screen and saves on confirmation. A failed save puts a notice in its place,
 * after which the scene still ends as accepted.
 */
#include "COptionsScene.h"

#include "CGameApp.h"
#include "COptionsScreen.h"
#include "CTextScreen.h"

Result COptionsScene::createStateNode(std::unique_ptr<CNode>& node, StateId state) {
    switch (state) {
    case kNoState:
        break;
    case kOptions:
        node = makeScreen<COptionsScreen>(ScreenFrame::menu(TEXT_OPTIONS_TITLE));
        break;
    case kNotSaved:
        node = makeScreen<CTextScreen>(ScreenFrame::page(TEXT_OPTIONS_NOT_SAVED_TITLE),
                                       TEXT_OPTIONS_NOT_SAVED_BODY);
        break;
    default:
        debugFail();
    }
    return RESULT_OK;
}

void COptionsScene::onStateDone(StateId state, CNode& child) {
    if (state == kNotSaved)
        setResult(NODE_RESULT_OK);
    else if (isAccepted(child) && !app().getOptionsMgr().save())
        replaceWith(kNotSaved);
    else
        endLike(child);
}
