/*
 * Turns text into bitmaps and the screen back into text, so that tests can compare pictures as
 * strings. Both directions carry a character's code in the blue byte.
 */
#include "Canvas.h"

#include "CDrawUtil.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

constexpr char kBlank = '.';

} // namespace

pack::Bitmap sketch(const Sketch& rows) {
    // The first row sets the width, so there must be one, and the others must be as long.
    pack::Bitmap bitmap{static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    for (const std::string& row : rows)
        bitmap.pixels.insert(bitmap.pixels.end(), row.begin(), row.end());
    bitmap.palette.resize(pack::kMaxPaletteSize);
    // Each palette entry is its own index, which makes a pixel's character code its colour.
    std::iota(bitmap.palette.begin(), bitmap.palette.end(), 0);
    bitmap.palette[kBlank] = pack::kTransparent;
    return bitmap;
}

Canvas::Canvas(int width, int height)
    : m_platform({{width, height}, host::kLayout888}), m_pixels(m_platform.lockBackBuffer()) {
    m_blitter.init(PIXELFORMAT_XRGB8888, m_pixels.bits.data(), m_pixels.pitch);
    clear();
}

void Canvas::clear() {
    std::ranges::fill(m_pixels.bits, 0);
}

uint32_t Canvas::getPixel(int x, int y) const {
    uint32_t pixel = 0;
    std::memcpy(&pixel, &m_pixels.bits[y * m_pixels.pitch + x * sizeof pixel], sizeof pixel);
    return pixel;
}

Sketch Canvas::getSketch() const {
    const CRect screen = CDrawUtil::getScreenRect();
    Sketch rows(screen.height);
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            // The cast keeps only the low byte, so a colour without blue also reads as a dot.
            const auto blue = static_cast<char>(getPixel(x, y));
            rows[y] += blue != 0 ? blue : kBlank;
        }
    }
    return rows;
}
