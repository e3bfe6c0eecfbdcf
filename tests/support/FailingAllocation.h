#pragma once

/// While it lives, one of this thread's fallible allocations (`tryMakeUnique`, `HeapArray`) is refused.
///
///     for (int granted = 0;; ++granted) {
///         const FailingAllocation allocation(granted);
///         const Result result = build();
///         if (!allocation.hasFailed())
///             break;
///         EXPECT_EQ(result, RESULT_OUT_OF_MEMORY);
///     }
class FailingAllocation {
public:
    /// So many succeed first, as do all that follow.
    explicit FailingAllocation(int granted);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    bool hasFailed() const { return m_untilFailure < 0; }

private:
    int m_untilFailure;
};
