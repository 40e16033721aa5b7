#pragma once
// The ids by which master data names character groups, and a resolved group
// turned back into its id.
#include <array>
#include <string_view>

#include "vavuzav/common/data/ability/CharacterGroup.hpp"
#include "vavuzav/common/data/ability/CharacterGroupId.hpp"
#include "vavuzav/common/data/ability/GenderKind.hpp"
#include "vavuzav/common/data/ability/SpecialityType.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/master/generated/RaceId.hpp"

namespace vavuzav::common::data::ability {

struct CharacterGroupIdTools {
  static constexpr std::array<std::string_view, 6> kElementIds{"Red", "Blue", "Yellow", "Green", "White", "Black"};
  static constexpr std::array<std::string_view, 5> kSpecialityIds{"Knight", "Fighter", "Ranged", "Supporter",
                                                                   "Special"};
  static constexpr std::array<std::string_view, 3> kGenderIds{"Female", "Male", "Unknown"};

  // Values outside the fixed ranges raise lang::TextError.
  static CharacterGroupId fromElement(general::ElementKind element);
  static CharacterGroupId fromSpecialityType(SpecialityType speciality);
  static CharacterGroupId fromGender(GenderKind gender);
  static CharacterGroupId fromRace(const master::generated::RaceId& race) { return CharacterGroupId{race.value}; }
  static CharacterGroupId fromGroup(const CharacterGroup& group);
};

}  // namespace vavuzav::common::data::ability
