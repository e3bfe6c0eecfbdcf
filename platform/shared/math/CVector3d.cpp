/*
 * Turns space vectors about the axes, multiplies them by matrices and forwards segment distances
 * to the base class. The operations that change a vector return it, so calls can be chained.
 */
#include "CVector3d.h"

#include "CMatrix3d.h"
#include "CMatrix4dh.h"

#include <algorithm>

CVector3d& CVector3d::cross(const CVector3d& other) {
    // The product is complete before it is assigned, so `other` may be this same vector.
    return *this = crossProduct(*this, other);
}

CVector3d& CVector3d::rotateX(CFixed angle) {
    PlaneTurn(angle).apply(y, z);
    return *this;
}

CVector3d& CVector3d::rotateY(CFixed angle) {
    // The order z, x keeps the cycle of the axes: 90 degrees takes the z axis to -x, just as
    // rotateZ takes x to -y.
    PlaneTurn(angle).apply(z, x);
    return *this;
}

CVector3d& CVector3d::rotateZ(CFixed angle) {
    PlaneTurn(angle).apply(x, y);
    return *this;
}

CVector3d& CVector3d::multiplyByMatrix3d(const CMatrix3d& matrix) {
    return setMatrix3dProduct(matrix, *this);
}

CVector3d& CVector3d::setMatrix3dProduct(const CMatrix3d& matrix, const CVector3d& vector) {
    return *this = matrix.applyBlock(vector);
}

CVector3d& CVector3d::multiplyByMatrix4dh(const CMatrix4dh& matrix) {
    return setMatrix4dhProduct(matrix, *this);
}

CVector3d& CVector3d::setMatrix4dhProduct(const CMatrix4dh& matrix, const CVector3d& point) {
    // The sum is a new vector, so `point` may be this one, as it is in multiplyByMatrix4dh.
    return *this = matrix.applyBlock(point) + matrix.getTranslation();
}

CFixed CVector3d::getLargestComponent() const {
    return std::max({x, y, z});
}

CFixed CVector3d::distanceToSegment(std::span<const CVector3d, 2> segment, CVector3d& closest) const {
    return distanceToSegment(segment.front(), segment.back(), closest);
}
