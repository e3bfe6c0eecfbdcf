/*
 * Does rectangle arithmetic on spans, each a start and a length; overlap, clipping and placement
 * treat x and y independently through the same helper. Edges are summed in int, so they cannot
 * overflow 16 bits before they are compared, and results are narrowed to int16_t when stored.
 */
#include "CRect.h"

#include "CGenUtil.h"

#include <algorithm>

namespace {

// Only the span that starts first has to reach the other. With >=, a span from 0 of length 10
// touches one that starts at 10, though they share no pixel.
bool spansTouch(int start, int length, int otherStart, int otherLength) {
    return start < otherStart ? start + length >= otherStart : otherStart + otherLength >= start;
}

int16_t placeInside(int start, int length, int low, int high) {
    // The max is applied last, so `low` wins: length 50 between 0 and 40 first gives at most -10,
    // then 0.
    return static_cast<int16_t>(std::max(low, std::min(start, high - length)));
}

void cutSpan(int16_t& start, int16_t& length, int otherStart, int otherLength) {
    if (otherStart < start) {
        const int lead = start - otherStart;
        start = static_cast<int16_t>(start + lead);
        length = static_cast<int16_t>(length - lead);
    } else if (otherStart > start) {
        length = static_cast<int16_t>(length - otherLength);
    }
}

} // namespace

bool CRect::overlaps(const CRect& other) const {
    return spansTouch(x, width, other.x, other.width) && spansTouch(y, height, other.y, other.height);
}

bool CRect::contains(const CRect& other) const {
    // Equal edges count, so a rectangle contains itself.
    return other.x >= x && other.y >= y && getRight() >= other.getRight() && getBottom() >= other.getBottom();
}

void CRect::intersect(const CRect& other) {
    CGenUtil::clipSpan(other.x, other.width, x, width);
    CGenUtil::clipSpan(other.y, other.height, y, height);
}

void CRect::unite(const CRect& other) {
    if (other.isEmpty())
        return;
    // Without this case the position of an empty rectangle would stretch the box.
    if (isEmpty()) {
        *this = other;
        return;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    *this = {left, top, std::max(getRight(), other.getRight()) - left,
             std::max(getBottom(), other.getBottom()) - top};
}

void CRect::moveInside(const CRect& other, int margin) {
    x = placeInside(x, width, other.x + margin, other.getRight() - margin);
    y = placeInside(y, height, other.y + margin, other.getBottom() - margin);
}

void CRect::cutBy(const CRect& other) {
    if (other.x != x)
        cutSpan(x, width, other.x, other.width);
    else
        cutSpan(y, height, other.y, other.height);
}
