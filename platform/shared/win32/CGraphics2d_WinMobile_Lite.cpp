/*
 * Draws opaque rectangles into the back buffer of a single surface and presents it. init creates
 * the surface and makes it current; fillRect then locks it, clips the rectangle, converts the
 * colour to the surface's pixel format and writes the pixels. With no current surface, filling and
 * presenting do nothing.
 */
#include "CGraphics2d_WinMobile_Lite.h"

#include "CRenderSurface_WinMobile_QVL.h"

#include <cstring>

namespace {

// Divides a channel by four, so 512 gives 128. Full intensity is matched first, so that it gives
// exactly 255.
uint8_t toEightBits(int32_t channel) {
    return channel == CColor::kFull ? UINT8_MAX : static_cast<uint8_t>(channel >> 2);
}

// Does no bounds checks, so the rectangle must already be clipped. Rows are found by pitch, which
// may exceed the width in bytes: with a pitch of 480, row 2 starts at byte 960.
template <typename Pixel>
void fillPixels(const LockedPixels& pixels, const CRect& rect, Pixel value) {
    for (int y = rect.y; y < rect.getBottom(); ++y) {
        uint8_t* row = &pixels.bits[y * pixels.pitch];
        for (int x = rect.x; x < rect.getRight(); ++x)
            std::memcpy(row + x * sizeof value, &value, sizeof value);
    }
}

void fillColor(const LockedPixels& pixels, PixelFormat format, const CRect& rect, const CColor& color) {
    debugAssert(toEightBits(color.alpha) == UINT8_MAX);
    const uint8_t red = toEightBits(color.red);
    const uint8_t green = toEightBits(color.green);
    const uint8_t blue = toEightBits(color.blue);
    // Any other format, PIXELFORMAT_UNKNOWN included, leaves the pixels untouched.
    if (format == PIXELFORMAT_RGB565)
        fillPixels(pixels, rect, packRGB565(red, green, blue));
    else if (format == PIXELFORMAT_RGB666)
        fillPixels(pixels, rect, packRGB666(red, green, blue));
    else if (format == PIXELFORMAT_XRGB8888)
        fillPixels(pixels, rect, packXRGB8888(red, green, blue));
}

CRect clipToSurface(CRect rect, const ICRenderSurface& surface) {
    int32_t width = 0;
    int32_t height = 0;
    // Without a screen this gives 0 by 0, and nothing is left to fill.
    surface.getSize(width, height);
    // On a surface 240 wide, a rectangle from x 230 to 250 keeps columns 230 to 239.
    rect.intersect({0, 0, width, height});
    return rect.isEmpty() ? CRect() : rect;
}

} // namespace

bool CGraphics2d_WinMobile_Lite::init() {
    // Lets init run again on a live device, which reset relies on.
    shutdown();
    m_base.ownedSurface = ICRenderSurface::createInstance();
    // The cast holds only while createInstance makes this very class.
    auto* surface = static_cast<CRenderSurface_WinMobile_QVL*>(m_base.ownedSurface.get());
    if (!surface || !surface->create(m_base)) {
        shutdown();
        return false;
    }
    surface->makeCurrent();
    // A reset therefore also discards the colour that was set.
    m_base.color = CColor();
    return true;
}

void CGraphics2d_WinMobile_Lite::shutdown() {
    m_base.ownedSurface.reset();
    // Cleared along with the surface, so that later calls find null and not a destroyed object.
    m_base.currentSurface = nullptr;
}

void CGraphics2d_WinMobile_Lite::reset() {
    init();
}

ICRenderSurface* CGraphics2d_WinMobile_Lite::getRenderSurface() const {
    return m_base.currentSurface;
}

void CGraphics2d_WinMobile_Lite::present() {
    if (m_base.currentSurface)
        m_base.currentSurface->present();
}

void CGraphics2d_WinMobile_Lite::fillRect(const CRect& rect) {
    CRenderSurface_WinMobile_QVL* surface = m_base.currentSurface;
    if (!surface)
        return;
    // If the caller already holds the lock, the fill must leave it in place.
    const bool wasLocked = surface->isLocked();
    LockedPixels pixels;
    if (surface->lock(pixels) != RESULT_OK)
        return;
    fillColor(pixels, surface->getPixelFormat(), clipToSurface(rect, *surface), m_base.color);
    if (!wasLocked)
        surface->unlock();
}
