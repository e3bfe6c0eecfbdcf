#pragma once

#include "CImage.h"
#include "CRect.h"

#include <cstdint>

/// Fills, frames and tiles on the display's render surface. Colours are ARGB and always drawn opaque.
namespace CDrawUtil {

/// The sides that drawFrame leaves out.
inline constexpr uint32_t kSkipNone = 0;
inline constexpr uint32_t kSkipTop = 1;
inline constexpr uint32_t kSkipBottom = 2;
inline constexpr uint32_t kSkipLeft = 4;
inline constexpr uint32_t kSkipRight = 8;

/// The whole render surface, which must exist.
CRect getScreenRect();

/// Clips to the screen only, and leaves the display's current colour as it was.
void fillRect(const CRect& rect, uint32_t color);

/// Draws the sides of `rect` as bars that lie inside it.
void drawFrame(const CRect& clip, const CRect& rect, uint32_t color, int thickness,
               uint32_t skipMask = kSkipNone);

/// Covers [x0, x1) x [y0, y1) with copies of the image, starting at the top left and cutting the last column
/// and row short. A null or empty image draws nothing.
void tileImage(const CRect& clip, const CImage* image, int x0, int y0, int x1, int y1);

} // namespace CDrawUtil
