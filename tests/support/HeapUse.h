#pragma once

#include <cstddef>
#include <cstdint>

/// What this thread has asked of the heap, C libraries included. AllocationCounter and HeapMeter read it.
struct HeapUse {
    static HeapUse& get();

    size_t allocationCount = 0;
    /// Less what the thread has freed, so it is negative in one that frees the blocks of others.
    int64_t bytes = 0;
    int64_t peakBytes = 0;
};
