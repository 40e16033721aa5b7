#pragma once
// What the battle lists read of a party member's character and of its party
// (the character and party rules implement these).
#include <memory>
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroup.hpp"
#include "vavuzav/common/data/ability/instant/PartyCharacterVarietyKind.hpp"

namespace vavuzav::common::data::ability {

class BattleCharacterForAbility {
 public:
  virtual ~BattleCharacterForAbility() = default;
  virtual std::string get_stringId() const = 0;
  // The character's own attributes against any of the groups; false for an
  // empty list.
  virtual bool matchCharacterGroup(const OrCharacterGroup& groups) const = 0;
  // The unison partner, or null.
  virtual std::shared_ptr<const BattleCharacterForAbility> get_unisonCharacter() const = 0;
};

class BattlePartyForAbility {
 public:
  virtual ~BattlePartyForAbility() = default;
  // The party's characters, main and unison, that match any of the groups.
  virtual lang::Int matchCharacterGroup(const OrCharacterGroup& groups) const = 0;
  // The distinct elements, races (each race of a character) or specialities
  // among the party's characters, main and unison.
  virtual lang::Int getVariety(instant::PartyCharacterVarietyKind kind) const = 0;
  // The main character at party position 0 (the leader), 1 or 2, or null.
  // The leader's empty slot raises ClientError 2330.
  virtual std::shared_ptr<const BattleCharacterForAbility> characterAt(lang::Int position) const = 0;
};

}  // namespace vavuzav::common::data::ability
