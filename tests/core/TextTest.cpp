/*
 * Checks text formatting, number parsing, searching, UTF-8 conversion and debug output against
 * literal results, or against std::snprintf where the two agree. The format() and formatWide()
 * helpers supply a zeroed buffer of 64 units and return its text, so those tests are plain string
 * comparisons. Truncation and returned pointers need the raw calls with buffers of their own.
 */
#include "CGenUtil.h"
#include "Debug.h"
#include "Format.h"
#include "ScriptedDebug.h"
#include "Utf8.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

template <typename... Args>
std::string format(std::string_view pattern, const Args&... args) {
    std::array<char, 64> buffer{};
    const int32_t length = formatString(buffer, pattern, args...);
    EXPECT_EQ(buffer[length], 0);
    return {buffer.data(), static_cast<size_t>(length)};
}

template <typename... Args>
std::u16string formatWide(std::u16string_view pattern, const Args&... args) {
    std::array<char16_t, 64> buffer{};
    formatWideString(buffer, pattern, args...);
    return buffer.data();
}

TEST(Format, NumbersAgreeWithTheCLibrary) {
    for (const std::string flags : {"", "-", "+", " ", "0", "-0", "+0", "#", "#0"}) {
        for (const std::string size : {"", "1", "7", "14"}) {
            for (const char conversion : "diuoxX"sv) {
                for (const int value : {1, 42, -42, 255, INT32_MAX, INT32_MIN}) {
                    // The size serves once as a width and once as a precision: flags +0 and size 7
                    // make %+07d|%.7d, which turns 42 into +000042|0000042. An empty size leaves
                    // %.d, a precision of 0.
                    const std::string pattern = "%" + flags + size + conversion + "|%." + size + conversion;
                    std::array<char, 64> expected{};
                    std::snprintf(expected.data(), expected.size(), pattern.c_str(), value, value);
                    ASSERT_EQ(format(pattern, value, value), expected.data()) << pattern;
                }
            }
        }
    }
}

TEST(Format, HasItsOwnWaysWithTheRest) {
    // The C library would print nothing for the first and a bare 0 for the second; here zero keeps
    // its digit and its prefix.
    EXPECT_EQ(format("%.0d %#x %p %ld", 0, 0, 18, 7), "0 0x0 00000012 7");
    EXPECT_EQ(format("%*d|%.*d", -3, 1, 3, 2), "1  |002");
    EXPECT_EQ(format("%.2s|%4U|%-3c|", "abc", "ab"sv, 'c'), "ab|  ab|c  |");
    EXPECT_EQ(format("%s", static_cast<const char*>(nullptr)), "<NULL>");
    EXPECT_EQ(format("%k %% %d%", 1), "%k % 1%");
    EXPECT_EQ(formatWide(u"%s €%d %c", u"Zoë", 5, 0x0141), u"Zoë €5 A");
    EXPECT_EQ(formatWide(u"%s", static_cast<const char16_t*>(nullptr)), u"NULL");

    int32_t count = 0;
    format("ab%n", &count);
    EXPECT_EQ(count, 2);
}

TEST(Format, AMissingOrWrongArgumentWritesNothing) {
    // A wrong argument is used up all the same: 1, 2, the narrow text and the wide text each meet
    // a conversion of another type, 5 reaches a %d, and the last %d has none left.
    EXPECT_EQ(format("[%s][%n][%d][%s][%d][%d]", 1, 2, "text", u"wide", 5), "[][][][][5][]");
}

TEST(Format, CutsToTheDestinationAndTerminates) {
    std::array<char, 8> buffer{'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    // Five units leave room for four characters and the terminator. The huge width must stop
    // there, and INT32_MIN as a width has no positive int counterpart; the x's behind stay
    // untouched.
    EXPECT_EQ(formatString(std::span(buffer).first(5), "ab%2000000000d%*d", 1, INT32_MIN, 2), 4);
    EXPECT_EQ(std::string_view(buffer.data(), buffer.size()), "ab  \0xxx"sv);
    EXPECT_EQ(formatString({}, "abc"), 0);
}

TEST(Format, WritesBareNumbersInAnyBase) {
    std::array<char, 8> text{};
    EXPECT_EQ(CGenUtil::formatNumber(text, 71, 36, 0, 0, 0), &text[2]);
    EXPECT_STREQ(text.data(), "1z");
    EXPECT_EQ(CGenUtil::formatNumber(text, 71, 37, 0, 0, 0), nullptr);

    std::array<char16_t, 40> wide{};
    CGenUtil::formatNumberWide(wide, -1, 2, 0, 0, 0);
    EXPECT_EQ(wide.data(), std::u16string(32, u'1'));
}

TEST(TextUtilities, ParseAndSearch) {
    EXPECT_EQ(CGenUtil::parseHex("1aF"), 431U);
    EXPECT_EQ(CGenUtil::parseHex("0x10"), 0U);
    EXPECT_EQ(CGenUtil::parseHex("123456789"), 0x23456789U);

    const std::array values{-1, 3, 5, 7};
    EXPECT_EQ(CGenUtil::binarySearch(values, 5), 2);
    EXPECT_EQ(CGenUtil::binarySearch(values, 4), -1);
    EXPECT_EQ(CGenUtil::binarySearch(values, 8), -1);
}

TEST(Utf8, EncodesNulInTwoBytesAndEveryUnitComesBack) {
    Bytes bytes(8);
    EXPECT_EQ(utf8Encode(u"A\0é€"sv, bytes), 8U);
    EXPECT_THAT(bytes, ElementsAre(0x41, 0xC0, 0x80, 0xC3, 0xA9, 0xE2, 0x82, 0xAC));

    // The range includes surrogates, which strict UTF-8 forbids, and starts with NUL, so the
    // comparison below goes by length and not by terminator.
    std::u16string all;
    for (uint32_t unit = 0; unit <= UINT16_MAX; ++unit)
        all.push_back(static_cast<char16_t>(unit));
    bytes.resize(utf8EncodedSize(all));
    utf8Encode(all, bytes);
    std::vector<char16_t> decoded(utf8DecodedLength(bytes) + 1);
    ASSERT_EQ(utf8Decode(bytes, decoded), all.size());
    EXPECT_TRUE(std::u16string_view(decoded.data(), all.size()) == all);
}

TEST(Utf8, MalformedBytesGiveTheEmptyText) {
    // In order: a three-byte sequence cut short, a four-byte lead on its own, a stray continuation
    // byte, and a two-byte lead without its continuation. The good `a` in front is dropped as
    // well.
    for (const Bytes& bytes : {Bytes{'a', 0xE2, 0x82}, {'a', 0xF0}, {'a', 0x80}, {'a', 0xC3, 'b'}}) {
        std::array<char16_t, 8> out{};
        EXPECT_EQ(utf8Decode(bytes, out), 1U);
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(utf8DecodedLength(bytes), 0U);
    }
}

TEST(Utf8, StopsWhenTheOutputIsFull) {
    std::array<char16_t, 3> units{};
    EXPECT_EQ(utf8Decode(Bytes{'a', 'b', 'c', 'd'}, units), 3U);
    EXPECT_EQ(units.data(), u"ab"sv);

    Bytes bytes(3);
    // The result is the size of the whole text, 1 + 3 + 1 = 5, although the three bytes of € no
    // longer fit after the `a` and are not split.
    EXPECT_EQ(utf8Encode(u"a€b", bytes), 5U);
    EXPECT_THAT(bytes, ElementsAre('a', 0, 0));
    EXPECT_EQ(utf8Encode(u"b", std::span(bytes).first(2)), 0U);
    EXPECT_EQ(utf8EncodePrefixed(u"b", std::span(bytes).first(2)), 0U);
    EXPECT_EQ(utf8Decode(bytes, {}), 0U);
}

TEST(Utf8, PrefixedFormsPutTheLowByteFirst) {
    Bytes bytes(utf8EncodedSizePrefixed(u"é"));
    EXPECT_EQ(utf8EncodePrefixed(u"é", bytes), 4U);
    EXPECT_THAT(bytes, ElementsAre(2, 0, 0xC3, 0xA9));

    std::array<char16_t, 4> units{};
    EXPECT_EQ(utf8DecodedLengthPrefixed(bytes), 1U);
    utf8DecodePrefixed(bytes, units);
    EXPECT_EQ(units.data(), u"é"sv);
    EXPECT_EQ(utf8DecodePrefixed(std::span(bytes).first(1), units), 0U);
}

TEST(DebugOutput, CutsLongLinesAndDumpsBytes) {
    const host::scripted::DebugCapture debug;
    debugPrint("%300d", 1);
    // Labels are cut to nine characters and rows hold eight bytes. The bytes % and s would act as
    // a conversion if the dumped text were itself used as a pattern.
    debugHexDump("a long label", Bytes{'%', 's', 0, 3, 4, 5, 6, 127, '~', ' '});
    debugHexDump("nothing", {});
    EXPECT_THAT(debug.lines,
                ElementsAre(std::string(255, ' '), "a long la: 0000: 25 73 00 03 04 05 06 7f   %s......",
                            "a long la: 0008: 7e 20                     ~ "));
}

TEST(DebugOutput, AFailedAssertionNamesItsPlaceAndStops) {
    EXPECT_DEATH(debugAssert(false), "ASSERT FAILED - File: tests/core/TextTest.cpp, Line: [0-9]+");
}

} // namespace
