#pragma once

#include "CFixed.h"

#include <cstdint>

/// Roots and trigonometry in fixed point, from tables of 255 steps. Angles are in degrees.
namespace CMathFixed {

inline constexpr CFixed kZero;
inline constexpr CFixed kHalf = CFixed::fromRaw(CFixed::kRawOne / 2);
inline constexpr CFixed kOne = CFixed::fromInt(1);
inline constexpr CFixed kPi = CFixed::fromRaw(3216);
inline constexpr CFixed kPiSquared = CFixed::fromRaw(10106);
inline constexpr CFixed kFifteen = CFixed::fromInt(15);
inline constexpr CFixed kThirtyThree = CFixed::fromInt(33);
inline constexpr CFixed kDegrees45 = CFixed::fromInt(45);
inline constexpr CFixed kDegrees90 = CFixed::fromInt(90);
inline constexpr CFixed kDegrees180 = CFixed::fromInt(180);
inline constexpr CFixed kDegrees270 = CFixed::fromInt(270);
inline constexpr CFixed kDegrees360 = CFixed::fromInt(360);

/// A computed ratio may pass one by its rounding error, but its magnitude stays below this.
inline constexpr CFixed kUnitBound = CFixed::fromRaw(1034);

constexpr CFixed mul(CFixed a, CFixed b) {
    return a * b;
}

constexpr CFixed div(CFixed a, CFixed b) {
    return a / b;
}

/// Only five fraction bits of the root are significant.
CFixed sqrt(CFixed x);

CFixed sin(CFixed angle);
CFixed cos(CFixed angle);

/// These three assert that the magnitude of x is below kUnitBound.
CFixed clampUnit(CFixed x);
CFixed asin(CFixed x);
CFixed acos(CFixed x);

CFixed atan(CFixed x);

/// The direction of (x, y), from the positive y axis towards the positive x axis, in (-180, 180].
CFixed atan2(CFixed x, CFixed y);
CFixed atan2Int(int32_t x, int32_t y);

/// Solves a t² + b t + c = 0. False, with the roots untouched, when there are none or `a` is 0.
bool solveQuadratic(CFixed& root1, CFixed& root2, CFixed a, CFixed b, CFixed c);

} // namespace CMathFixed
