#pragma once

#include "CFixed.h"
#include "CMatrixBase.h"
#include "CVector2d.h"

/// A rotation and scale in the plane.
class CMatrix2d : public CMatrixBase<CMatrix2d, 2> {
public:
    using CMatrixBase::CMatrixBase;
    CMatrix2d(const CVector2d& column0, const CVector2d& column1, int threshold);

    using CMatrixBase::orthonormalize;
    using CMatrixBase::setIdentity;
    CMatrix2d& setZero();

    /// A positive angle turns counter-clockwise.
    CMatrix2d& rotate(CFixed angle) { return turnColumns(kX, kY, angle); }

    /// Both disarm the repair.
    CMatrix2d& scale(CFixed x, CFixed y) { return scaleColumns({x, y}); }
    CMatrix2d& scaleByVector(const CVector2d& factors) { return scaleColumns(factors); }
};
