#pragma once
// The read-only view of a party, answered alike by the saved parties and
// the uneditable ones. An empty slot is None (ids) or null (characters).
#include <array>
#include <memory>
#include <string>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/common/data/party/BattlePower.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::common::data::character {
class OwnedCharacterLogic;
}

namespace vavuzav::common::data::party {

class BattlePartyLogic;

class PartyPeek {
 public:
  using CharacterIds = std::array<lang::Option<master::generated::CharacterId>, 3>;
  using AllCharacterIds = std::array<lang::Option<master::generated::CharacterId>, 6>;
  using Owned = std::shared_ptr<const character::OwnedCharacterLogic>;
  using OwnedSlots = std::array<Owned, 3>;
  using AllOwned = std::array<Owned, 6>;

  virtual ~PartyPeek() = default;

  virtual std::string get_name() const = 0;
  // The occupied main slots, 0 to 3.
  virtual lang::Int get_memberNumber() const = 0;
  virtual CharacterIds get_mainCharacterIds() const = 0;
  virtual CharacterIds get_unisonCharacterIds() const = 0;
  // The main entries, then the unison entries.
  AllCharacterIds get_allCharacterIds() const;
  virtual Owned getMainCharacter(lang::Int slot) const = 0;
  virtual Owned getUnisonCharacter(lang::Int slot) const = 0;
  OwnedSlots getMainCharacters() const;
  OwnedSlots getUnisonCharacters() const;
  AllOwned getAllCharacters() const;
  // ClientError 2330 when main slot 0 is empty.
  virtual Owned getLeaderCharacter() const = 0;
  virtual BattlePower getBattlePower() const = 0;
  // A new record at every call.
  virtual BattleParty getBattleParty() const = 0;
  // The battle party view over a new record.
  virtual std::shared_ptr<const BattlePartyLogic> getBattlePartyPeek() const = 0;
};

}  // namespace vavuzav::common::data::party
