#pragma once
// The star-crumb and recruit-medal exchanges follow one set of rules over
// their own tables, currency and rarity error: a product trades the
// currency for one character, awakening crystal or equipment; an owned
// target (or a crystal held at its maximum) cannot be exchanged whatever
// the price; only rarities 4 and 5 have a price. A family names the
// tables, the currency and the error; the rules are written once here.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::shop {

template <class Family>
class CurrencyExchangeProductLogic {
 public:
  using Values = typename Family::Values;
  using Kind = typename Family::Kind;
  using Possibility = typename Family::Possibility;

  CurrencyExchangeProductLogic(lang::Int productId, std::shared_ptr<const Values> row,
                               std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
      : id(productId), values(std::move(row)), logicAssets(std::move(assets)) {}

  bool isWithinPeriod(time::AppTime now) const { return values->start_time <= now && now <= values->end_time; }
  time::AppTime get_startTime() const { return values->start_time; }
  time::AppTime get_endTime() const { return values->end_time; }
  const lang::Option<std::string>& get_shortDescription() const { return values->short_description; }
  lang::Int get_rarity() const { return values->rarity; }
  const Kind& get_kind() const { return values->kind; }
  bool get_isLimited() const { return values->is_limited; }

  // The cost table's row of the target's kind, by the product's rarity;
  // the family's error for rarities 1 to 3.
  lang::Int getCost() const {
    const auto& row = *logicAssets->template getMasterTable<typename Family::CostTable>()->get_data().get(
        static_cast<lang::Int>(values->kind.index()));
    if (values->rarity == 5) return row.rarity_5;
    if (values->rarity == 4) return row.rarity_4;
    throw error::ClientError(Family::kRarityErrorCode, std::string(Family::kRarityErrorText) +
                                                           values->kind.toString() +
                                                           ", rarity: " + std::to_string(values->rarity));
  }
  bool hasPlayerEnoughCost(const player::PlayerLogic& player) const { return Family::balanceOf(player) >= getCost(); }

  // Ownership before the price: an owned target computes no price.
  Possibility getExchangePossibility(const player::PlayerLogic& player) const {
    if (isOwnedOrFull(player)) return Possibility::DuplicatesOrAlreadyMax;
    if (!hasPlayerEnoughCost(player)) return Family::kShortage;
    return Possibility::Possible;
  }

  static lang::Int toKindDetailId(const Kind& kind) {
    return kind.visit([](const auto& c) { return c.value.value; });
  }

  const lang::Int id;
  const std::shared_ptr<const Values> values;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  bool isOwnedOrFull(const player::PlayerLogic& player) const {
    if (const auto* c = values->kind.template getIf<typename Kind::Character>()) return player.hasCharacter(c->value);
    if (const auto* i = values->kind.template getIf<typename Kind::Item>()) return !player.canGetItem(i->value, 1);
    const auto& e = values->kind.template as<typename Kind::Equipment>();
    return player.getEquipmentNumber(e.value) > 0;
  }
};

template <class Family>
class CurrencyExchangeProductRepository {
 public:
  using Product = CurrencyExchangeProductLogic<Family>;
  using Kind = typename Family::Kind;
  using ProductMap = std::map<lang::Int, std::shared_ptr<Product>>;

  // 3253 for an item product that is no awakening crystal (10001 to 10003);
  // a later row for the same target replaces an earlier one.
  explicit CurrencyExchangeProductRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
      : logicAssets(std::move(assets)) {
    const auto& data = logicAssets->template getMasterTable<typename Family::ProductTable>()->get_data();
    for (const auto key : data.rawKeys()) {
      auto product = std::make_shared<Product>(key, data.get(key), logicAssets);
      const auto& kind = product->get_kind();
      const lang::Int target = Product::toKindDetailId(kind);
      if (kind.template getIf<typename Kind::Character>()) {
        allCharacterMap[target] = std::move(product);
      } else if (kind.template getIf<typename Kind::Item>()) {
        if (target < 10001 || target > 10003) {
          throw error::ClientError(3253, "道具ID[" + std::to_string(target) + "]不是觉醒结晶。");
        }
        allItemMap[target] = std::move(product);
      } else {
        allEquipmentMap[target] = std::move(product);
      }
    }
  }

  // 8601 for an id without a row.
  std::shared_ptr<Product> getProduct(lang::Int productId) const {
    return std::make_shared<Product>(
        productId, logicAssets->template getMasterTable<typename Family::ProductTable>()->get_data().get(productId),
        logicAssets);
  }

  std::vector<std::shared_ptr<Product>> getAllCharacterProductsWithinPeriod(const player::PlayerLogic& player,
                                                                            time::AppTime now) const {
    return getProductsWithinPeriod(allCharacterMap, player, now);
  }
  std::vector<std::shared_ptr<Product>> getAllItemProductsWithinPeriod(const player::PlayerLogic& player,
                                                                       time::AppTime now) const {
    return getProductsWithinPeriod(allItemMap, player, now);
  }
  std::vector<std::shared_ptr<Product>> getAllEquipmentProductsWithinPeriod(const player::PlayerLogic& player,
                                                                            time::AppTime now) const {
    return getProductsWithinPeriod(allEquipmentMap, player, now);
  }

  // Exchangeable (affordable or not) before owned, then higher rarity,
  // newer start, limited, lower target id. A product's possibility is taken
  // when the sort first compares it, and kept for the rest of the list: a
  // list of one product never asks it.
  std::vector<std::shared_ptr<Product>> getProductsWithinPeriod(const ProductMap& map, const player::PlayerLogic& player,
                                                                time::AppTime now) const {
    struct Entry {
      std::shared_ptr<Product> product;
      mutable std::optional<lang::Int> group;
    };
    std::vector<Entry> entries;
    for (const auto& [target, product] : map) {
      if (product->isWithinPeriod(now)) entries.push_back({product, std::nullopt});
    }
    const auto groupOfEntry = [&player](const Entry& e) {
      if (!e.group) e.group = groupOf(player, *e.product);
      return *e.group;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
      return compare(groupOfEntry(a), *a.product, groupOfEntry(b), *b.product) < 0;
    });
    std::vector<std::shared_ptr<Product>> out;
    for (auto& e : entries) out.push_back(std::move(e.product));
    return out;
  }

  lang::Int sortByListOrder(const player::PlayerLogic& player, const Product& a, const Product& b) const {
    return compare(groupOf(player, a), a, groupOf(player, b), b);
  }

  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  ProductMap allCharacterMap;
  ProductMap allItemMap;
  ProductMap allEquipmentMap;

 private:
  static lang::Int groupOf(const player::PlayerLogic& player, const Product& p) {
    return p.getExchangePossibility(player) == Family::Possibility::DuplicatesOrAlreadyMax ? 2 : 1;
  }
  static lang::Int compare(lang::Int groupA, const Product& a, lang::Int groupB, const Product& b) {
    if (groupA != groupB) return groupA < groupB ? -1 : 1;
    if (a.get_rarity() != b.get_rarity()) return a.get_rarity() > b.get_rarity() ? -1 : 1;
    if (a.get_startTime() != b.get_startTime()) return a.get_startTime() > b.get_startTime() ? -1 : 1;
    if (a.get_isLimited() != b.get_isLimited()) return a.get_isLimited() ? -1 : 1;
    const lang::Int ia = Product::toKindDetailId(a.get_kind());
    const lang::Int ib = Product::toKindDetailId(b.get_kind());
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
  }
};

}  // namespace vavuzav::common::data::shop
