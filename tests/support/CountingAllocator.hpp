#pragma once
// Counts the allocations made through the global operator new in the test
// binaries that link CountingAllocator.cpp (it replaces the global allocation
// functions, so only binaries that measure allocations take it).
#include <cstddef>

namespace vztest {

// Allocations since the program started.
std::size_t allocationCount() noexcept;

// The allocations made while one of these lives.
class AllocationWindow {
 public:
  AllocationWindow() noexcept : start_(allocationCount()) {}
  std::size_t allocations() const noexcept { return allocationCount() - start_; }

 private:
  std::size_t start_;
};

}  // namespace vztest
