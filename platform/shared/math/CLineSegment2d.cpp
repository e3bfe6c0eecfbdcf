/*
 * Picks edges out of a closed polygon by index and answers questions about segments by passing
 * their end points to shared geometry functions.
 */
#include "CLineSegment2d.h"

#include "CMathFixed.h"
#include "Debug.h"
#include "Segments.h"

namespace {

// The modulo closes the polygon: with 4 vertices, two steps after index 3 is 5 % 4 = 1. An empty
// polygon has no valid index.
const CVector2d& vertexAfter(std::span<const CVector2d> polygon, int index, size_t steps) {
    debugAssert(index >= 0 && index < std::ssize(polygon));
    return polygon[(static_cast<size_t>(index) + steps) % polygon.size()];
}

} // namespace

CLineSegment2d::CLineSegment2d(std::span<const CVector2d> polygon, int index)
    : start(vertexAfter(polygon, index, 0)), end(vertexAfter(polygon, index, 1)) {}

Placement CLineSegment2d::classifyPoint(const CVector2d& point) const {
    return sideOfLine(start, end, point);
}

void CLineSegment2d::getClosestPoint(const CVector2d& point, CVector2d& offset, CFixed& t) const {
    offsetFromSegment(start, end, point, offset, t);
}

void CLineSegment2d::getPolygonEdge(std::span<const CVector2d> polygon, int index,
                                    const CVector2d*& edgeStart, const CVector2d*& edgeEnd,
                                    const CVector2d** next) {
    edgeStart = &vertexAfter(polygon, index, 0);
    edgeEnd = &vertexAfter(polygon, index, 1);
    if (next)
        *next = &vertexAfter(polygon, index, 2);
}

void CLineSegment2d::getVertexDirection(const CVector2d& before, const CVector2d& vertex,
                                        const CVector2d& after, CVector2d& direction, Placement kind) {
    debugAssert(kind == Placement::Inside || kind == Placement::Outside);
    // For a vertex at (0, 0) between (4, 0) and (0, 4) this is (2, 2), so Inside gives about
    // (0.71, 0.71). At a reflex corner it points out of the polygon. Neighbours equally far off on
    // opposite sides cancel, and the direction is then zero.
    const CVector2d inwards = ((before - vertex) + (after - vertex)) * CMathFixed::kHalf;
    direction = (kind == Placement::Inside ? inwards : -inwards).normalized();
}

bool intersectLines(const CLineSegment2d& first, const CLineSegment2d& second, CFixed& s, CFixed& t) {
    // A parameter outside 0 to 1 means a crossing beyond the ends of that segment.
    return intersectLines(first.start, first.end, second.start, second.end, s, t);
}
