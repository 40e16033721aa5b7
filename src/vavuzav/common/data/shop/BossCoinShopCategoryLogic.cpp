/*
 * Answers for one boss-coin shop category from its master row, fetched once at construction.
 * Visibility is handed on to the quest the row may name, while the pickup check scans the
 * category's products that the shop repository returns for the given time.
 */
#include "vavuzav/common/data/shop/BossCoinShopCategoryLogic.hpp"

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/shop/BossCoinShopCategoryValues.hpp"
#include "vavuzav/common/data/shop/ShopKind.hpp"
#include "vavuzav/common/data/shop/ShopProductLogic.hpp"
#include "vavuzav/common/data/shop/ShopProductRepository.hpp"
#include "vavuzav/common/data/shop/ShopTables.hpp"

namespace vavuzav::common::data::shop {

BossCoinShopCategoryLogic::BossCoinShopCategoryLogic(lang::Int categoryId,
                                                     const master::runtime::ILogicAssetContainer& logicAssets,
                                                     const ShopProductRepository& repository)
    : id(categoryId),
      values(logicAssets.getMasterTable<BossCoinShopCategoryTable>()->get_data().get(categoryId)),
      shopProductRepository(repository) {}

bool BossCoinShopCategoryLogic::isViewable(const player::PlayerPeek& player,
                                           quest::repository::QuestRepository& quests, time::AppTime now) const {
  // A category that names no quest is open to every player, and the quest repository is not
  // consulted.
  if (!values->need_viewable_quest.isSome()) return true;
  // The row stores a reference to the quest, which has to be resolved to an id before getQuest can
  // take it.
  const auto questId = quest::id::QuestReferenceIdKindTools::resolve(values->need_viewable_quest.get());
  return quests.getQuest(questId)->isViewable(player, now);
}

// Stops at the first product tied to a pickup event; an empty product list gives false.
bool BossCoinShopCategoryLogic::hasPickupEventProductWithinPeriod(time::AppTime now) const {
  for (const auto& p : shopProductRepository.getProductsWithinPeriod(ShopKind{ShopKind::BossCoin{id}}, now)) {
    // The pointer form of the cast gives null for another kind of product, which the test below
    // then skips.
    const auto* boss = dynamic_cast<const BossCoinShopProductLogic*>(p.get());
    if (boss && boss->bossBattleMultiPickupEventId.isSome()) return true;
  }
  return false;
}

// The string belongs to the master row, so the reference must not outlive that row.
const std::string& BossCoinShopCategoryLogic::get_headerBackgroundImage() const {
  return values->header_background_image;
}
lang::Int BossCoinShopCategoryLogic::get_displayOrder() const { return values->display_order; }
const std::string& BossCoinShopCategoryLogic::get_bannerImage() const { return values->banner_image; }

}  // namespace vavuzav::common::data::shop
