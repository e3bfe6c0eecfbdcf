/*
 * Checks how raw key and stylus events turn into key state and region actions. The key tests feed
 * a fresh key manager, advance it with tick and endFrame, and read its counters. The stylus tests
 * share a fixture that is both the receiver of the keys sent by the regions and the target that
 * drag and focus act on. Its send method stores a position, dispatches one event there and hands
 * back the log of what followed. Tests own their regions through unique pointers while the list
 * merely refers to them, so dropping a pointer also takes the region out of the list.
 */
#include "CKeyMgr.h"
#include "CNode.h"
#include "CTouchRegionMgr.h"
#include "CTouchTarget.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Keys, FoldIntoTwelveLogicalKeys) {
    std::map<int, std::vector<int>> codes;
    // A result of zero means that the code has no logical key and is left out. Codes are visited
    // in rising order, so the lists below must be sorted too: 4 comes before '2', which is 50.
    for (KeyCode code = 0; code < 256; ++code) {
        if (const LogicalKey key = CKeyMgr::mapKeyCode(code))
            codes[key].push_back(code);
    }
    const std::map<int, std::vector<int>> expected = {
        {1, {4, '2'}}, {2, {5, '8'}}, {3, {6, '4'}}, {4, {7, '6'}}, {5, {11, 13, 14, 16, '5'}},
        {6, {'1'}},    {7, {'3'}},    {8, {'7'}},    {9, {'9'}},    {10, {'0'}},
        {11, {'#'}},   {12, {'*'}}};
    // Comparing whole maps also catches a code that maps to a key although it should not.
    EXPECT_EQ(codes, expected);
}

TEST(Keys, PressesAndReleasesCountUntilTheFrameEnds) {
    CKeyMgr keys;
    // Two different codes fold into the same logical key, so its press count reaches 2. The
    // pressed event that follows adds nothing.
    EXPECT_TRUE(keys.handleEvent(EVENT_KEY_DOWN, KEY_UP, 0));
    EXPECT_TRUE(keys.handleEvent(EVENT_KEY_DOWN, KEY_2, 0));
    EXPECT_FALSE(keys.handleEvent(EVENT_KEY_PRESSED, KEY_UP, 0));
    EXPECT_FALSE(keys.wasAnyKeyReleased());
    EXPECT_TRUE(keys.handleEvent(EVENT_KEY_UP, KEY_2, 0));
    // A tick advances time but leaves the counts alone; they last until endFrame.
    keys.tick(30);
    EXPECT_EQ(keys.getPressCount(LOGICAL_KEY_UP), 2);
    EXPECT_EQ(keys.getReleaseCount(LOGICAL_KEY_UP), 1);
    // One release ends the hold, even though the other code of the same key never came up.
    EXPECT_FALSE(keys.isHeld(LOGICAL_KEY_UP));
    EXPECT_TRUE(keys.wasAnyKeyPressed() && keys.wasAnyKeyReleased());

    keys.endFrame();
    // This code has no logical key, so it leaves all three answers false.
    keys.handleEvent(EVENT_KEY_DOWN, KEY_BACK, 0);
    EXPECT_FALSE(keys.wasAnyKeyPressed() || keys.wasAnyKeyReleased() || keys.isAnyKeyHeld());
}

TEST(Keys, TimeCountsAsHeldOrAsIdle) {
    CKeyMgr keys;
    keys.tick(INT_MAX);
    // The idle time stays at its ceiling. Adding 30 to INT_MAX would overflow a signed int.
    keys.tick(30);
    EXPECT_EQ(keys.getIdleTime(), INT_MAX);
    // Even a key without a logical counterpart ends the idle time.
    keys.handleEvent(EVENT_KEY_DOWN, KEY_BACK, 0);
    EXPECT_EQ(keys.getIdleTime(), 0);

    keys.handleEvent(EVENT_KEY_DOWN, KEY_LEFT, 0);
    // The hold time can be preset and goes on from there: 100 plus a tick of 30 makes 130. The
    // endFrame in between does not end the hold.
    keys.setHoldTime(LOGICAL_KEY_LEFT, 100);
    keys.endFrame();
    keys.tick(30);
    EXPECT_EQ(keys.getHoldTime(LOGICAL_KEY_LEFT), 130);
    EXPECT_EQ(keys.getIdleTime(), 0);

    keys.handleEvent(EVENT_KEY_UP, KEY_LEFT, 0);
    EXPECT_EQ(keys.getHoldTime(LOGICAL_KEY_LEFT), 0);
    keys.tick(40);
    EXPECT_EQ(keys.getIdleTime(), 40);
}

TEST(Keys, AreForgottenAfterAnInterruption) {
    for (const EventId id : {EVENT_RESUME, EVENT_REFRESH, EVENT_CLEAR_KEYS}) {
        CKeyMgr keys;
        keys.handleEvent(EVENT_KEY_DOWN, KEY_LEFT, 0);
        keys.tick(30);
        // Suspending is not consumed and forgets nothing; the keys are dropped by the event that
        // comes afterwards.
        EXPECT_FALSE(keys.handleEvent(EVENT_SUSPEND, 0, 0));
        EXPECT_TRUE(keys.isHeld(LOGICAL_KEY_LEFT));

        EXPECT_TRUE(keys.handleEvent(id, 0, 0));
        EXPECT_FALSE(keys.isHeld(LOGICAL_KEY_LEFT) || keys.wasPressed(LOGICAL_KEY_LEFT));
        keys.tick(30);
        EXPECT_EQ(keys.getHoldTime(LOGICAL_KEY_LEFT), 0);
        // The key may come up after it was forgotten, and that release is still counted.
        keys.handleEvent(EVENT_KEY_UP, KEY_LEFT, 0);
        EXPECT_EQ(keys.getReleaseCount(LOGICAL_KEY_LEFT), 1);
    }
}

/// Plays both the application, which receives the keys, and the widget under the regions.
class Touch : public testing::Test, public CTouchTarget {
protected:
    using Log = std::vector<std::string>;

    bool isSelectedByTap() const override { return focused; }
    void focusByTap() override { log.emplace_back("focus"); }
    void beginDrag(PointerPosition start) override { dragStart = start; }
    void endDrag() override { dragStart.reset(); }
    std::optional<PointerPosition> getDragStart() const override { return dragStart; }
    void scrollByDrag(DragDirection direction, int distance) override {
        log.push_back((direction == DragDirection::TowardsEnd ? "end " : "start ") +
                      std::to_string(distance));
    }

    // Each key must carry the packed position of the stylus event that caused it. The hook runs
    // last, so a test can change the list of regions in the middle of a dispatch.
    void receiveKey(EventId id, uint16_t key, intptr_t p2) {
        const char* name = id == EVENT_KEY_PRESSED ? "pressed " : id == EVENT_KEY_DOWN ? "down " : "up ";
        log.push_back(name + std::to_string(key));
        EXPECT_EQ(p2, stylus.pack());
        afterKey();
    }

    // The region covers x from -10 to 19 and y from 20 to 59, so the default point of send, (0,
    // 30), lies inside. The caller must keep the result, or the region is gone at once.
    std::unique_ptr<CTouchRegion> add(TouchType type, KeyCode key = KEY_NONE) {
        auto region = regions.addRegion(type, key, this);
        region->setRect(-10, 20, 30, 40);
        region->setCallback([this] { log.emplace_back("callback"); });
        region->enable();
        return region;
    }

    Log send(EventId id, int16_t x = 0, int16_t y = 30) {
        // Stored before the dispatch, because receiveKey compares against it while the dispatch
        // runs.
        stylus = {x, y};
        regions.dispatchStylusEvent(id, 0, stylus.pack());
        return std::exchange(log, {});
    }

    Log log;
    bool focused = false;
    PointerPosition stylus;
    std::optional<PointerPosition> dragStart;
    std::function<void()> afterKey = [] {};
    // Declared last, so it is destroyed before the members that its callback reaches through this.
    CTouchRegionMgr regions{[this](EventId id, uint16_t key, intptr_t p2) { receiveKey(id, key, p2); }};
};

TEST_F(Touch, ATapActsByTheTypeOfRegion) {
    // KEY_LEFT is code 6. An item or widget without focus takes only the focus on the way down,
    // while one that has it sends code 11 instead of its own key. On the way up both send their
    // own key.
    const struct {
        TouchType type;
        bool focused;
        Log down;
        Log up;
    } cases[] = {
        {TOUCH_KEY, false, {"pressed 6", "down 6"}, {"up 6"}},
        {TOUCH_ARROW, false, {"pressed 6", "down 6"}, {"up 6"}},
        {TOUCH_ITEM, false, {"focus"}, {"up 6"}},
        {TOUCH_WIDGET, false, {"focus"}, {"up 6"}},
        {TOUCH_ITEM, true, {"pressed 11", "down 11"}, {"up 6"}},
        {TOUCH_WIDGET, true, {"pressed 11", "down 11"}, {"up 6"}},
        {TOUCH_CALLBACK, false, {}, {"callback"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        // Its pointer ends with each turn of the loop, so one region at a time is listed.
        const auto region = add(test.type, KEY_LEFT);
        focused = test.focused;
        EXPECT_EQ(send(EVENT_POINTER_DOWN), test.down);
        EXPECT_THAT(send(EVENT_POINTER_MOVE), IsEmpty());
        EXPECT_EQ(send(EVENT_POINTER_UP), test.up);
    }
}

TEST_F(Touch, OnlyPointsInsideAnEnabledRegionCount) {
    const auto region = add(TOUCH_CALLBACK);
    const auto hits = [&](int16_t x, int16_t y) { return !send(EVENT_POINTER_UP, x, y).empty(); };
    // The far edges are exclusive: -10 plus a width of 30 gives 20, which is already outside, and
    // 20 plus a height of 40 gives 60.
    EXPECT_TRUE(hits(-10, 20) && hits(19, 59));
    EXPECT_FALSE(hits(-11, 20) || hits(-10, 19) || hits(20, 59) || hits(19, 60));
    region->disable();
    EXPECT_FALSE(hits(0, 30));

    // A new region starts disabled and without an area.
    const auto fresh = regions.addRegion(TOUCH_KEY, KEY_SELECT);
    EXPECT_FALSE(fresh->isEnabled() || fresh->hitTest(0, 0));
}

TEST_F(Touch, TheTapThatClosesAScreenCallsNothingOnTheOneBeneath) {
    const CNode beneath;
    send(EVENT_POINTER_DOWN);
    // The current node changes between the down and the up of one tap. That up must not reach the
    // new region, and the next down makes it respond again.
    regions.setCurrentNode(&beneath);
    const auto region = add(TOUCH_CALLBACK);
    EXPECT_THAT(send(EVENT_POINTER_UP), IsEmpty());
    send(EVENT_POINTER_DOWN);
    EXPECT_THAT(send(EVENT_POINTER_UP), ElementsAre("callback"));
}

TEST_F(Touch, ADragScrollsByItsDistanceFromTheStart) {
    const auto region = add(TOUCH_DRAG);
    // A move without a down before it has no start, so it scrolls nothing.
    EXPECT_THAT(send(EVENT_POINTER_MOVE, 0, 25), IsEmpty());
    send(EVENT_POINTER_DOWN, 0, 40);
    // The distance is vertical and measured from the start, not from the previous move: 40 - 33 is
    // 7, then 52 - 40 is 12 the other way. The sideways 5 plays no part.
    EXPECT_THAT(send(EVENT_POINTER_MOVE, 5, 33), ElementsAre("end 7"));
    EXPECT_THAT(send(EVENT_POINTER_MOVE, 5, 52), ElementsAre("start 12"));
    send(EVENT_POINTER_UP);
    EXPECT_THAT(send(EVENT_POINTER_MOVE, 0, 25), IsEmpty());
}

TEST_F(Touch, RegionsAreSwitchedByType) {
    const auto key = add(TOUCH_KEY, 1);
    const auto arrow = add(TOUCH_ARROW, 2);
    const auto callback = add(TOUCH_CALLBACK);
    EXPECT_THAT(send(EVENT_POINTER_UP), ElementsAre("up 1", "up 2", "callback"));
    // Types that are not named are switched off, so the arrow falls silent.
    regions.enableTypes(TOUCH_KEY | TOUCH_CALLBACK);
    EXPECT_THAT(send(EVENT_POINTER_UP), ElementsAre("up 1", "callback"));
    // The reverse of enableTypes: the types not named are switched on, which brings the arrow
    // back. Zero, used below, silences all three regions.
    regions.disableTypes(TOUCH_KEY);
    EXPECT_THAT(send(EVENT_POINTER_UP), ElementsAre("up 2", "callback"));
    regions.disableTypes(0);
    EXPECT_THAT(send(EVENT_POINTER_UP), IsEmpty());
}

TEST_F(Touch, AnActionMayChangeTheListWhileItIsWalked) {
    auto first = add(TOUCH_KEY, 1);
    auto second = add(TOUCH_KEY, 2);
    const auto third = add(TOUCH_KEY, 3);
    std::unique_ptr<CTouchRegion> added;
    // The first key destroys the region that is sending it and the one next in line, and appends a
    // fourth. Region 1 still finishes its pair of keys, region 2 is skipped, and region 4 is
    // reached in the same walk. The check on the pointer keeps later keys from adding more.
    afterKey = [&] {
        first.reset();
        second.reset();
        if (!added)
            added = add(TOUCH_KEY, 4);
    };
    EXPECT_THAT(send(EVENT_POINTER_DOWN),
                ElementsAre("pressed 1", "down 1", "pressed 3", "down 3", "pressed 4", "down 4"));
}

TEST_F(Touch, ACallbackMayDestroyItsOwnRegion) {
    auto region = add(TOUCH_CALLBACK);
    // The callback reads its own copy of this text after the region is gone, so the callback has
    // to outlive its region during the call. A hundred characters are too many for the usual
    // in-place storage of a string.
    const std::string farewell(100, 'x');
    region->setCallback([&, farewell] {
        region.reset();
        log.push_back(farewell);
    });
    EXPECT_THAT(send(EVENT_POINTER_UP), ElementsAre(farewell));
    EXPECT_THAT(regions.getRegions(), IsEmpty());
}

TEST_F(Touch, ARegionIsInertOnceItsListIsGoneOrHasDroppedIt) {
    const auto removed = add(TOUCH_KEY, 1);
    regions.removeRegion(*removed);
    // Enabling a removed region does not put it back into the list.
    removed->enable();
    EXPECT_THAT(send(EVENT_POINTER_UP), IsEmpty());

    // A region may outlive its list. The point below lies inside its area, and the receiver fails
    // the test if a key is sent.
    auto list = std::make_unique<CTouchRegionMgr>([](EventId, uint16_t, intptr_t) { FAIL(); });
    const auto orphan = list->addRegion(TOUCH_KEY, KEY_SELECT);
    orphan->setRectFrom({0, 0, 10, 10});
    list.reset();
    orphan->handleStylusEvent(EVENT_POINTER_DOWN, 0, PointerPosition{5, 5}.pack());
}

} // namespace
