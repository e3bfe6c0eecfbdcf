/*
 * Implements the arithmetic and the self-repair that the matrix types share. multiply and
 * turnColumns change the elements, then end in finishCountedOperation, which raises the counter
 * and orthonormalizes an armed matrix once the threshold is reached. setProduct starts a fresh
 * schedule instead, and scaling disarms the present one. Setting the identity or repairing
 * restarts the count but leaves the matrix armed or disarmed as it was.
 */
#include "CMatrixBase.h"

#include "CMathFixed.h"
#include "CMatrix2d.h"
#include "CMatrix3d.h"
#include "CMatrix4d.h"
#include "CMatrix4dh.h"
#include "Geometry.h"

#include <utility>

using CMathFixed::kOne;
using CMathFixed::kZero;

namespace {

// The threshold has already been cut to 16 bits: 65536 arrives as 0 and disarms, while -1 arrives
// as 65535.
RepairSchedule repairEvery(uint16_t threshold) {
    return {.isArmed = threshold != 0, .counter = 0, .threshold = threshold};
}

} // namespace

template <typename Matrix, int kOrder>
CMatrixBase<Matrix, kOrder>::CMatrixBase(const Elements& elements, int threshold)
    : m_elements(elements), m_repair(repairEvery(static_cast<uint16_t>(threshold))) {}

template <typename Matrix, int kOrder>
CMatrixBase<Matrix, kOrder>::CMatrixBase(const Matrix& other, int threshold)
    : CMatrixBase(other.getElements(), threshold) {}

template <typename Matrix, int kOrder>
CMatrixBase<Matrix, kOrder>::CMatrixBase(const Matrix* other) : CMatrixBase(checkedDereference(other)) {
    debugAssert(!m_repair.isArmed || m_repair.threshold != 0);
}

template <typename Matrix, int kOrder>
auto CMatrixBase<Matrix, kOrder>::applyBlock(const BlockVector& vector) const -> BlockVector {
    BlockVector result = BlockVector::zero();
    for (int row = 0; row < kBlockOrder; ++row)
        result[row] = getBlockRow(row).dot(vector);
    return result;
}

template <typename Matrix, int kOrder>
auto CMatrixBase<Matrix, kOrder>::productOf(const CMatrixBase& a, const CMatrixBase& b) -> Elements {
    constexpr int kRows = Matrix::kIsAffine ? kBlockOrder : kOrder;
    // Built apart from both operands, so either may be the matrix being written. For an affine
    // product this copy also supplies the bottom row, which the loops skip.
    Elements product = a.m_elements;
    for (int column = 0; column < kOrder; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // The bottom row of an affine `b` counts as (0, 0, 0, 1), and its 1 adds the
            // translation of `a`: if `a` scales by 2 and moves by 5, a translation of 3 becomes 5
            // + 2 * 3 = 11. In other matrices the column never reaches kRows.
            const bool isTranslation = column == kRows;
            CFixed sum = isTranslation ? a.at(row, column) : kZero;
            for (int k = 0; k < kRows; ++k)
                sum += a.at(row, k) * b.at(k, column);
            product[column * kOrder + row] = sum;
        }
    }
    return product;
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::setProduct(const Matrix& a, const Matrix& b) {
    m_elements = productOf(a, b);
    restoreBottomRow();
    // The threshold alone decides, so the product is armed even if scaling had disarmed `a`,
    // because scaling keeps the threshold.
    m_repair = repairEvery(a.getRepairSchedule().threshold);
    return self();
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::multiply(const Matrix& b) {
    m_elements = productOf(*this, b);
    return finishCountedOperation();
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::disableAutoOrthonormalize() {
    m_repair = {};
    return self();
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::countOperation() {
    // Wrapping to 0 would put off a repair that is due.
    if (m_repair.counter < UINT16_MAX)
        ++m_repair.counter;
    return self();
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::autoOrthonormalize() {
    return m_repair.isArmed && m_repair.counter >= m_repair.threshold ? orthonormalize() : self();
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::setIdentity() {
    m_elements = {};
    for (int i = 0; i < kOrder; ++i)
        at(i, i) = kOne;
    return restartCount();
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::transpose() {
    for (int i = 1; i < kOrder; ++i) {
        for (int j = 0; j < i; ++j)
            std::swap(at(i, j), at(j, i));
    }
    return self();
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::orthonormalize() {
    const BlockVector first = getBlockRow(kX).normalized();
    const BlockVector slanted = getBlockRow(kY);
    // `first` has unit length, so the dot product measures how far the second row leans along it.
    // Rows (2, 0) and (1, 1) become (1, 0) and (1, 1) - (1, 0) * 1 = (0, 1).
    const BlockVector second = (slanted - first * slanted.dot(first)).normalized();
    setBlockRow(kX, first);
    setBlockRow(kY, second);
    // The old third row is dropped: the cross product of two perpendicular unit rows has unit
    // length already, and the block cannot come out mirrored.
    if constexpr (kBlockOrder > kZ)
        setBlockRow(kZ, crossProduct(first, second));
    return restartCount();
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::scaleColumns(const BlockVector& factors) {
    for (int column = 0; column < kBlockOrder; ++column) {
        for (int row = 0; row < kBlockOrder; ++row)
            at(row, column) *= factors[column];
    }
    m_repair.isArmed = false;
    return self();
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::turnColumns(int from, int to, CFixed angle) {
    // Combining columns puts the rotation on the right of the product, so it acts before what the
    // matrix already did. A translation column is not touched.
    const PlaneTurn turn(angle);
    for (int row = 0; row < kBlockOrder; ++row)
        turn.apply(at(row, from), at(row, to));
    return finishCountedOperation();
}

template <typename Matrix, int kOrder>
auto CMatrixBase<Matrix, kOrder>::getBlockRow(int row) const -> BlockVector {
    BlockVector values = BlockVector::zero();
    for (int column = 0; column < kBlockOrder; ++column)
        values[column] = at(row, column);
    return values;
}

template <typename Matrix, int kOrder>
void CMatrixBase<Matrix, kOrder>::setBlockRow(int row, const BlockVector& values) {
    for (int column = 0; column < kBlockOrder; ++column)
        at(row, column) = values[column];
}

template <typename Matrix, int kOrder>
void CMatrixBase<Matrix, kOrder>::restoreBottomRow() {
    if constexpr (Matrix::kIsAffine) {
        setBlockRow(kBlockOrder, BlockVector::zero());
        m_elements.back() = kOne;
    }
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::finishCountedOperation() {
    // Counting comes first, so with a threshold of 3 the third operation itself triggers the
    // repair.
    countOperation();
    return autoOrthonormalize();
}

template <typename Matrix, int kOrder>
Matrix& CMatrixBase<Matrix, kOrder>::restartCount() {
    m_repair.counter = 0;
    return self();
}

// The member bodies are defined in this source file, so a further matrix type needs its own line
// here or its users fail to link.
template class CMatrixBase<CMatrix2d, 2>;
template class CMatrixBase<CMatrix3d, 3>;
template class CMatrixBase<CMatrix4d, 4>;
template class CMatrixBase<CMatrix4dh, 4>;
