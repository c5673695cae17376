#pragma once
// Allocation counting for steady-state checks.

#include <atomic>

namespace ts::test {
extern std::atomic<bool> g_countAllocations;
extern std::atomic<long> g_allocations;

// Counts the C++ heap allocations made while it lives.
class CountAllocations {
public:
    CountAllocations() {
        g_allocations = 0;
        g_countAllocations = true;
    }
    ~CountAllocations() { g_countAllocations = false; }
    long count() const { return g_allocations.load(); }
};
}  // namespace ts::test
