#pragma once

#include "CFixed.h"
#include "CVector2d.h"
#include "CVector3d.h"
#include "Geometry.h"

/// The axis that a normal leans to most. Dropping it flattens the plane with the least distortion.
enum class DominantAxis { Z, X, Y };

/// Keeps the two coordinates that follow the axis: (x, y), (y, z) or (z, x).
CVector2d projectAlong(DominantAxis axis, const CVector3d& point);

/// The points p with dot(normal, p) = d. The normal points to the front.
class CPlane {
public:
    CVector3d normal;
    CFixed d;

    constexpr CPlane(const CVector3d& newNormal, CFixed newD) : normal(newNormal), d(newD) {}
    explicit constexpr CPlane(const CPlane* other) : CPlane(checkedDereference(other)) {}

    /// The front is the side from which the points run counter-clockwise. Points on one line give a zero
    /// normal.
    static CPlane through(const CVector3d& a, const CVector3d& b, const CVector3d& c);
    CPlane& setFromPoints(const CVector3d& a, const CVector3d& b, const CVector3d& c);

    CPlane& operator/=(CFixed divisor);
    /// A plane with a zero normal stays as it is.
    CPlane& normalize();

    /// In lengths of the normal.
    CFixed signedDistance(const CVector3d& point) const { return normal.dot(point) - d; }
    static Placement classifyDistance(CFixed distance);

    /// Asserts that the normal is not zero.
    DominantAxis getDominantAxis() const;

    /// Unless the segment is parallel, `t` is written even if the plane lies beyond an end.
    bool intersectSegment(const CVector3d& start, const CVector3d& end, CVector3d& hit, CFixed& t) const;

    /// These are false for planes that are parallel, or too nearly so.
    static bool getIntersectionDirection(const CVector3d& normalA, const CVector3d& normalB,
                                         CVector3d& direction);
    bool intersectPlane(const CPlane& other, CVector3d& direction, CVector3d& point) const;
    bool intersectThreePlanes(const CPlane& second, const CPlane& third, CVector3d& point) const;
};
