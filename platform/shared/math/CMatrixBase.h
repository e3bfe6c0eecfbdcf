#pragma once

#include "CFixed.h"
#include "CVector2d.h"
#include "CVector3d.h"
#include "Debug.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

/// When a matrix repairs itself. Truncation makes a long chain of rotations drift, so a matrix counts its
/// rotations and products, and if armed is orthonormalized whenever the count reaches the threshold.
struct RepairSchedule {
    /// Implies a threshold other than zero.
    bool isArmed = false;
    uint16_t counter = 0;
    uint16_t threshold = 0;

    bool operator==(const RepairSchedule&) const = default;
};

/// What the four square matrices share. They are stored column by column and act on column vectors, so
/// the product M N applies N first. The "block" is the part that rotates: the upper left 3x3, or all of a
/// smaller matrix.
template <typename Matrix, int kOrder>
class CMatrixBase {
public:
    using Elements = std::array<CFixed, kOrder * kOrder>;
    using BlockVector = std::conditional_t<kOrder == 2, CVector2d, CVector3d>;

    /// The bottom row of an affine matrix is taken for (0, 0, 0, 1) and never read.
    static constexpr bool kIsAffine = false;

    /// A threshold is kept in 16 bits, and arms the repair unless those are zero.
    CMatrixBase(const Elements& elements, int threshold);
    CMatrixBase(const Matrix& other, int threshold);
    explicit CMatrixBase(const Matrix* other);

    CFixed operator[](int index) const {
        debugAssert(index >= 0 && index < kOrder * kOrder);
        return m_elements[index];
    }
    const Elements& getElements() const { return m_elements; }

    BlockVector applyBlock(const BlockVector& vector) const;

    /// Becomes a b, with the threshold of `a` and a fresh count.
    Matrix& setProduct(const Matrix& a, const Matrix& b);
    /// Becomes this b, and counts one operation.
    Matrix& multiply(const Matrix& b);

    const RepairSchedule& getRepairSchedule() const { return m_repair; }
    int16_t getThreshold() const { return static_cast<int16_t>(m_repair.threshold); }
    Matrix& disableAutoOrthonormalize();
    /// The counter stops at its highest value.
    Matrix& countOperation();
    /// Repairs the block if that is due.
    Matrix& autoOrthonormalize();

protected:
    static constexpr int kBlockOrder = std::min(kOrder, 3);
    static constexpr int kX = 0;
    static constexpr int kY = 1;
    static constexpr int kZ = 2;

    /// Lays out one vector for each column.
    template <typename Column>
    static Elements joinColumns(const std::array<Column, kOrder>& columns) {
        Elements elements;
        for (int i = 0; i < kOrder * kOrder; ++i)
            elements[i] = columns[i / kOrder][i % kOrder];
        return elements;
    }

    // Each matrix makes public those of these three that make sense for it.
    Matrix& setIdentity();
    Matrix& transpose();
    /// Makes the block's rows perpendicular and of unit length, by Gram-Schmidt from the top row down.
    Matrix& orthonormalize();

    /// Scales each column of the block, and disarms the repair, which would undo that.
    Matrix& scaleColumns(const BlockVector& factors);
    /// Multiplies by the rotation that turns axis `from` towards axis `to`, and counts one operation.
    Matrix& turnColumns(int from, int to, CFixed angle);

    BlockVector getBlockRow(int row) const;
    void setBlockRow(int row, const BlockVector& values);
    /// Gives an affine matrix the bottom row that it is taken to have.
    void restoreBottomRow();

    /// The ends of an operation that wears the matrix, and of one that leaves it as good as new.
    Matrix& finishCountedOperation();
    Matrix& restartCount();

    CFixed& at(int row, int column) { return m_elements[column * kOrder + row]; }
    CFixed at(int row, int column) const { return m_elements[column * kOrder + row]; }
    Matrix& self() { return static_cast<Matrix&>(*this); }

    Elements m_elements;
    RepairSchedule m_repair;

private:
    static Elements productOf(const CMatrixBase& a, const CMatrixBase& b);
};
