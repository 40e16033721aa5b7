#pragma once
// The pair list of a broad phase's last pass and the pool of released
// pairs, for both physics engines. PairT has `shape1`, `shape2`, `prevPair`
// and `nextPair` (which also chains the pool). A pass releases the whole
// list, in its order, to the front of the pool; a pair is taken from the
// pool's head, and made only when the pool is empty. The pool owns every
// pair it made; storage only grows.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "physics/common/IntrusiveList.hpp"

namespace physics::common {

template <class PairT>
class PairPool {
 public:
  PairPool() = default;
  PairPool(const PairPool&) = delete;
  PairPool& operator=(const PairPool&) = delete;

  // How many pair records exist (listed, cached elsewhere or pooled).
  std::size_t pairsMade() const noexcept { return storage_.size(); }

  PairT* pairs = nullptr;
  PairT* lastPair = nullptr;
  std::int32_t numPairs = 0;
  PairT* unusedPairs = nullptr;

 protected:
  ~PairPool() = default;

  void releasePairs() noexcept {
    if (pairs == nullptr) return;
    PairT* tail = pairs;
    for (PairT* p = pairs; p != nullptr; p = p->nextPair) {
      p->prevPair = nullptr;
      p->shape1 = nullptr;
      p->shape2 = nullptr;
      tail = p;
    }
    tail->nextPair = unusedPairs;
    unusedPairs = pairs;
    pairs = nullptr;
    lastPair = nullptr;
    numPairs = 0;
  }

  PairT* takePair() {
    if (unusedPairs == nullptr) return &storage_.emplace_back();
    PairT* p = unusedPairs;
    unusedPairs = p->nextPair;
    p->nextPair = nullptr;
    return p;
  }

  void appendPair(PairT* p) noexcept {
    linkLast<&PairT::prevPair, &PairT::nextPair>(pairs, lastPair, *p);
    ++numPairs;
  }

  // Unlinks a listed pair; the caller decides where it goes next.
  void unlinkPair(PairT* p) noexcept {
    unlinkFrom<&PairT::prevPair, &PairT::nextPair>(pairs, lastPair, *p);
    --numPairs;
  }

  // Puts a pair at the head of the pool, its shapes cleared.
  void freePair(PairT* p) noexcept {
    p->shape1 = nullptr;
    p->shape2 = nullptr;
    p->prevPair = nullptr;
    p->nextPair = unusedPairs;
    unusedPairs = p;
  }

 private:
  std::deque<PairT> storage_;
};

}  // namespace physics::common
