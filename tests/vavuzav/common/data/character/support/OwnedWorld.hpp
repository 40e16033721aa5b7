#pragma once
// The owned world of OwnedFixture.hpp (its tables are listed there) by
// declaration: a test that reaches the player only through its owned
// characters and the interfaces they take includes this header, not the
// player model's, whose includes cost each test several seconds to parse.
#include <memory>

#include "lang/Int.hpp"
#include "vavuzav/common/data/save/CharacterSaveDataFwd.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataFwd.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}  // namespace vavuzav::common::data::player
namespace vavuzav::common::data::character {
class OwnedCharacterLogic;
}  // namespace vavuzav::common::data::character
namespace vavuzav::common::data::ability::mana {
class PlayerForManaNode;
}  // namespace vavuzav::common::data::ability::mana

namespace vztest {

class AbilityAssets;

std::shared_ptr<AbilityAssets> ownedAssets();

// The bodies are in OwnedFixture.cpp: making the player instantiates its
// model and the held fakes, which each test would compile again.
struct OwnedWorld {
  OwnedWorld();
  ~OwnedWorld();
  std::shared_ptr<AbilityAssets> assets;
  std::shared_ptr<vavuzav::common::data::save::PlayerSaveData> save;
  std::shared_ptr<vavuzav::common::data::player::PlayerLogic> player;

  // A new player over the record and the tables as they are now.
  std::shared_ptr<vavuzav::common::data::player::PlayerLogic> makePlayer() const;
  // The player as the mana nodes and the over-limit see it.
  const vavuzav::common::data::ability::mana::PlayerForManaNode& forManaNode() const;
  // A new record of the character (or one more duplicate of it).
  std::shared_ptr<vavuzav::common::data::save::CharacterSaveData> add(lang::Int id);
  std::shared_ptr<vavuzav::common::data::save::CharacterSaveData> record(lang::Int id) const;
  std::shared_ptr<vavuzav::common::data::character::OwnedCharacterLogic> owned(lang::Int id) const;
};

}  // namespace vztest
