#pragma once
// A party member's battle lists filled from its holders, and the party's
// mana rate from its members' lists.
#include <functional>
#include <memory>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityPeek.hpp"
#include "vavuzav/common/data/ability/BattleAbilitySource.hpp"
#include "vavuzav/common/data/ability/LeaderAbilityLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindFwd.hpp"

namespace vavuzav::common::data::ability {

struct BattleAbilityListTools {
  // Whether a holder's quest range (none: every quest) lets it into the
  // battle; the character answers it for the battle's quest.
  using QuestRangeTest = std::function<bool(const lang::Option<quest::id::QuestRangeReferenceIdKind>&)>;

  // Every rule of every holder in the order given (own slots, the unison
  // partner's slots, the ability soul, the equipment), each with the origin
  // number x 1000 + rule index; a holder whose range the test refuses, and
  // a partner's holder that is not lent, are left out. Then, for member
  // index 0 only, the leader ability's rules with the origins 21000 + rule
  // index (a leader ability has no range).
  static BattleAbilitySource build(const std::vector<std::shared_ptr<const BattleAbilityPeek>>& holders,
                                   const QuestRangeTest& accept, const LeaderAbilityLogic* leader,
                                   const BattleCharacterForAbility& character, const BattlePartyForAbility& party,
                                   lang::Int memberIndex);
  // 1 plus every ManaBoost strength in the members' opening lists.
  static double getSkillManaRate(const std::vector<BattleAbilitySource>& members);
};

}  // namespace vavuzav::common::data::ability
