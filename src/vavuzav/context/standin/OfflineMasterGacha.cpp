/*
 * Builds two small master tables in code, one banner and three items, and encodes them as master
 * files. One method names the tables for a loading group, the other puts their bytes into the
 * caller's map under the tables' master paths, so a table added to one belongs in the other too.
 * The shared encoder writes the key cell before the record's fields.
 */
#include "vavuzav/context/standin/OfflineMasterGacha.hpp"

#include <utility>

#include "vavuzav/common/data/gacha/GachaTables.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/context/standin/OfflineMasterEncode.hpp"

namespace vavuzav::context::standin {

namespace {

using common::data::gacha::GachaTable;
using common::data::gacha::GachaValues;
using common::data::item::ItemTable;
using common::data::item::ItemValues;
using common::time::AppTime;

// 2020-01-01 to 2100-01-01 (UTC): open through any run.
constexpr double kOpenFromMs = 1577836800000.0;
constexpr double kOpenUntilMs = 4102444800000.0;

// The record is filled without its id, which comes from the row key in addFiles: kGachaId 1
// becomes the cell "1".
GachaValues banner() {
  GachaValues v;
  v.start_time = AppTime::make(kOpenFromMs);
  v.end_time = AppTime::make(kOpenUntilMs);
  v.title = "Offline banner";
  v.string_id = "offline_banner";
  v.banner_image = "offline_banner";
  v.show_period = false;
  v.prize_kind = common::data::gacha::GachaPrizeKind::Character{};
  v.odds_rarity_string_id = "offline_rarity";
  v.guarantee_rarity = 4;
  v.guarantee_number = 10;
  v.canbe_tutorial = false;
  v.list_order = 1;
  return v;
}

// The name is copied into both ids before the last use moves it away, so that order matters.
ItemValues item(std::string name, lang::Int rarity, lang::Int maxCount) {
  ItemValues v;
  v.string_id = name;
  v.thumbnail_id = name;
  v.name = std::move(name);
  v.rarity = rarity;
  v.max_count = maxCount;
  v.sellable = true;
  v.sale_price = 10;
  v.start_time = AppTime::make(kOpenFromMs);
  v.end_time = AppTime::make(kOpenUntilMs);
  return v;
}

}  // namespace

std::vector<asset::logic::MasterGroupAssetPath> OfflineMasterGacha::tables() {
  return {asset::logic::MasterGroupAssetPath::of<GachaTable>(), asset::logic::MasterGroupAssetPath::of<ItemTable>()};
}

// emplace leaves an entry already under the same path as it is, so a file the caller added earlier
// wins.
void OfflineMasterGacha::addFiles(std::map<std::string, std::vector<std::uint8_t>, std::less<>>& files) {
  files.emplace(std::string(GachaTable::kMasterPath),
                encodeOfflineTable<GachaValues>(offlineColumns<GachaValues>(), {{std::to_string(kGachaId), banner()}}));
  files.emplace(std::string(ItemTable::kMasterPath),
                encodeOfflineTable<ItemValues>(offlineColumns<ItemValues>(),
                                               {{"1001", item("offline_potion", 1, 999)},
                                                {"1002", item("offline_key", 2, 99)},
                                                {"1003", item("offline_crystal", 3, 10)}}));
}

}  // namespace vavuzav::context::standin
