#pragma once

#include "CEuclideanVector.h"
#include "CFixed.h"
#include "Geometry.h"

#include <array>
#include <span>

class CMatrix3d;
class CMatrix4dh;

/// A point or a direction in space.
class CVector3d : public CEuclideanVector<CVector3d> {
public:
    CFixed x;
    CFixed y;
    CFixed z;

    static constexpr std::array kComponents{&CVector3d::x, &CVector3d::y, &CVector3d::z};

    constexpr CVector3d(CFixed newX, CFixed newY, CFixed newZ) : x(newX), y(newY), z(newZ) {}
    explicit constexpr CVector3d(const CVector3d* other) : CVector3d(checkedDereference(other)) {}
    static constexpr CVector3d zero() { return {CFixed(), CFixed(), CFixed()}; }

    /// Becomes this × other.
    CVector3d& cross(const CVector3d& other);

    /// These turn the opposite way to the matrices: 90 degrees about z takes the x axis to -y.
    CVector3d& rotateX(CFixed angle);
    CVector3d& rotateY(CFixed angle);
    CVector3d& rotateZ(CFixed angle);

    CVector3d& multiplyByMatrix3d(const CMatrix3d& matrix);
    CVector3d& setMatrix3dProduct(const CMatrix3d& matrix, const CVector3d& vector);

    /// These take the vector as a point, so the translation applies.
    CVector3d& multiplyByMatrix4dh(const CMatrix4dh& matrix);
    CVector3d& setMatrix4dhProduct(const CMatrix4dh& matrix, const CVector3d& point);

    /// By signed value, not by magnitude.
    CFixed getLargestComponent() const;

    using CEuclideanVector::distanceToSegment;
    CFixed distanceToSegment(std::span<const CVector3d, 2> segment, CVector3d& closest) const;
};

constexpr CVector3d crossProduct(const CVector3d& a, const CVector3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
