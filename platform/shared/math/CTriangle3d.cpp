#include "CTriangle3d.h"

#include "CMathFixed.h"
#include "CTriangle2d.h"
#include "Segments.h"

#include <algorithm>
#include <optional>

using CMathFixed::kOne;
using CMathFixed::kZero;

namespace {

using Edge = CTriangle3d::Edge;

/// A point of a triangle (first) and a point of a segment (second, at the parameter t).
using Approach = ClosestPair<CVector3d>;

/// A point nearer than this to a plane lies in it.
constexpr CFixed kCoplanarBand = CFixed::fromRaw(2);

/// No point of a triangle that has no plane is farther from its outline than the root of this.
constexpr CFixed kFlatSquaredDepth = CFixed::fromRaw(6);

bool liesIn(const CPlane& plane, const CVector3d& point) {
    return plane.signedDistance(point).abs() < kCoplanarBand;
}

CVector3d normalOf(const CTriangle3d& triangle) {
    return crossProduct(triangle.b - triangle.a, triangle.c - triangle.a);
}

bool hasPlane(const CTriangle3d& triangle) {
    return normalOf(triangle).lengthSquared() != kZero;
}

/// Less than about half a unit high, so that rounding has a large share in its barycentric weights.
bool isThin(const CTriangle3d& triangle) {
    const CFixed squaredSides =
        (triangle.b - triangle.a).lengthSquared() + (triangle.c - triangle.a).lengthSquared();
    return normalOf(triangle).lengthSquared() <= squaredSides * CMathFixed::kHalf * CMathFixed::kHalf;
}

CPlane planeOf(const CTriangle3d& triangle) {
    return CPlane::through(triangle.a, triangle.b, triangle.c);
}

CTriangle2d projectAlong(DominantAxis axis, const CTriangle3d& triangle) {
    return {projectAlong(axis, triangle.a), projectAlong(axis, triangle.b), projectAlong(axis, triangle.c)};
}

Approach nearerOf(const Approach& preferred, const Approach& other) {
    return other.getSquaredGap() < preferred.getSquaredGap() ? other : preferred;
}

Approach approachOutline(const CTriangle3d& triangle, const CVector3d& start, const CVector3d& end) {
    const auto approach = [&](const Edge& edge) {
        return Approach::between(edge.start, edge.end, start, end);
    };
    const auto [ab, bc, ca] = triangle.getEdges();
    return nearerOf(nearerOf(approach(ca), approach(bc)), approach(ab));
}

/// The point of an edge for the foot that lies `afterStart` from one end and `beforeEnd` from the other.
CVector3d divideEdge(CVector3d start, const CVector3d& end, CFixed afterStart, CFixed beforeEnd) {
    const CFixed whole = afterStart + beforeEnd;
    return whole == kZero ? start : start.lerp(end, afterStart / whole);
}

/// Where a point lies over a triangle.
struct Bearings {
    // How far it is along a-b (x) and along a-c (y), as seen from each corner.
    CVector2d fromA;
    CVector2d fromB;
    CVector2d fromC;

    // The weights of the corners in its foot, as parts of their total.
    CFixed weightA = crossProduct(fromB, fromC);
    CFixed weightB = crossProduct(fromC, fromA);
    CFixed weightC = crossProduct(fromA, fromB);
    CFixed total = weightA + weightB + weightC;

    /// `slack` is the part of the total by which a weight may be negative.
    bool isOverFace(CFixed slack) const {
        return total > kZero && std::min({weightA, weightB, weightC}) >= -(total * slack);
    }
};

Bearings bearingsOf(const CTriangle3d& triangle, const CVector3d& p) {
    const auto measureFrom = [&](const CVector3d& corner) {
        return CVector2d((triangle.b - triangle.a).dot(p - corner),
                         (triangle.c - triangle.a).dot(p - corner));
    };
    return {measureFrom(triangle.a), measureFrom(triangle.b), measureFrom(triangle.c)};
}

CVector3d pointOfFace(const CTriangle3d& triangle, CFixed shareB, CFixed shareC) {
    return triangle.a + (triangle.b - triangle.a) * shareB + (triangle.c - triangle.a) * shareC;
}

/// Finds which corner, edge or face the point is over.
CVector3d findClosestPoint(const CTriangle3d& triangle, const CVector3d& p) {
    const auto& [a, b, c] = triangle;
    const Bearings bearings = bearingsOf(triangle, p);
    const auto& [fromA, fromB, fromC, weightA, weightB, weightC, total] = bearings;

    if (fromA.x <= kZero && fromA.y <= kZero)
        return a;
    if (fromB.x >= kZero && fromB.x >= fromB.y)
        return b;
    if (weightC <= kZero && fromA.x >= kZero && fromB.x <= kZero)
        return divideEdge(a, b, fromA.x, -fromB.x);
    if (fromC.y >= kZero && fromC.y >= fromC.x)
        return c;
    if (weightB <= kZero && fromA.y >= kZero && fromC.y <= kZero)
        return divideEdge(a, c, fromA.y, -fromC.y);
    if (weightA <= kZero && fromB.y >= fromB.x && fromC.x >= fromC.y)
        return divideEdge(b, c, fromB.y - fromB.x, fromC.x - fromC.y);
    // Only the face is left, unless rounding has swamped the weights of a sliver.
    if (!bearings.isOverFace(kRootStep))
        return approachOutline(triangle, p, p).first;
    return pointOfFace(triangle, shareOf(weightB, total), shareOf(weightC, total));
}

std::optional<CVector3d> findFootOnFace(const CTriangle3d& triangle, const CVector3d& p) {
    const Bearings bearings = bearingsOf(triangle, p);
    if (!hasPlane(triangle) || !bearings.isOverFace(kZero))
        return std::nullopt;
    return pointOfFace(triangle, bearings.weightB / bearings.total, bearings.weightC / bearings.total);
}

std::optional<Approach> findCrossing(const CTriangle3d& triangle, const CVector3d& start,
                                     const CVector3d& end) {
    const CPlane plane = planeOf(triangle);
    CVector3d hit = start;
    CFixed t;
    if (haveOppositeSigns(plane.signedDistance(start), plane.signedDistance(end)) &&
        plane.intersectSegment(start, end, hit, t) && triangle.containsPoint(hit) == Placement::Inside)
        return Approach{hit, hit, {}, t};
    return std::nullopt;
}

Approach approachTriangle(const CTriangle3d& triangle, const CVector3d& start, const CVector3d& end) {
    if (const std::optional<Approach> crossing = findCrossing(triangle, start, end))
        return *crossing;
    Approach best = approachOutline(triangle, start, end);
    for (const CFixed t : {kZero, kOne}) {
        const CVector3d& tip = t == kZero ? start : end;
        if (const std::optional<CVector3d> foot = findFootOnFace(triangle, tip))
            best = nearerOf(best, {*foot, tip, {}, t});
    }
    return best;
}

/// The parameters between which a line in a triangle's plane runs through the triangle.
struct Stretch {
    CFixed from = CFixed::fromRaw(INT32_MAX);
    CFixed to = CFixed::fromRaw(INT32_MIN);

    bool overlaps(const Stretch& other) const { return std::max(from, other.from) <= std::min(to, other.to); }
};

Stretch findStretch(const CTriangle3d& triangle, DominantAxis axis, const CVector3d& origin,
                    const CVector3d& direction) {
    const CVector2d start = projectAlong(axis, origin);
    const CVector2d end = projectAlong(axis, origin + direction);
    Stretch stretch;
    for (const CTriangle2d::Edge& edge : projectAlong(axis, triangle).getEdges()) {
        CFixed alongEdge;
        CFixed alongLine;
        if (intersectLines(edge.start, edge.end, start, end, alongEdge, alongLine) &&
            isWithinSegment(alongEdge))
            stretch = {std::min(stretch.from, alongLine), std::max(stretch.to, alongLine)};
    }
    return stretch;
}

/// The earliest time at which two convex figures touch, given a time at which they do. Their distance only
/// falls until then, so halving finds it.
CFixed findFirstContact(CFixed touching, auto touchAt) {
    if (touchAt(kZero))
        return kZero;
    CFixed apart = kZero;
    while ((touching - apart).getRaw() > 1) {
        const CFixed middle = apart + (touching - apart) * CMathFixed::kHalf;
        (touchAt(middle) ? touching : apart) = middle;
    }
    return touching;
}

/// Where a triangle comes within `radius` of a segment, if it does.
std::optional<CVector3d> findContact(const CTriangle3d& triangle, const Edge& segment, CFixed radius) {
    if (CFixed t; triangle.intersectSegment(segment.start, segment.end, t))
        return segment.start + (segment.end - segment.start) * t;
    const Approach approach = approachTriangle(triangle, segment.start, segment.end);
    if (approach.getSquaredGap() <= radius * radius)
        return approach.first;
    return std::nullopt;
}

bool outlineTouches(const CTriangle3d& triangle, const CTriangle3d& target) {
    return std::ranges::any_of(
        triangle.getEdges(), [&](const Edge& edge) { return findContact(target, edge, kZero).has_value(); });
}

} // namespace

Placement CTriangle3d::containsPoint(const CVector3d& p) const {
    constexpr CFixed kAgreementRounding = CFixed::fromRaw(2);
    // Negative when the two triangles that p makes with the edges at a corner face opposite ways: this is
    // the dot product of their normals, by Lagrange's identity.
    const auto agreementAt = [&p](const CVector3d& before, const CVector3d& corner, const CVector3d& after) {
        const CVector3d toBefore = before - p;
        const CVector3d toCorner = corner - p;
        const CVector3d toAfter = after - p;
        return toBefore.dot(toCorner) * toCorner.dot(toAfter) -
               toBefore.dot(toAfter) * toCorner.lengthSquared();
    };
    const CFixed atB = agreementAt(a, b, c);
    const CFixed atC = agreementAt(b, c, a);
    // Those two settle it, except on the line through b and c, where both vanish. The third has to outweigh
    // them, or its rounding would turn points of the outline away.
    const bool isBeyondBc = agreementAt(c, a, b) + atB + atC < -kAgreementRounding;
    const bool isInside = std::min(atB, atC) >= kZero && !isBeyondBc && isAmongCorners(p);
    return isInside ? Placement::Inside : Placement::Outside;
}

void CTriangle3d::getBarycentric(const CVector3d& p, CFixed& u, CFixed& v, CFixed& w) const {
    const DominantAxis axis = CPlane(normalOf(*this), kZero).getDominantAxis();
    projectAlong(axis, *this).getBarycentric(projectAlong(axis, p), u, v, w);
}

void CTriangle3d::getClosestPoint(const CVector3d& p, CVector3d& closest) const {
    const CVector3d found = findClosestPoint(*this, p);
    const CVector3d rival = isThin(*this) ? approachOutline(*this, p, p).first : found;
    closest = (p - rival).length() + kRootStep < (p - found).length() ? rival : found;
}

void CTriangle3d::getClosestPointsToSegment(const CVector3d& start, const CVector3d& end,
                                            CVector3d& onTriangle, CVector3d& onSegment, CFixed& t) const {
    const Approach approach = approachTriangle(*this, start, end);
    onTriangle = approach.first;
    onSegment = approach.second;
    t = approach.t;
}

bool CTriangle3d::classifyPlane(const CPlane& plane) const {
    if (!hasPlane(*this)) {
        const auto [least, most] =
            std::minmax({plane.signedDistance(a), plane.signedDistance(b), plane.signedDistance(c)});
        return least < kCoplanarBand && most > -kCoplanarBand;
    }
    const CPlane own = planeOf(*this);
    CVector3d direction = CVector3d::zero();
    CVector3d origin = CVector3d::zero();
    if (!own.intersectPlane(plane, direction, origin))
        return liesIn(plane, a);
    const Stretch stretch = findStretch(*this, own.getDominantAxis(), origin, direction);
    return stretch.from <= stretch.to;
}

bool CTriangle3d::intersectsTriangle(const CTriangle3d& other) const {
    if (!hasPlane(*this) || !hasPlane(other))
        return outlineTouches(*this, other) || outlineTouches(other, *this);
    const CPlane plane = planeOf(*this);
    const CPlane otherPlane = planeOf(other);
    const DominantAxis axis = plane.getDominantAxis();
    CVector3d direction = CVector3d::zero();
    CVector3d origin = CVector3d::zero();
    if (!plane.intersectPlane(otherPlane, direction, origin))
        return liesIn(plane, other.a) &&
               projectAlong(axis, *this).overlapsTriangle(projectAlong(axis, other));
    return findStretch(*this, axis, origin, direction)
        .overlaps(findStretch(other, otherPlane.getDominantAxis(), origin, direction));
}

bool CTriangle3d::intersectSegment(const CVector3d& start, const CVector3d& end, CFixed& t) const {
    // Cramer's rule, with the division put off until the crossing is known to count.
    const CVector3d normal = normalOf(*this);
    const CVector3d backwards = start - end;
    const CFixed determinant = backwards.dot(normal);
    const int32_t sign = determinant < kZero ? -1 : 1;
    const CVector3d swept = crossProduct(backwards, start - a);
    const CFixed whole = determinant * sign;
    const CFixed along = (start - a).dot(normal) * sign;
    const CFixed weightB = (c - a).dot(swept) * sign;
    const CFixed weightC = -(b - a).dot(swept) * sign;
    if (whole == kZero || std::min({along, weightB, weightC}) < kZero ||
        std::max(along, weightB + weightC) > whole)
        return false;
    // The normal of a flat triangle is mostly rounding, and may put the crossing anywhere.
    const CVector3d hit = start + (end - start) * (along / whole);
    if (!hasPlane(*this) && approachOutline(*this, hit, hit).getSquaredGap() > kFlatSquaredDepth)
        return false;
    t = along / whole;
    return true;
}

bool CTriangle3d::overlapsSphere(const CSphere& sphere) const {
    CVector3d closest = a;
    getClosestPoint(sphere.centre, closest);
    return sphere.containsPoint(closest);
}

bool CTriangle3d::sweepSphere(const CSphere& sphere, const CVector3d& motionStart, const CVector3d& motionEnd,
                              CFixed& t) const {
    t = std::max(t, kZero);
    return overlapsSphere({sphere.centre + (motionEnd - motionStart) * t, sphere.radius});
}

bool CTriangle3d::sweepSphereBetween(const CSphere& sphere, const CVector3d& motionStart,
                                     const CVector3d& motionEnd, CFixed& t) const {
    t = std::max(t, kZero);
    const auto centreAt = [&](CFixed time) { return sphere.centre + (motionEnd - motionStart) * time; };
    const CFixed squaredRadius = sphere.radius * sphere.radius;
    const Approach approach = approachTriangle(*this, sphere.centre, centreAt(t));
    if (approach.getSquaredGap() > squaredRadius)
        return false;
    t = findFirstContact(t * approach.t, [&](CFixed time) {
        return approachTriangle(*this, centreAt(time), centreAt(time)).getSquaredGap() <= squaredRadius;
    });
    return true;
}

bool CTriangle3d::sweepSegment(const Edge& moving, const Edge& obstacle, CFixed radius,
                               const CVector3d& motionStart, const CVector3d& motionEnd, CFixed& t) {
    t = std::max(t, kZero);
    const CVector3d motion = motionEnd - motionStart;
    const auto movedBy = [&](CFixed time) {
        return Edge{moving.start + motion * time, moving.end + motion * time};
    };
    const Edge last = movedBy(t);
    std::optional<CVector3d> contact = findContact({moving.start, moving.end, last.end}, obstacle, radius);
    if (!contact)
        contact = findContact({moving.start, last.end, last.start}, obstacle, radius);
    if (!contact)
        return false;

    // The contact has come all the way from one point of the segment.
    const CVector3d source =
        Approach::between(moving.start, moving.end, *contact, *contact - motion * t).first;
    const CFixed squaredMotion = motion.lengthSquared();
    const CFixed touching = squaredMotion == kZero ? t : (*contact - source).dot(motion) / squaredMotion;
    t = findFirstContact(std::clamp(touching, kZero, t), [&](CFixed time) {
        const Edge now = movedBy(time);
        const Approach approach = Approach::between(now.start, now.end, obstacle.start, obstacle.end);
        return approach.getSquaredGap() <= radius * radius;
    });
    return true;
}
