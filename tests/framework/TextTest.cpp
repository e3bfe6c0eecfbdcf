/*
 * Checks the text buffer and the utility functions around it against a small archive whose one
 * added text is "Welcome". The fixture opens that archive before each test, so a text is looked up
 * through the same resource manager that the tests then question about its cache. The expectations
 * mostly concern edges: text that is too long, missing text, null pointers, capacities that hold
 * nothing and reads past the end.
 */
#include "CTextBuf.h"
#include "CUtility.h"
#include "FrameworkFixture.h"

namespace {

using namespace std::string_view_literals;

class Text : public FrameworkFixture {
protected:
    Text() {
        archive.addLanguage("en", "English", {{TEXT_WELCOME, "Welcome"}});
        open();
    }

    CTextBuf buffer;
};

TEST_F(Text, IsAssembledFromPiecesAndCutAtTheCapacity) {
    const std::u16string_view whole = u"Welcome\n\nJosé €!";
    for (int capacity = 1; capacity <= 20; ++capacity) {
        // Each pass changes the capacity, which drops the previous text, so the appends start from
        // an empty buffer.
        ASSERT_EQ(buffer.setCapacity(capacity), RESULT_OK);
        buffer.appendText(resources, TEXT_WELCOME);
        // The archive lacks this text, so it must add nothing, just like the null pointers below.
        buffer.appendText(resources, TEXT_POT);
        buffer.appendNewlines(2);
        buffer.appendAscii(nullptr);
        buffer.appendAscii("Jos\xE9 ");
        buffer.appendWide(nullptr);
        buffer.appendWide(u"€!");
        // One unit goes to the terminator: capacity 1 leaves no text, 8 holds just "Welcome", and
        // from 17 on all 16 units fit.
        EXPECT_EQ(buffer.view(), whole.substr(0, capacity - 1));
        EXPECT_EQ(buffer.getText(), buffer.view());
    }
    // Appending must not leave the text in the cache.
    EXPECT_FALSE(resources.isCached(TEXT_WELCOME));
}

TEST_F(Text, SurvivesOnlyAnUnchangedCapacity) {
    buffer.setCapacity(10);
    buffer.appendWide(u"kept");
    buffer.setCapacity(10);
    EXPECT_EQ(buffer.view(), u"kept");
    buffer.clear();
    EXPECT_EQ(buffer.getText(), u""sv);

    for (const int none : {0, -1}) {
        // Restores a working buffer on both passes, so that there is text to lose.
        buffer.setCapacity(10);
        buffer.appendWide(u"lost");
        EXPECT_EQ(buffer.setCapacity(none), RESULT_OK);
        buffer.appendWide(u"more");
        buffer.clear();
        EXPECT_EQ(buffer.getCapacity(), 0);
        EXPECT_EQ(buffer.getText(), u""sv);
    }
    EXPECT_EQ(buffer.setCapacity(INT32_MAX), RESULT_OUT_OF_MEMORY);
}

TEST_F(Text, IsLoadedIntoWhateverRoomThereIs) {
    char16_t small[4] = u"???";
    // False does not mean that nothing was copied: the first three letters arrive. The result
    // turns true below, while a StringRef holds the text.
    EXPECT_FALSE(CUtility::loadText(resources, small, TEXT_WELCOME));
    EXPECT_EQ(small, u"Wel"sv);
    CUtility::loadText(resources, small, TEXT_POT);
    EXPECT_EQ(small, u""sv);

    const StringRef held = resources.getString(TEXT_WELCOME);
    EXPECT_TRUE(CUtility::loadText(resources, small, TEXT_WELCOME));
    CUtility::getVersionText(small);
    EXPECT_EQ(small, u"1.0"sv);
}

TEST_F(Text, KeepsItsAccentsThroughEightBits) {
    char narrow[16];
    char16_t wide[16];
    // ÿ is the last character that fits in eight bits, whereas € does not fit and comes back as a
    // question mark.
    CUtility::wideToAscii(u"Año ÿ %d €", narrow);
    CUtility::asciiToWide(narrow, wide);
    EXPECT_EQ(wide, u"Año ÿ %d ?"sv);
}

TEST_F(Text, LosesEveryOccurrenceOfACharacter) {
    // The $ after the inner zero lies beyond the end of the string.
    char16_t text[] = u"$$10/$20$\0$";
    CUtility::removeChar(text, u'$');
    EXPECT_EQ(text, u"10/20"sv);
}

TEST_F(Text, TheScreenIsAsLargeAsTheRenderSurface) {
    EXPECT_EQ(CUtility::getScreenRect(), CRect(0, 0, 240, 320));
    EXPECT_EQ(CUtility::getScreenWidth(), 240);
    EXPECT_EQ(CUtility::getScreenHeight(), 320);
}

TEST(Utility, ACursorReadsOnlyBytesThatAreThere) {
    const uint8_t bytes[] = {1, 2, 3};
    std::span<const uint8_t> cursor = bytes;
    uint8_t pair[2] = {};
    EXPECT_TRUE(CUtility::readBytes(cursor, pair));
    // One byte is left where two are wanted, so the read must fail as a whole and change neither
    // the pair nor the cursor.
    EXPECT_FALSE(CUtility::readBytes(cursor, pair));
    EXPECT_THAT(pair, testing::ElementsAre(1, 2));
    EXPECT_THAT(cursor, testing::ElementsAre(3));
}

static_assert(CUtility::isCancelKey(KEY_SOFT_LEFT) && !CUtility::isCancelKey(KEY_SOFT_RIGHT));
static_assert(CUtility::isConfirmKey(KEY_SOFT_RIGHT) && !CUtility::isConfirmKey(KEY_5));

} // namespace
