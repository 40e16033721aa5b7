/*
 * Starts a chunk of 2048 blocks, returning the first and leaving next_ at the second.
 */
#include "velmiro/animation/parts/ValuePool.hpp"

#include <new>

namespace velmiro::animation::parts {

void* ValuePool::allocateInNewChunk() {
  char* chunk = static_cast<char*>(::operator new(kChunkBytes));
  ++chunks_;
  next_ = chunk + kBlock;
  end_ = chunk + kChunkBytes;
  return chunk;
}

}  // namespace velmiro::animation::parts
