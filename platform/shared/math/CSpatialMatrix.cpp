/*
 * Builds rotations for two matrix types in two ways. One makes a separate rotation matrix from an
 * axis and an angle and multiplies it in, so earlier turns are kept. The other overwrites the
 * block with three perpendicular rows worked out from a direction, so earlier turns are lost.
 */
#include "CSpatialMatrix.h"

#include "CMathFixed.h"
#include "CMatrix3d.h"
#include "CMatrix4dh.h"

using CMathFixed::kOne;

namespace {

constexpr int kAxisCount = 3;

/// The squared cosine of about 18 degrees. An axis nearer than that to a direction leaves too little
/// across it to normalize.
constexpr CFixed kTooNearToAxis = CFixed::fromRaw(924);

// Takes away the part of the axis that lies along `unit`, then normalizes the rest. For (0, 0.6,
// 0.8) and the y axis, (0, 0.64, -0.48) becomes (0, 0.8, -0.6).
CVector3d axisMadePerpendicular(int axis, const CVector3d& unit) {
    CVector3d across = -(unit * unit[axis]);
    across[axis] += kOne;
    return across.normalized();
}

} // namespace

template <typename Matrix, int kOrder>
Matrix& CSpatialMatrix<Matrix, kOrder>::rotateAxis(CFixed angle, CFixed x, CFixed y, CFixed z) {
    const CVector3d axis(x, y, z);
    const CFixed sine = CMathFixed::sin(angle);
    const CFixed versine = kOne - CMathFixed::cos(angle);

    // Rodrigues' formula: each axis gives one element of the diagonal and the pair across from it.
    Matrix rotation(typename Base::Elements{}, 0);
    for (int i = 0; i < kAxisCount; ++i) {
        const int j = (i + 1) % kAxisCount;
        const int k = (i + 2) % kAxisCount;
        const CFixed symmetric = axis[j] * axis[k] * versine;
        rotation.at(i, i) = kOne + -(axis[j] * axis[j] + axis[k] * axis[k]) * versine;
        rotation.at(k, j) = symmetric + axis[i] * sine;
        rotation.at(j, k) = symmetric - axis[i] * sine;
    }
    this->multiply(rotation);
    return this->finishCountedOperation();
}

template <typename Matrix, int kOrder>
Matrix& CSpatialMatrix<Matrix, kOrder>::setBasis(int axis, int steadyAxis, const CVector3d& direction) {
    const CVector3d unit = direction.normalized();
    // The squares of a unit vector sum to one, so a direction near `steadyAxis` is far from x.
    const int second = unit[steadyAxis] * unit[steadyAxis] >= kTooNearToAxis ? kX : steadyAxis;
    const int third = kX + kY + kZ - axis - second;
    this->setBlockRow(axis, unit);
    this->setBlockRow(second, axisMadePerpendicular(second, unit));
    // Taking the rows in cyclic order (x = y × z) keeps the block right-handed. Both must be
    // stored already.
    this->setBlockRow(third, crossProduct(this->getBlockRow((third + 1) % kAxisCount),
                                          this->getBlockRow((third + 2) % kAxisCount)));
    this->restoreBottomRow();
    return this->restartCount();
}

template class CSpatialMatrix<CMatrix3d, 3>;
template class CSpatialMatrix<CMatrix4dh, 4>;
