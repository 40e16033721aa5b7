#pragma once
// The candidate pair of both engines' broad phases (Derived names the
// engine's own pair type, Shape its shapes), and the walk along a pair list.
// Pooled by the engine's pair pool and never freed while it lives.
namespace physics::common {

template <class Derived, class Shape>
struct PairRecord {
  Shape* shape1 = nullptr;
  Shape* shape2 = nullptr;
  Derived* prevPair = nullptr;
  // Also chains the pool.
  Derived* nextPair = nullptr;
};

// Walks a pair list from a given pair along `nextPair`.
template <class PairT>
class PairIterator {
 public:
  explicit PairIterator(PairT* start) noexcept : pair(start) {}
  bool hasNext() const noexcept { return pair != nullptr; }
  PairT* next() noexcept {
    PairT* p = pair;
    pair = p->nextPair;
    return p;
  }

  PairT* pair;
};

}  // namespace physics::common
