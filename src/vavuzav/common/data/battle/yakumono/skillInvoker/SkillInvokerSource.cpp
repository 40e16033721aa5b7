/*
 * Builds an invoker from its two master rows and, when the row names a skill, works out that
 * skill's level and attack and wraps them in a shared InvokeSkillSource. The constructor does all
 * table reading; resolvePathCollection then only walks the stored values and the optional skill to
 * book assets.
 */
#include "vavuzav/common/data/battle/yakumono/skillInvoker/SkillInvokerSource.hpp"

#include <utility>

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyStrength.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace vavuzav::common::data::battle::yakumono::skillInvoker {

SkillInvokerSource::SkillInvokerSource(const std::string& id, YakumonoAvailableTime availableTime, lang::Int level,
                                       general::ElementKind element,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : id(id), availableTime(std::move(availableTime)), element(element), logicAssets(std::move(assets)) {
  // Reads go through the member logicAssets, since the parameter was moved into it and is now
  // null. Both rows are copied into the object.
  values = *logicAssets->getMasterTable<SkillInvokerTable>()->get_data().get(id);
  levels = *logicAssets->getMasterTable<SkillInvokerLevelTable>()->get_data().get(id);
  const lang::Int skillLevel = enemy::EnemyStrength::gimmickSkillLevel(level);
  const auto curves = logicAssets->getMasterTable<SkillInvokerAtkCurveTable>();
  // The curve id comes from the levels row, so that row has to be loaded first.
  const double m = enemy::GeneralEnemySourceHelper::lerpCurve(
      *curves->get_data().get(levels.atk_basic_curve_id), level, [](const auto& row) { return row->atk_multiplier; },
      kCurveName);
  // The floor is taken once, on the whole product. A basic value of 5, m of 1.5 and a correction
  // of 2 give 15, while rounding 7.5 down first would give 14.
  const lang::Int attack = math::MathFixed::floor(levels.atk_basic_value * m * levels.atk_correction_value);
  if (values.invoke_skill.isSome()) {
    invokeSkill = lang::Some(std::make_shared<const InvokeSkillSource>(values.invoke_skill.get(), level, element,
                                                                         skillLevel, attack, logicAssets));
  }
}

void SkillInvokerSource::resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  builder.addAnimationLayout(values.animation_path_foreground);
  if (invokeSkill.isSome()) {
    const InvokeSkillSource& skill = *invokeSkill.get();
    if (skill.values.skill_cutin_image.isSome()) {
      builder.addCharacter(skill.values.skill_cutin_image.get(), "100", 1, "bilinear");
      builder.addAnimationLayout("battle/common/layer1/cutin_action_skill_me_single");
    }
    // A temporary logic over the stored actionSkill books the skill's assets as if the player's
    // own main character used it.
    skill::ActionSkillLogic(skill.actionSkill, element, logicAssets)
        .resolvePathCollection(builder, character::BattleCharacterOwner::Me, skill::ActionSkillOwner::MainCharacter,
                               lang::None);
  }
  builder.addAnimationLayout("battle/common/layer1/cutin_action_skill_other_single");
}

}  // namespace vavuzav::common::data::battle::yakumono::skillInvoker
