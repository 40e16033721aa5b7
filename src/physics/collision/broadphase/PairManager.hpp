#pragma once
// The pair list of the last detection and the free list of pairs, shared by
// the broad phases and the collision library. It owns every pair it has
// made, whether listed, cached or free; storage only grows.
#include <cstdint>
#include <deque>

#include "physics/collision/broadphase/Pair.hpp"

namespace physics::collision::broadphase {

class AABB;

class PairManager {
 public:
  PairManager() = default;
  PairManager(const PairManager&) = delete;
  PairManager& operator=(const PairManager&) = delete;
  virtual ~PairManager() = default;

  // How many pair records exist (listed, cached or free).
  std::size_t pairsMade() const noexcept { return storage_.size(); }

  Pair* pairs = nullptr;
  Pair* lastPair = nullptr;
  std::int32_t numPairs = 0;
  Pair* unusedPairs = nullptr;
  // Tail of the box list (used by BroadPhase).
  AABB* lastAABB = nullptr;

 protected:
  // Returns the whole pair list, in its order, to the front of the free list.
  void releasePairs() noexcept;
  // The head of the free list, or a new pair when it is empty.
  Pair* takePair();
  void appendPair(Pair* p) noexcept;
  // Unlinks a listed pair (clearing its links); the caller decides where it
  // goes next.
  void unlinkPair(Pair* p) noexcept;
  // Puts a pair at the head of the free list, its shapes cleared.
  void freePair(Pair* p) noexcept;

 private:
  std::deque<Pair> storage_;
};

}  // namespace physics::collision::broadphase
