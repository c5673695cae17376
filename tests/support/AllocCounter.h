#pragma once
// Heap allocations made by the test process, so tests can show that steady-state work allocates
// nothing. Every test executable links the counting allocator (tests/support/AllocCounter.cpp).

namespace ts::test {

// Allocations made by this process so far through operator new.
unsigned long long AllocationCount();
// Those and the direct calls of malloc, calloc, realloc and the aligned forms (these only where
// CountsMalloc(): the sanitizer builds keep malloc to themselves).
unsigned long long HeapAllocationCount();
bool CountsMalloc();
// While on, and only when TS_ALLOC_BACKTRACE is set in the environment, each allocation writes
// its call stack to stderr: the way to find what allocates in a window that should not.
void TraceAllocations(bool on);

// Counts the allocations made while it lives.
class CountAllocations {
public:
    CountAllocations() : start_(AllocationCount()) {}
    long count() const { return static_cast<long>(AllocationCount() - start_); }

private:
    unsigned long long start_;
};

}  // namespace ts::test
