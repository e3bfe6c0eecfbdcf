/*
 * Draws random bitmaps through the software blitter into a buffer in memory and compares the whole
 * buffer with one worked out pixel by pixel. For every pixel format, a random bitmap is encoded as
 * a BMP file, loaded as an image and drawn many times with random areas, flips, offsets and
 * operations. The draws pile up on one target, so the reference has to be computed from the target
 * before the real draw changes it. Two further tests call the span primitives directly, without a
 * blitter or an image.
 */
#include "Bitmap.h"
#include "CNativeImage.h"
#include "CPalettizedImage.h"
#include "Canvas.h"
#include "SpanPrimitives.h"

#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <memory>
#include <random>

// Draws are compared with a reference that works pixel by pixel from the bitmap, and knows nothing of runs.
namespace {

using pack::Bitmap;

constexpr int kScreenWidth = 48;
constexpr int kScreenHeight = 20;
/// Bytes after each row of the target, which no draw may touch.
constexpr int kRowPadding = 8;

// The channel widths are listed from the lowest bits of the pixel upwards, which is the order in
// which convert() and combine() walk through them.
struct Format {
    const char* name;
    PixelFormat code;
    std::array<int, 3> bits; ///< Blue, green, red.
    uint32_t filler;         ///< What an image puts in the bits that hold no colour.
};

constexpr Format kFormats[] = {
    {"Rgb565", PIXELFORMAT_RGB565, {5, 6, 5}, 0},
    {"Rgb666", PIXELFORMAT_RGB666, {6, 6, 6}, 0},
    {"Xrgb8888", PIXELFORMAT_XRGB8888, {8, 8, 8}, 0xFF000000},
};

// The order matters: makeDraw() casts a number from 0 to 3 to this type, and drawImage() uses the
// value as an index into its array of spans.
enum class Operation { Copy, Blend, Add, Subtract };

struct Draw {
    CRect clip;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int sourceX = 0;
    int sourceY = 0;
    uint32_t flags = 0;
    Operation operation = Operation::Copy;
    uint8_t alpha = 0;
    std::vector<int32_t> rowOffsets; ///< Empty for a straight draw.
};

// Takes a colour with blue in its lowest byte and keeps the upper bits of each channel. In Rgb565,
// 0xFF8040 gives blue 0x40 >> 3 = 8, green 0x80 >> 2 = 32 and red 0xFF >> 3 = 31, which pack to
// 0xFC08.
uint32_t convert(const Format& format, uint32_t color) {
    uint32_t pixel = format.filler;
    int shift = 0;
    for (const int bits : format.bits) {
        pixel |= (color & 0xFF) >> (8 - bits) << shift;
        color >>= 8;
        shift += bits;
    }
    return pixel;
}

uint32_t combine(const Format& format, const Draw& draw, uint32_t dest, uint32_t source) {
    // A blend at alpha 255 is a plain copy, filler included, and at alpha 0 it leaves the target
    // alone. Neither may go through the formula below, which would turn 0 into 254 for a source of
    // 255 at alpha 255.
    const bool blends = draw.operation == Operation::Blend;
    if (draw.operation == Operation::Copy || (blends && draw.alpha == 255))
        return source;
    if (blends && draw.alpha == 0)
        return dest;
    // The pixels are added as whole integers, so a channel that overflows carries into the next
    // one.
    if (draw.operation == Operation::Add)
        return dest + source;

    uint32_t pixel = 0;
    int shift = 0;
    for (const int bits : format.bits) {
        // Each channel is widened to 8 bits with zeros below, so a full 5-bit channel counts as
        // 248 and not as 255.
        const int d = static_cast<int>((dest >> shift) % (1 << bits)) << (8 - bits);
        const int s = static_cast<int>((source >> shift) % (1 << bits)) << (8 - bits);
        // Integer division truncates towards zero, so a blend stops short on the side of the
        // destination. With 5 bits, d = 248, s = 0 and alpha 128, the result is 248 - 124 = 124,
        // stored as 15. A subtraction ignores alpha and stops at zero.
        pixel |= (blends ? d + (s - d) * draw.alpha / 256 : std::max(d - s, 0)) >> (8 - bits) << shift;
        shift += bits;
    }
    return pixel;
}

bool isInside(const CRect& rect, int x, int y) {
    return x >= rect.x && x < rect.getRight() && y >= rect.y && y < rect.getBottom();
}

class Blit : public testing::TestWithParam<Format> {
protected:
    // Noise in the target, padding included, makes a stray write show up in the comparison almost
    // wherever it lands.
    Blit() {
        std::ranges::generate(m_target, [this] { return static_cast<uint8_t>(between(0, 255)); });
        m_blitter.init(GetParam().code, m_target.data(), m_pitch);
    }

    // Both ends are included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    /// Wide enough for runs that fill several vectors, with few holes or many.
    Bitmap makeBitmap() {
        Bitmap bitmap = Bitmap::filled(between(1, 45), between(1, 12), 0);
        // No palette gives a bitmap of direct colours. Otherwise entry 0 is the transparent one
        // and the rest are opaque candidates, so a hole is index 0 and other pixels start at index
        // 1.
        const int paletteSize = std::array{0, 16, 200}[between(0, 2)];
        for (int entry = 0; entry < paletteSize; ++entry)
            bitmap.palette.push_back(entry == 0 ? pack::kTransparent : between(0, 0xFFFFFF));
        const int holePercent = std::array{0, 5, 50}[between(0, 2)];
        for (uint32_t& pixel : bitmap.pixels) {
            const bool hole = between(1, 100) <= holePercent;
            if (bitmap.isPalettized())
                pixel = hole ? 0 : between(1, paletteSize - 1);
            else
                pixel = hole ? pack::kTransparent : between(0, 0xFFFFFF);
        }
        return bitmap;
    }

    Draw makeDraw(const Bitmap& bitmap) {
        Draw draw;
        // The clip and the position may both reach beyond the screen, and a clip of no width or
        // height is possible.
        draw.clip = {between(-10, 10), between(-6, 6), between(0, 80), between(0, 40)};
        draw.x = between(-20, kScreenWidth - 10);
        draw.y = between(-6, kScreenHeight);
        draw.sourceX = between(-3, bitmap.width / 2);
        draw.sourceY = between(-3, bitmap.height / 2);
        draw.flags = between(0, kBlitMirrored | kBlitUpsideDown);
        // A flipped area that overhangs the image's far side has a rule of its own, and its own test.
        draw.width = bitmap.width - draw.sourceX + between(-4, draw.flags & kBlitMirrored ? 0 : 4);
        // The size can come out as zero or negative: a bitmap one row high with sourceY 0 gives
        // heights from -1 to 3, or to 1 when upside down. Such a draw must change nothing, and the
        // loops of the reference then do not run.
        draw.height = bitmap.height - draw.sourceY + between(-2, draw.flags & kBlitUpsideDown ? 0 : 2);
        draw.operation = static_cast<Operation>(between(0, 3));
        // Clamping a wider range makes the two special values common: 21 of the 296 numbers end up
        // as 0 and another 21 as 255.
        draw.alpha = static_cast<uint8_t>(std::clamp(between(-20, 275), 0, 255));
        if (!(draw.flags & kBlitUpsideDown) && between(0, 2) == 0) {
            for (int row = 0; row < draw.height; ++row)
                draw.rowOffsets.push_back(between(-30, 30));
        }
        return draw;
    }

    // Works on a copy of the target, so that a blend, addition or subtraction sees what the
    // earlier draws left there.
    std::vector<uint8_t> drawReference(const Bitmap& bitmap, const Draw& draw) const {
        std::vector<uint8_t> target = m_target;
        for (int j = 0; j < draw.height; ++j) {
            for (int i = 0; i < draw.width; ++i) {
                const int x = draw.x + i + (draw.rowOffsets.empty() ? 0 : draw.rowOffsets[j]);
                const int y = draw.y + j;
                // Flipping turns the source area round within itself. With sourceX 2 and width 5,
                // a mirrored draw reads the columns 6, 5, 4, 3, 2.
                const int column = draw.sourceX + (draw.flags & kBlitMirrored ? draw.width - 1 - i : i);
                const int row = draw.sourceY + (draw.flags & kBlitUpsideDown ? draw.height - 1 - j : j);
                // The bounds of the bitmap are tested before colorAt() is called, since the source
                // area may overhang the bitmap.
                if (!isInside(draw.clip, x, y) || !isInside({0, 0, kScreenWidth, kScreenHeight}, x, y) ||
                    !isInside({0, 0, bitmap.width, bitmap.height}, column, row) ||
                    bitmap.colorAt(column, row) == pack::kTransparent)
                    continue;
                uint8_t* const place = &target[y * m_pitch + x * m_pixelSize];
                uint32_t pixel = 0;
                // A pixel may be smaller than the integer, so the upper bytes have to start at
                // zero. Writing back only m_pixelSize bytes drops what an addition carried out of
                // the pixel.
                std::memcpy(&pixel, place, m_pixelSize);
                pixel = combine(GetParam(), draw, pixel, convert(GetParam(), bitmap.colorAt(column, row)));
                std::memcpy(place, &pixel, m_pixelSize);
            }
        }
        return target;
    }

    void drawImage(const CSoftwareImage& image, const Draw& draw) const {
        const SpanTable& table = m_blitter.getSpans();
        const bool palettized = image.getClassId() == CPalettizedImage::kClassId;
        // In the order of Operation. Subtraction is taken from the blitter's table, which has a
        // separate span for palettized images.
        const std::array spans{image.getCopySpan(), image.getAlphaSpan(), image.getAddSpan(),
                               palettized ? table.paletteSubtractSpan : table.subtractSpan};
        const SpanFunction span = spans[static_cast<int>(draw.operation)];
        // Extra bits are set above the alpha byte: alpha 0x80 is passed as 0x1280. The reference
        // knows only the byte, so a span that let the other bits into its result would fail.
        const uint32_t param = 0x1200 | draw.alpha;
        if (draw.rowOffsets.empty())
            image.blitRows(draw.clip, draw.x, draw.y, draw.width, draw.height, draw.sourceX, draw.sourceY,
                           draw.flags, span, param);
        else
            image.drawWithRowOffsets(draw.clip, draw.x, draw.y, draw.width, draw.height, draw.sourceX,
                                     draw.sourceY, draw.flags, draw.rowOffsets, span, param);
    }

    std::unique_ptr<CSoftwareImage> makeImage(const Bitmap& bitmap) {
        std::unique_ptr<CSoftwareImage> image;
        // Three in four palettized bitmaps stay palettized and the rest are converted to native
        // pixels. A bitmap without a palette has to become a native image, as CPalettizedImage
        // asserts on one.
        if (bitmap.isPalettized() && between(0, 3) != 0)
            image = std::make_unique<CPalettizedImage>(m_blitter);
        else
            image = std::make_unique<CNativeImage>(m_blitter);
        EXPECT_TRUE(image->create(encodeBmp(bitmap), 0, {}));
        return image;
    }

    /// Only gives the screen its size: no display has all three formats, so the target is the test's own.
    Canvas m_canvas{kScreenWidth, kScreenHeight};
    // The fixed seed repeats the same sequence in each run, so the image and draw numbers of a
    // failure lead back to the same case.
    std::mt19937 m_random{1};
    // These members initialise one another in the order of declaration: the pixel size gives the
    // pitch and the pitch gives the buffer size. Xrgb8888 has 4 bytes per pixel, hence 48 * 4 + 8
    // = 200 bytes per row and 4000 in all.
    const int m_pixelSize = getBytesPerPixel(GetParam().code);
    const int m_pitch = kScreenWidth * m_pixelSize + kRowPadding;
    std::vector<uint8_t> m_target = std::vector<uint8_t>(m_pitch * kScreenHeight);
    CSoftwareBlitter m_blitter;
};

TEST_P(Blit, RandomDrawsMatchTheReference) {
    constexpr int kImages = 200;
    constexpr int kDrawsPerImage = 20;
    int visibleDraws = 0;
    for (int round = 0; round < kImages; ++round) {
        const Bitmap bitmap = makeBitmap();
        const auto image = makeImage(bitmap);
        for (int attempt = 0; attempt < kDrawsPerImage; ++attempt) {
            const Draw draw = makeDraw(bitmap);
            const std::vector<uint8_t> expected = drawReference(bitmap, draw);
            // Counts the draws that change at least one byte, which can be told only while the
            // target is still in its old state.
            visibleDraws += expected != m_target;
            drawImage(*image, draw);
            // Stops at the first difference, because later draws would start from a target that is
            // already wrong.
            ASSERT_TRUE(m_target == expected) << "image " << round << ", draw " << attempt;
        }
    }
    // More than 1333 of the 4000 draws must be visible, or the comparison would mostly be between
    // untouched buffers.
    EXPECT_GT(visibleDraws, kImages * kDrawsPerImage / 3);
}

INSTANTIATE_TEST_SUITE_P(, Blit, testing::ValuesIn(kFormats),
                         [](const auto& instance) { return instance.param.name; });

TEST(SpanPrimitives, TheBlendTruncatesTowardsTheDestinationForEveryInput) {
    // The ends 0 and 255 are left out, as combine() treats them as keeping and copying.
    for (int alpha = 1; alpha < 255; ++alpha) {
        const spans::Blend<spans::Xrgb8888> blend{static_cast<uint8_t>(alpha)};
        int mismatches = 0;
        for (int d = 0; d < 256; ++d) {
            // Blue and red move in opposite directions, so that a carry between them would show.
            for (int s = 0; s < 256; ++s) {
                // Red blends from s to d while blue blends from d to s. With alpha 128, d = 0 and
                // s = 255, blue becomes 127 and red 255 - 127 = 128, so 0x80007F is expected.
                const uint32_t expected = (s + (d - s) * alpha / 256) << 16 | (d + (s - d) * alpha / 256);
                mismatches += blend(s << 16 | d, d << 16 | s) != expected;
            }
        }
        ASSERT_EQ(mismatches, 0) << "alpha " << alpha;
    }
}

TEST(SpanPrimitives, BytePixelsAreCopiedInBothDirections) {
    using namespace spans;
    const std::array<uint8_t, 3> source{0, 1, 2};
    const std::array<uint32_t, 3> palette{0x10A, 0x10B, 0x10C};
    std::array<uint8_t, 12> row{};
    apply<Direction::Forward>(&row[0], NativeSource<uint8_t>{&source[0]}, 3, Copy<uint8_t>{});
    // Backward reads from the given source pixel towards lower addresses but still writes upwards,
    // so the pointer starts at the last pixel.
    apply<Direction::Backward>(&row[3], NativeSource<uint8_t>{&source[2]}, 3, Copy<uint8_t>{});
    // The palette entries are wider than the pixel, and just their low byte arrives: 0x10A is
    // stored as 0x0A.
    apply<Direction::Forward>(&row[6], PaletteSource<uint8_t>{&source[0], palette.data()}, 3,
                              Copy<uint8_t>{});
    apply<Direction::Backward>(&row[9], PaletteSource<uint8_t>{&source[2], palette.data()}, 3,
                               Copy<uint8_t>{});
    EXPECT_THAT(row, testing::ElementsAre(0, 1, 2, 2, 1, 0, 0xA, 0xB, 0xC, 0xC, 0xB, 0xA));
}

} // namespace
