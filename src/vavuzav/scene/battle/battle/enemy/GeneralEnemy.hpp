#pragma once
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::scene::battle::battle::enemy {

struct GeneralEnemy {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.enemy.GeneralEnemy";
  // The subroutines under which an enemy's state routine groups its states;
  // the master data's subroutine changes lead to 2, 3 and 4.
  static constexpr lang::Int SUBROUTINE1 = 1;
  static constexpr lang::Int SUBROUTINE2 = 2;
  static constexpr lang::Int SUBROUTINE3 = 3;
  static constexpr lang::Int SUBROUTINE4 = 4;
};

}  // namespace vavuzav::scene::battle::battle::enemy
