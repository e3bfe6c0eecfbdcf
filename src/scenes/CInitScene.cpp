/*
 * Leads through the start-up screens one at a time, each replacing the last. A language menu
 * appears only when there are several languages, and otherwise the scene begins with the sound
 * question. The language is selected before the question is made, so that its texts can come from
 * that language.
 */
#include "CInitScene.h"

#include "CGameApp.h"
#include "CResLoadScreen.h"
#include "CTavMovieScreen.h"

#include <algorithm>

namespace {

// Any languages beyond the tenth are not offered in the menu.
constexpr int kMaxLanguages = 10;

} // namespace

Result CInitScene::init() {
    if (app().getResMgr().getLanguageCount() > 1)
        return startWith(kLanguageMenu);
    app().getResMgr().selectLanguage(0);
    return startWith(kSoundQuestion);
}

Result CInitScene::createStateNode(std::unique_ptr<CNode>& node, StateId state) {
    switch (state) {
    case kNoState:
        break;
    case kLanguageMenu:
        node = makeLanguageMenu();
        break;
    case kSoundQuestion:
        node = makeQuestion(kNoResource, TEXT_SOUND_QUESTION);
        break;
    case kLogo:
        app().playSound(SOUND_LOGO);
        node = std::make_unique<CTavMovieScreen>(app());
        break;
    case kLoading:
        node = makeLoadingScreen();
        break;
    default:
        debugFail();
    }
    return RESULT_OK;
}

std::unique_ptr<CNode> CInitScene::makeLanguageMenu() {
    const CResMgr& resources = app().getResMgr();
    // The names are kept in a member, so the list outlives this call while the menu is on show. It
    // is cleared first, so that making the menu again does not add them twice.
    m_languageNames.clear();
    for (int index = 0; index < std::min(resources.getLanguageCount(), kMaxLanguages); ++index)
        m_languageNames.push_back(resources.getLanguageName(index));

    auto menu = std::make_unique<CMenuScreen>(app());
    menu->setStringItems(ScreenFrame::menu(), kNoResource, m_languageNames);
    return menu;
}

std::unique_ptr<CNode> CInitScene::makeLoadingScreen() const {
    auto screen = makeScreen<CResLoadScreen>(IMAGE_LOADING, kNoResource);
    screen->configure(KEYSET_STARTUP, /*startDelayMs=*/0);
    return screen;
}

void CInitScene::onStateDone(StateId state, CNode& child) {
    // Done before the result is looked at, so the logo's sound also stops when the player backs
    // out.
    if (state == kLogo)
        app().silence();
    if (state == kLoading || !isAccepted(child)) {
        endLike(child);
    } else if (state == kLanguageMenu) {
        // The names were added in the order of their indexes, so the chosen item's id serves as
        // the language index.
        app().getResMgr().selectLanguage(static_cast<int>(getChoice(child)));
        replaceWith(kSoundQuestion);
    } else if (state == kSoundQuestion) {
        // Answering no still accepts the menu, and start-up goes on without sound. Only backing
        // out ends it.
        chooseSound(isAnsweredYes(child));
        replaceWith(kLogo);
    } else {
        replaceWith(kLoading);
    }
}

/// For this run only: nothing is saved.
void CInitScene::chooseSound(bool on) {
    COptionsMgr& options = app().getOptionsMgr();
    options.setSoundOn(on);
    // Turning the sound on turns vibration off, while turning it off leaves vibration as it was.
    if (on)
        options.setVibrationOn(false);
    app().applyOptions();
}
