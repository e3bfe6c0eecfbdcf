#pragma once

#include "CSoftwareImage.h"

/// An image whose pixels are held in the display's format, ready to be copied.
class CNativeImage final : public CSoftwareImage {
public:
    static constexpr ClassId kClassId = hashString("CNativeImage");

    /// The blitter must outlive the image.
    explicit CNativeImage(const CSoftwareBlitter& blitter) : CSoftwareImage(kClassId, blitter) {}

    SpanFunction getCopySpan() const override { return getBlitter().getSpans().copySpan; }
    SpanFunction getAlphaSpan() const override { return getBlitter().getSpans().alphaSpan; }
    SpanFunction getAddSpan() const override { return getBlitter().getSpans().addSpan; }

private:
    bool prepare(const CBmpFile& /*bitmap*/) override { return true; }
    size_t getStoredPixelSize() const override;
    void storeRun(CBmpCursor start, Scan scan, std::span<uint8_t> out) const override;
};
