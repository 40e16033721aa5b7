/*
 * Loads the score, rare score and additional reward tables on top of those from RewardFixture. One
 * helper per table builds a two-part key of group and index together with its record. The tables
 * are linked by number: a Rare entry in the score table names a group whose rows are in the rare
 * table.
 */
#include "vavuzav/common/data/quest/support/ScoreRewardFixture.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"
#include "vavuzav/common/data/quest/support/RewardFixture.hpp"

namespace vztest {

namespace {

namespace rw = vavuzav::common::data::quest::reward;
using Kind = rw::QuestRewardKind;
using Lottery = rw::QuestRewardLotteryKind;

using Keys = std::vector<std::string>;

// Both numbers become key texts, so group 1 and index 5 give {"1", "5"}. The record itself holds
// only the lottery.
std::pair<Keys, rw::ScoreRewardValues> score(int group, int index, Lottery lottery) {
  rw::ScoreRewardValues v;
  v.lottery = std::move(lottery);
  return {{std::to_string(group), std::to_string(index)}, v};
}

// Equipment 60 is the one row that sets the rare effect; the others rely on the default of false.
std::pair<Keys, rw::RareScoreRewardValues> rare(int group, int index, Kind kind, double probability,
                                                bool rareEffect = false) {
  rw::RareScoreRewardValues v;
  v.kind = std::move(kind);
  v.probability = probability;
  v.uses_rare_effect = rareEffect;
  return {{std::to_string(group), std::to_string(index)}, v};
}

std::pair<Keys, rw::AdditionalRewardValues> additional(int group, int index, int weight, Kind kind) {
  rw::AdditionalRewardValues v;
  v.weight = weight;
  v.kind = std::move(kind);
  return {{std::to_string(group), std::to_string(index)}, v};
}

}  // namespace

// Builds the key in its typed form, for tests to hand to ListedAdditionalRewards or to compare
// with results.
rw::AdditionalRewardKey additionalKey(int group, int index) {
  rw::AdditionalRewardKey key;
  key.group_id.value = group;
  key.index_.value = index;
  return key;
}

void putScoreRewardTables(AbilityAssets& assets) {
  // Brings in the tables that Element rewards refer to, so a test needs only this one call.
  putRewardTables(assets);
  // Groups 1 and 3 both point at rare group 100, with 0.1 and 0.3, so the same rare rows can be
  // reached from two places. A new Rare entry needs rows for its group in the table below.
  assets.put<rw::ScoreRewardTable>(csvSource<rw::ScoreRewardValues>(
      {"#group", "#index", "lottery"},
      {score(1, 1, Lottery::Common{10, Kind::Item{7, 1}}), score(1, 2, Lottery::Common{30, Kind::Item{7, 5}}),
       score(1, 3, Lottery::Common{20, Kind::Stone{{}, 100}}), score(1, 4, Lottery::Common{20, Kind::Stone{{}, 50}}),
       score(1, 5, Lottery::Rare{100, 0.1}), score(1, 6, Lottery::Rare{101, 0.5}), score(1, 7, Lottery::Rare{102, 0.5}),
       score(2, 1, Lottery::Common{5, Kind::Element{7, 1}}), score(2, 2, Lottery::Rare{103, 0.5}),
       score(3, 1, Lottery::Common{1, Kind::Item{9, 1}}), score(3, 2, Lottery::Rare{100, 0.3})}));
  // The probabilities in group 102 add up to 0.2 + 0.6 + 0.6 = 1.4, more than 1, while group 100
  // stays at 0.7.
  assets.put<rw::RareScoreRewardTable>(csvSource<rw::RareScoreRewardValues>(
      {"#group", "#index", "kind", "probability", "uses_rare_effect"},
      {rare(100, 1, Kind::Item{7, 1}, 0.5), rare(100, 2, Kind::Equipment{60, 1}, 0.2, true),
       rare(101, 1, Kind::Character{42}, 0.1), rare(101, 2, Kind::Element{7, 1}, 0.3),
       rare(102, 1, Kind::Mana{{}, 10}, 0.2), rare(102, 2, Kind::Mana{{}, 20}, 0.6),
       rare(102, 3, Kind::PooledExp{{}, 5}, 0.6), rare(103, 1, Kind::Item{703, 1}, 0.5)}));
  // Group 400 has a single row, whereas the weights in group 500 add up to 5 + 9 = 14.
  assets.put<rw::AdditionalRewardTable>(csvSource<rw::AdditionalRewardValues>(
      {"#group", "#index", "kind", "weight"},
      {additional(400, 1, 5, Kind::Mana{{}, 1}), additional(500, 1, 5, Kind::Item{7, 1}),
       additional(500, 2, 9, Kind::Stone{{}, 10})}));
}

}  // namespace vztest
