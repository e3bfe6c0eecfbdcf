#pragma once

#include "CRect.h"
#include "ST_Presenter.h"

/// Finds the last of a series of a figure's rectangles that lies within reach of a point.
class ST_PointTest {
public:
    static constexpr int kNoHit = -1;

    /// The point is on the screen; the rectangles will be relative to the presenter's offset.
    void begin(int x, int y, int radius, const ST_Presenter& presenter) {
        m_x = x - presenter.getOffsetX();
        m_y = y - presenter.getOffsetY();
        m_radius = radius;
        m_result = kNoHit;
    }

    /// Makes `value` the result if the rectangle is hit.
    void test(const CRect& rect, int value) {
        if (m_x + m_radius >= rect.x && m_x - m_radius < rect.getRight() && m_y + m_radius >= rect.y &&
            m_y - m_radius < rect.getBottom())
            m_result = value;
    }

    int getResult() const { return m_result; }

private:
    int m_x = 0;
    int m_y = 0;
    int m_radius = 0;
    int m_result = kNoHit;
};
