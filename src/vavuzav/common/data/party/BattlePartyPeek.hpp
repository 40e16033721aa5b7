#pragma once
// The read view of a battle party for the screens: the united character of
// each main slot.
#include <array>
#include <memory>

namespace vavuzav::common::data::character {
class BattleCharacterPeek;
}

namespace vavuzav::common::data::party {

class BattlePartyPeek {
 public:
  // Three entries, null for an empty main slot.
  using UnitedCharacterPeeks = std::array<std::shared_ptr<const character::BattleCharacterPeek>, 3>;
  virtual ~BattlePartyPeek() = default;
  virtual UnitedCharacterPeeks getUnitedCharacterPeeks() const = 0;
};

}  // namespace vavuzav::common::data::party
