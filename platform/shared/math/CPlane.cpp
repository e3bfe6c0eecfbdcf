/*
 * Finds where points, segments and other planes lie against a plane, by dot and cross products
 * with the normal. Each intersection computes its divisor first and returns false when that is
 * zero, before it divides.
 */
#include "CPlane.h"

#include "CMathFixed.h"
#include "Debug.h"

using CMathFixed::kZero;

CVector2d projectAlong(DominantAxis axis, const CVector3d& point) {
    if (axis == DominantAxis::Z)
        return {point.x, point.y};
    // Y gives (z, x), not (x, z), so that the winding seen from the positive end of the axis is
    // kept for each axis.
    return axis == DominantAxis::X ? CVector2d(point.y, point.z) : CVector2d(point.z, point.x);
}

CPlane CPlane::through(const CVector3d& a, const CVector3d& b, const CVector3d& c) {
    const CVector3d unit = crossProduct(b - a, c - a).normalized();
    return {unit, unit.dot(a)};
}

CPlane& CPlane::setFromPoints(const CVector3d& a, const CVector3d& b, const CVector3d& c) {
    return *this = through(a, b, c);
}

CPlane& CPlane::operator/=(CFixed divisor) {
    normal /= divisor;
    d /= divisor;
    return *this;
}

CPlane& CPlane::normalize() {
    const CFixed length = normal.length();
    return length == kZero ? *this : *this /= length;
}

Placement CPlane::classifyDistance(CFixed distance) {
    if (distance == kZero)
        return Placement::On;
    return distance < kZero ? Placement::Behind : Placement::InFront;
}

DominantAxis CPlane::getDominantAxis() const {
    debugAssert(normal != CVector3d::zero());
    const CVector3d size(normal.x.abs(), normal.y.abs(), normal.z.abs());
    // Ties go to Z, then to X: (1, 1, 1) gives Z, and (2, 2, 1) gives X.
    if (size.z == size.getLargestComponent())
        return DominantAxis::Z;
    return size.x >= size.y ? DominantAxis::X : DominantAxis::Y;
}

bool CPlane::intersectSegment(const CVector3d& start, const CVector3d& end, CVector3d& hit, CFixed& t) const {
    const CVector3d along = end - start;
    const CFixed rise = normal.dot(along);
    if (rise == kZero)
        return false;
    // `rise` is the change in distance from start to end, so a start at 2 and an end at -2 give t
    // = -2 / -4 = 0.5. The length of the normal cancels out.
    t = -signedDistance(start) / rise;
    if (!isWithinSegment(t))
        return false;
    hit = start + along * t;
    return true;
}

bool CPlane::getIntersectionDirection(const CVector3d& normalA, const CVector3d& normalB,
                                      CVector3d& direction) {
    direction = crossProduct(normalA, normalB);
    return direction.lengthSquared() > kZero;
}

bool CPlane::intersectPlane(const CPlane& other, CVector3d& direction, CVector3d& point) const {
    if (!getIntersectionDirection(normal, other.normal, direction))
        return false;
    // The planes x = 2 and y = 3 give the direction (0, 0, 1) and the point cross((-3, 2, 0),
    // direction) = (2, 3, 0), which is the point of the line nearest the origin.
    point = crossProduct(other.normal * d - normal * other.d, direction) / direction.lengthSquared();
    return true;
}

bool CPlane::intersectThreePlanes(const CPlane& second, const CPlane& third, CVector3d& point) const {
    const CVector3d line = crossProduct(second.normal, third.normal);
    const CFixed volume = normal.dot(line);
    // This is zero also when the three normals lie in one plane, even if no two planes are
    // parallel.
    if (volume == kZero)
        return false;
    point = (crossProduct(normal, second.normal * third.d - third.normal * second.d) + line * d) / volume;
    return true;
}
