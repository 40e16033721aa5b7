/*
 * Turns the effect of one mana node into UI text and tells whether that effect is lent in unison.
 * getName and getDescription each pick a template key from the effect kind and the mode, then fill
 * the template with the values getContext gathers. An ability effect needs an ability in its slot,
 * while an action-skill effect needs only the action skill's name. No text is kept between calls,
 * so each call reads the character again.
 */
#include "vavuzav/common/data/ability/mana/ManaNodeContentLogic.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/common/tools/StringExtended.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability::mana {
namespace {

using M = AbilityDescriptionMode;

}  // namespace

ManaNodeContentLogic::ManaNodeContentLogic(std::shared_ptr<const GeneralCharacterForManaNode> character,
                                           AbilityEffectKind effectKind,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : character_(std::move(character)), effectKind_(std::move(effectKind)), logicAssets_(std::move(logicAssets)) {}

bool ManaNodeContentLogic::get_unisonable() const {
  if (const auto* a = effectKind_.getIf<AbilityEffectKind::Ability>()) {
    // Power 0 yields null even for a slot that has an ability, so 1 is the lowest power that can
    // answer. A missing ability gives false here, where the texts raise 2326.
    const auto ability = character_->getAbilityWithPowerAt(a->value.skill_slot_index, 1);
    return ability != nullptr && ability->get_unisonable();
  }
  return true;
}

std::string ManaNodeContentLogic::getName(const AbilityDescriptionMode& mode) const {
  std::string key;
  if (effectKind_.is<AbilityEffectKind::Ability>()) {
    // FirstAquireNoHighlight shares its template with getDescription. Modes other than the two
    // tested, Current among them, take the plain acquire name.
    key = mode.is<M::FirstAquireNoHighlight>() ? "ability_description_ability_aquire_no_highlight"
          : mode.is<M::Add>()                  ? "ability_name_ability_power_up"
                                               : "ability_name_ability_aquire";
  } else if (effectKind_.is<AbilityEffectKind::ActionSkillLevel>()) {
    key = "ability_name_action_skill_level";
  } else {
    key = "ability_name_action_skill_evolution";
  }
  return logicAssets_->getUiStringWithContext(key, getContext(mode));
}

std::string ManaNodeContentLogic::getDescription(const AbilityDescriptionMode& mode) const {
  std::string key;
  if (effectKind_.is<AbilityEffectKind::Ability>()) {
    // Only ability effects refuse Add; an action-skill effect has one template for all modes.
    if (mode.is<M::Add>()) throw error::ClientError(2305, std::string("此格式不显示能力提升。"));
    key = mode.is<M::FirstAquire>()              ? "ability_description_ability_aquire"
          : mode.is<M::FirstAquireNoHighlight>() ? "ability_description_ability_aquire_no_highlight"
                                                 : "ability_description_ability_current";
  } else if (effectKind_.is<AbilityEffectKind::ActionSkillLevel>()) {
    key = "ability_description_action_skill_level";
  } else {
    key = "ability_description_action_skill_evolution";
  }
  return logicAssets_->getUiStringWithContext(key, getContext(mode));
}

common::tools::UiStringContext ManaNodeContentLogic::getContext(const AbilityDescriptionMode& mode) const {
  if (const auto* a = effectKind_.getIf<AbilityEffectKind::Ability>()) {
    const lang::Int slot = a->value.skill_slot_index;
    const auto* current = mode.getIf<M::Current>();
    // Current shows the power reached through learned nodes, read from the character inside the
    // mode and not from character_. Other modes show the ability at power 1.
    const auto ability =
        current != nullptr ? current->character->getSelfAbilityAt(slot) : character_->getAbilityWithPowerAt(slot, 1);
    if (ability == nullptr) {
      const std::string n = lang::intToText(slot);
      throw error::ClientError(2326, "{character.name}のマナノードから、サポートスキル" + n +
                                         "の情報を取得しようとしましたが、サポートスキル" + n + "はありません。");
    }
    return getAbilityContext(*ability, slot);
  }
  // The stored name may contain line breaks, which are stripped before it goes into the template.
  // The mode plays no part here.
  return common::tools::UiStringContext{
      {"action_skill_name", common::tools::StringExtended::stripNewLineCharacters(character_->getMaxActionSkillName())}};
}

common::tools::UiStringContext ManaNodeContentLogic::getAbilityContext(const AbilityLogic& ability, lang::Int slot) {
  return common::tools::UiStringContext{{"skill_name", ability.getDescription(false)},
                                        {"skill_slot_index", static_cast<double>(slot)},
                                        {"plus_value", 1.0}};
}

}  // namespace vavuzav::common::data::ability::mana
