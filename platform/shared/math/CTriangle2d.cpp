/*
 * Answers area, containment and crossing questions from the side of each edge on which a point
 * lies. The overlap tests look for crossing outlines first and fall back on containment, which a
 * single point then settles.
 */
#include "CTriangle2d.h"

#include "CMathFixed.h"
#include "Segments.h"

#include <algorithm>

CFixed CTriangle2d::doubleSignedArea() const {
    return c.getLineSide(a, b);
}

CFixed CTriangle2d::getArea() const {
    return (doubleSignedArea() * CMathFixed::kHalf).abs();
}

Placement CTriangle2d::containsPoint(const CVector2d& p) const {
    // Comparing only the extremes for opposite signs makes the winding irrelevant. On the line of
    // a flat triangle all three sides are zero, so the corner test has to decide.
    const auto [least, most] = std::minmax({p.getLineSide(a, b), p.getLineSide(b, c), p.getLineSide(c, a)});
    return !haveOppositeSigns(least, most) && isAmongCorners(p) ? Placement::Inside : Placement::Outside;
}

Placement CTriangle2d::classifySegment(const CVector2d& start, const CVector2d& end) const {
    for (const Edge& edge : getEdges()) {
        if (segmentsCross(start, end, edge.start, edge.end))
            return Placement::Straddling;
    }
    return containsPoint(start);
}

void CTriangle2d::getBarycentric(const CVector2d& p, CFixed& u, CFixed& v, CFixed& w) const {
    const CVector2d ab = b - a;
    const CVector2d ac = c - a;
    const CFixed shared = ab.dot(ac);
    const CFixed alongAb = ab.dot(p - a);
    const CFixed alongAc = ac.dot(p - a);
    const CFixed determinant = ab.lengthSquared() * ac.lengthSquared() - shared * shared;
    // Solves p - a = v·ab + w·ac after taking dot products with both edges. For corners (0, 0),
    // (4, 0), (0, 4) and p = (1, 2), v = 64 / 256 and w = 128 / 256, leaving u = 0.25.
    v = shareOf(ac.lengthSquared() * alongAb - shared * alongAc, determinant);
    w = shareOf(ab.lengthSquared() * alongAc - shared * alongAb, determinant);
    u = CMathFixed::kOne - v - w;
}

bool CTriangle2d::lineCrossesTriangle(const CVector2d& start, const CVector2d& end, CFixed& alongEdge,
                                      CFixed& alongLine) const {
    // Edge order decides which crossing is reported, not nearness to `start`.
    for (const Edge& edge : getEdges()) {
        if (intersectLines(edge.start, edge.end, start, end, alongEdge, alongLine) &&
            isWithinSegment(alongEdge))
            return true;
    }
    return false;
}

bool CTriangle2d::overlapsTriangle(const CTriangle2d& other) const {
    for (const Edge& edge : getEdges()) {
        if (other.classifySegment(edge.start, edge.end) == Placement::Straddling)
            return true;
    }
    // With no outlines crossing, one triangle holds the other whole or they are apart, so one
    // corner each way is enough.
    return containsPoint(other.a) == Placement::Inside || other.containsPoint(a) == Placement::Inside;
}
