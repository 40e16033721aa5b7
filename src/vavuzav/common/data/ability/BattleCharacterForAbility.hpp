#pragma once
// What the battle lists read of a party member's character and of its party
// (the character and party rules implement these). The party is seen as its
// six characters; what the make-up tests count over them (matches,
// varieties, the characters at the main slots) is written once here.
#include <array>
#include <memory>
#include <set>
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
  // Adds the character's own group ids of the kind: its element name, the
  // id of each of its races, or its speciality name.
  virtual void getVariety(std::set<std::string>& ids, instant::PartyCharacterVarietyKind kind) const = 0;
  // The unison partner, or null.
  virtual std::shared_ptr<const BattleCharacterForAbility> get_unisonCharacter() const = 0;
};

class BattlePartyForAbility {
 public:
  using Characters = std::array<std::shared_ptr<const BattleCharacterForAbility>, 6>;
  virtual ~BattlePartyForAbility() = default;
  // The main characters of slots 0, 1 and 2, then the unison characters of
  // slots 0, 1 and 2, each taken by itself; null for an empty slot.
  virtual Characters get_allCharacters() const = 0;

  // The party's characters that match any of the groups (0 to 6).
  lang::Int matchCharacterGroup(const OrCharacterGroup& groups) const;
  // The number of distinct group ids of the kind among the party's
  // characters.
  lang::Int getVariety(instant::PartyCharacterVarietyKind kind) const;
  // The main character of slot 0; an empty slot is ClientError 2330.
  std::shared_ptr<const BattleCharacterForAbility> get_leaderCharacter() const;
  // The main character of slot 1 or 2, or null.
  std::shared_ptr<const BattleCharacterForAbility> get_secondCharacter() const;
  std::shared_ptr<const BattleCharacterForAbility> get_thirdCharacter() const;
  // The main character at position 0 (the leader, as above), 1 or 2.
  std::shared_ptr<const BattleCharacterForAbility> characterAt(lang::Int position) const;
};

}  // namespace vavuzav::common::data::ability
