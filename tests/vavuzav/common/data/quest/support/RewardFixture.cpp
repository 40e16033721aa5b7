/*
 * Builds the clear reward and element map tables from rows in memory and puts both into the given
 * assets. Two small helpers fill one field of a row each and leave the others at their defaults.
 */
#include "vavuzav/common/data/quest/support/RewardFixture.hpp"

#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/quest/reward/ClearRewardValues.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKind.hpp"
#include "vavuzav/common/data/quest/reward/RewardElementMapValues.hpp"
#include "vavuzav/common/data/quest/reward/RewardTables.hpp"

namespace vztest {

namespace {

namespace rw = vavuzav::common::data::quest::reward;

rw::ClearRewardValues clear(rw::QuestRewardKind kind) {
  rw::ClearRewardValues v;
  v.kind = std::move(kind);
  return v;
}

rw::RewardElementMapValues item(int id) {
  rw::RewardElementMapValues v;
  v.item_id = id;
  return v;
}

}  // namespace

void putRewardTables(AbilityAssets& assets) {
  assets.put<rw::ClearRewardTable>(csvSource<rw::ClearRewardValues>(
      {"#id", "kind"}, {{{"10"}, clear(rw::QuestRewardKind::Item{501, 3})},
                        {{"11"}, clear(rw::QuestRewardKind::Element{7, 2})},
                        {{"12"}, clear(rw::QuestRewardKind::Stone{{}, 300})}}));
  // Three key columns, so each row carries three key texts. The loop includes 5 and makes six
  // rows, from item 700 to item 705.
  std::vector<std::pair<std::vector<std::string>, rw::RewardElementMapValues>> rows;
  for (int e = 0; e <= 5; ++e) rows.push_back({{"1", "7", std::to_string(e)}, item(700 + e)});
  // Shares map 7 and element 0 with a row above. A lookup that ignored the first key could find
  // 999 here where 700 is expected.
  rows.push_back({{"2", "7", "0"}, item(999)});
  assets.put<rw::RewardElementMapTable>(
      csvSource<rw::RewardElementMapValues>({"#first", "#map", "#element", "item_id"}, rows));
}

}  // namespace vztest
