#pragma once

#include "CFixed.h"
#include "CVectorBase.h"

/// Lengths, angles and distances, which are the same in the plane and in space.
template <typename Vector>
class CEuclideanVector : public CVectorBase<Vector> {
public:
    constexpr CFixed lengthSquared() const { return this->dot(this->self()); }
    /// Rounded down to a 32nd.
    CFixed length() const;

    /// A vector whose length rounds to zero stays as it is.
    Vector& normalize();
    [[nodiscard]] Vector normalized() const;

    /// Moves the part `t` of the way to `other`.
    Vector& lerp(const Vector& other, CFixed t);

    /// From 0 to 180 degrees; 0 when either vector has no length.
    CFixed angleTo(const Vector& other) const;

    CFixed distanceToSegment(const Vector& start, const Vector& end, Vector& closest) const;
};
