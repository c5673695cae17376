// The counting allocator of the test executables. Every form of operator new and delete is
// replaced, so that each allocation and its release go through the same pair (sanitizer builds
// check that they match). Outside the sanitizer builds (which own malloc themselves) the C
// allocation functions are wrapped as well, so that libraries calling malloc directly are seen.

#include "tests/support/AllocCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TS_WRAP_MALLOC 0
#else
#define TS_WRAP_MALLOC 1
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}
#endif

namespace {
std::atomic<unsigned long long> g_allocations{0};
std::atomic<unsigned long long> g_mallocs{0};

// Finding where an allocation comes from: with TS_ALLOC_BACKTRACE set in the environment, every
// allocation made while a test has tracing on writes its call stack to stderr (resolve the
// "binary(+offset)" frames with addr2line -f -C -e binary offset).
std::atomic<bool> g_trace{false};
thread_local bool t_tracing = false;

void Trace() {
    if (!g_trace.load(std::memory_order_relaxed) || t_tracing) return;
    t_tracing = true;
    void* frames[40];
    int n = backtrace(frames, 40);
    static const char kMark[] = "-- allocation:\n";
    if (write(2, kMark, sizeof kMark - 1) < 0) {}
    backtrace_symbols_fd(frames, n, 2);
    t_tracing = false;
}

void* RawMalloc(std::size_t n) {
#if TS_WRAP_MALLOC
    return __libc_malloc(n);
#else
    return std::malloc(n);
#endif
}

void* RawAligned(std::size_t al, std::size_t n) {
#if TS_WRAP_MALLOC
    return __libc_memalign(al, n);
#else
    return std::aligned_alloc(al, (n + al - 1) / al * al);
#endif
}

void* Allocate(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    if (void* p = RawMalloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t n, std::align_val_t a) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    if (void* p = RawAligned(static_cast<std::size_t>(a), n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

#if TS_WRAP_MALLOC
extern "C" {
void* malloc(std::size_t n) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    Trace();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    Trace();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    Trace();
    return __libc_realloc(p, n);
}
void* aligned_alloc(std::size_t al, std::size_t n) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    Trace();
    return __libc_memalign(al, n);
}
void* memalign(std::size_t al, std::size_t n) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    Trace();
    return __libc_memalign(al, n);
}
int posix_memalign(void** out, std::size_t al, std::size_t n) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    Trace();
    void* p = __libc_memalign(al, n);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}
#endif

namespace ts::test {
unsigned long long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
unsigned long long HeapAllocationCount() { return AllocationCount() + g_mallocs.load(std::memory_order_relaxed); }
bool CountsMalloc() { return TS_WRAP_MALLOC != 0; }
void TraceAllocations(bool on) {
    static const bool wanted = std::getenv("TS_ALLOC_BACKTRACE") != nullptr;
    if (!wanted) return;
    if (on) {  // the first backtrace loads the unwinder, which allocates
        void* frames[4];
        backtrace(frames, 4);
    }
    g_trace.store(on, std::memory_order_relaxed);
}
}  // namespace ts::test

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try { return Allocate(n); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try { return Allocate(n); } catch (...) { return nullptr; }
}
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try { return AllocateAligned(n, a); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try { return AllocateAligned(n, a); } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
