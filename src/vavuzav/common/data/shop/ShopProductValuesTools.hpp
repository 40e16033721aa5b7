#pragma once
// The shop tables' rows share one shape and add fields of their own; a
// product is built over the shared shape, copied out of the row.
#include <string_view>

#include "vavuzav/common/data/shop/ShopProductValues.hpp"

namespace vavuzav::common::data::shop {

struct ShopProductValuesTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.ShopProductValuesTools";

  // The shared fields of one row shape into another (the other fields of
  // `To` as default-made).
  template <class To, class From>
  static To copySharedFields(const From& row) {
    To v{};
    v.name = row.name;
    v.description = row.description;
    v.short_description = row.short_description;
    v.thumbnail_id = row.thumbnail_id;
    v.rarity = row.rarity;
    v.price = row.price;
    v.start_time = row.start_time;
    v.end_time = row.end_time;
    v.release_rank = row.release_rank;
    v.list_order = row.list_order;
    v.buy_max_count = row.buy_max_count;
    v.max_frequency = row.max_frequency;
    v.daily_stock = row.daily_stock;
    v.cost_item1 = row.cost_item1;
    v.cost_item2 = row.cost_item2;
    v.cost_item3 = row.cost_item3;
    v.cost_item4 = row.cost_item4;
    v.kind1 = row.kind1;
    v.kind2 = row.kind2;
    v.kind3 = row.kind3;
    v.kind4 = row.kind4;
    v.kind5 = row.kind5;
    v.kind6 = row.kind6;
    return v;
  }
  template <class From>
  static ShopProductValues toProductValues(const From& row) {
    return copySharedFields<ShopProductValues>(row);
  }
};

}  // namespace vavuzav::common::data::shop
