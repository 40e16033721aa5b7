/*
 * Builds a premium login bonus day by fetching its row from the premium table once and answering
 * from it afterwards. It shares the rarity check with the other login bonus days, and that check
 * runs on each read.
 */
#include "vavuzav/common/data/bonus/PremiumLoginBonusLogic.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/bonus/LoginBonusRarity.hpp"
#include "vavuzav/common/data/bonus/LoginBonusTables.hpp"

namespace vavuzav::common::data::bonus {

// values is initialised last because it needs the members id and assets; the parameters they came
// from are moved from by then.
PremiumLoginBonusLogic::PremiumLoginBonusLogic(std::string groupId, lang::Int index,
                                               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : id(std::move(groupId)),
      index(index),
      assets(std::move(logicAssets)),
      values(assets->getMasterTable<PremiumLoginBonusTable>()->get_data().get(id)->get(index)) {}

PremiumLoginBonusKey PremiumLoginBonusLogic::get_key() const { return PremiumLoginBonusKey{{id}, {index}}; }

lang::Option<lang::Int> PremiumLoginBonusLogic::get_rarity() const { return LoginBonusRarity::validate(values->rarity); }

std::vector<LoginBonusKind> PremiumLoginBonusLogic::get_bonusRewards() const {
  // Keeps slot order, empty slots included, so a position in the list is the slot number less one.
  return {values->bonus1_kind, values->bonus2_kind, values->bonus3_kind};
}

std::string PremiumLoginBonusLogic::toString() const {
  return "[PremiumLoginBonus id: " + id + ", index: " + lang::intToText(index) + ", name: " + values->name + "]";
}

}  // namespace vavuzav::common::data::bonus
