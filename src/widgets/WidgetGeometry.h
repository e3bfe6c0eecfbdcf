#pragma once

#include "CRect.h"
#include "Debug.h"

#include <algorithm>
#include <cstdint>

/// Where an item sits in the room that it is given.
enum Alignment { ALIGN_START, ALIGN_CENTRE, ALIGN_END };

/// Fractions of a length are counted in parts of this.
inline constexpr int kWholeFraction = 1024;

/// Rounds towards minus infinity.
constexpr int fractionOf(int length, int fraction) {
    return static_cast<int>(int64_t{length} * fraction >> 10);
}

constexpr int interpolate(int from, int to, int fraction) {
    return from + fractionOf(to - from, fraction);
}

constexpr int subtractFraction(int position, int length, int fraction) {
    return position - fractionOf(length, fraction);
}

/// The position at which the same fraction of an item and of the span [start, end) coincide.
constexpr int alignByFraction(int start, int end, int itemSize, int fraction) {
    return subtractFraction(interpolate(start, end, fraction), itemSize, fraction);
}

constexpr int alignInSpan(int start, int end, int itemSize, Alignment alignment) {
    switch (alignment) {
    case ALIGN_START:
        return alignByFraction(start, end, itemSize, 0);
    case ALIGN_CENTRE:
        return alignByFraction(start, end, itemSize, kWholeFraction / 2);
    case ALIGN_END:
        return alignByFraction(start, end, itemSize, kWholeFraction);
    }
    debugFail();
}

inline CRect clipped(CRect rect, const CRect& clip) {
    rect.intersect(clip);
    return rect;
}

/// Moves each side inwards. The size stops at zero.
constexpr CRect insetRect(const CRect& rect, int left, int top, int right, int bottom) {
    return {rect.x + left, rect.y + top, std::max(0, rect.width - left - right),
            std::max(0, rect.height - top - bottom)};
}

constexpr CRect insetRect(const CRect& rect, int horizontal, int vertical) {
    return insetRect(rect, horizontal, vertical, horizontal, vertical);
}
