#pragma once

#include "CFixed.h"
#include "CVector3d.h"
#include "CVectorBase.h"
#include "Geometry.h"

#include <array>

class CMatrix3d;

/// An orientation: the turn by the angle a about the unit axis n is (n sin(a/2), cos(a/2)).
class CQuaternion : public CVectorBase<CQuaternion> {
public:
    CFixed x;
    CFixed y;
    CFixed z;
    CFixed w;

    static constexpr std::array kComponents{&CQuaternion::x, &CQuaternion::y, &CQuaternion::z,
                                            &CQuaternion::w};

    constexpr CQuaternion(CFixed newX, CFixed newY, CFixed newZ, CFixed newW)
        : x(newX), y(newY), z(newZ), w(newW) {}
    constexpr CQuaternion(CFixed scalar, const CVector3d& v) : CQuaternion(v.x, v.y, v.z, scalar) {}
    explicit constexpr CQuaternion(const CQuaternion* other) : CQuaternion(checkedDereference(other)) {}

    CFixed norm() const;
    /// Both assert that the norm is not zero.
    CQuaternion& normalize();
    [[nodiscard]] CQuaternion normalized() const;

    /// Becomes the Hamilton product this × other.
    CQuaternion& multiply(const CQuaternion& other);

    /// The matrix turns the opposite way to CMatrix3d::rotateAxis, and does not repair itself.
    CMatrix3d& toMatrix(CMatrix3d& matrix) const;
    /// The angle runs from 0 to 360; at either end the axis is zero.
    void toAxisAngle(CVector3d& axis, CFixed& angle) const;
    /// The turns about z, y and x, in that order, each from -90 to 90.
    CVector3d& toEuler(CVector3d& angles) const;

    /// The axis times half the angle in degrees, with `w` zero.
    void log(CQuaternion& logarithm) const;
    /// The inverse of log.
    static void exp(const CVector3d& logarithm, CQuaternion& result);

    /// These blend `from` (t = 0) into `to` (t = 1), along the shorter arc.
    CQuaternion& nlerp(const CQuaternion& from, const CQuaternion& to, CFixed t);
    CQuaternion& slerp(const CQuaternion& from, const CQuaternion& to, CFixed t);
    /// May take the longer arc.
    CQuaternion& slerpNoFlip(const CQuaternion& from, const CQuaternion& to, CFixed t);

private:
    CVector3d getVectorPart() const { return {x, y, z}; }
    CFixed getHalfAngle() const;
    CQuaternion& blendAlongArc(const CQuaternion& from, const CQuaternion& to, CFixed cosine, CFixed t);
};
