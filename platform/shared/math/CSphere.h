#pragma once

#include "CFixed.h"
#include "CPlane.h"
#include "CVector3d.h"
#include "Geometry.h"

/// A ball, and the tests of one at rest or in motion. Touching counts as overlapping, and planes must have
/// a unit normal.
class CSphere {
public:
    CFixed radius;
    CVector3d centre;

    constexpr CSphere(const CVector3d& newCentre, CFixed newRadius) : radius(newRadius), centre(newCentre) {}

    /// True when the sphere straddles the plane.
    bool classifyPlane(const CPlane& plane, Placement& placement) const;

    bool containsPoint(const CVector3d& point) const;
    bool overlapsSphere(const CSphere& other) const;
    bool overlapsSegment(const CVector3d& start, const CVector3d& end) const;

    /// These find the first contact, however far ahead: `t` is in units of the motion, and zero for an
    /// overlap at the start. The contact with a plane that is cut already is the centre.
    bool sweepAgainstPlane(const CPlane& plane, const CVector3d& motion, CFixed& t, CVector3d& contact) const;
    bool sweepAgainstSphere(const CSphere& other, const CVector3d& motion, const CVector3d& otherMotion,
                            CFixed& t, CVector3d& contact) const;
};
