/*
 * Turns a test's values into CSV master tables and builds a player model over them. The put
 * functions write into an AbilityAssets that the test holds, and PlayerWorld shares one such
 * object between its configuration provider and its model. The model also shares the world's save
 * data, clock, local records and status, so a test can change those pieces through the world.
 */
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/player/PlayerRankTable.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/config/AccessCountModeTable.hpp"
#include "vavuzav/master/config/ConfigRow.hpp"
#include "vavuzav/master/config/ConfigTable.hpp"
#include "vavuzav/master/config/TipsLoadingTransitionTable.hpp"

namespace vztest {

namespace player = vavuzav::common::data::player;

vavuzav::common::time::AppTime HandClock::getTime() {
  if (now.isNone()) throw vavuzav::error::ClientError(2025, "无法获取应用内时刻表");
  return now.get();
}

void putConfig(AbilityAssets& assets, const std::map<std::string, std::string>& columns) {
  using vavuzav::master::config::ConfigRow;
  // Header and row grow in step, so each cell stays under its column. Names are looked up from
  // kColumns, so a key outside that list has no effect. Values go in unquoted and must not contain
  // a comma.
  std::string names = "#id", cells = "1";
  for (const auto column : ConfigRow::kColumns) {
    names += "," + std::string(column);
    const auto it = columns.find(std::string(column));
    cells += "," + (it == columns.end() ? std::string("0") : it->second);
  }
  assets.put<vavuzav::master::config::ConfigTable>(names + "\n" + cells + "\n");
  assets.put<vavuzav::master::config::AccessCountModeTable>("#endpoint,mode\nuser/home,0\n");
  assets.put<vavuzav::master::config::TipsLoadingTransitionTable>("#scene,unused\n3,x\n");
}

void putRanks(AbilityAssets& assets, const std::vector<RankRow>& rows) {
  std::vector<std::pair<std::vector<std::string>, player::PlayerRankValues>> cells;
  // The braces fill PlayerRankValues by position, so their order must agree with its members.
  for (const auto& r : rows) cells.push_back({{std::to_string(r.rank)}, {r.totalRp, r.stamina, r.decreaseRate}});
  assets.put<player::PlayerRankTable>(
      csvSource<player::PlayerRankValues>({"#rank", "total_rp", "stamina", "stamina_heal_time_decrease_rate"}, cells));
}

void putItems(AbilityAssets& assets, const std::map<lang::Int, lang::Int>& maxCounts) {
  namespace item = vavuzav::common::data::item;
  std::vector<std::pair<std::vector<std::string>, item::ItemValues>> rows;
  for (const auto& [id, max] : maxCounts) {
    item::ItemValues v;
    // Fields not set here keep the defaults of ItemValues.
    v.name = "item";
    v.effect_kind = item::ItemEffectKind::Growth{};
    v.max_count = max;
    rows.push_back({{std::to_string(id)}, v});
  }
  assets.put<item::ItemTable>(csvSource<item::ItemValues>(
      {"#id", "name", "description", "string_id", "thumbnail_id", "small_vector_icon_id", "rarity", "category",
       "effect_kind", "max_count", "sellable", "sale_price", "start_time", "end_time", "select_bonus_id"},
      rows));
}

// Members are initialised in declaration order, and makePlayer reads the others, so player must
// stay declared last.
PlayerWorld::PlayerWorld(std::shared_ptr<AbilityAssets> tables)
    : assets(std::move(tables)), config(std::make_shared<TableConfig>(assets)), player(makePlayer()) {}

// Another model made here works on the same save data, so it sees what an earlier one left there.
std::shared_ptr<player::PlayerLogic> PlayerWorld::makePlayer() const {
  return std::make_shared<player::PlayerLogic>(save, assets, clock, local, config, status);
}

}  // namespace vztest
