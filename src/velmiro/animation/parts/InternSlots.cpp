/*
 * Deals out pieces of one lazily made block by moving a fill mark forward; calls must not overlap,
 * as both variables are plain shared state.
 */
#include "velmiro/animation/parts/InternSlots.hpp"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace velmiro::animation::parts {

namespace {

char* block = nullptr;
std::size_t used = 0;

}  // namespace

void* InternSlots::take(std::size_t bytes) {
  constexpr std::size_t kAlign = alignof(std::max_align_t);
  // Rounding keeps the next piece aligned too: with kAlign 16, 20 bytes take 32.
  bytes = (bytes + kAlign - 1) / kAlign * kAlign;
  if (block == nullptr) {
    block = static_cast<char*>(::operator new (kBlockBytes, std::align_val_t{kBlockBytes}));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only advice: without large pages the block works the same.
    (void)::madvise(block, kBlockBytes, MADV_HUGEPAGE);
#endif
  }
  if (bytes > kBlockBytes - used) return ::operator new(bytes);
  void* p = block + used;
  used += bytes;
  return p;
}

}  // namespace velmiro::animation::parts
