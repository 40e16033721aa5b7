// Replaces the global allocation functions of this test binary with ones
// that count every allocation and forward to malloc.
#include "support/CountingAllocator.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Initialised at compile time, so allocations made while other globals are constructed are counted
// too.
std::atomic<std::size_t> allocations{0};

void* allocate(std::size_t n) {
  // Relaxed order is enough, as only the total matters and it guards no other data. The count
  // rises before malloc is tried, so a failed request counts as well.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for a failure, while operator new must give a
  // non-null pointer.
  if (n == 0) n = 1;
  void* p = std::malloc(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* allocateAligned(std::size_t n, std::align_val_t al) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(al);
  // aligned_alloc wants a size that is a multiple of the alignment, so n is rounded up: 20 at 16
  // gives 35 / 16 = 2, then 32. For 0 the next line asks for one alignment unit.
  const std::size_t size = (n + a - 1) / a * a;
  void* p = std::aligned_alloc(a, size == 0 ? a : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

namespace vztest {
std::size_t allocationCount() noexcept { return allocations.load(std::memory_order_relaxed); }
}  // namespace vztest

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
// The nothrow forms turn allocate's bad_alloc into null.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t al) { return allocateAligned(n, al); }
void* operator new[](std::size_t n, std::align_val_t al) { return allocateAligned(n, al); }

// Memory from malloc and aligned_alloc alike goes back through free, so the size and alignment are
// ignored in the forms below.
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
