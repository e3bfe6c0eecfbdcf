/*
 * Runs the game with the table as its only scene. The constructor brings the app up, start()
 * replaces what is on the root node with a scene whose one state is the table, and rig() may then
 * deal the first hand again from chosen cards. While runUntil() or playUntil() steps the game, the
 * scene deals with the results the table gives and records them in m_notes.
 */
#include "LoneTable.h"

#include "CFlow.h"
#include "CRootNode.h"
#include "PlatformTime.h"
#include "ST_Home.h"

#include <memory>

namespace {

constexpr StateId kOnlyState = 100;

class TableScene final : public CStateMachineNode {
public:
    TableScene(CGameApp& app, LoneTable::Notes& notes)
        : CStateMachineNode(app.getTouchRegionMgr()), m_app(app), m_notes(notes) {}

    Result init() override { return push(kOnlyState); }

private:
    Result createStateNode(std::unique_ptr<CNode>& node, StateId /*state*/) override {
        node = std::make_unique<CGameScreen>(m_app);
        return RESULT_OK;
    }

    // The result is read before it is cleared, and each is noted, also those that need no answer.
    // A finished match pops the only state, after which getScreen() answers null.
    void onStateDone(StateId /*state*/, CNode& table) override {
        const NodeResult result = table.getResult();
        table.clearResult();
        m_notes.results.push_back(result);
        if (result == CGameScreen::kMatchOver) {
            pop();
        } else if (result == CGameScreen::kChipWaiting) {
            m_notes.chips.push_back(m_app.getGameDisplay().takeQueuedChip());
        } else if (result == CGameScreen::kTutorialWaiting) {
            m_notes.pages.push_back(m_app.getGameStructure().getTutorialPage());
            m_app.getGameStructure().setTutorialPage(TutorialPage::None);
        } else if (result == CGameScreen::kSaveFailed) {
            m_app.getDealer().setState(DealerState::HandSettled);
        }
    }

    CGameApp& m_app;
    LoneTable::Notes& m_notes;
};

void loadOpponent(CGameApp& app) {
    const OpponentInfo opponent = AIPlayer::getOpponentInfo(app.getAIPlayer().getOpponent());
    app.getSpriteHome().loadArchetypeCharacter(opponent.archetype, opponent.variant);
    bool failed = false;
    while (app.getSpriteHome().getWaitingCount() > 0 && !failed)
        app.getSpriteHome().loadPendingImages(UINT16_MAX, failed);
    debugAssert(!failed && app.getFlow().load(opponent.animationId));
}

// Checks before each step, so a condition that already holds costs no frame. The step has to
// advance the clock, or the hour would never be up.
bool repeatUntil(const std::function<bool()>& isDone, const std::function<void()>& step) {
    constexpr uint32_t kPatienceMs = 60 * 60 * 1000;
    const uint32_t start = platformGetTickCount();
    while (!isDone()) {
        if (platformGetTickCount() - start > kPatienceMs)
            return false;
        step();
    }
    return true;
}

} // namespace

// The scene keeps a reference to m_notes, so m_notes is declared first and outlives m_game.
LoneTable::LoneTable(const host::ScreenMode& mode, uint32_t seed) : m_handset(mode, seed), m_game(m_handset) {
    m_game.runFrame();
    getApp().getResMgr().selectLanguage(0);
}

void LoneTable::start(const Match& match) {
    CGameApp& app = getApp();
    CRootNode& root = app.getRootNode();
    root.removeAll();
    root.requestTransition(kNoState, TRANSITION_NONE);

    app.getAIPlayer().setOpponent(match.opponent);
    app.getGameStructure().setCareerActive(match.isCareer);
    app.getGameStructure().setupGame(match.type, match.level, true);
    app.getGameStructure().setComputerButtonFirst(true);
    // Comes after setupGame(), and takes the opponent from the AI player rather than from Match,
    // as a career draws its own.
    loadOpponent(app);
    root.pushNode(kOnlyState, std::make_unique<TableScene>(app, m_notes));
}

void LoneTable::rig(std::string_view cards, int32_t humanStack) {
    debugAssert(getDisplay().getIntro().isRunning());
    std::vector<CardIndex> deck;
    // The literal's size of 3 counts its terminator and so steps over a card and its blank.
    for (size_t at = 0; at < cards.size(); at += std::size("As"))
        deck.push_back(PokerUtil::findCard(cards.substr(at, 2)));
    // The opponent, who lacks the button, gets the first card of each round.
    std::tie(deck[0], deck[1], deck[2], deck[3]) = std::tuple(deck[2], deck[0], deck[3], deck[1]);
    // The cards are now in dealing order: As Kd Qh Qc has become Qh As Qc Kd, so at least four
    // must be given.
    getApp().getDeck().stack(deck);

    Dealer& dealer = getDealer();
    // The two stacks add up to the buy-ins of all seats: with two seats and a buy-in of 1000, a
    // human stack of 300 leaves 1700.
    const int32_t chipsInPlay = Dealer::kSeatCount * getApp().getGameStructure().getBuyIn();
    dealer.getComputer().init("AI", PlayerType::Computer, chipsInPlay - humanStack);
    dealer.getHuman().init("EMBER", PlayerType::Human, humanStack);
    dealer.getHuman().setButton(true);
    using enum DealerState;
    for (const DealerState state : {PostSmallBlind, PostBigBlind, DealFirstHoleCards, DealSecondHoleCards})
        dealer.runState(state);
}

bool LoneTable::runUntil(const std::function<bool()>& isDone, uint32_t frameMs) {
    return repeatUntil(isDone, [&] { m_game.runFrame(frameMs); });
}

bool LoneTable::playUntil(TablePlayer& player, const std::function<bool()>& isDone, uint32_t frameMs) {
    return repeatUntil(isDone, [&] { player.step(frameMs); });
}
