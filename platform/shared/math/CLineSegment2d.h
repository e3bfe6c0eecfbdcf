#pragma once

#include "CFixed.h"
#include "CVector2d.h"
#include "Geometry.h"

#include <span>

/// A directed segment in the plane.
class CLineSegment2d {
public:
    CVector2d start;
    CVector2d end;

    constexpr CLineSegment2d(const CVector2d& from, const CVector2d& to) : start(from), end(to) {}
    constexpr CLineSegment2d(CFixed x0, CFixed y0, CFixed x1, CFixed y1) : start(x0, y0), end(x1, y1) {}
    /// The edge from vertex `index` to the next, which for the last vertex is the first.
    CLineSegment2d(std::span<const CVector2d> polygon, int index);

    /// Right of, on or left of the line.
    Placement classifyPoint(const CVector2d& point) const;
    /// The offset leads from the closest point, which has the parameter `t`, to `point`.
    void getClosestPoint(const CVector2d& point, CVector2d& offset, CFixed& t) const;

    /// Points at the polygon's own vertices: the ends of an edge and, if wanted, the vertex after them.
    static void getPolygonEdge(std::span<const CVector2d> polygon, int index, const CVector2d*& edgeStart,
                               const CVector2d*& edgeEnd, const CVector2d** next = nullptr);

    /// The unit direction from a vertex towards the midpoint of its neighbours (Inside), or away from it
    /// (Outside).
    static void getVertexDirection(const CVector2d& before, const CVector2d& vertex, const CVector2d& after,
                                   CVector2d& direction, Placement kind);
};

/// Where the endless lines cross: at `s` along the first and `t` along the second. False if parallel.
bool intersectLines(const CLineSegment2d& first, const CLineSegment2d& second, CFixed& s, CFixed& t);
