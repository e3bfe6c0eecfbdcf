#pragma once

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

/// Times `work`, and adds the column "allocations": how many it makes in a call, on average.
template <typename Work>
void measureWithAllocations(benchmark::State& state, Work work) {
    const AllocationCounter allocations;
    for (auto _ : state)
        work();
    const auto count = static_cast<double>(allocations.getCount());
    state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
