/*
 * Gathers the reasons against setting the soul and answers Possible only when none was found.
 */
#include "vavuzav/common/data/item/OwnedCharacterAbilitySoulLogic.hpp"

#include <vector>

namespace vavuzav::common::data::item {

UseAbilitySoulState OwnedCharacterAbilitySoulLogic::getUseAbilitySoulState() const {
  std::vector<UnusableAbilitySoulReason> reasons;
  if (!isAvailableForCharacterElement(character->get_element())) reasons.push_back(UnusableAbilitySoulReason::UnmatchedElement);
  const auto& slot = character->abilitySoulSlot;
  // isSome comes first because an empty slot has no soul id to compare; an empty slot thus adds no
  // reason.
  if (slot.isSome() && slot.get() == abilitySoulId()) reasons.push_back(UnusableAbilitySoulReason::UsedSameAbilitySoul);
  if (reasons.empty()) return UseAbilitySoulState::Possible{};
  return UseAbilitySoulState::Impossible{std::move(reasons)};
}

}  // namespace vavuzav::common::data::item
