/*
 * Orders products by reducing each to a small record of integer keys and comparing the records
 * field by field. keysOf gathers the keys from the product, the player, the repository and the
 * config; compareKeys ranks two records; sort applies that to a whole list and compareAll to a
 * single pair. In the flag keys 0 comes before 1, so having a favoured property means a lower
 * number.
 */
#include "vavuzav/common/data/shop/ShopProductSorter.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/player/ShopProductBuyableState.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/common/data/shop/ShopProductLogic.hpp"
#include "vavuzav/common/data/shop/ShopProductRepository.hpp"
#include "vavuzav/common/data/shop/ShopVocabularyTools.hpp"

namespace vavuzav::common::data::shop {

namespace {

// Compares instead of subtracting, so values far apart cannot overflow. The flag keys are only 0
// or 1 and can be subtracted directly.
lang::Int sign(lang::Int a, lang::Int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

lang::Int ShopProductSorter::evaluateProductPickuppedOrNot(const ShopProductPeek& p) const {
  // ShopProductPeek is a virtual base of ShopProductLogic, so a static_cast downwards would not
  // compile. For another kind of product the cast gives null and the answer is 1.
  const auto* boss = dynamic_cast<const BossCoinShopProductLogic*>(&p);
  return boss && boss->bossBattleMultiPickupEventId.isSome() ? 0 : 1;
}

lang::Int ShopProductSorter::evaluateProductRecommendedOrNot(time::AppTime now, const ShopProductPeek& p) const {
  const auto* pack = dynamic_cast<const SpecialPackShopProductLogic*>(&p);
  return pack && repository_.isSpecialPackRecommended(ProductIdKindTools::toInt(pack->id), now) ? 0 : 1;
}

lang::Int ShopProductSorter::evaluateProductNewOrNot(time::AppTime now, const ShopProductPeek& p) const {
  const auto* pack = dynamic_cast<const SpecialPackShopProductLogic*>(&p);
  return pack && pack->isNew(now, config_.specialPackShopDaysAsNew()) ? 0 : 1;
}

ShopProductSorter::Keys ShopProductSorter::keysOf(time::AppTime now, const ShopProductPeek& p) const {
  const auto* logic = dynamic_cast<const ShopProductLogic*>(&p);
  // Only OutOfStock counts as sold out; a product refused for another reason keeps 0 here and
  // stays among the buyable ones. The values are filled in by position and must follow the field
  // order of Keys.
  return {p.canBuy(player_).getIf<player::ShopProductBuyableState::OutOfStock>() ? 1 : 0,
          evaluateProductPickuppedOrNot(p),
          evaluateProductRecommendedOrNot(now, p),
          evaluateProductNewOrNot(now, p),
          logic ? logic->get_baseListOrder() : 0,
          logic ? ProductIdKindTools::toInt(logic->id) : 0};
}

// The first differing key decides. With equal flags, list orders 5 for a and 8 for b give sign(8,
// 5) = 1, so b goes first whatever the ids are.
lang::Int ShopProductSorter::compareKeys(const Keys& a, const Keys& b) {
  if (a.soldOut != b.soldOut) return a.soldOut - b.soldOut;
  if (a.pickup != b.pickup) return a.pickup - b.pickup;
  if (a.recommended != b.recommended) return a.recommended - b.recommended;
  if (a.fresh != b.fresh) return a.fresh - b.fresh;
  // The higher list order first.
  if (const auto o = sign(b.listOrder, a.listOrder); o != 0) return o;
  return sign(a.id, b.id);
}

lang::Int ShopProductSorter::compareAll(time::AppTime now, const ShopProductPeek& a, const ShopProductPeek& b) const {
  return compareKeys(keysOf(now, a), keysOf(now, b));
}

std::vector<std::shared_ptr<ShopProductPeek>> ShopProductSorter::sort(
    const std::vector<std::shared_ptr<ShopProductPeek>>& products, time::AppTime now) const {
  std::vector<Keys> keys;
  keys.reserve(products.size());
  for (const auto& p : products) keys.push_back(keysOf(now, *p));
  std::vector<std::size_t> order(products.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Positions are sorted, not products, so keys[i] goes on belonging to products[i] throughout.
  // Products with equal keys keep the order in which they were given.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return compareKeys(keys[a], keys[b]) < 0; });
  std::vector<std::shared_ptr<ShopProductPeek>> out;
  out.reserve(products.size());
  for (const auto i : order) out.push_back(products[i]);
  return out;
}

}  // namespace vavuzav::common::data::shop
