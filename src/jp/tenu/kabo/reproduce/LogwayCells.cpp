#include "jp/tenu/kabo/reproduce/LogwayCells.hpp"

#include <mutex>
#include <vector>

namespace jp::tenu::kabo::reproduce::logway_cells {

void* newBlock(std::size_t bytes, std::size_t align) {
  // Kept where they stay reachable: the blocks outlive every thread's cells.
  static std::mutex guard;
  static auto* const blocks = new std::vector<void*>();
  void* const block = ::operator new(bytes, std::align_val_t{align});
  const std::lock_guard<std::mutex> lock(guard);
  blocks->push_back(block);
  return block;
}

}  // namespace jp::tenu::kabo::reproduce::logway_cells
