/*
 * Builds native and palettized images from small sketches, draws them on a tiny canvas and
 * compares the canvas with the expected sketch. A letter stands for a colour and a dot for a
 * transparent or untouched pixel. The tests cover how images store their opaque runs, take
 * palettes, turn, flip and shift rows, and how they behave when there is nothing to draw or
 * nowhere to draw it. Images draw through the canvas's blitter, so the blitter's format, target
 * and draw alpha affect them too.
 */
#include "CNativeImage.h"
#include "CPalettizedImage.h"
#include "Canvas.h"
#include "PixelPacking.h"

#include <gmock/gmock.h>

#include <array>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr const char* kAssertion = "ASSERT FAILED";

class Image : public testing::Test {
protected:
    /// Two pixels side by side, of the entries 0 and 1.
    static pack::Bytes makePair(const pack::Palette& palette) {
        return pack::encodeBmp({2, 1, {0, 1}, palette});
    }

    // Declared before the images, which are given its blitter, and so destroyed after them.
    Canvas canvas{6, 3};
    const CRect screen{0, 0, 6, 3};
    CNativeImage native{canvas.getBlitter()};
    CPalettizedImage palettized{canvas.getBlitter()};
};
using ImageDeathTest = Image;

TEST_F(Image, KeepsOnlyTheOpaqueRuns) {
    // The BMP file starts after some other bytes of the record, and create() is told where.
    constexpr size_t kRecordHeaderSize = 3;
    const pack::Bytes record =
        pack::ByteWriter().zeros(kRecordHeaderSize).bytes(encodeBmp(sketch({".ab.", "....", "c.de"}))).take();
    ASSERT_TRUE(native.create(record, kRecordHeaderSize, {}));

    // Copies the runs of a row into a vector so that the matchers can compare them.
    const auto runsOf = [this](int row) {
        return std::vector(native.getRuns(row).begin(), native.getRuns(row).end());
    };
    // A run is its first column, the column after its last, and the byte offset of its pixels.
    // Only opaque pixels are stored, at 4 bytes each: the two of row 0 take 8 bytes, so row 2
    // starts at offset 8 and its second run at 12.
    EXPECT_THAT(runsOf(0), ElementsAre(FieldsAre(1, 3, 0)));
    EXPECT_THAT(runsOf(1), IsEmpty());
    EXPECT_THAT(runsOf(2), ElementsAre(FieldsAre(0, 1, 8), FieldsAre(2, 4, 12)));
}

TEST_F(Image, ARotatedImageHasTheBitmapsColumnsForRows) {
    // The columns are a and nothing, b and c, nothing and d. Read downwards they become the rows
    // from top to bottom, so the result is 2 wide and 3 high and is not mirrored.
    const pack::Bytes file = encodeBmp(sketch({"ab.", ".cd"}));
    ASSERT_TRUE(native.createRotated(file, 0, {}));
    ASSERT_TRUE(palettized.createRotated(file, 0, {}));
    native.drawWhole(screen, 0, 0);
    palettized.drawWhole(screen, 3, 0);
    EXPECT_THAT(canvas.getSketch(), ElementsAre("a..a..", "bc.bc.", ".d..d."));
}

TEST_F(Image, AReplacementPaletteDecidesColourAndTransparency) {
    const pack::Bytes file = makePair({pack::kTransparent, 'a'});
    // The replacement swaps the roles of the file's two entries: index 0 becomes visible and index
    // 1 transparent. It may also be longer than the file's own palette.
    const pack::Bytes replacement = pack::encodePalette({'b', pack::kTransparent, 'c'});
    ASSERT_TRUE(native.create(file, 0, replacement));
    ASSERT_TRUE(palettized.create(file, 0, replacement));
    native.drawWhole(screen, 0, 0);
    palettized.drawWhole(screen, 3, 0);
    EXPECT_EQ(canvas.getSketch()[0], "b..b..");
    EXPECT_EQ(palettized.getPalette().size(), 3U);
}

TEST_F(Image, RecolouringChangesLaterDrawsOnly) {
    ASSERT_TRUE(palettized.create(makePair({'a', 'b'}), 0, {}));
    palettized.drawWhole(screen, 0, 0);
    // The indices -1 and 2 lie outside the palette of two entries and must be ignored. Only b
    // turns into c.
    for (const int index : {-1, 1, 2})
        palettized.setPaletteEntry(index, 0, 0, 'c');
    palettized.drawWhole(screen, 2, 0);
    palettized.setPalette(pack::encodePalette({'d', 'e', 'f'}));
    palettized.drawWhole(screen, 4, 0);
    EXPECT_EQ(canvas.getSketch()[0], "abacde");

    EXPECT_EQ(CPalettizedImage::from(&palettized), &palettized);
    EXPECT_EQ(CPalettizedImage::from(&native), nullptr);
}

TEST_F(Image, TheDrawAlphaChoosesBetweenCopyAndBlend) {
    ASSERT_TRUE(native.create(encodeBmp(pack::Bitmap::filled(1, 1, 0xFF8040)), 0, {}));
    native.drawWhole(screen, 0, 0);
    canvas.getBlitter().setDrawAlpha(128);
    native.drawWhole(screen, 1, 0);
    // The copy carries the filler 0xFF in its top byte. The blend at 128 over black halves each
    // channel, 0xFF to 0x7F after truncation, and leaves the top byte zero.
    EXPECT_EQ(canvas.getPixel(0, 0), 0xFFFF8040);
    EXPECT_EQ(canvas.getPixel(1, 0), 0x007F4020U);
}

TEST_F(Image, AFlippedAreaLargerThanTheImageShrinksToIt) {
    ASSERT_TRUE(native.create(encodeBmp(sketch({"ab", "cd"})), 0, {}));
    // The area of 4 by 3 is cut to the image's 2 by 2 before it is flipped, and keeps its top left
    // corner. Flipped at its full size, the image would land at columns 3 and 4 and rows 1 and 2.
    native.drawFlipped(screen, 1, 0, 4, 3, 0, 0, kBlitMirrored | kBlitUpsideDown);
    EXPECT_THAT(canvas.getSketch(), ElementsAre(".dc...", ".ba...", "......"));
}

TEST_F(Image, RowsOffsetFarAwayDoNotWrapOntoTheScreen) {
    ASSERT_TRUE(native.create(encodeBmp(sketch({"ab", "cd", "ef"})), 0, {}));
    // 0x10000 would become 0 if cut to 16 bits, and INT32_MAX overflows 32 bits once the position
    // 1 is added. The last row starts at column 5, so e is visible and f falls off the screen.
    const std::array<int32_t, 3> offsets{0x10000, INT32_MAX, 4};
    // The clip is far larger than the screen, so it is the screen's own edge that has to hold the
    // rows back.
    native.drawWithRowOffsets({-100, -100, 200, 200}, 1, 0, 2, 3, 0, 0, kBlitUnturned, offsets,
                              native.getCopySpan(), 0);
    EXPECT_THAT(canvas.getSketch(), ElementsAre("......", "......", ".....e"));
}

/// Room for a column of four rows, drawn whole.
class TallImage : public testing::Test {
protected:
    Canvas canvas{4, 4};
    CNativeImage native{canvas.getBlitter()};
};

TEST_F(TallImage, RowsFromAboveTheImageKeepTheirOffsetsEitherWayUp) {
    ASSERT_TRUE(native.create(encodeBmp(sketch({"a", "b", "c", "d"})), 0, {}));
    // An offset belongs to a row of the drawn area, not of the image. With sourceY -2, the area's
    // rows 0 to 3 stand for image rows -2 to 1, so a takes offset 2 and b offset 3. Upside down
    // they stand for rows 1 to -2, so b takes offset 0 and a offset 1.
    const std::array<int32_t, 4> offsets{0, 1, 2, 3};
    const struct {
        uint32_t flags;
        Sketch expected;
    } cases[] = {
        {kBlitUnturned, {"....", "....", "..a.", "...b"}},
        {kBlitUpsideDown, {"b...", ".a..", "....", "...."}},
    };
    for (const auto& [flags, expected] : cases) {
        // Both cases share the canvas, and the first would otherwise show through in the second.
        canvas.clear();
        native.drawWithRowOffsets({0, 0, 4, 4}, 0, 0, 1, 4, 0, -2, flags, offsets, native.getCopySpan(), 0);
        EXPECT_EQ(canvas.getSketch(), expected) << "flags " << flags;
    }
}

TEST_F(Image, NothingIsDrawnWithoutPixelsOrATarget) {
    native.draw(screen, 0, 0, 2, 2, 0, 0);
    ASSERT_TRUE(native.create(encodeBmp(sketch({"ab"})), 0, {}));
    // The blitter now has a format but no target, and after clear() below it has no span to offer
    // either. The canvas keeps its pixels, so the sketch can still be read.
    canvas.getBlitter().init(PIXELFORMAT_XRGB8888, nullptr, 0);
    native.drawWhole(screen, 0, 0);
    canvas.getBlitter().clear();
    native.drawWhole(screen, 0, 0);
    EXPECT_EQ(canvas.getSketch()[0], "......");
    EXPECT_EQ(native.getCopySpan(), nullptr);
}

TEST(PixelPacking, CoversTheFormatsThatNoBlitterHas) {
    EXPECT_EQ(packPixel(PIXELFORMAT_RGB888, 1, 2, 3), 0x010203U);
    EXPECT_EQ(packPixel(PIXELFORMAT_ARGB8888, 1, 2, 3), 0xFF010203);
}

TEST_F(ImageDeathTest, WhatCannotBeBuiltOrDrawnSafelyStopsAtAnAssertion) {
    // Both entries are used, so a replacement palette with a single entry leaves index 1 without a
    // colour.
    const pack::Bytes pair = makePair({'a', 'b'});
    EXPECT_DEATH((void)palettized.create(encodeBmp(pack::Bitmap::filled(1, 1, 0)), 0, {}), kAssertion);
    EXPECT_DEATH((void)palettized.create(pair, 0, pack::encodePalette({'c'})), kAssertion);
    EXPECT_DEATH((void)native.create(pair, pair.size() + 1, {}), kAssertion);
    EXPECT_DEATH(canvas.getBlitter().init(PIXELFORMAT_RGB888, nullptr, 0), kAssertion);

    // Created outside the death checks, since what happens in their child processes is lost here.
    ASSERT_TRUE(native.create(pair, 0, {}));
    EXPECT_DEATH(native.drawWithRowOffsets(screen, 0, 0, 2, 1, 0, 0, 0, {}, native.getCopySpan(), 0),
                 kAssertion);
    // The image's pixels were made for the canvas's earlier format, so drawing them after a change
    // of format must stop.
    canvas.getBlitter().init(PIXELFORMAT_RGB565, canvas.getBlitter().getBits(), 0);
    EXPECT_DEATH(native.drawWhole(screen, 0, 0), kAssertion);
}

} // namespace
