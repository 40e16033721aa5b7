/*
 * Gives one login bonus day its read interface: the constructor fetches the row once and later
 * calls answer from that held row. The three reward slots are gathered in slot order, and the
 * character ids are filtered from that same list. A stored rarity is checked on each read, not
 * when the object is made.
 */
#include "vavuzav/common/data/bonus/LoginBonusLogic.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/bonus/LoginBonusRarity.hpp"
#include "vavuzav/common/data/bonus/LoginBonusTables.hpp"

namespace vavuzav::common::data::bonus {

// Members are initialised in declaration order, and values relies on it: it reads the members id
// and assets, as groupId and logicAssets are already moved from.
LoginBonusLogic::LoginBonusLogic(std::string groupId, lang::Int index,
                                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : id(std::move(groupId)),
      index(index),
      assets(std::move(logicAssets)),
      values(assets->getMasterTable<LoginBonusTable>()->get_data().get(id)->get(index)) {}

LoginBonusKey LoginBonusLogic::get_key() const { return LoginBonusKey{{id}, {index}}; }

lang::Option<LoginBonusGroupType> LoginBonusLogic::get_groupType() const {
  if (values->bonus_group_type == 0) return lang::Some(LoginBonusGroupType{std::string(NORMAL)});
  if (values->bonus_group_type == 1) return lang::Some(LoginBonusGroupType{std::string(LIMITED)});
  return lang::None;
}

lang::Option<lang::Int> LoginBonusLogic::get_rarity() const { return LoginBonusRarity::validate(values->rarity); }

std::vector<LoginBonusKind> LoginBonusLogic::get_bonusRewards() const {
  return {values->bonus1_kind, values->bonus2_kind, values->bonus3_kind};
}

std::vector<lang::Int> LoginBonusLogic::get_rewardsCharacterIds() const {
  std::vector<lang::Int> ids;
  for (const auto& kind : get_bonusRewards()) {
    // Slots holding anything but a character are skipped; a character in two slots is listed
    // twice.
    if (const auto* c = kind.getIf<LoginBonusKind::Character>()) ids.push_back(c->value.character_id.value);
  }
  return ids;
}

std::string LoginBonusLogic::toString() const {
  const std::string name = values->name.isSome() ? "Some(" + values->name.get() + ")" : std::string("None");
  return "[LoginBonus id: " + id + ", index: " + lang::intToText(index) + ", name: " + name + "]";
}

}  // namespace vavuzav::common::data::bonus
