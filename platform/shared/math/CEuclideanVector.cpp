/*
 * Measures and rescales plane and space vectors alike: normalising, angles and distances go
 * through length(), so its rounding down carries into them, and both divisions by a length test it
 * for zero first.
 */
#include "CEuclideanVector.h"

#include "CMathFixed.h"
#include "CVector2d.h"
#include "CVector3d.h"
#include "Geometry.h"
#include "Segments.h"

using CMathFixed::kZero;

template <typename Vector>
CFixed CEuclideanVector<Vector>::length() const {
    return CMathFixed::sqrt(lengthSquared());
}

template <typename Vector>
Vector& CEuclideanVector<Vector>::normalize() {
    return this->self() = normalized();
}

template <typename Vector>
Vector CEuclideanVector<Vector>::normalized() const {
    const CFixed divisor = length();
    return divisor == kZero ? this->self() : this->self() / divisor;
}

template <typename Vector>
Vector& CEuclideanVector<Vector>::lerp(const Vector& other, CFixed t) {
    return *this += (other - this->self()) * t;
}

template <typename Vector>
CFixed CEuclideanVector<Vector>::angleTo(const Vector& other) const {
    // Both lengths are rounded down, so the quotient below can exceed 1: two equal vectors of
    // length 1.02 give about 1.04 / 1, which is outside the domain of acos.
    const CFixed lengths = length() * other.length();
    return lengths == kZero ? kZero : CMathFixed::acos(limitToUnit(this->dot(other) / lengths));
}

template <typename Vector>
CFixed CEuclideanVector<Vector>::distanceToSegment(const Vector& start, const Vector& end,
                                                   Vector& closest) const {
    const Vector point = this->self(); // `closest` may be this vector
    closestPointOnSegment(start, end, point, closest);
    return (point - closest).length();
}

// The bodies are visible only here, so a further vector type needs its own line.
template class CEuclideanVector<CVector2d>;
template class CEuclideanVector<CVector3d>;
