// Counts every heap allocation of the program, for benchmarks that report allocations per frame.
// Replaces the global operator new and delete: include it in exactly one file of a program. A
// sanitizer brings its own operators, so a sanitized build (built to be checked, never timed)
// keeps those and counts nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<uint64_t> allocationCount{0};

inline uint64_t Allocations() { return allocationCount.load(std::memory_order_relaxed); }

}  // namespace bench

#ifndef INLAY_SANITIZED_BUILD

// malloc and free pair up, which GCC cannot see across the replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#endif  // INLAY_SANITIZED_BUILD
