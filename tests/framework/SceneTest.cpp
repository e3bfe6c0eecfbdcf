/*
 * Checks a stack of screens that is driven by transitions. Each screen writes its letter and what
 * was done to it into a shared log, and the tests compare that log with the exact order expected.
 * A requested transition waits until the next update, whereas a direct push or pop acts at once.
 * Every screen also owns a touch region, which shows whether the stylus follows the top of the
 * stack, and whether a removed screen leaves anything behind.
 */
#include "CStateMachineNode.h"
#include "CTouchRegionMgr.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Log = std::vector<std::string>;

// The values are letters, so a string such as "AB" can describe a stack from the bottom up and the
// log can print a state as a character.
enum State : StateId { A = 'A', B = 'B', C = 'C', FailsToStart = 'F', HasNoNode = 'N', FailsToCreate = 'X' };

/// Logs what is done to it, and holds one touch region from its start on.
class Screen : public CNode {
public:
    Screen(StateId state, Log& log, CTouchRegionMgr& regions)
        : m_state(state), m_log(log), m_regions(regions) {}
    ~Screen() override { note("delete"); }

    Result init() override {
        note("init");
        // Added even when the start is about to fail, so that a refused push has a region to clean
        // up.
        region = m_regions.addRegion(TOUCH_KEY, KEY_SELECT);
        region->enable();
        return m_state == FailsToStart ? RESULT_CORRUPT_DATA : RESULT_OK;
    }
    void exit() override { note("exit"); }
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override {
        note(id == EVENT_PAINT ? "paint" : "event");
        // Claims just this one pair of values, which lets a test see whose answer the scene passes
        // on.
        return p1 == KEY_SELECT && p2 == 1;
    }
    Result update(int elapsedMs) override {
        note("update " + std::to_string(elapsedMs));
        return RESULT_OK;
    }
    bool draw() override {
        note("draw");
        return drawsSomething;
    }

    bool drawsSomething = false;
    std::unique_ptr<CTouchRegion> region;

private:
    void note(const std::string& what) { m_log.push_back(static_cast<char>(m_state) + (" " + what)); }

    StateId m_state;
    Log& m_log;
    CTouchRegionMgr& m_regions;
};

class Scene : public CStateMachineNode {
public:
    Scene(Log& log, CTouchRegionMgr& regions) : CStateMachineNode(regions), m_log(log), m_regions(regions) {}

private:
    // Offers both ways to fail: success without a node, and an error together with a node that the
    // scene then has to delete.
    Result createStateNode(std::unique_ptr<CNode>& node, StateId state) override {
        if (state != HasNoNode)
            node = std::make_unique<Screen>(state, m_log, m_regions);
        return state == FailsToCreate ? RESULT_OUT_OF_MEMORY : RESULT_OK;
    }
    void onStateDone(StateId state, CNode& child) override {
        m_log.push_back(static_cast<char>(state) + (" done " + std::to_string(child.getResult())));
        // Merely requested here, while the child is being updated; the push happens at the start
        // of the next update.
        requestTransition(C, TRANSITION_PUSH);
    }

    Log& m_log;
    CTouchRegionMgr& m_regions;
};

class SceneTest : public testing::Test {
protected:
    // Init leaves an empty stack, so one scene can serve several cases in a row. What the setup
    // logged is thrown away.
    void stack(std::string_view states) {
        scene.init();
        for (const char state : states)
            scene.push(state);
        log.clear();
    }
    // The state must be on the stack, because the search result is used without a check for null.
    // The cast holds for nodes made by createStateNode.
    Screen& screen(StateId state) { return static_cast<Screen&>(*scene.findNode(state)); }
    Log takeLog() { return std::exchange(log, {}); }

    Log log;
    CTouchRegionMgr regions{[](EventId, uint16_t, intptr_t) {}};
    // Declared last and so destroyed first: its screens still write to the log and leave the
    // regions as they go.
    Scene scene{log, regions};
};

TEST_F(SceneTest, AppliesTheLastRequestAtTheStartOfTheNextUpdate) {
    // A replacement removes B, which uncovers and repaints A, and then pushes C, which repaints A
    // once more. Clearing works from the bottom up, so A goes before B. Popping to a state that is
    // not on the stack empties it and pushes that state instead. Only the top screen is updated.
    const struct {
        const char* before;
        TransitionKind kind;
        StateId state;
        Log expected;
    } cases[] = {
        {"AB", TRANSITION_NONE, C, {"B update 30"}},
        {"AB", TRANSITION_PUSH, C, {"A paint", "B paint", "C init", "C update 30"}},
        {"AB", TRANSITION_REPLACE, C, {"B exit", "B delete", "A paint", "A paint", "C init", "C update 30"}},
        {"AB",
         TRANSITION_CLEAR_PUSH,
         C,
         {"A exit", "A delete", "B exit", "B delete", "C init", "C update 30"}},
        {"ABC", TRANSITION_POP, kNoState, {"C exit", "C delete", "A paint", "B paint", "B update 30"}},
        {"", TRANSITION_POP, kNoState, {}},
        {"AB", TRANSITION_POP_TO, B, {"B update 30"}},
        {"AB", TRANSITION_POP_TO, A, {"B exit", "B delete", "A paint", "A update 30"}},
        {"A", TRANSITION_POP_TO, C, {"A exit", "A delete", "C init", "C update 30"}},
    };
    for (const auto& test : cases) {
        stack(test.before);
        // Must leave no trace, as the second request overrides it. Even a request of the kind
        // TRANSITION_NONE cancels the one before.
        scene.requestTransition(FailsToStart, TRANSITION_CLEAR_PUSH);
        scene.requestTransition(test.state, test.kind);
        EXPECT_THAT(log, IsEmpty());
        scene.update(30);
        EXPECT_EQ(log, test.expected) << test.before << ", kind " << test.kind;
    }
}

TEST_F(SceneTest, AFinishedChildIsReportedAndRunsAgainOnceUncovered) {
    stack("A");
    // The result is reported as 2 after the child's own update. It stays set while the child is
    // covered, and uncovering puts it back to running so that the child is not reported again at
    // once.
    screen(A).setResult(NODE_RESULT_BACK);
    scene.update(1);
    EXPECT_THAT(takeLog(), ElementsAre("A update 1", "A done 2"));

    scene.update(2);
    EXPECT_THAT(takeLog(), ElementsAre("A paint", "C init", "C update 2"));
    EXPECT_EQ(screen(A).getResult(), NODE_RESULT_BACK);

    scene.pop();
    EXPECT_EQ(screen(A).getResult(), NODE_RESULT_RUNNING);
}

TEST_F(SceneTest, AFailedPushKeepsNothing) {
    // A failure to create comes before the stack is touched, so A is not repainted. A failure to
    // start comes after: A is painted as it is covered and again as it is uncovered, and F is
    // deleted without an exit.
    const struct {
        StateId state;
        Result result;
        Log expected;
    } cases[] = {
        {FailsToCreate, RESULT_OUT_OF_MEMORY, {"X delete"}},
        {HasNoNode, RESULT_BAD_ARGUMENT, {}},
        {FailsToStart, RESULT_CORRUPT_DATA, {"A paint", "F init", "F delete", "A paint"}},
    };
    for (const auto& test : cases) {
        stack("A");
        EXPECT_EQ(scene.push(test.state), test.result);
        EXPECT_EQ(log, test.expected);
        EXPECT_EQ(scene.getTopState(), A);
        // The stylus must be back with A, and the region that F added during its init must be
        // gone.
        EXPECT_EQ(regions.getCurrentNode(), &screen(A));
        EXPECT_THAT(regions.getRegions(), ElementsAre(screen(A).region.get()));
        EXPECT_TRUE(screen(A).region->isEnabled());
    }
}

TEST_F(SceneTest, AFullStackRefusesMore) {
    // Ten screens fill the stack. The next one is created but deleted again without an init.
    stack("BAAAAAAAAB");
    EXPECT_EQ(scene.push(C), RESULT_BAD_ARGUMENT);
    EXPECT_THAT(takeLog(), ElementsAre("C delete"));
    EXPECT_EQ(scene.getDepth(), 10U);
    EXPECT_NE(scene.findNode(B), scene.getTop()) << "the lowest of two is found";

    std::unique_ptr<CNode> own = std::make_unique<CNode>();
    const CNode* address = own.get();
    // A refusal leaves the node with the caller: the pointer is emptied only on success, so the
    // same node can be offered again once there is room.
    EXPECT_EQ(scene.pushNode(C, std::move(own)), RESULT_BAD_ARGUMENT);
    scene.pop();
    EXPECT_EQ(scene.pushNode(C, std::move(own)),
              RESULT_OK); // NOLINT(bugprone-use-after-move): it was refused.
    EXPECT_EQ(scene.findNode(C), address);
}

TEST_F(SceneTest, InputGoesToTheTopAndSystemEventsToAll) {
    // With an empty stack nobody can handle the event, so the answer is false.
    EXPECT_FALSE(scene.handleEvent(EVENT_KEY_DOWN, KEY_SELECT, 1));
    stack("AB");
    for (const EventId id :
         {EVENT_KEY_DOWN, EVENT_KEY_PRESSED, EVENT_KEY_UP, EVENT_ACCEPT, EVENT_BACK, EVENT_VALUE_CHANGED}) {
        // The answer is that of the top screen, and A does not hear of the event.
        EXPECT_TRUE(scene.handleEvent(id, KEY_SELECT, 1));
        EXPECT_FALSE(scene.handleEvent(id, KEY_UP, 1));
        EXPECT_THAT(takeLog(), ElementsAre("B event", "B event"));
    }
    for (const EventId id : {EVENT_SCREEN_ROTATED, EVENT_SCREEN_RESIZED, EVENT_SUSPEND, EVENT_RESUME,
                             EVENT_PAUSE, EVENT_REFRESH, EVENT_REDRAW}) {
        // The scene answers true here although both screens return false for these values.
        EXPECT_TRUE(scene.handleEvent(id, 0, 0));
        EXPECT_THAT(takeLog(), ElementsAre("A event", "B event"));
    }
    // An event of neither group reaches no screen, even with values that a screen would claim.
    EXPECT_FALSE(scene.handleEvent(EVENT_CLEAR_KEYS, KEY_SELECT, 1));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SceneTest, EveryChildAboveOneThatDrewIsToldToRepaint) {
    stack("ABC");
    EXPECT_FALSE(scene.draw());
    EXPECT_THAT(takeLog(), ElementsAre("A draw", "B draw", "C draw"));

    // Once A has drawn it may have covered what lies above, so B and C are told to repaint before
    // they draw. C is told even though B itself drew nothing.
    screen(A).drawsSomething = true;
    EXPECT_TRUE(scene.draw());
    EXPECT_THAT(takeLog(), ElementsAre("A draw", "B paint", "B draw", "C paint", "C draw"));
}

TEST_F(SceneTest, OnlyTheTopChildFeelsTheStylus) {
    stack("ABC");
    EXPECT_FALSE(screen(A).region->isEnabled());
    EXPECT_FALSE(screen(B).region->isEnabled());

    // Switches on the type that all these regions share. After the pop, A must still be off, and B
    // alone is active.
    regions.enableTypes(TOUCH_KEY);
    scene.pop();
    EXPECT_FALSE(screen(A).region->isEnabled());
    EXPECT_TRUE(screen(B).region->isEnabled());

    // This region is owned outside the scene, yet the exit has to take it out of the list as well.
    const auto heldElsewhere = regions.addRegion(TOUCH_CALLBACK);
    scene.exit();
    EXPECT_THAT(regions.getRegions(), IsEmpty());
    EXPECT_EQ(regions.getCurrentNode(), nullptr);
}

TEST_F(SceneTest, UncoveringASceneGivesTheStylusBackToItsTopScreen) {
    // The inner scene is an ordinary child of the outer one, with a stack and a current screen of
    // its own.
    scene.pushNode(A, std::make_unique<Scene>(log, regions));
    auto& inner = static_cast<Scene&>(*scene.getTop());
    inner.push(A);
    inner.push(B);
    const auto& hidden = static_cast<Screen&>(*inner.findNode(A));
    const auto& shown = static_cast<Screen&>(*inner.findNode(B));

    scene.push(C);
    EXPECT_FALSE(shown.region->isEnabled());
    // Uncovering must reach through the inner scene to its top screen. Switching on all that lies
    // within would also wake the hidden one.
    scene.pop();
    EXPECT_TRUE(shown.region->isEnabled());
    EXPECT_FALSE(hidden.region->isEnabled());
    EXPECT_EQ(regions.getCurrentNode(), &shown);
    EXPECT_EQ(scene.findNode(B), nullptr) << "a scene finds only its own children";
}

TEST_F(SceneTest, AnUnknownTransitionStopsTheProgram) {
    // The request merely stores the kind; the program stops when the update tries to apply it.
    scene.requestTransition(A, static_cast<TransitionKind>(6));
    EXPECT_DEATH(scene.update(0), "");
}

} // namespace
