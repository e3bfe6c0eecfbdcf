/*
 * Encodes small bitmaps as BMP files and checks what the file reader and its cursor make of them.
 * The pixels are numbered in reading order, so an expected value follows from its position. Other
 * header layouts and damaged files are made by overwriting 32-bit header fields in a copy of a
 * good file. Reads beyond the image and damaged files must end in an assertion, which the death
 * tests look for in the output of a child process.
 */
#include "Bitmap.h"
#include "CBmpCursor.h"
#include "CBmpFile.h"

#include <gmock/gmock.h>

#include <array>
#include <numeric>

namespace {

using pack::Bitmap;
using pack::Bytes;
using testing::ElementsAre;

constexpr const char* kAssertion = "ASSERT FAILED";

/// Where the header keeps its 32-bit fields.
enum Field : size_t {
    // The signature is just two bytes long, so patching 32 bits here also overwrites the lower
    // half of FileSize.
    Signature = 0,
    FileSize = 2,
    PixelOffset = 10,
    InfoSize = 14,
    Width = 18,
    Height = 22,
    // Two 16-bit fields share this place: the planes in the lower half and the bits per pixel in
    // the upper.
    PlanesAndDepth = 26,
    Compression = 30,
    ColorsUsed = 46,
    FirstPaletteEntry = 54,
};

constexpr int64_t onePlaneOf(int bitsPerPixel) {
    return bitsPerPixel << 16 | 1;
}

// The 64-bit value lets a caller pass both negative numbers and UINT32_MAX. The file must reach at
// least four bytes past the start of the field.
Bytes patched(Bytes file, Field field, int64_t value) {
    std::ranges::copy(pack::ByteWriter().u32(value).take(), file.begin() + field);
    return file;
}

/// The pixels count up from 0, and so do the palette's colours, in steps that touch every channel.
Bitmap makeNumbered(int width, int height, int paletteSize) {
    Bitmap bitmap = Bitmap::filled(width, height, 0);
    // The pixel at (x, y) is y * width + x, plus 0x102030 without a palette. With one, the bitmap
    // must not have more pixels than the palette has entries.
    std::iota(bitmap.pixels.begin(), bitmap.pixels.end(), paletteSize > 0 ? 0 : 0x102030);
    // The mask keeps the colour within 24 bits: entry 255 would be 0x010100FD and becomes
    // 0x0100FD.
    for (int entry = 0; entry < paletteSize; ++entry)
        bitmap.palette.push_back(entry * 0x010203 & 0xFFFFFF);
    return bitmap;
}

TEST(Bmp, ReadsEveryPixelAtEachDepthAndPadding) {
    for (const int paletteSize : {0, 16, 256}) {
        // BMP rows are padded to a multiple of four bytes, and widths from 1 to 5 go through every
        // remainder.
        for (int width = 1; width <= 5; ++width) {
            const Bitmap bitmap = makeNumbered(width, 3, paletteSize);
            const Bytes bytes = encodeBmp(bitmap);
            const CBmpFile file(bytes);
            EXPECT_EQ(std::ssize(file.getPalette()), paletteSize * 4);
            for (int y = 0; y < bitmap.height; ++y) {
                for (int x = 0; x < width; ++x)
                    EXPECT_EQ(file.getCursor(x, y).readPixel(), bitmap.colorAt(x, y)) << paletteSize;
            }
        }
    }
}

TEST(Bmp, ReadsIndicesAlongRowsAndColumns) {
    std::array<uint8_t, 3> indices{};
    for (const int paletteSize : {16, 256}) {
        const Bytes bytes = encodeBmp(makeNumbered(5, 3, paletteSize));
        const CBmpFile file(bytes);
        // Row 1 of a bitmap five pixels wide starts at index 5, so column 1 holds 6. Down column 3
        // the indices grow by 5. The size of the span sets how many are read.
        file.getCursor(1, 1).readRowIndices(indices);
        EXPECT_THAT(indices, ElementsAre(6, 7, 8));
        file.getCursor(3, 0).readColumnIndices(indices);
        EXPECT_THAT(indices, ElementsAre(3, 8, 13));
    }

    const Bytes direct = encodeBmp(makeNumbered(5, 3, 0));
    const CBmpFile file(direct);
    // Without a palette there are no indices: a single read gives kNoIndex and a read of several
    // fills the span with 0xFF.
    EXPECT_EQ(file.getCursor(0, 0).readIndex(), CBmpCursor::kNoIndex);
    file.getCursor(0, 0).readRowIndices(indices);
    EXPECT_THAT(indices, testing::Each(0xFF));
}

TEST(Bmp, ThePaletteSizeFollowsFromTheHeader) {
    // Zero colours used means as many as the depth allows, here 256 entries of 4 bytes.
    const Bytes full = patched(encodeBmp(makeNumbered(2, 2, 256)), ColorsUsed, 0);
    EXPECT_EQ(CBmpFile(full).getPalette().size(), 1024U);

    // Compression 3 puts three 32-bit channel masks where a palette would be, hence 12 bytes.
    // Three 32-bit pixels also take 12 bytes, the length of a padded row of three 24-bit pixels.
    const Bytes masked =
        patched(patched(encodeBmp(makeNumbered(3, 1, 0)), PlanesAndDepth, onePlaneOf(32)), Compression, 3);
    EXPECT_EQ(CBmpFile(masked).getPalette().size(), 12U);
}

TEST(Bmp, AColourKeepsItsEntrysReservedByte) {
    const Bytes bytes = patched(encodeBmp(makeNumbered(1, 1, 2)), FirstPaletteEntry, 0x01FF00FF);
    EXPECT_EQ(CBmpFile(bytes).getCursor(0, 0).readPixel(), 0x01FF00FFU);
}

TEST(BmpDeathTest, ACursorGoesOnePastTheEndAndReadsNothingThere) {
    const Bytes bytes = encodeBmp(makeNumbered(4, 2, 16));
    const CBmpFile file(bytes);
    CBmpCursor cursor = file.getCursor(0, 0);
    // The cursor may stand one past the last column and row, at (4, 2) in an image of 4 by 2, but
    // may not be read there or go further.
    cursor.stepRight(4);
    cursor.stepDown(2);
    EXPECT_TRUE(cursor.equals(file.getCursor(4, 2)));
    EXPECT_FALSE(cursor.equals(file.getCursor(4, 1)));

    std::array<uint8_t, 3> indices{};
    // Each of these runs in a child process, so the cursor here stays where it is for the next
    // check.
    EXPECT_DEATH(cursor.stepRight(), kAssertion);
    EXPECT_DEATH(cursor.stepDown(), kAssertion);
    EXPECT_DEATH(cursor.readPixel(), kAssertion);
    // Three indices from column 2 would need column 4, and three from row 0 would need row 2. Both
    // are one too many.
    EXPECT_DEATH(file.getCursor(2, 0).readRowIndices(indices), kAssertion);
    EXPECT_DEATH(file.getCursor(0, 0).readColumnIndices(indices), kAssertion);
}

TEST(BmpDeathTest, ADamagedFileStopsAtAnAssertion) {
    // The 16 pixels use the indices 0 to 15, so the palette is just large enough, and 15 entries
    // leave the last pixel without a colour.
    const Bytes good = encodeBmp(makeNumbered(4, 4, 16));
    // Some values aim at sums that wrap in 32 bits. 0x40000010 entries of 4 bytes wrap to 64, the
    // right size for 16 entries, and an info size of UINT32_MAX - 13 plus the 14 bytes before it
    // wraps to 0. The signature case shifts the file size into the upper half so that the size
    // stays correct.
    const struct {
        const char* fault;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"cut within the header", patched({good.begin(), good.begin() + 40}, FileSize, 40)},
        {"signature", patched(good, Signature, std::ssize(good) << 16 | 'B')},
        {"file size", patched(good, FileSize, std::ssize(good) + 1)},
        {"no width", patched(good, Width, 0)},
        {"negative width", patched(good, Width, -4)},
        {"huge width", patched(good, Width, INT32_MAX)},
        {"no height", patched(good, Height, 0)},
        {"top-down", patched(good, Height, -4)},
        {"one row too many", patched(good, Height, 5)},
        {"rows beyond the end", patched(good, PixelOffset, UINT32_MAX)},
        {"palette beyond the end", patched(good, InfoSize, UINT32_MAX - 13)},
        {"palette size that wraps", patched(good, ColorsUsed, 0x40000010)},
        {"negative palette size", patched(good, ColorsUsed, -1)},
        {"index beyond the palette", patched(good, ColorsUsed, 15)},
        {"run-length compression", patched(good, Compression, 2)},
        {"unreadable depth", patched(good, PlanesAndDepth, onePlaneOf(1))},
    };
    // The last pixel is read because it has the highest index. The assertion may come from opening
    // the file, placing the cursor or reading.
    for (const auto& damaged : cases)
        EXPECT_DEATH(CBmpFile(damaged.file).getCursor(3, 3).readPixel(), kAssertion) << damaged.fault;
}

} // namespace
