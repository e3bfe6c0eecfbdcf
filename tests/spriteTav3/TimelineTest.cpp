/*
 * Checks the animation clock by itself, without sprites or a screen. Each test starts a timeline
 * over a list of durations, advances or seeks it, and compares position, entry and speed; a speed
 * of 0 marks a stopped clock. Unless a case gives its own durations, the borders lie at 100 and
 * 300 and the end at 600.
 */
#include "ST_Timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

constexpr auto kForward = ST_Timeline::Direction::Forward;
constexpr auto kBackward = ST_Timeline::Direction::Backward;
constexpr bool kOnce = false;
constexpr bool kLoop = true;

ST_Timeline start(ST_Timeline::Direction direction, bool loop,
                  const std::vector<int32_t>& times = {100, 200, 300}, uint8_t speed = 1) {
    ST_Array<int32_t> durations(static_cast<int>(times.size()));
    std::ranges::copy(times, durations.begin());
    ST_Timeline timeline;
    timeline.init(durations, speed, direction, loop);
    return timeline;
}

/// Position, entry and speed.
using State = std::tuple<int, int, int>;

State getState(const ST_Timeline& timeline) {
    return {timeline.getPosition(), timeline.getCurrentFrame(), timeline.getSpeed()};
}

TEST(Timeline, FollowsTheEntriesInBothDirections) {
    // A border belongs to the entry that play is about to enter: 300 is entry 1 going backward,
    // but would be entry 2 going forward. Backward play starts at 600, so 550 and 700 lead to 50
    // and then round to 550. A loop whose durations are all 0 has to stop, as it could never use
    // up a step.
    const struct {
        const char* name;
        ST_Timeline timeline;
        std::vector<int> steps;
        State expected;
    } cases[] = {
        {"short of a border", start(kForward, kOnce), {99}, {99, 0, 1}},
        {"on a border", start(kForward, kOnce), {100}, {100, 1, 1}},
        {"stops at the end", start(kForward, kOnce), {250, 400, 50}, {600, 2, 0}},
        {"loops", start(kForward, kLoop), {250, 400}, {50, 0, 1}},
        {"loops twice in a step", start(kForward, kLoop), {1300}, {100, 1, 1}},
        {"double speed", start(kForward, kOnce, {100, 200}, 2), {60}, {120, 1, 2}},
        {"skips entries of no length", start(kForward, kOnce, {0, 10, 0, 10}), {10}, {10, 3, 1}},
        {"backward on a border", start(kBackward, kOnce), {300}, {300, 1, 1}},
        {"backward past the start", start(kBackward, kOnce), {550, 100}, {0, 0, 0}},
        {"backward loops", start(kBackward, kLoop), {550, 700}, {550, 2, 1}},
        {"backward loops exactly", start(kBackward, kLoop), {1200}, {600, 2, 1}},
        {"no direction", start(ST_Timeline::Direction::None, kLoop), {50}, {600, 2, 1}},
        {"a loop of no length", start(kForward, kLoop, {0, 0}), {1}, {0, 1, 0}},
        {"a backward loop of no length", start(kBackward, kLoop, {0, 0}), {1}, {0, 0, 0}},
        {"no entries", start(kForward, kLoop, {}), {1}, {0, 0, 0}},
    };
    for (const auto& run : cases) {
        ST_Timeline timeline = run.timeline;
        for (const int step : run.steps)
            timeline.advance(step);
        EXPECT_EQ(getState(timeline), run.expected) << run.name;
    }
}

TEST(Timeline, SeekingNeedsARunningClock) {
    ST_Timeline timeline = start(kForward, kOnce);
    timeline.seekFrame(2);
    EXPECT_EQ(getState(timeline), State(300, 2, 1));
    timeline.seekFrame(0);
    EXPECT_EQ(getState(timeline), State(0, 0, 1));

    timeline.setDirection(kBackward);
    timeline.seekFrame(0);
    // Going backward, an entry is entered at its later border, so seeking entry 0 gives 100 and
    // not 0.
    EXPECT_EQ(getState(timeline), State(100, 0, 1));

    timeline.setDirection(kForward);
    timeline.advance(600);
    timeline.seekFrame(2);
    // The clock has run out, so the seek does not reach 300: it goes back to 0 in entry 0 and the
    // speed stays 0.
    EXPECT_EQ(getState(timeline), State(0, 0, 0));
}

TEST(Timeline, ReversesWhereItStands) {
    ST_Timeline timeline = start(kForward, kOnce);
    timeline.advance(250);
    timeline.reverse();
    // The start is the border where play enters the entry, so reversing exchanges the two. The
    // position stays at 250, and 160 back from there is 90.
    EXPECT_EQ(std::pair(timeline.getFrameStart(), timeline.getFrameEnd()), std::pair(300, 100));
    timeline.advance(160);
    EXPECT_EQ(getState(timeline), State(90, 0, 1));

    timeline.reset();
    EXPECT_EQ(getState(timeline), State(0, 0, 0));
    EXPECT_EQ(timeline.getTotal(), 0);
}

} // namespace
