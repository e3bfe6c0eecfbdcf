/*
 * Runs whole screens on the fixture: pages are composed, real key and stylus input goes through
 * the platform, and the tests compare pixels, rectangles and the events the screen receives. Most
 * tests call compose(), add rows through the returned composer and run a frame, which lays the
 * page out; rectangles, colours and touch regions are checked only after that. Actions come back
 * as queued events that the next frame delivers to the recording screen. Rows created by the tests
 * are passed to a page by reference, so their owner has to look after their lifetime.
 */
#include "CCore_Win32.h"
#include "CStateMachineNode.h"
#include "FailingAllocation.h"
#include "WidgetFixture.h"

#include <gmock/gmock.h>

#include <array>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ResourceId kGameTypes[] = {TEXT_NO_LIMIT, TEXT_POT_LIMIT, TEXT_LIMIT};
constexpr ResourceId kNoThenYes[] = {TEXT_NO, TEXT_YES};
constexpr WidgetFlags kFlags = WIDGET_FLAG_NO_FILL;

/// The page of a screen with a title and both soft keys, held upright.
constexpr CRect kBody{0, 42, 240, 260};

/// Writes down what reaches the three handlers.
class RecordingScreen : public CWidgetScreen {
public:
    using CWidgetScreen::addTouchZone;
    using CWidgetScreen::composePage;
    using CWidgetScreen::createLayout;
    using CWidgetScreen::CWidgetScreen;
    using CWidgetScreen::sendKeyToWidgets;

    std::vector<uint32_t> accepted;
    std::vector<int> values;

private:
    bool onAccept(CWidget* sender) override {
        // An accept without a sender, as from a touch zone over the whole screen, is noted as
        // UINT32_MAX so that it stands apart from real ids.
        accepted.push_back(sender ? sender->getId() : UINT32_MAX);
        return CWidgetScreen::onAccept(sender);
    }
    bool onValueChanged(CWidget* sender) override {
        // The sender is taken for a navigator, so only navigators may report a change of value on
        // this screen.
        values.push_back(widgetCast<CNavigatorWidget>(sender).getSelectedIndex());
        return true;
    }
};

class Screens : public WidgetFixture {
protected:
    // From here on the fixture sends its events, updates and drawing to this screen.
    Screens() { top = &screen; }

    CPageComposer compose(WidgetFlags flags = kFlags) {
        return screen.composePage(TEXT_WELCOME, IMAGE_SOFT_KEY_BACK, IMAGE_SOFT_KEY_CONFIRM, flags);
    }

    // A page shortens the rectangle of a row that its edge cuts, so a height below the preferred
    // one means that part of the row is out of view.
    static bool isWhollyInView(CWidget& widget) {
        return widget.isVisible() && widget.getRect().height == widget.getPreferredHeight();
    }

    RecordingScreen screen{builder};
};

TEST_F(Screens, ShowTheTitleAndSoftKeysOverTheBackgroundAndFollowATurn) {
    CPageWidget& page = *compose().getPage();
    runFrame();
    // The body is what the title and the soft keys leave: 320 - 42 - 18 = 260 rows, starting at
    // 42.
    EXPECT_EQ(page.getRect(), kBody);
    EXPECT_EQ(bounds(kBackground), CRect(0, 0, 240, 320));
    EXPECT_EQ(bounds(kTitleBar), CRect(20, 21, 200, 21));
    // "Welcome" is 42 pixels wide and centred in 240, which gives x 99.
    EXPECT_EQ(bounds(kInk), CRect(99, 23, 7 * kGlyphWidth, kGlyphHeight));
    EXPECT_EQ(bounds(kBackLabel), CRect(0, 302, 20, 18));
    EXPECT_EQ(bounds(kConfirmLabel), CRect(220, 302, 20, 18));

    turnScreen();
    EXPECT_EQ(page.getRect(), CRect(0, 42, 320, 180));
    EXPECT_EQ(bounds(kBackground), CRect(0, 0, 320, 240));
    // This point lies outside the upright screen's width. It only hits the right soft key if the
    // touch regions moved with the layout.
    tap(310, 230);
    EXPECT_EQ(screen.getResult(), NODE_RESULT_OK);
}

TEST_F(Screens, AnOverlayKeepsClearOfTheEdgesAndOfTheSoftKeys) {
    screen.setOverlay(true);
    compose(kFlags | WIDGET_FLAG_BORDER);
    runFrame();
    // The frame leaves 22 pixels free at the sides and 20 above and below, and its pieces are 4
    // thick, so the background starts at 26, 24.
    EXPECT_EQ(bounds(kFrameCorner), CRect(22, 20, 196, 280));
    EXPECT_EQ(bounds(kBackground), CRect(26, 24, 188, 272));
    EXPECT_EQ(count(kTitleBar), 0);

    // The horizontal margin of 0 leaves the sides at 22, while 70 above and below leaves 320 - 140
    // = 180 rows. The new margins show after the next layout, which the resize event brings about.
    screen.setFrameMargins(0, 70);
    EXPECT_TRUE(screen.handleEvent(EVENT_SCREEN_RESIZED, 0, 0));
    EXPECT_EQ(screen.getRoot()->getRect(), CRect(22, 70, 196, 180));
}

TEST_F(Screens, KeysEndTheScreenUnlessTheyAreSoftKeysWithoutALabel) {
    const std::pair<KeyCode, NodeResult> cases[] = {
        {KEY_SELECT, NODE_RESULT_OK},         {KEY_5, NODE_RESULT_OK},
        {KEY_SOFT_RIGHT, NODE_RESULT_OK},     {KEY_BACK, NODE_RESULT_BACK},
        {KEY_SOFT_LEFT, NODE_RESULT_RUNNING}, {KEY_3, NODE_RESULT_RUNNING},
    };
    for (const auto& [key, result] : cases) {
        // One screen serves every case, so the last result is cleared before the page is built
        // again and the page is taken down afterwards.
        screen.clearResult();
        // Only the right soft key has a label here. The left one must therefore do nothing,
        // although the back key itself still ends the screen.
        screen.composePage(kNoResource, kNoResource, IMAGE_SOFT_KEY_CONFIRM, kFlags);
        runFrame();
        press({key});
        EXPECT_EQ(screen.getResult(), result) << "key " << key;
        screen.exit();
    }
}

TEST_F(Screens, AnswerWhetherTheirWidgetsWantDrawingAgainButGoOnRunning) {
    EXPECT_EQ(screen.update(30), 0);
    // Without a title, whose text would ask on every frame.
    CTextEditWidget& field =
        *screen.composePage(kNoResource, IMAGE_SOFT_KEY_BACK, IMAGE_SOFT_KEY_CONFIRM, kFlags)
             .addTextField(u"", InputMode::Letters, 10);
    runFrame();
    EXPECT_EQ(screen.update(30), 0);

    // A letter stays open to another press of its key for a second.
    press({KEY_7});
    EXPECT_EQ(screen.update(30), 1);
    // The pending letter is closed by this update, so nothing is left to blink and the answer is 0
    // at once. The next press of 7 then starts a second P instead of turning the first into Q.
    EXPECT_EQ(screen.update(CTextEditWidget::kTapMs), 0);
    press({KEY_7});
    // The letter is pending again, but a hidden tree has nothing to redraw.
    screen.getRoot()->setVisible(false);
    EXPECT_EQ(screen.update(30), 0);
    EXPECT_EQ(std::u16string(field.getText()), u"PP");
    EXPECT_EQ(screen.getResult(), NODE_RESULT_RUNNING);
}

TEST_F(Screens, AHandsetWithoutSoftKeysShowsNoLabelsAndIgnoresThoseKeys) {
    // This has to be set before the page is composed, since it decides whether the soft keys are
    // created at all.
    static_cast<CCore_Win32&>(context().core()).setSoftKeysShown(false);
    CPageWidget& page = *compose().getPage();
    runFrame();
    EXPECT_EQ(screen.getSoftkeys(), nullptr);
    // The body reaches the bottom of the screen because no row is kept for labels.
    EXPECT_EQ(page.getRect().getBottom(), 320);

    press({KEY_SOFT_LEFT, KEY_SOFT_RIGHT});
    EXPECT_EQ(screen.getResult(), NODE_RESULT_RUNNING);
    press({KEY_BACK});
    EXPECT_EQ(screen.getResult(), NODE_RESULT_BACK);
}

TEST_F(Screens, AFullScreenTouchZoneSelectsEvenWithoutABody) {
    ASSERT_EQ(screen.createLayout(kNoResource, kNoResource, kNoResource, kFlags), RESULT_OK);
    screen.addTouchZone();
    turnScreen();
    // The point is beyond the 240 columns of the upright screen, so the zone must have followed
    // the turn.
    tap(319, 0);
    EXPECT_THAT(screen.accepted, ElementsAre(UINT32_MAX));
}

TEST_F(Screens, AQueuedEventWhoseWidgetIsGoneIsDropped) {
    const auto build = [&] {
        compose().addNavigator(1, kGameTypes, 0);
        screen.draw();
    };
    build();
    // The keys go straight to the screen and no frame runs, so the events they cause are still
    // queued when the widgets go.
    for (const KeyCode key : {KEY_RIGHT, KEY_SELECT, KEY_BACK})
        screen.handleEvent(EVENT_KEY_PRESSED, key, 0);

    // The new widgets may well get the old ones' addresses.
    screen.exit();
    EXPECT_FALSE(screen.handleEvent(EVENT_ACCEPT, KEY_SELECT, kNoWidget));
    build();
    // The three events are delivered, yet none may take effect on the widgets that were built in
    // the meantime.
    EXPECT_EQ(takePostedEvents().size(), 3U);
    EXPECT_THAT(screen.values, IsEmpty());
    EXPECT_EQ(screen.getResult(), NODE_RESULT_RUNNING);
}

TEST_F(Screens, TouchRegionsGoWithTheirWidgetsEvenInTheMiddleOfATap) {
    CPageComposer page = compose();
    page.allowDragging();
    page.addMenu(kNoThenYes);
    page.addNavigator(1, kGameTypes, 0);
    page.addTextItem(2, TEXT_LIMIT);
    screen.addTouchZone();
    runFrame();
    EXPECT_EQ(touchRegions.getRegions().size(), 10u);

    // The screen is taken down while the touch manager is still working through the tap. It must
    // not go on with regions that are gone, and the key then reaches a screen without widgets.
    beforeTappedKey = [&] { screen.exit(); };
    tap(120, kBody.y + 1);
    EXPECT_THAT(touchRegions.getRegions(), IsEmpty());
}

TEST_F(Screens, MakeNoRegionsWithoutAStylus) {
    // Touch is switched off before anything is composed, because the widgets ask for it when they
    // set up their regions.
    touchRegions.setTouchEnabled(false);
    CPageComposer page = compose();
    page.allowDragging();
    page.addMenu(kNoThenYes);
    page.addNavigator(1, kGameTypes, 0);
    screen.addTouchZone();
    runFrame();
    EXPECT_THAT(touchRegions.getRegions(), IsEmpty());
}

TEST_F(Screens, AComposerKeepsItsFirstFailure) {
    // The composer starts out failed and has no page, so every call must do nothing, and the
    // pointers it returns are null. The first error stays the answer.
    CPageComposer page(builder, RESULT_OUT_OF_MEMORY);
    Block own(context());
    page.wrapFocus();
    page.add(own);
    EXPECT_FALSE(page.addText(TEXT_YES) || page.dockSpacer(1) || page.addMenu(kNoThenYes) ||
                 page.addTextBuffer(9));
    EXPECT_EQ(page.getResult(), RESULT_OUT_OF_MEMORY);
}

class LowMemory : public Screens {
protected:
    /// Refuses each allocation of `build` in turn. What it leaves half built must still draw and take keys.
    void expectEveryFailureReported(const std::function<Result()>& build) {
        // A resource that cannot be loaded is merely missing, so all of them are loaded beforehand.
        for (const ResourceId textId :
             {TEXT_WELCOME, TEXT_YES, TEXT_NO, TEXT_NO_LIMIT, TEXT_POT_LIMIT, TEXT_LIMIT})
            resources.pinString(textId);
        // One complete build shows that it can succeed at all, and loads the images before memory
        // runs short.
        ASSERT_EQ(build(), RESULT_OK);

        int granted = 0;
        // The first round grants no allocation, and each later round one more. A build that needs
        // five fails in rounds 0 to 4 and ends the loop in the sixth, with granted at 5. The
        // screen is emptied between rounds, so no round starts with the widgets of another.
        for (screen.exit(); const auto result = buildWithFailure(build, granted); screen.exit()) {
            EXPECT_EQ(*result, RESULT_OUT_OF_MEMORY) << "allocation " << granted;
            // Memory is available again at this point. The half-built page must cope with the
            // pieces it lacks.
            screen.draw();
            screen.handleEvent(EVENT_KEY_PRESSED, KEY_DOWN, 0);
            ++granted;
        }
        screen.exit();
        // Had no allocation been refused, the loop would have ended at once without testing
        // anything.
        EXPECT_GT(granted, 0);
        EXPECT_THAT(touchRegions.getRegions(), IsEmpty());
    }

private:
    /// Nothing when `build` needs no more than it is granted.
    static std::optional<Result> buildWithFailure(const std::function<Result()>& build, int granted) {
        const FailingAllocation allocation(granted);
        const Result result = build();
        return allocation.hasFailed() ? std::optional(result) : std::nullopt;
    }
};

TEST_F(LowMemory, APageReportsWhicheverOfItsPiecesCannotBeMade) {
    expectEveryFailureReported([&] {
        // The soft keys are given as text here, so their labels go through the string path instead
        // of the image path.
        CPageComposer page = screen.composePage(TEXT_WELCOME, TEXT_NO, TEXT_YES,
                                                WIDGET_FLAG_LEFT_LABEL_TEXT | WIDGET_FLAG_RIGHT_LABEL_TEXT);
        page.addImage(IMAGE_NAVIGATOR_LEFT);
        page.addSpacer();
        page.addTextBuffer(10);
        page.addMenu(kNoThenYes);
        page.addNavigator(1, kGameTypes, 0);
        page.addTextField(u"", InputMode::Letters, 10);
        return page.getResult();
    });
}

TEST_F(LowMemory, WidgetsMadeOneByOneReportItToo) {
    CProgressWidget* bar = nullptr;
    // No composer collects the error here, so the builder's own result has to carry it.
    expectEveryFailureReported([&] { return builder.createProgressWidget(bar, &screen, 0, kFlags); });
    CNavigatorWidget* navigator = nullptr;
    expectEveryFailureReported([&] {
        return builder.createNavigatorWidgetFromIds(navigator, &screen, 0, kGameTypes, 1, true, kFlags);
    });
}

TEST_F(Screens, RowsStackBelowADockedSpacer) {
    CPageComposer page = compose();
    page.dockSpacer(8);
    page.setSideMargin(5);
    page.addImage(IMAGE_NAVIGATOR_LEFT);
    page.addSpacer();
    page.addTextBuffer(10, ALIGN_END)->appendWide(u"..");
    CTextEditWidget& field = *page.addTextField(u"", InputMode::Letters, 10);
    runFrame();

    // The docked spacer moves the rows from 42 down to 50. The arrow is centred between the
    // margins: (240 - 10) / 2 = 115.
    EXPECT_EQ(bounds(kLeftArrow), CRect(115, 50, 10, 14));
    // The text ends at the right margin: 240 - 5 - 12 = 223. The spacer between the rows takes the
    // 12 pixels from 64 to 76.
    EXPECT_EQ(bounds(kDot), CRect(223, 76, 2 * kGlyphWidth, kGlyphHeight));
    EXPECT_EQ(field.getRect(), CRect(60, 92, 120, 24));

    // 4 is the left key, unless the screen hands it on as it is.
    press({KEY_7, KEY_7, KEY_4});
    EXPECT_TRUE(screen.sendKeyToWidgets(EVENT_KEY_PRESSED, KEY_4, 0));
    EXPECT_EQ(std::u16string(field.getText()), u"GQ");
}

using Menus = Screens;

TEST_F(Menus, KeysMoveTheHighlightRoundAndSelectNamesTheItem) {
    CSelectItemGroupWidget& menu =
        *compose(kFlags | WIDGET_FLAG_CENTRE_Y).addMenu(kGameTypes, CPageComposer::ItemStyle::Highlighted);
    runFrame();
    // Three items of 20 pixels are centred in the body: 42 + (260 - 60) / 2 = 142.
    EXPECT_EQ(menu.getRect(), CRect(0, 142, 240, 60));
    // The highlight has the same colour as the title bar above, so only the bottom edge of the
    // bounds tells where it is. One item further down adds 20.
    EXPECT_EQ(bounds(kTitleBar).getBottom(), 163);

    press({KEY_DOWN});
    EXPECT_EQ(bounds(kTitleBar).getBottom(), 183);
    EXPECT_TRUE(menu.isItemChecked(1) && menu.countChecked() == 1);

    // From the second item: select it, 8 and down lead over the third round to the first, the
    // right soft key selects that, 2 goes back up to the third and 5 selects it.
    press({KEY_SELECT, KEY_8, KEY_DOWN, KEY_SOFT_RIGHT, KEY_2, KEY_5});
    EXPECT_THAT(screen.accepted, ElementsAre(TEXT_POT_LIMIT, TEXT_NO_LIMIT, TEXT_LIMIT));
}

TEST_F(Menus, OneTapFocusesAnItemAndTheNextSelectsIt) {
    compose().addMenu(kNoThenYes);
    runFrame();
    // The items are one text line high, so this is the first row of the second item.
    tap(120, kBody.y + kGlyphHeight);
    EXPECT_THAT(screen.accepted, IsEmpty());
    tap(120, kBody.y + kGlyphHeight);
    EXPECT_THAT(screen.accepted, ElementsAre(TEXT_YES));
    tap(5, 310);
    EXPECT_EQ(screen.getResult(), NODE_RESULT_BACK);
}

TEST_F(Menus, ALongMenuKeepsTheFocusedItemInViewBothWaysRound) {
    std::array<const char16_t*, 25> texts;
    texts.fill(u"item");
    CPageComposer page = compose();
    page.addString(u"header");
    CSelectItemGroupWidget& menu = *page.addMenu(texts);
    runFrame();

    // The stride is the step through the items modulo 25: 24 is one backwards. After 25 steps the
    // focus is on item 0 again, where the second direction starts.
    for (const auto& [key, stride] : {std::pair{KEY_DOWN, 1}, {KEY_UP, 24}}) {
        for (int step = 1; step <= 25; ++step) {
            press({key});
            ASSERT_EQ(menu.getFocusedChild(), menu.getItem(step * stride % 25)) << key << " step " << step;
            EXPECT_TRUE(isWhollyInView(*menu.getFocusedChild())) << key << " step " << step;
        }
    }
}

TEST_F(Menus, ItemsScrolledOutOfViewDoNotAnswerToTheStylus) {
    std::array<const char16_t*, 25> texts;
    texts.fill(u"item");
    CSelectItemGroupWidget& menu = *compose().addMenu(texts);
    runFrame();
    // Up from the first item goes round to the last one and scrolls the first out of view.
    press({KEY_UP});
    ASSERT_FALSE(menu.getItem(0)->isVisible());

    const CRect first = menu.firstEligibleChild()->getRect();
    // The first tap focuses the item and the second selects it. A region of a hidden item left
    // active at this place would take the taps instead, and the wrong id would be noted.
    tap(120, first.y);
    tap(120, first.y);
    EXPECT_THAT(screen.accepted, ElementsAre(menu.firstEligibleChild()->getId()));
}

class Groups : public Screens {
protected:
    CSelectItemGroupWidget& makeGroup(SelectMode mode, int maxChecked) {
        CSelectItemGroupWidget* group = nullptr;
        // The mode goes to the group and to its items alike: the group decides how many may be
        // checked, and the items draw the matching mark.
        builder.createSelectItemGroupWidget(group, &screen, 0, mode, maxChecked, kFlags);
        for (const ResourceId textId : kGameTypes) {
            CSelectItemWidget* item = nullptr;
            builder.createSelectItemWidget(item, &screen, 0, mode, textId, 20, FontId::Primary, false,
                                           kFlags);
            item->addTouchZone();
            group->addItem(item);
        }
        compose().add(*group);
        runFrame();
        return *group;
    }

    static std::string marks(const CSelectItemGroupWidget& group) {
        std::string result;
        // The walk ends at the first index without an item.
        for (int index = 0; group.getItem(index); ++index)
            result += group.isItemChecked(index) ? 'x' : '-';
        return result;
    }
};

TEST_F(Groups, RadioButtonsKeepExactlyOneChecked) {
    CSelectItemGroupWidget& group = makeGroup(SelectMode::RadioButton, 1);
    // The third is checked first, so selecting the second must also take the mark off the third.
    group.setItemChecked(2, true);
    press({KEY_DOWN, KEY_SELECT});
    EXPECT_EQ(marks(group), "-x-");
    // The mark is the right arrow, 14 pixels high in a row of 16, hence one pixel below the top of
    // the second row.
    EXPECT_EQ(bounds(kRightArrow), CRect(0, kBody.y + kGlyphHeight + 1, 10, 14));

    tap(120, kBody.y);
    tap(120, kBody.y);
    EXPECT_EQ(marks(group), "x--");
    // The first item is now focused and checked. Both keys are handed back, and marking an item
    // has not accepted anything either.
    EXPECT_FALSE(group.keyPress(KEY_UP, 0) || group.keyPress(KEY_RIGHT, 0));
    EXPECT_THAT(screen.accepted, IsEmpty());
}

TEST_F(Groups, CheckBoxesToggleUpToTheirLimit) {
    CSelectItemGroupWidget& group = makeGroup(SelectMode::CheckBox, 2);
    // The third select comes when two are checked already and is refused. Below, unchecking the
    // second makes room for the third.
    press({KEY_SELECT, KEY_DOWN, KEY_SELECT, KEY_DOWN, KEY_SELECT});
    EXPECT_EQ(marks(group), "xx-");
    press({KEY_UP, KEY_SELECT, KEY_DOWN, KEY_SELECT});
    EXPECT_EQ(marks(group), "x-x");

    group.setMaxChecked(CSelectItemGroupWidget::kNoLimit);
    press({KEY_UP, KEY_SELECT});
    EXPECT_EQ(marks(group), "xxx");
}

TEST_F(Groups, AnItemOnItsOwnIsCheckedByRightAndUncheckedByLeft) {
    CSelectItemWidget item(context());
    EXPECT_TRUE(item.keyPress(KEY_RIGHT, 0) && item.isChecked());
    EXPECT_TRUE(item.keyPress(KEY_LEFT, 0) && !item.isChecked());
    EXPECT_FALSE(item.keyPress(KEY_SELECT, 0));

    item.setUncheckedImage(context().image(IMAGE_SOFT_KEY_BACK));
    item.setFont(context().font());
    item.setText(u"one two");
    item.setMaxLines(1);
    // Beside the image of 20 pixels there is room for six glyphs, but "one two" has seven
    // characters. Only "one" appears in ink on the single line.
    item.setRect({0, 0, 20 + 6 * kGlyphWidth, 50});
    item.paint();
    EXPECT_EQ(item.getPreferredHeight(), 18);
    EXPECT_EQ(bounds(kBackLabel), CRect(0, 0, 20, 18));
    // The image is the taller part and sets the height of 18. The text of 16 is centred against
    // it, one pixel down.
    EXPECT_EQ(bounds(kInk), CRect(20, 1, 3 * kGlyphWidth, kGlyphHeight));
}

class Pages : public Screens {
protected:
    /// Forty lines: 640 pixels, of which 380 are out of view.
    CPageWidget& makeLongText() {
        CPageComposer page = compose();
        page.allowDragging();
        CTextBuf& text = *page.addTextBuffer(kLongTextCapacity);
        for (int line = 0; line < 40; ++line)
            text.appendWide(u"line\n");
        runFrame();
        return *page.getPage();
    }

    // The fixture owns the rows and the page only refers to them. They are made anew on each call,
    // after the old page has been replaced.
    CPageWidget& makeRows(int count) {
        CPageComposer page = compose();
        rows = makeBlocks(count, 50);
        for (Block& row : rows)
            page.add(row);
        runFrame();
        return *page.getPage();
    }

    std::deque<Block> rows;
};

TEST_F(Pages, AlignWhatFitsAndMakeRoomForAScrollBarOtherwise) {
    CPageWidget& page = makeRows(5);
    page.setVerticalAlignment(ALIGN_CENTRE);
    runFrame();
    EXPECT_FALSE(page.isScrollBarShown());
    // Five rows take 250 of the 260 pixels, and half of the 10 left over goes above them: 42 + 5 =
    // 47.
    EXPECT_EQ(rows[0].getRect(), CRect(0, 47, 240, 50));

    turnScreen();
    EXPECT_TRUE(page.isScrollBarShown());
    // In the turned view of 180 rows the page has to scroll, and the bar takes 6 of the 320
    // columns. Three rows fit whole, the fourth gets the remaining 30 pixels and the fifth none.
    EXPECT_EQ(rows[0].getRect(), CRect(0, 42, 314, 50));
    EXPECT_EQ(rows[3].getRect().height, 30);
    EXPECT_FALSE(rows[4].isVisible());
    // The inner colour is the free track below the thumb. Of its 178 rows the thumb takes 178 *
    // 180 / 250 = 128, which leaves 50, starting at 43 + 128 = 171.
    EXPECT_EQ(bounds(kDefaultWidgetColours.inner), CRect(315, 171, 4, 50));
}

TEST_F(Pages, TextScrollsBySevenTenthsOfTheViewAndStopsAtBothEnds) {
    CPageWidget& page = makeLongText();
    std::vector<int> offsets;
    for (const KeyCode key : {KEY_UP, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_UP}) {
        press({key});
        offsets.push_back(page.getScrollOffset());
    }
    // Seven tenths of the 260 visible rows come out as a step of 181. The third step would reach
    // 543 and is held at 380, and going up subtracts a whole step from there.
    EXPECT_THAT(offsets, ElementsAre(0, 181, 362, 380, 380, 199));

    page.setStepFactor(kWholeFraction / 2);
    runFrame();
    press({KEY_UP});
    // Half of the view is 130, and 199 - 130 = 69.
    EXPECT_EQ(page.getScrollOffset(), 69);

    // A fixed step takes the place of the fraction, so two presses go back 18.
    page.setDragStep(9);
    press({KEY_UP, KEY_UP});
    EXPECT_EQ(page.getScrollOffset(), 51);
}

TEST_F(Pages, TurningToATallerViewLeavesNoGapBelowTheText) {
    CPageWidget& page = makeLongText();
    turnScreen();
    // Lying down, the view shows 180 rows and the text can scroll to 460. Upright again the limit
    // is only 380, so the offset has to be pulled back.
    press({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN});
    turnScreen();
    EXPECT_EQ(page.getScrollOffset(), 380);
    EXPECT_EQ(page.firstEligibleChild()->getRect(), CRect(0, 42, 234, 260));
}

TEST_F(Pages, ADragScrollsByItsOwnLengthAndLeavesTheKeysTheirStep) {
    CPageWidget& page = makeLongText();
    platform.driver.stylusDown(100, 200);
    // Several moves arrive within one frame, one of them without any movement and one backwards.
    // They must add up to 200 - 155 = 45 with none lost or counted twice.
    for (const int y : {190, 170, 170, 150, 155})
        platform.driver.stylusMove(100, y);
    platform.driver.stylusUp(100, 155);
    // The stylus is up, so this move must not scroll.
    platform.driver.stylusMove(100, 10);
    runFrame();
    EXPECT_EQ(page.getScrollOffset(), 45);

    press({KEY_DOWN});
    EXPECT_EQ(page.getScrollOffset(), 45 + 181);

    turnScreen();
    platform.driver.stylusDown(300, 100);
    // A move down by 6 takes 6 off the offset of 226, which is still within the limit of the
    // turned view.
    platform.driver.stylusMove(300, 106);
    runFrame();
    EXPECT_EQ(page.getScrollOffset(), 39 + 181);
}

TEST_F(Pages, ADragKeepsPaceOverRowsAndStopsAtTheEndsOfAPageThatWraps) {
    CPageComposer composer = compose();
    composer.wrapFocus();
    composer.allowDragging();
    for (int row = 0; row < 20; ++row)
        composer.addText(TEXT_YES);
    runFrame();

    std::vector<int> offsets;
    platform.driver.stylusDown(100, 200);
    // Twenty lines are 320 pixels, so the offset ends at 60. Pulling down at the top stays at 0
    // instead of wrapping. What goes past an end is forgotten: after 210 the very next pixel
    // upwards counts, and from 90 to 93 the page moves back at once.
    for (const int y : {210, 209, 208, 188, 100, 90, 93}) {
        platform.driver.stylusMove(100, y);
        runFrame();
        offsets.push_back(composer.getPage()->getScrollOffset());
    }
    EXPECT_THAT(offsets, ElementsAre(0, 1, 2, 22, 60, 60, 57));
}

TEST_F(Pages, LosingTheScrollBarGivesItsRoomBackToTheRows) {
    CPageWidget& page = makeRows(12);
    page.setScrollBar(nullptr);
    runFrame();
    EXPECT_EQ(rows[0].getRect().width, 240);
    {
        // The bar is destroyed at the end of the block while the page still uses it. The page has
        // to let go of it by then, or the next frame would draw a widget that is gone.
        CSliderWidget bar(context());
        page.setScrollBar(&bar);
        runFrame();
        EXPECT_EQ(rows[0].getRect().width, 234);
    }
    runFrame();
    EXPECT_FALSE(page.isScrollBarShown());
}

TEST_F(Pages, WrappingLeadsToTheVeryOtherEnd) {
    CPageWidget& page = makeRows(12);
    // Eleven moves lead from the first row to the last. The further presses show that the focus
    // stays there while wrapping is off.
    for (int presses = 0; presses < 20; ++presses)
        press({KEY_DOWN});
    ASSERT_EQ(page.getFocusedChild(), &rows.back());
    EXPECT_FALSE(page.scroll(SCROLL_DOWN));

    page.setWrap(true);
    // Row and scroll offset have to jump together, since a focused first row would otherwise lie
    // far above the view.
    press({KEY_DOWN});
    EXPECT_TRUE(rows.front().isFocused() && isWhollyInView(rows.front()));
    press({KEY_UP, KEY_SELECT});
    EXPECT_TRUE(isWhollyInView(rows.back()));
    EXPECT_THAT(screen.accepted, ElementsAre(rows.back().getId()));
}

TEST_F(Pages, ChildrenAskForScrollingInSixteenBits) {
    CPageWidget& page = makeRows(12);
    // The direction is read from the low 16 bits, so the extra 0x10000 makes no difference.
    rows[0].requestScroll(0x10000 + SCROLL_DOWN, 70);
    EXPECT_EQ(page.getScrollOffset(), 70);
    // Of the 70 pixels the first row takes 50, so the second is cut by 20.
    EXPECT_EQ(rows[1].getScrollOffset(), 20);
    EXPECT_FALSE(page.requestScroll(3, 10));
}

TEST_F(Pages, RowsCanBeInsertedAndTheFocusedOneRemoved) {
    CPageWidget& page = makeRows(3);
    Block inserted(context(), 9, 7);
    page.insertChild(&inserted, 1);
    // The focused row goes. The inserted block is not selectable, so the focus passes over it to
    // the next row, while the block moves up to the top of the body.
    page.removeItem(&rows[0]);
    runFrame();

    EXPECT_TRUE(rows[1].isFocused());
    EXPECT_EQ(inserted.getRect().y, kBody.y);
    EXPECT_EQ(rows[1].getRect().y, kBody.y + 7);

    page.setFocusedChild(&rows[2]);
    page.removeItem(&rows[2]);
    // No row follows the removed one, so the focus goes back to the one before.
    EXPECT_EQ(page.getFocusedChild(), &rows[1]);
}

using Navigators = Screens;

TEST_F(Navigators, CycleThroughTheirOptionsAndReportEachChange) {
    CNavigatorWidget& navigator = *compose().addNavigator(1, kGameTypes, 0);
    runFrame();
    press({KEY_LEFT});
    EXPECT_EQ(std::u16string(navigator.getText()), u"Limit");
    // The arrows leave 62 pixels between them, enough for the 54 of "Pot Limit", although the
    // shorter "Limit" is shown. They therefore do not move when the option changes.
    EXPECT_EQ(bounds(kLeftArrow), CRect(79, 43, 10, 14));
    EXPECT_EQ(bounds(kRightArrow), CRect(151, 43, 10, 14));

    press({KEY_RIGHT, KEY_6, KEY_4});
    // Left from the first option goes round to index 2, and right goes round again to 0. The 6 and
    // 4 keys act as right and left.
    EXPECT_THAT(screen.values, ElementsAre(2, 0, 1, 0));

    // An index past the end is held at the last option.
    navigator.setSelectedIndex(7);
    EXPECT_EQ(navigator.getSelectedIndex(), 2);
    navigator.setOptionCount(1);
    EXPECT_FALSE(navigator.keyPress(KEY_LEFT, 0));
    // Without options there is no valid index, so the answer is -1, and the text shown last stays.
    navigator.setOptionCount(0);
    navigator.setSelectedIndex(0);
    EXPECT_EQ(navigator.getSelectedIndex(), -1);
    EXPECT_EQ(std::u16string(navigator.getText()), u"Limit");
}

TEST_F(Navigators, ASlideDelaysTheChangeAndSwallowsKeysMeanwhile) {
    CNavigatorWidget& navigator = *compose().addNavigator(1, kGameTypes, 2, WIDGET_FLAG_SLIDE);
    runFrame();
    press({KEY_RIGHT});
    // The key press runs its own frame with no time passing, so 250 ms make a progress of 512 out
    // of 1024. A whole slide takes 500 ms, and the index changes only at its end.
    runFrame(250);
    press({KEY_LEFT});
    EXPECT_EQ(navigator.getSlideDirection(), SlideDirection::ToNext);
    EXPECT_EQ(navigator.getSlideProgress(), 512);
    EXPECT_EQ(navigator.getSelectedIndex(), 2);

    runFrame(300);
    // The slide ended in the frame before. Had the left key been kept instead of swallowed, a
    // second slide would show up here as another value.
    runFrame(500);
    EXPECT_THAT(screen.values, ElementsAre(0));
    EXPECT_EQ(navigator.getSlideDirection(), SlideDirection::None);
    EXPECT_EQ(navigator.getSlideProgress(), 1024);
}

TEST_F(Navigators, OneMadeFromIdsLeavesTheWordingToItsOwner) {
    CNavigatorWidget* navigator = nullptr;
    ASSERT_EQ(builder.createNavigatorWidgetFromIds(navigator, this, 0, kGameTypes, 1, true, kFlags),
              RESULT_OK);
    EXPECT_EQ(navigator->getOptionCount(), 3);
    // The index moves on but the text does not. A navigator made this way only reports the change,
    // and its owner sets the words.
    navigator->keyPress(KEY_RIGHT, 0);
    EXPECT_EQ(navigator->getSelectedIndex(), 2);
    EXPECT_EQ(std::u16string(navigator->getText()), u"Pot Limit");
}

/// Two navigators, the second a member that is constructed before the screen becomes the current node.
class SettingsScreen : public RecordingScreen {
public:
    explicit SettingsScreen(CWidgetBuilder& builder)
        : RecordingScreen(builder), second(builder.getContext()) {}

    Result init() override {
        CPageComposer page = composePage(TEXT_WELCOME, kNoResource, kNoResource, kFlags);
        first = page.addNavigator(1, kGameTypes, 0);
        // Eleven options starting at index 5, without texts of their own. That is why the caption
        // is set separately.
        builder().configureNavigator(second, 2, 11, 5, true, kFlags);
        second.setText(u"Volume");
        page.add(second);
        return page.getResult();
    }

    CNavigatorWidget* first = nullptr;
    CNavigatorWidget second;
};

// A stack of nodes in which each state is an empty node, used to cover the settings screen with
// something that draws nothing.
class Scene : public CStateMachineNode {
public:
    using CStateMachineNode::CStateMachineNode;

private:
    Result createStateNode(std::unique_ptr<CNode>& node, StateId) override {
        node = std::make_unique<CNode>();
        return RESULT_OK;
    }
    void onStateDone(StateId, CNode&) override {}
};

TEST_F(Navigators, AnswerToTheStylusOnlyWhereTheyShowSomethingAndWhileOnTop) {
    Scene scene(touchRegions);
    top = &scene;
    ASSERT_EQ(scene.pushNode(1, std::make_unique<SettingsScreen>(builder)), RESULT_OK);
    auto& settings = static_cast<SettingsScreen&>(*scene.findNode(1));
    runFrame();
    // Only the focused navigator shows arrows, so at this point the bounds give those of the first
    // one.
    const CRect firstArrow = bounds(kRightArrow);
    tap(firstArrow.x, firstArrow.y);
    // This tap lands on the second navigator and only moves the focus there. Its arrows appear and
    // can be found by colour in the next line.
    tap(120, kBody.y + kGlyphHeight);
    const CRect secondArrow = bounds(kLeftArrow);
    tap(secondArrow.x, secondArrow.y);
    EXPECT_THAT(settings.values, ElementsAre(1, 4));

    // Being laid out under another screen must not wake the regions.
    scene.push(2);
    scene.handleEvent(EVENT_SCREEN_RESIZED, 0, 0);
    runFrame();
    tap(120, kBody.y);
    // The tap hits the place of the first navigator. If its region had been active, the focus
    // would have moved there.
    EXPECT_TRUE(settings.second.isFocused());

    // Uncovering enables them all, yet an arrow must not also select, nor a hidden arrow act.
    scene.pop();
    tap(secondArrow.x, secondArrow.y);
    // The first navigator's arrow is hidden while the second has the focus, so this tap counts as
    // one on the row: it takes the focus and leaves the value alone.
    tap(firstArrow.x + 5, firstArrow.y);
    EXPECT_THAT(settings.values, ElementsAre(1, 4, 3));
    EXPECT_THAT(settings.accepted, IsEmpty());
    EXPECT_TRUE(settings.first->isFocused());

    scene.pop();
    EXPECT_THAT(touchRegions.getRegions(), IsEmpty());
}

} // namespace
