/*
 * Two whole-number constants, 4500 and 1500, fixed at compile time, so no start-up routine has to
 * run before their use.
 */
#pragma once
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::scene::battle::battle::chain {

struct SkillChainManagerImpl {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.chain.SkillChainManagerImpl";
  static constexpr lang::Int S = 4500;
  static constexpr lang::Int T = 1500;
};

}  // namespace vavuzav::scene::battle::battle::chain
