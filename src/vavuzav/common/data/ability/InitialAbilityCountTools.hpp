#pragma once
// How many times a party make-up test holds for one member at its party
// position: Always 1; Member floor(matching characters / n); MySelf,
// UnisonMyself and CharacterAt 1 or 0; Variety floor(distinct values / n);
// Leader 1 for member index 0. A quotient by an n of 0 is 0; the quotients
// use the battle math's floor. The limited count caps Member and Variety by
// their trigger limit.
#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/BattleCharacterForAbility.hpp"
#include "vavuzav/common/data/ability/instant/InitialAbilityTriggerKind.hpp"

namespace vavuzav::common::data::ability {

struct InitialAbilityCountTools {
  static lang::Int countWithoutLimit(const instant::InitialAbilityTriggerKind& kind,
                                     const BattleCharacterForAbility& character, const BattlePartyForAbility& party,
                                     lang::Int memberIndex);
  static lang::Int count(const instant::InitialAbilityTriggerKind& kind, const BattleCharacterForAbility& character,
                         const BattlePartyForAbility& party, lang::Int memberIndex);
};

}  // namespace vavuzav::common::data::ability
