#pragma once
// A party member handed to the battle: the squad member filled from its
// character instance (which carries its unison partner and equipment) and
// the abilities available to it, keeping the instance and what else the
// battle reads of it (name, level, voices, cut-in, member status and
// control board images, action skills). Scale 1, never invincible; the
// maximum of the skill points is the mean of the action skills' weights
// x 100, cut tolerantly (weights 30 and 45 give 3750).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/squadMember/SquadMemberSource.hpp"
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/character/skill/ActionSkillReference.hpp"
#include "vavuzav/common/data/skill/ActionSkillLogic.hpp"

namespace vavuzav::common::data::battle::squadMember {

class CalculatedBattleCharacterLogic final : public SquadMemberSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.squadMember.CalculatedBattleCharacterLogic";
  using ActionSkills = std::vector<std::shared_ptr<const data::skill::ActionSkillLogic>>;

  // The abilities as the instance's getAvailableAbilities gives them for
  // the party, slot and quest.
  CalculatedBattleCharacterLogic(std::shared_ptr<const character::BattleCharacterLogic> logic,
                                 ability::BattleAbilitySource abilities);

  std::shared_ptr<const character::BattleCharacterLogic> getUnisonCharacter() const {
    return logic->getUnisonCharacter();
  }
  // The action programs of the action skills, in their order.
  std::vector<std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl>> getUniqueCharacterAction() const;
  // Asked of the instance anew at each call.
  std::string getSkillCutinImagePath() const { return logic->getSkillCutinImagePath(); }
  std::string getSkillChainImagePath() const { return logic->getSkillChainImagePath(); }
  std::string getMemberStatusImagePath() const { return logic->getMemberStatusImagePath(); }
  std::string getSelfActionSkillName() const { return logic->getSelfActionSkillName(); }

  // The mean of the weights x 100 (summed wrapping), moved 1e-10 away from
  // zero and cut toward zero.
  static lang::Int maxSkillPointOf(const std::vector<lang::Int>& weights);

  const std::shared_ptr<const character::BattleCharacterLogic> logic;
  const std::string name;
  const lang::Int level;
  const std::vector<std::string> skillVoicePaths;
  const std::vector<std::string> winVoicePaths;
  const lang::Option<std::string> skillReadyVoicePath;
  const std::string skillCutinImagePath;
  const std::string memberStatusImagePath;
  const std::string controlBoardImagePath;
  const std::shared_ptr<const data::skill::ActionSkillLogic> selfActionSkill;
  const ActionSkills actionSkills;
  const std::vector<character::skill::ActionSkillReference> actionSkillReferences;
  const character::skill::ActionSkillReference mainActionSkillReference;

 private:
  struct Filled;
  CalculatedBattleCharacterLogic(Filled filled, std::shared_ptr<const character::BattleCharacterLogic> logic,
                                 ability::BattleAbilitySource abilities);
};

}  // namespace vavuzav::common::data::battle::squadMember
