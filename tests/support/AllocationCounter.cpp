#include "AllocationCounter.h"

#include <cstdlib>

namespace {

thread_local size_t allocationCount = 0;

} // namespace

#ifdef __SANITIZE_ADDRESS__

// AddressSanitizer owns the heap, and calls this for every block.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, size_t /*size*/) {
    ++allocationCount;
}

#else

// These take the place of the C library's functions, on which operator new is built, and pass the work on.
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept {
    ++allocationCount;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++allocationCount;
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
    ++allocationCount;
    return __libc_realloc(block, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    ++allocationCount;
    return __libc_memalign(alignment, size);
}

} // extern "C"

#endif

AllocationCounter::AllocationCounter() : m_countAtStart(allocationCount) {}

size_t AllocationCounter::getCount() const {
    return allocationCount - m_countAtStart;
}
