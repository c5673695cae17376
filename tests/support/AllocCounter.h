#pragma once
// Heap allocations made by the test process, so tests can show that steady-state work allocates
// nothing. Every test executable links the counting allocator (tests/support/AllocCounter.cpp).

namespace ts::test {

// Allocations made by this process so far.
unsigned long long AllocationCount();

// Counts the allocations made while it lives.
class CountAllocations {
public:
    CountAllocations() : start_(AllocationCount()) {}
    long count() const { return static_cast<long>(AllocationCount() - start_); }

private:
    unsigned long long start_;
};

}  // namespace ts::test
