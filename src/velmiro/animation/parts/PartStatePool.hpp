#pragma once
// Where part states live. An expansion makes a state on nearly every frame
// step of every segment, and a graphic's states go together when it goes:
// the states are cut front to back from chunks of 64 KiB, and a chunk
// counts the states it holds. Making a state moves a pointer; freeing one
// lowers its chunk's count. A chunk whose last state goes is kept for the
// next states (up to kMostSpareChunks of them) or given back.
//
// The states made together lie together, so walking them walks memory in
// order. A chunk lives as long as any one of its states: a state held long
// after its graphic keeps its 64 KiB.
//
// Frame thread only, as the states' counts are (FrameThread).
#include <cstddef>
#include <cstdint>

#include "velmiro/animation/parts/FrameThread.hpp"

namespace velmiro::animation::parts {

class PartStatePool {
 public:
  // The room of one state.
  static constexpr std::size_t kBlock = 32;
  static constexpr std::size_t kChunkBytes = 65536;
  static constexpr int kMostSpareChunks = 64;

  static void* allocate() {
    VZ_ASSERT_FRAME_THREAD();
    if (next_ == end_) return allocateInNewChunk();
    void* p = next_;
    next_ += kBlock;
    ++current_->live;
    return p;
  }

  static void release(void* p) noexcept {
    VZ_ASSERT_FRAME_THREAD();
    Chunk* chunk = chunkOf(p);
    if (--chunk->live == 0) emptied(chunk);
  }

  // The chunks in use (holding states, or the one being cut) and kept.
  static std::size_t chunksInUse() noexcept { return inUse_; }
  static std::size_t spareChunks() noexcept { return static_cast<std::size_t>(spareCount_); }

 private:
  struct Chunk {
    std::uint32_t live;
    Chunk* nextSpare;
  };
  // The header's room: the blocks stay aligned to kBlock.
  static constexpr std::size_t kHeader = kBlock;
  static_assert(sizeof(Chunk) <= kHeader);

  static Chunk* chunkOf(void* p) noexcept {
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(p) & ~(std::uintptr_t{kChunkBytes} - 1));
  }
  static char* firstBlock(Chunk* c) noexcept { return reinterpret_cast<char*>(c) + kHeader; }

  static void* allocateInNewChunk();
  static void emptied(Chunk* chunk) noexcept;

  static inline Chunk* current_ = nullptr;
  static inline char* next_ = nullptr;
  static inline char* end_ = nullptr;
  static inline Chunk* spare_ = nullptr;
  static inline int spareCount_ = 0;
  static inline std::size_t inUse_ = 0;
};

}  // namespace velmiro::animation::parts
