#pragma once
// How enemy element kinds resolve against the quest's element. An
// inheriting enemy takes the element the rotation gives the quest element
// (red -> green, blue -> red, yellow -> blue, green -> yellow, white ->
// black, black -> white); a fixed kind is its own element (its index - 1).
#include <array>
#include <string>
#include <string_view>

#include "vavuzav/common/data/battle/enemy/BossElementKind.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyElementKind.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"

namespace vavuzav::common::data::battle::enemy {

class EnemyElementKindTools final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.enemy.EnemyElementKindTools";
  // The element an inheriting enemy takes, by quest element.
  static constexpr std::array<lang::Int, 6> kRotation{3, 0, 1, 2, 5, 4};

  // lang::TextError for a quest element outside 0..5 with an inheriting kind.
  static general::ElementKind rotate(general::ElementKind questElement);
  static general::ElementKind toOppositeElementKind(const EnemyElementKind& kind, general::ElementKind questElement);
  // The same constructor without the names.
  static EnemyElementKind fromBossElementKind(const BossElementKind& kind);
  // The fore-animation path of the element the enemy fights with.
  static std::string foreAnimation(const EnemyElementKind& kind, general::ElementKind questElement);
};

class BossElementKindTools final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.enemy.BossElementKindTools";
  // The name of the pair of the element the boss fights with.
  static std::string getHumanReadableName(const BossElementKind& kind, general::ElementKind questElement);
};

}  // namespace vavuzav::common::data::battle::enemy
