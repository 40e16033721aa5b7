#pragma once
// One party member's rules sorted into the four lists a battle runs: rules
// applied once at the start, rules that fire on battle events, continuous
// rules and opening rules. An Initial precondition is decided here (a count
// of 0 leaves the rule out; any other count lets it in with no battle
// precondition); a During precondition travels with the rule.
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/AbilityOrigin.hpp"
#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/common/data/ability/BattleCharacterForAbility.hpp"
#include "vavuzav/common/data/ability/OpeningAbilityKind.hpp"
#include "vavuzav/common/data/ability/during/DuringBattleAbility.hpp"
#include "vavuzav/common/data/ability/instant/InitialAbility.hpp"
#include "vavuzav/common/data/ability/instant/InstantBattleAbility.hpp"

namespace vavuzav::common::data::ability {

class BattleAbilitySource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.BattleAbilitySource";

  // An instant rule with a During precondition and a battle-start trigger
  // is ClientError 2307; what was appended before a failing rule stays.
  void add(AbilityOrigin origin, const AbilityTrigger& rule, const BattleCharacterForAbility& character,
           const BattlePartyForAbility& party, lang::Int memberIndex);
  // A multiball's rules, without a party: only the Always make-up test is
  // allowed (else 3502), and no opening rule (3502).
  void addFromMultiball(AbilityOrigin origin, const AbilityTrigger& rule);

  std::vector<instant::InitialAbility> initialAbilities;
  std::vector<instant::InstantBattleAbility> instantAbilities;
  std::vector<during::DuringBattleAbility> duringAbilities;
  std::vector<OpeningAbilityKind> openingAbilities;
};

}  // namespace vavuzav::common::data::ability
