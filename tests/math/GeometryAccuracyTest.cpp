// Seeded random inputs against double precision. The tolerances are listed in docs/geometry.md.

#include "CCircle.h"
#include "CFrustum.h"
#include "CMatrix2d.h"
#include "CMatrix3d.h"
#include "CMatrix4d.h"
#include "CMatrix4dh.h"
#include "CQuaternion.h"
#include "CTriangle2d.h"
#include "CTriangle3d.h"
#include "GeometryLiterals.h"
#include "Segments.h"

#include <glm/ext/matrix_double4x4.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_double.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <optional>
#include <random>
#include <ranges>
#include <span>
#include <string>
#include <vector>

namespace {

using glm::dmat4;
using glm::dquat;
using glm::dvec3;

constexpr int kTrials = 2000;
// Coordinates are drawn from -8 to 8. Several figures below, such as the room and the places tried
// inside it, are scaled to suit this.
constexpr double kExtent = 8;

/// Collects the errors of one operation, and at its end checks and records the worst.
class Tolerance {
public:
    // The name is kept as a pointer and used again in the destructor, so it must outlive the
    // object, as a literal does.
    Tolerance(const char* name, double limit) : m_name(name), m_limit(limit) {}
    // The checks run when the object goes out of scope, so a test declares its tolerances before
    // its loop. More than 2000 / 50 = 40 samples are demanded, so that a condition which skips
    // nearly all inputs fails instead of passing unnoticed.
    ~Tolerance() {
        EXPECT_GT(m_samples, kTrials / 50) << m_name;
        EXPECT_LE(m_worst, m_limit) << m_name;
        testing::Test::RecordProperty(m_name, std::to_string(m_worst));
    }

    void add(double error) {
        ++m_samples;
        // A NaN is turned into infinity because std::max would keep the old value when compared
        // with it, and the broken result would go unseen.
        m_worst = std::isnan(error) ? INFINITY : std::max(m_worst, std::abs(error));
    }

    /// For a yes or no that should be yes when `margin` is not negative: a wrong one is off by the margin.
    void addVerdict(bool verdict, double margin) { add(verdict == (margin >= 0) ? 0 : margin); }

private:
    const char* m_name;
    double m_limit;
    double m_worst = 0;
    int m_samples = 0;
};

// A plane vector gets z = 0, so the z of a cross product tells the side: positive to the left of
// the first vector, negative to the right.
dvec3 exact(const CVector2d& v) {
    return {real(v.x), real(v.y), 0};
}

dvec3 exact(const CVector3d& v) {
    return {real(v.x), real(v.y), real(v.z)};
}

// The double quaternion is built with w first, while the fixed one is built with w last, as in
// orientation below.
dquat exact(const CQuaternion& q) {
    return {real(q.w), real(q.x), real(q.y), real(q.z)};
}

template <typename Matrix, int kOrder>
dmat4 exact(const CMatrixBase<Matrix, kOrder>& matrix) {
    // Starting from the identity lets a 2x2 or 3x3 matrix sit in the corner of a 4x4 one, so
    // products of any order are compared by the same code. Elements are read column by column.
    dmat4 result(1);
    for (int i = 0; i < kOrder * kOrder; ++i)
        result[i / kOrder][i % kOrder] = real(matrix[i]);
    return result;
}

CVector3d rounded(const dvec3& v) {
    return at(v.x, v.y, v.z);
}

// The largest error of a single element, not a sum, so the tolerance does not depend on the order
// of the matrix.
double difference(const dmat4& a, const dmat4& b) {
    double worst = 0;
    for (int i = 0; i < 16; ++i)
        worst = std::max(worst, std::abs(a[i / 4][i % 4] - b[i / 4][i % 4]));
    return worst;
}

dmat4 rotation(CFixed degrees, const dvec3& axis) {
    return glm::rotate(dmat4(1), glm::radians(real(degrees)), axis);
}

dvec3 transformed(const dmat4& matrix, const dvec3& point) {
    return matrix * glm::dvec4(point, 1);
}

double distanceToSegment(const dvec3& p, const dvec3& a, const dvec3& b) {
    // The parameter of the foot on the endless line, clamped below to the segment. For a = 0, b =
    // 2 and p = 5 on one axis it is 2.5, becomes 1, and the distance is 3. A segment without
    // length uses its one point, which avoids dividing 0 by 0.
    const double t = a == b ? 0 : dot(p - a, b - a) / dot(b - a, b - a);
    return distance(p, mix(a, b, std::clamp(t, 0.0, 1.0)));
}

/// The least value on a segment of a convex function, such as the distance to a convex figure.
double leastAlong(const dvec3& start, const dvec3& end, auto function) {
    double low = 0;
    double high = 1;
    // Each round drops a third of the interval that cannot hold the minimum, so 32 rounds narrow
    // it to about two millionths of the segment. This works because a convex function has no
    // second valley to get caught in.
    for (int i = 0; i < 32; ++i) {
        const double third = (high - low) / 3;
        if (function(mix(start, end, low + third)) < function(mix(start, end, high - third)))
            high -= third;
        else
            low += third;
    }
    return function(mix(start, end, low));
}

double distanceBetweenSegments(const dvec3& a, const dvec3& b, const dvec3& c, const dvec3& d) {
    // The distance to a segment is convex, as leastAlong requires, so a search along the first
    // segment is enough. Crossing segments give almost 0 rather than exactly 0.
    return leastAlong(a, b, [&](const dvec3& p) { return distanceToSegment(p, c, d); });
}

/// How far the point lies outside a convex polygon that is wound clockwise; 0 inside.
double distanceOutside(std::span<const CVector2d> polygon, const dvec3& p) {
    double nearest = INFINITY;
    bool isOutside = false;
    for (int i = 0; i < std::ssize(polygon); ++i) {
        const dvec3 a = exact(polygon[i]), b = exact(polygon[(i + 1) % polygon.size()]);
        // In a clockwise polygon the inside lies to the right of each edge, so being left of a
        // single one is enough to be outside. The nearest edge is tracked meanwhile, but counts
        // only in that case.
        isOutside = isOutside || cross(b - a, p - a).z > 0;
        nearest = std::min(nearest, distanceToSegment(p, a, b));
    }
    return isOutside ? nearest : 0;
}

/// How far the circle overlaps each wall of a room wound clockwise: deeper than its radius where the centre
/// is behind a wall.
std::vector<double> overlaps(std::span<const CVector2d> walls, const dvec3& centre, double radius) {
    std::vector<double> depths;
    for (int i = 0; i < std::ssize(walls); ++i) {
        const dvec3 a = exact(walls[i]), b = exact(walls[(i + 1) % walls.size()]);
        const double d = distanceToSegment(centre, a, b);
        // With radius 1, a centre 0.3 in front of the wall overlaps by 0.7 and one 0.3 behind it
        // by 1.3. A wall out of reach gives 0, so the entries stay matched to the walls by index.
        depths.push_back(std::max(0.0, radius - (cross(b - a, centre - a).z > 0 ? -d : d)));
    }
    return depths;
}

/// The way that a circle touching the edge a-b at `start` leaves it: away from an end that it lies beyond on
/// the edge's right, its free side, and otherwise to the right, as from a centre on the edge or behind it.
dvec3 wayOut(const dvec3& a, const dvec3& b, const dvec3& start) {
    const dvec3 along = b - a;
    // Take the edge from (0, 0) to (2, 0), whose right is downwards. From (3, -1) the parameter is
    // 1.5 and the point lies on the right, so the way out is from the corner, (1, -1). From (1,
    // -1) it is the edge's right, (0, -2). The result is not normalized.
    const double t = a == b ? 0 : dot(start - a, along) / dot(along, along);
    const bool isBeyondAnEnd = a == b || (cross(along, start - a).z < 0 && (t <= 0 || t >= 1));
    return isBeyondAnEnd ? start - mix(a, b, std::clamp(t, 0.0, 1.0)) : dvec3(along.y, -along.x, 0);
}

/// Whether the circle touches the edge at `start` and goes on by `motion`: it leaves the edge or runs along
/// it.
bool isReleased(const dvec3& a, const dvec3& b, const dvec3& start, const dvec3& motion, double radius) {
    return distanceToSegment(start, a, b) <= radius && dot(motion, wayOut(a, b, start)) >= 0;
}

// Members are initialised in order, so the normal can use the corners. A triangle without area has
// a NaN normal; its inset is NaN too, the comparison in distanceTo fails, and the distance is
// taken to the edges alone. The degenerate tests depend on this.
struct ExactTriangle {
    dvec3 a, b, c;
    dvec3 normal = normalize(cross(b - a, c - a));

    /// How far within the outline the foot of the point is; negative outside.
    double inset(const dvec3& p) const {
        const auto within = [&](const dvec3& from, const dvec3& to) {
            // The normal crossed with an edge's direction points inwards, so this is the distance
            // from that edge's line, positive on the inner side. The least of the three is
            // negative as soon as one edge is passed.
            return dot(cross(normal, normalize(to - from)), p - from);
        };
        return std::min({within(a, b), within(b, c), within(c, a)});
    }
    double height(const dvec3& p) const { return dot(normal, p - a); }
    double distanceTo(const dvec3& p) const {
        if (inset(p) >= 0)
            return std::abs(height(p));
        return std::min({distanceToSegment(p, a, b), distanceToSegment(p, b, c), distanceToSegment(p, c, a)});
    }
    // The distance to a convex figure is itself convex along a line, so the search by thirds
    // applies here as well.
    double distanceTo(const dvec3& start, const dvec3& end) const {
        return leastAlong(start, end, [this](const dvec3& p) { return distanceTo(p); });
    }
    /// How decidedly the segment passes through; negative for a miss.
    double piercing(const dvec3& start, const dvec3& end) const {
        // Interpolates the heights to zero: from height 3 to height -1 the plane is met at 0.75.
        // If both ends lie on one side, either the negated lower or the upper height is negative
        // and marks a miss. The heights must differ, or this divides by zero.
        const double t = height(start) / (height(start) - height(end));
        const auto [lower, upper] = std::minmax({height(start), height(end)});
        return std::min({inset(mix(start, end, t)), -lower, upper});
    }
    double piercing(const ExactTriangle& other) const {
        // Takes the edge of the other triangle that goes through best. Two triangles can also meet
        // by an edge of this one piercing the other, so callers ask both ways and keep the larger.
        return std::max({piercing(other.a, other.b), piercing(other.b, other.c), piercing(other.c, other.a)});
    }
};

template <typename Vector>
ExactTriangle exact(const CTriangleBase<Vector>& triangle) {
    return {exact(triangle.a), exact(triangle.b), exact(triangle.c)};
}

/// A normalized vector can be this much too long or too short.
constexpr double kUnitSlack = 0.05;

/// How far the two triangles, each perhaps only a segment or a point, would have to move to stop touching,
/// as far as a piercing tells; negative by their distance apart.
double overlapOf(const ExactTriangle& first, const ExactTriangle& second) {
    // Distances come from a numeric search and seldom reach exactly 0, so a gap this small counts
    // as contact.
    constexpr double kTouching = 1e-9;
    double gap = INFINITY;
    double depth = 0;
    // Each triangle in turn lends its edges to be tested against the other. The gap is the
    // smallest distance found, the depth the most decided piercing.
    for (const auto& [triangle, other] : {std::pair(first, second), {second, first}}) {
        for (const auto& [start, end] :
             {std::pair(other.a, other.b), {other.b, other.c}, {other.c, other.a}}) {
            gap = std::min(gap, triangle.distanceTo(start, end));
            // An edge is tested for piercing only if the triangle has a normal and the edge is not
            // parallel to its plane; otherwise the piercing would divide by zero or spread a NaN.
            // Triangles that overlap in one plane therefore have depth 0.
            if (!std::isnan(triangle.normal.x) && triangle.height(start) != triangle.height(end))
                depth = std::max(depth, triangle.piercing(start, end));
        }
    }
    return gap > kTouching ? -gap : depth;
}

/// How far the segments in the plane, a-b and c-d, would have to move to stop crossing; 0 if they do not.
double crossingDepth(const dvec3& a, const dvec3& b, const dvec3& c, const dvec3& d) {
    // The signed distance of a point from the line through two others. A line without length has
    // no sides and gives 0, which the test below takes as no crossing.
    const auto side = [](const dvec3& from, const dvec3& to, const dvec3& p) {
        return from == to ? 0 : cross(to - from, p - from).z / distance(from, to);
    };
    const double sa = side(c, d, a), sb = side(c, d, b), sc = side(a, b, c), sd = side(a, b, d);
    // A true crossing has the ends of each segment on opposite sides of the other, so both
    // products are negative. Merely touching gives a zero and does not count.
    if (sa * sb >= 0 || sc * sd >= 0)
        return 0;
    return std::min({std::abs(sa), std::abs(sb), std::abs(sc), std::abs(sd)});
}

// Supplies random figures to the tests. GoogleTest builds a new fixture for each test, so each
// starts from the same seed and gets the same inputs, whether it runs alone or with the others.
// Adding a draw inside a loop shifts the inputs that follow it in that test.
class Accuracy : public testing::Test {
protected:
    /// Not a standard distribution, since those differ from one library to the next.
    CFixed between(double low, double high) {
        // Both ends can be drawn, because the generator's value is divided by its maximum. The
        // result is then rounded to the fixed-point grid.
        return fx(low + (high - low) * static_cast<double>(m_random()) / std::mt19937::max());
    }
    CFixed angle() { return between(-360, 360); }
    // The braces make the two draws happen from left to right, so x is drawn before y with any
    // compiler.
    CVector2d point2d() { return {between(-kExtent, kExtent), between(-kExtent, kExtent)}; }
    CVector3d point() {
        const CVector2d flat = point2d();
        return {flat.x, flat.y, between(-kExtent, kExtent)};
    }
    // Normalized in double precision and rounded afterwards, so the length misses 1 by no more
    // than the rounding of the three coordinates.
    CVector3d unit() { return rounded(normalize(exact(point()))); }

    CQuaternion orientation() {
        const double radians = glm::radians(real(angle()));
        const dquat q = glm::angleAxis(radians, normalize(exact(point())));
        return {fx(q.x), fx(q.y), fx(q.z), fx(q.w)};
    }

    template <typename Matrix>
    Matrix matrix() {
        typename Matrix::Elements elements;
        for (CFixed& element : elements)
            element = between(-2, 2);
        Matrix result(elements, 0);
        if constexpr (Matrix::kIsAffine)
            result.setProduct(Matrix(result).setIdentity(), result);
        return result;
    }

    template <typename Triangle>
    Triangle triangle(auto corner) {
        // The length of the cross product is the longest side times the height above it, so
        // demanding at least the longest side demands a height of 1. A side of 5 with a height of
        // 0.8 gives 4 and is drawn again.
        for (;;) {
            const Triangle candidate{(this->*corner)(), (this->*corner)(), (this->*corner)()};
            const ExactTriangle e = exact(candidate);
            const double longest = std::max({distance(e.a, e.b), distance(e.b, e.c), distance(e.c, e.a)});
            if (length(cross(e.b - e.a, e.c - e.a)) >= longest) // at least 1 high: no sliver
                return candidate;
        }
    }
    CTriangle2d triangle2d() { return triangle<CTriangle2d>(&Accuracy::point2d); }
    CTriangle3d triangle3d() { return triangle<CTriangle3d>(&Accuracy::point); }

    /// A convex room wound clockwise, its corners on an ellipse and at least 12 degrees of it apart.
    std::vector<CVector2d> room() {
        constexpr int kFewestCorners = 3, kMostCorners = 8;
        constexpr double kLeastSpread = std::numbers::pi / 15;
        const int corners =
            kFewestCorners + static_cast<int>(m_random() % (kMostCorners - kFewestCorners + 1));
        // The middle stays within 2 of the origin on each axis and the half axes reach at most 8,
        // so no corner lies further out than about 10. placeInside draws its centres from that
        // range.
        const CVector2d middle = point2d() * fx(0.25);
        const double width = real(between(2, 8)), height = real(between(2, 8));
        std::vector<double> angles(corners);
        // Draws the whole set again until no two neighbours are closer than the least spread,
        // including the last and the first across the full turn. Eight corners need at least 96 of
        // the 360 degrees, so a fitting set exists.
        do {
            for (double& angle : angles)
                angle = real(between(0, 2 * std::numbers::pi));
            // Sorting downwards makes the corners run clockwise, which puts the room on the right
            // of its walls.
            std::ranges::sort(angles, std::greater());
        } while (std::ranges::adjacent_find(
                     angles, [&](double a, double b) { return a - b < kLeastSpread; }) != angles.end() ||
                 angles.back() + 2 * std::numbers::pi - angles.front() < kLeastSpread);
        std::vector<CVector2d> walls;
        for (const double angle : angles)
            walls.push_back(middle + at(width * std::cos(angle), height * std::sin(angle)));
        return walls;
    }

    /// A centre from which a circle of the radius is clear of every wall, if one is found soon.
    std::optional<CVector2d> placeInside(std::span<const CVector2d> walls, double radius) {
        constexpr int kAttempts = 100;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // Scales the draw from 8 to 10, so that the far corners of the largest rooms can be
            // tried too.
            const CVector2d centre = point2d() * fx(1.25);
            const dvec3 c = exact(centre);
            bool isClear = true;
            for (int i = 0; i < std::ssize(walls); ++i) {
                const dvec3 a = exact(walls[i]), b = exact(walls[(i + 1) % walls.size()]);
                // Negated, the cross product over the wall's length is the distance to the right
                // of the wall, hence into the room. A centre outside gives a negative number and
                // fails for any radius.
                isClear = isClear && -cross(b - a, c - a).z / distance(a, b) > radius;
            }
            if (isClear)
                return centre;
        }
        // A narrow room may have no place for the circle, so callers must skip it when nothing
        // comes back.
        return std::nullopt;
    }

    /// Mostly none, some too small to square, and a few of a sensible size.
    CFixed tinyCoordinate() { return pick(std::array{0, 0, 0, 1, -20, 40, 1024, 2048}); }
    CVector3d tinyCorner() { return {tinyCoordinate(), tinyCoordinate(), tinyCoordinate()}; }
    /// Whole and half units, so that points coincide and line up often, but no length is too short to see.
    CFixed degenerateCoordinate() { return pick(std::array{0, 0, 0, 512, 1024, 2048, -1024}); }
    CVector3d degenerateCorner() {
        return {degenerateCoordinate(), degenerateCoordinate(), degenerateCoordinate()};
    }
    CTriangle3d degenerateTriangle() { return {degenerateCorner(), degenerateCorner(), degenerateCorner()}; }
    // The choices are raw values, so 1024 is one unit. The raw form of a number from 0 to 100 is
    // never negative and far larger than the list, so its remainder serves as an index; a value
    // listed three times comes up three times as often.
    CFixed pick(const auto& choices) { return raw(choices[between(0, 100).getRaw() % choices.size()]); }

    template <typename Matrix>
    double productError() {
        auto a = matrix<Matrix>();
        const auto b = matrix<Matrix>();
        // Taken before multiply is called on the first matrix, which is not constant, so that the
        // expectation rests on the original factors.
        const dmat4 expected = exact(a) * exact(b);
        return difference(exact(a.multiply(b)), expected);
    }

    template <typename Matrix>
    void checkRotations(Tolerance& aboutAxes, Tolerance& aboutAnyAxis, Tolerance& basis) {
        const auto m = matrix<Matrix>();
        const CFixed a = angle();
        // Each call turns a fresh copy, so the errors of one rotation do not enter the next. The
        // exact rotation stands on the right of the matrix, which means that it acts before the
        // matrix does.
        aboutAxes.add(difference(exact(Matrix(m).rotateX(a)), exact(m) * rotation(a, {1, 0, 0})));
        aboutAxes.add(difference(exact(Matrix(m).rotateY(a)), exact(m) * rotation(a, {0, 1, 0})));
        aboutAxes.add(difference(exact(Matrix(m).rotateZ(a)), exact(m) * rotation(a, {0, 0, 1})));
        const CVector3d u = unit();
        aboutAnyAxis.add(
            difference(exact(Matrix(m).rotateAxis(a, u.x, u.y, u.z)), exact(m) * rotation(a, exact(u))));

        // The direction is handed over with a length of about 8, so the functions must normalize
        // it themselves.
        const CVector3d d = u * fx(kExtent);
        for (const auto& [turned, axis] : {std::pair(Matrix(m).setBasisAlongY(d.x, d.y, d.z), dvec3(0, 1, 0)),
                                           {Matrix(m).setBasisAlongZ(d.x, d.y, d.z), dvec3(0, 0, 1)}}) {
            // The new basis must carry the given direction onto its axis. The determinant must
            // stay near 1, which a mirrored or scaled basis would miss even when that direction
            // fits.
            basis.add(distance(exact(turned.applyBlock(u)), axis));
            basis.add(determinant(exact(turned)) - 1);
        }
    }

private:
    std::mt19937 m_random{1024};
};

TEST_F(Accuracy, Vectors) {
    Tolerance products("products", 0.004), lengths("length", 0.035), units("normalize", 0.033);
    Tolerance angles("angles", 15), flatAngles("flatAngles", 21), turns("rotate", 0.1);
    for (int i = 0; i < kTrials; ++i) {
        const CVector3d a = point(), b = point();
        products.add(real(a.dot(b)) - dot(exact(a), exact(b)));
        products.add(distance(exact(crossProduct(a, b)), cross(exact(a), exact(b))));
        lengths.add(real(a.length()) - length(exact(a)));
        // About the y axis the exact rotation takes the negated angle, because rotateY turns the
        // other way round; the plane rotation further down agrees in sign.
        const CFixed turn = angle();
        turns.add(
            distance(exact(CVector3d(a).rotateY(turn)), transformed(rotation(-turn, {0, 1, 0}), exact(a))));

        const CVector2d flat = point2d();
        turns.add(distance(exact(CVector2d(flat).rotate(turn)),
                           transformed(rotation(turn, {0, 0, 1}), exact(flat))));
        // Vectors shorter than 1 have too few steps per coordinate for a steady direction, so they
        // are left out of the checks on angles and normalizing.
        if (std::min({a.length(), b.length(), flat.length()}) < fx(1))
            continue;
        units.add(distance(exact(a.normalized()), normalize(exact(a))));
        angles.add(real(a.angleTo(b)) -
                   glm::degrees(std::acos(dot(normalize(exact(a)), normalize(exact(b))))));
        // Headings are compared modulo a full turn: 359.5 against -0.2 differs by 359.7, which the
        // remainder turns into -0.3.
        angles.add(
            std::remainder(real(flat.heading()) - glm::degrees(std::atan2(real(flat.y), real(flat.x))), 360));
        if (const CVector2d other(b.x, b.y); other.length() >= fx(1)) {
            const double exactTurn =
                glm::degrees(std::atan2(cross(exact(flat), exact(other)).z, dot(exact(flat), exact(other))));
            // The first function gives an angle without a sign, so it is held against the absolute
            // value. The second carries the sign of the turn and may differ by 360 near the half
            // turn.
            flatAngles.add(real(flat.angleTo(other)) - std::abs(exactTurn));
            flatAngles.add(std::remainder(real(flat.signedAngleTo(other)) - exactTurn, 360));
        }
    }
}

TEST_F(Accuracy, Matrices) {
    Tolerance products("products", 0.006), aboutAxes("rotate", 0.03), aboutAnyAxis("rotateAxis", 0.04);
    Tolerance basis("basis", 0.25);
    for (int i = 0; i < kTrials; ++i) {
        for (const double error : {productError<CMatrix2d>(), productError<CMatrix3d>(),
                                   productError<CMatrix4d>(), productError<CMatrix4dh>()})
            products.add(error);
        const auto m = matrix<CMatrix4dh>();
        const CVector3d p = point();
        products.add(distance(exact(CVector3d(p).multiplyByMatrix4dh(m)), transformed(exact(m), exact(p))));
        checkRotations<CMatrix3d>(aboutAxes, aboutAnyAxis, basis);
        checkRotations<CMatrix4dh>(aboutAxes, aboutAnyAxis, basis);
    }
}

TEST_F(Accuracy, TheRepairStopsTheDrift) {
    Tolerance drift("drift", 0.15);
    // The two matrices differ in the second constructor argument alone, 8 against 0, and both
    // start from the identity. They then get the same rotations, so any difference in drift comes
    // from that argument.
    CMatrix3d repaired = CMatrix3d(matrix<CMatrix3d>(), 8).setIdentity();
    CMatrix3d neglected(repaired, 0);
    const auto driftOf = [](const CMatrix3d& m) {
        // A rotation times its transpose is the identity, so the largest deviation from it shows
        // how far the axes have lost their length or right angles.
        return difference(exact(m) * transpose(exact(m)), dmat4(1));
    };
    for (int i = 0; i < kTrials; ++i) {
        const CFixed x = between(-20, 20), y = between(-20, 20);
        drift.add(driftOf(repaired.rotateX(x).rotateY(y)));
        neglected.rotateX(x).rotateY(y);
    }
    // Without the repair the same 2000 steps must go clearly wrong. Otherwise the small drift
    // above would prove nothing about the repair.
    EXPECT_GT(driftOf(neglected), 0.5);
}

TEST_F(Accuracy, Quaternions) {
    Tolerance products("multiply", 0.007), matrices("toMatrix", 0.01), axisAngle("toAxisAngle", 0.01);
    Tolerance euler("toEuler", 15), blend("slerp", 0.05), roundTrip("expOfLog", 0.3);
    for (int i = 0; i < kTrials; ++i) {
        const CQuaternion a = orientation(), b = orientation();
        products.add(length(exact(CQuaternion(a).multiply(b)) - exact(a) * exact(b)));
        const CFixed t = between(0, 1);
        if (a.dot(b).abs() > fx(0.01)) // otherwise neither arc is clearly the shorter
            blend.add(length(exact(CQuaternion(a).slerp(a, b, t)) - slerp(exact(a), exact(b), real(t))));
        auto m = matrix<CMatrix3d>();
        CVector3d v = unit();
        // The matrix turns a vector the opposite way from the quaternion, hence the conjugate on
        // the exact side.
        matrices.add(distance(exact(a.toMatrix(m).applyBlock(v)), conjugate(exact(a)) * exact(v)));

        const dvec3 angles(real(between(-80, 80)), real(between(-70, 70)), real(between(-80, 80)));
        // The exact quaternion takes its angles about x, y and z, so z and x are swapped to match
        // the order in which toEuler returns them. The middle angle was kept within 70 degrees,
        // because near 90 the outer two can no longer be told apart.
        const dquat q(glm::radians(dvec3(angles.z, angles.y, angles.x)));
        const dvec3 error = abs(exact(CQuaternion(fx(q.x), fx(q.y), fx(q.z), fx(q.w)).toEuler(v)) - angles);
        euler.add(std::max({error.x, error.y, error.z}));

        // Here w is the cosine of half the turn, so beyond 0.95 the turn is within about 36
        // degrees of none or a full one. The vector part is then short and its rounded direction
        // too coarse for an axis.
        if (a.w.abs() > fx(0.95))
            continue;
        CFixed turn;
        a.toAxisAngle(v, turn);
        axisAngle.add(length(glm::angleAxis(glm::radians(real(turn)), exact(v)) - exact(a)));
        // The logarithm followed by the exponential should give the quaternion back; only the
        // three vector components of the logarithm are passed on.
        CQuaternion result = a;
        a.log(result);
        CQuaternion::exp({result.x, result.y, result.z}, result);
        roundTrip.add(length(exact(result) - exact(a)));
    }
}

TEST_F(Accuracy, PlanesAndSpheres) {
    Tolerance heights("signedDistance", 0.1), meeting("planeIntersections", 0.15), sweeps("sweeps", 0.03);
    for (int i = 0; i < kTrials; ++i) {
        const CTriangle3d t = triangle3d();
        CVector3d p = point();
        heights.add(real(CPlane::through(t.a, t.b, t.c).signedDistance(p)) - exact(t).height(exact(p)));

        const std::array normals{unit(), unit(), unit()};
        // With the normal's product with p as its distance, each plane passes through p. The point
        // where three of them meet is thus known beforehand.
        const auto plane = [&](int k) { return CPlane(normals[k], normals[k].dot(p)); };
        CVector3d found = p, direction = p;
        // The triple product is the determinant of the three normals. Near 0 the planes are almost
        // parallel and a tiny rounding would move the meeting point far away.
        if (crossProduct(normals[0], normals[1]).dot(normals[2]).abs() > fx(0.5)) {
            ASSERT_TRUE(plane(0).intersectThreePlanes(plane(1), plane(2), found));
            meeting.add(distance(exact(found), exact(p)));
            ASSERT_TRUE(plane(0).intersectPlane(plane(1), direction, found));
            // Any point of the common line may be returned, so what is measured is the distance of
            // p from the line that was found.
            meeting.add(length(cross(exact(p - found), normalize(exact(direction)))));
        }

        const CSphere a(point(), between(0.5, 4)), b(point(), between(0.5, 4));
        const CVector3d u = point(), w = point();
        CFixed time;
        const auto surfaceError = [&](const CSphere& sphere, const CVector3d& motion) {
            return distance(exact(sphere.centre + motion * time), exact(found)) - real(sphere.radius);
        };
        // At the time of the hit the contact must lie on the surface of both spheres. A time of 0
        // means that they overlapped at the start, where no such common surface point is to be
        // expected.
        if (a.sweepAgainstSphere(b, u, w, time, found) && time > fx(0))
            sweeps.add(std::max(std::abs(surfaceError(a, u)), std::abs(surfaceError(b, w))));
        if (a.sweepAgainstPlane(plane(0), u, time, found) && time > fx(0) && time < fx(4))
            sweeps.add(dot(exact(normals[0]), exact(found - p)));
    }
}

TEST_F(Accuracy, TheViewVolumeFromAnywhere) {
    Tolerance culling("classifySphere", 0.15);
    for (int i = 0; i < kTrials; ++i) {
        const dmat4 camera = glm::translate(dmat4(1), exact(point())) * rotation(fx(i), exact(unit()));
        const auto place = [&](double x, double y, double z) {
            return rounded(transformed(camera, {x, y, z}));
        };
        // The apex, the four near corners at depth 2 and the factor 5 put the far side at depth
        // 10, and the sides run where x or y equals z. All are moved by the camera, so the exact
        // depth can be worked out before the move.
        const CFrustum frustum(place(0, 0, 0), place(-2, -2, 2), place(2, -2, 2), place(2, 2, 2),
                               place(-2, 2, 2), fx(5));
        const dvec3 p = exact(point()) + dvec3(0, 0, 6);
        // The distance to the nearest face, negative outside one. For p = (0, 0, 6) near and far
        // are both 4 away and the slanted sides 4.24, so the depth is 4.
        const double depth =
            std::min({p.z - 2, 10 - p.z, (p.z - std::max(std::abs(p.x), std::abs(p.y))) / std::sqrt(2)});
        const Placement placement = frustum.classifySphere({place(p.x, p.y, p.z), fx(1)});
        // The sphere has radius 1: it is inside when its centre is at least 1 deep, and outside
        // when it is at least 1 beyond a face. In between neither verdict may be given.
        culling.addVerdict(placement == Placement::Inside, depth - 1);
        culling.addVerdict(placement == Placement::Outside, -depth - 1);
    }
}

TEST_F(Accuracy, Segments) {
    Tolerance gaps("closestPoints", 0.04), crossings("intersectLines3d", 0.04), skew("skewLines", 0.1);
    for (int i = 0; i < kTrials; ++i) {
        const CTriangle3d t = triangle3d();
        const CVector3d d = point();
        const auto pair = ClosestPair<CVector3d>::between(t.a, t.b, t.c, d);
        gaps.add(distance(exact(pair.first), exact(pair.second)) -
                 distanceBetweenSegments(exact(t.a), exact(t.b), exact(t.c), exact(d)));

        // The line from c through a point of a-b, and then one that leaves their plane.
        const ExactTriangle e = exact(t);
        const dvec3 crossing = mix(e.a, e.b, real(between(0, 1)));
        // The second point lies from half to one and a half times as far as the crossing, so the
        // crossing may be past the segment's end. The function must treat both as endless lines.
        const dvec3 beyond = mix(e.c, crossing, real(between(0.5, 1.5)));
        CFixed s, u;
        ASSERT_TRUE(intersectLines3d(t.a, t.b, t.c, rounded(beyond), s, u));
        crossings.add(distance(mix(e.a, e.b, real(s)), crossing));
        crossings.add(distance(mix(e.c, beyond, real(u)), crossing));
        const double lift = real(between(-0.5, 0.5));
        // Lifting the point off the plane makes the lines miss each other. Refusing them is right
        // and counts as no error; accepting them costs the lift, so only nearly crossing lines may
        // pass.
        skew.add(intersectLines3d(t.a, t.b, t.c, rounded(beyond + e.normal * lift), s, u) ? lift : 0);
    }
}

TEST_F(Accuracy, Circles) {
    Tolerance hits("findSegmentHitTime", 0.01), sweeps("sweepAgainstSegment", 0.05), pushes("pushOut", 0.02);
    for (int i = 0; i < kTrials; ++i) {
        const CTriangle2d t = triangle2d();
        const CVector2d from = point2d();
        const CVector2d step = point2d() * fx(0.125);
        const CFixed radius = between(0.5, 2);
        // Positive when the path comes nearer to the edge than the radius, and by how much. It
        // serves as the margin of the verdict: a wrong answer is forgiven only if the path just
        // grazes the edge.
        const auto reach = [&](const CVector2d& to) {
            return real(radius) - distanceBetweenSegments(exact(t.a), exact(t.b), exact(from), exact(to));
        };
        CFixed time;
        hits.addVerdict(CCircle::findSegmentHitTime(from, radius * radius, t.c, {t.a, t.b}, time),
                        reach(t.c));
        const bool isHit = CCircle::sweepAgainstSegment(t.a, t.b, {}, from, radius, at(0, 0), step, time);
        // The path is checked up to time 10, so a later hit is left out, as is a circle that
        // touches the edge already at the start.
        if (reach(from) < 0 && time <= fx(10))
            sweeps.addVerdict(isHit, reach(from + step * fx(10)));

        // Turns the corners round where needed, so that each obstacle is handed over in the same
        // winding, on which the side to push to depends.
        const auto obstacle =
            t.doubleSignedArea() > fx(0) ? std::array{t.a, t.b, t.c} : std::array{t.c, t.b, t.a};
        CVector2d pushed = from;
        ASSERT_TRUE(CCircle::pushOutOfPolygon(from, radius, obstacle, pushed));
        // Only a circle left too close is an error, not one pushed further than necessary. The
        // next line demands that the centre moves just when there was an overlap.
        pushes.add(std::max(0.0, real(radius) - exact(t).distanceTo(exact(pushed))));
        pushes.addVerdict(pushed == from, exact(t).distanceTo(exact(from)) - real(radius));
    }
}

TEST_F(Accuracy, ASlideEndsInsideAConvexRoom) {
    Tolerance outside("slideOutside", 0.005);
    for (int i = 0; i < kTrials; ++i) {
        const std::vector<CVector2d> walls = room();
        const CFixed radius = between(0.25, 1);
        if (const std::optional<CVector2d> from = placeInside(walls, real(radius))) {
            CVector2d target = *from + CVector2d(between(-12, 12), between(-12, 12));
            // The target goes in as the wish and comes back as the place reached, which must not
            // lie outside the room.
            CCircle::moveAgainstPolygon(*from, radius, walls, target, CCircle::Response::Slide);
            outside.add(distanceOutside(walls, exact(target)));
        }
    }
}

/// Whether a move heads clearly away from every wall that the circle touches, and passes clear of the others.
bool isClearOfWalls(std::span<const CVector2d> walls, const dvec3& start, const dvec3& goal, double radius) {
    constexpr double kTouching = 0.001, kClear = 0.01;
    for (int k = 0; k < std::ssize(walls); ++k) {
        const dvec3 a = exact(walls[k]), b = exact(walls[(k + 1) % walls.size()]);
        // A touched wall must be left at a clear angle, since the path begins within reach of it.
        // For the others the whole path has to keep the radius and a little more.
        const bool isClear = distanceToSegment(start, a, b) <= radius + kTouching
                                 ? dot(normalize(goal - start), normalize(wayOut(a, b, start))) > kClear
                                 : distanceBetweenSegments(a, b, start, goal) > radius + kClear;
        if (!isClear)
            return false;
    }
    return true;
}

/// Whether the circle overlaps some wall more at `to` than at `from`, beyond rounding.
bool sinksDeeper(std::span<const CVector2d> walls, const dvec3& from, const dvec3& to, double radius) {
    constexpr double kRounding = 0.001;
    // Compares wall by wall, so getting clear of one wall does not make up for sinking into
    // another.
    const std::vector<double> before = overlaps(walls, from, radius), after = overlaps(walls, to, radius);
    return std::ranges::any_of(std::views::iota(size_t{0}, walls.size()),
                               [&](size_t k) { return after[k] > before[k] + kRounding; });
}

// Each move starts where the last one left the circle, as in a game: touching a wall, sunk into one, or with
// the centre just behind one by rounding.
TEST_F(Accuracy, AWalkStaysInsideAConvexRoom) {
    constexpr int kWalks = kTrials / 4, kMoves = 60;
    constexpr double kHeadway = 0.05;
    /// Moves for each one that the estimate may lose from a clear start.
    constexpr int kMovesPerLoss = 1'000'000;
    for (const CCircle::Response response : {CCircle::Response::Stop, CCircle::Response::Slide}) {
        const bool isStop = response == CCircle::Response::Stop;
        Tolerance outside(isStop ? "walkOutsideStopping" : "walkOutsideSliding", 0.01);
        Tolerance shortfall(isStop ? "walkShortStopping" : "walkShortSliding", 0.01);
        int moves = 0, lostAtAWall = 0, lostByTheEstimate = 0;
        for (int walk = 0; walk < kWalks; ++walk) {
            const std::vector<CVector2d> walls = room();
            // 500 walks of 60 moves make at most 30,000 moves for each response. A room without a
            // place for the circle is passed over, since the inner loop needs a centre.
            const CFixed radius = between(0.2, 1);
            const double r = real(radius);
            std::optional<CVector2d> centre = placeInside(walls, r);
            for (int move = 0; centre && move < kMoves; ++move, ++moves) {
                const double heading = real(between(0, 2 * std::numbers::pi)),
                             length = real(between(0.2, 1.5));
                // Half of an even motion lies exactly the same way.
                const CVector2d half = at(length / 2 * std::cos(heading), length / 2 * std::sin(heading));
                // Adding the half twice, rather than rounding the whole motion anew, gives a goal
                // exactly twice as far as the half move tried below.
                const CVector2d goal = *centre + half + half;
                CVector2d target = goal;
                const bool isHit = CCircle::moveAgainstPolygon(*centre, radius, walls, target, response);
                const dvec3 start = exact(*centre);
                outside.add(distanceOutside(walls, exact(target)));
                if (isClearOfWalls(walls, start, exact(goal), r))
                    shortfall.add(distance(exact(target), exact(goal)));

                // A move that is lost altogether must not be one that half of it makes headway with.
                if (isHit && target == *centre) {
                    CVector2d halfway = *centre + half;
                    CCircle::moveAgainstPolygon(*centre, radius, walls, halfway, response);
                    // The half move counts as headway if it gets further than 0.05 and sinks into
                    // no wall more than before. Losing the whole move was then a mistake, and it
                    // is sorted by whether the circle touched a wall at its start.
                    if (distance(exact(halfway), start) > kHeadway &&
                        !sinksDeeper(walls, start, exact(halfway), r)) {
                        const bool isTouching =
                            std::ranges::any_of(overlaps(walls, start, r), [](double d) { return d > 0; });
                        ++(isTouching ? lostAtAWall : lostByTheEstimate);
                    }
                }
                centre = target;
            }
        }
        EXPECT_EQ(lostAtAWall, 0) << (isStop ? "stopping" : "sliding");
        // From a clear start, the estimate of the hit time can round to nothing for a circle close to a wall
        // whose move ends within reach of it, while the move's first half ends out of reach.
        EXPECT_LE(lostByTheEstimate * kMovesPerLoss, moves) << (isStop ? "stopping" : "sliding");
        testing::Test::RecordProperty(isStop ? "walkLostStopping" : "walkLostSliding", lostByTheEstimate);
    }
}

TEST_F(Accuracy, TrianglesAgainstPoints) {
    Tolerance contains("containsPoint", 0.02);
    // Weights come from the triangle's shadow on a coordinate plane. The largest part of a unit
    // normal is at least 1 / sqrt(3), so a cross product longer than 32 * sqrt(3) ensures a shadow
    // of area 16 on the best plane; smaller triangles get the wider limit.
    Tolerance large("pointsOfLargeTriangles", 0.05), small("pointsOfSmallTriangles", 0.6);
    for (int i = 0; i < kTrials; ++i) {
        const CTriangle2d flat = triangle2d();
        const CVector2d q = point2d();
        contains.addVerdict(flat.containsPoint(q) == Placement::Inside, exact(flat).inset(exact(q)));

        const CTriangle3d t = triangle3d();
        const ExactTriangle e = exact(t);
        const CVector3d p = point();
        // Drops the point straight onto the triangle's plane, so that what is tested is whether it
        // lies within the outline and not how far it is off the plane.
        const dvec3 foot = exact(p) - e.normal * e.height(exact(p));
        contains.addVerdict(t.containsPoint(rounded(foot)) == Placement::Inside, e.inset(foot));
        // The weights in a triangle whose shadow has an area under 16 may be short by a 32nd.
        Tolerance& points =
            real(crossProduct(t.b - t.a, t.c - t.a).length()) > 32 * std::sqrt(3) ? large : small;
        CVector3d found = p;
        t.getClosestPoint(p, found);
        // Two demands: the point found is as near as the nearest one, and it lies on the triangle.
        // Either alone could be met by a wrong point.
        points.add(distance(exact(found), exact(p)) - e.distanceTo(exact(p)));
        points.add(e.distanceTo(exact(found)));
        CFixed u, v, w;
        t.getBarycentric(found, u, v, w);
        // The weights must rebuild the very point they were asked for.
        points.add(distance(e.a * real(u) + e.b * real(v) + e.c * real(w), exact(found)));
    }
}

TEST_F(Accuracy, TrianglesAgainstSegmentsAndSpheres) {
    Tolerance pierced("intersectSegment", 0.01), gaps("closestToSegment", 0.05),
        sweeps("sphereBetween", 0.05);
    for (int i = 0; i < kTrials; ++i) {
        const CTriangle3d t = triangle3d();
        const ExactTriangle e = exact(t);
        const CVector3d start = point(), end = point();
        CFixed time;
        pierced.addVerdict(t.intersectSegment(start, end, time), e.piercing(exact(start), exact(end)));

        const double gap = e.distanceTo(exact(start), exact(end));
        CVector3d onTriangle = start, onSegment = start;
        t.getClosestPointsToSegment(start, end, onTriangle, onSegment, time);
        gaps.add(distance(exact(onTriangle), exact(onSegment)) - gap);

        const CSphere sphere(start, between(0.5, 2));
        // The time goes in as 1, the end of the move, and is reset for each sweep because the call
        // before has written to it.
        time = fx(1);
        const bool isHit = t.sweepSphereBetween(sphere, start, end, time);
        sweeps.addVerdict(isHit, real(sphere.radius) - gap);
        // At the time of the hit the surface just touches, so the distance equals the radius. A
        // hit at time 0 is left out, as the sphere may have started deep in the triangle.
        if (isHit && time > fx(0))
            sweeps.add(e.distanceTo(exact(start), exact(start + (end - start) * time)) - real(sphere.radius));
    }
}

TEST_F(Accuracy, TrianglesAgainstTrianglesAndPlanes) {
    Tolerance triangles("intersectsTriangle", 0.25), planes("classifyPlane", 0.1);
    for (int i = 0; i < kTrials; ++i) {
        const CTriangle3d t = triangle3d(), other = triangle3d();
        const ExactTriangle e = exact(t), o = exact(other);
        if (length(cross(e.normal, o.normal)) < 0.25) // planes within 15 degrees have no reliable common line
            continue;
        triangles.addVerdict(t.intersectsTriangle(other), std::max(e.piercing(o), o.piercing(e)));
        const auto [least, most] = std::minmax({o.height(e.a), o.height(e.b), o.height(e.c)});
        // The plane cuts the triangle when corners lie on both sides. Heights from -2 to 3 give a
        // margin of 2, heights from 1 to 3 give -1, a miss by 1.
        planes.addVerdict(t.classifyPlane(CPlane::through(other.a, other.b, other.c)),
                          std::min(-least, most));
    }
}

// Coincident points, flat triangles and lengths that round to nothing, where a divisor is easily zero.
TEST_F(Accuracy, DegenerateFigures) {
    Tolerance closest("closestToDegenerate", 0.1);
    const auto flat = [](const CVector3d& v) { return CVector2d(v.x, v.y); };
    for (int i = 0; i < kTrials; ++i) {
        const CTriangle3d t{tinyCorner(), tinyCorner(), tinyCorner()};
        const CVector3d p = tinyCorner(), q = tinyCorner();
        const CFixed radius = tinyCoordinate().abs();
        // Even a triangle shrunk to a segment or a point has a nearest point, and the exact
        // distance falls back on the edges, so this answer is measured and not merely required to
        // return.
        CVector3d found = p;
        t.getClosestPoint(p, found);
        const ExactTriangle e = exact(t);
        closest.add(distance(exact(found), exact(p)) - e.distanceTo(exact(p)));

        // Finer than the step of a root, rounding decides the answers of these: they need only return,
        // without a division by zero. The tests below hold them to double precision on figures that are
        // coarser.
        CFixed time = fx(1), other;
        t.intersectsTriangle({p, q, tinyCorner()});
        t.classifyPlane(CPlane::through(p, q, t.a));
        t.sweepSphereBetween({p, radius}, p, q, time);
        CTriangle3d::sweepSegment({t.a, t.b}, {t.c, p}, radius, p, q, time);
        CSphere(p, radius).sweepAgainstSphere({q, radius}, t.a, t.b, time, found);
        CCircle::sweepAgainstSegment3d(t.a, t.b, radius, t.c, radius, p, q, time);
        intersectLines3d(t.a, t.b, p, q, time, other);
        const std::array polygon{flat(t.a), flat(t.b), flat(t.c)};
        CVector2d target = flat(q);
        CCircle::moveAgainstPolygon(flat(p), radius, polygon, target, CCircle::Response::Slide);
        CCircle::pushOutOfPolygon(flat(p), radius, polygon, target);
    }
}

TEST_F(Accuracy, DegenerateMeetings) {
    Tolerance triangles("degenerateTriangles", 0.35), planes("degeneratePlanes", 0.01),
        crossings("degenerateCrossings", 0.01);
    for (int i = 0; i < kTrials; ++i) {
        const CTriangle3d t = degenerateTriangle(), other = degenerateTriangle();
        const ExactTriangle e = exact(t);
        triangles.addVerdict(t.intersectsTriangle(other), overlapOf(e, exact(other)));

        // Only a plane of unit normal gives its distances in units of length.
        const CVector3d p = degenerateCorner(), q = degenerateCorner();
        const CPlane plane = CPlane::through(p, q, degenerateCorner());
        // Three points in a line, or too close together, give no usable normal, and such planes
        // are passed over. The others may be off by up to 0.05 in length, which the division by
        // the length evens out.
        if (const dvec3 normal = exact(plane.normal); std::abs(length(normal) - 1) < kUnitSlack) {
            const auto height = [&](const dvec3& v) {
                return (dot(normal, v) - real(plane.d)) / length(normal);
            };
            const auto [least, most] = std::minmax({height(e.a), height(e.b), height(e.c)});
            planes.addVerdict(t.classifyPlane(plane), std::min(-least, most));
        }

        // A crossing far beyond the ends moves by as many times what its lines are moved.
        CFixed s, u;
        if (intersectLines3d(t.a, t.b, p, q, s, u)) {
            // The scale is the larger of 1 and the parameters' distances from both ends. With one
            // parameter at 5 and the other within its segment, an error of 0.04 counts as 0.008.
            const double beyond = std::max(
                {1.0, std::abs(real(s)), std::abs(1 - real(s)), std::abs(real(u)), std::abs(1 - real(u))});
            crossings.add(distance(mix(e.a, e.b, real(s)), mix(exact(p), exact(q), real(u))) / beyond);
        }
    }
}

TEST_F(Accuracy, DegenerateSweeps) {
    Tolerance spheres("degenerateSphereSweeps", 0.06), segments("degenerateSegmentSweeps", 0.06),
        thick("degenerateThickSegments", 0.01);
    for (int i = 0; i < kTrials; ++i) {
        const CTriangle3d t = degenerateTriangle();
        const ExactTriangle e = exact(t);
        const CVector3d p = degenerateCorner(), q = degenerateCorner();
        const CFixed radius = degenerateCoordinate().abs();
        const double r = real(radius);
        const dvec3 from = exact(p), to = exact(q);

        CFixed time = fx(1);
        bool isHit = t.sweepSphereBetween({p, radius}, p, q, time);
        spheres.addVerdict(isHit, r - e.distanceTo(from, to));
        if (isHit && time > fx(0))
            spheres.add(e.distanceTo(from, mix(from, to, real(time))) - r);

        // The segment a-b moved by q - p sweeps out a parallelogram.
        const auto sweptGap = [&](double until) {
            const dvec3 motion = (to - from) * until;
            // The parallelogram is split along its diagonal into two triangles, and the nearer one
            // counts. Without motion or length these collapse, and the distance is then taken to
            // their edges.
            return std::min(ExactTriangle{e.a, e.b, e.b + motion}.distanceTo(e.c, from),
                            ExactTriangle{e.a, e.b + motion, e.a + motion}.distanceTo(e.c, from));
        };
        time = fx(1);
        isHit = CTriangle3d::sweepSegment({t.a, t.b}, {t.c, p}, radius, p, q, time);
        segments.addVerdict(isHit, r - sweptGap(1));
        if (isHit && time > fx(0))
            segments.add(sweptGap(real(time)) - r);

        // The first sphere moves by a and the second by b, for as long as it takes.
        CVector3d contact = p;
        // Seen from the first sphere, the second moves by the difference of the motions. If it
        // approaches, the least distance is that of its line: apart (3, 4, 0) and closing (-1, 0,
        // 0) give 4. Otherwise the start is nearest, which also covers equal motions, where the
        // line's formula would divide by zero.
        const dvec3 apart = to - from, closing = e.b - e.a;
        const double nearest =
            dot(apart, closing) < 0 ? length(cross(apart, closing)) / length(closing) : length(apart);
        isHit = CSphere(p, radius).sweepAgainstSphere({q, radius}, t.a, t.b, time, contact);
        spheres.addVerdict(isHit, 2 * r - nearest);
        if (isHit && time > fx(0)) {
            for (const auto& [centre, motion] : {std::pair(from, e.a), {to, e.b}})
                spheres.add(distance(centre + motion * real(time), exact(contact)) - r);
        }

        // Both figures have the same thickness, so they meet when their axes come within twice the
        // radius.
        const auto reach = [&](const dvec3& end) {
            return 2 * r - distanceBetweenSegments(e.a, e.b, e.c, end);
        };
        isHit = CCircle::sweepAgainstSegment3d(t.a, t.b, radius, t.c, radius, p, q, time);
        // Counts only figures that start apart, and hits up to time 10, the length of path that
        // the exact side measures.
        if (reach(e.c) < 0 && time <= fx(10))
            thick.addVerdict(isHit, reach(e.c + (to - from) * 10.0));
    }
}

TEST_F(Accuracy, DegenerateCircles) {
    Tolerance slides("degenerateSlides", 0.01), pushes("degeneratePushes", 0.02);
    const auto flat = [](const CVector3d& v) { return CVector2d(v.x, v.y); };
    for (int i = 0; i < kTrials; ++i) {
        const CTriangle3d t = degenerateTriangle();
        const std::array polygon{flat(t.a), flat(t.b), flat(t.c)};
        const CVector2d from = flat(degenerateCorner()), to = flat(degenerateCorner());
        const CFixed radius = degenerateCoordinate().abs();
        const double r = real(radius);
        const auto edge = [&](int k) { return std::pair(exact(polygon[k]), exact(polygon[(k + 1) % 3])); };

        // The circle's path meets the edges, and the path of the slid centre goes through none. An edge that
        // the circle touches at the start and is released by does not count, and it may be gone through to
        // its free side.
        CVector2d target = to;
        const bool isHit =
            CCircle::moveAgainstPolygon(from, radius, polygon, target, CCircle::Response::Slide);
        double gap = INFINITY;
        for (int k = 0; k < 3; ++k) {
            const auto [a, b] = edge(k);
            // An edge that the circle touches but leaves must not stop it, so it is kept out of
            // the gap. If that holds for all three, the gap stays infinite and a hit would be a
            // grave error.
            if (!isReleased(a, b, exact(from), exact(to) - exact(from), r))
                gap = std::min(gap, distanceBetweenSegments(a, b, exact(from), exact(to)));
            const bool isToFreeSide = cross(b - a, exact(target) - exact(from)).z < 0;
            // Measures how far the straight way from start to end cuts through the edge. Going
            // through towards the free side is allowed only from a start within reach of it.
            if (!(isToFreeSide && distanceToSegment(exact(from), a, b) <= r))
                slides.add(crossingDepth(a, b, exact(from), exact(target)));
        }
        slides.addVerdict(isHit, r - gap);

        // Negative on the side of an edge that is not free: the left. An edge without length has no sides.
        const double area =
            cross(exact(polygon[1]) - exact(polygon[0]), exact(polygon[2]) - exact(polygon[0])).z;
        // The polygon is solid when wound counter-clockwise and a room when wound clockwise, so
        // the forbidden side is the inside of the one and the outside of the other. There the
        // distance to the nearest edge is made negative. Without area there is no such side, and
        // the plain distance counts.
        const auto clearance = [&](const dvec3& centre) {
            double least = INFINITY;
            bool isInside = true;
            for (int k = 0; k < 3; ++k) {
                const auto [a, b] = edge(k);
                if (a != b)
                    least = std::min(least, distanceToSegment(centre, a, b));
                isInside = isInside && cross(b - a, centre - a).z * area > 0;
            }
            return area != 0 && isInside != (area < 0) ? -least : least;
        };
        // Pushing may find no place and report failure for such polygons; then there is no result
        // to measure.
        if (CCircle::pushOutOfPolygon(from, radius, polygon, target)) {
            pushes.add(std::max(0.0, r - clearance(exact(target))));
            pushes.addVerdict(target == from, clearance(exact(from)) - r);
        }
    }
}

} // namespace
