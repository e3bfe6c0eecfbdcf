/*
 * Checks fixed-point vectors, matrices and quaternions down to the raw number, where 1024 stands
 * for one, and allows a tolerance where roots and angles are approximated. Matrix tests start from
 * counting, whose elements can be told apart, or from identity, and read the outcome through
 * rawsOf. Calls such as multiply and rotate change their object and return it, so they are
 * chained, and constants are copied first. Matrices also carry a RepairSchedule of flag, count and
 * threshold, which several tests follow.
 */
#include "CLineSegment2d.h"
#include "CMatrix2d.h"
#include "CMatrix3d.h"
#include "CMatrix4d.h"
#include "CMatrix4dh.h"
#include "CQuaternion.h"
#include "CVector4dh.h"
#include "GeometryLiterals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <type_traits>
#include <vector>

namespace {

using Raws = std::vector<int32_t>;

// Reads the elements only, so tests that care about the repair schedule compare it separately.
template <typename Matrix>
Raws rawsOf(const Matrix& matrix) {
    Raws raws;
    for (int i = 0; i < std::ssize(matrix.getElements()); ++i)
        raws.push_back(matrix[i].getRaw());
    return raws;
}

/// Its raw elements are first, first + step, and so on.
template <typename Matrix>
Matrix counting(int first, int step, int threshold = 0) {
    typename Matrix::Elements elements;
    for (int i = 0; i < std::ssize(elements); ++i)
        elements[i] = raw(first + i * step);
    return Matrix(elements, threshold);
}

// Starting from counting numbers makes setIdentity overwrite them all. CMatrix4d borrows the
// elements of the CMatrix4dh identity instead, and if constexpr keeps the other branch from being
// instantiated for it.
template <typename Matrix>
Matrix identity(int threshold = 0) {
    if constexpr (std::is_same_v<Matrix, CMatrix4d>)
        return CMatrix4d(identity<CMatrix4dh>().getElements(), threshold);
    else
        return counting<Matrix>(1, 1, threshold).setIdentity();
}

// A unit quaternion holds the cosine and sine of half the angle, hence 360 and not 180. For 90
// degrees, half is pi / 4, and w and z are both about 0.707.
CQuaternion turnAboutZ(double degrees) {
    const double half = degrees * std::numbers::pi / 360;
    return {fx(std::cos(half)), at(0, 0, std::sin(half))};
}

const CQuaternion kNoTurn = turnAboutZ(0);

TEST(Vector, ArithmeticWorksOnEveryComponent) {
    CVector4d v(fx(1), fx(2), fx(3), fx(4));
    ((((v += v) -= fx(1)) *= fx(3)) /= fx(2)) += fx(0.5);
    EXPECT_EQ(v, CVector4d(fx(2), fx(5), fx(8), fx(11)));
    // The flag decides w: false gives one, so 11 becomes 10, and true gives zero.
    EXPECT_EQ(v -= CVector4dh(at(1, 2, 3), false), CVector4d(fx(1), fx(3), fx(5), fx(10)));
    EXPECT_EQ(CVector4dh(fx(1), fx(2), fx(3), true), CVector4d(fx(1), fx(2), fx(3), fx(0)));
    const CVector3d point = at(1, 2, 3);
    const CVector4dh homogeneous(&point, false);
    EXPECT_EQ(CVector4d(&homogeneous), CVector4dh(CVector3d(&point), false));

    EXPECT_EQ(fx(2) * at(1, 2) + at(8, 4) / fx(4) - at(0, 1), at(4, 4));
    EXPECT_EQ(at(1, 2).set(fx(3), fx(4)).lerp(at(7, 0), fx(0.25)), at(4, 3));
    EXPECT_EQ(at(1, 2).setZero(), at(0, 0));
    EXPECT_EQ(at(1, 2, 3).cross(at(4, 5, 6)), at(-3, 6, -3));
    EXPECT_EQ(at(-5, -6, -7).getLargestComponent(), fx(-5));
}

TEST(Vector, EachProductIsTruncatedByItself) {
    const CVector3d small(raw(1), raw(1), raw(1));
    // Each product is 0.75 raw and drops to 0. Adding first would give 2.25, and so raw 2.
    EXPECT_EQ(small.dot(at(0.75, 0.75, 0.75)), raw(0));
    // Rounding goes down, not towards zero: three times -0.25 raw becomes -1. A sum rounded once
    // would be -1.
    EXPECT_EQ(small.dot(at(-0.25, -0.25, -0.25)), raw(-3));
    // The sine is negated before its product is rounded down, not after.
    EXPECT_EQ(CVector2d(raw(0), raw(1)).rotate(fx(30)), CVector2d(raw(-1), raw(0)));
}

TEST(Vector, NormalizesByItsRoundedLengthUnlessThatIsZero) {
    EXPECT_EQ(at(3, 4).normalize(), CVector2d(raw(614), raw(819)));
    // The computed length is a little short, so the result exceeds one. Code that takes a
    // normalized vector must allow for components above raw 1024.
    EXPECT_EQ(at(1.2, 0).normalize(), CVector2d(raw(1034), raw(0)));
    EXPECT_EQ(at(0, 0).normalize(), at(0, 0));
    EXPECT_EQ(CQuaternion(fx(4), at(0, 3, 0)).normalize(), CQuaternion(raw(0), raw(614), raw(0), raw(819)));
}

TEST(Vector, TurnsCounterClockwiseInThePlaneButClockwiseInSpace) {
    EXPECT_EQ(at(1, 0).rotate(fx(90)), at(0, 1));
    EXPECT_EQ(at(1.3, -7.7).rotate(fx(0)), at(1.3, -7.7));
    // The matrix rotateX takes the same point to 1, -3, 2, so swapping one for the other reverses
    // the turn.
    EXPECT_EQ(at(1, 2, 3).rotateX(fx(90)), at(1, 3, -2));
    EXPECT_EQ(at(1, 2, 3).rotateY(fx(90)), at(-3, 2, 1));
    EXPECT_EQ(at(1, 2, 3).rotateZ(fx(90)), at(2, -1, 3));
}

TEST(Vector, AnglesAreDefinedForEveryVector) {
    const struct {
        CVector2d from, to;
        // A heading just below the x axis is 0, not nearly 360. A half turn is -180 or 180
        // depending on where it starts, and a zero vector makes no turn at all.
        double headingOfTo, turn, angle;
    } cases[] = {
        {at(1, 0), at(0, 1), 90, 90, 90},      {at(0, 1), at(1, 0), 0, -90, 90},
        {at(1, 0), at(0, -1), 270, -90, 90},   {at(0, -1), at(1, 0), 0, 90, 90},
        {at(2, 0), at(-3, 0), 180, -180, 180}, {at(-1, 0), at(1, 0), 0, 180, 180},
        {at(1.2, 0), at(1.2, 0), 0, 0, 0},     {at(1, 0), at(1, -0.001), 0, 0, 0},
        {at(0, 0), at(0, 1), 90, 0, 0},        {at(1, 0), at(-1, 0), 180, -180, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(c.to.heading(), fx(c.headingOfTo));
        EXPECT_EQ(c.from.signedAngleTo(c.to), fx(c.turn));
        EXPECT_EQ(c.from.angleTo(c.to), fx(c.angle));
    }
}

TEST(Vector, MeasuresItsDistanceToASegment) {
    const CLineSegment2d segment(at(0, 0), at(4, 0));
    CVector2d closest = at(9, 9);
    EXPECT_EQ(at(2, 2).distanceToSegment(segment, closest), fx(2));
    EXPECT_EQ(closest, at(2, 0));
    // The segment ends before the foot of the perpendicular, so its end point is used. The root of
    // 2 is about raw 1448, but the approximated root gives 1440.
    EXPECT_EQ(at(-1, 1).distanceToSegment(segment, closest), raw(1440));
    EXPECT_EQ(closest, at(0, 0));

    CVector3d point = at(0, 3, 8);
    // The point is also the output, so the distance must not be taken from the coordinates after
    // they are overwritten; it would be 0.
    EXPECT_EQ(point.distanceToSegment(std::array{at(0, 0, 0), at(0, 0, 4)}, point), fx(5));
    EXPECT_EQ(point, at(0, 0, 4));
}

TEST(Vector, TheWindingNumberHasASignAndAHalfOpenOutline) {
    std::array square{at(0, 0), at(4, 0), at(4, 4), at(0, 4)};
    // The right and bottom edges count as inside, the left and top ones as outside, so two such
    // squares side by side do not both claim a point on their common edge.
    for (const CVector2d& inside : {at(2, 2), at(4, 2), at(2, 0)})
        EXPECT_EQ(inside.getWindingNumber(square), 1) << inside;
    for (const CVector2d& outside : {at(5, 2), at(0, 2), at(2, 4)})
        EXPECT_EQ(outside.getWindingNumber(square), 0) << outside;
    std::reverse(square.begin(), square.end());
    EXPECT_EQ(at(2, 2).getWindingNumber(square), -1);
    EXPECT_EQ(at(2, 2).getWindingNumber({}), 0);
}

TEST(Matrix, IsBuiltColumnByColumn) {
    EXPECT_EQ(rawsOf(CMatrix2d({raw(1), raw(2)}, {raw(3), raw(4)}, 0)), (Raws{1, 2, 3, 4}));
    const CVector4d column(raw(1), raw(2), raw(3), raw(4));
    const CVector4d step(raw(4), raw(4), raw(4), raw(4));
    const CVector4d last = column + step * fx(3);
    EXPECT_EQ(rawsOf(CMatrix4d(column, column + step, last - step, last, 0)),
              rawsOf(counting<CMatrix4d>(1, 1)));
    // Four full columns keep the bottom row as given, here 4, 8, 12, 16. The twelve affine
    // elements below get 0, 0, 0, 1024 instead.
    const CMatrix4dh whole(column, column + step, last - step, last, 0);
    EXPECT_EQ(rawsOf(whole), rawsOf(counting<CMatrix4d>(1, 1)));
    EXPECT_EQ(rawsOf(CMatrix3d(whole)), (Raws{1, 2, 3, 5, 6, 7, 9, 10, 11}));

    CMatrix4dh::AffineElements affine;
    std::copy_n(whole.getElements().begin(), affine.size(), affine.begin());
    EXPECT_EQ(rawsOf(CMatrix4dh(affine, 0)), (Raws{1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 1024}));
}

TEST(Matrix, ElementwiseOperationsTouchOnlyTheirOwnElements) {
    EXPECT_EQ(rawsOf(counting<CMatrix3d>(1, 1).transpose()), (Raws{1, 4, 7, 2, 5, 8, 3, 6, 9}));
    EXPECT_EQ(rawsOf(counting<CMatrix4d>(1, 1).transpose()),
              (Raws{1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16}));
    EXPECT_EQ(rawsOf(counting<CMatrix2d>(1, 1).scale(fx(2), fx(3))), (Raws{2, 4, 9, 12}));
    EXPECT_EQ(rawsOf(counting<CMatrix2d>(1, 1).setZero()), Raws(4));
    EXPECT_EQ(rawsOf(counting<CMatrix3d>(1, 0).scale(fx(2), fx(3), fx(4))),
              (Raws{2, 2, 2, 3, 3, 3, 4, 4, 4}));
    // The rotation columns are reset along with their bottom elements, while the last column keeps
    // 13, 14, 15, 16. The translation is then added to the first three of these.
    EXPECT_EQ(
        rawsOf(counting<CMatrix4dh>(1, 1).setIdentityRotation().translate(raw(100), raw(200), raw(300))),
        (Raws{1024, 0, 0, 0, 0, 1024, 0, 0, 0, 0, 1024, 0, 113, 214, 315, 16}));
}

TEST(Matrix, RotationsAreRightHanded) {
    EXPECT_EQ(rawsOf(identity<CMatrix2d>().rotate(fx(90))), (Raws{0, 1024, -1024, 0}));
    const CMatrix2d by30 = identity<CMatrix2d>().rotate(fx(30));
    EXPECT_EQ(rawsOf(by30), (Raws{886, 512, -512, 886}));
    EXPECT_EQ(at(1, 0).multiplyByMatrix2d(by30), CVector2d(raw(886), raw(512)));

    const Raws yToZ{1024, 0, 0, 0, 0, 1024, 0, -1024, 0};
    EXPECT_EQ(rawsOf(identity<CMatrix3d>().rotateX(fx(90))), yToZ);
    EXPECT_EQ(at(1, 2, 3).multiplyByMatrix3d(identity<CMatrix3d>().rotateX(fx(90))), at(1, -3, 2));
    // The direction becomes the third row, not a column, so the matrix turns that direction onto
    // z. setBasisAlongY does the same with the second row and y.
    EXPECT_EQ(rawsOf(identity<CMatrix3d>().setBasisAlongZ(fx(0), fx(1), fx(0))), yToZ);
    EXPECT_EQ(rawsOf(identity<CMatrix3d>().setBasisAlongY(fx(1), fx(0), fx(0))),
              (Raws{0, 1024, 0, -1024, 0, 0, 0, 0, 1024}));
    EXPECT_EQ(rawsOf(counting<CMatrix4dh>(7, 0).setBasisAlongZ(fx(0), fx(1), fx(0))),
              (Raws{1024, 0, 0, 0, 0, 0, 1024, 0, 0, -1024, 0, 0, 7, 7, 7, 1024}));

    // The call made last acts on the point first: 1, 2, 3 turns to -2, 1, 3 and then moves by 5 to
    // 3, 1, 3.
    const CMatrix4dh turnThenMove =
        identity<CMatrix4dh>().translate(fx(5), fx(0), fx(0)).rotateAxis(fx(90), fx(0), fx(0), fx(1));
    EXPECT_EQ(at(1, 2, 3).multiplyByMatrix4dh(turnThenMove), at(3, 1, 3));
    EXPECT_EQ(turnThenMove.getRepairSchedule().counter, 2);
}

TEST(Matrix, AnAffineProductNeverReadsTheBottomRow) {
    const auto odd = counting<CMatrix4dh>(1, 1);
    // multiply keeps the bottom row of its object, while setProduct writes a fresh 0, 0, 0, 1024
    // whatever the factors hold there.
    EXPECT_EQ(rawsOf(CMatrix4dh(&odd).multiply(identity<CMatrix4dh>())), rawsOf(odd));
    EXPECT_EQ(rawsOf(CMatrix4dh(&odd).setProduct(identity<CMatrix4dh>(), odd)),
              (Raws{1, 2, 3, 0, 5, 6, 7, 0, 9, 10, 11, 0, 13, 14, 15, 1024}));
}

template <typename Matrix>
class EveryMatrix : public testing::Test {};
using Matrices = testing::Types<CMatrix2d, CMatrix3d, CMatrix4d, CMatrix4dh>;
TYPED_TEST_SUITE(EveryMatrix, Matrices);

TYPED_TEST(EveryMatrix, IsRepairedWhenTheCountReachesTheThreshold) {
    auto elements = identity<TypeParam>().getElements();
    // Spoils the first column, so that a repair shows in the elements.
    elements[0] = fx(2);
    elements[1] = fx(0.25);
    TypeParam matrix(elements, 3);
    matrix.multiply(identity<TypeParam>()).multiply(identity<TypeParam>());
    EXPECT_EQ(matrix.getElements(), elements);
    EXPECT_EQ(TypeParam(&matrix).getRepairSchedule(), (RepairSchedule{true, 2, 3}));

    matrix.multiply(identity<TypeParam>());
    // The third product reaches the threshold. The result is exactly the identity, so the spoiled
    // first column is fitted to the others and not the reverse.
    EXPECT_EQ(rawsOf(matrix), rawsOf(identity<TypeParam>()));
    EXPECT_EQ(matrix.getRepairSchedule(), (RepairSchedule{true, 0, 3}));
    EXPECT_EQ(matrix.countOperation().disableAutoOrthonormalize().getRepairSchedule(), RepairSchedule{});
}

TYPED_TEST(EveryMatrix, MayBeItsOwnFactor) {
    const auto original = counting<TypeParam>(-900, 170, 7);
    // The receiver has already counted an operation, yet ends with a count of zero and the
    // threshold of its factors.
    const TypeParam square = identity<TypeParam>().countOperation().setProduct(original, original);
    EXPECT_EQ(square.getRepairSchedule(), (RepairSchedule{true, 0, 7}));
    const auto unit = identity<TypeParam>();
    EXPECT_EQ(rawsOf(TypeParam(square).setProduct(unit, unit).multiply(unit)), rawsOf(unit));
    TypeParam matrix = original;
    // Both factors are the matrix being written, so no element may be stored while a later one
    // still needs the old value.
    EXPECT_EQ(rawsOf(matrix.setProduct(matrix, matrix)), rawsOf(square));
}

TEST(Matrix, TheRepairScheduleFollowsTheOperations) {
    EXPECT_EQ(identity<CMatrix2d>(65536).getRepairSchedule(), RepairSchedule{});
    EXPECT_EQ(CMatrix2d(identity<CMatrix2d>(), 65535).getThreshold(), -1);

    auto turned = identity<CMatrix3d>(3);
    for (const int counter : {1, 2, 0})
        EXPECT_EQ(turned.rotateZ(fx(10)).getRepairSchedule().counter, counter);

    // Scaling switches the repair off but keeps the count; orthonormalizing would remove the
    // factors 2 and 3.
    CMatrix2d scaled = identity<CMatrix2d>(2).rotate(fx(0)).scaleByVector(at(2, 3));
    EXPECT_EQ(scaled.getRepairSchedule(), (RepairSchedule{false, 1, 2}));
    // Runs past 65535 to show that the count stops there and does not wrap round to zero.
    for (int i = 0; i < 70000; ++i)
        scaled.rotate(fx(0));
    EXPECT_EQ(scaled.getRepairSchedule(), (RepairSchedule{false, 65535, 2}));
    EXPECT_EQ(rawsOf(scaled), (Raws{2048, 0, 0, 3072}));
    // Resetting the matrix clears the count but does not switch the repair on again.
    EXPECT_EQ(scaled.setIdentity().getRepairSchedule(), (RepairSchedule{false, 0, 2}));

    CMatrix4dh moved = identity<CMatrix4dh>(5).rotateY(fx(10)).translate(fx(1), fx(2), fx(3));
    EXPECT_EQ(CMatrix3d(moved).getRepairSchedule(), (RepairSchedule{false, 1, 5}));
    EXPECT_EQ(moved.orthonormalize().getTranslation(), at(1, 2, 3));
    EXPECT_EQ(CMatrix3d(identity<CMatrix4d>(5).countOperation()).getRepairSchedule(),
              (RepairSchedule{true, 1, 5}));
}

TEST(Quaternion, TheIdentityChangesNothingAndTheConjugateUndoes) {
    // The squares add up to one, so the conjugate is also the inverse.
    const CQuaternion q(fx(0.1), fx(-0.7), fx(0.5), fx(0.5));
    EXPECT_EQ(CQuaternion(kNoTurn).multiply(q), q);
    EXPECT_TRUE(isNear(CQuaternion(q).multiply({-q.x, -q.y, -q.z, q.w}), kNoTurn, 0.004));
}

TEST(Quaternion, ConvertsToAMatrixAnAxisAndThreeAngles) {
    auto matrix = identity<CMatrix3d>(9);
    // The x axis goes to -y, the opposite of rotateZ on a matrix. With z and w at raw 724, their
    // product is cut to 511; doubled, that is 1022, which leaves 2 of 1024 on the diagonal.
    EXPECT_EQ(rawsOf(turnAboutZ(90).toMatrix(matrix)), (Raws{2, -1022, 0, 1022, 2, 0, 0, 0, 1024}));
    EXPECT_EQ(rawsOf(kNoTurn.toMatrix(matrix)), rawsOf(identity<CMatrix3d>()));
    // The threshold of 9 is gone, since toMatrix replaces the schedule as well as the elements.
    EXPECT_EQ(matrix.getRepairSchedule(), RepairSchedule{});

    CVector3d v = at(9, 9, 9);
    CFixed angle = fx(9);
    turnAboutZ(90).toAxisAngle(v, angle);
    EXPECT_TRUE(isNear(v, at(0, 0, 1), 0.01));
    EXPECT_NEAR(real(angle), 90, 0.5);
    kNoTurn.toAxisAngle(v, angle);
    EXPECT_EQ(v, at(0, 0, 0));
    EXPECT_EQ(angle, fx(0));

    // The angles come in the order z, y, x. The approximation turns 30 degrees into about 27.
    EXPECT_TRUE(isNear(turnAboutZ(30).toEuler(v), at(27, 0, 0), 1));
    EXPECT_EQ(turnAboutZ(90).toEuler(v), at(90, 0, 0));
    EXPECT_EQ(CQuaternion(raw(-724), raw(0), raw(0), raw(724)).toEuler(v), at(0, 0, -90));
    // At raw 740 the components are too long for a unit quaternion: twice their product is 1068,
    // above one, and the angle still ends at 90.
    EXPECT_EQ(CQuaternion(raw(0), raw(740), raw(0), raw(740)).toEuler(v), at(0, 90, 0));
}

TEST(Quaternion, ExpUndoesLog) {
    CQuaternion q = turnAboutZ(50);
    kNoTurn.log(q);
    EXPECT_EQ(q, CQuaternion(fx(0), at(0, 0, 0)));
    CQuaternion::exp(at(0, 0, 0), q);
    EXPECT_EQ(q, kNoTurn);
    turnAboutZ(90).log(q);
    // The logarithm holds half the angle, in degrees, along the axis. exp takes the same form, so
    // 200 degrees are passed as 100 below.
    EXPECT_TRUE(isNear(q, CQuaternion(fx(0), at(0, 0, 45)), 0.3));
    CQuaternion::exp(at(0, 0, 45), q);
    EXPECT_EQ(q, CQuaternion(raw(0), raw(0), raw(720), raw(721)));
    for (const double degrees : {200, 340}) {
        CQuaternion::exp(at(0, 0, degrees / 2), q);
        EXPECT_TRUE(isNear(q, turnAboutZ(degrees), 0.01));
    }
}

TEST(Quaternion, BlendsAlongTheShorterArcUnlessToldNotTo) {
    CQuaternion q = kNoTurn;
    // q is the start as well as the output.
    EXPECT_TRUE(isNear(q.slerp(q, turnAboutZ(90), fx(0.5)), turnAboutZ(45), 0.01));
    for (const double t : {0.0, 0.5, 1.0}) {
        EXPECT_TRUE(isNear(q.slerp(kNoTurn, turnAboutZ(90), fx(t)), turnAboutZ(90 * t), 0.01));
        EXPECT_EQ(q.slerp(kNoTurn, -kNoTurn, fx(t)), kNoTurn);
    }
    // 270 degrees one way is 90 the other, so the middle is -45; without the flip it is 135.
    EXPECT_TRUE(isNear(q.slerp(kNoTurn, turnAboutZ(270), fx(0.5)), turnAboutZ(-45), 0.01));
    EXPECT_TRUE(isNear(q.slerpNoFlip(kNoTurn, turnAboutZ(270), fx(0.5)), turnAboutZ(135), 0.01));

    const CQuaternion nearby = CQuaternion(&kNoTurn).nlerp(kNoTurn, turnAboutZ(20), fx(0.5));
    // For close rotations slerp gives the same as nlerp, whose short length pushes w above raw
    // 1024.
    EXPECT_NEAR(nearby.w.getRaw(), 1047, 2);
    EXPECT_EQ(q.slerp(kNoTurn, turnAboutZ(20), fx(0.5)), nearby);
    // The plain midpoint of two opposite quaternions would be zero, which has no direction; the
    // start comes back instead.
    EXPECT_EQ(q.slerpNoFlip(kNoTurn, -kNoTurn, fx(0.5)), kNoTurn);

    // Its w is above what the arccosine accepts.
    nearby.log(q);
    EXPECT_EQ(q.z, fx(0));
}

TEST(LinearAlgebraDeathTest, MisuseFailsAnAssertion) {
    EXPECT_DEATH(at(1, 2, 3)[-1], kAssertion);
    EXPECT_DEATH(at(1, 2, 3)[3], kAssertion);
    EXPECT_DEATH(identity<CMatrix2d>()[-1], kAssertion);
    EXPECT_DEATH(identity<CMatrix4d>()[16], kAssertion);
    EXPECT_DEATH(CVector3d{nullptr}, kAssertion);
    EXPECT_DEATH(CVector4d{nullptr}, kAssertion);
    EXPECT_DEATH(CVector4dh(nullptr, true), kAssertion);
    EXPECT_DEATH(CMatrix3d{nullptr}, kAssertion);
    EXPECT_DEATH(at(1, 2) /= fx(0), kAssertion);
    // A zero quaternion asserts here, whereas a zero vector is returned unchanged by its
    // normalize.
    EXPECT_DEATH(CQuaternion(fx(0), at(0, 0, 0)).normalize(), kAssertion);
}

} // namespace
