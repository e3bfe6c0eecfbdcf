#include "FailingAllocation.h"

#include <cstddef>
#include <new>

namespace {

thread_local int* untilFailure = nullptr;

bool isRefused() {
    return untilFailure && (*untilFailure)-- == 0;
}

} // namespace

// These replace the C++ library's own forms, and pass the work on to those that cannot fail.
void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return isRefused() ? nullptr : operator new(size);
}

void* operator new[](size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return isRefused() ? nullptr : operator new[](size);
}

FailingAllocation::FailingAllocation(int granted) : m_untilFailure(granted) {
    untilFailure = &m_untilFailure;
}

FailingAllocation::~FailingAllocation() {
    untilFailure = nullptr;
}
