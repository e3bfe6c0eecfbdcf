#pragma once

#include "CMatrixBase.h"
#include "CVector4d.h"

#include <array>

/// A general 4x4 matrix. The repair touches its block only.
class CMatrix4d : public CMatrixBase<CMatrix4d, 4> {
public:
    using CMatrixBase::CMatrixBase;
    CMatrix4d(const CVector4d& column0, const CVector4d& column1, const CVector4d& column2,
              const CVector4d& column3, int threshold)
        : CMatrixBase(joinColumns(std::array{column0, column1, column2, column3}), threshold) {}

    using CMatrixBase::transpose;
};
