#pragma once
// The effect of an Ability mana node phrased for the board: its name and
// description from UI string templates, filled with the ability's own text
// or the action skill's name, and whether the effect is lent to a unison
// partner.
#include <memory>
#include <string>

#include "vavuzav/common/data/ability/mana/AbilityDescriptionMode.hpp"
#include "vavuzav/common/data/ability/mana/AbilityEffectKind.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCharacter.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeContentPeek.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::mana {

class ManaNodeContentLogic final : public ManaNodeContentPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.mana.ManaNodeContentLogic";

  ManaNodeContentLogic(std::shared_ptr<const GeneralCharacterForManaNode> character, AbilityEffectKind effectKind,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // An ability slot's effect: the slot's ability at power 1 is lent (false
  // when the character lacks it); action-skill effects always are.
  bool get_unisonable() const override;
  // ClientError 2326 when the effect's slot has no ability; the description
  // of a slot's effect in mode Add is 2305 (before anything else is read).
  std::string getName(const AbilityDescriptionMode& mode) const override;
  std::string getDescription(const AbilityDescriptionMode& mode) const;
  common::tools::UiStringContext getContext(const AbilityDescriptionMode& mode) const;
  static common::tools::UiStringContext getAbilityContext(const AbilityLogic& ability, lang::Int slot);

  const AbilityEffectKind& get_effectKind() const { return effectKind_; }

 private:
  std::shared_ptr<const GeneralCharacterForManaNode> character_;
  AbilityEffectKind effectKind_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
};

}  // namespace vavuzav::common::data::ability::mana
