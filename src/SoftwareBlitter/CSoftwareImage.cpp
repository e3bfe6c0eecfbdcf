#include "CSoftwareImage.h"

#include "CBmpCursor.h"
#include "CBmpFile.h"
#include "CDrawUtil.h"
#include "Debug.h"

#include <algorithm>

namespace {

/// One axis of a draw: `length` pixels from `source` of the image, laid down from `position`.
struct Extent {
    int position;
    int length;
    int source;
    int imageLength;
    bool flipped;

    bool isEmpty() const { return length <= 0; }

    /// The image's row or column that lands `step` pixels after `position`.
    int getSourceAt(int step) const { return flipped ? source + length - 1 - step : source + step; }

    /// Keeps what lies within the bounds, and no more than the image has from `source` on.
    void clipTo(int start, int boundsLength) {
        const int cutBefore = std::max(start - position, 0);
        const int cutAfter = std::max(position + length - (start + boundsLength), 0);
        position += cutBefore;
        source += flipped ? cutAfter : cutBefore;
        length = std::min(length - cutBefore - cutAfter, imageLength - source);
    }

    /// Drops what lies before the image's start, leaving the rest where it would have landed.
    void skipNegativeSource() {
        const int cut = std::max(-source, 0);
        source += cut;
        length -= cut;
        if (!flipped)
            position += cut;
    }
};

Extent makeExtent(int position, int length, int source, int imageLength, bool flipped) {
    return {static_cast<int16_t>(position), static_cast<int16_t>(length), static_cast<int16_t>(source),
            imageLength, flipped};
}

/// Calls `visit(start, x0, x1)` for each opaque run of one line of the bitmap.
template <typename Visit>
void forEachRun(const CBmpFile& bitmap, bool byColumns, int line, Visit visit) {
    const int length = byColumns ? bitmap.getHeight() : bitmap.getWidth();
    const auto cursorAt = [&](int x) {
        return byColumns ? bitmap.getCursor(line, x) : bitmap.getCursor(x, line);
    };
    const auto skipWhile = [&](int x, bool transparent) {
        while (x < length && (cursorAt(x).readPixel() == TRANSPARENT_COLOR) == transparent)
            ++x;
        return x;
    };
    for (int x0 = skipWhile(0, true); x0 < length;) {
        const int x1 = skipWhile(x0, false);
        visit(cursorAt(x0), x0, x1);
        x0 = skipWhile(x1, true);
    }
}

} // namespace

bool CSoftwareImage::create(std::span<const uint8_t> data, size_t skip, std::span<const uint8_t> palette) {
    return build(data, skip, palette, Scan::Rows);
}

bool CSoftwareImage::createRotated(std::span<const uint8_t> data, size_t skip,
                                   std::span<const uint8_t> palette) {
    return build(data, skip, palette, Scan::Columns);
}

bool CSoftwareImage::build(std::span<const uint8_t> data, size_t skip, std::span<const uint8_t> palette,
                           Scan scan) {
    debugAssert(skip <= data.size());
    CBmpFile bitmap(data.subspan(skip));
    if (!palette.empty())
        bitmap.setPalette(palette);

    // Without a size the image draws nothing, which is how a failure leaves it.
    setSize(0, 0);
    m_format = m_blitter.getFormat();
    if (!prepare(bitmap) || !buildRuns(bitmap, scan))
        return false;

    if (scan == Scan::Columns)
        setSize(bitmap.getHeight(), bitmap.getWidth());
    else
        setSize(bitmap.getWidth(), bitmap.getHeight());
    return true;
}

bool CSoftwareImage::buildRuns(const CBmpFile& bitmap, Scan scan) {
    const bool byColumns = scan == Scan::Columns;
    const int rowCount = byColumns ? bitmap.getWidth() : bitmap.getHeight();
    const size_t pixelSize = getStoredPixelSize();

    // Counting first lets every block be allocated once, at its exact size.
    size_t runCount = 0;
    size_t byteCount = 0;
    for (int row = 0; row < rowCount; ++row) {
        forEachRun(bitmap, byColumns, row, [&](const CBmpCursor& /*start*/, int x0, int x1) {
            ++runCount;
            byteCount += (x1 - x0) * pixelSize;
        });
    }
    if (!m_rowStarts.allocate(rowCount + 1) || !m_runs.allocate(runCount) || !m_pixelData.allocate(byteCount))
        return false;

    uint32_t nextRun = 0;
    uint32_t offset = 0;
    for (int row = 0; row < rowCount; ++row) {
        forEachRun(bitmap, byColumns, row, [&](const CBmpCursor& start, int x0, int x1) {
            const auto size = static_cast<uint32_t>((x1 - x0) * pixelSize);
            m_runs[nextRun++] = {static_cast<uint16_t>(x0), static_cast<uint16_t>(x1), offset};
            storeRun(start, scan, std::span(m_pixelData).subspan(offset, size));
            offset += size;
        });
        m_rowStarts[row + 1] = nextRun;
    }
    return true;
}

void CSoftwareImage::draw(const CRect& clip, int x, int y, int width, int height, int sourceX,
                          int sourceY) const {
    drawFlipped(clip, x, y, width, height, sourceX, sourceY, kBlitUnturned);
}

void CSoftwareImage::drawFlipped(const CRect& clip, int x, int y, int width, int height, int sourceX,
                                 int sourceY, uint32_t flags) const {
    const uint8_t alpha = m_blitter.getDrawAlpha();
    if (alpha == CSoftwareBlitter::kOpaque)
        blitRows(clip, x, y, width, height, sourceX, sourceY, flags, getCopySpan(), 0);
    else
        blitRows(clip, x, y, width, height, sourceX, sourceY, flags, getAlphaSpan(), alpha);
}

void CSoftwareImage::blitRows(const CRect& clip, int x, int y, int width, int height, int sourceX,
                              int sourceY, uint32_t flags, SpanFunction span, uint32_t param) const {
    if (!canDraw())
        return;
    Extent columns = makeExtent(x, width, sourceX, getWidth(), flags & kBlitMirrored);
    Extent rows = makeExtent(y, height, sourceY, getHeight(), flags & kBlitUpsideDown);
    for (const CRect& bounds : {CDrawUtil::getScreenRect(), clip}) {
        columns.clipTo(bounds.x, bounds.width);
        rows.clipTo(bounds.y, bounds.height);
    }
    columns.skipNegativeSource();
    rows.skipNegativeSource();
    if (columns.isEmpty())
        return;

    for (int row = 0; row < rows.length; ++row)
        span(param, *this, columns.position, rows.position + row, columns.source, rows.getSourceAt(row),
             columns.length, flags);
}

void CSoftwareImage::drawWithRowOffsets(const CRect& clip, int baseX, int y, int width, int height,
                                        int sourceX, int sourceY, uint32_t flags,
                                        std::span<const int32_t> rowOffsets, SpanFunction span,
                                        uint32_t param) const {
    if (!canDraw())
        return;
    CRect bounds = clip;
    bounds.intersect(CDrawUtil::getScreenRect());

    Extent rows = makeExtent(y, height, sourceY, getHeight(), flags & kBlitUpsideDown);
    const int requestedRow = rows.source;
    rows.clipTo(bounds.y, bounds.height);
    // A drawn row takes offset k + i: k is the number of rows that the clip cut from the end of the request
    // where its source begins (the top, or the bottom when upside down), and i is the row's place, from the
    // top, among the rows that the clip leaves. Rows outside the image count too, so that dropping them
    // below moves no other row's offset.
    const int firstOffset = rows.source - requestedRow;
    const int firstY = rows.position;
    rows.skipNegativeSource();

    for (int row = 0; row < rows.length; ++row) {
        const size_t index = firstOffset + (rows.position - firstY) + row;
        debugAssert(index < rowOffsets.size());
        // Clamped, so that a far offset leaves the screen and does not wrap back onto it.
        const int64_t x = std::clamp<int64_t>(int64_t{baseX} + rowOffsets[index], INT16_MIN, INT16_MAX);
        Extent columns = makeExtent(static_cast<int>(x), width, sourceX, getWidth(), flags & kBlitMirrored);
        columns.clipTo(bounds.x, bounds.width);
        columns.skipNegativeSource();
        if (!columns.isEmpty())
            span(param, *this, columns.position, rows.position + row, columns.source, rows.getSourceAt(row),
                 columns.length, flags);
    }
}

bool CSoftwareImage::canDraw() const {
    if (getWidth() == 0 || !m_blitter.getBits())
        return false;
    debugAssert(m_format == m_blitter.getFormat());
    return true;
}
