#include "HeapUse.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>

namespace {

thread_local HeapUse use;

void noteAllocation(size_t size) {
    ++use.allocationCount;
    use.bytes += static_cast<int64_t>(size);
    use.peakBytes = std::max(use.peakBytes, use.bytes);
}

void noteRelease(size_t size) {
    use.bytes -= static_cast<int64_t>(size);
}

} // namespace

HeapUse& HeapUse::get() {
    return use;
}

#ifdef __SANITIZE_ADDRESS__

// AddressSanitizer owns the heap, and calls the two hooks for every block.
extern "C" {

int __sanitizer_get_ownership(const volatile void* block);
size_t __sanitizer_get_allocated_size(const volatile void* block);

void __sanitizer_malloc_hook(const volatile void* /*block*/, size_t size) {
    noteAllocation(size);
}

void __sanitizer_free_hook(const volatile void* block) {
    if (__sanitizer_get_ownership(block))
        noteRelease(__sanitizer_get_allocated_size(block));
}

} // extern "C"

#else

namespace {

void* noted(void* block) {
    noteAllocation(malloc_usable_size(block));
    return block;
}

} // namespace

// These take the place of the C library's functions, on which operator new is built, and pass the work on.
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);

void* malloc(size_t size) noexcept {
    return noted(__libc_malloc(size));
}

void* calloc(size_t count, size_t size) noexcept {
    return noted(__libc_calloc(count, size));
}

void* realloc(void* block, size_t size) noexcept {
    const size_t oldSize = malloc_usable_size(block);
    void* resized = __libc_realloc(block, size);
    if (resized || size == 0)
        noteRelease(oldSize);
    return noted(resized);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    return noted(__libc_memalign(alignment, size));
}

void free(void* block) noexcept {
    noteRelease(malloc_usable_size(block));
    __libc_free(block);
}

} // extern "C"

#endif
