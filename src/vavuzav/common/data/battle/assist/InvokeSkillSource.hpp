#pragma once
// The action skill an assist gimmick runs: the skill at the level the
// gimmick gives it (from the converted zone level) with the gimmick's
// attack value, in the gimmick's element, with its cut-in image and
// voices. `slv` is the skill level of the unconverted level, for the
// battle; the skill's weight and name follow `skillLevel`.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/character/skill/ActionSkillReference.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/skill/ActionSkillLogic.hpp"
#include "vavuzav/master/generated/AssistInvokeSkillValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::battle::assist {

class InvokeSkillSource final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.assist.InvokeSkillSource";

  // ClientError 8601 when the skill's row is missing.
  InvokeSkillSource(const master::generated::AssistInvokeSkillValues& values, lang::Int level,
                    general::ElementKind element, lang::Int skillLevel, lang::Int attackPoint,
                    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  const lang::Option<::vavuzav::scene::battle::battle::squad::SquadQueueKind>& get_squad_queue_kind() const noexcept {
    return values.squad_queue_kind;
  }
  const lang::Option<std::string>& get_skill_cutin_image() const noexcept { return values.skill_cutin_image; }
  const lang::Option<std::vector<std::string>>& get_skillVoicePaths() const noexcept { return values.skill_voice_paths; }
  lang::Int get_attack_point() const noexcept { return attackPoint; }
  bool get_ability_invoke() const noexcept { return values.ability_invoke; }
  // The skill's program (ClientError 8037 when it was not loaded).
  std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl> getAction() const { return logic.get_program(); }

  master::generated::AssistInvokeSkillValues values;
  lang::Int clv;
  lang::Int slv;
  lang::Int skillLevel;
  lang::Int attackPoint;
  character::skill::ActionSkillReference actionSkill;
  skill::ActionSkillLogic logic;
  std::string name;
};

}  // namespace vavuzav::common::data::battle::assist
