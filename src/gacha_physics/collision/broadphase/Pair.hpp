#pragma once
// A candidate pair of shapes (the record both engines share, PairRecord),
// pooled by its pair manager and reused by later passes.
#include "physics/common/PairRecord.hpp"

namespace gacha_physics::collision::shape {
class Shape;
}

namespace gacha_physics::collision::broadphase {

struct Pair;

using PairIterator = physics::common::PairIterator<Pair>;

struct Pair : physics::common::PairRecord<Pair, shape::Shape> {
  Pair() = default;
  Pair(const Pair&) = delete;
  Pair& operator=(const Pair&) = delete;

  PairIterator iterator() noexcept { return PairIterator(this); }
};

}  // namespace gacha_physics::collision::broadphase
