#pragma once

#include <memory>

namespace pack {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, and frees it with that library's function.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace pack
