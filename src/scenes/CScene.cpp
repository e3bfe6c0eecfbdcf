/*
 * Gives the scenes their shared start and builds their menus and yes-or-no questions.
 */
#include "CScene.h"

#include "CGameApp.h"

#include <array>

namespace {

// Static, because makeMenu does not copy the items.
constexpr std::array kAnswers = {TEXT_NO, TEXT_YES};

} // namespace

CScene::CScene(CGameApp& app) : CStateMachineNode(app.getTouchRegionMgr()), m_app(app) {}

Result CScene::startWith(StateId state) {
    const Result result = CStateMachineNode::init();
    // The base is initialised first, since that empties the stack. The state itself is entered on
    // the next update.
    open(state);
    return result;
}

std::unique_ptr<CMenuScreen> CScene::makeMenu(ResourceId title, std::span<const ResourceId> items,
                                              ResourceId header) const {
    auto menu = std::make_unique<CMenuScreen>(m_app);
    menu->setTextItems(ScreenFrame::menu(title), header, items);
    return menu;
}

std::unique_ptr<CMenuScreen> CScene::makeQuestion(ResourceId title, ResourceId header) const {
    return makeMenu(title, kAnswers, header);
}

bool CScene::isAnsweredYes(const CNode& question) {
    // Backing out counts as no. It is tested first because the choice is then 0, which is not an
    // answer.
    if (!isAccepted(question))
        return false;
    const uint32_t answer = getChoice(question);
    debugAssert(answer == TEXT_YES || answer == TEXT_NO);
    return answer == TEXT_YES;
}
