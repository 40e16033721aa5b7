#pragma once
// The memory of the two interning tables' slots: one block, made once by
// the start-up routine and never freed, holding both arrays side by side.
// A lookup reads one slot anywhere in its table of 800 KB, so where the
// system offers large pages the block asks to be laid on them: one address
// translation then covers both tables instead of some four hundred.
#include <cstddef>

namespace velmiro::animation::parts {

class InternSlots {
 public:
  // Both tables' slots fit: 2 × 100,000 slots of 8 bytes.
  static constexpr std::size_t kBlockBytes = std::size_t{2} << 20;

  // Room for `bytes` more bytes, aligned for any slot; once the block is
  // used up, from the general allocator.
  static void* take(std::size_t bytes);
};

}  // namespace velmiro::animation::parts
