/*
 * Checks small value types without a platform: strings, byte streams, a word table, a timer and
 * pixel conversion. The stream tests rest on an error that sticks: once a read or write has
 * failed, later ones fail too, until a buffer is attached anew. Each test makes its own objects
 * and shares no state with the others.
 */
#include "CArrayInputStream.h"
#include "CArrayOutputStream.h"
#include "CStr.h"
#include "CTimer.h"
#include "PixelConversion.h"
#include "WordTable.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

static_assert(CStrChar::kClassId == 0x64365E6E && CStrWChar::kClassId == 0x43735EB4);

TEST(Strings, ANullTextDiffersFromAnEmptyOne) {
    const char* const null = nullptr;
    CStrChar text("abc");
    text.append(null);
    // The source lies inside the very text that grows, so the append must not lose it if the
    // buffer moves.
    text.append(text.getText() + 1);
    EXPECT_STREQ(text.getText(), "abcbc");
    text.assign(text);
    EXPECT_STREQ(CStrChar::concat("x", text).getText(), "xabcbc");

    text.assign(null);
    EXPECT_EQ(CStrChar(text).getText(), nullptr);
    text.assign("");
    EXPECT_STREQ(text.getText(), "");

    CStrChar copy("old");
    copy = text;
    text.clear();
    EXPECT_EQ(text.getText(), nullptr);
    EXPECT_STREQ(copy.getText(), "");
}

TEST(Strings, CutAndSearch) {
    const CStrChar text("banana");
    struct Case {
        int start, end;
        std::string_view expected;
    };
    // Both ends are included, and a start above the end reads backwards: 2 to 0 gives "nab".
    // Positions outside the text are cut off, but a start past its end yields nothing.
    for (const Case& c : {Case{1, 3, "ana"}, {2, 0, "nab"}, {1, -1, "ab"}, {-4, 10, "banana"}, {9, 2, ""}})
        EXPECT_EQ(text.substring(c.start, c.end).getView(), c.expected) << c.start << ", " << c.end;

    EXPECT_EQ(text.findChar(0, 'a'), 5);
    EXPECT_EQ(text.findChar(2, 'a'), 3);
    EXPECT_EQ(text.findChar(4, 'a'), -1);
    EXPECT_EQ(text.find("na", 3), 4);
    EXPECT_EQ(text.find("", 6), 6);
    EXPECT_EQ(CStrWChar(u"  x").skipChar(-1, ' '), 2);
    EXPECT_EQ(CStrWChar(u"   ").skipChar(0, ' '), -1);
}

TEST(Streams, NumbersComeBackInEitherByteOrder) {
    for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        Bytes buffer(30);
        CArrayOutputStream out(buffer, order);
        out.writeU32(0x01020304);
        out.writeS8(-1);
        out.writeS16(-2);
        out.writeS32(-3);
        out.writeS64(-4);
        out.writeU64(5);
        EXPECT_EQ(buffer.front(), order == ByteOrder::BigEndian ? 1 : 4);

        CArrayInputStream in(out.getWritten(), order);
        // Braces evaluate from left to right, so the reads follow the order of the writes.
        // Function arguments would not guarantee that.
        const std::vector<int64_t> numbers{in.readU32(), in.readS8(),  in.readS16(),
                                           in.readS32(), in.readS64(), static_cast<int64_t>(in.readU64())};
        EXPECT_THAT(numbers, ElementsAre(0x01020304, -1, -2, -3, -4, 5));
        EXPECT_FALSE(in.hasError());
    }
}

TEST(Streams, TheByteOrderMayChangeMidwayAndAResetForgetsTheBuffer) {
    Bytes buffer(5);
    CArrayOutputStream out(buffer);
    out.writeU16(0x0102);
    out.setByteOrder(ByteOrder::BigEndian);
    out.writeU16(0x0304);
    // Gives up the buffer, so the 5 goes nowhere and the last byte stays 0.
    out.reset();
    out.writeU8(5);
    EXPECT_TRUE(out.hasError());
    EXPECT_THAT(buffer, ElementsAre(2, 1, 3, 4, 0));
}

TEST(Streams, AFailedReadSpoilsAllLaterOnes) {
    const Bytes one{7};
    CArrayInputStream in(one);
    EXPECT_EQ(in.readU16(), 0);
    // The one byte would be enough here, but the failed read has already spoiled the stream.
    // attach clears the error and reset does not.
    EXPECT_EQ(in.readU8(), 0);
    in.reset();
    EXPECT_TRUE(in.hasError());
    in.attach(one);
    EXPECT_EQ(in.readU8(), 7);
}

TEST(Streams, TextsCarryABigEndianCountAndNeverOverflow) {
    Bytes buffer(5);
    CArrayOutputStream out(buffer);
    // The count is of UTF-8 bytes, not characters: one for a and two for é make 3. It is
    // big-endian even though the stream starts out little-endian.
    out.writeString(u"aé");
    EXPECT_FALSE(out.hasError());
    EXPECT_THAT(buffer, ElementsAre(0, 3, 'a', 0xC3, 0xA9));

    std::array<char16_t, 4> text{};
    CArrayInputStream in(buffer);
    EXPECT_EQ(in.readString(text), 2U);
    EXPECT_TRUE(text.data() == std::u16string_view(u"aé"));

    out.attach(buffer);
    out.writeText(2, u"aé");
    EXPECT_EQ(out.getPosition(), 1U) << "no half characters";
    // Needs 2 + 3 bytes where four are left, so it fails, although the single byte after it would
    // fit.
    out.writeString(u"abc");
    out.writeU8(0);
    EXPECT_TRUE(out.hasError()) << "a later small write must not hide the failure";

    buffer.resize(80000);
    out.attach(buffer);
    // The buffer has room, but 70000 does not fit the 16-bit count.
    out.writeString(std::u16string(70000, u'a'));
    EXPECT_TRUE(out.hasError());
}

TEST(Streams, AWordTableTakesAllThatIsLeft) {
    const Bytes bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0};
    CArrayInputStream in(bytes);
    WordTable table;
    ASSERT_TRUE(table.load(in));
    EXPECT_EQ(table.getCount(), 2);
    EXPECT_EQ(table.getWords()[1], 2U);
    EXPECT_EQ(in.available(), 0U);
    in.skip(1);
    EXPECT_FALSE(table.load(in));
}

TEST(Timer, CountsItsExpirations) {
    CTimer timer;
    timer.start(100, false);
    // 99 leaves 1 ms, and the 250 that follow count once because this timer does not repeat.
    EXPECT_THAT((std::vector{timer.update(99), timer.update(250), timer.update(250)}), ElementsAre(0, 1, 0));
    EXPECT_FALSE(timer.isActive());

    timer.start(100, true);
    // When repeating, 250 makes two expirations with 50 to spare, the next 50 completes the third,
    // and 1 more leaves 99.
    EXPECT_THAT((std::vector{timer.update(250), timer.update(50), timer.update(1)}), ElementsAre(2, 1, 0));
    EXPECT_EQ(timer.getRemaining(), 99);
}

Bytes tenBit(std::initializer_list<int32_t> channels) {
    Bytes bytes(16);
    CArrayOutputStream out(bytes);
    for (const int32_t channel : channels)
        out.writeS32(channel);
    return bytes;
}

TEST(Pixels, EveryFormatWidensToEightBits) {
    struct Case {
        PixelFormat format;
        Bytes pixel;
        uint32_t argb;
        // Where this is false, pixelToARGB still reads the format, but pixelToARGB8888 answers 0.
        bool converts = true;
    };
    // Narrow channels are widened with a copy of their own lowest bits: a six-bit 1 becomes 4 + 1
    // = 5, and five-bit 16 and 31 become 128 and 255. Ten-bit channels are held to 0 to 1023 and
    // divided by four, so 512 gives 0x80 and 5000 gives 0xFF.
    for (const Case& c : {
             Case{PIXELFORMAT_RGB565, {0x1F, 0x84}, 0xFF8080FF},
             {PIXELFORMAT_RGB666, {0x3F, 0x18, 0x00, 0xFF}, 0xFF0580FF},
             {PIXELFORMAT_RGB888, {0xFF, 0x80, 0x00}, 0xFF0080FF},
             {PIXELFORMAT_XRGB8888, {3, 2, 1, 0}, 0xFF010203},
             {PIXELFORMAT_ARGB8888, {3, 2, 1, 4}, 0x04010203},
             {PIXELFORMAT_ARGB10, tenBit({512, -5, 1023, 5000}), 0x8000FFFF},
             {PIXELFORMAT_RGBA10, tenBit({4, 8, 12, 16}), 0x04010203},
             {PIXELFORMAT_ARGB1555, {0x1F, 0xC0}, 0xFF8000FF, false},
             {PIXELFORMAT_ARGB4444, {0x34, 0x12}, 0x11223344, false},
         }) {
        SCOPED_TRACE(c.format);
        uint8_t alpha = 0, red = 0, green = 0, blue = 0;
        pixelToARGB(c.format, c.pixel, alpha, red, green, blue);
        EXPECT_EQ(packARGB8888(alpha, red, green, blue), c.argb);
        EXPECT_EQ(pixelToARGB8888(c.format, c.pixel), c.converts ? c.argb : 0);
    }
}

TEST(Pixels, ConvertBetweenFormats) {
    EXPECT_EQ(pixelToRGB565(PIXELFORMAT_RGB888, Bytes{0xFF, 0x80, 0x00}), 0x041F);
    EXPECT_EQ(pixelToXRGB8888(PIXELFORMAT_XRGB8888, Bytes{3, 2, 1, 4}), 0x04010203U);
    EXPECT_EQ(pixelToXRGB8888(PIXELFORMAT_ARGB8888, Bytes{3, 2, 1, 4}), 0xFF010203U);

    CColor color;
    pixelToColor10(color, PIXELFORMAT_RGB565, Bytes{0x1F, 0x84});
    // This format has no conversion to ten bits, so the colour from the line before must survive.
    // Its 514 comes from the eight-bit 128, as 128 * 4 + 2.
    pixelToColor10(color, PIXELFORMAT_ARGB4444, Bytes{0, 0});
    EXPECT_EQ(color, (CColor{1023, 514, 514, 1023}));
    pixelToColor10(color, PIXELFORMAT_RGBA10, tenBit({1, 2, 3, 5000}));
    EXPECT_EQ(color, (CColor{5000, 1, 2, 3}));

    // An unknown format leaves the outputs alone, which the 9s make visible.
    uint8_t red = 9, green = 9, blue = 9;
    pixelToRGB(PIXELFORMAT_UNKNOWN, {}, red, green, blue);
    EXPECT_EQ(packXRGB8888(red, green, blue), 0xFF090909U);
}

} // namespace
