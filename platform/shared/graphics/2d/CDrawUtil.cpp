/*
 * Draws rectangles, frames and tiled images on the display that getDisplay looks up on each call.
 * drawFrame cuts a frame into bars and hands them to fillRect, which sets the display's colour for
 * the fill and puts the old one back; tileImage leaves the drawing to the image. The display and
 * its render surface must exist before anything is filled.
 */
#include "CDrawUtil.h"

#include "Debug.h"
#include "ICGraphics2d.h"
#include "ICRenderSurface.h"
#include "PixelConversion.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

ICGraphics2d& getDisplay() {
    ICGraphics2d* display = ICGraphics2d::getInstance();
    debugAssert(display != nullptr);
    return *display;
}

} // namespace

namespace CDrawUtil {

CRect getScreenRect() {
    const ICRenderSurface* surface = getDisplay().getRenderSurface();
    debugAssert(surface != nullptr);
    int width = 0;
    int height = 0;
    surface->getSize(width, height);
    return {0, 0, width, height};
}

void fillRect(const CRect& rect, uint32_t color) {
    constexpr uint32_t kOpaqueAlpha = 0xFF000000;
    const auto pixel = std::bit_cast<std::array<uint8_t, sizeof color>>(color | kOpaqueAlpha);
    CColor fillColor;
    pixelToColor10(fillColor, PIXELFORMAT_ARGB8888, pixel);

    CRect visible = rect;
    visible.intersect(getScreenRect());

    ICGraphics2d& display = getDisplay();
    const CColor previous = display.getColor();
    display.setColor(fillColor);
    display.fillRect(visible);
    display.setColor(previous);
}

void drawFrame(const CRect& clip, const CRect& rect, uint32_t color, int thickness, uint32_t skipMask) {
    const auto drawBar = [&](uint32_t side, CRect bar) {
        bar.intersect(clip);
        if (!(skipMask & side) && !bar.isEmpty())
            fillRect(bar, color);
    };
    // The side bars run the full height, so the corners are covered twice, and skipping the top
    // still leaves the ends of the left and right bars there.
    drawBar(kSkipTop, {rect.x, rect.y, rect.width, thickness});
    drawBar(kSkipBottom, {rect.x, rect.y + rect.height - thickness, rect.width, thickness});
    drawBar(kSkipLeft, {rect.x, rect.y, thickness, rect.height});
    drawBar(kSkipRight, {rect.x + rect.width - thickness, rect.y, thickness, rect.height});
}

void tileImage(const CRect& clip, const CImage* image, int x0, int y0, int x1, int y1) {
    // An empty size must be turned away here, since a step of 0 would keep the loops below from
    // ending.
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0)
        return;
    const int width = image->getWidth();
    const int height = image->getHeight();
    for (int y = y0; y < y1; y += height) {
        // From 0 to 100 with a width of 40, copies start at 0, 40 and 80, and the last is 20 wide.
        for (int x = x0; x < x1; x += width)
            image->draw(clip, x, y, std::min(width, x1 - x), std::min(height, y1 - y), 0, 0);
    }
}

} // namespace CDrawUtil
