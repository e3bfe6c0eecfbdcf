#pragma once

#include "CEuclideanVector.h"
#include "CFixed.h"

#include <array>
#include <span>

class CLineSegment2d;
class CMatrix2d;

/// A point or a direction in the plane.
class CVector2d : public CEuclideanVector<CVector2d> {
public:
    CFixed x;
    CFixed y;

    static constexpr std::array kComponents{&CVector2d::x, &CVector2d::y};

    constexpr CVector2d(CFixed newX, CFixed newY) : x(newX), y(newY) {}
    static constexpr CVector2d zero() { return {CFixed(), CFixed()}; }

    constexpr CVector2d& set(CFixed newX, CFixed newY) { return *this = {newX, newY}; }
    constexpr CVector2d& setZero() { return *this = zero(); }

    /// A positive angle turns counter-clockwise.
    CVector2d& rotate(CFixed angle);

    CVector2d& multiplyByMatrix2d(const CMatrix2d& matrix);
    CVector2d& setMatrix2dProduct(const CMatrix2d& matrix, const CVector2d& vector);

    /// Counter-clockwise from the x axis, in [0, 360).
    CFixed heading() const;
    /// The turn that leads to the heading of `other`, from -180 to 180.
    CFixed signedAngleTo(const CVector2d& other) const;

    using CEuclideanVector::distanceToSegment;
    CFixed distanceToSegment(const CLineSegment2d& segment, CVector2d& closest) const;

    /// Positive to the left of the line from `a` to `b`, zero on it, negative to the right.
    CFixed getLineSide(const CVector2d& a, const CVector2d& b) const;
    CFixed getLineSide(const CLineSegment2d& line) const;

    /// How often the polygon runs counter-clockwise around this point. Of two polygons that share an
    /// edge, only one holds the points on it.
    int getWindingNumber(std::span<const CVector2d> polygon) const;
};

/// The signed area of the parallelogram: positive when `b` points to the left of `a`.
constexpr CFixed crossProduct(const CVector2d& a, const CVector2d& b) {
    return a.x * b.y - a.y * b.x;
}
