#pragma once

#include "CFixed.h"
#include "CVector2d.h"
#include "CVector3d.h"
#include "Geometry.h"

// Segments and lines, each given by two points. A parameter is 0 at the first point and 1 at the second.
// The templates serve CVector2d and CVector3d.

/// Returns the parameter of the point of a-b that is closest to `p`.
template <typename Vector>
CFixed closestPointOnSegment(const Vector& a, const Vector& b, const Vector& p, Vector& closest);

/// The offset leads from that closest point to `p`.
template <typename Vector>
void offsetFromSegment(const Vector& a, const Vector& b, const Vector& p, Vector& offset, CFixed& t);

/// `s` is the parameter of `closest1` along p1-q1, and `t` that of `closest2` along p2-q2.
template <typename Vector>
void closestPointsBetweenSegments(const Vector& p1, const Vector& q1, const Vector& p2, const Vector& q2,
                                  Vector& closest1, Vector& closest2, CFixed& s, CFixed& t);

inline constexpr auto& closestPointOnSegment3d = closestPointOnSegment<CVector3d>;
inline constexpr auto& offsetFromSegment3d = offsetFromSegment<CVector3d>;
inline constexpr auto& closestPointsBetweenSegments3d = closestPointsBetweenSegments<CVector3d>;

/// The closest points of two figures, and their parameters where a figure is a segment.
template <typename Vector>
struct ClosestPair {
    Vector first;
    Vector second;
    CFixed s;
    CFixed t;

    static ClosestPair between(const Vector& p1, const Vector& q1, const Vector& p2, const Vector& q2) {
        ClosestPair pair{p1, p2, {}, {}};
        closestPointsBetweenSegments(p1, q1, p2, q2, pair.first, pair.second, pair.s, pair.t);
        return pair;
    }

    CFixed getSquaredGap() const { return (first - second).lengthSquared(); }
};

/// Where the endless lines cross: at `s` along a-b and `t` along c-d. False, with nothing written, for
/// parallel lines, and in space for lines that pass each other by more than rounding explains.
bool intersectLines(const CVector2d& a, const CVector2d& b, const CVector2d& c, const CVector2d& d, CFixed& s,
                    CFixed& t);
bool intersectLines3d(const CVector3d& a, const CVector3d& b, const CVector3d& c, const CVector3d& d,
                      CFixed& s, CFixed& t);

/// Whether a-b and c-d cross or touch. Parallel segments never do.
bool segmentsCross(const CVector2d& a, const CVector2d& b, const CVector2d& c, const CVector2d& d);

/// Right of, on or left of the line from `a` to `b`.
Placement sideOfLine(const CVector2d& a, const CVector2d& b, const CVector2d& p);

/// A box holds its lower edges but not its upper ones.
bool isPointInBox(const CVector2d& p, const CVector2d& min, const CVector2d& max);
bool segmentIntersectsBox(const CVector2d& a, const CVector2d& b, const CVector2d& min, const CVector2d& max);
