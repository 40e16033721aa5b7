/*
 * Reads a display name and an amount out of a login bonus, whichever kind of reward it holds,
 * without changing the bonus or keeping any state.
 */
#include "vavuzav/common/data/bonus/LoginBonusKindTools.hpp"

#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::bonus {

// Stone and Mana take their names from fixed UI string keys, while Item and Character look theirs
// up by the id they carry. Any other kind gives None, so callers have to handle a missing name.
lang::Option<std::string> LoginBonusKindTools::getName(const LoginBonusKind& kind,
                                                       context::global::GlobalLogicForSection& globalLogic) {
  if (kind.is<LoginBonusKind::Stone>()) return lang::Some(globalLogic.getLogicAssets()->getUiString("common_stone"));
  if (const auto* item = kind.getIf<LoginBonusKind::Item>()) {
    return lang::Some(globalLogic.getItem(item->value.item_id.value).get_name());
  }
  if (const auto* character = kind.getIf<LoginBonusKind::Character>()) {
    return lang::Some(globalLogic.getGeneralCharacter(character->value.character_id.value)->get_name());
  }
  if (kind.is<LoginBonusKind::Mana>()) return lang::Some(globalLogic.getLogicAssets()->getUiString("common_mana"));
  return lang::None;
}

// Needs no game data, as the amount is stored in the bonus itself. A result of 0 can mean a kind
// not tested here or a stored amount of 0.
lang::Int LoginBonusKindTools::getAmount(const LoginBonusKind& kind) {
  if (const auto* stone = kind.getIf<LoginBonusKind::Stone>()) return stone->value.amount;
  if (const auto* item = kind.getIf<LoginBonusKind::Item>()) return item->value.amount;
  if (const auto* character = kind.getIf<LoginBonusKind::Character>()) return character->value.amount;
  if (const auto* mana = kind.getIf<LoginBonusKind::Mana>()) return mana->value.amount;
  return 0;
}

}  // namespace vavuzav::common::data::bonus
