#include "velmiro/animation/parts/PartStatePool.hpp"

#include <new>

namespace velmiro::animation::parts {

void* PartStatePool::allocateInNewChunk() {
  Chunk* chunk = spare_;
  if (chunk != nullptr) {
    spare_ = chunk->nextSpare;
    --spareCount_;
  } else {
    chunk = static_cast<Chunk*>(::operator new (kChunkBytes, std::align_val_t{kChunkBytes}));
  }
  ++inUse_;
  // The chunk left behind is full; it goes once its last state goes.
  chunk->live = 1;
  chunk->nextSpare = nullptr;
  current_ = chunk;
  char* first = firstBlock(chunk);
  next_ = first + kBlock;
  end_ = reinterpret_cast<char*>(chunk) + kChunkBytes;
  return first;
}

void PartStatePool::emptied(Chunk* chunk) noexcept {
  if (chunk == current_) {
    // Cut again from the front.
    next_ = firstBlock(chunk);
    return;
  }
  --inUse_;
  if (spareCount_ < kMostSpareChunks) {
    chunk->nextSpare = spare_;
    spare_ = chunk;
    ++spareCount_;
    return;
  }
  ::operator delete (chunk, std::align_val_t{kChunkBytes});
}

}  // namespace velmiro::animation::parts
