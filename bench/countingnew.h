// Counts every call of the global operator new and the bytes it hands out, so a benchmark can
// report allocations per frame or per chunk. Replacing the global operators is allowed once per program: include this header in
// one source file of a benchmark only.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long long> newCalls{0};
inline std::atomic<long long> newBytes{0};
}

void* operator new(std::size_t size) {
    benchalloc::newCalls.fetch_add(1, std::memory_order_relaxed);
    benchalloc::newBytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
