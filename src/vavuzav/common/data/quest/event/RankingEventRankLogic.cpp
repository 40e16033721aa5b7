/*
 * Builds one rank of a ranking event from two sources: the reward row handed in, and the asset row
 * looked up by the rank's value. Both are copied into the object, so its getters read members and
 * do no further lookup. The ten reward column pairs are reduced once, during construction, to the
 * list kept in rewards.
 */
#include "vavuzav/common/data/quest/event/RankingEventRankLogic.hpp"

#include <array>
#include <utility>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/event/RankingEventTables.hpp"
#include "vavuzav/common/data/reward/GeneralRewardKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

// A pair counts only when kind and number are both set; a number of 0 that is set is kept. Gaps
// close up: with pairs 1 and 3 complete and pair 2 lacking its number, the result has two entries
// and pair 3 sits at index 1, so an index does not give the column.
std::vector<RankingEventRankReward> rewardsOf(const RankingEventRankingRewardValues& row) {
  struct Pair {
    const lang::Option<vavuzav::common::data::reward::GeneralRewardKind>* kind;
    const lang::Option<lang::Int>* number;
  };
  const std::array<Pair, 10> pairs{
      Pair{&row.reward1_kind, &row.reward1_number}, Pair{&row.reward2_kind, &row.reward2_number},
      Pair{&row.reward3_kind, &row.reward3_number}, Pair{&row.reward4_kind, &row.reward4_number},
      Pair{&row.reward5_kind, &row.reward5_number}, Pair{&row.reward6_kind, &row.reward6_number},
      Pair{&row.reward7_kind, &row.reward7_number}, Pair{&row.reward8_kind, &row.reward8_number},
      Pair{&row.reward9_kind, &row.reward9_number}, Pair{&row.reward10_kind, &row.reward10_number}};
  std::vector<RankingEventRankReward> out;
  for (const auto& pair : pairs) {
    if (pair.kind->isSome() && pair.number->isSome()) out.push_back({pair.kind->get(), pair.number->get()});
  }
  return out;
}

}  // namespace

// rewards is computed from the member values, not from values_, which has been moved from by then;
// this needs values declared before rewards in the class.
RankingEventRankLogic::RankingEventRankLogic(data::event::ranking::RankingEventRank rank_,
                                             RankingEventRankingRewardValues values_,
                                             const master::runtime::ILogicAssetContainer& logicAssets)
    : rank(rank_),
      values(std::move(values_)),
      rankAssetValues(*logicAssets.getMasterTable<RankingEventRankAssetTable>()->get_data().get(rank_.value)),
      rewards(rewardsOf(values)) {}

RankingEventTableRowStyle RankingEventRankLogic::get_tableRowStyle() const {
  RankingEventTableRowStyle style;
  // Left comes first, then right, in colour and alpha alike, so the two pairs match by side.
  style.gradationColor = {rankAssetValues.row_gradation_color_left, rankAssetValues.row_gradation_color_right};
  style.gradationAlpha = {rankAssetValues.row_gradation_alpha_left, rankAssetValues.row_gradation_alpha_right};
  return style;
}

}  // namespace vavuzav::common::data::quest::event
