/*
 * Answers queries about held items by joining the save record's counts with the item table's
 * categories. The category queries are layered: ids with counts, then item objects, then those
 * available at a time, then a map over all the categories. Crystal queries branch off from the
 * item objects of one category and select by effect, without a time test. The best-fit crystal
 * search sorts that selection and takes the first match.
 */
#include "vavuzav/common/data/item/repository/OwnedItemRepository.hpp"

#include <algorithm>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/data/item/category/ItemCategoryKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::item::repository {

using master::generated::ItemId;

OwnedItemRepository::OwnedItemRepository(std::shared_ptr<const save::PlayerSaveData> record,
                                         std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : saveData(std::move(record)), logicAssets(std::move(assets)) {}

ItemTable& OwnedItemRepository::itemTable() const {
  // The cache is mutable so that const queries can fill it. The returned reference stays valid
  // while this repository lives, because the shared pointer is not reset once set.
  if (!itemTable_) itemTable_ = logicAssets->getMasterTable<ItemTable>();
  return *itemTable_;
}

lang::Int OwnedItemRepository::getNumber(ItemId id) const {
  const auto it = saveData->items.find(id);
  return it == saveData->items.end() ? 0 : it->second;
}

lang::Int OwnedItemRepository::getCategoryByItemId(ItemId id) const {
  // The id must have a row in the item table, since the row is read directly.
  return itemTable().get_data().get(id.value)->category.value;
}

common::ds::OrderedMap<lang::Int, lang::Int> OwnedItemRepository::getItemIdsByCategory(lang::Int category) const {
  // The record's map is ordered by id already: its walk is the ascending sort.
  common::ds::OrderedMap<lang::Int, lang::Int> out;
  for (const auto& [id, count] : saveData->items) {
    // A recorded item with a count of 0 is treated as not held.
    if (getCategoryByItemId(id) == category && count > 0) out.set(id.value, count);
  }
  return out;
}

OwnedItemRepository::Items OwnedItemRepository::getItemsByCategory(lang::Int category) const {
  Items out;
  const auto ids = getItemIdsByCategory(category);
  // Only the ids are taken from the category map; get looks each count up in the record again.
  for (const lang::Int id : ids.rawKeys()) out.push_back(get({id}));
  return out;
}

OwnedItemRepository::Items OwnedItemRepository::getAvailableItemsByCategory(lang::Int category,
                                                                            time::AppTime t) const {
  Items out;
  for (auto& item : getItemsByCategory(category)) {
    if (item.isAvailable(t)) out.push_back(std::move(item));
  }
  return out;
}

common::ds::OrderedMap<lang::Int, OwnedItemRepository::Items> OwnedItemRepository::getCategorizedAvailableItems(
    time::AppTime t) const {
  common::ds::OrderedMap<lang::Int, Items> out;
  // Each category walks the whole item record again, so one call makes eight walks.
  for (const lang::Int category : category::ItemCategoryKindTools::getAll()) {
    out.set(category, getAvailableItemsByCategory(category, t));
  }
  return out;
}

common::ds::OrderedMap<lang::Int, OwnedItemRepository::Items>
OwnedItemRepository::getExistingCategorizedAvailableItems(time::AppTime t) const {
  auto all = getCategorizedAvailableItems(t);
  for (const lang::Int category : all.keys()) {
    // If only categories 2 and 7 have available items, just those two keys remain.
    if (all.get(category).empty()) all.remove(category);
  }
  return all;
}

// Serves both crystal queries: the flag chooses which effect kind is kept. Items that are not
// available at present can be in the result, as no time is passed in.
OwnedItemRepository::Items OwnedItemRepository::heldOfEffect(bool equipment) const {
  Items out;
  for (auto& item : getItemsByCategory(kAwakingCrystalCategory)) {
    const auto effect = item.get_effect();
    const bool fits = equipment ? effect.is<ItemEffectKind::EquipmentAwakingCrystal>()
                                : effect.is<ItemEffectKind::OverLimitAwakingCrystal>();
    if (item.number > 0 && fits) out.push_back(std::move(item));
  }
  return out;
}

OwnedItemRepository::Items OwnedItemRepository::getAwakingCrystals() const { return heldOfEffect(false); }

OwnedItemRepository::Items OwnedItemRepository::getEquipmentAwakingCrystals() const { return heldOfEffect(true); }

lang::Int OwnedItemRepository::awakingCrystalSorter(const ItemLogic& a, const ItemLogic& b) {
  const auto target = [](const ItemLogic& item) {
    // The effect is held in a local because crystal points into it until the return.
    const auto effect = item.get_effect();
    const auto* crystal = effect.getIf<ItemEffectKind::EquipmentAwakingCrystal>();
    if (!crystal) throw error::ClientError(2046, "尝试比较无效的道具特效");
    return crystal->value.target_equipment_rarity;
  };
  // Targets 3 and 5 give -2, which puts a first; the sorting below uses only the sign.
  return lang::wrapSub(target(a), target(b));
}

lang::Option<OwnedItemLogic> OwnedItemRepository::getEquipmentAwakingCrystal(lang::Int rarity) const {
  auto crystals = getEquipmentAwakingCrystals();
  // Stable: crystals of one target rarity keep their ascending ids.
  std::stable_sort(crystals.begin(), crystals.end(),
                   [](const auto& a, const auto& b) { return awakingCrystalSorter(a, b) < 0; });
  for (auto& crystal : crystals) {
    const auto effect = crystal.get_effect();
    // The list was filtered to this effect kind, so neither this access nor the sorter meets
    // another kind.
    const auto& record = effect.as<ItemEffectKind::EquipmentAwakingCrystal>().value;
    const lang::Int target = record.target_equipment_rarity;
    // For rarity 3 and targets 2, 4 and 5, where 2 and 5 allow lower rarities, 2 fails as 3 is
    // above it, 4 fails as it demands an exact match, and 5 is returned. The ascending order makes
    // the first match the lowest fitting target.
    if (target == rarity || (record.is_allow_below_rarity && rarity <= target)) return lang::Some(std::move(crystal));
  }
  return lang::None;
}

}  // namespace vavuzav::common::data::item::repository
