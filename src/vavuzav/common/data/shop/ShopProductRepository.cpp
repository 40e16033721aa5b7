/*
 * Turns shop numbers, ids and shop kinds into product objects built over rows of the master
 * tables. Everything funnels into getProductLogic, which picks the table and the concrete class
 * from the kind of the id; the listing methods collect keys, wrap them in ids and go through it.
 * Products from the server's list take one step more, applyResponse, before they are handed out.
 * Each call builds new objects and the repository caches none, so server state applied to one
 * product does not show in another fetched later under the same id.
 */
#include "vavuzav/common/data/shop/ShopProductRepository.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/shop/BossCoinShopCategoryLogic.hpp"
#include "vavuzav/common/data/shop/ManaShopProductLogic.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/common/data/shop/ShopKind.hpp"
#include "vavuzav/common/data/shop/ShopProductLogic.hpp"
#include "vavuzav/common/data/shop/ShopProductSorter.hpp"
#include "vavuzav/common/data/shop/ShopTables.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListResponse.hpp"

namespace vavuzav::common::data::shop {

namespace {

using P = ProductIdKind;

// The product id of a shop number of the server's product lists.
lang::Option<ProductIdKind> productIdOf(lang::Int shopType, lang::Int itemId) {
  // The case numbers are the server's shop_type values and must stay in step with it. For example,
  // shop type 7 with item 12 becomes the BossCoin id 12. The item id alone would not do, as it is
  // looked up in a different table for each shop.
  switch (shopType) {
    case 2:
      return lang::Some(P{P::Treasure{{itemId}}});
    case 3:
      return lang::Some(P{P::SpecialPack{{itemId}}});
    case 4:
      return lang::Some(P{P::EventItem{{itemId}}});
    case 5:
      return lang::Some(P{P::ManaShopProduct{{itemId}}});
    case 6:
      return lang::Some(P{P::AwakingCrystalExchange{{itemId}}});
    case 7:
      return lang::Some(P{P::BossCoin{{itemId}}});
    case 8:
      return lang::Some(P{P::GeneralShopProduct{{itemId}}});
    default:
      // None lets getProductsByRemoteResponse skip an entry of an unlisted shop type and keep the
      // rest of the list.
      return lang::None;
  }
}

template <class Table>
std::vector<lang::Int> keysOf(const master::runtime::ILogicAssetContainer& assets) {
  return assets.getMasterTable<Table>()->get_data().keys();
}

}  // namespace

ShopProductRepository::ShopProductRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : logicAssets(std::move(assets)) {}

// The concrete class chosen here matters beyond this method: the sorter recognises special packs
// and boss-coin products by dynamic_cast, so building one of them as a plain ShopProductLogic
// would lose its place in the display order.
std::shared_ptr<ShopProductLogic> ShopProductRepository::getProductLogic(const ProductIdKind& id) const {
  const auto& a = *logicAssets;
  if (const auto* p = id.getIf<P::SpecialPack>()) {
    return std::make_shared<SpecialPackShopProductLogic>(
        id, *a.getMasterTable<SpecialPackShopTable>()->get_data().get(p->value.value));
  }
  if (const auto* p = id.getIf<P::Treasure>()) {
    // No subclass is needed: the rows of this table are ShopProductValues already and have no
    // fields of their own to carry. The awaking-crystal exchange below is built the same way.
    return std::make_shared<ShopProductLogic>(id, *a.getMasterTable<TreasureShopTable>()->get_data().get(p->value.value));
  }
  if (const auto* p = id.getIf<P::EventItem>()) {
    return std::make_shared<EventItemShopProductLogic>(
        id, *a.getMasterTable<EventItemShopTable>()->get_data().get(p->value.value));
  }
  if (const auto* p = id.getIf<P::ManaShopProduct>()) {
    // This product takes the asset container as well as its row, unlike the other kinds.
    return std::make_shared<ManaShopProductLogic>(id, *a.getMasterTable<ManaShopTable>()->get_data().get(p->value.value),
                                                  a);
  }
  if (const auto* p = id.getIf<P::AwakingCrystalExchange>()) {
    return std::make_shared<ShopProductLogic>(
        id, *a.getMasterTable<AwakingCrystalCrumbExchangeTable>()->get_data().get(p->value.value));
  }
  if (const auto* p = id.getIf<P::BossCoin>()) {
    return std::make_shared<BossCoinShopProductLogic>(
        id, *a.getMasterTable<BossCoinShopTable>()->get_data().get(p->value.value));
  }
  // The last kind is taken with as instead of being tested for, so a kind newly added to
  // ProductIdKind needs its own branch above this line.
  const auto& general = id.as<P::GeneralShopProduct>();
  return std::make_shared<GeneralShopProductLogic>(
      id, *a.getMasterTable<GeneralShopTable>()->get_data().get(general.value.value));
}

std::shared_ptr<ShopProductPeek> ShopProductRepository::getProduct(const ProductIdKind& id) const {
  return getProductLogic(id);
}

std::vector<std::shared_ptr<ShopProductPeek>> ShopProductRepository::getAllProducts(const ShopKind& shop) const {
  const auto& a = *logicAssets;
  std::vector<std::shared_ptr<ShopProductPeek>> out;
  // Wraps each key into an id with make and builds its product, keeping the order of the keys. It
  // serves the shops that show their whole table; the event and boss-coin shops filter rows in
  // loops of their own.
  auto all = [&](auto make, const std::vector<lang::Int>& ids) {
    for (const auto key : ids) out.push_back(getProduct(make(key)));
  };
  if (shop.getIf<ShopKind::SpecialPack>()) {
    all([](lang::Int k) { return P{P::SpecialPack{{k}}}; }, keysOf<SpecialPackShopTable>(a));
  } else if (shop.getIf<ShopKind::Treasure>()) {
    all([](lang::Int k) { return P{P::Treasure{{k}}}; }, keysOf<TreasureShopTable>(a));
  } else if (const auto* event = shop.getIf<ShopKind::EventItem>()) {
    const auto& rows = a.getMasterTable<EventItemShopTable>()->get_data();
    for (const auto key : rows.keys()) {
      // The row is tested before the product is built, so no objects are made for other events.
      if (rows.get(key)->event == event->value) out.push_back(getProduct(P{P::EventItem{{key}}}));
    }
  } else if (shop.getIf<ShopKind::ManaShop>()) {
    all([](lang::Int k) { return P{P::ManaShopProduct{{k}}}; }, keysOf<ManaShopTable>(a));
  } else if (shop.getIf<ShopKind::AwakingCrystalExchange>()) {
    all([](lang::Int k) { return P{P::AwakingCrystalExchange{{k}}}; }, keysOf<AwakingCrystalCrumbExchangeTable>(a));
  } else if (const auto* category = shop.getIf<ShopKind::BossCoin>()) {
    const auto& rows = a.getMasterTable<BossCoinShopTable>()->get_data();
    for (const auto key : rows.keys()) {
      if (rows.get(key)->boss_coin_shop_category_id == category->value) {
        out.push_back(getProduct(P{P::BossCoin{{key}}}));
      }
    }
  } else {
    // The final branch takes every shop kind not tested above, so a new kind would list the
    // general shop until it gets a branch.
    all([](lang::Int k) { return P{P::GeneralShopProduct{{k}}}; }, keysOf<GeneralShopTable>(a));
  }
  return out;
}

std::vector<std::shared_ptr<ShopProductPeek>> ShopProductRepository::getProductsWithinPeriod(const ShopKind& shop,
                                                                                             time::AppTime now) const {
  auto products = getAllProducts(shop);
  // erase_if keeps the remaining products in their order, so the result is still in table order.
  std::erase_if(products, [now](const auto& p) { return !p->isWithinPeriod(now); });
  return products;
}

// Entries are handled one by one: the shop type and item id give the product id, the id gives the
// product over its master row, and the entry's figures are then laid on top. Two entries for the
// same item give two separate products.
std::vector<std::shared_ptr<ShopProductLogic>> ShopProductRepository::getProductsByRemoteResponse(
    const remote::shop::getSalesList::ShopGetSalesListResponse& response) const {
  std::vector<std::shared_ptr<ShopProductLogic>> out;
  // A response without a sales list gives an empty result, the same as an empty list.
  if (!response.sales_list.isSome()) return out;
  for (const auto& entry : response.sales_list.get()) {
    const auto id = productIdOf(entry.shop_type.value, entry.shop_item_id);
    if (!id.isSome()) continue;
    auto product = getProductLogic(id.get());
    // Done before the product is handed out, since until then it knows its master row only and its
    // purchase counts stand at 0.
    product->applyResponse(entry);
    out.push_back(std::move(product));
  }
  return out;
}

bool ShopProductRepository::existsEventItem(const quest::event::EventIdKind& event) const {
  const auto& rows = logicAssets->getMasterTable<EventItemShopTable>()->get_data();
  // The order of the keys does not matter here, as the first match ends the search.
  for (const auto key : rows.rawKeys()) {
    if (rows.get(key)->event == event) return true;
  }
  return false;
}

bool ShopProductRepository::isSpecialPackRecommended(lang::Int specialPackId, time::AppTime now) const {
  // Recommendation rows name packs by string id, not by number, so the pack's own row is read
  // first to translate.
  const auto& stringId = logicAssets->getMasterTable<SpecialPackShopTable>()->get_data().get(specialPackId)->string_id;
  for (const auto& row : logicAssets->getMasterTable<SpecialPackShopRecommendTable>()->get_data().toArray()) {
    // Both ends of the period count: a pack is recommended at the very instant of recommend_start
    // and of recommend_end. One matching row is enough, so periods may overlap.
    if (row->recommend_start <= now && now <= row->recommend_end &&
        std::find(row->special_pack_ids.begin(), row->special_pack_ids.end(), stringId) != row->special_pack_ids.end()) {
      return true;
    }
  }
  return false;
}

std::vector<std::shared_ptr<ShopProductPeek>> ShopProductRepository::sortProducts(
    const std::vector<std::shared_ptr<ShopProductPeek>>& products, const player::PlayerLogic& player,
    time::AppTime now, const config::ConfigLogic& config) const {
  // The sorter holds references to the player, this repository and the config, so it is made for
  // this one call and not kept.
  return ShopProductSorter(player, *this, config).sort(products, now);
}

std::shared_ptr<BossCoinShopCategoryLogic> ShopProductRepository::getBossCoinShopCategory(lang::Int id) const {
  return std::make_shared<BossCoinShopCategoryLogic>(id, *logicAssets, *this);
}

// Whether a category has a pickup product is worked out once for each category before sorting, not
// in the comparisons, where it would be repeated many times.
std::vector<std::shared_ptr<BossCoinShopCategoryLogic>> ShopProductRepository::getBossCoinShopCategories(
    time::AppTime now) const {
  struct Entry {
    std::shared_ptr<BossCoinShopCategoryLogic> category;
    bool pickup;
  };
  std::vector<Entry> entries;
  for (const auto key : logicAssets->getMasterTable<BossCoinShopCategoryTable>()->get_data().keys()) {
    auto category = getBossCoinShopCategory(key);
    // Must be asked before the next line moves the category pointer away.
    const bool pickup = category->hasPickupEventProductWithinPeriod(now);
    entries.push_back({std::move(category), pickup});
  }
  // With a as pickup, order 9, and b as no pickup, order 1, a comes first, since the order is
  // compared only between categories of equal pickup state. Ids come from the table's keys and
  // settle equal display orders, so the result does not depend on the order of the keys.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.pickup != b.pickup) return a.pickup;
    if (a.category->get_displayOrder() != b.category->get_displayOrder()) {
      return a.category->get_displayOrder() < b.category->get_displayOrder();
    }
    return a.category->id < b.category->id;
  });
  std::vector<std::shared_ptr<BossCoinShopCategoryLogic>> out;
  for (auto& e : entries) out.push_back(std::move(e.category));
  return out;
}

}  // namespace vavuzav::common::data::shop
