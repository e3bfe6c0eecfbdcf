/*
 * Checks plane, frustum, sphere, segment, circle, triangle and mesh queries against results worked
 * out by hand in fixed point. Many tests run a table of cases through one query and compare
 * exactly; where rounding builds up over several steps they allow a tolerance. The queries hand
 * back times, points and indices through reference arguments, so several tests keep one variable
 * across calls to pin down whether a miss overwrites it or leaves it alone. The shapes defined
 * first are constants shared by the tests, and the mesh tests get their data from a fixture.
 */
#include "CCircle.h"
#include "CFrustum.h"
#include "CMath.h"
#include "CTriangle2d.h"
#include "CTriangle3d.h"
#include "CTriangleMesh.h"
#include "GeometryLiterals.h"
#include "Segments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using CCircle::Response;
using enum Placement;

const CVector3d kOrigin = at(0, 0, 0);
// A plane holds the points whose dot product with its normal equals d, so this one is y = 0 with
// its front side above.
const CPlane kFloor(at(0, 1, 0), fx(0));
// Runs along +x, so a point with positive y is on its Left and one with negative y on its Right.
const CLineSegment2d kWall(fx(0), fx(0), fx(4), fx(0));
// Clockwise with y pointing up. The free side of a polygon edge is on its right, so this order
// encloses free space, and the same points reversed make a solid block.
const std::array kRoom{at(0, 0), at(0, 4), at(4, 4), at(4, 0)};
const CTriangle2d kFlatTriangle(at(0, 0), at(4, 0), at(0, 4));
const CTriangle3d kTriangle(at(0, 0, 0), at(4, 0, 0), at(0, 4, 0));

CSphere ball(double x, double y, double z, double radius = 1) {
    return {at(x, y, z), fx(radius)};
}

/// The time of a hit, or nothing for a miss.
using Hit = std::optional<CFixed>;
constexpr std::nullopt_t kMiss = std::nullopt;

// The time is taken by reference because callers pass the query's result and its output variable
// in the same call. Arguments are evaluated in no fixed order, so a copy could be made before the
// query has written the variable. For a miss the time is not looked at, and the default tolerance
// of 0 asks for an exact match.
void expectHit(bool isHit, const CFixed& time, Hit expected, double tolerance = 0) {
    ASSERT_EQ(isHit, expected.has_value());
    if (expected) {
        EXPECT_NEAR(real(time), real(*expected), tolerance);
    }
}

TEST(Plane, NormalizesAndNamesItsDominantAxis) {
    // Normalizing has to divide d along with the normal: (0, 2, 0) with d = 2 is the plane y = 1,
    // and must still be so afterwards.
    const CPlane plane = CPlane(at(0, 2, 0), fx(2)).normalize();
    EXPECT_EQ(plane.normal, at(0, 1, 0));
    EXPECT_EQ(CPlane(&plane).d, fx(1));
    // Three points on one line span no plane. The normal stays zero through normalize instead of
    // being divided by a zero length, and the point tested then counts as On.
    const CPlane none = CPlane(kFloor).setFromPoints(at(1, 1, 1), at(2, 2, 2), at(3, 3, 3)).normalize();
    EXPECT_EQ(none.normal, kOrigin);
    EXPECT_EQ(CPlane::classifyDistance(none.signedDistance(at(5, 0, 0))), On);

    // The axis with the largest absolute component wins. On a tie Z goes before X and Y, as for
    // (1, -1, 1), and X before Y, as for (-1, 1, 0).
    const std::pair<CVector3d, DominantAxis> cases[] = {
        {at(0, 0, 1), DominantAxis::Z},  {at(1, -1, 1), DominantAxis::Z}, {at(1, 0, 0), DominantAxis::X},
        {at(-1, 1, 0), DominantAxis::X}, {at(0, 1, 0), DominantAxis::Y},  {at(0, -1, 0), DominantAxis::Y},
    };
    for (const auto& [normal, axis] : cases)
        EXPECT_EQ(CPlane(normal, {}).getDominantAxis(), axis) << normal;
}

TEST(Plane, MeetsWhatIsNotParallelToIt) {
    CVector3d point = at(9, 9, 9);
    CFixed t;
    EXPECT_TRUE(kFloor.intersectSegment(at(0, 5, 0), at(0, -5, 0), point, t));
    // A segment parallel to the plane leaves t untouched, so the 0.5 of the hit before it is still
    // there.
    EXPECT_FALSE(kFloor.intersectSegment(at(0, 5, 0), at(3, 5, 0), point, t));
    EXPECT_EQ(t, fx(0.5));
    // Here the line does reach the plane, but past the end of the segment: from y = 4 down to y =
    // 2 it needs t = 2. That is a miss which still writes t, while point keeps the value of the
    // earlier hit.
    EXPECT_FALSE(kFloor.intersectSegment(at(1, 4, 0), at(1, 2, 0), point, t));
    EXPECT_EQ(t, fx(2));
    EXPECT_EQ(point, kOrigin);

    // This is y = 3 seen from below. It is parallel to the floor, so the two share no line, and
    // adding a third plane gives no common point either.
    const CPlane ceiling(at(0, -1, 0), fx(-3));
    CVector3d direction = kOrigin;
    EXPECT_FALSE(kFloor.intersectPlane(ceiling, direction, point));
    EXPECT_FALSE(kFloor.intersectThreePlanes({at(1, 0, 0), fx(1)}, ceiling, point));
}

// The eye comes first, then the four corners one unit in front of it, in order around the view.
// The frustum takes its planes from this layout.
std::array<CVector3d, 5> viewAlongZ(const CVector3d& eye) {
    return {eye, eye + at(-1, -1, 1), eye + at(1, -1, 1), eye + at(1, 1, 1), eye + at(-1, 1, 1)};
}

TEST(Frustum, ItsPlanesFaceInwardsAndCopiesAreIndependent) {
    CFrustum original(viewAlongZ(kOrigin), fx(10));
    const CFrustum copy(original);
    // Overwriting the source shows that the copy holds its own planes and does not refer to those
    // of the original.
    original = CFrustum();
    ASSERT_TRUE(copy.isValid());
    // The side planes lean at 45 degrees, where an exact unit normal would have components of
    // about 724 raw. The 728 records the rounding of the fixed-point normalization, so a change in
    // square root or division shows up here.
    EXPECT_EQ(copy.getPlane(0).normal, CVector3d(raw(728), raw(0), raw(728)));
    EXPECT_EQ(copy.getPlane(0).d, fx(0));
    EXPECT_EQ(copy.getPlane(CFrustum::kNearPlane).normal, at(0, 0, 1));
    EXPECT_EQ(copy.getPlane(CFrustum::kNearPlane).d, fx(1));
    EXPECT_EQ(copy.getPlane(CFrustum::kFarPlane).normal, at(0, 0, -1));
    // Depth 10 is 10240 raw, so the far plane lies 14 raw units nearer than the exact place.
    EXPECT_EQ(copy.getPlane(CFrustum::kFarPlane).d, raw(-10226));
    // A default frustum does not cull: this sphere, far beyond the depth of 10 used above, comes
    // out as Straddling.
    EXPECT_EQ(original.classifySphere(ball(0, 0, 50)), Straddling);
}

TEST(Frustum, ClassifiesSpheresWhereverTheEyeIs) {
    const std::pair<CSphere, Placement> cases[] = {
        {ball(0, 0, 5), Inside},     {ball(0, 0, 20), Outside}, {ball(0, 0, 10), Straddling},
        {ball(5, 0, 5), Straddling}, {ball(0, -9, 5), Outside}, {ball(0, 0, 0.5, 0.1), Outside},
    };
    // The second eye position repeats the cases with every sphere moved along, which fails if the
    // plane distances leave the eye out of account.
    for (const CVector3d& eye : {kOrigin, at(30, -20, 100)}) {
        const CFrustum frustum(viewAlongZ(eye), fx(10));
        for (const auto& [sphere, expected] : cases)
            EXPECT_EQ(frustum.classifySphere({eye + sphere.centre, sphere.radius}), expected)
                << sphere.centre;
    }
    // The corners lie at depth 2 here, and a far value of 10 is expected to put the far plane near
    // z = 20. The value thus scales the depth of the corners and is not a distance from the eye.
    const CFrustum offCentre(kOrigin, at(1, 1, 2), at(3, 1, 2), at(3, 3, 2), at(1, 3, 2), fx(10));
    EXPECT_NEAR(real(offCentre.getPlane(CFrustum::kFarPlane).d), -20, 0.4);
}

TEST(Sphere, TouchingCountsAsOverlapping) {
    // The return value is true only for On, while the placement is written in each case. With
    // radius 1, a centre at y = 1 or y = -1 just touches the floor and counts as On.
    for (const auto& [y, expected] : {std::pair(5, InFront), {1, On}, {-1, On}, {-5, Behind}}) {
        Placement placement{};
        EXPECT_EQ(ball(0, y, 0).classifyPlane(kFloor, placement), expected == On);
        EXPECT_EQ(placement, expected);
    }
    // The centres are 5 apart (3, 4, 5), which equals the radii 2 + 3; shortening one radius by
    // 0.01 separates the spheres.
    EXPECT_TRUE(ball(0, 0, 0, 2).overlapsSphere(ball(3, 4, 0, 3)));
    EXPECT_FALSE(ball(0, 0, 0, 2).overlapsSphere(ball(3, 4, 0, 2.99)));
    EXPECT_TRUE(ball(2, 1, 0).overlapsSegment(kOrigin, at(4, 0, 0)));
    // Beyond the end of the segment the distance is taken to the end point, here the square root
    // of 2, and not to the line, which is only 1 away.
    EXPECT_FALSE(ball(5, 1, 0).overlapsSegment(kOrigin, at(4, 0, 0)));
}

TEST(Sphere, SweepsFindTheTimeAndThePointOfContact) {
    CFixed t;
    CVector3d contact = kOrigin;
    // The time counts whole motions and may exceed 1: the gap is 5 - 1 = 4, closed at 2 per unit,
    // so t = 2.
    expectHit(ball(0, 5, 0).sweepAgainstPlane(kFloor, at(0, -2, 0), t, contact), t, fx(2));
    EXPECT_EQ(contact, kOrigin);
    expectHit(ball(0, -5, 0).sweepAgainstPlane(kFloor, at(1, 2, 0), t, contact), t, fx(2));
    EXPECT_EQ(contact, at(2, 0, 0));
    // A sphere that already overlaps the plane hits at time 0 even when it moves away, and the
    // contact reported is then its own centre.
    expectHit(ball(0, 0.5, 0).sweepAgainstPlane(kFloor, at(0, 2, 0), t, contact), t, fx(0));
    EXPECT_EQ(contact, at(0, 0.5, 0));
    EXPECT_FALSE(ball(0, 5, 0).sweepAgainstPlane(kFloor, at(0, 2, 0), t, contact));
    EXPECT_FALSE(ball(0, 5, 0).sweepAgainstPlane(kFloor, at(2, 0, 0), t, contact));

    const CSphere first = ball(0, 0, 0);
    // The two motions are those of this sphere and of the other. The gap of 10 - 2 closes at 1 + 1
    // per unit, so t = 4, with the first centre at x = 4 and the contact one radius further on.
    expectHit(first.sweepAgainstSphere(ball(10, 0, 0), at(1, 0, 0), at(-1, 0, 0), t, contact), t, fx(4));
    EXPECT_EQ(contact, at(5, 0, 0));
    expectHit(first.sweepAgainstSphere(ball(10, 0, 0, 3), kOrigin, at(-1, 0, 0), t, contact), t, fx(6));
    EXPECT_EQ(contact, at(1, 0, 0));
    expectHit(first.sweepAgainstSphere(ball(1, 0, 0), kOrigin, kOrigin, t, contact), t, fx(0));
    // None of these reaches the other sphere: standing still, moving away, and passing on a
    // diagonal that comes no nearer than about 7.07, against radii that add up to 2.
    for (const CVector3d& missing : {kOrigin, at(-1, 0, 0), at(1, 1, 0)})
        EXPECT_FALSE(first.sweepAgainstSphere(ball(10, 0, 0), missing, kOrigin, t, contact)) << missing;
}

TEST(Segment, PlacesPointsAgainstItself) {
    EXPECT_EQ(kWall.classifyPoint(at(1, 1)), Left);
    EXPECT_EQ(kWall.classifyPoint(at(1, -1)), Right);
    EXPECT_EQ(kWall.classifyPoint(at(2, 0)), On);

    CVector2d offset = at(0, 0);
    CFixed t;
    // The offset runs from the closest point to the given point: (1, 3) minus (1, 0) is (0, 3),
    // and (1, 0) lies a quarter of the way along.
    kWall.getClosestPoint(at(1, 3), offset, t);
    EXPECT_EQ(std::pair(offset, t), std::pair(at(0, 3), fx(0.25)));
    CVector3d offset3d = kOrigin;
    // The foot of this point would lie beyond the end at z = 4, so t is held at 1 and the offset
    // starts from that end.
    offsetFromSegment3d(kOrigin, at(0, 0, 4), at(1, 0, 6), offset3d, t);
    EXPECT_EQ(std::pair(offset3d, t), std::pair(at(1, 0, 2), fx(1)));

    EXPECT_EQ(CMath::absInt(-7), 7);
    // The smallest 32-bit integer has no positive counterpart, so it comes back unchanged and a
    // caller can still receive a negative number.
    EXPECT_EQ(CMath::absInt(INT32_MIN), INT32_MIN);
}

TEST(Segment, ClosestPointsCoverEndsPointsAndParallels) {
    // The third, fourth and sixth cases have one or both segments shrunk to a point, whose own
    // parameter is then 0. The fifth has parallel segments overlapping between x = 2 and x = 4,
    // where many pairs are equally close; the expected pair is the one at the start of the second
    // segment.
    const struct {
        CVector2d p1, q1, p2, q2;
        double s, t;
    } cases[] = {
        {at(0, 0), at(4, 0), at(1, 2), at(1, 1), 0.25, 1}, {at(0, 0), at(4, 0), at(6, -1), at(6, 1), 1, 0.5},
        {at(0, 0), at(0, 0), at(1, 1), at(3, 1), 0, 0},    {at(0, 0), at(4, 0), at(3, 1), at(3, 1), 0.75, 0},
        {at(0, 0), at(4, 0), at(2, 1), at(6, 1), 0.5, 0},  {at(0, 0), at(0, 0), at(1, 1), at(1, 1), 0, 0},
    };
    for (const auto& c : cases) {
        CVector3d first = kOrigin;
        CVector3d second = kOrigin;
        CFixed s;
        CFixed t;
        // Puts the flat cases into the plane x = 7, with x and y moved to y and z, so a mistake in
        // one axis cannot hide behind a zero coordinate.
        const auto lift = [](const CVector2d& p) { return CVector3d(fx(7), p.x, p.y); };
        closestPointsBetweenSegments3d(lift(c.p1), lift(c.q1), lift(c.p2), lift(c.q2), first, second, s, t);
        EXPECT_EQ(std::pair(s, t), std::pair(fx(c.s), fx(c.t)));
        EXPECT_EQ(first, lift(c.p1).lerp(lift(c.q1), s));
        EXPECT_EQ(second, lift(c.p2).lerp(lift(c.q2), t));
    }
}

TEST(Segment, LinesCrossUnlessParallelOrSkew) {
    CFixed s;
    CFixed t;
    EXPECT_TRUE(intersectLines(kWall, {at(2, -1), at(2, 1)}, s, t));
    EXPECT_EQ(std::pair(s, t), std::pair(fx(0.5), fx(0.5)));
    EXPECT_TRUE(intersectLines(kWall, {at(2, -1), at(2, 3)}, s, t));
    // Parallel lines leave both parameters as they were, which the next line checks against the
    // result of the crossing before.
    EXPECT_FALSE(intersectLines(kWall, {at(0, 1), at(2, 1)}, s, t));
    EXPECT_EQ(std::pair(s, t), std::pair(fx(0.5), fx(0.25)));

    const auto crossesXAxis = [&](const CVector3d& c, const CVector3d& d) {
        return intersectLines3d(kOrigin, at(4, 0, 0), c, d, s, t);
    };
    // Halfway up, where it passes the x axis, this line is 0.05 away from it in z. That already
    // makes the lines skew, and the next case checks the other sign.
    EXPECT_FALSE(crossesXAxis(at(2, -1, 0), at(2, 1, 0.1)));
    EXPECT_FALSE(crossesXAxis(at(2, -1, 0), at(2, 1, -0.1)));
    // Lines that coincide have no single crossing point, so they count as parallel and not as a
    // hit.
    EXPECT_FALSE(crossesXAxis(at(5, 0, 0), at(6, 0, 0)));
    EXPECT_TRUE(crossesXAxis(at(1, 0, 0), at(2, 1, 3)));
    EXPECT_EQ(std::pair(s, t), std::pair(fx(0.25), fx(0)));
}

TEST(Segment, BoxesAreHalfOpen) {
    const CVector2d min = at(0, 0);
    const CVector2d max = at(4, 2);
    // The lower bounds belong to the box and the upper ones do not: (0, 0) is inside, while x = 4
    // or y = 2 is outside.
    for (const CVector2d& inside : {at(0, 0), at(3, 1)})
        EXPECT_TRUE(isPointInBox(inside, min, max)) << inside;
    for (const CVector2d& outside : {at(4, 1), at(1, 2), at(1, 3)})
        EXPECT_FALSE(isPointInBox(outside, min, max)) << outside;
    // Several of the crossing segments have both ends outside, so testing the ends is not enough.
    // The one from (-1, 1) to (2, 3) cuts a corner: it reaches x = 0 at about y = 1.67, just under
    // the top at 2.
    const std::pair<CLineSegment2d, bool> cases[] = {
        {{at(3, 1), at(3.5, 1.5)}, true}, {{at(-1, 1), at(5, 1)}, true},  {{at(2, -1), at(5, 1)}, true},
        {{at(-1, 1), at(2, 3)}, true},    {{at(-1, 3), at(5, 3)}, false}, {{at(4, -1), at(6, 1)}, false},
        {{at(1, -1), at(1, 3)}, true},
    };
    for (const auto& [segment, expected] : cases)
        EXPECT_EQ(segmentIntersectsBox(segment.start, segment.end, min, max), expected) << segment.start;
}

TEST(Segment, PolygonEdgesWrapAndVertexDirectionsIgnorePosition) {
    const CVector2d* start = nullptr;
    const CVector2d* end = nullptr;
    const CVector2d* next = nullptr;
    CLineSegment2d::getPolygonEdge(kRoom, 3, start, end, &next);
    EXPECT_EQ(std::tuple(start, end, next), std::tuple(&kRoom[3], &kRoom[0], &kRoom[1]));
    // With a single vertex, two steps on from index 0 must still land on index 0, so the index has
    // to be wrapped by the count and not just reset once.
    CLineSegment2d::getPolygonEdge(std::span(kRoom).first(1), 0, start, end, &next);
    EXPECT_EQ(next, &kRoom[0]);

    CVector2d direction = at(0, 0);
    // The corner lies far from the origin, so the result is right only if it comes from the
    // differences to the neighbours: (-1, 2) and (1, 2) add up to (0, 4), which points along (0,
    // 1).
    CLineSegment2d::getVertexDirection(at(9, 22), at(10, 20), at(11, 22), direction, Inside);
    EXPECT_EQ(direction, at(0, 1));
    CLineSegment2d::getVertexDirection(at(9, 22), at(10, 20), at(11, 22), direction, Outside);
    EXPECT_EQ(direction, at(0, -1));
}

TEST(Circle, OverlapsASegmentOrLiesToOneSide) {
    // Touching at y = 1 counts as On. The closest point is written for misses too, and so is the
    // side on which the circle lies.
    for (const auto& [y, expected] : {std::pair(0.5, On), {1, On}, {2, Left}, {-2, Right}}) {
        CVector2d closest = at(0, 0);
        Placement placement{};
        EXPECT_EQ(CCircle::overlapsSegment(at(2, y), fx(1), kWall, closest, &placement), expected == On);
        EXPECT_EQ(placement, expected);
        EXPECT_EQ(closest, at(2, 0));
    }
}

TEST(Circle, HitsOnlyWhatItTouchesAndNeverTooLate) {
    // The times are not all the exact moment of first touch. Going straight through, the rim meets
    // the wall at y = 1, a third of the way, whereas raw 455 puts the centre at about y = 0.33.
    // From afar, 0.875 of 16 units puts it at y = 0. In both cases the centre has not gone past
    // the wall, and these values pin that result.
    const struct {
        const char* name;
        CVector2d from, to;
        Hit expected;
    } cases[] = {
        {"overlapping already", at(2, 0.5), at(2, 5), fx(0)},
        {"stopping short", at(2, 3), at(2, 2), kMiss},
        {"straight through", at(2, 3), at(2, -3), raw(455)},
        {"through from afar", at(2, 14), at(2, -2), fx(0.875)},
        {"well past the end", at(10, 10), at(10, -10), kMiss},
        {"grazing the end", at(4.875, 0.75), at(4.875, -0.75), raw(126)},
        {"past the end from afar", at(4.5, 14), at(4.5, -2), fx(0.875)},
        {"along it from beyond the end", at(12, 0.5), at(2, 0.5), raw(1004)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFixed t;
        expectHit(CCircle::findSegmentHitTime(c.from, fx(1), c.to, kWall, t), t, c.expected);
    }
}

TEST(Circle, StopsAtAWallOrSlidesAlongIt) {
    // The target is both input and output: the call replaces it with the place where the circle
    // ends up, and the lambda returns its changed copy.
    const auto move = [](CVector2d target, Response response, const CVector2d* direction = nullptr) {
        CFixed t;
        CCircle::moveAgainstSegment(at(1, 3), fx(1), kWall, target, t, response, direction);
        return target;
    };
    const CVector2d upwards = at(0, 0.5);
    EXPECT_EQ(move(at(3, 2), Response::Stop), at(3, 2));
    EXPECT_TRUE(isNear(move(at(3, -3), Response::Stop), at(1.889, 0.334), 0.002));
    EXPECT_TRUE(isNear(move(at(3, -3), Response::Slide), at(3, 0.334), 0.002));
    // The given direction is used at its own length. From the stop at (1.889, 0.334) the remaining
    // move is (1.111, -3.333); its dot product with (0, 0.5) is -1.667, and times the direction
    // that gives -0.833 in y, so the end is at -0.5.
    EXPECT_TRUE(isNear(move(at(3, -3), Response::Slide, &upwards), at(1.889, -0.5), 0.002));

    CVector2d target = at(2, 2.5);
    EXPECT_FALSE(CCircle::moveAgainstPolygon(at(2, 2), fx(1), kRoom, target, Response::Slide));
    target = at(-2, 6);
    EXPECT_TRUE(CCircle::moveAgainstPolygon(at(2, 2), fx(1), kRoom, target, Response::Slide));
    EXPECT_TRUE(isNear(target, at(1, 3.5), 0.01));
}

TEST(Circle, ASlideThroughTheRoomEndsInsideIt) {
    const std::vector square(kRoom.begin(), kRoom.end());
    const std::vector sharp{at(0, 0), at(2, 6), at(4, 0)};
    const CVector2d downwards = at(0, -1);
    // A slide along one wall can lead through the next, so it has to be checked against the
    // polygon as well. In the first case the floor turns the move towards x = 9, and the wall at x
    // = 4 must hold it. The centre has to stay in the room, but the rim may overlap a wall, as in
    // the second case with y = 0.848 and radius 1.
    const struct {
        const char* name;
        const std::vector<CVector2d>& room;
        CVector2d from;
        double radius;
        CVector2d to;
        const CVector2d* direction;
        CVector2d expected;
    } cases[] = {
        {"out through the floor, then on through the wall", square, at(2, 1), 0.5, at(9, -6), nullptr,
         at(2.902, 0.918)},
        {"along a direction that leads through the floor", square, at(2, 2), 1, at(3, -3), &downwards,
         at(2.053, 0.848)},
        {"caught in a sharp corner", sharp, at(2, 1), 0.5, at(-8, 12), nullptr, at(1.713, 4.604)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CVector2d target = c.to;
        EXPECT_TRUE(
            CCircle::moveAgainstPolygon(c.from, fx(c.radius), c.room, target, Response::Slide, c.direction));
        EXPECT_TRUE(isNear(target, c.expected, 0.002));
    }
    // A stop is as before: at the floor, where the move first touches.
    CVector2d target = at(9, -6);
    EXPECT_TRUE(CCircle::moveAgainstPolygon(at(2, 1), fx(0.5), kRoom, target, Response::Stop));
    EXPECT_TRUE(isNear(target, at(2.082, 0.918), 0.002));

    // Caught in a corner, a slide stops on its own path, not on the line from where it began. From a start
    // against the wall that line stops at once, however hard the slide is pressed.
    const CVector2d apex = sharp[1];
    CVector2d towardsApex = at(1.149, 5);
    CVector2d pressedHarder = at(1.35, 7);
    EXPECT_TRUE(CCircle::moveAgainstPolygon(at(0.85, 1), fx(0.5), sharp, towardsApex, Response::Slide));
    EXPECT_TRUE(CCircle::moveAgainstPolygon(at(0.85, 1), fx(0.5), sharp, pressedHarder, Response::Slide));
    EXPECT_TRUE(isNear(towardsApex, at(1.971, 4.665), 0.002));
    // Only the distance to the apex is compared: the longer push may end elsewhere, but no further
    // from the corner than the shorter one.
    EXPECT_LE((pressedHarder - apex).length(), (towardsApex - apex).length()) << pressedHarder;
}

TEST(Circle, IsNotHeldByAWallThatItLeavesOrRunsAlong) {
    CVector2d pushed = at(0, 0);
    // The last case below starts from this result, so a circle just pushed clear must be free to
    // move on, whatever rounding the push left behind.
    ASSERT_TRUE(CCircle::pushOutOfPolygon(at(2, 0.5), fx(1), kRoom, pushed));
    // Each start touches a wall or is slightly sunk into it, and each move leads away from that
    // wall or along it. An overlap at the start must therefore not count as a hit at time 0, or
    // the circle would stick.
    const struct {
        const char* name;
        CVector2d from;
        double radius;
        CVector2d to;
    } cases[] = {
        {"touching, straight into the room", at(0.5, 2), 0.5, at(1.5, 2)},
        {"sunk, straight into the room", at(0.45, 2), 0.5, at(1.45, 2)},
        {"touching, aslant", at(0.5, 2), 0.5, at(1.2, 2.7)},
        {"down from the ceiling", at(2, 3.5), 0.5, at(2, 2.5)},
        {"out of a corner", at(0.5, 0.5), 0.5, at(1.5, 1.5)},
        {"along the wall", at(0.5, 2), 0.5, at(0.5, 3)},
        {"pushed clear, then on", pushed, 1, pushed + at(0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Response response : {Response::Stop, Response::Slide}) {
            CVector2d target = c.to;
            EXPECT_FALSE(CCircle::moveAgainstPolygon(c.from, fx(c.radius), kRoom, target, response));
            EXPECT_EQ(target, c.to);
        }
    }
    // Into the wall it still stops, or slides along it; and so against a lone segment, on either side.
    for (const auto& [response, expected] :
         {std::pair(Response::Stop, at(0.5, 2)), {Response::Slide, at(0.5, 2.5)}}) {
        CVector2d target = at(-0.5, 2.5);
        EXPECT_TRUE(CCircle::moveAgainstPolygon(at(0.5, 2), fx(0.5), kRoom, target, response));
        EXPECT_EQ(target, expected);
    }
    // A lone segment blocks from both sides, so the same moves are mirrored about y = 0.
    for (const double side : {1, -1}) {
        CFixed t;
        CVector2d target = at(2, 2 * side);
        EXPECT_FALSE(CCircle::moveAgainstSegment(at(2, side), fx(1), kWall, target, t, Response::Stop));
        EXPECT_EQ(target, at(2, 2 * side));
        target = at(3, 0);
        EXPECT_TRUE(CCircle::moveAgainstSegment(at(2, side), fx(1), kWall, target, t, Response::Slide));
        EXPECT_EQ(target, at(3, side));
        // A centre on the segment leaves it whichever way it goes.
        target = at(2, side);
        EXPECT_FALSE(CCircle::moveAgainstSegment(at(2, 0), fx(1), kWall, target, t, Response::Stop));
        EXPECT_EQ(target, at(2, side));
    }
}

TEST(Circle, ACentreThatRoundingLeftBehindAWallGoesNoFurther) {
    // On the floor and a unit of rounding through it, touching the right-hand wall. A slide along the floor,
    // then along that wall, would carry it out.
    const CVector2d behind(fx(3.5), raw(-1));
    for (const Response response : {Response::Stop, Response::Slide}) {
        CVector2d target = at(0, -0.5);
        EXPECT_TRUE(CCircle::moveAgainstPolygon(behind, fx(0.5), kRoom, target, response));
        // Only y is checked: x may change along the floor, but the centre must not sink below the
        // one raw unit at which it started.
        EXPECT_GE(real(target.y), real(behind.y)) << target;
        // Back into the room, nothing holds it.
        target = at(3, 1);
        EXPECT_FALSE(CCircle::moveAgainstPolygon(behind, fx(0.5), kRoom, target, response));
        EXPECT_EQ(target, at(3, 1));
    }
}

TEST(Circle, IsPushedToTheFreeSideOfAPolygon) {
    const std::vector room(kRoom.begin(), kRoom.end());
    const std::vector pillar(kRoom.rbegin(), kRoom.rend());
    // The repeated last point makes an edge of zero length, which must not upset the search. The
    // point (6, 2) lies behind the extended line of the edge from (4, 8) to (4, 4) and yet in free
    // space, so a test against whole lines would push it wrongly.
    const std::vector corridor{at(0, 0), at(0, 8), at(4, 8), at(4, 4), at(8, 4), at(8, 0), at(8, 0)};
    const struct {
        const std::vector<CVector2d>& polygon;
        CVector2d from, to;
    } cases[] = {
        {room, at(2, 2), at(2, 2)},     {room, at(2, 0.5), at(2, 1)},   {room, at(2, 5), at(2, 3)},
        {room, at(0.5, 0.5), at(1, 1)}, {room, at(2, 0), at(2, 1)},     {pillar, at(2, -5), at(2, -5)},
        {pillar, at(2, 1), at(2, -1)},  {corridor, at(6, 2), at(6, 2)}, {corridor, at(8, 0), at(7, 1)},
    };
    CVector2d centre = at(0, 0);
    for (const auto& c : cases) {
        EXPECT_TRUE(CCircle::pushOutOfPolygon(c.from, fx(1), c.polygon, centre)) << c.from;
        EXPECT_EQ(centre, c.to);
    }
    // It overshoots by the rounding of the distance, 0.3 to 0.28125, and then leaves well alone.
    EXPECT_TRUE(CCircle::pushOutOfPolygon(at(2, 0.3), fx(1), kRoom, centre));
    // The offset from the wall is scaled by radius over distance: 307 raw times 1024 / 288 is
    // about 1091, where an exact push would give 1024.
    EXPECT_EQ(centre, CVector2d(fx(2), raw(1091)));
    // A circle of radius 3 cannot fit between walls 4 apart, so no free place is found.
    EXPECT_FALSE(CCircle::pushOutOfPolygon(at(2, 2), fx(3), kRoom, centre));
}

TEST(Circle, SweepsAgainstAThickSegmentAlikeInThePlaneAndInSpace) {
    // The two radii add up to 1, and times are in whole motions. Above the start of the segment
    // the hit comes when the rims meet, (5 - 1) / 2 = 2; above its middle it comes when the centre
    // reaches the line, 5 / 2 = 2.5.
    const struct {
        const char* name;
        CVector2d centre, motion;
        Hit expected;
    } cases[] = {
        {"at the start", at(0, 5), at(0, -2), fx(2)},
        {"at the middle", at(2, 5), at(0, -2), fx(2.5)},
        {"away", at(2, 5), at(0, 2), kMiss},
        {"past the end", at(6, 5), at(0, -2), kMiss},
        {"too far off", at(2, 5), at(0, -0.25), kMiss},
        {"along the line", at(9, 0.5), at(-1, 0), fx(5)},
        {"off the line, yet into the end", at(-5, 0.25), at(1, 0.0625), fx(4.97)},
        {"from the start itself", at(0, 0), at(0, 1), fx(0)},
    };
    const auto lift = [](const CVector2d& p) { return CVector3d(p.y, fx(3), p.x); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFixed t;
        // The motion is the difference between the last two positions. Starting from (1, 1) here
        // and from the origin in the call below shows that the positions themselves do not matter.
        expectHit(CCircle::sweepAgainstSegment(kWall.start, kWall.end, fx(0.25), c.centre, fx(0.75), at(1, 1),
                                               at(1, 1) + c.motion, t),
                  t, c.expected, 0.015);
        expectHit(CCircle::sweepAgainstSegment3d(lift(kWall.start), lift(kWall.end), fx(0.25), lift(c.centre),
                                                 fx(0.75), lift(at(0, 0)), lift(c.motion), t),
                  t, c.expected, 0.015);
    }
    // The 9 is a marker: this miss has to overwrite it with 0.
    CFixed t = fx(9);
    EXPECT_FALSE(
        CCircle::sweepAgainstSegment(kWall.start, kWall.end, {}, at(-5, 3), fx(1), at(0, 0), at(1, 0.25), t));
    EXPECT_EQ(t, fx(0));
}

TEST(Triangle, HasAnAreaAndAShape) {
    const CTriangle2d clockwise(at(0, 0), at(0, 4), at(4, 0));
    // The sign tells the winding, positive for counterclockwise, whereas getArea drops it.
    EXPECT_EQ(kFlatTriangle.doubleSignedArea(), fx(16));
    EXPECT_EQ(clockwise.doubleSignedArea(), fx(-16));
    EXPECT_EQ(clockwise.getArea(), fx(8));
    EXPECT_TRUE(clockwise.isIsosceles());
    EXPECT_FALSE(clockwise.isEquilateral());
    EXPECT_FALSE(CTriangle2d(at(0, 0), at(3, 0), at(0, 4)).isIsosceles());
    EXPECT_TRUE(CTriangle3d(at(1, 0, 0), at(0, 1, 0), at(0, 0, 1)).isEquilateral());
}

TEST(Triangle, ContainsItsOutlineButNotTheLinesThroughIt) {
    const auto expectPlacement = [](const CTriangle2d& triangle, const CVector2d& point, Placement expected) {
        EXPECT_EQ(triangle.containsPoint(point), expected) << point;
        // The same case is repeated in space, once flat and once with the triangle tilted out of
        // the plane z = 0, so that the answer cannot depend on the normal lying along an axis.
        for (const CFixed slope : {fx(0), fx(1)}) {
            const auto lift = [slope](const CVector2d& p) { return CVector3d(p.x, p.y, p.x * slope); };
            const CTriangle3d lifted(lift(triangle.a), lift(triangle.b), lift(triangle.c));
            EXPECT_EQ(lifted.containsPoint(lift(point)), expected) << point;
        }
    };
    for (const CTriangle2d& triangle : {kFlatTriangle, CTriangle2d(at(0, 0), at(0, 4), at(4, 0))}) {
        for (const CVector2d& point : {at(1, 1), at(0, 0), at(2, 2)})
            expectPlacement(triangle, point, Inside);
        // The points (6, -2) and (-2, 6) lie on the line x + y = 4 through the slanted edge but
        // beyond its ends. An edge value of zero is therefore not enough to count as inside.
        for (const CVector2d& point : {at(3, 3), at(-1, 1), at(6, -2), at(-2, 6)})
            expectPlacement(triangle, point, Outside);
    }
    expectPlacement({at(6, 1), at(0, 0), at(2, 0)}, at(3, 0), Outside);
    // All three corners lie on one line, so each point of that line gives zero area with every
    // edge. Only the extent from (0, 0) to (2, 2) separates inside from outside.
    const CTriangle2d collapsed(at(0, 0), at(2, 2), at(1, 1));
    expectPlacement(collapsed, at(1.5, 1.5), Inside);
    expectPlacement(collapsed, at(3, 3), Outside);
}

TEST(Triangle, MeetsSegmentsLinesAndTrianglesInThePlane) {
    EXPECT_EQ(kFlatTriangle.classifySegment(at(1, 1), at(5, 5)), Straddling);
    EXPECT_EQ(kFlatTriangle.classifySegment(at(1, 1), at(1, 2)), Inside);
    EXPECT_EQ(kFlatTriangle.classifySegment(at(3, 3), at(5, 5)), Outside);

    CFixed alongEdge;
    CFixed alongLine;
    EXPECT_FALSE(kFlatTriangle.lineCrossesTriangle(at(5, 0), at(5, 1), alongEdge, alongLine));
    // The line is endless, and its parameter may be negative: it meets the bottom edge at (1, 0),
    // a quarter of the way along, which is 6 below a start at y = 6, or -3 steps of 2.
    EXPECT_TRUE(kFlatTriangle.lineCrossesTriangle(at(1, 6), at(1, 8), alongEdge, alongLine));
    EXPECT_EQ(std::pair(alongEdge, alongLine), std::pair(fx(0.25), fx(-3)));

    // One triangle lies wholly within the other and no edges cross, so containment has to be
    // tested, and in both directions, since either may be the outer one.
    const CTriangle2d within(at(1, 1), at(2, 1), at(1, 2));
    EXPECT_TRUE(kFlatTriangle.overlapsTriangle(within));
    EXPECT_TRUE(within.overlapsTriangle(kFlatTriangle));
    // The opposite case: neither triangle contains a corner of the other, and only the crossing
    // edges reveal the overlap.
    EXPECT_TRUE(kFlatTriangle.overlapsTriangle({at(3, 3), at(-1, 3), at(3, -1)}));
    EXPECT_FALSE(kFlatTriangle.overlapsTriangle({at(6, -2), at(7, 0), at(8, -2)}));
}

TEST(Triangle, WeightsComeFromAReciprocalWhileThatIsFineEnough) {
    // The divisor is the square of twice the area. For the 3 by 4 triangle that is 144, and its
    // rounded reciprocal 7 gives v = 48 * 7 = 336 and w = 36 * 7 = 252, with u the rest up to
    // 1024. For 400 the reciprocal 2 would give v = 80 * 2 = 160, so a direct division is
    // expected: 204, close to the exact 204.8.
    const struct {
        CTriangle2d triangle;
        CVector2d point;
        int32_t u, v, w;
    } cases[] = {
        {kFlatTriangle, at(1, 1), 512, 256, 256},
        {kFlatTriangle, at(4, 0), 0, 1024, 0},
        {{at(0, 0), at(3, 0), at(0, 4)}, at(1, 1), 436, 336, 252}, // 1/144 is 7/1024
        {{at(0, 0), at(5, 0), at(0, 4)}, at(1, 1), 564, 204, 256}, // 1/400 is not 2/1024
    };
    for (const auto& c : cases) {
        const CVector3d expected(raw(c.u), raw(c.v), raw(c.w));
        CVector3d found = kOrigin;
        c.triangle.getBarycentric(c.point, found.x, found.y, found.z);
        EXPECT_EQ(found, expected);

        const auto lift = [](const CVector2d& p) { return CVector3d(p.x, p.y, fx(0)); };
        const CTriangle3d lifted(lift(c.triangle.a), lift(c.triangle.b), lift(c.triangle.c));
        lifted.getBarycentric(lift(c.point), found.x, found.y, found.z);
        EXPECT_EQ(found, expected);
        lifted.getClosestPoint(lift(c.point) + at(0, 0, 2), found);
        // Corner a is the origin in each case, so its term drops out of the weighted sum.
        EXPECT_EQ(found, lifted.b * expected.y + lifted.c * expected.z);
    }
}

TEST(Triangle, WeightsAndClosestPointsHoldForLargeTrianglesToo) {
    // The points cover the three corners, the three edges and the interior, since each kind of
    // region is reached by its own decision.
    const std::pair<CVector3d, CVector3d> cases[] = {
        {at(-1, -1, 0), at(0, 0, 0)}, {at(5, -1, 0), at(4, 0, 0)}, {at(-1, 6, 1), at(0, 4, 0)},
        {at(2, -1, 0), at(2, 0, 0)},  {at(-1, 1, 3), at(0, 1, 0)}, {at(3, 3, 0), at(2, 2, 0)},
        {at(1, 1, 2), at(1, 1, 0)},
    };
    // At scale 4, twice the area is 256 and its square 65536. The reciprocal is then far below one
    // raw unit and would round to zero, so the weights must come from a division.
    for (const CFixed scale : {fx(1), fx(4)}) {
        const CTriangle3d triangle(kTriangle.a * scale, kTriangle.b * scale, kTriangle.c * scale);
        CVector3d found = kOrigin;
        triangle.getBarycentric(at(1, 2, 0) * scale, found.x, found.y, found.z);
        EXPECT_EQ(found, at(0.25, 0.25, 0.5));
        for (const auto& [point, expected] : cases) {
            triangle.getClosestPoint(point * scale, found);
            EXPECT_EQ(found, expected * scale);
        }
    }
}

TEST(Triangle, IsClosestToASegmentAtACrossingAFootOrAnEdge) {
    // One case for each way the closest pair can arise: the segment passes through the triangle,
    // its end lies above the interior, or it passes outside and is nearest to an edge.
    const struct {
        CVector3d start, end, onTriangle;
        double t;
    } cases[] = {
        {at(1, 1, 1), at(1, 1, -3), at(1, 1, 0), 0.25},
        {at(1, 1, 3), at(2, 1, 1), at(2, 1, 0), 1},
        {at(3, 3, 1), at(3, 3, -1), at(2, 2, 0), 0.5},
    };
    for (const auto& c : cases) {
        CVector3d onTriangle = kOrigin;
        CVector3d onSegment = kOrigin;
        CFixed t;
        kTriangle.getClosestPointsToSegment(c.start, c.end, onTriangle, onSegment, t);
        EXPECT_EQ(std::pair(onTriangle, t), std::pair(c.onTriangle, fx(c.t)));
        EXPECT_EQ(onSegment, c.start + (c.end - c.start) * t);
    }
}

TEST(Triangle, MeetsSegmentsPlanesAndTrianglesInSpace) {
    CFixed t;
    expectHit(kTriangle.intersectSegment(at(1, 1, 1), at(1, 1, -3), t), t, fx(0.25));
    // Hits count from below as well as from above, and (2, 2) lies on the slanted edge, which
    // belongs to the triangle.
    expectHit(kTriangle.intersectSegment(at(2, 2, -3), at(2, 2, 1), t), t, fx(0.75));
    // A segment running within the triangle's own plane is reported as a miss, although it crosses
    // the area.
    EXPECT_FALSE(kTriangle.intersectSegment(at(-1, 1, 0), at(5, 1, 0), t));

    EXPECT_TRUE(kTriangle.classifyPlane({at(1, 0, 0), fx(2)}));
    EXPECT_FALSE(kTriangle.classifyPlane({at(1, 0, 0), fx(5)}));
    // A plane one raw unit off still counts as touching, and two units off does not.
    EXPECT_TRUE(kTriangle.classifyPlane({at(0, 0, 1), raw(1)}));
    EXPECT_FALSE(kTriangle.classifyPlane({at(0, 0, 1), raw(2)}));

    EXPECT_TRUE(kTriangle.intersectsTriangle({at(1, 1, 1), at(1, 1, -1), at(6, 1, 0)}));
    EXPECT_FALSE(kTriangle.intersectsTriangle({at(5, 1, 1), at(5, 1, -1), at(9, 1, 0)}));
    // Triangles in one plane have no crossing line to work from, so their overlap must be found
    // within that plane; the next case is parallel but one unit apart.
    EXPECT_TRUE(kTriangle.intersectsTriangle({at(1, 1, 0), at(9, 1, 0), at(1, 9, 0)}));
    EXPECT_FALSE(kTriangle.intersectsTriangle({at(1, 1, 1), at(9, 1, 1), at(1, 9, 1)}));
}

TEST(Triangle, OneWithoutAreaActsAsItsOutline) {
    const CTriangle3d needle(at(1, 1, -2), at(1, 1, -2), at(1, 1, 2));
    CVector3d closest = kOrigin;
    needle.getClosestPoint(at(3, 1, 1), closest);
    EXPECT_EQ(closest, at(1, 1, 1));
    CTriangle3d(at(2, 2, -0.02), at(2, 2, 0), at(0, 0.04, -0.02)).getClosestPoint(at(-0.02, 0, 0), closest);
    EXPECT_TRUE(isNear(closest, kOrigin, 0.05));
    CFixed t;
    // The cross product in raw units is 200 * 1352 - 100 * 2700 = 400, less than half a unit after
    // division by 1024, so the area rounds to zero. The segment passes at twice corner b, on the
    // line of the sliver but beyond its end, and must miss.
    const CTriangle3d sliver(kOrigin, {raw(200), raw(2700), raw(0)}, {raw(100), raw(1352), raw(0)});
    EXPECT_FALSE(sliver.intersectSegment(sliver.b * fx(2) + at(0, 0, 1), sliver.b * fx(2) - at(0, 0, 1), t));
    EXPECT_TRUE(needle.intersectsTriangle(kTriangle));
    EXPECT_TRUE(kTriangle.intersectsTriangle(needle));
    EXPECT_FALSE(needle.intersectsTriangle({at(5, 0, 0), at(9, 0, 0), at(5, 4, 0)}));
    EXPECT_TRUE(needle.classifyPlane({at(0, 0, 1), fx(1)}));
    EXPECT_FALSE(needle.classifyPlane({at(0, 0, 1), fx(3)}));
}

TEST(Triangle, OneTooSmallForAPlaneIsStillHit) {
    // The legs are 1/8 long, so the normal has length 1/64 and its square, 1/4096, is below one
    // raw unit. A unit normal cannot be had from that, yet hits must still be found.
    const CTriangle3d speck(at(1, 1, 0), at(1.125, 1, 0), at(1, 1.125, 0));
    CFixed t;
    expectHit(speck.intersectSegment(at(1.03125, 1.03125, 1), at(1.03125, 1.03125, -3), t), t, fx(0.25));
    EXPECT_FALSE(speck.intersectSegment(at(1.25, 1, 1), at(1.25, 1, -3), t));
    EXPECT_TRUE(kTriangle.intersectsTriangle(speck));
    EXPECT_TRUE(speck.intersectsTriangle(speck));
    EXPECT_FALSE(speck.intersectsTriangle({at(0, 0, 0.25), at(4, 0, 0.25), at(0, 4, 0.25)}));
}

TEST(Triangle, AMovingSegmentStopsAtItsFirstContact) {
    const CTriangle3d::Edge slanted{at(0, 0, 0), at(2, 4, 0)};
    // The motion is 4 along x. At y = 3 the slanted edge is at x = 1.5 and has 2 to go, so t =
    // 0.5. With radius 1, its lower end reaches x = 2.2 at t = 0.55, which is 0.8 and 0.6 away
    // from (3, -0.6), exactly 1. The last obstacle would need t = 1.5.
    const struct {
        const char* name;
        CTriangle3d::Edge obstacle;
        double radius;
        Hit expected;
    } cases[] = {
        {"through the first half", {at(3.5, 3, -1), at(3.5, 3, 1)}, 0, fx(0.5)},
        {"through the second half", {at(3.5, 1, 1), at(3.5, 1, -1)}, 0, fx(0.75)},
        {"in the swept plane", {at(2, 2, 0), at(9, 2, 0)}, 0, fx(0.25)},
        {"within the radius", {at(3, -3, 0), at(3, -0.6, 0)}, 1, fx(0.55)},
        {"beside the sweep", {at(3, 2, 1.5), at(3, 2, 3)}, 1, kMiss},
        {"beyond the time", {at(7, 2, -1), at(7, 2, 1)}, 0, kMiss},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // t goes in as the latest time that counts and comes out as the time of the hit, so it has
        // to be set anew for each case.
        CFixed t = fx(1);
        expectHit(CTriangle3d::sweepSegment(slanted, c.obstacle, fx(c.radius), at(1, 1, 1), at(5, 1, 1), t),
                  t, c.expected, 0.015);
    }
}

/// A square at z = 0 in two halves, and a triangle at z = 2 over the first of them.
class Mesh : public testing::Test {
protected:
    const std::array<CVector3d, 7> m_vertices{at(0, 0, 0), at(4, 0, 0), at(0, 4, 0), at(4, 4, 0),
                                              at(0, 0, 2), at(4, 0, 2), at(0, 4, 2)};
    const std::array<int32_t, 9> m_indices{0, 1, 2, 1, 3, 2, 4, 5, 6};
    // Declared after both arrays because members are initialized in that order. The mesh refers to
    // the vertices in place, as the address check in the first test shows, so they must live as
    // long as it does.
    const CTriangleMesh m_mesh{m_vertices, m_indices};
    int m_index = -1;
};

TEST_F(Mesh, QueriesReportTheFirstTriangleHit) {
    EXPECT_EQ(&m_mesh.getTriangleVertex(1, 1), &m_vertices[3]);
    EXPECT_FALSE(m_mesh.findSphereHit(ball(9, 9, 9), m_index));
    EXPECT_EQ(m_index, -1);
    // This sphere touches both halves of the square on their shared diagonal and also the upper
    // triangle at z = 2. The lowest index is reported.
    EXPECT_TRUE(m_mesh.findSphereHit(ball(2, 2, 1), m_index));
    EXPECT_EQ(m_index, 0);
    CFixed t;
    expectHit(m_mesh.findSegmentHit(at(3, 3, 3), at(3, 3, -1), t, m_index), t, fx(0.75));
    EXPECT_EQ(m_index, 1);
    EXPECT_TRUE(m_mesh.findPlaneHit({at(0, 0, 1), fx(2)}, m_index));
    EXPECT_EQ(m_index, 2);
    EXPECT_TRUE(m_mesh.findTriangleHit({at(3, 3, 1), at(3, 3, -1), at(9, 3, 0)}, m_index));
    EXPECT_EQ(m_index, 1);
}

TEST_F(Mesh, SweepsTestOneMomentOrFindTheEarliest) {
    // One query looks at the sphere's place at the given time, the other searches the whole way up
    // to it. Into both layers, the sphere ends at z = 1 and touches triangle 0 at time 1, but it
    // met triangle 2 earlier, at z = 3, after 2 of 4 units. Going right through, only the search
    // finds a hit. A sphere already in contact that moves away from the mesh gives time 0 in both.
    const struct {
        const char* name;
        CSphere sphere;
        CVector3d motion;
        double time;
        Hit atTheTime;
        int indexAtTheTime;
        Hit earliest;
        int earliestIndex;
    } cases[] = {
        {"into both layers", ball(1, 1, 5), at(0, 0, -4), 1, fx(1), 0, fx(0.5), 2},
        {"right through", ball(1, 1, 5), at(0, 0, -8), 1, kMiss, -1, fx(0.25), 2},
        {"falling short", ball(1, 1, 5), at(0, 0, -1), 1, kMiss, -1, kMiss, -1},
        {"away from the first vertex", ball(3, 3, 1.5), at(0.5, 0.5, -1), 1, fx(1), 1, fx(0.5), 1},
        {"away from it and through", ball(2.5, 3, 0.5, 0.125), at(1, 0, -1), 1, kMiss, -1, fx(0.375), 1},
        {"away from it, touching", ball(3, 3, 0.5), at(4, 0, 0), 1, fx(0), 1, fx(0), 1},
        {"away from it all", ball(1, 1, 2.5), at(0, 0, 4), 1, fx(0), 2, fx(0), 2},
        {"a negative time", ball(1, 1, 2.5), at(0, 0, -4), -1, fx(0), 2, fx(0), 2},
        {"a long time", ball(3.5, 3.5, 4.5), at(0, 0, -0.03125), 128, fx(128), 1, fx(112), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFixed t = fx(c.time);
        // Set back before each call, so an expected -1 shows that a miss leaves the index alone.
        m_index = -1;
        // The motion is the second position minus the first, so passing its negative and the
        // origin gives back c.motion.
        expectHit(m_mesh.sweepSphere(c.sphere, -c.motion, kOrigin, t, m_index), t, c.atTheTime);
        EXPECT_EQ(m_index, c.indexAtTheTime);
        t = fx(c.time);
        m_index = -1;
        expectHit(m_mesh.sweepSphereBetween(c.sphere, -c.motion, kOrigin, t, m_index), t, c.earliest,
                  0.005 * std::abs(c.time));
        EXPECT_EQ(m_index, c.earliestIndex);
    }
    for (const auto sweep : {&CTriangleMesh::sweepSphere, &CTriangleMesh::sweepSphereBetween}) {
        CFixed t = fx(1);
        EXPECT_FALSE((m_mesh.*sweep)(ball(1, 1, 5), kOrigin, at(0, 0, 1), t, m_index));
        // Unlike the index, t is overwritten by a miss, so a caller cannot use it again as the
        // limit for the next sweep.
        EXPECT_EQ(t, fx(0));
    }
}

TEST(GeometryDeathTest, MisuseFailsAnAssertion) {
    const std::array vertices{kOrigin};
    // With a single vertex, only corner 0 refers to a valid one: corner 1 holds a negative index
    // and corner 2 one past the end. Corners -1 and 3 lie outside the triangle itself.
    const std::array indices{0, -1, 1};
    const CTriangleMesh mesh(vertices, indices);
    CFixed t;
    int index = 0;
    CVector2d point = at(2, -3);
    // Each statement runs in a child process, which must die with the assertion text in its error
    // output, so the variables here keep their values from one check to the next.
    EXPECT_DEATH(mesh.getTriangle(-1), kAssertion);
    EXPECT_DEATH(mesh.getTriangle(1), kAssertion);
    for (const int corner : {-1, 1, 2, 3})
        EXPECT_DEATH(mesh.getTriangleVertex(0, corner), kAssertion);
    EXPECT_DEATH(CTriangleMesh().sweepSphere(ball(0, 0, 0), kOrigin, kOrigin, t, index), kAssertion);
    // A triangle without area has no weights, since they would need a division by zero.
    EXPECT_DEATH(CTriangle2d().getBarycentric(point, t, t, t), kAssertion);
    EXPECT_DEATH(CPlane(kOrigin, t).getDominantAxis(), kAssertion);
    EXPECT_DEATH(CCircle::pushOutOfPolygon(point, t, {}, point), kAssertion);
    // The target lies across the wall from (2, 3), so the move hits and the response value has to
    // be looked at.
    EXPECT_DEATH(CCircle::moveAgainstSegment(at(2, 3), t, kWall, point, t, Response{2}), kAssertion);
    EXPECT_DEATH(CLineSegment2d::getVertexDirection(point, point, point, point, On), kAssertion);
}

} // namespace
