#include "lang/Cells.hpp"

#include <mutex>
#include <vector>

namespace lang::cells {

void* newBlock(std::size_t bytes, std::size_t align) {
  // Kept where they stay reachable: the blocks outlive every thread's cells.
  static std::mutex guard;
  static auto* const blocks = new std::vector<void*>();
  const std::lock_guard<std::mutex> lock(guard);
  blocks->reserve(blocks->size() + 1);
  void* const block = ::operator new(bytes, std::align_val_t{align});
  blocks->push_back(block);
  return block;
}

}  // namespace lang::cells
