#pragma once
// What the owned characters and their roster read of the player: mana and
// item counts (as the mana nodes read them), the live item map, the
// character ids of each normal party, and the owned characters themselves.
// The player model implements it.
#include <map>
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCharacter.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::common::data::character {

class OwnedCharacterLogic;

class PlayerForCharacter : public ability::mana::PlayerForManaNode {
 public:
  // The save data's item counts, item id -> count, as they stand now.
  virtual std::map<lang::Int, lang::Int> getOwnedItems() const = 0;
  // For each normal party, in save order: its main slots, then its unison
  // slots.
  virtual std::vector<std::vector<lang::Option<master::generated::CharacterId>>> getPartiesCharacterIds() const = 0;
  // The ids of the character save records, ascending.
  virtual std::vector<master::generated::CharacterId> getOwnedCharacterIds() const = 0;
  // A new owned character over the live save record, without partner;
  // ClientError 2262 for a character not owned.
  virtual std::shared_ptr<OwnedCharacterLogic> getOwnedCharacter(master::generated::CharacterId id) const = 0;
};

}  // namespace vavuzav::common::data::character
