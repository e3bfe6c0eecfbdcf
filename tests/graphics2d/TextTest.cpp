#include "CGraphicFont.h"
#include "CNativeImage.h"
#include "CTextParser.h"
#include "Canvas.h"
#include "GlyphTable.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace std::string_view_literals;
using pack::Bytes;
using testing::ElementsAre;

constexpr const char* kAssertion = "ASSERT FAILED";

/// a, b and c advance by 5, 6 and 7.
Bytes makeProportionalTable(int spacing) {
    return pack::encodeGlyphTable({.height = 9,
                                   .lineGap = -2,
                                   .spacing = spacing,
                                   .glyphs = {{.code = u'a', .advance = 5},
                                              {.code = u'b', .advance = 6},
                                              {.code = u'c', .advance = 7},
                                              {.code = u'_', .advance = 50}},
                                   .blanks = {{u'_', 2}, {u' ', 3}, {0x8000, 4}}});
}

/// A table that gives its codes as text. Glyph i lies at x = 300 + i and advances by 10 + i; the space by 3.
Bytes makeVersion2Table(int glyphCount, std::string_view codes) {
    pack::ByteWriter table;
    const auto putText = [&table](std::string_view text) {
        table.u8(0).u8(std::ssize(text)).bytes(pack::toBytes(text));
    };
    table.u8(2).zeros(4).u8(1).u8(0).u8(8).u16(glyphCount).u16(1);
    if (glyphCount > 0)
        putText(codes);
    for (int i = 0; i < glyphCount; ++i)
        table.u16(300 + i).u16(400).u8(4).u8(5).u8(-1).u8(2).u8(10 + i).u8(99);
    putText(" ");
    return table.u8(99).u8(3).take();
}

TEST(Font, MeasuresWhatFitsWithoutTheLastSpacing) {
    const struct {
        int spacing;
        std::u16string_view text;
        int maxWidth;
        int width;
        int fitted;
    } cases[] = {
        {1, u"abc", CFont::kNoLimit, 20, 3},
        {1, u"", CFont::kNoLimit, 0, 0},
        {1, u"abc", 13, 12, 2},
        {1, u"abc", 12, 5, 1},
        {1, u"abc", 0, 0, 0},
        {-1, u"a", 4, 0, 0},
        {-1, u"ab", 10, 10, 2},
        {1, u"a?a", CFont::kNoLimit, 12, 3},
        {0, u"_ \u8000", CFont::kNoLimit, 5, 3},
    };
    CGraphicFont font;
    for (const auto& measure : cases) {
        SCOPED_TRACE(&measure - cases);
        ASSERT_TRUE(font.load(makeProportionalTable(measure.spacing)));
        int fitted = -1;
        EXPECT_EQ(font.measureText(measure.text, measure.maxWidth, &fitted), measure.width);
        EXPECT_EQ(fitted, measure.fitted);
    }
    EXPECT_EQ(font.getHeight(), 9);
    EXPECT_EQ(font.getLineHeight(), 7);
}

TEST(Font, ReadsTablesThatGiveTheirCodesAsText) {
    CGraphicFont font;
    ASSERT_TRUE(font.load(makeVersion2Table(3, "aé€")));
    ASSERT_NE(font.findGlyph(u'€'), nullptr);
    EXPECT_THAT(*font.findGlyph(u'€'), testing::FieldsAre(u'€', 302, 400, 4, 5, -1, 2, 12));
    EXPECT_EQ(font.getTextWidth(u"a é"), 10 + 3 + 11);

    ASSERT_TRUE(font.load(makeVersion2Table(-1, "")));
    EXPECT_EQ(font.getTextWidth(u"a é"), 3);
}

TEST(Font, KeepsTheColoursItIsGiven) {
    CGraphicFont font;
    EXPECT_THAT(font.getColors(), testing::FieldsAre(0xFF000000, 0xFFFFFFFF));
    font.setColors(1, 2);
    EXPECT_THAT(font.getColors(), testing::FieldsAre(1, 2));
}

TEST(Font, DrawsGlyphsWhereTheAlignmentSays) {
    Canvas canvas(12, 5);
    CNativeImage sheet(canvas.getBlitter());
    ASSERT_TRUE(sheet.create(encodeBmp(sketch({"aa.", "..b"})), 0, {}));
    CGraphicFont font;
    font.setImage(&sheet);
    ASSERT_TRUE(font.load(
        pack::encodeGlyphTable({.height = 3,
                                .lineGap = -1,
                                .spacing = 1,
                                .glyphs = {{u'a', 0, 0, 2, 1, 0, 0, 2}, {u'b', 2, 1, 1, 1, -1, 1, 2}},
                                .blanks = {{u' ', 1}}})));
    const std::string blank(12, '.');
    const struct {
        std::u16string_view text;
        uint32_t alignment;
        Sketch expected;
    } cases[] = {
        {u"a? ba", CFont::kAlignNone, {blank, blank, "..aa......a.", "......b.....", blank}},
        {u"ab",
         CFont::kAlignLeft | CFont::kAlignRight | CFont::kAlignTop | CFont::kAlignBottom,
         {blank, ".aa.........", "...b........", blank, blank}},
        {u"ab",
         CFont::kAlignCenter | CFont::kAlignMiddle,
         {blank, blank, "....aa......", "......b.....", blank}},
        {u"ab",
         CFont::kAlignRight | CFont::kAlignBottom,
         {blank, blank, blank, "......aa....", "........b..."}},
    };
    for (const auto& text : cases) {
        canvas.clear();
        font.drawText(text.text, {1, 1, 10, 4}, 2, 2, text.alignment);
        EXPECT_EQ(canvas.getSketch(), text.expected);
    }
}

TEST(FontDeathTest, ADamagedTableStopsAtAnAssertion) {
    const Bytes good = makeProportionalTable(0);
    const auto withByte = [&good](size_t offset, uint8_t value) {
        Bytes table = good;
        table[offset] = value;
        return table;
    };
    const struct {
        const char* fault;
        Bytes table;
    } cases[] = {
        {"empty", {}},
        {"cut within the header", {good.begin(), good.begin() + 11}},
        {"cut within the last record", {good.begin(), good.end() - 1}},
        {"version", withByte(0, 3)},
        {"reserved byte", withByte(2, 1)},
        {"glyph count", withByte(9, 0x7F)},
        {"fewer codes than glyphs", makeVersion2Table(3, "ab")},
    };
    for (const auto& damaged : cases)
        EXPECT_DEATH(CGraphicFont().load(damaged.table), kAssertion) << damaged.fault;
}

TEST(FontDeathTest, AFontNeedsItsTableAndSheet) {
    CGraphicFont font;
    ASSERT_TRUE(font.load(makeProportionalTable(0)));
    EXPECT_DEATH(font.drawText(u"a", {}, 0, 0, CFont::kAlignNone), kAssertion);
    font.freeTables();
    EXPECT_DEATH(font.getTextWidth(u"a"), kAssertion);
}

class Wrap : public testing::Test {
protected:
    /// Everything is one pixel wide, but for a W of ten.
    Wrap() {
        pack::GlyphTable table{.blanks = {{u'W', 10}}};
        for (const char16_t code : u"abcdefgh \t"sv)
            table.blanks.push_back({code, 1});
        font.load(encodeGlyphTable(table));
        parser.setFont(&font);
    }

    /// Each line followed by a bar.
    std::string wrap(std::u16string_view text, int width) {
        parser.setText(text);
        parser.setWidth(width);
        EXPECT_EQ(parser.wrap(), RESULT_OK);
        std::string lines;
        for (int line = 0; line < parser.getLineCount(); ++line) {
            const std::u16string_view units = parser.getLineText(line);
            lines.append(units.begin(), units.end()).push_back('|');
        }
        return lines;
    }

    CGraphicFont font;
    CTextParser parser;
};

TEST_F(Wrap, BreaksAtNewlinesThenSpacesThenAnywhere) {
    const struct {
        std::u16string_view text;
        int width;
        const char* lines;
    } cases[] = {
        {u"abc def", 5, "abc|def|"},
        {u"a b c d e", 5, "a b c|d e|"},
        {u"ab cd", 5, "ab cd|"},
        {u"abcdefgh", 3, "abc|def|gh|"},
        {u"ab\tcd", 4, "ab\tc|d|"},
        {u"abc  de", 3, "abc| de|"},
        {u" abcd", 3, " ab|cd|"},
        {u"a\nb c\nd", 9, "a|b c|d|"},
        {u"ab\n\n\ncd", 9, "ab|||cd|"},
        {u"\nab\n\n", 9, "|ab|"},
        {u"ab W cd", 5, "ab|"},
        {u"ab\0cd"sv, 9, "ab|"},
        {u"ab", 0, ""},
        {{}, 9, ""},
    };
    for (const auto& text : cases)
        EXPECT_EQ(wrap(text.text, text.width), text.lines);
}

TEST_F(Wrap, EmptyLinesStartAfterTheNewlinesAndMissingOnesAtZero) {
    wrap(u"ab\n\n\ncd", 9);
    const std::vector starts{parser.getLineStart(-1), parser.getLineStart(1), parser.getLineStart(3),
                             parser.getLineStart(4)};
    EXPECT_THAT(starts, ElementsAre(0, 5, 5, 0));
    EXPECT_EQ(parser.getLineLength(4), 0);

    parser.setFont(nullptr);
    EXPECT_EQ(wrap(u"ab", 9), "");
}

TEST_F(Wrap, WhatLiesBeyondSixteenBitsIsLeftOut) {
    const std::u16string text(70000, u'a');
    wrap(text, 40000);
    ASSERT_EQ(parser.getLineCount(), 2);
    EXPECT_EQ(parser.getLineStart(1) + parser.getLineLength(1), 65535);
}

} // namespace
