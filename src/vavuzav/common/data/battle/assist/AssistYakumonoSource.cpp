/*
 * Builds an assist gimmick from its master rows and lists the assets it needs. The constructor
 * copies the rows found under the assist character id, works out the attack from the level row and
 * its curve, and hands that attack to the optional skill. The path listing later reads only what
 * the constructor stored, plus the asset container it kept.
 */
#include "vavuzav/common/data/battle/assist/AssistYakumonoSource.hpp"

#include <utility>

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/common/data/battle/assist/AssistTables.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyStrength.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace vavuzav::common::data::battle::assist {

// The container is moved into the member, so the body reads tables through logicAssets; the
// parameter assets is empty by then.
AssistYakumonoSource::AssistYakumonoSource(const lang::Option<lang::Int>& cutinId, const std::string& assistCharacterId,
                                           yakumono::YakumonoAvailableTime availableTime, lang::Int level,
                                           general::ElementKind element,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> assets,
                                           lang::Int textureId)
    : id(assistCharacterId),
      textureId(textureId),
      availableTime(std::move(availableTime)),
      element(element),
      logicAssets(std::move(assets)) {
  // Without a cut-in id the cut-in table isn't read at all, and the listing then leaves out the
  // joining voices and texts.
  if (cutinId.isSome()) {
    const auto cutins = logicAssets->getMasterTable<AssistCutinTable>();
    cutIn = lang::Some(*cutins->get_data().get(id)->get(cutinId.get()));
  }
  values = *logicAssets->getMasterTable<AssistYakumonoTable>()->get_data().get(id);
  levels = *logicAssets->getMasterTable<AssistYakumonoLevelTable>()->get_data().get(id);
  // Two levels are in use from here: the skill receives both the given level and this converted
  // one, while the attack curve is read at the given level.
  const lang::Int skillLevel = enemy::EnemyStrength::gimmickSkillLevel(level);
  const auto curves = logicAssets->getMasterTable<AssistAtkCurveTable>();
  // The level row must already be copied, since it names the curve.
  const double m = enemy::GeneralEnemySourceHelper::lerpCurve(
      *curves->get_data().get(levels.atk_basic_curve_id), level, [](const auto& row) { return row->atk_multiplier; },
      kCurveName);
  // The floor is applied once, after both factors: a basic value of 10 with m 1.25 and correction
  // 1.5 gives 18.75, so 18.
  const lang::Int attack = math::MathFixed::floor(levels.atk_basic_value * m * levels.atk_correction_value);
  if (values.invoke_skill.isSome()) {
    invokeSkill = lang::Some(std::make_shared<const InvokeSkillSource>(values.invoke_skill.get(), level, element,
                                                                         skillLevel, attack, logicAssets));
  }
}

void AssistYakumonoSource::resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  using ::vavuzav::asset::view::BattleDynamicTextureKind;
  builder.addAnimationLayout(values.animation_path_foreground);
  if (invokeSkill.isSome()) {
    const InvokeSkillSource& skill = *invokeSkill.get();
    if (skill.values.skill_cutin_image.isSome()) {
      builder.addCharacter(skill.values.skill_cutin_image.get(), "100", 1, "bilinear");
      builder.addAnimationLayout("battle/common/layer1/cutin_action_skill_assist_character_single");
    }
    if (skill.values.skill_voice_paths.isSome()) {
      for (const std::string& voice : skill.values.skill_voice_paths.get()) builder.addSoundEffect(voice);
    }
    // The skill:: qualifier still finds the namespace although a local variable is called skill,
    // because a name before :: is looked up only among namespaces and types.
    skill::ActionSkillLogic(skill.actionSkill, element, logicAssets)
        .resolvePathCollection(builder, character::BattleCharacterOwner::Me, skill::ActionSkillOwner::MainCharacter,
                               lang::None);
  }
  // Independent of the skill: a gimmick that invokes none still lists its cut-in assets.
  if (cutIn.isSome()) {
    for (const std::string& voice : cutIn.get().joining_voice_paths) builder.addSoundEffect(voice);
    builder.addDynamicTexture(BattleDynamicTextureKind::AssistCharacterName{textureId, cutIn.get().joining_name},
                              *logicAssets);
    builder.addDynamicTexture(BattleDynamicTextureKind::AssistCharacterWord{textureId, cutIn.get().joining_text},
                              *logicAssets);
  }
}

}  // namespace vavuzav::common::data::battle::assist
