/*
 * Drives the game's own CFlow with small machines built in memory: each one is serialised by
 * pack::writeMachine, parsed again, then pushed along by posted events and by update() with a
 * number of milliseconds. The outcome is read from the current state, from the animation the
 * presenter shows, or from the cards and chips on the display. The Flow fixture sits down at a
 * table before each test, and its helpers parse a machine, put it in its rest state and post
 * single events. A further parse replaces the machine, so one test can run many in a row.
 */
#include "CFlow.h"
#include "MachineWriter.h"
#include "ST_Home.h"
#include "ST_Presenter.h"
#include "TableTest.h"

#include <random>

using pack::Machine;
using Event = Machine::Event;

namespace {

class Flow : public TableTest {
protected:
    void SetUp() override { sitDown({}); }

    CFlow& flow() { return app().getFlow(); }
    ST_Presenter& figure() { return app().getPresenter(); }

    // The state is set by hand, so the machine starts at rest whatever its initialState says. A
    // failed assertion leaves only this helper, and the calling test goes on.
    void run(const Machine& machine) {
        ASSERT_TRUE(flow().parse(pack::writeMachine(machine)));
        flow().setState(CFlow::kRestState);
    }
    /// A machine whose rest state has these ways out, to two states that have none.
    void runWith(const std::vector<Machine::Transition>& transitions,
                 const std::vector<Machine::Timer>& timers = {}) {
        run({.states = {{{0}, transitions, timers}, {{1}}, {{2}}}});
    }
    // Zero milliseconds let the pending event be acted on without moving a timer or the animation
    // forward.
    int getStateAfter(OpponentEvent event) {
        flow().postEvent(event);
        flow().update(0);
        return flow().getCurrentState();
    }
};

TEST_F(Flow, EveryOpponentsMachineLoadsAgainAndAgain) {
    for (int load = 0; load < 10 * kOpponentCount; ++load)
        ASSERT_TRUE(flow().load(AIPlayer::getOpponentInfo(load % kOpponentCount).animationId));
    // Loading enters no state; that takes reset() or setState().
    EXPECT_EQ(flow().getCurrentState(), CFlow::kNoState);
}

TEST_F(Flow, RejectsAMachineThatIsShortOrBreaksItsLimits) {
    using State = Machine::State;
    // Index 9 is the last of the ten animations, as 23 is the last of the 24 states below. Two
    // such states hold 2 × 50 = 100 transitions, and a single one more in the empty third state is
    // refused, so that limit is on the whole machine and not on a state.
    const State full = {std::vector<uint8_t>(10),
                        std::vector<Machine::Transition>(50),
                        std::vector<Machine::Timer>(10),
                        {9},
                        {9}};
    Machine largest = {.states = std::vector<State>(24), .initialState = 23};
    largest.states[0] = largest.states[1] = full;
    const pack::Bytes bytes = pack::writeMachine(largest);
    EXPECT_TRUE(flow().parse(bytes));
    // The cuts run from no bytes at all to all but the last, so one falls inside every field.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(flow().parse(std::span(bytes).first(size))) << size;

    const std::function<void(Machine&)> faults[] = {
        [](Machine& machine) { machine.states.emplace_back(); },
        [](Machine& machine) { machine.states[0].animations.emplace_back(); },
        [](Machine& machine) { machine.states[0].timers.emplace_back(); },
        [](Machine& machine) { machine.states[2].transitions.emplace_back(); },
        [](Machine& machine) { machine.states[1].transitions.back().target = 24; },
        [](Machine& machine) { machine.states[0].hiddenCards = {10}; },
        [](Machine& machine) { machine.states[0].hiddenWager = {10}; },
        [](Machine& machine) { machine.initialState = 24; },
    };
    for (const auto& fault : faults) {
        // A fresh copy keeps each fault the only one. The pointer difference in the message is the
        // fault's index.
        Machine machine = largest;
        fault(machine);
        EXPECT_FALSE(flow().parse(pack::writeMachine(machine))) << &fault - faults;
        // A refused machine leaves none of its states behind, whichever part was at fault.
        EXPECT_EQ(flow().getStateCount(), 0);
    }
    EXPECT_FALSE(flow().load(DATA_DEFAULT_SETTINGS));
}

TEST_F(Flow, ReadsARecordWrittenByHand) {
    // clang-format off
    pack::Bytes bytes = {
        2, 0xAA, 0xBB, 2,
        1, 1, 1, 0, 0, 0,   0,   19, 100, 1, 0,   0, 3, '2', '5', '0', 0,
        1, 0, 0, 0, 0, 0,   5,
        0,
    };
    // clang-format on
    ASSERT_TRUE(flow().parse(bytes));
    // reset() enters a state, which parsing does not. From there 249 ms still show animation 0,
    // and the 250th brings animation 5.
    flow().reset();
    flow().update(249);
    EXPECT_EQ(figure().getAnimation(), 0);
    flow().update(1);
    EXPECT_EQ(figure().getAnimation(), 5);

    *std::ranges::find(bytes, '5') = 'x';
    EXPECT_FALSE(flow().parse(bytes));
}

// Each case is the first of two ways out for the same event. If it passes, the machine goes to
// state 1; if its chance or one of its conditions fails, the second way, which has no conditions,
// leads to state 2. All conditions must hold: with a tilt of 40, "equal to 40" does not make up
// for "greater than 40".
TEST_F(Flow, TheFirstTransitionWhoseChanceAndConditionsHoldIsTaken) {
    using enum Machine::Source;
    using enum Machine::Comparison;
    const auto strength = static_cast<uint32_t>(opponent().getPreflopStrength());
    const struct {
        uint8_t chance;
        std::vector<Machine::Condition> conditions;
        bool passes;
    } cases[] = {
        {100, {}, true},
        {0, {}, false},
        {100, {{Tilt, Greater, 39}, {Tilt, Less, 41}, {Tilt, AtMost, 40}, {Tilt, AtLeast, 40}}, true},
        {100, {{Tilt, Equal, 40}, {Tilt, Greater, 40}}, false},
        {100, {{Tilt, Less, 40}}, false},
        {100, {{Tilt, NotEqual, 40}}, false},
        {100, {{Strength, Equal, strength}, {StackPercent, Equal, 97}, {Difficulty, Equal, 2}}, true},
        {100, {{Ahead, Equal, 1}, {Machine::Source{3}, Equal, 1}}, true},
        {100, {{Machine::Source{3}, Equal, 0}}, false},
        {100, {{Machine::Source{6}, Equal, 7}, {Tilt, Machine::Comparison{6}, 7}}, true},
    };
    // Conditions read the live game, so the values they are compared with are set before a machine
    // runs. The dealer is put in pre-flop betting because the Strength case expects the pre-flop
    // strength taken above.
    display().setTilt(40);
    app().getAIPlayer().setDifficulty(2);
    dealer().setState(DealerState::RunPreFlopBetting);
    for (const auto& test : cases) {
        runWith({{Event::Showdown, test.chance, 1, test.conditions}, {Event::Showdown, 100, 2}});
        EXPECT_EQ(getStateAfter(OpponentEvent::Showdown), test.passes ? 1 : 2) << &test - cases;
    }
}

// The targets tell which transition was used. Showdown has no way out here, so it is dropped and
// the state stays 0. HumanCalls posted on its own takes the DealDone way to 1, but posted over a
// pending OpponentRaises it replaces that event and takes its own way to 2.
TEST_F(Flow, EventsAreDroppedReplacedOrTranslated) {
    const std::vector<Machine::Transition> transitions = {{Event::DealDone, 100, 1},
                                                          {Event::HumanCalls, 100, 2},
                                                          {Event::OpponentRaises, 100, 1},
                                                          {Event::OpponentAllIn, 100, 2}};
    runWith(transitions);
    EXPECT_FALSE(flow().getState(0).hasEvent(OpponentEvent::Showdown));
    EXPECT_EQ(getStateAfter(OpponentEvent::Showdown), 0);
    EXPECT_EQ(getStateAfter(OpponentEvent::HumanCalls), 1);

    runWith(transitions);
    flow().postEvent(OpponentEvent::OpponentRaises);
    EXPECT_EQ(flow().getState(0).getPendingEvent(), OpponentEvent::OpponentRaises);
    flow().postEvent(OpponentEvent::HumanCalls);
    // Showdown is dropped again and does not push out the pending HumanCalls.
    EXPECT_EQ(getStateAfter(OpponentEvent::Showdown), 2);

    runWith(transitions);
    // With the buy-in committed, a raise takes the OpponentAllIn way to 2 instead of its own way
    // to 1.
    opponent().commitChips(kBuyIn, false);
    EXPECT_EQ(getStateAfter(OpponentEvent::OpponentRaises), 2);
}

TEST_F(Flow, AStateTakesCardsAndChipsOffTheTableUntilItsAnimationIsOver) {
    // Cards and wagers must be on the table first, or there would be nothing to hide.
    waitForTurn();
    run({.states = {{{0}, {{Event::Showdown, 100, 0}}}, {{3}, {{Event::AnimationOver}}, {}, {0}, {0}}},
         .initialState = 1});
    // Also checks that cards and wager come and go together.
    const auto isTableLaid = [&] {
        const bool hasCards = display().getTableHoleCards().areOpponentCardsShown();
        EXPECT_EQ(hasCards, display().getWager(PlayerType::Computer).isVisible());
        return hasCards;
    };
    flow().reset(true);
    EXPECT_TRUE(isTableLaid());
    flow().reset();
    // One millisecond short of the animation's end the table is still bare. The next one brings
    // AnimationOver, which leads to state 0, where nothing is hidden.
    flow().update(figure().getTimeline().getTotal() - 1);
    EXPECT_FALSE(isTableLaid());
    flow().update(1);
    EXPECT_TRUE(isTableLaid());

    // The flow counts as at rest only after 500 ms in the rest state, here 499 + 1.
    flow().update(499);
    EXPECT_FALSE(flow().isAtRest());
    flow().update(1);
    EXPECT_TRUE(flow().isAtRest());

    // A transition to the current state does not enter it again.
    EXPECT_EQ(getStateAfter(OpponentEvent::Showdown), 0);
    EXPECT_TRUE(flow().isAtRest());
    // Still 499 + 1: entering the state again would have started the animation from 0.
    EXPECT_EQ(figure().getTimeline().getPosition(), 500);
}

TEST_F(Flow, APeriodicTimerFiresWithinItsBounds) {
    std::vector<int> times;
    for (int attempt = 0; attempt < 20; ++attempt) {
        runWith({{Event::TimePassed, 100, 1}},
                {{Machine::TimerType::Inert, 1, 1}, {Machine::TimerType::Periodic, 100, 200}});
        // Counts the one-millisecond updates until the state changes. The limit of 1000 ends the
        // loop if no timer fires and lies outside the bounds checked below. An inert timer that
        // fired would show up as a count near 1.
        for (times.push_back(0); flow().getCurrentState() == 0 && times.back() < 1000; ++times.back())
            flow().update(1);
    }
    EXPECT_THAT(times, testing::Each(testing::AllOf(testing::Ge(100), testing::Le(200))));
    // Twenty equal times would mean that the time is not drawn at random.
    EXPECT_NE(std::ranges::min(times), std::ranges::max(times));
}

TEST_F(Flow, ATimerDrawsItsTimeOnlyWhenItHasTwoBoundsInWhicheverOrder) {
    // A generator that took just the timer's draws stays in step with the game's.
    const struct {
        uint32_t minMs;
        uint32_t maxMs;
        bool isDrawn;
        int32_t lowMs;
        int32_t highMs;
    } cases[] = {
        {300, 300, false, 300, 300}, {300, 0, false, 300, 300},  {100, 200, true, 100, 200},
        {300, 200, true, 200, 300},  {300, 299, true, 299, 300},
    };
    constexpr uint32_t kSeed = 5489;
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.minMs << ", " << test.maxMs);
        // Seeding comes before runWith(), since entering the state draws the timer's time.
        app().getRandGen().seed(kSeed);
        std::mt19937 reference(kSeed);
        // Both bounds are included: 100 to 200 gives a span of 101, and 300 with 299 gives a span
        // of 2.
        const uint32_t span = static_cast<uint32_t>(test.highMs - test.lowMs) + 1;
        const int32_t timeMs =
            test.isDrawn ? test.lowMs + static_cast<int32_t>(reference() % span) : test.lowMs;
        runWith({{Event::TimePassed, 100, 1}}, {{Machine::TimerType::Periodic, test.minMs, test.maxMs}});
        // Compared before any update(), so only the timer's draw lies between seed and check. A
        // draw too many or too few would put the two generators out of step.
        EXPECT_EQ(app().getRandGen().next(), reference());

        int firedAfterMs = 0;
        for (; flow().getCurrentState() == 0 && firedAfterMs < 1000; ++firedAfterMs)
            flow().update(1);
        EXPECT_EQ(firedAfterMs, timeMs);
    }
}

TEST_F(Flow, TheOtherTimersHoldALoopThatHasStoppedAndThenMoveOn) {
    // No machine starts a loop, and no presenter stops one, so the clock is set by hand.
    const auto stopInALoop = [&] {
        const ST_Archetype& archetype = app().getSpriteHome().getArchetype(figure().getArchetype());
        const_cast<ST_Timeline&>(figure().getTimeline())
            .init(archetype.animations[figure().getAnimation()].durations, 0, ST_Timeline::Direction::Forward,
                  true);
    };
    // The first timer moves from animation 1 to 2 inside state 0; the last one sends the machine
    // on to state 1 and animation 3.
    run({.states = {
             {{1, 2},
              {{Event::NextAnimation}, {Event::AnimationOver, 100, 1}},
              {{Machine::TimerType::FirstAnimation, 50, 50}, {Machine::TimerType::LastAnimation, 50, 50}}},
             {{3}}}});
    for (const int next : {2, 3}) {
        // 60 ms is longer than either timer, yet the animation stays: their 50 ms count only once
        // the loop has stopped.
        flow().update(60);
        EXPECT_EQ(figure().getAnimation(), next - 1);
        stopInALoop();
        flow().update(49);
        EXPECT_TRUE(flow().getState(0).isLocked());
        flow().update(1);
        EXPECT_EQ(figure().getAnimation(), next);
    }
}

TEST_F(Flow, NextAnimationStaysOnTheLastOne) {
    run({.states = {{{1, 2}, {{Event::NextAnimation}}}}});
    // Twelve is even, so a list that wrapped round would end on animation 1 again.
    for (int step = 0; step < 12; ++step)
        getStateAfter(OpponentEvent::NextAnimation);
    EXPECT_EQ(figure().getAnimation(), 2);
}

} // namespace
