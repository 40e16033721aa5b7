/*
 * Reads the elements a soul fits from its item effect, and its description from the ability built
 * for its id.
 */
#include "vavuzav/common/data/item/GeneralAbilitySoulLogic.hpp"

#include <algorithm>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::item {

std::vector<general::ElementKind> GeneralAbilitySoulLogic::elements() const {
  const auto effect = get_effect();
  // The pointer looks into the local effect, so the effect must stay a named variable until the
  // list has been copied out.
  const auto* soul = effect.getIf<ItemEffectKind::AbilitySoul>();
  if (!soul) throw error::ClientError(3064, "道具不是能力魂珠");
  return soul->value.element;
}

std::shared_ptr<ability::AbilitySoulAbilityLogic> GeneralAbilitySoulLogic::getAbility() const {
  return ability::AbilitySoulAbilityLogic::createForAbilitySoul(abilitySoulId(), logicAssets);
}

std::string GeneralAbilitySoulLogic::get_description() const { return getAbility()->getDescription(false); }

// An empty list fits no character, while an item that is no soul throws instead of answering
// false.
bool GeneralAbilitySoulLogic::isAvailableForCharacterElement(general::ElementKind element) const {
  const auto fits = elements();
  return std::find(fits.begin(), fits.end(), element) != fits.end();
}

}  // namespace vavuzav::common::data::item
