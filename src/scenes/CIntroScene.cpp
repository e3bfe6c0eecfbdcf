/*
 * Shows one title card with its sound, and ends the scene with the card's own outcome.
 */
#include "CIntroScene.h"

#include "CGameApp.h"
#include "CImageScreen.h"

namespace {

constexpr int kShortestMs = 0;
constexpr int kLongestMs = 2000;

} // namespace

bool CIntroScene::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    // The new screen shape may need another image, so it is looked up again. The event is still
    // passed on to the base class.
    if (id == EVENT_SCREEN_RESIZED && getTopState() == kTitleCard)
        static_cast<CImageScreen*>(getTop())->setImage(getTitleCard());
    return CScene::handleEvent(id, p1, p2);
}

Result CIntroScene::createStateNode(std::unique_ptr<CNode>& node, StateId state) {
    if (state == kNoState)
        return RESULT_OK;
    debugAssert(state == kTitleCard);
    app().playSound(SOUND_SPLASH);
    node = makeScreen<CImageScreen>(CImageScreen::kBlack, getTitleCard(), kShortestMs, kLongestMs);
    return RESULT_OK;
}

ResourceId CIntroScene::getTitleCard() const {
    return app().getPhone().getImageId(LayoutWord::SplashImage);
}
