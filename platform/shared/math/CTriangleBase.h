#pragma once

#include "CFixed.h"
#include "CMathFixed.h"

#include <algorithm>
#include <array>

/// Three corners, in the plane or in space.
template <typename Vector>
class CTriangleBase {
public:
    struct Edge {
        Vector start;
        Vector end;
    };

    Vector a = Vector::zero();
    Vector b = Vector::zero();
    Vector c = Vector::zero();

    constexpr CTriangleBase() = default;
    constexpr CTriangleBase(const Vector& first, const Vector& second, const Vector& third)
        : a(first), b(second), c(third) {}

    constexpr std::array<Edge, 3> getEdges() const { return {{{a, b}, {b, c}, {c, a}}}; }

    /// Both compare squared lengths exactly.
    constexpr bool isIsosceles() const {
        const auto [ab, bc, ca] = getSquaredSides();
        return ab == bc || bc == ca || ca == ab;
    }
    constexpr bool isEquilateral() const {
        const auto [ab, bc, ca] = getSquaredSides();
        return ab == bc && bc == ca;
    }

protected:
    /// From any point of a triangle, two of its corners are at least a right angle apart. That rules out the
    /// rest of the line when the triangle is flat, and so has no edge to be outside of.
    constexpr bool isAmongCorners(const Vector& p) const {
        return std::min({(a - p).dot(b - p), (b - p).dot(c - p), (c - p).dot(a - p)}) <= CMathFixed::kZero;
    }

private:
    constexpr std::array<CFixed, 3> getSquaredSides() const {
        return {(b - a).lengthSquared(), (c - b).lengthSquared(), (a - c).lengthSquared()};
    }
};
