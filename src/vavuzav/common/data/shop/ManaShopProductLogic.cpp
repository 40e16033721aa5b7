/*
 * Turns a mana-shop row into the shared product shape, so that the base class can apply its
 * period, limit and price rules unchanged. The conversion runs while the base is being
 * constructed, and the row itself is then kept for the recommendation period and the two separate
 * mana counts.
 */
#include "vavuzav/common/data/shop/ManaShopProductLogic.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/shop/ShopProductKind.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"

namespace vavuzav::common::data::shop {

namespace {

// The row's own fields, for the description's placeholders.
tools::UiStringContext rowContext(const ManaShopValues& row) {
  // The keys are the placeholder names a description can use; price, end time, daily stock and
  // maximum frequency are not among them.
  tools::UiStringContext c;
  c.set("purchase_count", static_cast<double>(row.purchase_count));
  c.set("additional_count", static_cast<double>(row.additional_count));
  c.set("recommend_start_time", row.recommend_start_time.ms());
  c.set("recommend_end_time", row.recommend_end_time.ms());
  c.set("list_order", static_cast<double>(row.list_order));
  c.set("thumbnail_id", row.thumbnail_id);
  c.set("rarity", static_cast<double>(row.rarity));
  c.set("start_time", row.start_time.ms());
  c.set("release_rank", static_cast<double>(row.release_rank));
  c.set("buy_max_count", static_cast<double>(row.buy_max_count));
  return c;
}

}  // namespace

ShopProductValues ManaShopProductLogic::toProductValues(const ManaShopValues& row,
                                                        const master::runtime::ILogicAssetContainer& logicAssets) {
  // A row selling 1000 with 200 on top gives 1200, the figure used both in the name and as the
  // mana granted.
  const lang::Int total = lang::wrapAdd(row.purchase_count, row.additional_count);
  ShopProductValues v{};
  v.name = logicAssets.getUiStringWithContext("mana_shop_product_name",
                                              tools::UiStringContext{{"total_count", static_cast<double>(total)}});
  v.description = logicAssets.getUiStringWithContext(
      row.additional_count == 0 ? "mana_shop_product_description" : "mana_shop_product_description_additional",
      rowContext(row));
  v.short_description = lang::Some(std::string());
  v.list_order = row.list_order;
  v.thumbnail_id = row.thumbnail_id;
  v.rarity = row.rarity;
  v.price = row.price;
  v.start_time = row.start_time;
  v.end_time = row.end_time;
  v.release_rank = row.release_rank;
  v.buy_max_count = row.buy_max_count;
  v.max_frequency = row.max_frequency;
  v.daily_stock = row.daily_stock;
  // The bonus is folded into this single entry, so the base's overflow check tests the whole
  // amount at once.
  v.kind1 = lang::Some(ShopProductKind{ShopProductKind::Mana{total}});
  return v;
}

// The base is initialised before row_, so the conversion reads the row before it is moved from.
ManaShopProductLogic::ManaShopProductLogic(ProductIdKind productId, ManaShopValues row,
                                           const master::runtime::ILogicAssetContainer& logicAssets)
    : ShopProductLogic(std::move(productId), toProductValues(row, logicAssets)), row_(std::move(row)) {}

bool ManaShopProductLogic::isWithinRecommendPeriod(time::AppTime now) const {
  return row_.recommend_start_time <= now && now <= row_.recommend_end_time;
}

}  // namespace vavuzav::common::data::shop
