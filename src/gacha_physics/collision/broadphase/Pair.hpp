#pragma once
// Two shapes whose boxes a broad-phase pass found overlapping and the
// filter let through (the fields: PairRecord). The contact manager reads
// them during addNewPair only; the broad phase's pool reuses the record in
// later passes.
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
