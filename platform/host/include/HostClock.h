#pragma once

#include <cstdint>

/// The handset's two clocks.
namespace host {

/// Milliseconds since an arbitrary moment; wraps after 2^32.
uint32_t getTickCount();

/// Whole seconds since 1970-01-01 00:00:00 UTC.
int64_t getUnixTime();

} // namespace host
