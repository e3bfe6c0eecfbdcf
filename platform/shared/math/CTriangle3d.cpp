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

struct ClosestPoint {
    CVector3d point;
    bool isOnFace = false;
};

/// Finds which corner, edge or face the point is over, from how far it lies along a-b and along a-c as seen
/// from each corner.
ClosestPoint findClosestPoint(const CTriangle3d& triangle, const CVector3d& p) {
    const auto& [a, b, c] = triangle;
    const auto measureFrom = [&](const CVector3d& corner) {
        return CVector2d((triangle.b - triangle.a).dot(p - corner),
                         (triangle.c - triangle.a).dot(p - corner));
    };
    const CVector2d fromA = measureFrom(a);
    const CVector2d fromB = measureFrom(b);
    const CVector2d fromC = measureFrom(c);
    const CFixed weightA = crossProduct(fromB, fromC);
    const CFixed weightB = crossProduct(fromC, fromA);
    const CFixed weightC = crossProduct(fromA, fromB);

    if (fromA.x <= kZero && fromA.y <= kZero)
        return {a};
    if (fromB.x >= kZero && fromB.x >= fromB.y)
        return {b};
    if (weightC <= kZero && fromA.x >= kZero && fromB.x <= kZero)
        return {divideEdge(a, b, fromA.x, -fromB.x)};
    if (fromC.y >= kZero && fromC.y >= fromC.x)
        return {c};
    if (weightB <= kZero && fromA.y >= kZero && fromC.y <= kZero)
        return {divideEdge(a, c, fromA.y, -fromC.y)};
    if (weightA <= kZero && fromB.y >= fromB.x && fromC.x >= fromC.y)
        return {divideEdge(b, c, fromB.y - fromB.x, fromC.x - fromC.y)};

    // Over the face no weight is negative, unless rounding has swamped those of a sliver.
    const CFixed total = weightA + weightB + weightC;
    if (total <= kZero || std::min({weightA, weightB, weightC}) < kZero)
        return {approachOutline(triangle, p, p).first};
    // Two divisions, because the reciprocal of the total is zero once the area passes 16.
    return {a + (b - a) * (weightB / total) + (c - a) * (weightC / total), true};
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
    Approach best = approachOutline(triangle, start, end);
    if (!hasPlane(triangle))
        return best;
    if (const std::optional<Approach> crossing = findCrossing(triangle, start, end))
        return *crossing;
    for (const CFixed t : {kZero, kOne}) {
        const CVector3d& tip = t == kZero ? start : end;
        if (const ClosestPoint foot = findClosestPoint(triangle, tip); foot.isOnFace)
            best = nearerOf(best, {foot.point, tip, {}, t});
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

bool outlinePierces(const CTriangle3d& triangle, const CTriangle3d& target) {
    const auto edges = triangle.getEdges();
    return std::any_of(edges.begin(), edges.end(), [&](const Edge& edge) {
        CFixed t;
        return target.intersectSegment(edge.start, edge.end, t);
    });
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

} // namespace

Placement CTriangle3d::containsPoint(const CVector3d& p) const {
    // Whether the two triangles that p makes with the edges at a corner face opposite ways. This is the dot
    // product of their normals, by Lagrange's identity.
    const auto foldsAt = [&p](const CVector3d& before, const CVector3d& corner, const CVector3d& after) {
        const CVector3d toBefore = before - p;
        const CVector3d toCorner = corner - p;
        const CVector3d toAfter = after - p;
        const CFixed agreement =
            toBefore.dot(toCorner) * toCorner.dot(toAfter) - toBefore.dot(toAfter) * toCorner.lengthSquared();
        return agreement < kZero;
    };
    const bool isInside = isAmongCorners(p) && !foldsAt(c, a, b) && !foldsAt(a, b, c) && !foldsAt(b, c, a);
    return isInside ? Placement::Inside : Placement::Outside;
}

void CTriangle3d::getBarycentric(const CVector3d& p, CFixed& u, CFixed& v, CFixed& w) const {
    const DominantAxis axis = CPlane(normalOf(*this), kZero).getDominantAxis();
    projectAlong(axis, *this).getBarycentric(projectAlong(axis, p), u, v, w);
}

void CTriangle3d::getClosestPoint(const CVector3d& p, CVector3d& closest) const {
    const Approach found{findClosestPoint(*this, p).point, p, {}, {}};
    closest = isThin(*this) ? nearerOf(found, approachOutline(*this, p, p)).first : found.first;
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
        return outlinePierces(*this, other) || outlinePierces(other, *this);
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
    if (!hasPlane(*this) || whole == kZero || std::min({along, weightB, weightC}) < kZero ||
        std::max(along, weightB + weightC) > whole)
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
    const CVector3d lastCentre = sphere.centre + (motionEnd - motionStart) * t;
    const Approach approach = approachTriangle(*this, sphere.centre, lastCentre);
    if (approach.getSquaredGap() > sphere.radius * sphere.radius)
        return false;
    t = findFirstContact(t * approach.t,
                         [&](CFixed time) { return sweepSphere(sphere, motionStart, motionEnd, time); });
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
