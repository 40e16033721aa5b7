/*
 * Assembles a summoned multiball from master data in one pass. The assist row is looked up first
 * and must exist, then paths derived from the character id and the given effects are filled in,
 * then the optional skill of the row overrides or adds to them, and last the optional cut-in row
 * is attached. The spawner kind and the extra value are accepted for the interface but ignored.
 */
#include "vavuzav/common/data/quest/battle/assist/AssistCharacterFactoryStandIn.hpp"

#include "vavuzav/common/data/battle/assist/AssistTables.hpp"
#include "vavuzav/common/data/character/skill/ActionSkillReference.hpp"
#include "vavuzav/common/data/quest/battle/assist/SummonsMultiball.hpp"
#include "vavuzav/common/data/skill/ActionSkillLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::battle::assist {

std::shared_ptr<const SummonsMultiball> AssistCharacterFactoryStandIn::createSummonsMultiball(
    SquadSpawnerKind, lang::Int cutinId, const std::string& characterId, lang::Int level, lang::Int skillLevel,
    const lang::Option<lang::Int>&, const MultiballReadyEffectKind& readyEffect, const std::string& appearAnimation,
    const std::string& disappearAnimation,
    const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets) const {
  namespace rows = data::battle::assist;
  const auto& values = *logicAssets->getMasterTable<rows::AssistYakumonoTable>()->get_data().get(characterId);
  const std::string prefix = "character/" + characterId;
  auto out = std::make_shared<SummonsMultiball>();
  out->m.pixelArtAnimationPath = prefix + "/pixelart/pixelart";
  // Has to be set before the skill block, which passes this element to the skill logic.
  out->m.element = general::ElementKind::Red;
  out->b.effect1 = readyEffect;
  out->b.effect2 = appearAnimation;
  out->b.effect3 = disappearAnimation;
  // A default that the skill's own image may replace below; for the id "abc" it is
  // "character/abc/ui/skill_cutin_0".
  out->b.skillCutinImagePath = prefix + "/ui/skill_cutin_0";
  if (values.invoke_skill.isSome()) {
    const auto& skill = values.invoke_skill.get();
    if (skill.skill_cutin_image.isSome()) out->b.skillCutinImagePath = skill.skill_cutin_image.get();
    if (skill.skill_voice_paths.isSome()) out->b.skillCutinVoicePaths = skill.skill_voice_paths.get();
    // The reference takes the skill level before the character level, the reverse of this method's
    // parameters. Both are the same integer type, so swapping them would still compile.
    const skill::ActionSkillLogic logic(
        character::skill::ActionSkillReference(skill.id, skill.skill_evolution, skillLevel, level), out->m.element,
        logicAssets);
    out->b.action = lang::Some(SummonsMultiball::Action{logic.get_programPath(), logic.get_name()});
  }
  const auto cutins = logicAssets->getMasterTable<rows::AssistCutinTable>();
  // Two lookups, by character and then by cut-in id. A miss in either one is no error and leaves
  // the joining cut-in unset.
  if (const auto byCharacter = cutins->get_data().getOption(characterId); byCharacter.isSome()) {
    if (const auto row = byCharacter.get()->getOption(cutinId); row.isSome()) {
      const rows::AssistCutinValues& cutin = *row.get();
      out->b.joiningCutinInfo = lang::Some(JoiningCutinInfo(cutin.joining_name, cutin.joining_text,
                                                            cutin.joining_voice_paths));
    }
  }
  return out;
}

}  // namespace vavuzav::common::data::quest::battle::assist
