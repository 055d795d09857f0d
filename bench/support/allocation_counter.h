// Counts heap allocations, so that benchmarks can show that a warm hot path makes none.
#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace bench_support {

/// Allocations made by this process so far.
std::uint64_t AllocationCount() noexcept;

/// Measures the allocations of a benchmark's timed loop and reports them per
/// iteration as the counter `allocations`.
class AllocationScope {
public:
    explicit AllocationScope(benchmark::State& state)
        : _state(state)
        , _start(AllocationCount()) {}
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;
    ~AllocationScope() {
        const auto made = static_cast<double>(AllocationCount() - _start);
        _state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& _state;
    std::uint64_t _start;
};

} // namespace bench_support
