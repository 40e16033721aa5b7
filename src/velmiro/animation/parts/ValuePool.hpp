#pragma once
// Where the interned values live: the matrices and parameter records of the
// two interning tables (and any made outside them). A miss of a table makes
// one and often frees the one it displaces, so both come and go at the rate
// of the lookups: blocks of kBlock bytes are cut from 64 KiB chunks, and a
// freed block is the next one given out (it was just in use, so it is
// likely still in the cache). Giving out or taking back a block moves a
// pointer, with none of the general allocator's work.
//
// The memory is that of the most values alive at once; chunks are kept for
// the process's life. Frame thread only, as the values' counts are
// (FrameThread).
#include <cstddef>

#include "velmiro/animation/parts/FrameThread.hpp"

namespace velmiro::animation::parts {

class ValuePool {
 public:
  static constexpr std::size_t kBlock = 32;
  static constexpr std::size_t kChunkBytes = 65536;

  static void* allocate() {
    VZ_ASSERT_FRAME_THREAD();
    if (Free* f = free_) {
      free_ = f->next;
      // The next block given out is asked for now, so that taking it does
      // not wait.
      if (free_ != nullptr) __builtin_prefetch(free_, 1);
      return f;
    }
    if (next_ == end_) return allocateInNewChunk();
    void* p = next_;
    next_ += kBlock;
    return p;
  }

  static void release(void* p) noexcept {
    VZ_ASSERT_FRAME_THREAD();
    Free* f = static_cast<Free*>(p);
    f->next = free_;
    free_ = f;
  }

  // The chunks taken so far.
  static std::size_t chunks() noexcept { return chunks_; }

 private:
  struct Free {
    Free* next;
  };

  static void* allocateInNewChunk();

  static inline Free* free_ = nullptr;
  static inline char* next_ = nullptr;
  static inline char* end_ = nullptr;
  static inline std::size_t chunks_ = 0;
};

}  // namespace velmiro::animation::parts
