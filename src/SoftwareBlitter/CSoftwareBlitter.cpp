/*
 * Supplies the functions that draw one row of an image into the target buffer. init() picks a
 * table by pixel format, and images take their functions from it. Each function combines a kind of
 * source, native pixels or palette indices, with an operation, and drawRuns() does the shared work
 * of clipping and placing. Because the combinations are templates, format and operation are
 * settled at compile time, not for each pixel.
 */
#include "CSoftwareBlitter.h"

#include "CPalettizedImage.h"
#include "CSoftwareImage.h"
#include "Debug.h"
#include "SpanPrimitives.h"

#include <algorithm>

namespace {

using namespace spans;

// The kinds of image: each gives a source that starts `index` pixels into a run.

struct NativeRuns {
    template <typename Pixel>
    static NativeSource<Pixel> at(const CSoftwareImage& image, const CSoftwareImage::Run& run, int index) {
        return {image.getPixelData() + run.offset + index * sizeof(Pixel)};
    }
};

struct PaletteRuns {
    template <typename Pixel>
    static PaletteSource<Pixel> at(const CSoftwareImage& image, const CSoftwareImage::Run& run, int index) {
        // The cast below is valid only for this class, so a palette function must not be given
        // another kind of image.
        debugAssert(image.getClassId() == CPalettizedImage::kClassId);
        return {image.getPixelData() + run.offset + index,
                static_cast<const CPalettizedImage&>(image).getPalette().data()};
    }
};

// Visits the runs of one source row and draws the part of each that lies in the wanted columns.
// Pixels outside the runs are skipped, so the target shows through there. Only the mirror flag is
// looked at: for an upside-down image the caller must pass the right `sourceRow` itself.
template <typename Runs, typename Operation>
void drawRuns(Operation operation, const CSoftwareImage& image, int x, int y, int sourceX, int sourceRow,
              int width, uint32_t flags) {
    using Pixel = typename Operation::Pixel;
    const CSoftwareBlitter& blitter = image.getBlitter();
    // Widened before multiplying, so that a large offset does not overflow an int.
    uint8_t* const row = blitter.getBits() + ptrdiff_t{y} * blitter.getPitch();
    const int sourceEnd = sourceX + width;

    for (const CSoftwareImage::Run& run : image.getRuns(sourceRow)) {
        // With `sourceX` 10 and width 20 the wanted columns are 10 to 29; a run from 5 up to 15 is
        // cut to 10 up to 15, which is five pixels.
        const int first = std::max<int>(sourceX, run.x0);
        const int end = std::min<int>(sourceEnd, run.x1);
        if (first >= end)
            continue;
        // Mirrored, the same five pixels land at x + 15 to x + 19. The target still advances,
        // while the source starts at the run's last wanted pixel, column 14, and goes backwards.
        if (flags & kBlitMirrored)
            apply<Direction::Backward>(row + (x + sourceEnd - end) * sizeof(Pixel),
                                       Runs::template at<Pixel>(image, run, end - 1 - run.x0), end - first,
                                       operation);
        else
            apply<Direction::Forward>(row + (x + first - sourceX) * sizeof(Pixel),
                                      Runs::template at<Pixel>(image, run, first - run.x0), end - first,
                                      operation);
    }
}

template <typename Runs, typename Operation>
void plainSpan(uint32_t /*param*/, const CSoftwareImage& image, int x, int y, int sourceX, int sourceRow,
               int width, uint32_t flags) {
    drawRuns<Runs>(Operation{}, image, x, y, sourceX, sourceRow, width, flags);
}

template <typename Runs, typename Format>
void blendSpan(uint32_t param, const CSoftwareImage& image, int x, int y, int sourceX, int sourceRow,
               int width, uint32_t flags) {
    // Only the low byte counts, so a `param` of 256 is an alpha of 0 and draws nothing.
    const auto alpha = static_cast<uint8_t>(param);
    // Full opacity needs no blending, so it takes the plain copy.
    if (alpha == CSoftwareBlitter::kOpaque)
        drawRuns<Runs>(Copy<typename Format::Pixel>{}, image, x, y, sourceX, sourceRow, width, flags);
    else if (alpha != 0)
        drawRuns<Runs>(Blend<Format>{alpha}, image, x, y, sourceX, sourceRow, width, flags);
}

// One table for each format, with each operation in a native and a palette form.
template <typename Format>
constexpr SpanTable kSpanTable = {
    .copySpan = plainSpan<NativeRuns, Copy<typename Format::Pixel>>,
    .alphaSpan = blendSpan<NativeRuns, Format>,
    .addSpan = plainSpan<NativeRuns, Add<typename Format::Pixel>>,
    .subtractSpan = plainSpan<NativeRuns, Subtract<Format>>,
    .paletteCopySpan = plainSpan<PaletteRuns, Copy<typename Format::Pixel>>,
    .paletteAlphaSpan = blendSpan<PaletteRuns, Format>,
    .paletteAddSpan = plainSpan<PaletteRuns, Add<typename Format::Pixel>>,
    .paletteSubtractSpan = plainSpan<PaletteRuns, Subtract<Format>>,
};

const SpanTable& getSpanTable(PixelFormat format) {
    switch (format) {
    case PIXELFORMAT_RGB565:
        return kSpanTable<Rgb565>;
    case PIXELFORMAT_RGB666:
        return kSpanTable<Rgb666>;
    case PIXELFORMAT_XRGB8888:
        return kSpanTable<Xrgb8888>;
    default:
        debugFail();
    }
}

} // namespace

bool CSoftwareBlitter::init(PixelFormat format, void* bits, int pitch) {
    // The table is copied, so clear() can empty this blitter's own without affecting the shared
    // one.
    m_spans = getSpanTable(format);
    m_format = format;
    m_bits = static_cast<uint8_t*>(bits);
    m_pitch = pitch;
    return true;
}

void CSoftwareBlitter::clear() {
    // Images look their functions up here at each request, so after this they get null until
    // init() runs again.
    m_spans = {};
    m_format = PIXELFORMAT_UNKNOWN;
    m_bits = nullptr;
    m_pitch = 0;
}
