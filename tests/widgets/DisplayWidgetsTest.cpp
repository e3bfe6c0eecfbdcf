/*
 * Draws single widgets on a cleared screen and checks them by where pixels of known colours end
 * up. The drawing tests hand a widget and a rectangle to show(), then compare bounds() or count()
 * with positions worked out from the 6 by 16 pixel glyphs and the sizes of the fixture's images.
 * Preferred sizes that depend on the width are read after show(), because that is what gives the
 * widget its rectangle. The text entry tests feed keys through type() and mostly compare the
 * resulting string instead of pixels.
 */
#include "CDisplayTableWidget.h"
#include "CDrawUtil.h"
#include "CGraphicFont.h"
#include "ScriptedClock.h"
#include "WidgetFixture.h"

namespace {

// The four roles get colours that no fixture image uses, so a red, green or blue pixel can only
// come from the widget's own lines and fills.
constexpr WidgetColours kTellTale{.primary = kBlack, .secondary = kRed, .inner = kGreen, .focus = kBlue};

class DisplayWidgets : public WidgetFixture {
protected:
    // Clearing comes first, so that pixels of an earlier call in the same test cannot be counted
    // again. The colours are set on every call, which replaces whatever the builder chose.
    void show(CWidget& widget, const CRect& rect) {
        clearScreen();
        widget.setColours(kTellTale);
        widget.setRect(rect);
        widget.repaint();
    }

    // Without a fill the text leaves the cleared screen around it untouched, so the ink is not
    // mixed with a background.
    CTextWidget& makeText(const char16_t* text) {
        CTextWidget* widget = nullptr;
        builder.createTextWidget(widget, this, 0, kNoResource, 0, FontId::Primary, WIDGET_FLAG_NO_FILL);
        widget->setText(text);
        return *widget;
    }
};

TEST_F(DisplayWidgets, ALabelAlignsItsLineAndShowsTheFocusAsABar) {
    CLabelWidget* label = nullptr;
    ASSERT_EQ(builder.createLabelWidget(label, this, 0, TEXT_YES, 10, FontId::Primary, WIDGET_FLAG_CENTRE_X),
              RESULT_OK);
    label->setVerticalAlignment(ALIGN_END);
    label->setScrollOffset(3);
    label->setFocusable(true);
    label->setFocused(true);
    show(*label, {10, 10, 100, 40});

    // "Yes" is 18 pixels wide: 10 + (100 - 18) / 2 = 51. The end alignment puts the line at 10 +
    // 40 - 16 = 34, and the scroll offset lifts it by 3 to 31. The focus bar ignores the offset
    // and keeps the whole rectangle.
    EXPECT_EQ(bounds(kInk), CRect(51, 31, 3 * kGlyphWidth, kGlyphHeight));
    EXPECT_EQ(bounds(kBlue), CRect(10, 10, 100, 40));
}

TEST_F(DisplayWidgets, AnImageShowsThePartAskedFor) {
    CImageWidget* image = nullptr;
    ASSERT_EQ(builder.createImageWidget(image, this, 0, IMAGE_TITLE_BAR, WIDGET_FLAG_CENTRE_X), RESULT_OK);
    EXPECT_EQ(image->getPreferredHeight(), 42);

    // Rows 10 to 21 of the image are shown, of which only 17 to 21 are coloured: five rows,
    // starting 7 below the top. Centring 30 pixels in 100 gives x 35.
    image->setSourceRect({0, 10, 30, 12});
    image->setFocusable(true);
    image->setFocused(true);
    show(*image, {0, 0, 100, 100});
    EXPECT_EQ(image->getPreferredWidth(), 30);
    // The bar starts on its image's row 17, and the focus frame covers its first column.
    EXPECT_EQ(bounds(kTitleBar), CRect(36, 7, 29, 5));
    // The frame runs from the image's left edge to the right edge of the widget, and keeps the
    // full image height of 42 although only 12 rows are shown.
    EXPECT_EQ(bounds(kBlue), CRect(35, 0, 65, 42));
}

TEST_F(DisplayWidgets, ASpacerDrawsOnlyAsALine) {
    CSpacerWidget spacer(context());
    spacer.setHeight(5);
    spacer.setScrollOffset(2);
    show(spacer, {10, 10, 50, 20});
    EXPECT_EQ(count(kRed), 0);

    spacer.setLineStyle(CSpacerWidget::Style::Line);
    show(spacer, {10, 10, 50, 20});
    // The scroll offset cuts the line from above: of 5 rows, 2 are scrolled away and 3 remain at
    // the top of the rectangle.
    EXPECT_EQ(bounds(kRed), CRect(10, 10, 50, 3));
}

TEST_F(DisplayWidgets, AProgressBarFillsItsShareEitherWay) {
    CProgressWidget* bar = nullptr;
    ASSERT_EQ(builder.createProgressWidget(bar, this, 0, WIDGET_FLAG_NO_FILL), RESULT_OK);
    EXPECT_EQ(bar->getPreferredWidth(), WIDGET_SIZE_FILL);
    bar->setLength(102);
    EXPECT_EQ(std::pair(bar->getPreferredWidth(), bar->getPreferredHeight()), std::pair(104, 8));

    // A length of 102 holds a border of one pixel at both ends and 100 pixels of bar, so a
    // percentage equals a number of columns, each 4 pixels high. For 33 that is 132 red and 268
    // green pixels. Values outside 0 to 100 are clamped: 150 fills the bar and -5 leaves it empty.
    for (const auto& [percent, pixels] : {std::pair{33, 33}, {150, 100}, {-5, 0}}) {
        bar->setPercent(percent);
        show(*bar, {0, 0, 200, 20});
        EXPECT_EQ(bounds(kBlue), CRect(50, 8, 102, 6));
        EXPECT_EQ(count(kRed), 4 * pixels) << percent;
        EXPECT_EQ(count(kGreen), 4 * (100 - pixels)) << percent;
    }

    bar->setHorizontal(false);
    bar->setThickness(10);
    // A length of 0 lets the bar take what its rectangle offers. Of the 104 rows 100 remain inside
    // the edges, so 25 percent fills 25 rows, counted from the top.
    bar->setLength(0);
    bar->setPercent(25);
    show(*bar, {0, 0, 20, 104});
    EXPECT_EQ(bounds(kRed), CRect(7, 3, 8, 25));
}

TEST_F(DisplayWidgets, AScrollBarsThumbShowsThePageAndNeverGetsTiny) {
    // The track inside the 6 by 202 rectangle is 200 long, and the thumb's share of it is page /
    // (range + page). With range and page both 100 that is 100 pixels, leaving 100 to travel. The
    // page of 10 in 1000 would get 1 pixel but is raised to 40; half of the remaining 160 puts it
    // at 1 + 80. The row of INT32_MAX values fails if the sum is made in 32 bits. A position
    // outside the range, an empty range or an empty page draws no thumb, so bounds() returns an
    // empty rectangle.
    const struct {
        int position, range, page;
        CRect thumb;
    } cases[] = {
        {0, 100, 100, {1, 1, 4, 100}},
        {100, 100, 100, {1, 101, 4, 100}},
        {500, 1000, 10, {1, 81, 4, 40}},
        {INT32_MAX, INT32_MAX, INT32_MAX, {1, 101, 4, 100}},
        {101, 100, 100, {}},
        {-1, 100, 100, {}},
        {0, 0, 100, {}},
        {0, 100, 0, {}},
    };
    CSliderWidget slider(context());
    for (const auto& example : cases) {
        slider.setValues(example.position, example.range, example.page);
        show(slider, {0, 0, 6, 202});
        EXPECT_EQ(bounds(kRed), example.thumb) << example.position << " of " << example.range;
    }

    // Lying down, the least thumb is 30 instead of 40. At the end of the range it has travelled
    // 200 - 30 = 170 pixels, hence x 171.
    slider.setHorizontal(true);
    slider.setValues(1000, 1000, 10);
    show(slider, {0, 0, 202, 6});
    EXPECT_TRUE(slider.isHorizontal());
    EXPECT_EQ(bounds(kRed), CRect(171, 1, 30, 4));
}

TEST_F(DisplayWidgets, TextWrapsToItsWidthWithinItsLineLimits) {
    // Eight glyphs fit on a line, and neither neighbouring pair of words does, so each word gets a
    // line of its own.
    CTextWidget& text = makeText(u"aaaa bbbbbbb cccc");
    show(text, {0, 0, 8 * kGlyphWidth, 100});
    EXPECT_EQ(text.getPreferredHeight(), 3 * kGlyphHeight);
    EXPECT_EQ(count(kDot), 0);

    // The last line allowed gives up letters for the three full stops: five of the seven letters
    // and "..." fill the eight places exactly. The dots have their own colour, which lets the two
    // parts be measured apart.
    text.setMaxLines(2);
    show(text, {0, 0, 8 * kGlyphWidth, 100});
    EXPECT_EQ(text.getPreferredHeight(), 2 * kGlyphHeight);
    EXPECT_EQ(bounds(kInk), CRect(0, 0, 5 * kGlyphWidth, 2 * kGlyphHeight));
    EXPECT_EQ(bounds(kDot), CRect(5 * kGlyphWidth, kGlyphHeight, 3 * kGlyphWidth, kGlyphHeight));

    // At 200 pixels the 17 characters need only one line. The minimum enlarges the preferred
    // height but adds no ink.
    text.setMinLines(2);
    show(text, {0, 0, 200, 100});
    EXPECT_EQ(text.getPreferredHeight(), 2 * kGlyphHeight);
    EXPECT_EQ(bounds(kInk).height, kGlyphHeight);
}

TEST_F(DisplayWidgets, ScrolledTextLeavesOutLinesThatAreCut) {
    CTextWidget& text = makeText(u"a\nbb\nccc\ndddd\neeeee");
    text.setScrollOffset(20);
    show(text, {0, 100, 100, 50});
    // The five lines start at rows 80, 96, 112, 128 and 144, while the view runs from 100 to 149.
    // The second and the fifth would be cut, so only "ccc" and "dddd" are drawn, from 112 to 143.
    EXPECT_EQ(bounds(kInk), CRect(0, 112, 4 * kGlyphWidth, 2 * kGlyphHeight));
}

TEST_F(DisplayWidgets, AShortTextSinksToTheBottomOfItsMinimumHeight) {
    CTextWidget& text = makeText(u"ab");
    text.setMinHeight(50);
    show(text, {0, 0, 100, 50});
    EXPECT_EQ(text.getPreferredHeight(), 50);
    EXPECT_EQ(bounds(kInk), CRect(0, 34, 2 * kGlyphWidth, kGlyphHeight));

    // Extra height is kept free below the text, so the ink now ends at 50 - 5 = 45.
    text.setExtraHeight(5);
    show(text, {0, 0, 100, 50});
    EXPECT_EQ(bounds(kInk).getBottom(), 45);
}

TEST_F(DisplayWidgets, FocusedTextBlinksBetweenRulesAndLeavesTheFontAsItWas) {
    CTextWidget& text = makeText(u"ab");
    text.setFocusable(true);
    text.setFocused(true);
    const CRect line{20, 100, 200, kGlyphHeight};

    // The colour changes every 512 ticks: 511 is the last tick of the first half, and 1024 begins
    // the cycle again.
    for (const auto& [tick, ink] : {std::pair{511u, 0xFFFFBD00}, {512u, 0xFFFFFEFE}, {1024u, 0xFFFFBD00}}) {
        host::scripted::setTickCount(tick);
        show(text, line);
        EXPECT_EQ(count(ink), 2 * kGlyphWidth * kGlyphHeight) << tick;
    }
    // The rule is 160 wide and centred in 200, so it starts at 20 + 20 = 40. One lies on the row
    // above the text and the other on row 117, one row clear of the text's last.
    EXPECT_EQ(bounds(kRule), CRect(40, 99, 160, 19));
    EXPECT_TRUE(text.update(30) && text.needsRedraw());

    text.setFocused(false);
    text.setDimmed(true);
    show(text, line);
    EXPECT_EQ(bounds(0xFFAAAAAA), CRect(20, 100, 2 * kGlyphWidth, kGlyphHeight));

    // Blinking and dimming recolour the text through a font that other widgets share. If a changed
    // sheet stayed behind, everything drawn later with that font would have the wrong colour.
    EXPECT_EQ(context().font()->getImage(), context().image(IMAGE_FONT_0_SHEET));
    text.setDimmed(false);
    text.setFont(context().font(FontId::Secondary));
    show(text, line);
    EXPECT_EQ(count(kInk), 2 * kGlyphWidth * kGlyphHeight);
}

TEST_F(DisplayWidgets, SoftKeyLabelsFollowTheirCorners) {
    CSoftkeyWidget* keys = nullptr;
    ASSERT_EQ(builder.createSoftkeyWidget(keys, this, 0, IMAGE_SOFT_KEY_BACK, TEXT_YES,
                                          WIDGET_FLAG_RIGHT_LABEL_TEXT),
              RESULT_OK);
    // The image of 20 by 18 and the text of 18 by 16 sit flush in their corners: the text starts
    // at 100 - 18 = 82 and 100 - 16 = 84. The preferred height is that of the taller label.
    show(*keys, {0, 0, 100, 100});
    EXPECT_EQ(std::pair(keys->getPreferredWidth(), keys->getPreferredHeight()),
              std::pair(WIDGET_SIZE_FILL, 18));
    EXPECT_EQ(bounds(kBackLabel), CRect(0, 82, 20, 18));
    EXPECT_EQ(bounds(kInk), CRect(82, 84, 18, 16));

    // With both labels on the right side the widget becomes a column: it now asks for the width of
    // the wider label and fills the height.
    keys->setLeftCorner(Corner::BottomRight);
    keys->setRightCorner(Corner::TopRight);
    show(*keys, {0, 0, 100, 100});
    EXPECT_EQ(std::pair(keys->getPreferredWidth(), keys->getPreferredHeight()),
              std::pair(20, WIDGET_SIZE_FILL));
    EXPECT_EQ(bounds(kBackLabel), CRect(80, 82, 20, 18));
    EXPECT_EQ(bounds(kInk), CRect(82, 0, 18, 16));

    keys->setLeftCorner(Corner::TopRight);
    keys->setRightCorner(Corner::TopLeft);
    show(*keys, {0, 0, 100, 100});
    EXPECT_EQ(bounds(kBackLabel), CRect(80, 0, 20, 18));
    EXPECT_EQ(bounds(kInk), CRect(0, 0, 18, 16));

    // The flag for a text label on the right has no effect without a resource to show there.
    ASSERT_EQ(builder.createSoftkeyWidget(keys, this, 0, TEXT_NO, kNoResource,
                                          WIDGET_FLAG_LEFT_LABEL_TEXT | WIDGET_FLAG_RIGHT_LABEL_TEXT),
              RESULT_OK);
    EXPECT_TRUE(keys->hasLeftLabel() && !keys->hasRightLabel());
}

TEST_F(DisplayWidgets, StillOnesNeitherAnimateNorTakeKeys) {
    const auto isStill = [](CWidget&& widget) {
        return !widget.update(30) && !widget.keyPress(KEY_SELECT, 0);
    };
    EXPECT_TRUE(isStill(CLabelWidget(context())));
    EXPECT_TRUE(isStill(CSoftkeyWidget(context())));
    EXPECT_FALSE(isStill(CTextWidget(context())));
}

/// Rows of 20 pixels; each column takes half of what is left. Only the last cell has anything in it.
class HalvingTable : public CDisplayTableWidget {
public:
    explicit HalvingTable(CWidgetContext& context) : CDisplayTableWidget(context) {}

private:
    int getRowHeight(int) override { return 20; }
    // The second column gets half of what the first one left, so a layout that started from its
    // own earlier result would shrink with every pass.
    int getColumnWidth(int, int remainingWidth) override { return remainingWidth / 2; }
    void drawCellBackground(const CRect&, int, int, int, int) override {}
    void drawCell(const CRect& clip, int, int, int row, int column) override {
        if (row == getRowCount() - 1 && column == getColumnCount() - 1)
            CDrawUtil::fillRect(clip, kGreen);
    }
};

TEST_F(DisplayWidgets, ATableSharesOutItsWidthAndKeepsItsSizeAcrossLayouts) {
    HalvingTable table(context());
    ASSERT_TRUE(table.setDimensions(3, 2, 2, TABLE_BORDER_GRID));
    // Three vertical lines of 2 pixels leave 160 of the 166, shared out as 80 and 40: 120 + 6 =
    // 126 wide. Three rows and four lines make 60 + 8 = 68. The second pass must give the same
    // numbers.
    for (int pass = 0; pass < 2; ++pass) {
        show(table, {10, 10, 166, 100});
        EXPECT_EQ(std::pair(table.getPreferredWidth(), table.getPreferredHeight()), std::pair(126, 68));
    }
    // The last cell lies behind two lines and the column of 80, 10 + 2 + 80 + 2 = 94, and behind
    // three lines and two rows, 10 + 6 + 40 = 56.
    EXPECT_EQ(bounds(kGreen), CRect(94, 56, 40, 20));
    EXPECT_EQ(count(kRed), 126 * 68 - 120 * 60);
    EXPECT_FALSE(table.update(30));

    // This many rows of 2 cells make 2^31 cells, one more than INT32_MAX. The refused call also
    // drops the earlier dimensions, so nothing is drawn afterwards.
    EXPECT_FALSE(table.setDimensions(0x40000000, 2, 2, TABLE_BORDER_GRID));
    show(table, {10, 10, 166, 100});
    EXPECT_EQ(table.getPreferredHeight(), 0);
    EXPECT_EQ(count(kRed), 0);
}

TEST_F(DisplayWidgets, TableStylesChooseTheSidesOfEachCell) {
    // Three rows of three cells, each with the initials of the sides that it draws. Where a kind of inner
    // line is off, the first row and column still keep the line after them, unless the table has no lines.
    const std::pair<TableBorders, std::string_view> cases[] = {
        {TABLE_BORDER_NONE, ",,/,,/,,/"},
        {TABLE_BORDER_GRID, "tblr,tblr,tblr/tblr,tblr,tblr/tblr,tblr,tblr/"},
        {TABLE_BORDER_OUTER, "tblr,tb,tbr/lr,,r/blr,b,br/"},
        {TABLE_BORDER_ROWS, "br,b,b/tbr,tb,tb/tr,t,t/"},
        {TABLE_BORDER_COLUMNS, "br,blr,bl/r,lr,l/r,lr,l/"},
        {TABLE_HEADER_ROW, ",,/tr,t,t/r,,/"},
        {TABLE_BORDER_OUTER | TABLE_HEADER_ROW | TABLE_HEADER_COLUMN, ",b,b/r,tl,tr/r,bl,br/"},
    };
    HalvingTable table(context());
    for (const auto& [style, expected] : cases) {
        ASSERT_TRUE(table.setDimensions(3, 3, 1, style));
        std::string sides;
        for (int cell = 0; cell < 9; ++cell) {
            for (int side = 0; side < 4; ++side) {
                // A clear bit means that the side is drawn. Bits 0 to 3 stand for top, bottom,
                // left and right, in the order of the string.
                if ((table.getCellBorders(cell / 3, cell % 3) >> side & 1) == 0)
                    sides += "tblr"[side];
            }
            sides += cell % 3 == 2 ? '/' : ',';
        }
        EXPECT_EQ(sides, expected) << "style " << style;
    }
}

class TextEntry : public DisplayWidgets {
protected:
    CTextEditWidget& makeField(InputMode mode, const char16_t* text = nullptr,
                               int maxLength = CTextEditWidget::kMaxLength) {
        CTextEditWidget* field = nullptr;
        builder.createTextEditWidget(field, this, 0, text, mode, maxLength);
        return *field;
    }

    /// '<' and '>' move the cursor, '-' deletes, '.' waits almost a tap's time and '_' a whole one.
    static std::u16string type(CTextEditWidget& field, std::string_view keys) {
        // Characters without a meaning of their own are passed on as key codes, so '2' presses the
        // 2 key and 'x' stands for a key that the field does not know.
        for (const char key : keys) {
            if (key == '.' || key == '_')
                field.update(key == '.' ? 999 : 1000);
            else
                field.keyPress(key == '<'   ? KEY_LEFT
                               : key == '>' ? KEY_RIGHT
                               : key == '-' ? KEY_BACK
                                            : key,
                               0);
        }
        return field.getText();
    }
};

TEST_F(TextEntry, KeysSpellByMultiTap) {
    using enum InputMode;
    const struct {
        InputMode mode;
        std::string_view keys;
        std::u16string_view text;
    } cases[] = {
        {LettersAndDigits, "222", u"C"},
        {LettersAndDigits, "2222", u"2"},
        {LettersAndDigits, "22222", u"A"},
        {LettersAndDigits, "2.2.2", u"C"},
        {LettersAndDigits, "2_2", u"AA"},
        {LettersAndDigits, "4433555>555666", u"HELLO"},
        {LettersAndDigits, "2#2*2", u"A AA"},
        {LettersAndDigits, "11111", u"@"},
        {LettersAndDigits, "2x2", u"AA"},
        {LettersAndDigits, "234<<99>-", u"AXG"},
        {LettersAndDigits, "23<<<-4", u"GAD"},
        {Letters, "7777", u"S"},
        {Letters, "77777", u"P"},
        {Letters, "7007", u"PP"},
        {Digits, "2200#1", u"22001"},
        {Off, "23#", u""},
    };
    for (const auto& example : cases)
        EXPECT_EQ(type(makeField(example.mode), example.keys), example.text) << example.keys;
}

TEST_F(TextEntry, StarSwitchesACaseThatIsNotLocked) {
    CTextEditWidget& field = makeField(InputMode::Letters);
    // It starts with capitals and leaves them unlocked, so the first star turns to small letters
    // and the second turns back.
    field.setCase(true, false);
    EXPECT_EQ(type(field, "2*22*2"), u"AbA");
}

TEST_F(TextEntry, LeavesTheKeysThatItCannotUseToTheScreen) {
    CTextEditWidget& field = makeField(InputMode::Letters, u"A");
    EXPECT_TRUE(field.keyPress(KEY_LEFT, 0));
    // The cursor now stands before the A, where there is nothing to delete or replace. Returning
    // false lets the screen use the key itself.
    EXPECT_FALSE(field.keyPress(KEY_BACK, 0) || field.keyPress(KEY_SELECT, 0) || field.replaceChar(u'x'));
}

TEST_F(TextEntry, StopsAtTheMaximumLength) {
    // A starting text is cut to one less than the maximum, here "WX". That leaves room for the B,
    // and the 3 key finds the field full.
    EXPECT_EQ(type(makeField(InputMode::Letters, u"WXYZ", 3), "2233"), u"WXB");

    CTextEditWidget& field = makeField(InputMode::Digits, std::u16string(60, u'1').c_str());
    EXPECT_EQ(field.getCursor(), 48);
    // The 2 goes in before the last of the 48 ones and fills the field, so the 3 is refused. The
    // delete in the next line then takes the 2 out again.
    EXPECT_EQ(type(field, "<23"), std::u16string(47, u'1') + u"21");
    EXPECT_EQ(type(field, "-"), std::u16string(48, u'1'));

    char16_t copy[4];
    // The copy is cut to the array: three characters and the terminator.
    field.copyText(copy);
    EXPECT_EQ(std::u16string(copy), u"111");
}

TEST_F(TextEntry, ReadsTheLeadingNumber) {
    const std::pair<const char16_t*, int32_t> cases[] = {
        {u"12ab", 12}, {u"  -7", -7}, {u"x1", 0}, {u"99999999999999999999999", INT32_MAX}};
    // The value starts at 1, and the last call still finds the INT32_MAX of the loop in it, so the
    // final 0 shows that a failing call writes it too.
    int32_t value = 1;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(makeField(InputMode::Digits, text).getTextAsInteger(value), RESULT_OK);
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(makeField(InputMode::Digits).getTextAsInteger(value), RESULT_BAD_ARGUMENT);
    EXPECT_EQ(value, 0);
}

TEST_F(TextEntry, KeepsTheCaretInViewInALongText) {
    CTextEditWidget& field = makeField(InputMode::Letters, u"AB");
    field.setFocused(true);
    // Every call lays the field out anew, and the horizontal scroll carries over from one call to
    // the next.
    const auto caretX = [&] {
        show(field, {0, 0, 240, 24});
        return bounds(kGreen).x;
    };
    EXPECT_EQ(caretX(), 64 + 2 * kGlyphWidth);
    EXPECT_EQ(bounds(kBlue), CRect(60, 0, 120, 24));

    field.setText(std::u16string(40, u'A').c_str());
    // Forty letters are 240 pixels, more than the field shows. The text is moved just far enough
    // for the caret to stand in the last visible column.
    EXPECT_EQ(caretX(), 174);
    field.setCursor(3);
    // Moving back scrolls only until the caret reaches the first column, 64. The text then fills
    // the columns behind it up to 174.
    EXPECT_EQ(caretX(), 64);
    EXPECT_EQ(bounds(kInk), CRect(65, 4, 110, kGlyphHeight));
}

TEST_F(TextEntry, KeepsTheCaretAndThePendingLetterOnTheUnscrolledLine) {
    // The field of 240 x 24 lays itself out from x 60; its text area runs from row 4 to row 19, where the
    // text follows the scroll offset. The caret covers the last column of "AB".
    const struct {
        int scrollOffset;
        std::string_view keys;
        CRect caret, ink;
    } cases[] = {
        {0, "", {76, 4, 1, kGlyphHeight}, {65, 4, 11, kGlyphHeight}},
        {3, "", {76, 4, 1, kGlyphHeight}, {65, 4, 11, 13}},
        {-3, "", {76, 4, 1, kGlyphHeight}, {65, 7, 11, 13}},
        // A pending letter is drawn again over its highlight, which it hides.
        {-3, "2", {}, {65, 4, 3 * kGlyphWidth, kGlyphHeight}},
    };
    for (const auto& example : cases) {
        CTextEditWidget& field = makeField(InputMode::Letters, u"AB");
        field.setFocused(true);
        type(field, example.keys);
        field.setScrollOffset(example.scrollOffset);
        show(field, {0, 0, 240, 24});
        EXPECT_EQ(bounds(kGreen), example.caret) << example.scrollOffset << ' ' << example.keys;
        EXPECT_EQ(bounds(kInk), example.ink) << example.scrollOffset << ' ' << example.keys;
    }
}

} // namespace
