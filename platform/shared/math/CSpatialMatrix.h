#pragma once

#include "CFixed.h"
#include "CMatrixBase.h"
#include "CVector3d.h"

/// The rotations in space that CMatrix3d and CMatrix4dh share. They are right-handed, apply before what the
/// matrix already does, and leave a translation alone.
template <typename Matrix, int kOrder>
class CSpatialMatrix : public CMatrixBase<Matrix, kOrder> {
    using Base = CMatrixBase<Matrix, kOrder>;

public:
    using Base::Base;
    using Base::orthonormalize;
    using Base::setIdentity;

    Matrix& rotateX(CFixed angle) { return this->turnColumns(kY, kZ, angle); }
    Matrix& rotateY(CFixed angle) { return this->turnColumns(kZ, kX, angle); }
    Matrix& rotateZ(CFixed angle) { return this->turnColumns(kX, kY, angle); }
    /// The axis must be of unit length. Counts as two operations.
    Matrix& rotateAxis(CFixed angle, CFixed x, CFixed y, CFixed z);

    /// The block becomes a rotation that takes the direction (x, y, z) to the named axis.
    Matrix& setBasisAlongZ(CFixed x, CFixed y, CFixed z) { return setBasis(kZ, kY, {x, y, z}); }
    Matrix& setBasisAlongY(CFixed x, CFixed y, CFixed z) { return setBasis(kY, kZ, {x, y, z}); }

protected:
    using Base::kX;
    using Base::kY;
    using Base::kZ;

private:
    /// Row `axis` becomes the direction, and row `steadyAxis` stays as near to its own axis as it can.
    Matrix& setBasis(int axis, int steadyAxis, const CVector3d& direction);
};
