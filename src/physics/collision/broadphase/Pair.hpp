#pragma once
// A pooled record of two shapes found together by a broad phase or by the
// collision library. Owned by its pair manager; never freed while it lives.

namespace physics::collision::shape {
class Shape;
}

namespace physics::collision::broadphase {

struct Pair;

// Walks a pair list from a given pair along `nextPair`.
class PairIterator {
 public:
  explicit PairIterator(Pair* start) noexcept : current_(start) {}
  bool hasNext() const noexcept { return current_ != nullptr; }
  Pair* next() noexcept;

 private:
  Pair* current_;
};

struct Pair {
  Pair() = default;
  Pair(const Pair&) = delete;
  Pair& operator=(const Pair&) = delete;

  PairIterator iterator() noexcept { return PairIterator(this); }

  shape::Shape* shape1 = nullptr;
  shape::Shape* shape2 = nullptr;
  Pair* prevPair = nullptr;
  // Also chains the free list.
  Pair* nextPair = nullptr;
};

inline Pair* PairIterator::next() noexcept {
  Pair* p = current_;
  current_ = p->nextPair;
  return p;
}

}  // namespace physics::collision::broadphase
