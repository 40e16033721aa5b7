#pragma once
// The memory of the two interning tables' slots: one block, made once by
// the start-up routine and never freed, holding both arrays side by side.
// A lookup reads one slot anywhere in its table (3.2 MB of matrix slots,
// 800 KB of parameter slots), so where the system offers large pages the
// block asks to be laid on them: two address translations then cover both
// tables instead of about a thousand.
#include <cstddef>

namespace velmiro::animation::parts {

class InternSlots {
 public:
  // Both tables' slots fit: 100,000 slots of 32 bytes and 100,000 of 8.
  static constexpr std::size_t kBlockBytes = std::size_t{4} << 20;

  // Room for `bytes` more bytes, aligned for any slot; once the block is
  // used up, from the general allocator.
  static void* take(std::size_t bytes);
};

}  // namespace velmiro::animation::parts
