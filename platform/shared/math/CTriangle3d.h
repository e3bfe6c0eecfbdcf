#pragma once

#include "CFixed.h"
#include "CPlane.h"
#include "CSphere.h"
#include "CTriangleBase.h"
#include "CVector3d.h"
#include "Geometry.h"

/// A triangle in space. Its outline belongs to it, and one too thin to have a plane is just that outline.
class CTriangle3d : public CTriangleBase<CVector3d> {
public:
    using CTriangleBase::CTriangleBase;

    /// Inside or Outside, for a point in the triangle's plane.
    Placement containsPoint(const CVector3d& p) const;
    /// The weights of a, b and c that give `p`. Asserts that the triangle has an area.
    void getBarycentric(const CVector3d& p, CFixed& u, CFixed& v, CFixed& w) const;

    void getClosestPoint(const CVector3d& p, CVector3d& closest) const;
    /// `t` is the parameter of `onSegment`.
    void getClosestPointsToSegment(const CVector3d& start, const CVector3d& end, CVector3d& onTriangle,
                                   CVector3d& onSegment, CFixed& t) const;

    /// Whether the plane cuts the triangle, or holds it.
    bool classifyPlane(const CPlane& plane) const;
    bool intersectsTriangle(const CTriangle3d& other) const;
    /// Whether the segment passes through, from either side. One that lies in the plane does not.
    bool intersectSegment(const CVector3d& start, const CVector3d& end, CFixed& t) const;
    bool overlapsSphere(const CSphere& sphere) const;

    // In the sweeps `t` is in units of the motion, and a negative time counts as zero.

    /// Whether the sphere overlaps the triangle at the time `t`.
    bool sweepSphere(const CSphere& sphere, const CVector3d& motionStart, const CVector3d& motionEnd,
                     CFixed& t) const;
    /// Whether it does at any time up to `t`, which then becomes the time of the first contact.
    bool sweepSphereBetween(const CSphere& sphere, const CVector3d& motionStart, const CVector3d& motionEnd,
                            CFixed& t) const;
    /// The same for a moving segment, which sweeps out two triangles, coming within `radius` of another.
    static bool sweepSegment(const Edge& moving, const Edge& obstacle, CFixed radius,
                             const CVector3d& motionStart, const CVector3d& motionEnd, CFixed& t);
};
