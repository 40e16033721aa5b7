#pragma once
// A candidate pair of shapes found by a broad phase pass; pooled by its
// broad phase and reused by later passes.
namespace gacha_physics::collision::shape {
class Shape;
}

namespace gacha_physics::collision::broadphase {

struct Pair;

// Walks a pair list from a given pair along `nextPair`.
class PairIterator {
 public:
  explicit PairIterator(Pair* start) noexcept : pair(start) {}
  bool hasNext() const noexcept { return pair != nullptr; }
  Pair* next() noexcept;

  Pair* pair;
};

struct Pair {
  Pair() = default;
  Pair(const Pair&) = delete;
  Pair& operator=(const Pair&) = delete;

  PairIterator iterator() noexcept { return PairIterator(this); }

  shape::Shape* shape1 = nullptr;
  shape::Shape* shape2 = nullptr;
  Pair* prevPair = nullptr;
  // Also chains the pool.
  Pair* nextPair = nullptr;
};

inline Pair* PairIterator::next() noexcept {
  Pair* p = pair;
  pair = p->nextPair;
  return p;
}

}  // namespace gacha_physics::collision::broadphase
