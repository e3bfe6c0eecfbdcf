/*
 * Holds four fixed-point values and takes its indexing, comparison and arithmetic from
 * CVectorBase, which reaches them through `kComponents`.
 */
#pragma once

#include "CFixed.h"
#include "CVectorBase.h"
#include "Geometry.h"

#include <array>

/// Four independent components.
class CVector4d : public CVectorBase<CVector4d> {
public:
    CFixed x;
    CFixed y;
    CFixed z;
    CFixed w;

    // The order here defines the indices: v[0] is x and v[3] is w.
    static constexpr std::array kComponents{&CVector4d::x, &CVector4d::y, &CVector4d::z, &CVector4d::w};

    constexpr CVector4d(CFixed newX, CFixed newY, CFixed newZ, CFixed newW)
        : x(newX), y(newY), z(newZ), w(newW) {}
    explicit constexpr CVector4d(const CVector4d* other) : CVector4d(checkedDereference(other)) {}
};
