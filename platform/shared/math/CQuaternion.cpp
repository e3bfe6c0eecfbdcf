/*
 * Composes, converts and blends rotations held as w, the cosine of half the angle, and a vector
 * part, the axis times the sine of that half. The conversions take unit length for granted and do
 * not normalize. Both slerps pass through blendAlongArc, which hands over to nlerp where the sine
 * of the arc is too small a divisor.
 */
#include "CQuaternion.h"

#include "CMathFixed.h"
#include "CMatrix3d.h"

using CMathFixed::kDegrees90;
using CMathFixed::kOne;
using CMathFixed::kZero;

namespace {

/// From this cosine on, the sine of the arc is too small to divide by.
constexpr CFixed kShortArcCosine = CFixed::fromRaw(972);

/// A zero divisor gives the arctangent's limit.
CFixed atanOfRatio(CFixed dividend, CFixed divisor) {
    // Tested first, so that 0 / 0 counts as 0 and not as a right angle.
    if (dividend == kZero)
        return kZero;
    if (divisor == kZero)
        return dividend < kZero ? -kDegrees90 : kDegrees90;
    return CMathFixed::atan(dividend / divisor);
}

} // namespace

CFixed CQuaternion::norm() const {
    return CMathFixed::sqrt(dot(*this));
}

CQuaternion& CQuaternion::normalize() {
    return *this = normalized();
}

CQuaternion CQuaternion::normalized() const {
    return *this / norm();
}

CQuaternion& CQuaternion::multiply(const CQuaternion& other) {
    const CVector3d u = getVectorPart();
    const CVector3d v = other.getVectorPart();
    // The new value is complete before it is assigned, so `other` may be this quaternion. In terms
    // of the matrices from toMatrix, the product turns by this one first and by `other` second.
    return *this = {w * other.w - u.dot(v), u * other.w + v * w + crossProduct(u, v)};
}

CMatrix3d& CQuaternion::toMatrix(CMatrix3d& matrix) const {
    const CVector3d column0(kOne - (y * y + z * z) * 2, (x * y - z * w) * 2, (x * z + y * w) * 2);
    const CVector3d column1((x * y + z * w) * 2, kOne - (x * x + z * z) * 2, (y * z - x * w) * 2);
    const CVector3d column2((x * z - y * w) * 2, (y * z + x * w) * 2, kOne - (x * x + y * y) * 2);
    return matrix = CMatrix3d(column0, column1, column2, 0);
}

CFixed CQuaternion::getHalfAngle() const {
    return CMathFixed::acos(limitToUnit(w));
}

void CQuaternion::toAxisAngle(CVector3d& axis, CFixed& angle) const {
    const CFixed halfAngle = getHalfAngle();
    const CFixed sine = CMathFixed::sin(halfAngle);
    // The sine is zero at a half angle of 0 or 180 degrees, where the turn has no axis to recover.
    axis = sine > kZero ? getVectorPart() * (kOne / sine) : CVector3d::zero();
    angle = halfAngle * 2;
}

CVector3d& CQuaternion::toEuler(CVector3d& angles) const {
    // The components hold the turns about z, y and x, in that order. Rounding can push the middle
    // sine past one, so it is limited before asin, which asserts its range.
    return angles = {atanOfRatio((z * w + x * y) * 2, w * w + x * x - y * y - z * z),
                     CMathFixed::asin(limitToUnit((w * y - x * z) * 2)),
                     atanOfRatio((w * x + y * z) * 2, w * w + z * z - y * y - x * x)};
}

void CQuaternion::log(CQuaternion& logarithm) const {
    const CFixed halfAngle = getHalfAngle();
    const CFixed sine = CMathFixed::sin(halfAngle);
    logarithm = {kZero, sine > kZero ? getVectorPart() * (halfAngle / sine) : CVector3d::zero()};
}

void CQuaternion::exp(const CVector3d& logarithm, CQuaternion& result) {
    const CFixed halfAngle = logarithm.length();
    // A zero length means no turn: the factor 0 avoids the division, and the result is w = 1 with
    // a zero vector part.
    const CFixed factor = halfAngle > kZero ? CMathFixed::sin(halfAngle) / halfAngle : kZero;
    result = {CMathFixed::cos(halfAngle), logarithm * factor};
}

CQuaternion& CQuaternion::nlerp(const CQuaternion& from, const CQuaternion& to, CFixed t) {
    // A quaternion and its negative are the same rotation, so the sign that gives the shorter way
    // is blended.
    const CQuaternion nearerTo = from.dot(to) < kZero ? -to : to;
    return *this = (from * (kOne - t) + nearerTo * t).normalized();
}

CQuaternion& CQuaternion::slerp(const CQuaternion& from, const CQuaternion& to, CFixed t) {
    const CFixed cosine = from.dot(to);
    // Negating `to` negates the dot product, so the absolute value is the cosine for the end that
    // is passed.
    return blendAlongArc(from, cosine < kZero ? -to : to, cosine.abs(), t);
}

CQuaternion& CQuaternion::slerpNoFlip(const CQuaternion& from, const CQuaternion& to, CFixed t) {
    return blendAlongArc(from, to, from.dot(to), t);
}

CQuaternion& CQuaternion::blendAlongArc(const CQuaternion& from, const CQuaternion& to, CFixed cosine,
                                        CFixed t) {
    // The absolute value also catches a cosine near -1, where the sine is just as small; nlerp
    // then blends towards -to.
    if (cosine.abs() >= kShortArcCosine)
        return nlerp(from, to, t);
    const CFixed arc = CMathFixed::acos(cosine);
    const CFixed sine = CMathFixed::sin(arc);
    // At t = 0 the weights are 1 and 0. Halfway along an arc of 60 degrees both are sin 30 / sin
    // 60, about 0.58, which keeps unit length without normalizing, up to rounding.
    return *this = from * CMathFixed::sin((kOne - t) * arc) / sine + to * CMathFixed::sin(t * arc) / sine;
}
