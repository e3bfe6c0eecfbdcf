#pragma once

#include "CImage.h"
#include "CRect.h"

// Nearly every image of a widget is optional. A missing one has no size and draws nothing.

inline int widthOf(const CImage* image) {
    return image ? image->getWidth() : 0;
}

inline int heightOf(const CImage* image) {
    return image ? image->getHeight() : 0;
}

inline void drawImage(const CImage* image, const CRect& clip, int x, int y) {
    if (image)
        image->drawWhole(clip, x, y);
}
