#pragma once
// The battle's conversion of an enemy (zone) level into a character level:
// the identity, kept as one definition so that a later rule changes one line.
#include "lang/Int.hpp"

namespace vavuzav::scene::battle::battle {

struct LevelConversion {
  static constexpr lang::Int fromELv(lang::Int enemyLevel) noexcept { return enemyLevel; }
};

}  // namespace vavuzav::scene::battle::battle
