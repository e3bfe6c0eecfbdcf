#pragma once

#include <cstdint>

/// Clocks that move only when told.
namespace host::scripted {

void setTickCount(uint32_t milliseconds);
void setUnixTime(int64_t seconds);

/// Moves both clocks.
void advanceClock(uint32_t milliseconds);

/// Makes every reading of the tick count take this long, as if the work between two readings did. A test
/// that sets it puts it back to 0.
void setTimePerReading(uint32_t milliseconds);

} // namespace host::scripted
