#pragma once

#include "CRect.h"

#include <algorithm>
#include <cstdint>

/// Gathers the bounding box of rectangles. It means nothing until one has been added.
class ST_Bounds {
public:
    void reset() { *this = {}; }

    void add(const CRect& rect) {
        m_left = std::min<int>(m_left, rect.x);
        m_top = std::min<int>(m_top, rect.y);
        m_right = std::max(m_right, rect.getRight());
        m_bottom = std::max(m_bottom, rect.getBottom());
    }

    CRect getRect() const { return {m_left, m_top, m_right - m_left, m_bottom - m_top}; }

private:
    int m_left = INT16_MAX;
    int m_top = INT16_MAX;
    int m_right = INT16_MIN;
    int m_bottom = INT16_MIN;
};
