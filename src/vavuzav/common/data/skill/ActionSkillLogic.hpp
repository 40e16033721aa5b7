#pragma once
// One action skill at one evolution step: its row of the action-skill
// table, read once when built (a missing id or step fails there, 8601), the
// reference it was built from and the element whose variant of the action
// program it runs. Everything else is computed on each call.
//
// The weight runs linearly from min_skill_weight at level 1 to
// max_skill_weight at SLv::MAX_SLV, levels outside that range continuing
// the line, cut by the tolerant floor: 1000/850 gives 1000, 962, 925, 887,
// 850 for levels 1 to 5 and 812 at level 6.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/character/BattleCharacterOwner.hpp"
#include "vavuzav/common/data/character/skill/ActionSkillReference.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/skill/ActionSkillOwner.hpp"
#include "vavuzav/common/data/skill/AutoplayAutoInvocationConditionKind.hpp"
#include "vavuzav/common/data/skill/SkillPeek.hpp"
#include "vavuzav/master/generated/ActionSkillValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/scene/battle/battle/BattleFeaturePermitData.hpp"

namespace vavuzav::battle::action::dsl {
struct ActionDsl;
}

namespace vavuzav::common::data::skill {

class ActionSkillLogic final : public ActionSkillPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.skill.ActionSkillLogic";

  ActionSkillLogic(character::skill::ActionSkillReference reference, general::ElementKind element,
                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::string get_name() const override;
  // With `replaced` set, every row of the replacement table in its order
  // replaces each occurrence of its substr in the text the rows before it
  // left (8013 when that table is not loaded).
  std::string getDescription(bool replaced) const override;
  lang::Int get_skillWeight() const override;
  lang::Int get_maxLevelSkillWeightShorten() const override;
  // The same placeholder text for every skill; the id is reference.id.
  std::string get_id() const override { return "xxxxx"; }
  std::string get_iconId() const override { return values->icon_id; }

  // Lists the name texture of the skill's cut-in (unless the permit hides
  // cut-ins; none shows them), drawn at the size of the owner and skill
  // owner, then always the program key "<program_path>:<element>".
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                             character::BattleCharacterOwner owner, ActionSkillOwner skillOwner,
                             const lang::Option<::vavuzav::scene::battle::battle::BattleFeaturePermitData>& permit) const;

  bool get_unisonable() const { return values->unisonable; }
  lang::Int get_skillChainStrength() const { return values->skill_chain_strength; }
  const std::string& get_programPath() const { return values->program_path; }
  // The program loaded for program_path (8037 when it is not loaded: list
  // it with resolvePathCollection first).
  std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl> get_program() const;
  const std::string& get_multiLineName() const { return values->name; }
  const AutoplayAutoInvocationConditionKind& get_autoplayAutoInvocationCondition() const {
    return values->autoplay_auto_invocation_condition;
  }

  const std::shared_ptr<const master::generated::ActionSkillValues> values;
  const character::skill::ActionSkillReference reference;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const general::ElementKind element;
};

}  // namespace vavuzav::common::data::skill
