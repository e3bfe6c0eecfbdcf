/*
 * Tests a ball against points, segments, planes and other balls by reducing each case to the
 * distance of its centre from something. Two balls become one point against a ball with the summed
 * radius, both at rest and in motion. The sweeps solve for the time at which that distance equals
 * the reach.
 */
#include "CSphere.h"

#include "CMathFixed.h"
#include "Segments.h"

using CMathFixed::kZero;

namespace {

/// The first time at which a moving point comes within `reach` of the origin.
bool findTimeWithinReach(const CVector3d& start, const CVector3d& motion, CFixed reach, CFixed& t) {
    // The smaller root of a t² + 2 b t + c.
    const CFixed a = motion.lengthSquared();
    const CFixed b = motion.dot(start);
    const CFixed c = start.lengthSquared() - reach * reach;
    // This comes first so that an overlapping pair with no relative motion still counts as a hit.
    if (c < kZero) {
        t = kZero;
        return true;
    }
    const CFixed discriminant = b * b - a * c;
    // Without relative motion, or with b not negative, the gap is not closing. A negative
    // discriminant means that the path passes by too far away.
    if (a <= kZero || b >= kZero || discriminant < kZero)
        return false;
    // From (5, 0, 0) with motion (-1, 0, 0) and reach 2: a = 1, b = -5, c = 21, so t = (5 - 2) / 1
    // = 3.
    t = (-b - CMathFixed::sqrt(discriminant)) / a;
    return true;
}

} // namespace

bool CSphere::classifyPlane(const CPlane& plane, Placement& placement) const {
    const CFixed distance = plane.signedDistance(centre);
    placement = distance.abs() <= radius ? Placement::Straddling : CPlane::classifyDistance(distance);
    return placement == Placement::Straddling;
}

bool CSphere::containsPoint(const CVector3d& point) const {
    return radius * radius >= (point - centre).lengthSquared();
}

bool CSphere::overlapsSphere(const CSphere& other) const {
    return CSphere(centre, radius + other.radius).containsPoint(other.centre);
}

bool CSphere::overlapsSegment(const CVector3d& start, const CVector3d& end) const {
    CVector3d closest = start;
    closestPointOnSegment3d(start, end, centre, closest);
    return containsPoint(closest);
}

bool CSphere::sweepAgainstPlane(const CPlane& plane, const CVector3d& motion, CFixed& t,
                                CVector3d& contact) const {
    const CFixed distance = plane.signedDistance(centre);
    if (distance.abs() <= radius) {
        t = kZero;
        contact = centre;
        return true;
    }
    const CFixed rise = plane.normal.dot(motion);
    if (!haveOppositeSigns(distance, rise))
        return false;
    // The centre stops one radius short, on the side it came from. At distance 10 with radius 2
    // and rise -4, t = (2 - 10) / -4 = 2.
    const CFixed distanceAtContact = distance > kZero ? radius : -radius;
    t = (distanceAtContact - distance) / rise;
    contact = centre + motion * t - plane.normal * distanceAtContact;
    return true;
}

bool CSphere::sweepAgainstSphere(const CSphere& other, const CVector3d& motion, const CVector3d& otherMotion,
                                 CFixed& t, CVector3d& contact) const {
    const CFixed reach = radius + other.radius;
    if (!findTimeWithinReach(other.centre - centre, otherMotion - motion, reach, t))
        return false;
    CVector3d movedCentre = centre + motion * t;
    // The contact divides the line of centres by the radii: with 1 and 3 it is a quarter of the
    // way along. Two points have no reach to divide by.
    contact = movedCentre.lerp(other.centre + otherMotion * t, reach == kZero ? kZero : radius / reach);
    return true;
}
