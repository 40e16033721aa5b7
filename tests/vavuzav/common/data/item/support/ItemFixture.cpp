/*
 * Fills an asset container with a small, fixed set of master tables for items, equipment and
 * titles, and puts equipment records into save data. Row helpers in the unnamed namespace supply
 * the values that rows share, so putItemTables spells out only what sets one row apart before
 * handing each table to the container. The rows lean on each other by id: equipment names a soul
 * id, that id is both an item and a soul row, and the configuration names the craft point item.
 * Changing an id in one table therefore means changing it in the others. holdEquipment touches
 * only the save data and does not look at the tables.
 */
#include "vavuzav/common/data/item/support/ItemFixture.hpp"

#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/ability/support/AbilityTablesFixture.hpp"
#include "vavuzav/common/data/degree/DegreeTables.hpp"
#include "vavuzav/common/data/item/EquipmentTables.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"

namespace vztest {

namespace item = vavuzav::common::data::item;
using vavuzav::common::time::AppTime;

namespace {

// In milliseconds this lies in the year 2286, so a period ending here is open for any present-day
// clock.
constexpr double kForever = 1e13;

// Fields not assigned here, such as select_bonus_id, keep the defaults of ItemValues and are set
// by the caller afterwards. A row with its own period has to pass maxCount too, which is why item
// 44 repeats the 99.
item::ItemValues itemOf(lang::Int category, item::ItemEffectKind effect, lang::Int maxCount = 99,
                        double start = 0, double end = kForever) {
  item::ItemValues v;
  v.name = "item";
  v.description = "plain";
  v.category = {category};
  v.effect_kind = std::move(effect);
  v.max_count = maxCount;
  v.start_time = AppTime::make(start);
  v.end_time = AppTime::make(end);
  return v;
}

item::ItemEffectKind equipmentCrystal(lang::Int target, bool lower) {
  return item::ItemEffectKind::EquipmentAwakingCrystal{item::EquipmentAwakingCrystalRecord{target, lower}};
}

// An empty list is valid and gives a soul record without elements, as item 301 needs.
item::ItemEffectKind soul(std::vector<lang::Int> elements) {
  item::AbilitySoulItemRecord r;
  for (const lang::Int e : elements) r.element.push_back({e});
  return item::ItemEffectKind::AbilitySoul{r};
}

// Name, texts and sale price are the same in each row, so a test can tell equipment apart only by
// id, rarity, level, sellability, soul or kind.
item::EquipmentValues equipmentOf(lang::Int rarity, lang::Int maxLevel, bool sellable, lang::Int soulId,
                                  item::EquipmentOrOrb kind = item::EquipmentOrOrb::Equipment{}) {
  item::EquipmentValues v;
  v.string_id = "eq";
  v.name = "Equipment";
  v.rarity = rarity;
  v.max_level = maxLevel;
  v.sellable = sellable;
  v.sale_price = 10;
  v.pixelart = "eq/pixel";
  v.ability_soul_id = soulId;
  v.kind = std::move(kind);
  return v;
}

}  // namespace

void putItemTables(AbilityAssets& a) {
  // Configuration values are texts, and "900" has to match the id of the craft point row in the
  // item table below.
  putConfig(a, {{"level_correction_value_by_recommended_element", "5"},
                {"level_correction_value_for_moderate_level_comparison", "1"},
                {"craft_point_item_id", "900"}});
  auto bonus = itemOf(0, item::ItemEffectKind::Growth{});
  bonus.select_bonus_id = lang::Some(std::string("b1"));
  // This option is set but holds an empty text, a different case from a row whose bonus id is
  // never assigned.
  auto noBonus = itemOf(0, item::ItemEffectKind::Growth{});
  noBonus.select_bonus_id = lang::Some(std::string(""));
  const auto growth2 = itemOf(2, item::ItemEffectKind::Growth{});
  // Items 5, 12 and 30 share one value and differ by id alone; compared as texts their ids would
  // order 12, 30, 5. Items 50 and 51 leave a gap of 500 ms between their periods, from 43,200,000
  // to 43,200,500.
  a.put<item::ItemTable>(csvSource<item::ItemValues>(
      {"#id", "name", "description", "string_id", "thumbnail_id", "small_vector_icon_id", "rarity", "category",
       "effect_kind", "max_count", "sellable", "sale_price", "start_time", "end_time", "select_bonus_id"},
      {{{"1"}, itemOf(0, item::ItemEffectKind::Growth{})},
       {{"5"}, growth2},
       {{"12"}, growth2},
       {{"30"}, growth2},
       {{"40"}, itemOf(2, equipmentCrystal(4, true))},
       {{"41"}, itemOf(2, equipmentCrystal(3, false))},
       {{"42"}, itemOf(2, equipmentCrystal(2, true))},
       {{"43"}, itemOf(2, equipmentCrystal(4, false))},
       {{"44"}, itemOf(2, equipmentCrystal(3, true), 99, 0, 1000)},
       {{"45"}, itemOf(2, item::ItemEffectKind::OverLimitAwakingCrystal{item::OverLimitAwakingCrystalRecord{5, false}})},
       {{"50"}, itemOf(6, item::ItemEffectKind::TradeItem{}, 99, 0, 43200000)},
       {{"51"}, itemOf(6, item::ItemEffectKind::TradeItem{}, 99, 43200500, kForever)},
       {{"70"}, bonus},
       {{"71"}, noBonus},
       {{"300"}, itemOf(5, soul({0, 3}), 2)},
       {{"301"}, itemOf(5, soul({}))},
       {{"302"}, itemOf(5, soul({1}))},
       {{"303"}, itemOf(5, item::ItemEffectKind::Growth{})},
       {{"900"}, itemOf(7, item::ItemEffectKind::CraftPoint{}, 1000000)}}));
  const item::ItemBonusSelectKind none = item::ItemBonusSelectKind::None{};
  // The filled slots are the second and the fourth, so a reader has to cope with a None before,
  // between and after them. Items 701 and 702 have no row in the item table above.
  a.put<item::ItemBonusSelectTable>(csvSource<item::ItemBonusSelectValues>(
      {"#id", "bonus1_kind", "bonus2_kind", "bonus3_kind", "bonus4_kind", "bonus5_kind", "bonus6_kind"},
      {{{"b1"},
        {none, item::ItemBonusSelectKind::Item{{{701}, 1}}, none, item::ItemBonusSelectKind::Item{{{702}, 2}}, none,
         none}}}));
  // Keys are the ids of the soul items. Item 303 shares their category but has no row here.
  a.put<vavuzav::common::data::ability::AbilitySoulTable>(csvSource<vavuzav::common::data::ability::AbilitySoulValues>(
      {"#id", "trigger"},
      {{{"300"}, {manaBoost(0.1, 0.5)}}, {{"301"}, {manaBoost(0.2, 0.2)}}, {{"302"}, {manaBoost(0.25, 0.25)}}}));
  a.put<item::EquipmentTable>(csvSource<item::EquipmentValues>(
      {"#id", "string_id", "name", "description", "rarity", "max_level", "sellable", "sale_price", "pixelart",
       "ability_soul_id", "kind"},
      {{{"1"}, equipmentOf(3, 10, true, 300)},
       {{"2"}, equipmentOf(3, 6, false, 301, item::EquipmentOrOrb::Orb{{"orb/t", "orb/f", "Shiny"}})},
       {{"3"}, equipmentOf(4, 1, true, 300)},
       {{"4"}, equipmentOf(3, 10, true, 300)},
       {{"5"}, equipmentOf(3, 10, true, 300)},
       {{"6"}, equipmentOf(3, 1, true, 300)},
       {{"7"}, equipmentOf(3, 1, true, 300)},
       {{"8"}, equipmentOf(3, 1, true, 300)}}));
  // Keyed by id and level, with entries only at some levels. Equipment 4 starts at level 5, so its
  // levels 1 to 4 lie below the first entry, and equipment 5 has none at all.
  a.put<item::EquipmentStatusTable>(csvSource<item::EquipmentStatusValues>(
      {"#id", "#level", "hp", "atk"},
      {{{"1", "1"}, {100, 10}},
       {{"1", "10"}, {200, 20}},
       {{"2", "1"}, {7, 7}},
       {{"2", "6"}, {7, 7}},
       {{"3", "1"}, {500, 120}},
       {{"4", "5"}, {10, 1}},
       {{"4", "10"}, {20, 2}},
       {{"6", "1"}, {504, 120}},
       {{"7", "1"}, {506, 120}},
       {{"8", "1"}, {500, 120}}}));
  // Rarities 3 and 4 are the ones the equipment rows use, so each piece of equipment finds a row.
  a.put<item::EquipmentCraftPointExchangeTable>(csvSource<item::EquipmentCraftPointExchangeValues>(
      {"#rarity", "awakening_craft_point", "dissolving_craft_point", "removing_ability_soul_craft_point"},
      {{{"3"}, {100, 10, 5}}, {{"4"}, {200, 20, 10}}}));
  namespace degree = vavuzav::common::data::degree;
  // display_order runs against the ids: title 2 has order 1 and title 1 has order 2, so sorting by
  // the wrong column shows.
  a.put<degree::DegreeTable>(csvSource<degree::DegreeValues>(
      {"#id", "name", "kana", "icon_dot_image", "icon_base_image", "degree_image", "condition", "category_id",
       "display_order"},
      {{{"1"}, {"First", "fa", "dot/1", "base/1", "img/1", "Win once", 7, 2}},
       {{"2"}, {"Second", "se", "dot/2", "base/2", "img/2", "Win twice", 7, 1}}}));
  a.put<degree::DegreeCategoryTable>(csvSource<degree::DegreeCategoryValues>({"#id", "name"}, {{{"7"}, {"Feats"}}}));
}

// The returned pointer is the record stored in the save data, so a test can go on changing it
// after the call. The id is not checked against the equipment table.
std::shared_ptr<vavuzav::common::data::save::EquipmentSaveData> holdEquipment(
    vavuzav::common::data::save::PlayerSaveData& save, lang::Int id, lang::Int level, lang::Int stack) {
  auto record = std::make_shared<vavuzav::common::data::save::EquipmentSaveData>();
  record->equipmentId = {id};
  record->level = {level};
  record->stack = {stack};
  save.equipments[{id}] = record;
  return record;
}

}  // namespace vztest
