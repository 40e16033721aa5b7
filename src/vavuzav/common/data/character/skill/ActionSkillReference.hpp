#pragma once
// Names an action skill at one state: the skill id and evolution step
// select its master row, the skill level gives its weight; the owner's
// character level is carried for the battle and not read by the skill.
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "lang/Int.hpp"

namespace vavuzav::common::data::character::skill {

class ActionSkillReference {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.skill.ActionSkillReference";

  ActionSkillReference(std::string id, lang::Int actionSkillEvolution, lang::Int actionSkillLevel, lang::Int ownerLevel)
      : id(std::move(id)),
        actionSkillEvolution(actionSkillEvolution),
        actionSkillLevel(actionSkillLevel),
        ownerLevel(ownerLevel) {}

  auto tie() const { return std::tie(id, actionSkillEvolution, actionSkillLevel, ownerLevel); }
  bool operator==(const ActionSkillReference&) const = default;

  std::string id;
  lang::Int actionSkillEvolution;
  lang::Int actionSkillLevel;
  lang::Int ownerLevel;
};

}  // namespace vavuzav::common::data::character::skill
