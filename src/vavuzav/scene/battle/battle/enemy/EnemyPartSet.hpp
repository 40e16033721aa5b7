#pragma once
// A set of an enemy's parts, one bit per part (which part is which bit is
// the enemy's own). Made without an argument it is empty.
#include <cstdint>
#include <string_view>

namespace vavuzav::scene::battle::battle::enemy {

struct EnemyPartSet {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.enemy.EnemyPartSet";
  std::uint32_t value = 0;

  bool empty() const noexcept { return value == 0; }
  bool operator==(const EnemyPartSet&) const = default;
};

}  // namespace vavuzav::scene::battle::battle::enemy
