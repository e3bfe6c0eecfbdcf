#pragma once

#include "CRect.h"
#include "ST_Defines.h"

#include <cstdint>

/// The clip rectangle, origin and colour of one draw of a figure. Positions are relative to the origin.
class ST_DrawContext {
public:
    ST_DrawContext() = default;
    ST_DrawContext(const CRect& clip, int originX, int originY) : m_clip(clip) {
        moveOrigin(originX, originY);
    }

    void moveOrigin(int dx, int dy);

    /// Draws the whole image, with the draw alpha. Transposition is not applied to the pixels.
    void drawImage(const ST_ImageHandle& handle, ST_Transform transform, int x, int y) const;

    void setColor(uint8_t red, uint8_t green, uint8_t blue);
    void setColor(uint32_t rgb) { m_color = kOpaqueBlack | rgb; }
    /// Clips to the screen only.
    void fillRect(int x, int y, int width, int height) const;

private:
    static constexpr uint32_t kOpaqueBlack = 0xFF000000;

    CRect m_clip;
    int16_t m_originX = 0;
    int16_t m_originY = 0;
    uint32_t m_color = kOpaqueBlack;
};
