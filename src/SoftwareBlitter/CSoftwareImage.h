#pragma once

#include "CImage.h"
#include "CSoftwareBlitter.h"
#include "Memory.h"
#include "PixelFormat.h"

#include <cstdint>
#include <span>

class CBmpFile;
class CBmpCursor;

/// An image that keeps only its opaque pixels, as runs within each row, and draws them through a blitter.
///
/// The positions and lengths of a draw are signed 16-bit values, as in CRect. Whatever lies outside the image
/// counts as transparent.
///
/// In the game every image is given the application's one blitter, which each frame aims at the locked
/// screen. An image keeps a reference to it and, from when it is built, the blitter's pixel format, in which
/// it stores its pixels. Every draw reads the blitter's target and span functions afresh, and asserts that
/// its format is still the one the image was built for.
class CSoftwareImage : public CImage {
public:
    /// The opaque columns [x0, x1) of a row. A row's runs are in column order, apart and never empty.
    struct Run {
        uint16_t x0;
        uint16_t x1;
        uint32_t offset; ///< Of its first pixel, in bytes from getPixelData().
    };

    [[nodiscard]] bool create(std::span<const uint8_t> data, size_t skip,
                              std::span<const uint8_t> palette) final;
    /// Like create(), but row i of the image is column i of the bitmap, from the top down.
    [[nodiscard]] bool createRotated(std::span<const uint8_t> data, size_t skip,
                                     std::span<const uint8_t> palette);

    void draw(const CRect& clip, int x, int y, int width, int height, int sourceX, int sourceY) const final;
    /// Like draw(), turned by the kBlit flags. Both honour the blitter's draw alpha.
    void drawFlipped(const CRect& clip, int x, int y, int width, int height, int sourceX, int sourceY,
                     uint32_t flags) const;
    /// Like drawFlipped(), with a span function for this kind of image in place of the draw alpha.
    void blitRows(const CRect& clip, int x, int y, int width, int height, int sourceX, int sourceY,
                  uint32_t flags, SpanFunction span, uint32_t param) const;
    /// Like blitRows(), but each row is moved right by its own offset. `rowOffsets` starts at row `sourceY`
    /// and must cover every row that is drawn.
    void drawWithRowOffsets(const CRect& clip, int baseX, int y, int width, int height, int sourceX,
                            int sourceY, uint32_t flags, std::span<const int32_t> rowOffsets,
                            SpanFunction span, uint32_t param) const;

    /// The blitter's present span functions for this kind of image.
    virtual SpanFunction getCopySpan() const = 0;
    virtual SpanFunction getAlphaSpan() const = 0;
    virtual SpanFunction getAddSpan() const = 0;

    const CSoftwareBlitter& getBlitter() const { return m_blitter; }
    /// The blitter's format when the image was built; it can be drawn in no other.
    PixelFormat getPixelFormat() const { return m_format; }
    std::span<const Run> getRuns(int row) const {
        return {m_runs.data() + m_rowStarts[row], m_runs.data() + m_rowStarts[row + 1]};
    }
    const uint8_t* getPixelData() const { return m_pixelData.data(); }

protected:
    /// The direction in which the bitmap is walked to make one row of the image.
    enum class Scan { Rows, Columns };

    CSoftwareImage(ClassId classId, const CSoftwareBlitter& blitter) : CImage(classId), m_blitter(blitter) {}

private:
    /// Takes from the bitmap whatever the image needs besides its runs.
    virtual bool prepare(const CBmpFile& bitmap) = 0;
    virtual size_t getStoredPixelSize() const = 0;
    /// Fills `out` with the stored form of the pixels from `start` on.
    virtual void storeRun(CBmpCursor start, Scan scan, std::span<uint8_t> out) const = 0;

    bool build(std::span<const uint8_t> data, size_t skip, std::span<const uint8_t> palette, Scan scan);
    bool buildRuns(const CBmpFile& bitmap, Scan scan);
    bool canDraw() const;

    const CSoftwareBlitter& m_blitter;
    PixelFormat m_format = PIXELFORMAT_UNKNOWN;
    HeapArray<uint32_t> m_rowStarts; ///< The index of each row's first run, then the number of runs.
    HeapArray<Run> m_runs;
    ByteArray m_pixelData;
};
