#pragma once
// A mana-shop product: its row gives the mana sold and added on top; the
// product's name and description are UI strings over them.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/shop/ManaShopProductPeek.hpp"
#include "vavuzav/common/data/shop/ManaShopValues.hpp"
#include "vavuzav/common/data/shop/ShopProductLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::shop {

class ManaShopProductLogic final : public ShopProductLogic, public ManaShopProductPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.ManaShopProductLogic";

  // A missing UI string fails as the container does.
  ManaShopProductLogic(ProductIdKind id, ManaShopValues row, const master::runtime::ILogicAssetContainer& logicAssets);

  // Both bounds included.
  bool isWithinRecommendPeriod(time::AppTime now) const override;
  time::AppTime get_recommendStartTime() const override { return row_.recommend_start_time; }
  time::AppTime get_recommendEndTime() const override { return row_.recommend_end_time; }
  lang::Int get_purchaseCount() const override { return row_.purchase_count; }
  lang::Int get_additionalCount() const override { return row_.additional_count; }

  // The shared shape of a mana row: one kind, Mana of the whole amount.
  static ShopProductValues toProductValues(const ManaShopValues& row,
                                           const master::runtime::ILogicAssetContainer& logicAssets);

 private:
  ManaShopValues row_;
};

}  // namespace vavuzav::common::data::shop
