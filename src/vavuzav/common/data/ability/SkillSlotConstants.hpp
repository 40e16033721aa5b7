#pragma once
// The ability numbers of a member's three skill slots, its own and those
// its unison partner lends.
#include <array>

#include "vavuzav/common/data/ability/AbilityNumber.hpp"

namespace vavuzav::common::data::ability {

struct SkillSlotConstants {
  static constexpr std::array<AbilityNumber, 3> kSkillSlots{AbilityNumber::SkillSlot1, AbilityNumber::SkillSlot2,
                                                            AbilityNumber::SkillSlot3};
  static constexpr std::array<AbilityNumber, 3> kUnisonSkillSlots{
      AbilityNumber::UnisonSkillSlot1, AbilityNumber::UnisonSkillSlot2, AbilityNumber::UnisonSkillSlot3};
};

}  // namespace vavuzav::common::data::ability
