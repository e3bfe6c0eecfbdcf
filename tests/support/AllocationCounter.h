#pragma once

#include <cstddef>

/// Counts the heap allocations that this thread makes from its construction on, those of C libraries too.
///
///     const AllocationCounter allocations;
///     drawFrame();
///     EXPECT_EQ(allocations.getCount(), 0U);
class AllocationCounter {
public:
    AllocationCounter();

    size_t getCount() const;

private:
    size_t m_countAtStart;
};
