// Counts C++ heap allocations while a test asks for it (this test binary only).

#include "tests/ui/AllocCounter.h"

#include <cstdlib>
#include <new>

namespace ts::test {
// Flag and total are shared by the whole binary, so CountAllocations objects must not overlap: a
// second one zeroes the first one's total, and its end stops the counting for both.
std::atomic<bool> g_countAllocations{false};
std::atomic<long> g_allocations{0};
}  // namespace ts::test

// While the flag is off, this only allocates; the total keeps its last value until the next
// CountAllocations resets it.
static void* Allocate(std::size_t n) {
    if (ts::test::g_countAllocations.load(std::memory_order_relaxed)) ts::test::g_allocations.fetch_add(1);
    // malloc(0) may return null, which must not pass for a failure.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try { return Allocate(n); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try { return Allocate(n); } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
