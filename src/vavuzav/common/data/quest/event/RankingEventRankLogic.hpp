#pragma once
// One rank of one ranking event: its border and rewards from the event's
// reward row, its images and colours from the rank's shared row (8601
// without one).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/event/ranking/RankingEventRank.hpp"
#include "vavuzav/common/data/quest/event/RankingEventRankAssetValues.hpp"
#include "vavuzav/common/data/quest/event/RankingEventRankPeek.hpp"
#include "vavuzav/common/data/quest/event/RankingEventRankReward.hpp"
#include "vavuzav/common/data/quest/event/RankingEventRankingRewardValues.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::event {

class RankingEventRankLogic final : public RankingEventRankPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.RankingEventRankLogic";

  RankingEventRankLogic(data::event::ranking::RankingEventRank rank, RankingEventRankingRewardValues values,
                        const master::runtime::ILogicAssetContainer& logicAssets);

  RankingEventTableRowStyle get_tableRowStyle() const override;
  std::string get_rankMarkMediumImagePath() const override { return rankAssetValues.rank_mark_medium; }
  std::string get_rankMarkLargeImagePath() const override { return rankAssetValues.rank_mark_large; }
  std::string get_rankAlphabetMediumImagePath() const override { return rankAssetValues.rank_alphabet_medium; }
  std::string get_rankAlphabetLargeImagePath() const override { return rankAssetValues.rank_alphabet_large; }
  lang::Int get_color() const override { return rankAssetValues.slider_color; }
  double get_border() const override { return values.rank_border; }

  const data::event::ranking::RankingEventRank rank;
  const RankingEventRankingRewardValues values;
  const RankingEventRankAssetValues rankAssetValues;
  // The pairs of kind and amount where both are set, in column order.
  const std::vector<RankingEventRankReward> rewards;
};

}  // namespace vavuzav::common::data::quest::event
