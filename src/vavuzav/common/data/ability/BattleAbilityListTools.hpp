#pragma once
// A party member's battle lists filled from its holders, and the party's
// mana rate from its members' lists.
#include <memory>
#include <vector>

#include "vavuzav/common/data/ability/AbilityPeek.hpp"
#include "vavuzav/common/data/ability/BattleAbilitySource.hpp"
#include "vavuzav/common/data/ability/LeaderAbilityLogic.hpp"

namespace vavuzav::common::data::ability {

struct BattleAbilityListTools {
  // Every rule of every holder in the order given (own slots, the unison
  // partner's slots, the ability soul, the equipment), each with the origin
  // number x 1000 + rule index; a partner's holder that is not lent is left
  // out. Then, for member index 0 only, the leader ability's rules with the
  // origins 21000 + rule index.
  static BattleAbilitySource build(const std::vector<std::shared_ptr<const BattleAbilityPeek>>& holders,
                                   const LeaderAbilityLogic* leader, const BattleCharacterForAbility& character,
                                   const BattlePartyForAbility& party, lang::Int memberIndex);
  // 1 plus every ManaBoost strength in the members' opening lists.
  static double getSkillManaRate(const std::vector<BattleAbilitySource>& members);
};

}  // namespace vavuzav::common::data::ability
