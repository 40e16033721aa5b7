// Items: availability to the second, bonus choices, the held items by
// category and availability, the categories in display order, and which
// awaking crystal an equipment takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/item/category/ItemCategoryKindTools.hpp"
#include "vavuzav/common/data/item/repository/OwnedItemRepository.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::item;
using vavuzav::common::data::item::category::ItemCategoryKindTools;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;
using vavuzav::master::generated::ItemId;

// A world with the item tables in place, made anew by each test. The repository it hands out
// shares the save and the assets of w, so what a test writes to the save later is seen by a
// repository obtained earlier.
struct Items {
  Items() { vztest::putItemTables(*w.assets); }
  repository::OwnedItemRepository repository() const { return {w.save, w.assets}; }
  vztest::OwnedWorld w;
};

// Keeps the order of the list, so that comparing the ids also checks the sorting.
std::vector<lang::Int> idsOf(const std::vector<OwnedItemLogic>& items) {
  std::vector<lang::Int> ids;
  for (const auto& i : items) ids.push_back(i.id.value);
  return ids;
}

// Times are in milliseconds but are compared in whole seconds. Item 50 ends at second 43200, so
// 43200999 still falls within it and 43201000 does not. Item 51 starts at that same second:
// 43200000 is in, 43199999 is out. Item 50 is available at 0 too, so its start sets no limit
// there.
TEST(ItemLogic, APeriodHoldsBothEndsToTheWholeSecond) {
  Items t;
  const ItemLogic ending({50}, t.w.assets), starting({51}, t.w.assets);
  struct Case {
    // A reference, so the two items have to outlive the table of cases.
    const ItemLogic& item;
    double at;
    bool available;
  };
  const std::vector<Case> cases{
      {ending, 43200999, true},  {ending, 43201000, false}, {ending, 0, true},
      {starting, 43200000, true}, {starting, 43199999, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.item.isAvailable(AppTime::make(c.at)), c.available) << c.at;
}

TEST(ItemLogic, BonusChoicesKeepColumnOrderAndSkipEmptySlots) {
  Items t;
  const ItemLogic bonus({70}, t.w.assets);
  EXPECT_EQ(bonus.get_selectBonusId(), "b1");
  // Each record is an item id and its count: one of 701, then two of 702.
  EXPECT_EQ(bonus.getSelectBonus(), (std::vector<ItemBonusSelectItemRecord>{{{701}, 1}, {{702}, 2}}));
  // The empty text names no row: none is read.
  const ItemLogic empty({71}, t.w.assets);
  EXPECT_EQ(empty.get_selectBonusId(), "");
  EXPECT_TRUE(empty.itemBonusSelectValues.isNone());
  EXPECT_TRUE(empty.getSelectBonus().empty());
  EXPECT_EQ(ItemLogic({1}, t.w.assets).get_selectBonusId(), "");

  // An id without a row fails on construction, so an ItemLogic that exists has its row.
  const auto e = vztest::raised<ClientError>([&] { ItemLogic({999}, t.w.assets); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

// The display order is not the numeric one: 6 stands between 3 and 4. Positions count from one, so
// 99, the last of eight, has order 8, and sorting 6 against 4 gives a negative number.
TEST(ItemCategoryKindTools, TheEightCategoriesInDisplayOrder) {
  EXPECT_EQ(ItemCategoryKindTools::getAll(), (std::vector<lang::Int>{0, 2, 3, 6, 4, 5, 7, 99}));
  EXPECT_EQ(ItemCategoryKindTools::getUiStringId(6), "item_group_trade_item");
  EXPECT_EQ(ItemCategoryKindTools::getOrder(99), 8);
  EXPECT_LT(ItemCategoryKindTools::sortCategory(6, 4), 0);
  EXPECT_EQ(ItemCategoryKindTools::sortCategory(5, 5), 0);
}

TEST(OwnedItemRepository, HeldItemsOfACategoryInIdOrderWithoutEmptyCounts) {
  Items t;
  // Item 12 is in the record with a count of 0, which the lists below treat as not held.
  t.w.save->items = {{{30}, 2}, {{5}, 1}, {{12}, 0}, {{1}, 4}, {{50}, 1}, {{51}, 1}};
  const auto items = t.repository();
  // The same address: this is the save's own map and not a copy, so it changes along with the
  // save.
  EXPECT_EQ(&items.getAllIds(), &t.w.save->items);
  EXPECT_EQ(items.getItemIdsByCategory(2).rawKeys(), (std::vector<lang::Int>{5, 30}));
  EXPECT_EQ(items.getItemIdsByCategory(2).get(30), 2);
  EXPECT_EQ(idsOf(items.getItemsByCategory(2)), (std::vector<lang::Int>{5, 30}));
  EXPECT_EQ(items.getItemsByCategory(2)[1].number, 2);
  // A count can be asked for an id that has no row in the table, 999 here, and is 0 then. Building
  // an ItemLogic on that id would raise an error.
  EXPECT_EQ(items.getNumber({999}), 0);
  EXPECT_EQ(items.get({40}).number, 0);  // an item of the table not held: a count of 0

  // At 12:00:01 the period of 50 is over and that of 51 has begun.
  const auto noon = AppTime::make(43201000);
  EXPECT_EQ(idsOf(items.getAvailableItemsByCategory(6, noon)), (std::vector<lang::Int>{51}));
  // This form keeps a key for each of the eight categories, with an empty list where nothing is
  // available. The existing form below drops those keys and leaves 0, 2 and 6. Both follow the
  // display order.
  const auto all = items.getCategorizedAvailableItems(noon);
  EXPECT_EQ(all.rawKeys(), (std::vector<lang::Int>{0, 2, 3, 6, 4, 5, 7, 99}));
  EXPECT_TRUE(all.get(3).empty());
  const auto existing = items.getExistingCategorizedAvailableItems(noon);
  EXPECT_EQ(existing.rawKeys(), (std::vector<lang::Int>{0, 2, 6}));
  // Counts follow the record: nothing is kept.
  t.w.save->items.clear();
  EXPECT_EQ(items.getExistingCategorizedAvailableItems(noon).length(), 0);
}

// A crystal fits when its target rarity equals the equipment's, or lies above it and lower ones
// are allowed. For rarity 3 with 40, 41 and 42 held, 42 aims too low, 41 matches and 40 fits from
// above; 41 has the lowest target of the two and wins. For rarity 2, 41 refuses lower ones, so 40
// is taken.
TEST(OwnedItemRepository, AnEquipmentTakesTheFittingCrystalOfTheLowestTargetRarity) {
  struct Case {
    std::string what;
    std::vector<lang::Int> held;
    lang::Int rarity;
    lang::Option<lang::Int> chosen;
  };
  // 40 (4, lower allowed), 41 (3, lower refused), 42 (2, lower allowed),
  // 43 (4, lower refused).
  const std::vector<Case> cases{
      {"all three", {40, 41, 42}, 3, lang::Some(41)},
      {"only the higher one, lower refused", {43}, 3, lang::None},
      {"only the higher one, lower allowed", {40}, 3, lang::Some(40)},
      {"below every target but one allowing lower", {41, 40}, 2, lang::Some(40)},
      {"above every target", {40, 41, 42}, 5, lang::None},
      {"nothing held", {}, 3, lang::None},
  };
  for (const auto& c : cases) {
    Items t;
    for (const lang::Int id : c.held) t.w.save->items[{id}] = 1;
    t.w.save->items[{45}] = 1;  // a character crystal is never taken
    const auto got = t.repository().getEquipmentAwakingCrystal(c.rarity);
    EXPECT_EQ(got.map([](const OwnedItemLogic& i) { return i.id.value; }), c.chosen) << c.what;
  }
  Items t;
  t.w.save->items = {{{40}, 1}, {{41}, 0}, {{45}, 2}};
  // Crystal 41 has a count of 0 and is left out. The two lists do not overlap: 45 appears only
  // among the character crystals.
  EXPECT_EQ(idsOf(t.repository().getEquipmentAwakingCrystals()), (std::vector<lang::Int>{40}));
  EXPECT_EQ(idsOf(t.repository().getAwakingCrystals()), (std::vector<lang::Int>{45}));

  // The comparison is the difference of the target rarities (4 - 2).
  using repository::OwnedItemRepository;
  EXPECT_EQ(OwnedItemRepository::awakingCrystalSorter(ItemLogic({40}, t.w.assets), ItemLogic({42}, t.w.assets)), 2);
  EXPECT_EQ(OwnedItemRepository::awakingCrystalSorter(ItemLogic({42}, t.w.assets), ItemLogic({40}, t.w.assets)), -2);
  // Both have target rarity 4, so they compare as equal although only 40 allows lower rarities;
  // the comparison looks at the target alone.
  EXPECT_EQ(OwnedItemRepository::awakingCrystalSorter(ItemLogic({40}, t.w.assets), ItemLogic({43}, t.w.assets)), 0);

  // Item 45 is a character crystal and has no equipment rarity to compare, so the comparison
  // raises an error instead of giving it some place in the order.
  const auto e = vztest::raised<ClientError>(
      [&] { repository::OwnedItemRepository::awakingCrystalSorter(ItemLogic({40}, t.w.assets), ItemLogic({45}, t.w.assets)); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2046);
  EXPECT_EQ(e->messageText(), "尝试比较无效的道具特效");
}

}  // namespace
