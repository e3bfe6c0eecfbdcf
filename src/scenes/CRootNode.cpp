/*
 * Joins the scenes of the whole program into one chain, in which each ended child is replaced by
 * the next. An accepted child leads on through goOnFrom, and any other result leads to closing.
 * Matches are the exception, as they return to the shell however they end.
 */
#include "CRootNode.h"

#include "CDestroyScene.h"
#include "CGameApp.h"
#include "CGameScene.h"
#include "CInitScene.h"
#include "CIntroScene.h"
#include "CShellScene.h"
#include "CTextScreen.h"
#include "ICCore.h"

namespace {

// Used for the notices that the root shows itself.
constexpr ScreenFrame messageFrame(ResourceId title = kNoResource) {
    return ScreenFrame::menu(title).with(WIDGET_FLAG_CENTRE_X);
}

} // namespace

Result CRootNode::createStateNode(std::unique_ptr<CNode>& node, StateId state) {
    switch (state) {
    case kNoState:
        break;
    case kStartUp:
        node = std::make_unique<CInitScene>(app());
        break;
    case kSplash:
        node = std::make_unique<CIntroScene>(app());
        break;
    case kShell:
        node = std::make_unique<CShellScene>(app());
        break;
    case kMatch:
        app().silence();
        node = std::make_unique<CGameScene>(app());
        break;
    case kWelcome:
        node = makeScreen<CTextScreen>(messageFrame(), TEXT_WELCOME);
        break;
    case kCareerDamaged:
        node = makeScreen<CTextScreen>(messageFrame(), TEXT_CAREER_DAMAGED);
        break;
    case kProfileNotSaved:
        node = makeScreen<CTextScreen>(messageFrame(TEXT_CAREER_NOT_SAVED_TITLE), TEXT_CAREER_NOT_SAVED_BODY);
        break;
    case kClosing:
        node = std::make_unique<CDestroyScene>(app());
        break;
    default:
        debugFail();
    }
    return RESULT_OK;
}

void CRootNode::onStateDone(StateId state, CNode& child) {
    // The program quits only when the closing scene has ended, not when it is asked for.
    if (state == kClosing)
        ICCore::getInstance()->quit(ICCore::QuitReason::Normal);
    else if (state == kMatch)
        replaceWith(kShell);
    else
        replaceWith(isAccepted(child) ? goOnFrom(state) : kClosing);
}

CRootNode::State CRootNode::goOnFrom(StateId state) {
    switch (state) {
    case kStartUp:
        return kSplash;
    case kSplash:
        // A saved player name marks a profile that exists already. Without one, a profile is
        // created before the shell is reached.
        return app().getSaveGameMgr().getPlayerName() ? kShell : createProfile();
    case kShell:
        app().silence();
        return kMatch;
    case kWelcome:
    case kCareerDamaged:
        return kShell;
    case kProfileNotSaved:
        // The player still gets the welcome after the notice about the failed save.
        return kWelcome;
    default:
        debugFail();
    }
}

// Sets up the names and shuffles the bracket before saving, so that the first save holds them.
// Damage is checked after the save and goes before its outcome, so a damaged career gives
// kCareerDamaged whether or not the save worked.
CRootNode::State CRootNode::createProfile() {
    GameStructure& structure = app().getGameStructure();
    structure.setPlayerName();
    app().getSaveGameMgr().setDefaultPlayerName(app().getResMgr());
    structure.shuffleFinalBracket();
    const bool saved = app().saveCareer();
    if (app().getSaveGameMgr().isCorrupt())
        return kCareerDamaged;
    return saved ? kWelcome : kProfileNotSaved;
}
