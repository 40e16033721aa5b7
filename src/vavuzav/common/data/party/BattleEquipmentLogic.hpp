#pragma once
// What a party member reads of the equipment set beside it: its HP or
// attack bonus at its level, and its ability at its level (number 41).
// The equipment model implements it.
#include <memory>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/AbilitySoulAbilityLogic.hpp"
#include "vavuzav/common/data/character/EquipmentPlusValueKind.hpp"

namespace vavuzav::common::data::party {

class BattleEquipmentLogic {
 public:
  virtual ~BattleEquipmentLogic() = default;
  virtual lang::Int getPlusValue(character::EquipmentPlusValueKind kind) const = 0;
  virtual std::shared_ptr<const ability::AbilitySoulAbilityLogic> getCurrentAbility() const = 0;
};

}  // namespace vavuzav::common::data::party
