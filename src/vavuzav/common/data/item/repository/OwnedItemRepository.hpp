#pragma once
// The player's held items: every call reads the save record's item map as
// it stands (the counts live there, nothing is kept here), and each held
// item is a new OwnedItemLogic with the count of that moment. The item
// table is fetched on the first category lookup and kept.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/item/OwnedItemLogic.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::item::repository {

class OwnedItemRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.repository.OwnedItemRepository";
  using Items = std::vector<OwnedItemLogic>;

  OwnedItemRepository(std::shared_ptr<const save::PlayerSaveData> saveData,
                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // The save record's map itself.
  const std::map<master::generated::ItemId, lang::Int>& getAllIds() const { return saveData->items; }
  // 0 for an item the record does not hold.
  lang::Int getNumber(master::generated::ItemId id) const;
  OwnedItemLogic get(master::generated::ItemId id) const { return OwnedItemLogic(id, getNumber(id), logicAssets); }
  lang::Int getCategoryByItemId(master::generated::ItemId id) const;

  // The held ids of the category with a count above 0, ascending.
  common::ds::OrderedMap<lang::Int, lang::Int> getItemIdsByCategory(lang::Int category) const;
  Items getItemsByCategory(lang::Int category) const;
  Items getAvailableItemsByCategory(lang::Int category, time::AppTime t) const;
  // Every category in display order, empty lists included.
  common::ds::OrderedMap<lang::Int, Items> getCategorizedAvailableItems(time::AppTime t) const;
  // The same without the empty categories.
  common::ds::OrderedMap<lang::Int, Items> getExistingCategorizedAvailableItems(time::AppTime t) const;

  // Held awaking crystals are looked for among the items of category 2, in
  // ascending id order, with a count above 0.
  Items getAwakingCrystals() const;
  Items getEquipmentAwakingCrystals() const;
  // The held equipment crystal of the lowest target rarity that fits an
  // equipment of the rarity: its target equals it, or it allows lower
  // rarities and the rarity is at most its target. Among crystals of one
  // target rarity the lowest id. Availability is the caller's test.
  lang::Option<OwnedItemLogic> getEquipmentAwakingCrystal(lang::Int equipmentRarity) const;
  // The sign of a's target rarity minus b's (compared, not subtracted);
  // ClientError 2046 for an item that is no equipment crystal.
  static lang::Int awakingCrystalSorter(const ItemLogic& a, const ItemLogic& b);

  static constexpr lang::Int kAwakingCrystalCategory = 2;

  const std::shared_ptr<const save::PlayerSaveData> saveData;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  ItemTable& itemTable() const;
  Items heldOfEffect(bool equipment) const;

  mutable std::shared_ptr<ItemTable> itemTable_;
};

}  // namespace vavuzav::common::data::item::repository
