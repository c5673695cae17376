#pragma once
// Counts heap allocations made by the whole process (the benchmarks include this once): every
// operator new, and every direct call of malloc, calloc, realloc and the aligned forms (made by
// SDL, Box2D, the C library and the rest), so that "nothing allocates" means nothing.

#include <atomic>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace bench {
inline std::atomic<unsigned long long> g_allocations{0};  // all of them
inline std::atomic<unsigned long long> g_mallocs{0};      // the direct C calls among them
inline void Count() { g_allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace bench

extern "C" {
void* malloc(std::size_t n) {
    bench::Count();
    bench::g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    bench::Count();
    bench::g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
    bench::Count();
    bench::g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
void* aligned_alloc(std::size_t al, std::size_t n) {
    bench::Count();
    bench::g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(al, n);
}
void* memalign(std::size_t al, std::size_t n) {
    bench::Count();
    bench::g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(al, n);
}
int posix_memalign(void** out, std::size_t al, std::size_t n) {
    bench::Count();
    bench::g_mallocs.fetch_add(1, std::memory_order_relaxed);
    void* p = __libc_memalign(al, n);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    bench::Count();
    if (void* p = __libc_malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    bench::Count();
    if (void* p = __libc_malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a) {
    bench::Count();
    if (void* p = __libc_memalign(static_cast<std::size_t>(a), n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
