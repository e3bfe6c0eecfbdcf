/*
 * Shifts positions by the figure's origin and passes them on to the image blit or the rectangle
 * fill.
 */
#include "ST_DrawContext.h"

#include "CDrawUtil.h"
#include "PixelFormat.h"

void ST_DrawContext::moveOrigin(int dx, int dy) {
    m_originX = static_cast<int16_t>(m_originX + dx);
    m_originY = static_cast<int16_t>(m_originY + dy);
}

void ST_DrawContext::drawImage(const ST_ImageHandle& handle, ST_Transform transform, int x, int y) const {
    const uint32_t flags = (transform & kSpriteMirrored ? kBlitMirrored : kBlitUnturned) |
                           (transform & kSpriteUpsideDown ? kBlitUpsideDown : kBlitUnturned);
    // Width and height are the image's own, also for a transposed sprite, because only the two
    // flips have blit flags.
    handle.getImage().drawFlipped(m_clip, m_originX + x, m_originY + y, handle.getWidth(), handle.getHeight(),
                                  0, 0, flags);
}

void ST_DrawContext::setColor(uint8_t red, uint8_t green, uint8_t blue) {
    m_color = packXRGB8888(red, green, blue);
}

void ST_DrawContext::fillRect(int x, int y, int width, int height) const {
    CDrawUtil::fillRect({m_originX + x, m_originY + y, width, height}, m_color);
}
