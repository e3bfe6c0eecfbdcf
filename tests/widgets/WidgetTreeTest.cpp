/*
 * Checks widget trees made mostly of stack-built blocks against worked figures for positions,
 * flags, posted events and counted pixels. The three suite names are aliases of one fixture, which
 * supplies the context, the builder, the pixel counts and the list of posted events. Layout tests
 * set a rectangle and validate or paint before they read positions. Paint tests read the pixels
 * afterwards or from inside the draw callbacks.
 */
#include "WidgetFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using WidgetTree = WidgetFixture;
using Containers = WidgetFixture;
using WidgetDeathTest = WidgetFixture;

std::vector<uint32_t> childIds(const CWidget& parent) {
    std::vector<uint32_t> ids;
    for (const CWidget& child : parent.children())
        ids.push_back(child.getId());
    return ids;
}

// The arguments are the start and end of the span, then the size. Centring halves both parts
// before subtracting: (0 + 20) / 2 - 7 / 2 is 10 - 3 = 7, where (20 - 7) / 2 would give 6. An item
// larger than its span starts before it: 13 - 10 = 3.
TEST(WidgetGeometry, AlignsByFlooringEachHalfSeparately) {
    EXPECT_EQ(alignInSpan(0, 20, 7, ALIGN_CENTRE), 7);
    EXPECT_EQ(alignInSpan(10, 17, 20, ALIGN_CENTRE), 3);
    EXPECT_EQ(alignInSpan(5, 25, 7, ALIGN_START), 5);
    EXPECT_EQ(alignInSpan(5, 25, 7, ALIGN_END), 18);
    EXPECT_EQ(interpolate(10, 5, 512), 7);
    // Multiplying first gives 2^39, too much for 32 bits, so a narrow intermediate would fail
    // here.
    EXPECT_EQ(subtractFraction(0, 1 << 30, 512), -(1 << 29));
    // The insets are left, top, right, bottom. The width would be 8 - 5 - 6 = -3 and is held at 0.
    EXPECT_EQ(insetRect({10, 10, 8, 30}, 5, 1, 6, 2), CRect(15, 11, 0, 27));
}

TEST_F(WidgetTree, ChildrenAscendByKeyAndEqualKeysKeepTheirOrder) {
    Block parent(context());
    Block first(context(), 1), second(context(), 2), early(context(), 3);
    parent.addChild(&first, 5);
    parent.addChild(&second, 5);
    parent.addChild(&early, 4);
    parent.addChild(nullptr, 0);

    EXPECT_THAT(childIds(parent), ElementsAre(3, 1, 2));
    second.setUserWord(42);
    EXPECT_EQ(parent.findChildById(2)->getUserWord(), 42);
    EXPECT_EQ(parent.findChildById(9), nullptr);
}

TEST_F(WidgetTree, ParentsDeleteOnlyOwnedChildrenAndEitherMayDieFirst) {
    Block survivor(context(), 1), part(context(), 2);
    part.setEmbedded(true);
    // The callback of each owned child holds a copy, so the use count returns to 1 only when those
    // children have been destroyed.
    const auto lifeline = std::make_shared<int>();
    const auto addOwned = [&](CWidget& parent) {
        auto* child = new Block(context(), 3);
        child->setOwned(true);
        child->setPreDrawCallback([lifeline](CWidget&) {});
        parent.addChild(child, 0);
        return child;
    };
    {
        Block parent(context());
        parent.addChild(&survivor, 0);
        parent.addChild(&part, 0);
        parent.removeChild(addOwned(parent));
        EXPECT_EQ(lifeline.use_count(), 1);
        // An embedded child stays attached: id 2 is still listed below.
        parent.removeChild(&part);
        {
            Block shortLived(context(), 4);
            parent.addChild(&shortLived, 0);
        }
        addOwned(parent);
        EXPECT_THAT(childIds(parent), ElementsAre(1, 2, 3));
    }
    EXPECT_EQ(lifeline.use_count(), 1);
    // The dying parent detaches the children it does not own, so they are not left with a pointer
    // to it.
    EXPECT_EQ(survivor.getParent(), nullptr);
    EXPECT_EQ(part.getParent(), nullptr);
}

TEST_F(WidgetTree, RequestsClimbToTheRootExceptFromInsideTheParentsOwnWork) {
    CVerticalContainerWidget root(context()), middle(context());
    Block leaf(context());
    root.addChild(&middle, 0);
    middle.addChild(&leaf, 0);
    root.setRect({0, 0, 100, 100});

    EXPECT_TRUE(root.paint());
    EXPECT_FALSE(root.needsLayout() || root.needsRedraw());
    EXPECT_FALSE(root.paint());

    leaf.invalidate();
    EXPECT_TRUE(root.needsRedraw() && !root.needsLayout());
    leaf.invalidateLayout();
    EXPECT_TRUE(middle.needsLayout() && root.needsLayout());

    root.validateLayout();
    middle.propagate(WIDGET_EVENT_LAYOUT, CWidget::Towards::Children, 0, 0);
    EXPECT_TRUE(leaf.needsLayout());
}

TEST_F(WidgetTree, PaintsOnlyWhatCanBeSeenBetweenItsTwoCallbacks) {
    Block block(context());
    std::string calls;
    // Red pixels date the callbacks: none before drawing, some after. The text accumulates over
    // the whole test, so a callback run by a refused paint would show up too.
    block.setPreDrawCallback([&](CWidget&) { calls += count(kRed) == 0 ? "before " : "late "; });
    block.setPostDrawCallback([&](CWidget&) { calls += count(kRed) != 0 ? "after" : "early"; });
    block.setColours({.primary = kRed});

    block.setRect({10, 10, 41, 0});
    EXPECT_FALSE(block.paint());
    block.setRect({10, 10, 41, 30});
    block.setEnabled(false);
    EXPECT_FALSE(block.paint());
    block.setEnabled(true);
    block.setVisible(false);
    EXPECT_FALSE(block.paint());
    EXPECT_TRUE(block.needsRedraw());

    block.setVisible(true);
    block.setBackgroundImage(context().image(IMAGE_NAVIGATOR_LEFT), BackgroundPlacement::Centred);
    EXPECT_TRUE(block.paint());
    EXPECT_EQ(calls, "before after");
    EXPECT_EQ(bounds(kRed), CRect(10, 10, 41, 30));
    // The 10 by 14 arrow is centred in x 10 to 51 and y 10 to 40: 30 - 5 = 25 and 25 - 7 = 18.
    EXPECT_EQ(bounds(kLeftArrow), CRect(25, 18, 10, 14));
    EXPECT_TRUE(block.getBackgroundImage() && block.getPreDrawCallback() && block.getPostDrawCallback());
}

TEST_F(WidgetTree, FocusAndActivationNeedTheirAttributes) {
    Block block(context());
    // Has no effect yet, and is not remembered once the block becomes selectable.
    block.setSelected(true);
    block.setSelectable(true);
    EXPECT_FALSE(block.isFocused() || block.isActive());

    block.setSelected(true);
    EXPECT_TRUE(block.isFocused() && block.isActive());

    block.setSelectable(false);
    block.setSelectable(true);
    EXPECT_FALSE(block.isFocused() || block.isActive());
}

TEST_F(WidgetTree, TheRootPostsWhatThePlayerDidExactlyOnce) {
    Block root(context()), leaf(context());
    leaf.setParent(&root);
    // A false result does not mean that nothing was posted. The events name the leaf as their
    // source, not the root.
    for (const WidgetEvent type : {WIDGET_EVENT_ACCEPT, WIDGET_EVENT_BACK, WIDGET_EVENT_VALUE_CHANGED})
        EXPECT_FALSE(leaf.handleEvent(type, 7, leaf.getHandle()));

    EXPECT_THAT(takePostedEvents(), ElementsAre(CSystemEvent{EVENT_ACCEPT, 7, leaf.getHandle()},
                                                CSystemEvent{EVENT_BACK, 7, leaf.getHandle()},
                                                CSystemEvent{EVENT_VALUE_CHANGED, 7, leaf.getHandle()}));
    EXPECT_FALSE(root.handleOtherEvent(EVENT_PAINT, 0, 0) || root.keyDown(KEY_UP, 0) ||
                 root.keyUp(KEY_UP, 0));
}

TEST_F(Containers, FocusSkipsWhatCannotTakeItAndStopsAtTheEnds) {
    CVerticalContainerWidget box(context());
    box.setSelectable(true);
    box.setSelected(true);
    std::deque<Block> blocks = makeBlocks(6, 10);
    for (Block& block : blocks)
        box.addChild(&block, 0);
    blocks[1].setFocusable(false);
    blocks[2].setVisible(false);
    blocks[3].setEnabled(false);
    blocks[5].setEmbedded(true);

    // The first move lands on block 0. The second passes 1, 2 and 3, each barred for a different
    // reason, and reaches 4. The third finds only the embedded block 5, so it fails and the focus
    // stays.
    EXPECT_TRUE(box.moveFocus(FocusDirection::Forward));
    EXPECT_TRUE(box.moveFocus(FocusDirection::Forward));
    EXPECT_FALSE(box.moveFocus(FocusDirection::Forward));
    EXPECT_EQ(box.getFocusedChild(), &blocks[4]);
    EXPECT_TRUE(blocks[4].isFocused() && blocks[4].isActive() && !blocks[0].isFocused());
    EXPECT_EQ(box.lastEligibleChild(), &blocks[4]);

    box.setFocused(false);
    EXPECT_FALSE(blocks[4].isFocused());
}

TEST_F(Containers, ForgetAFocusedChildThatIsDestroyed) {
    CVerticalContainerWidget box(context());
    std::deque<Block> blocks = makeBlocks(1, 10);
    box.addChild(&blocks[0], 0);
    box.setFocusedChild(&blocks[0]);
    // The box must drop its pointer here, or the key press below would go to a dead widget.
    blocks.clear();

    EXPECT_EQ(box.getFocusedChild(), nullptr);
    EXPECT_FALSE(box.keyPress(KEY_SELECT, 0));
}

TEST_F(Containers, AFrameInsetsItsContentAndDrawsItsBorderAroundIt) {
    CFrameWidget* frame = nullptr;
    ASSERT_EQ(builder.createFrameWidget(frame, this, 0, 3, 1, WIDGET_FLAG_BORDER), RESULT_OK);
    frame->setRect({20, 30, 101, 61});
    EXPECT_EQ(frame->getPreferredWidth(), 14);

    Block content(context(), CFrameWidget::kContentId, 25);
    frame->setContent(&content);
    // Painting also lays out the content. Border and margin take 4 + 3 on each side and 4 + 1
    // above and below, so 101 - 14 = 87 by 61 - 10 = 51 remains.
    frame->paint();
    EXPECT_EQ(content.getRect(), CRect(27, 35, 87, 51));
    EXPECT_EQ(frame->getPreferredWidth(), WIDGET_SIZE_FILL);
    EXPECT_EQ(frame->getPreferredHeight(), 35);
    EXPECT_EQ(bounds(kFrameCorner), CRect(20, 30, 101, 61));
    // Four corners of 4 by 4 pixels. The edges run between them, 101 - 8 = 93 across and 61 - 8 =
    // 53 down.
    EXPECT_EQ(count(kFrameCorner), 4 * 4 * 4);
    EXPECT_EQ(count(kFrameEdge), 2 * 4 * (93 + 53));

    frame->setGrowToContent(true, false);
    EXPECT_EQ(frame->getPreferredHeight(), WIDGET_SIZE_FILL);
}

TEST_F(Containers, AFrameWithoutTheBorderFlagIgnoresItsMargins) {
    CFrameWidget* frame = nullptr;
    ASSERT_EQ(builder.createFrameWidget(frame, this, 0, 3, 1, WIDGET_FLAGS_NONE), RESULT_OK);
    EXPECT_EQ(frame->getPreferredWidth(), 0);
    EXPECT_EQ(frame->getPreferredHeight(), 0);
}

TEST_F(Containers, ALayoutDocksFromBothEndsAndGivesTheBodyTheRest) {
    CLayoutWidget docks(context());
    Block title(context(), 1, 20), subtitle(context(), 2, 5), second(context(), 3, 10);
    Block replaced(context(), 4), body(context(), 5), footer(context(), 6, 15);
    // The order of adding counts only within one dock, as with title and subtitle. A second body
    // replaces the first, which is detached.
    docks.addChildAt(&replaced, DOCK_BODY);
    docks.addChildAt(&body, DOCK_BODY);
    docks.addChildAt(&footer, DOCK_BOTTOM);
    docks.addChildAt(&second, DOCK_BELOW_TOP);
    docks.addChildAt(&title, DOCK_TOP);
    docks.addChildAt(&subtitle, DOCK_TOP);
    docks.setMargins(2, 3);
    docks.setRect({0, 0, 100, 100});
    docks.validateLayout();

    EXPECT_EQ(replaced.getParent(), nullptr);
    // The margins take 4 off each side and 3 off top and bottom. The upper rows end at 3 + 20 + 5
    // + 10 = 38, the footer starts at 97 - 15 = 82, and the body gets the 44 between.
    EXPECT_EQ(title.getRect(), CRect(4, 3, 92, 20));
    EXPECT_EQ(subtitle.getRect(), CRect(4, 23, 92, 5));
    EXPECT_EQ(second.getRect(), CRect(4, 28, 92, 10));
    EXPECT_EQ(body.getRect(), CRect(4, 38, 92, 44));
    EXPECT_EQ(footer.getRect(), CRect(4, 82, 92, 15));
    EXPECT_EQ(CLayoutWidget::findNextSiblingByKey(title, DOCK_TOP), &subtitle);
    EXPECT_EQ(CLayoutWidget::findPrevSiblingByKey(footer, DOCK_TOP), &subtitle);

    // The upper rows still end at 38 and the inner bottom is now 47, so the footer shrinks to 9
    // and the body is hidden.
    docks.setRect({0, 0, 100, 50});
    docks.validateLayout();
    EXPECT_EQ(footer.getRect(), CRect(4, 38, 92, 9));
    EXPECT_FALSE(body.isVisible());
}

TEST_F(Containers, ALayoutOffersKeysToAPassiveSecondRowFirst) {
    CLayoutWidget docks(context());
    std::deque<Block> blocks = makeBlocks(2, 10);
    Block tabs(context(), 0, 10);
    tabs.takenKey = blocks[0].takenKey = KEY_LEFT;
    docks.addChildAt(&tabs, DOCK_BELOW_TOP);
    docks.addChildAt(&blocks[0], DOCK_BODY);
    docks.addChildAt(&blocks[1], DOCK_BOTTOM);
    docks.setRect({0, 0, 100, 100});
    docks.validateLayout();

    EXPECT_TRUE(docks.keyPress(KEY_LEFT, 0));
    EXPECT_EQ(std::pair(tabs.keysTaken, blocks[0].keysTaken), std::pair(1, 0));
    EXPECT_FALSE(docks.keyPress(KEY_UP, 0) || docks.keyPress(KEY_STAR, 0));
    EXPECT_TRUE(docks.keyPress(KEY_DOWN, 0));
    // Four keys are taken but two events come out. Their handle shows that KEY_DOWN moved the
    // focus to blocks[1].
    for (const KeyCode key : {KEY_SOFT_RIGHT, KEY_SELECT, KEY_SOFT_LEFT, KEY_BACK})
        EXPECT_TRUE(docks.keyPress(key, 0));
    EXPECT_THAT(takePostedEvents(), ElementsAre(CSystemEvent{EVENT_ACCEPT, KEY_SELECT, blocks[1].getHandle()},
                                                CSystemEvent{EVENT_BACK, KEY_BACK, blocks[1].getHandle()}));
}

TEST_F(WidgetDeathTest, MisuseStopsTheProgram) {
    Block block(context()), flat(context(), CFrameWidget::kContentId, 0);
    CLayoutWidget docks(context());
    docks.addChild(&block, 0);
    // The statement runs in a child process, so these objects are unchanged for the next check.
    // The empty pattern accepts any output.
    EXPECT_DEATH(docks.addChild(&block, 0), "");
    EXPECT_DEATH(docks.addChildAt(nullptr, static_cast<DockPosition>(5)), "");
    EXPECT_DEATH(CPageWidget(context()).insertChild(&flat, 1), "");
    EXPECT_DEATH(CTextEditWidget(context()).setMaxLength(50), "");
    EXPECT_DEATH(widgetCast<CNavigatorWidget>(&docks), "");

    CFrameWidget frame(context());
    // Content of height 0 is accepted here; the stop comes at layout.
    frame.setContent(&flat);
    EXPECT_DEATH(frame.validateLayout(), "");

    CSoftkeyWidget softkeys(context());
    softkeys.setLeftCorner(Corner::TopRight);
    EXPECT_DEATH(softkeys.validateLayout(), "");
}

} // namespace
