#pragma once

#include <cstdint>

/// Clocks that move only when told.
namespace host::scripted {

void setTickCount(uint32_t milliseconds);
void setUnixTime(int64_t seconds);

/// Moves both clocks.
void advanceClock(uint32_t milliseconds);

} // namespace host::scripted
