/*
 * Runs the main menu and all that opens from it. Two constant tables tie each menu text to the
 * state it opens, and serve both to build the menus and to look up what was chosen. The scene ends
 * as accepted once a career or single match has been set up, and with kQuit once quitting is
 * confirmed. Everything else closes back to the menu beneath.
 */
#include "CShellScene.h"

#include "CAboutScreen.h"
#include "CCareerSetupScene.h"
#include "CGameApp.h"
#include "COptionsScene.h"
#include "CTextScreen.h"
#include "CVersusSetupScene.h"

#include <algorithm>
#include <array>

namespace {

using enum CShellScene::State;

/// A menu item, with the state that it opens.
struct Entry {
    ResourceId text;
    CShellScene::State state;
    ResourceId body = kNoResource; ///< Of a help page, whose title is the item's text.
};

// The order here is the order in the menu. A new entry also needs its state handled in
// createStateNode, where an unknown state is taken for a help page.
constexpr auto kMainMenuEntries = std::to_array<Entry>({
    {TEXT_MENU_CAREER, kCareer},
    {TEXT_MENU_SINGLE_MATCH, kSingleMatch},
    {TEXT_MENU_OPTIONS, kOptions},
    {TEXT_MENU_HELP, kHelpMenu},
    {TEXT_MENU_RESET_CAREER, kResetQuestion},
    {TEXT_MENU_ABOUT, kAbout},
    {TEXT_MENU_QUIT, kQuitQuestion},
});

constexpr auto kHelpEntries = std::to_array<Entry>({
    {TEXT_HELP_RULES_TITLE, kRulesHelp, TEXT_HELP_RULES_BODY},
    {TEXT_HELP_RANKINGS_TITLE, kRankingsHelp, TEXT_HELP_RANKINGS_BODY},
    {TEXT_HELP_GAME_TYPES_TITLE, kGameTypesHelp, TEXT_HELP_GAME_TYPES_BODY},
    {TEXT_HELP_CAREER_TITLE, kCareerHelp, TEXT_HELP_CAREER_BODY},
    {TEXT_HELP_CONTROLS_TITLE, kControlsHelp, TEXT_HELP_CONTROLS_BODY},
    {TEXT_HELP_CHIPS_TITLE, kChipsHelp, TEXT_HELP_CHIPS_BODY},
});

// Picks out the texts at compile time. The results are static arrays, as makeMenu needs, and
// cannot drift from the tables they come from.
template <size_t Count>
constexpr std::array<ResourceId, Count> getTexts(const std::array<Entry, Count>& entries) {
    std::array<ResourceId, Count> texts{};
    std::ranges::transform(entries, texts.begin(), &Entry::text);
    return texts;
}

constexpr auto kMainMenuItems = getTexts(kMainMenuEntries);
constexpr auto kHelpItems = getTexts(kHelpEntries);

/// There must be such an entry.
template <typename Field, typename Value>
const Entry& findEntry(std::span<const Entry> entries, Field Entry::*field, Value value) {
    // The value may come as a menu choice or a state number, so it is cast to the field's type
    // before comparing.
    const auto found = std::ranges::find(entries, static_cast<Field>(value), field);
    debugAssert(found != entries.end());
    return *found;
}

} // namespace

// With a career active the scene starts in the career setup, with the main menu already beneath
// it. Backing out of the career then uncovers the main menu. The order of the two pushes matters,
// as the last one is on top.
Result CShellScene::init() {
    if (!app().getGameStructure().isCareerActive())
        return startWith(kMainMenu);
    const Result result = CScene::init();
    push(kMainMenu);
    push(kCareer);
    return result;
}

Result CShellScene::createStateNode(std::unique_ptr<CNode>& node, StateId state) {
    switch (state) {
    case kNoState:
        break;
    case kMainMenu:
        node = makeMainMenu();
        break;
    case kAbout:
        node = makeScreen<CAboutScreen>(ScreenFrame::page(TEXT_MENU_ABOUT));
        break;
    case kHelpMenu:
        node = makeMenu(TEXT_HELP_TITLE, kHelpItems);
        break;
    case kOptions:
        node = std::make_unique<COptionsScene>(app());
        break;
    case kSingleMatch:
        node = std::make_unique<CVersusSetupScene>(app());
        break;
    case kCareer:
        node = std::make_unique<CCareerSetupScene>(app());
        break;
    case kResetQuestion:
        node = makeQuestion(TEXT_RESET_QUESTION, TEXT_RESET_WARNING);
        break;
    case kQuitQuestion:
        node = makeQuestion(TEXT_QUIT_QUESTION);
        break;
    default:
        // The help pages share this branch. Their title and body come from kHelpEntries, so a
        // further page needs only a state and an entry there.
        node = makeHelpPage(state);
    }
    return RESULT_OK;
}

std::unique_ptr<CNode> CShellScene::makeMainMenu() const {
    auto menu = makeMenu(kNoResource, kMainMenuItems);
    menu->setItemStyle(CPageComposer::ItemStyle::Highlighted);
    return menu;
}

std::unique_ptr<CNode> CShellScene::makeHelpPage(StateId state) const {
    const Entry& page = findEntry(kHelpEntries, &Entry::state, state);
    return makeScreen<CTextScreen>(ScreenFrame::page(page.text), page.body);
}

void CShellScene::onStateDone(StateId state, CNode& child) {
    if (state == kMainMenu) {
        // Backing out of the main menu acts like choosing to quit, so the question is asked before
        // the program ends.
        openFromMainMenu(isAccepted(child) ? getChoice(child) : TEXT_MENU_QUIT);
    } else if (state == kHelpMenu && isAccepted(child)) {
        openHelpPage(getChoice(child));
    } else if ((state == kSingleMatch || state == kCareer) && isAccepted(child)) {
        setResult(NODE_RESULT_OK);
    } else if (state == kQuitQuestion && isAnsweredYes(child)) {
        setResult(kQuit);
    } else {
        // The reset question closes after either answer, and only a yes resets the career first.
        if (state == kResetQuestion && isAnsweredYes(child))
            resetCareer();
        close();
    }
}

// Sets the kind of game before the state opens, so that the setup scene finds it in place. A
// career choice makes the career active and a single match makes it inactive, and only the single
// match asks for the computer to have the button first. Opening the reset question makes the
// career inactive before it is answered.
void CShellScene::openFromMainMenu(ResourceId item) {
    const State state = findEntry(kMainMenuEntries, &Entry::text, item).state;
    GameStructure& structure = app().getGameStructure();
    if (state == kCareer || state == kSingleMatch) {
        structure.setCareerActive(state == kCareer);
        structure.setComputerButtonFirst(state == kSingleMatch);
    } else if (state == kResetQuestion) {
        structure.setCareerActive(false);
    }
    open(state);
}

void CShellScene::openHelpPage(ResourceId title) {
    open(findEntry(kHelpEntries, &Entry::text, title).state);
}

// Resets the saved game first and then copies its career into the game structure, which holds a
// record of its own.
void CShellScene::resetCareer() {
    CSaveGameMgr& savedGame = app().getSaveGameMgr();
    savedGame.reset();
    savedGame.setDefaultPlayerName(app().getResMgr());

    GameStructure& structure = app().getGameStructure();
    structure.getCareer() = savedGame.getCareer();
    // Shuffled after the copy, which would otherwise overwrite the new bracket, and before the
    // save, so that it is stored.
    structure.shuffleFinalBracket();
    app().saveCareer();
}
