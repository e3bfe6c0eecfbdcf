#pragma once

#include "CFixed.h"
#include "CSpatialMatrix.h"
#include "CVector3d.h"
#include "CVector4d.h"

#include <array>

/// An affine transform in space: the block, then the translation in the last column.
class CMatrix4dh : public CSpatialMatrix<CMatrix4dh, 4> {
public:
    static constexpr bool kIsAffine = true;

    /// The top three rows, column by column.
    using AffineElements = std::array<CFixed, 12>;

    using CSpatialMatrix::CSpatialMatrix;
    CMatrix4dh(const AffineElements& elements, int threshold);
    CMatrix4dh(const CVector4d& column0, const CVector4d& column1, const CVector4d& column2,
               const CVector4d& column3, int threshold);

    /// Leaves the last column alone.
    CMatrix4dh& setIdentityRotation();

    CVector3d getTranslation() const;
    /// Moves the result of the transform, and disarms the repair.
    CMatrix4dh& translate(CFixed x, CFixed y, CFixed z);

private:
    static constexpr int kTranslationColumn = 3;
};
