#pragma once

#include "CFixed.h"
#include "CTriangleBase.h"
#include "CVector2d.h"
#include "Geometry.h"

/// A triangle in the plane, wound either way. Its outline belongs to it.
class CTriangle2d : public CTriangleBase<CVector2d> {
public:
    using CTriangleBase::CTriangleBase;

    /// Positive when the corners run counter-clockwise.
    CFixed doubleSignedArea() const;
    CFixed getArea() const;

    /// Inside or Outside.
    Placement containsPoint(const CVector2d& p) const;
    /// Straddling when the segment meets the outline.
    Placement classifySegment(const CVector2d& start, const CVector2d& end) const;

    /// The weights of a, b and c that give `p`. Asserts that the triangle has an area.
    void getBarycentric(const CVector2d& p, CFixed& u, CFixed& v, CFixed& w) const;

    /// Finds the first of the edges a-b, b-c, c-a that the endless line crosses.
    bool lineCrossesTriangle(const CVector2d& start, const CVector2d& end, CFixed& alongEdge,
                             CFixed& alongLine) const;

    bool overlapsTriangle(const CTriangle2d& other) const;
};
