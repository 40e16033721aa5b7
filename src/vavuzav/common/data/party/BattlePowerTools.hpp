#pragma once
// The battle power of a party, one rule for the saved, the uneditable and
// the battle party alike. Per occupied main slot, with M the main
// character, U the unison character and E the equipment of the slot (each
// plain: no partner or equipment attached), U and E adding 0 when absent:
//   hp     = M's evolutionary hp + trunc(U's evolutionary hp x 0.25) + E's hp
//   attack = the same with the attack values
//   nodes  = M's plus U's learned mana nodes except episode nodes
//   power  = trunc((hp x 0.2 + attack x 1) + nodes x 10)
// with trunc the tolerant truncation; the sums are 32-bit and wrap, each
// slot is cut before the slots are added.
#include <array>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/character/EquipmentForCharacter.hpp"
#include "vavuzav/common/data/party/BattlePower.hpp"

namespace vavuzav::common::data::party {

struct BattlePowerSlot {
  // Null for an empty main slot: the slot adds nothing, whatever its unison
  // and equipment hold.
  const character::BattleCharacterLogic* main = nullptr;
  const character::BattleCharacterLogic* unison = nullptr;
  const character::EquipmentForCharacter* equipment = nullptr;
};

class BattlePowerTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.party.BattlePowerTools";

  static lang::Int slotPower(const BattlePowerSlot& slot);
  static BattlePower total(const std::array<BattlePowerSlot, 3>& slots);
};

}  // namespace vavuzav::common::data::party
