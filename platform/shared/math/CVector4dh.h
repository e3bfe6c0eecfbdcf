#pragma once

#include "CFixed.h"
#include "CMathFixed.h"
#include "CVector3d.h"
#include "CVector4d.h"
#include "Geometry.h"

/// A homogeneous vector: `w` is one for a point and zero for a direction.
class CVector4dh : public CVector4d {
public:
    constexpr CVector4dh(CFixed newX, CFixed newY, CFixed newZ, bool isDirection)
        : CVector4d(newX, newY, newZ, isDirection ? CMathFixed::kZero : CMathFixed::kOne) {}
    constexpr CVector4dh(const CVector3d& v, bool isDirection) : CVector4dh(v.x, v.y, v.z, isDirection) {}
    constexpr CVector4dh(const CVector3d* v, bool isDirection)
        : CVector4dh(checkedDereference(v), isDirection) {}
};
