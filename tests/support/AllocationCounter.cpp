/*
 * Subtracts the count at construction from the thread's running allocation count.
 */
#include "AllocationCounter.h"

#include "HeapUse.h"

AllocationCounter::AllocationCounter() : m_countAtStart(HeapUse::get().allocationCount) {}

size_t AllocationCounter::getCount() const {
    return HeapUse::get().allocationCount - m_countAtStart;
}
