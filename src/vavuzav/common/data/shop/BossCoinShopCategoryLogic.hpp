#pragma once
// One category of the boss-coin exchange over its row.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/shop/BossCoinShopCategoryValuesFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::shop {

class ShopProductRepository;

class BossCoinShopCategoryLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.BossCoinShopCategoryLogic";

  // 8601 for an id without a row. The catalogue outlives the category.
  BossCoinShopCategoryLogic(lang::Int id, const master::runtime::ILogicAssetContainer& logicAssets,
                            const ShopProductRepository& shopProductRepository);

  // Viewable without a quest to wait for, else as that quest is.
  bool isViewable(const player::PlayerPeek& player, quest::repository::QuestRepository& quests,
                  time::AppTime now) const;
  // A product of the category on sale now with a multi-play pickup event.
  bool hasPickupEventProductWithinPeriod(time::AppTime now) const;
  const std::string& get_headerBackgroundImage() const;
  lang::Int get_displayOrder() const;
  const std::string& get_bannerImage() const;

  const lang::Int id;
  const std::shared_ptr<const BossCoinShopCategoryValues> values;
  const ShopProductRepository& shopProductRepository;
};

}  // namespace vavuzav::common::data::shop
